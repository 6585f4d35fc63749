/*
 * Runs an ApiProvider Controller against a real session manager and configuration and checks what
 * an add-in can get through it. The controller is started first and then lent a session; the
 * requests under test are refused until that second step succeeds and again once the session is
 * taken back or destroyed, while showing the client window is exempt. One helper turns the
 * controller's signals into text lines in a shared list, so a test compares names, arguments and
 * order in one go. The connector tests need no session and follow a connector through the list of
 * all connectors and the list of pending ones.
 */
#include "testmain.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::ApiProvider::ConnectorData;
using Orq::ApiProvider::Controller;

namespace {

const QString KApiEnabledKey = QStringLiteral("settings/api_provider_enabled");
// The model role that returns the connector object itself; connectorLists() checks that the role
// named "connector" has this number.
const int KConnectorRole = 350;

// Stops one step short of a signed-in state: the controller is started, but the session is lent
// only when a test calls initialize(). That lets tests look at requests before, during and after
// the loan.
struct SessionFixture
{
    explicit SessionFixture(const QVariant& apiConfig = true)
    {
        // An invalid QVariant leaves the value unset, which is a different case from storing
        // false.
        if (apiConfig.isValid())
            config.setValue(Config::ApiProvider, apiConfig);
        session.setConfiguration(&config);
        controller.InitializeController();
    }
    bool initialize() { return controller.Initialize(session.contactsManager(), &session, &config); }

    // Members are destroyed in reverse order, so the controller goes first, while the session and
    // configuration whose pointers it was given still exist. Keep it declared last.
    Orq::Configuration::Config config;
    Orq::Sessions::SessionManagerBase session{QStringLiteral("alice")};
    Controller controller;
};

// What an add-in asks of the session.
using Request = std::function<bool(Controller&)>;

} // namespace

// Lets a Request be stored in a test data column and fetched with QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Request)

class TestApiProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void initializeTakesOnlyAnEnabledSession_data();
    void initializeTakesOnlyAnEnabledSession();
    void requestsNeedTheSession_data();
    void requestsNeedTheSession();
    void clientWindowWithoutSession();
    void guestLinkReachesTheAddinWhileSignedIn();
    void sessionGoneIsNoSession();
    void connectorLists();
    void connectorDecisions();
    void removedConnector();

private:
    void record(Controller& controller);

    // Filled by the lambdas that record() connects and emptied by init() before each data row. A
    // test that checks several phases has to clear it itself in between.
    QStringList m_Seen;
};

void TestApiProvider::initTestCase()
{
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
}

void TestApiProvider::init()
{
    // The setting outlives a row. Without this, the "false" stored by "user switched it off" would
    // still be there when later tests expect initialize() to succeed.
    Orq::Settings(Orq::Settings::ApplicationSettings).remove(KApiEnabledKey);
    m_Seen.clear();
}

// Every signal an add-in request may give, as "name(arguments)" in the order they come.
void TestApiProvider::record(Controller& controller)
{
    // Call this once per controller: a second call would connect the lambdas again and list each
    // signal twice.
    connect(&controller, &Controller::communicationAttempt, this, [this] { m_Seen << "communicationAttempt()"; });
    // A bool is formatted as a number, so the expected lists say initiatingCommunication(1) and
    // initiatingCommunication(0), not true and false.
    connect(&controller, &Controller::initiatingCommunication, this,
        [this](bool on) { m_Seen << QString("initiatingCommunication(%1)").arg(on); });
    connect(&controller, &Controller::createCall, this,
        [this](const QString& address, bool video) { m_Seen << QString("createCall(%1,%2)").arg(address).arg(video); });
    connect(&controller, &Controller::createChat, this,
        [this](const QString& address) { m_Seen << QString("createChat(%1)").arg(address); });
    connect(&controller, &Controller::callVoicemail, this, [this] { m_Seen << "callVoicemail()"; });
    connect(&controller, &Controller::setPresence, this,
        [this](int state) { m_Seen << QString("setPresence(%1)").arg(state); });
    connect(&controller, &Controller::setFreeText, this,
        [this](const QString& text) { m_Seen << QString("setFreeText(%1)").arg(text); });
    connect(&controller, &Controller::requestGuestJoinLink, this, [this] { m_Seen << "requestGuestJoinLink()"; });
    connect(&controller, &Controller::showClientWindowCommand, this, [this] { m_Seen << "showClientWindowCommand()"; });
}

void TestApiProvider::initializeTakesOnlyAnEnabledSession_data()
{
    QTest::addColumn<bool>("controllerUp");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<bool>("withConfig");
    // The value stored under Config::ApiProvider, and next to it the user's own setting. In both
    // columns an invalid QVariant means that nothing is stored.
    QTest::addColumn<QVariant>("config319");
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("enabled by the service") << true << true << true << QVariant(true) << QVariant() << true;
    QTest::newRow("off by the service") << true << true << true << QVariant(false) << QVariant() << false;
    QTest::newRow("service says nothing") << true << true << true << QVariant() << QVariant() << false;
    // The user's setting wins over the service in both directions: "true" over false is accepted
    // here, and "false" over true is refused in the next row. The values are strings, and the
    // controller has to read them as booleans.
    QTest::newRow("user switched it on") << true << true << true << QVariant(false) << QVariant("true") << true;
    QTest::newRow("user switched it off") << true << true << true << QVariant(true) << QVariant("false") << false;
    // From here on the service has the feature enabled and exactly one other precondition is
    // missing, so a refusal can only come from that one.
    QTest::newRow("controller not started") << false << true << true << QVariant(true) << QVariant() << false;
    QTest::newRow("no session") << true << false << true << QVariant(true) << QVariant() << false;
    QTest::newRow("no configuration") << true << true << false << QVariant(true) << QVariant() << false;
}

void TestApiProvider::initializeTakesOnlyAnEnabledSession()
{
    QFETCH(bool, controllerUp);
    QFETCH(bool, withSession);
    QFETCH(bool, withConfig);
    QFETCH(QVariant, config319);
    QFETCH(QVariant, setting);
    QFETCH(bool, accepted);

    // Stored before the fixture creates the controller, so the value is in place whenever the
    // controller reads it.
    if (setting.isValid())
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(KApiEnabledKey, setting);
    SessionFixture fixture(config319);
    // Undoes the start made by the fixture's constructor.
    if (!controllerUp)
        fixture.controller.UninitializeController();
    // The contacts manager is passed even in the "no session" row, so the session pointer is the
    // one thing missing there.
    const bool result = fixture.controller.Initialize(fixture.session.contactsManager(),
        withSession ? &fixture.session : nullptr, withConfig ? &fixture.config : nullptr);
    QCOMPARE(result, accepted);
    // A refused Initialize() must not keep the pointer it was given.
    QCOMPARE(fixture.controller.session(), accepted ? &fixture.session : nullptr);
    // Connected after Initialize(), so the list holds just what the request below emits.
    record(fixture.controller);
    QCOMPARE(fixture.controller.simulateCreateCall("bob", false), accepted);
    // A refused call must be silent as well as return false, since a signal alone could already
    // start something in a receiver.
    QCOMPARE(m_Seen.isEmpty(), !accepted);
}

void TestApiProvider::requestsNeedTheSession_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("expected");

    // A call or chat is bracketed by initiatingCommunication going on and then off, with the
    // attempt announced before the request itself. QStringList comparison is ordered, so swapping
    // two signals fails the row.
    QTest::newRow("call") << Request([](Controller& c) { return c.simulateCreateCall("bob", true); })
                          << QStringList{"initiatingCommunication(1)", "communicationAttempt()", "createCall(bob,1)",
                                 "initiatingCommunication(0)"};
    QTest::newRow("chat") << Request([](Controller& c) { return c.simulateCreateChat("carol"); })
                          << QStringList{"initiatingCommunication(1)", "communicationAttempt()", "createChat(carol)",
                                 "initiatingCommunication(0)"};
    // Voicemail announces an attempt but has no on/off bracket; the remaining rows emit the
    // request's signal alone.
    QTest::newRow("voicemail") << Request([](Controller& c) { return c.simulateCallVoicemail(); })
                               << QStringList{"communicationAttempt()", "callVoicemail()"};
    QTest::newRow("presence") << Request([](Controller& c) { return c.simulateSetPresence(19); })
                              << QStringList{"setPresence(19)"};
    QTest::newRow("free text") << Request([](Controller& c) { return c.simulateSetFreeText("At lunch"); })
                               << QStringList{"setFreeText(At lunch)"};
    QTest::newRow("guest link") << Request([](Controller& c) { return c.simulateRequestGuestJoinLink(); })
                                << QStringList{"requestGuestJoinLink()"};
}

void TestApiProvider::requestsNeedTheSession()
{
    QFETCH(Request, request);
    QFETCH(QStringList, expected);

    // Sends the same request three times: before the session is lent, while it is lent, and after
    // Uninitialize(). Only the middle one may succeed and emit.
    SessionFixture fixture;
    record(fixture.controller);
    QVERIFY2(!request(fixture.controller), "refused before the session is lent");
    QCOMPARE(m_Seen, QStringList());

    QVERIFY(fixture.initialize());
    QVERIFY(request(fixture.controller));
    QCOMPARE(m_Seen, expected);

    // The accepted request left its signals in the list, which would break the comparison with an
    // empty list below.
    m_Seen.clear();
    fixture.controller.Uninitialize();
    QVERIFY(!request(fixture.controller));
    QCOMPARE(m_Seen, QStringList());
}

// Showing the client window is the exception to the session rule: one call before initialize() and
// one after it must both emit, hence two equal entries.
void TestApiProvider::clientWindowWithoutSession()
{
    SessionFixture fixture;
    record(fixture.controller);
    fixture.controller.simulateShowClientWindow();
    QVERIFY(fixture.initialize());
    fixture.controller.simulateShowClientWindow();
    QCOMPARE(m_Seen, (QStringList{"showClientWindowCommand()", "showClientWindowCommand()"}));
}

void TestApiProvider::guestLinkReachesTheAddinWhileSignedIn()
{
    SessionFixture fixture;
    // The test makes this connection itself, so it is in place before the session is lent and the
    // early link does reach the controller.
    connect(&fixture.session, &Orq::Sessions::SessionManagerBase::guestJoinLinkReceived, &fixture.controller,
        &Controller::guestJoinLinkReceived);
    emit fixture.session.guestJoinLinkReceived("https://join.example/early");
    // A link that arrives before Initialize() is dropped, not kept for later.
    QCOMPARE(fixture.controller.guestJoinLink(), QString());

    QVERIFY(fixture.initialize());
    emit fixture.session.guestJoinLinkReceived("https://join.example/room");
    QCOMPARE(fixture.controller.guestJoinLink(), QString("https://join.example/room"));
    // The next user must not get the previous user's room.
    fixture.controller.Uninitialize();
    QCOMPARE(fixture.controller.guestJoinLink(), QString());
}

void TestApiProvider::sessionGoneIsNoSession()
{
    // Built by hand instead of with SessionFixture, because the session has to die before the
    // controller does.
    Orq::Configuration::Config config;
    config.setValue(Config::ApiProvider, true);
    Controller controller;
    controller.InitializeController();
    auto session = std::make_unique<Orq::Sessions::SessionManagerBase>(QStringLiteral("alice"));
    QVERIFY(controller.Initialize(session->contactsManager(), session.get(), &config));
    // Destroyed without Uninitialize(), so the controller must notice by itself; a plain stored
    // pointer would dangle here.
    session.reset();
    QCOMPARE(controller.session(), nullptr);
    QVERIFY(!controller.simulateCreateChat("bob"));
}

void TestApiProvider::connectorLists()
{
    // Neither InitializeController() nor Initialize() is called: the connector lists work without
    // them.
    Controller controller;
    QAbstractItemModel* all = controller.getModel(Controller::AllConnectors);
    QAbstractItemModel* pending = controller.getModel(Controller::PendingConnectors);
    QVERIFY(all && pending && all != pending);
    // A number that names neither list gives null, both above and below the valid ones.
    QCOMPARE(controller.getModel(2), nullptr);
    QCOMPARE(controller.getModel(-1), nullptr);

    QSignalSpy inserted(pending, &QAbstractItemModel::rowsInserted);
    ConnectorData* connector = controller.addConnector("Calendar bridge", "Acme", "Puts calls in the diary", "2.1");
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(all->rowCount(), 1);
    QCOMPARE(pending->rowCount(), 1);
    const QModelIndex row = pending->index(0, 0);
    // The role holds a QObject pointer, so the value is read as QObject* and compared by address.
    QCOMPARE(row.data(KConnectorRole).value<QObject*>(), connector);
    const QHash<int, QByteArray> roles = pending->roleNames();
    // Role numbers are looked up by name, as views address them, so the test depends on the names
    // and on no number but KConnectorRole.
    QCOMPARE(row.data(roles.key("name")).toString(), QString("Calendar bridge"));
    QCOMPARE(row.data(roles.key("vendor")).toString(), QString("Acme"));
    QCOMPARE(row.data(roles.key("description")).toString(), QString("Puts calls in the diary"));
    QCOMPARE(row.data(roles.key("version")).toString(), QString("2.1"));
    QCOMPARE(row.data(roles.key("state")).toInt(), int(ConnectorData::Pending));
    QCOMPARE(roles.key("connector"), KConnectorRole);
    // Row 1 is past the end of a one-row list and must give no value.
    QVERIFY(!pending->index(1, 0).data(KConnectorRole).isValid());

    QSignalSpy changed(all, &QAbstractItemModel::dataChanged);
    connector->setConnected(true);
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged is the list of changed roles; a view may refresh just
    // those, so "connected" has to be among them.
    QVERIFY(changed.at(0).at(2).value<QVector<int>>().contains(roles.key("connected")));
    QCOMPARE(all->index(0, 0).data(roles.key("connected")).toBool(), true);
}

void TestApiProvider::connectorDecisions()
{
    Controller controller;
    QAbstractItemModel* all = controller.getModel(Controller::AllConnectors);
    QAbstractItemModel* pending = controller.getModel(Controller::PendingConnectors);
    ConnectorData* first = controller.addConnector("First", "Acme", "", "1");
    ConnectorData* second = controller.addConnector("Second", "Acme", "", "1");
    QSignalSpy firstChanged(first, &ConnectorData::changed);

    QSignalSpy removed(pending, &QAbstractItemModel::rowsRemoved);
    // A decision takes the connector out of the pending list but leaves it in the full one:
    // pending goes from 2 rows to 1 while all stays at 2.
    first->setState(ConnectorData::Accepted);
    QCOMPARE(firstChanged.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(pending->rowCount(), 1);
    QCOMPARE(pending->index(0, 0).data(KConnectorRole).value<QObject*>(), second);
    QCOMPARE(all->rowCount(), 2);
    QCOMPARE(all->index(0, 0).data(all->roleNames().key("state")).toInt(), int(ConnectorData::Accepted));

    // No such state: nothing changes.
    second->setState(7);
    QCOMPARE(second->state(), int(ConnectorData::Pending));
    QCOMPARE(pending->rowCount(), 1);
    // The same decision again is no change.
    first->setState(ConnectorData::Accepted);
    // Still 1 from the first acceptance, so the repeat emitted nothing.
    QCOMPARE(firstChanged.count(), 1);

    // Rejecting counts as a decision just like accepting: pending becomes empty, and the rejected
    // connector stays listed among all.
    second->setState(ConnectorData::Rejected);
    QCOMPARE(pending->rowCount(), 0);
    QCOMPARE(all->rowCount(), 2);
}

void TestApiProvider::removedConnector()
{
    Controller controller;
    QAbstractItemModel* all = controller.getModel(Controller::AllConnectors);
    QAbstractItemModel* pending = controller.getModel(Controller::PendingConnectors);
    // QPointer becomes null when its object is destroyed, which is how the test sees the deletion.
    QPointer<ConnectorData> connector = controller.addConnector("Gone", "Acme", "", "1");
    controller.removeConnector(connector);
    QCOMPARE(all->rowCount(), 0);
    QCOMPARE(pending->rowCount(), 0);
    QCOMPARE(controller.connectors(), QList<ConnectorData*>());
    // Carries out any pending deleteLater(), which would otherwise wait for an event loop. After
    // this the pointer is null, so the second removeConnector() call is given null and not a stale
    // address.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!connector);
    // Removing it again is harmless.
    controller.removeConnector(connector);
}

SOFTPHONE_TEST_MAIN_CORE(TestApiProvider)
#include "tst_apiprovider.moc"
