/*
 * Tests the factory through what it exposes: the action providers it creates, its helpers and
 * enablers, and the questions it opens. A test builds a Session, prepares configuration, contacts,
 * sub-sessions or stored settings, and calls makeFactory() last so that the factory starts from
 * that state. It then emits library signals or calls the factory, and reads the outcome from
 * signal spies, the stored settings, the log and the open message windows. Message windows are
 * global to the application and settings outlive a test, so init() and cleanup() reset what one
 * case could leave to the next. Data rows spell out the rule under test, and the test function of
 * the same name applies one row at a time.
 */
#include "testmain.h"

#include "logwatch.h"
#include "messagebox_answerer.h"

#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/Source.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>
#include <Os/Registry.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Actions::Action;
using Orq::Actions::ActionData;
using Orq::Actions::Provider;
using Orq::Sessions::SessionManagerBase;
using Orq::Sessions::SubSession;
using Answer = QDialogButtonBox::StandardButton;

namespace {

// Choice whether starting a call needs a question first. The confirmation rows treat an absent key
// like true: the question is asked.
const QString KHoldCallKey = QStringLiteral("settings/confirmations/holdCall");
// Serves as Bob's contact address, as the address in a request, and as the expected address of the
// session a confirmed action opens.
const QString KBobAddress = QStringLiteral("bob@demo.quorvandel.example");

// The contacts an action acts on.
class ContactsSource : public Orq::Actions::Source
{
public:
    // Takes the list by value and moves it into the member, so a braced list such as {contact} is
    // not copied a second time.
    explicit ContactsSource(QList<Orq::Contacts::IContact*> contacts)
        : m_Contacts(std::move(contacts))
    {
    }
    QList<Orq::Contacts::IContact*> contacts() const override { return m_Contacts; }

private:
    // Plain pointers that this class never deletes; the contacts have to outlive the source.
    QList<Orq::Contacts::IContact*> m_Contacts;
};

// A signed-in session with its communications window manager and factory.
struct Session
{
    // Leaves manager and factory null. Tests can then still add sub-sessions, contacts or settings
    // that the factory is meant to find when it is made.
    explicit Session(const QHash<int, QVariant>& values = {})
    {
        // The values go in before the session is given the configuration, so it never sees an
        // empty one.
        config.setValues(values);
        session.setConfiguration(&config);
    }

    // Has to be called before a test touches manager or factory, and after the state the factory
    // should start from is in place.
    void makeFactory()
    {
        // Manager and factory refer to each other: the factory takes the manager's pointer in its
        // constructor, and the manager gets the factory afterwards through Initialize(). That
        // fixes the order of these three lines.
        manager = std::make_unique<Utils::CommunicationsWindowManager>(nullptr, session.contactsManager(), nullptr);
        factory = std::make_unique<Providers::Factory>(&session, session.contactsManager(), manager.get());
        manager->Initialize(session, factory.get(), nullptr);
    }

    Orq::Contacts::Contacts& contacts() { return *session.contactsManager(); }
    Orq::Controllers::CommsSessionController& comms() { return *session.commsSessionController(); }

    // Members are destroyed from the bottom up: factory, manager, config, session. So by default
    // the factory goes before the manager; windowAlwaysOnTop() resets the manager by hand to get
    // the opposite order.
    SessionManagerBase session{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    std::unique_ptr<Utils::CommunicationsWindowManager> manager;
    std::unique_ptr<Providers::Factory> factory;
};

// Returns a new value on each call; it becomes a contact only through addContact().
Orq::Contacts::ContactInfo bob()
{
    Orq::Contacts::ContactInfo info;
    info.displayName = QStringLiteral("Bob");
    info.imAddress = KBobAddress;
    return info;
}

// The questions opened and not yet answered; a new one shows from the event loop.
QList<Dialogs::MessageWindow*> openBoxes()
{
    QList<Dialogs::MessageWindow*> boxes;
    // topLevelWidgets() also lists hidden windows. A box therefore counts from its construction,
    // before it is shown, until it is deleted, and closing alone does not take it off the list.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<Dialogs::MessageWindow*>(widget))
            boxes << box;
    }
    return boxes;
}

// Tests that need the own contact's presence read it back through getContact(0) after this call.
void setOwnContact(Orq::Contacts::Contacts& contacts)
{
    Orq::Contacts::ContactInfo own;
    own.displayName = QStringLiteral("Alice");
    own.imAddress = QStringLiteral("alice@demo.quorvandel.example");
    own.presenceState = 12;
    contacts.setOwnContact(own);
}

} // namespace

// Qt Test calls the private slots by name: initTestCase() once at the start, init() and cleanup()
// around each data row, and a slot ending in _data to fill the table for the slot without that
// ending.
class TestFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void confirmation_data();
    void confirmation();
    void confirmationKeepsEachRequestsData();
    void confirmationOfDeletedAction();
    void confirmationThroughProvider();

    void windowAlwaysOnTop();

    void presenceHelperMade_data();
    void presenceHelperMade();
    void availabilityMenuAtConstruction_data();
    void availabilityMenuAtConstruction();
    void availabilityMenuFollowsSession();

    void callSettingsWaitForServices();
    void callSettingsFollowServices_data();
    void callSettingsFollowServices();
    void mediaVolumeHelperMade_data();
    void mediaVolumeHelperMade();
    void mediaVolumeKeptAcrossSessions();
    void defaultMailApp_data();
    void defaultMailApp();
    void outlookQuestion_data();
    void outlookQuestion();
    void outlookQuestionClosesOnSetting();
    void groupCommunicationError_data();
    void groupCommunicationError();

private:
    // Holds the user and computer settings of the whole run; the directory is deleted together
    // with the test object.
    QTemporaryDir m_UserFolder;
};

// A failed check here makes Qt Test skip the test functions, so none of them runs against the real
// settings of the user.
void TestFactory::initTestCase()
{
    // QSignalSpy can only record a signal's arguments if their types are known to the meta-object
    // system; the spies on sessionCreated depend on this.
    qRegisterMetaType<Orq::Controllers::CommunicationSession*>();
    QVERIFY(m_UserFolder.isValid());
    // The paths must be redirected before the first Settings object is made, which is why this is
    // not left to the individual tests.
    Orq::Settings::setPath(Orq::Settings::UserSettings, m_UserFolder.path());
    // The computer's own settings (the media volume) apart from the user's.
    const QString computer = m_UserFolder.filePath(QStringLiteral("computer"));
    // mkpath() also succeeds when the directory is already there.
    QVERIFY(QDir().mkpath(computer));
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, computer);
    QVERIFY(TestSupport::startLog());
}

// Runs before each row, not between two sessions inside one test, so
// mediaVolumeKeptAcrossSessions() can still carry the volume from its first session to its second.
void TestFactory::init()
{
    Orq::Settings(Orq::Settings::UserSettings).remove(KHoldCallKey);
    Orq::Settings(Orq::Settings::ApplicationSettings).remove(QStringLiteral("mediaVolume/volumelevel"));
}

void TestFactory::cleanup()
{
    // No question of one case may be left for the next.
    for (Dialogs::MessageWindow* box : openBoxes())
        box->close();
    // Carries out pending deleteLater() calls at once. Without it a closed box could still exist,
    // and openBoxes() would report it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openBoxes().isEmpty());
}

void TestFactory::confirmation_data()
{
    QTest::addColumn<int>("id");
    // A QVariant rather than a bool, because an invalid value stands for a missing key and has to
    // differ from a stored false.
    QTest::addColumn<QVariant>("holdCall");
    // NoButton stands for closing the window without choosing, which has to count like No.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("title"); // of the question asked; empty when none is asked
    QTest::addColumn<bool>("modal");
    QTest::addColumn<int>("triggered"); // how often the action ran

    const QVariant absent;
    const int yes = QDialogButtonBox::Yes;
    const int no = QDialogButtonBox::No;
    const int close = QDialogButtonBox::NoButton;
    const QString call = QStringLiteral("Confirm Call");
    const QString share = QStringLiteral("Confirm Share");

    // With no stored key the question appears; Yes lets the action run once, while the next row
    // shows that No leaves the count at 0.
    QTest::newRow("call, key absent, yes") << 4 << absent << yes << call << true << 1;
    QTest::newRow("call, key absent, no") << 4 << absent << no << call << true << 0;
    QTest::newRow("video call, asked, closed") << 5 << QVariant(true) << close << call << true << 0;
    QTest::newRow("start session, asked, yes") << 1 << QVariant(true) << yes << call << true << 1;
    // With the key stored as false the action runs at once. The answer column has no effect in
    // these three rows: yes and no both give one run.
    QTest::newRow("call, not asked") << 4 << QVariant(false) << yes << QString() << false << 1;
    QTest::newRow("video call, not asked") << 5 << QVariant(false) << no << QString() << false << 1;
    QTest::newRow("start session, not asked") << 1 << QVariant(false) << no << QString() << false << 1;
    // Sharing does not look at the key: even with false stored it asks, under its own title, and
    // its window does not block the application.
    QTest::newRow("share, asked whatever the key") << 7 << QVariant(false) << yes << share << false << 1;
    QTest::newRow("share, no") << 7 << absent << no << share << false << 0;
    // These ids get neither a window nor a run when a confirmation is requested, so an id the
    // factory does not handle ends without effect.
    QTest::newRow("chat: neither asked nor run") << 3 << absent << yes << QString() << false << 0;
    QTest::newRow("desk phone call: neither asked nor run") << 6 << QVariant(false) << yes << QString() << false << 0;
    QTest::newRow("unknown id: neither asked nor run") << 99 << absent << yes << QString() << false << 0;
}

// Emits actionConfirmationRequired itself instead of triggering the action, so each id reaches the
// factory's handling whether or not the library would have asked for consent.
void TestFactory::confirmation()
{
    QFETCH(int, id);
    QFETCH(QVariant, holdCall);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(bool, modal);
    QFETCH(int, triggered);

    Session s;
    s.makeFactory();
    // The key is written only for rows that have a value; an absent one must stay absent, since
    // false and missing lead to different results.
    if (holdCall.isValid())
        Orq::Settings(Orq::Settings::UserSettings, s.session.userLocalData()).setValue(KHoldCallKey, holdCall);
    ContactsSource source({s.contacts().addContact(bob(), nullptr)});

    // Declared after the source and the session, so at the end of the test it is destroyed before
    // them.
    QObject owner;
    Provider* provider = s.factory->createActionsProvider(&owner, false);
    QVERIFY(provider);
    provider->setActionSource(&source);
    auto* action = new Action(id, QStringLiteral("act"), QString(), provider);
    // Every action performed comes back through actionTriggered.
    QSignalSpy sessions(&s.comms(), &Orq::Controllers::CommsSessionController::sessionCreated);
    QList<ActionData> runs;
    connect(provider, &Provider::actionTriggered, [&](ActionData& data, Orq::Actions::Source&) { runs << data; });

    // In place before the request is emitted, so that the question finds its answer as soon as the
    // event loop runs.
    TestSupport::MessageBoxAnswerer answerer({Answer(answer)});
    ActionData request;
    // The extra "request" entry is a marker: finding it again in the performed action shows that
    // the action ran with this request's data.
    request.id = id;
    request.values.insert(QStringLiteral("address"), KBobAddress);
    request.values.insert(QStringLiteral("request"), QStringLiteral("first"));
    emit provider->actionConfirmationRequired(*action, request);

    // Looked up right after the emit, without running the event loop: the window must already
    // exist by then, though it is not yet shown or answered.
    const QList<Dialogs::MessageWindow*> boxes = openBoxes();
    QCOMPARE(boxes.size(), title.isEmpty() ? 0 : 1);
    if (!boxes.isEmpty()) {
        // Modality is read now, because once the answer is given the window may be gone.
        QCOMPARE(boxes.first()->windowModality() == Qt::ApplicationModal, modal);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, title);
        QCOMPARE(answerer.seen().first().buttons, QDialogButtonBox::Yes | QDialogButtonBox::No);
    }
    // The answer, or the request without a question, has been acted on once what it queued has run.
    QCoreApplication::processEvents();
    // For "call, not asked" this expects 1 although no window was opened; for a declined question
    // it expects 0.
    QCOMPARE(runs.size(), triggered);
    for (const ActionData& data : qAsConst(runs))
        QCOMPARE(data.values.value(QStringLiteral("request")).toString(), QStringLiteral("first"));
    // Calls show as sessions, and so does the chat a share with the person starts in.
    const bool opensSession = id == Action::Call || id == Action::VideoCall || id == Action::ShareDesktop;
    QCOMPARE(sessions.count(), opensSession ? triggered : 0);
    // Only checked when a session was created, since constLast() must not be called on an empty
    // list.
    if (sessions.count())
        QCOMPARE(s.comms().sessions().constLast()->address(), KBobAddress);
}

// Opens two share questions at once and answers them in reverse order. If the requests shared
// their data, or the factory kept a reference to the caller's object, the recorded markers would
// come out equal or read "changed".
void TestFactory::confirmationKeepsEachRequestsData()
{
    Session s;
    s.makeFactory();
    QObject owner;
    Provider* provider = s.factory->createActionsProvider(&owner, false);
    ContactsSource source({s.contacts().addContact(bob(), nullptr)});
    provider->setActionSource(&source);
    auto* action = new Action(Action::ShareDesktop, QStringLiteral("share"), QString(), provider);
    // Collects the marker of each performed request in the order of running, so both the content
    // and the order can be compared.
    QStringList runs;
    connect(provider, &Provider::actionTriggered, [&](ActionData& data, Orq::Actions::Source&) {
        runs << data.values.value(QStringLiteral("request")).toString();
    });

    ActionData first;
    first.id = Action::ShareDesktop;
    first.values.insert(QStringLiteral("request"), QStringLiteral("first"));
    // A separate copy, so changing its marker leaves the first request as it was.
    ActionData second = first;
    second.values.insert(QStringLiteral("request"), QStringLiteral("second"));

    emit provider->actionConfirmationRequired(*action, first);
    QCOMPARE(openBoxes().size(), 1);
    // A QPointer turns null when the window is deleted, which the last check of this test waits
    // for.
    const QPointer<Dialogs::MessageWindow> firstBox = openBoxes().first();
    // The request's data belongs to the caller, who may change it once the question is open.
    first.values.insert(QStringLiteral("request"), QStringLiteral("changed"));
    emit provider->actionConfirmationRequired(*action, second);
    QList<Dialogs::MessageWindow*> boxes = openBoxes();
    QCOMPARE(boxes.size(), 2);
    // The order of topLevelWidgets() says nothing about which window is newer, so the second is
    // found by taking the known first one out.
    boxes.removeOne(firstBox.data());
    const QPointer<Dialogs::MessageWindow> secondBox = boxes.first();
    QVERIFY(runs.isEmpty());

    // click() emits its signal before it returns, so the run can be compared straight away without
    // the event loop.
    secondBox->buttonBox()->button(QDialogButtonBox::Yes)->click();
    QCOMPARE(runs, QStringList{"second"});
    firstBox->buttonBox()->button(QDialogButtonBox::Yes)->click();
    QCOMPARE(runs, (QStringList{"second", "first"}));
    // The windows go away only once the event loop runs, hence the waiting form of the check.
    QTRY_VERIFY(!firstBox && !secondBox);
}

// Checks that a Yes given after the action is gone closes the window and performs nothing, instead
// of reaching the deleted object.
void TestFactory::confirmationOfDeletedAction()
{
    Session s;
    s.makeFactory();
    QObject owner;
    Provider* provider = s.factory->createActionsProvider(&owner, false);
    ContactsSource source({s.contacts().addContact(bob(), nullptr)});
    provider->setActionSource(&source);
    auto* action = new Action(Action::ShareDesktop, QStringLiteral("share"), QString(), provider);
    int runs = 0;
    connect(provider, &Provider::actionTriggered, [&](ActionData&, Orq::Actions::Source&) { ++runs; });

    ActionData request;
    request.id = Action::ShareDesktop;
    emit provider->actionConfirmationRequired(*action, request);
    QCOMPARE(openBoxes().size(), 1);
    const QPointer<Dialogs::MessageWindow> box = openBoxes().first();
    // Waits until the window is really on screen, so the deletion falls into the time the user
    // would be looking at it.
    QTRY_VERIFY(box->isVisible());

    // The platform library drops the action while the question is open.
    delete action;
    box->buttonBox()->button(QDialogButtonBox::Yes)->click();
    // Waiting for the window to go also gives queued work a chance to run, so a late action would
    // still show up in the count below.
    QTRY_VERIFY(!box);
    QCOMPARE(runs, 0);
}

// Covers the whole path that confirmation() shortens: the provider is triggered, the library asks
// for consent, the factory opens the question, and Yes leads to a second session.
void TestFactory::confirmationThroughProvider()
{
    Session s;
    s.makeFactory();
    ContactsSource source({s.contacts().addContact(bob(), nullptr)});

    QObject owner;
    Provider* provider = s.factory->createActionsProvider(&owner, false);
    provider->setAcceptedActions({Action::Call}, false);
    provider->setActionSource(&source);

    // A call is going on, so the platform library wants the user's consent for the next one.
    s.comms().createCall(QStringLiteral("carol@demo.quorvandel.example"), false);
    QVERIFY(s.comms().hasActiveCall());
    // Created after the first call was started, so the spy counts only the call that the answer
    // brings about.
    QSignalSpy created(&s.comms(), &Orq::Controllers::CommsSessionController::sessionCreated);

    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
    provider->triggerAction(Action::Call);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, QStringLiteral("Starting a call will put ongoing call on hold. Continue?"));
    QTRY_COMPARE(created.count(), 1);
    // Runs the events once more and compares again, to catch a second call started by the same
    // answer; the wait above would already be satisfied by the first.
    QCoreApplication::processEvents();
    QCOMPARE(created.count(), 1);
}

// Compares the factory with and without its window manager. With it nothing is logged; without it
// the calls fall back to false and null, and a question can still be opened.
void TestFactory::windowAlwaysOnTop()
{
    Session s;
    s.makeFactory();
    {
        // Kept in its own block so this watch ends before the one for the missing manager begins.
        TestSupport::LogWatch log;
        QCOMPARE(s.factory->isWindowAlwaysOnTop(), false);
        QCOMPARE(s.factory->getCommunicationsWindowManager(), s.manager.get());
        QVERIFY(log.texts(4).isEmpty());
    }

    // The application deletes the window manager before the factory when the session closes.
    s.manager.reset();
    TestSupport::LogWatch log;
    QCOMPARE(s.factory->isWindowAlwaysOnTop(), false);
    QVERIFY(!s.factory->getCommunicationsWindowManager());
    // Two calls were made without a manager, yet exactly one message is expected.
    QCOMPARE(log.texts(4),
        QStringList{QStringLiteral("m_CommsWindowMgr failed. Returning from failed assertion with return value")});

    // Questions still open, without a window to stay above.
    TestSupport::MessageBoxAnswerer answerer;
    // Calls the slot by its name, so the argument types must match its parameters, int and bool.
    // The result of invokeMethod() is not used; the question seen below shows that the slot ran.
    QMetaObject::invokeMethod(s.factory.get(), "cbGroupCommunicationError", Q_ARG(int, 3), Q_ARG(bool, false));
    QTRY_COMPARE(answerer.seen().size(), 1);
}

// The helper needs both the configuration value and an own contact; taking away either one leaves
// the factory without it.
void TestFactory::presenceHelperMade_data()
{
    QTest::addColumn<bool>("presenceConfig");
    QTest::addColumn<bool>("ownContact");
    QTest::addColumn<bool>("made");

    QTest::newRow("presence, own contact") << true << true << true;
    QTest::newRow("presence, no own contact") << true << false << false;
    QTest::newRow("no presence") << false << true << false;
}

void TestFactory::presenceHelperMade()
{
    QFETCH(bool, presenceConfig);
    QFETCH(bool, ownContact);
    QFETCH(bool, made);

    Session s({{Config::Presence, presenceConfig}});
    // Added before the factory is made, so that its state changes are followed from the start.
    s.session.addSubSession(SubSession::Xmpp, SubSession::Connected);
    if (ownContact)
        setOwnContact(s.contacts());
    s.makeFactory();
    // Null is a regular result here, and the remaining steps run for those rows too, to show that
    // they get along without a helper.
    QCOMPARE(s.factory->getPresenceHelper() != nullptr, made);

    // The availability wiring does not depend on the helper being there.
    s.session.presenceController()->setOfflineMode(true);
    // Offline mode was set just before, and it keeps the menu usable although the connection is
    // now down.
    s.session.xmppSession()->setState(SubSession::Disconnected);
    if (made)
        QVERIFY(s.factory->getPresenceHelper()->isAvailabilityMenuEnabled());

    // The always-on-top flag reaches the helper when there is one.
    s.factory->setWindowAlwaysOnTop(true);
    if (made)
        QVERIFY(s.factory->getPresenceHelper()->isAlwaysOnTop());
}

// With XMPP, the menu is enabled in offline mode, or when the session is connected and the initial
// presence was received. For instance, connected without presence gives false, and adding offline
// mode to that gives true.
void TestFactory::availabilityMenuAtConstruction_data()
{
    QTest::addColumn<int>("xmppState"); // -1: no XMPP sub-session
    QTest::addColumn<bool>("received");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("enabled");

    const int connected = SubSession::Connected;
    QTest::newRow("connected, received") << connected << true << false << true;
    QTest::newRow("connected, not received") << connected << false << false << false;
    QTest::newRow("connecting, received") << int(SubSession::Connecting) << true << false << false;
    QTest::newRow("disconnected, received") << int(SubSession::Disconnected) << true << false << false;
    QTest::newRow("disconnected, offline") << int(SubSession::Disconnected) << false << true << true;
    QTest::newRow("connected, not received, offline") << connected << false << true << true;
    // Without XMPP the state is never pushed: the menu stays as the helper made it.
    QTest::newRow("no xmpp") << -1 << false << false << true;
}

void TestFactory::availabilityMenuAtConstruction()
{
    QFETCH(int, xmppState);
    QFETCH(bool, received);
    QFETCH(bool, offline);
    QFETCH(bool, enabled);

    Session s({{Config::Presence, true}});
    setOwnContact(s.contacts());
    // Presence, offline mode and sub-session are set before makeFactory(), so the result comes
    // from the state found at construction and not from a later signal.
    s.contacts().getContact(0)->presence()->setInitialPresenceReceived(received);
    s.session.presenceController()->setOfflineMode(offline);
    // -1 is no state but means that the sub-session is left out.
    if (xmppState >= 0)
        s.session.addSubSession(SubSession::Xmpp, SubSession::State(xmppState));
    s.makeFactory();

    Utils::PresenceHelper* helper = s.factory->getPresenceHelper();
    QVERIFY(helper);
    QCOMPARE(helper->isAvailabilityMenuEnabled(), enabled);
}

// Walks one session through changes after construction, so the menu has to react to each signal.
// The steps follow the rule of the table above, each changing a single input.
void TestFactory::availabilityMenuFollowsSession()
{
    Session s({{Config::Presence, true}});
    setOwnContact(s.contacts());
    Orq::Presence::PresenceData* own = s.contacts().getContact(0)->presence();
    own->setInitialPresenceReceived(false);
    SubSession* xmpp = s.session.addSubSession(SubSession::Xmpp, SubSession::Connecting);
    Orq::Controllers::IPresenceController* presenceCtrl = s.session.presenceController();
    s.makeFactory();
    Utils::PresenceHelper* helper = s.factory->getPresenceHelper();
    QVERIFY(helper);
    QVERIFY(!helper->isAvailabilityMenuEnabled());

    // Connected, but the presence has not arrived yet, so the menu stays disabled until the next
    // step supplies it.
    xmpp->setState(SubSession::Connected);
    QVERIFY(!helper->isAvailabilityMenuEnabled());
    own->setInitialPresenceReceived(true);
    QVERIFY(helper->isAvailabilityMenuEnabled());
    xmpp->setState(SubSession::Disconnected);
    QVERIFY(!helper->isAvailabilityMenuEnabled());
    // The connection is still down at this point; offline mode alone enables the menu, and leaving
    // it disables the menu again.
    presenceCtrl->setOfflineMode(true);
    QVERIFY(helper->isAvailabilityMenuEnabled());
    presenceCtrl->setOfflineMode(false);
    QVERIFY(!helper->isAvailabilityMenuEnabled());
    // The presence flag has stayed true since it was set, so reconnecting is enough to enable the
    // menu.
    xmpp->setState(SubSession::Connected);
    QVERIFY(helper->isAvailabilityMenuEnabled());
}

void TestFactory::callSettingsWaitForServices()
{
    Session s;
    s.makeFactory();
    Utils::AggregationEnabler* enabler = s.factory->getCallSettingsEnabler();
    QVERIFY(enabler);
    QAction incomingCalls;
    // Puts the QAction under the enabler's control. A new QAction starts enabled, so the check
    // below can only hold if the enabler has switched it off.
    enabler->aggregate(&incomingCalls);
    // No call-settings services in this session: their menu entries cannot be used.
    QVERIFY(!incomingCalls.isEnabled());
}

void TestFactory::callSettingsFollowServices_data()
{
    QTest::addColumn<QVariantList>("values"); // 204, 205, 346, then 206 and 214 (two of the single services)
    QTest::addColumn<int>("vekState"); // -1: no server-interface sub-session
    QTest::addColumn<bool>("enabled");

    const int up = SubSession::Connected;
    // The first three values are on in this row, and at least one of the last two has to be on as
    // well: {true, false} and {false, true} both enable the entries, {false, false} does not.
    QTest::newRow("offered, one service, connected") << QVariantList{true, true, true, true, false} << up << true;
    QTest::newRow("the last service is enough") << QVariantList{true, true, true, false, true} << up << true;
    QTest::newRow("no single service") << QVariantList{true, true, true, false, false} << up << false;
    // Only the third value, 346, is off here, and that outweighs both single services being on.
    QTest::newRow("not offered") << QVariantList{true, true, false, true, true} << up << false;
    QTest::newRow("server interface down")
        << QVariantList{true, true, true, true, true} << int(SubSession::Disconnected) << false;
    // A session without that connection does not hold the entries back.
    QTest::newRow("no server interface") << QVariantList{true, true, true, true, true} << -1 << true;
}

void TestFactory::callSettingsFollowServices()
{
    QFETCH(QVariantList, values);
    QFETCH(int, vekState);
    QFETCH(bool, enabled);

    // Must keep the order of the values column, since they are paired by index: {true, true, true,
    // false, true} sets 206 to false and 214 to true.
    const QList<int> ids{204, 205, 346, 206, 214};
    QHash<int, QVariant> config;
    for (int i = 0; i < ids.size(); ++i)
        config.insert(ids.at(i), values.at(i));
    Session s(config);
    // Stays null for -1, which the last part of the test checks before using it.
    SubSession* vek = vekState >= 0 ? s.session.addSubSession(SubSession::Vek, SubSession::State(vekState)) : nullptr;
    s.session.setReconnecting(false);
    s.makeFactory();
    QAction incomingCalls;
    s.factory->getCallSettingsEnabler()->aggregate(&incomingCalls);
    // Disabled even in rows that end up enabled: configuration and connection do not count until
    // the services have been reported.
    QVERIFY(!incomingCalls.isEnabled());

    // The spy is set up before the request, so the signal cannot be missed. wait() runs the event
    // loop and returns false if it times out.
    QSignalSpy ready(s.session.getCallSettingsHandler(), &Orq::Services::CallSettingsHandler::servicesReady);
    s.session.getCallSettingsHandler()->requestServices();
    QVERIFY(ready.wait());
    QCOMPARE(incomingCalls.isEnabled(), enabled);

    // The entries follow the server interface's connection from then on.
    if (vek && enabled) {
        vek->setState(SubSession::Disconnected);
        QVERIFY(!incomingCalls.isEnabled());
        vek->setState(SubSession::Connected);
        QVERIFY(incomingCalls.isEnabled());
    }
}

void TestFactory::mediaVolumeHelperMade_data()
{
    QTest::addColumn<QVariant>("calls"); // 106
    QTest::addColumn<QVariant>("videoCalls"); // 110
    QTest::addColumn<bool>("made");

    // Either kind of call is enough for the helper to be made; a missing value counts like false.
    QTest::newRow("calls") << QVariant(true) << QVariant() << true;
    QTest::newRow("video calls") << QVariant(false) << QVariant(true) << true;
    QTest::newRow("neither") << QVariant(false) << QVariant(false) << false;
    QTest::newRow("not configured") << QVariant() << QVariant() << false;
}

void TestFactory::mediaVolumeHelperMade()
{
    QFETCH(QVariant, calls);
    QFETCH(QVariant, videoCalls);
    QFETCH(bool, made);

    QHash<int, QVariant> config;
    // Invalid values are not inserted, so "not configured" really runs with the ids absent instead
    // of set to false.
    if (calls.isValid())
        config.insert(Config::SoftphoneCalls, calls);
    if (videoCalls.isValid())
        config.insert(Config::VideoCalls, videoCalls);
    Session s(config);
    s.makeFactory();
    Providers::MediaVolumeHelper* volume = s.factory->getMediaVolumeHelper();
    QCOMPARE(volume != nullptr, made);
    // Rows without a helper are finished here; what follows uses the pointer.
    if (!volume)
        return;

    Orq::MediaEngine::IMediaHandlerAudio* audio = s.session.callController()->GetMediaHandlerAudio();
    QSignalSpy volumeChanges(volume, &Providers::MediaVolumeHelper::systemVolumeChanged);
    QSignalSpy muteChanges(volume, &Providers::MediaVolumeHelper::systemMuteChanged);
    volume->setSystemVolume(35);
    QCOMPARE(audio->outputVolume(), 35);
    // Exactly one signal is expected, although the new level also passes through the audio handler
    // and could be reported back from there.
    QCOMPARE(volumeChanges.count(), 1);
    QCOMPARE(volumeChanges.first().first().toInt(), 35);
    // A change made elsewhere (the system's mixer) reaches the sliders too.
    audio->setOutputMute(true);
    QCOMPARE(muteChanges.count(), 1);
    QVERIFY(volume->systemMute());
}

void TestFactory::mediaVolumeKeptAcrossSessions()
{
    {
        // This session ends with its block, so the level can only reach the second one through the
        // stored settings.
        Session first({{Config::SoftphoneCalls, true}});
        first.makeFactory();
        first.factory->getMediaVolumeHelper()->setSystemVolume(42);
    }
    Session second({{Config::SoftphoneCalls, true}});
    second.makeFactory();
    // Nothing has set a volume in this session: the stored 42 must have been applied to the audio
    // handler by the time the factory is made.
    QCOMPARE(second.session.callController()->GetMediaHandlerAudio()->outputVolume(), 42);
    QCOMPARE(second.factory->getMediaVolumeHelper()->systemVolume(), 42);
}

void TestFactory::defaultMailApp_data()
{
    QTest::addColumn<QString>("program"); // the mail handler's program as registered; empty: none
    QTest::addColumn<bool>("enabled");

    // The test's own executable serves as the mail program, because that file certainly exists
    // wherever the test runs.
    QTest::newRow("a mail program") << QCoreApplication::applicationFilePath() << true;
    QTest::newRow("a mail program that is gone") << "/nonexistent/mailer" << false;
    QTest::newRow("none") << QString() << false;
}

void TestFactory::defaultMailApp()
{
    QFETCH(QString, program);
    QFETCH(bool, enabled);

    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\mailto");
    // Both values are written before the factory is made, so it finds the handler at its start. An
    // empty program writes nothing and leaves the handler unregistered.
    if (!program.isEmpty()) {
        // Windows notation: an icon is given as file and index, here "<program>,0", and in the
        // command %1 stands for the address being opened.
        Os::Registry::setValue(key, QStringLiteral("DefaultIcon/."), program + QStringLiteral(",0"));
        Os::Registry::setValue(key, QStringLiteral("shell/open/command/."), program + QStringLiteral(" -compose %1"));
    }
    Session s;
    s.makeFactory();
    QCOMPARE(s.factory->getDefaultEmailAppEnabler()->isEnabled(), enabled);

    // The e-mail action of a contact follows it.
    ContactsSource source({s.contacts().addContact(bob(), nullptr)});
    QObject owner;
    Provider* provider = s.factory->createActionsProvider(&owner, false);
    provider->setAcceptedActions({Orq::Actions::ActionIds::Email}, false);
    provider->setActionSource(&source);
    // Enabled for the registered executable, disabled for the missing file and for no handler, the
    // same as the enabler above.
    QCOMPARE(provider->getActionById(Orq::Actions::ActionIds::Email)->isEnabled(), enabled);
    // Takes the registration back, since the "none" row relies on finding no handler.
    Os::Registry::remove(key, QStringLiteral("DefaultIcon/."));
    Os::Registry::remove(key, QStringLiteral("shell/open/command/."));
}

void TestFactory::outlookQuestion_data()
{
    QTest::addColumn<QVariant>("search"); // 191
    QTest::addColumn<QVariant>("calendar"); // 367
    QTest::addColumn<QVariant>("presence"); // 10
    QTest::addColumn<QVariant>("storedSearch"); // the answer stored before; invalid: none
    QTest::addColumn<QVariant>("storedCalendar");
    QTest::addColumn<bool>("asked");

    const QVariant none;
    // The question is asked when something offered is still unanswered: the search by itself, the
    // calendar only together with presence. A stored false is an answer too, so "search answered
    // no before" does not ask again.
    QTest::newRow("search, never answered") << QVariant(true) << none << none << none << none << true;
    QTest::newRow("calendar with presence")
        << QVariant(false) << QVariant(true) << QVariant(true) << none << none << true;
    QTest::newRow("calendar without presence")
        << QVariant(false) << QVariant(true) << QVariant(false) << none << none << false;
    QTest::newRow("search answered no before") << QVariant(true) << none << none << QVariant(false) << none << false;
    QTest::newRow("both answered before")
        << QVariant(true) << QVariant(true) << QVariant(true) << QVariant(false) << QVariant(false) << false;
    // The search has its answer, but the calendar is offered and has none, and that is enough to
    // ask.
    QTest::newRow("calendar still open") << QVariant(true) << QVariant(true) << QVariant(true) << QVariant(true) << none
                                         << true;
    QTest::newRow("not offered") << none << none << QVariant(true) << none << none << false;
}

void TestFactory::outlookQuestion()
{
    QFETCH(QVariant, search);
    QFETCH(QVariant, calendar);
    QFETCH(QVariant, presence);
    QFETCH(QVariant, storedSearch);
    QFETCH(QVariant, storedCalendar);
    QFETCH(bool, asked);

    QHash<int, QVariant> config;
    // Valid values only; an invalid one leaves its id out of the configuration, which is how "not
    // offered" differs from a stored false.
    for (const auto& value : {qMakePair(191, search), qMakePair(367, calendar), qMakePair(10, presence)}) {
        if (value.second.isValid())
            config.insert(value.first, value.second);
    }
    Session s(config);
    Orq::Settings settings(Orq::Settings::UserSettings, s.session.userLocalData());
    const QString searchKey = QStringLiteral("settings/outlook_search_enabled");
    const QString calendarKey = QStringLiteral("settings/outlook_calendar_enabled");
    // init() does not clear these two keys, and an answer kept by the previous row would otherwise
    // suppress the question in this one.
    settings.remove(searchKey);
    settings.remove(calendarKey);
    if (storedSearch.isValid())
        settings.setValue(searchKey, storedSearch);
    if (storedCalendar.isValid())
        settings.setValue(calendarKey, storedCalendar);
    s.makeFactory();

    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
    s.factory->showOutlookFirstRunDialog();
    // The window exists when the call returns, so its absence can be checked at once for the rows
    // that do not ask.
    QCOMPARE(openBoxes().size(), asked ? 1 : 0);
    if (!asked)
        return;
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Outlook integration"));
    QVERIFY(answerer.seen().first().text.endsWith(QStringLiteral("Allow? ")));
    // The answer is kept, so the question is not asked again.
    QTRY_VERIFY(settings.contains(searchKey));
    // One Yes sets both keys, even where only the search or only the calendar was offered.
    QCOMPARE(settings.value(searchKey).toBool(), true);
    QCOMPARE(settings.value(calendarKey).toBool(), true);
    // The first window has to be gone before asking again, or the check after the second call
    // would find it and fail.
    QTRY_VERIFY(openBoxes().isEmpty());
    s.factory->showOutlookFirstRunDialog();
    QVERIFY(openBoxes().isEmpty());
}

// Without an answerer, nobody presses a button here; the window has to go away because the setting
// changed.
void TestFactory::outlookQuestionClosesOnSetting()
{
    Session s({{Config::OutlookContactSearch, true}});
    Orq::Settings settings(Orq::Settings::UserSettings, s.session.userLocalData());
    settings.remove(QStringLiteral("settings/outlook_search_enabled"));
    settings.remove(QStringLiteral("settings/outlook_calendar_enabled"));
    s.makeFactory();
    s.factory->showOutlookFirstRunDialog();
    QCOMPARE(openBoxes().size(), 1);
    const QPointer<Dialogs::MessageWindow> box = openBoxes().first();

    // The user switched the search on in the preferences meanwhile.
    Orq::Utils::SettingsValueBool(
        Orq::Settings::UserSettings, QStringLiteral("settings/outlook_search_enabled"), false, &s.session)
        .setValue(true);
    // The window may be hidden or already deleted. The null check comes first so that a deleted
    // one is not dereferenced.
    QTRY_VERIFY(!box || !box->isVisible());
}

void TestFactory::groupCommunicationError_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("existingSession");
    QTest::addColumn<QString>("text");

    // The limit appears in the text, 5 here. The two rows for an existing session use other
    // wording, and a limit of 0 gets a sentence without a number.
    QTest::newRow("new session") << 5 << false
                                 << "Initiating group communication failed. You cannot select more than 5 contacts to "
                                    "start a group communication with. Check your selection and try again.";
    QTest::newRow("existing session, no room") << 0 << true
                                               << "Failed to add contacts to the communication. You cannot add any "
                                                  "more contacts to your group communication.";
    // The noun does not follow the number: a limit of 1 still reads "1 contacts".
    QTest::newRow("existing session, limit") << 1 << true
                                             << "Failed to add contacts to the communication. You cannot add more "
                                                "than 1 contacts to your group communication. Check your selection "
                                                "and try again.";
}

void TestFactory::groupCommunicationError()
{
    QFETCH(int, max);
    QFETCH(bool, existingSession);
    QFETCH(QString, text);

    Session s;
    s.makeFactory();
    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
    // Emitted on the controller's behalf, so the path from the signal through the factory to the
    // window is covered.
    emit s.comms().groupCommunicationError(max, existingSession);
    // Queued: nothing is shown inside the controller's call.
    QVERIFY(answerer.seen().isEmpty());
    // Waits on the event loop, which delivers the queued signal and then shows the window to the
    // answerer.
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Error"));
    QCOMPARE(answerer.seen().first().text, text);
}

// The .moc include that follows is needed because TestFactory, a Q_OBJECT class, is declared in a
// .cpp; without it the class's meta-object code would be missing at link time.
SOFTPHONE_TEST_MAIN_GUI(TestFactory)

#include "tst_factory.moc"
