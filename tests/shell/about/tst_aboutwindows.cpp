/*
 * Drives the About window and the add-ins window as a user would, with real mouse clicks on items
 * looked up by object name in the visual tree, and compares the result with the texts, visibility
 * and connector states expected. All tests share one QML engine, one style object and the type
 * registrations made in initTestCase, so that has to run first. The add-ins tests each build their
 * own controller and window through a fixture, so no add-in carries over from one test to another.
 * Application and organization names are global to the process; tests that change them put back
 * the values saved at the start.
 */
#include "testmain.h"

#include "qmlwarnings.h"

#include "Utils/Menu/shortcut_handler.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/about.h"
#include "libqml/components/connector_notification.h"
#include "libqml/utils/style.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSize>
#include <QUrl>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::ApiProvider::ConnectorData;
using Orq::ApiProvider::Controller;
using QML::About;
using QML::ConnectorNotification;
using TestSupport::QmlMessages;

namespace {

// Finds out by use: a tiny QML object reads an enumerator of the type into a property. If the type
// is unknown, the object cannot be created or the property does not get the enumerator's value,
// and both give false.
bool connectorDataKnownToQml()
{
    QQmlComponent probe(Utils::SharedQmlEngineHelper::engine());
    probe.setData(
        "import QtQml 2.0\nimport Kelvandor 2.0\nQtObject { property int state: ConnectorData.Rejected }", QUrl());
    std::unique_ptr<QObject> object(probe.create());
    return object && object->property("state").toInt() == ConnectorData::Rejected;
}

// Items of a scene by object name through the visual tree, where delegates live.
QList<QQuickItem*> items(QQuickItem* below, const QString& name)
{
    // Searches depth first, with an item placed before its own descendants, so matches in sibling
    // rows come out in the order of childItems(). The starting item itself is not tested, only
    // what lies below it.
    QList<QQuickItem*> found;
    for (QQuickItem* child : below->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << items(child, name);
    }
    return found;
}

// Gives the first match, or null when there is none, because value(0) on an empty list returns a
// default-constructed pointer. Callers that go on to use the item rely on it being there.
QQuickItem* item(QQuickWindow* window, const QString& name)
{
    return items(window->contentItem(), name).value(0);
}

// Sends the click to the window, not to the item, so the item must already have its place and
// size. An item of 100 by 30 at scene position (50, 200) is clicked at (100, 215), and whatever
// lies on top there receives the event.
void click(QQuickWindow* window, QQuickItem* target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, modifiers, centre.toPoint());
}

// Tells links from other children of the flow by their "text" property: property() returns an
// invalid variant for an item without one, as a Repeater would be. Only direct children count, in
// the order the flow holds them.
QList<QQuickItem*> links(QQuickItem* flow)
{
    QList<QQuickItem*> result;
    for (QQuickItem* child : flow->childItems()) {
        if (child->property("text").isValid())
            result << child;
    }
    return result;
}

QStringList linkTexts(QQuickItem* flow)
{
    QStringList texts;
    for (QQuickItem* link : links(flow))
        texts << link->property("text").toString();
    return texts;
}

// The add-ins window on one of the controller's lists of add-ins.
struct AddinsFixture
{
    // Declared before the window so that it is destroyed after it; the window works on a model
    // that belongs to this controller.
    Controller controller;
    std::unique_ptr<ConnectorNotification> window;

    AddinsFixture() { controller.InitializeController(); }

    ConnectorData* add(const QString& name)
    {
        return controller.addConnector(name, "Vendor of " + name, "What " + name + " does", "1.2.3");
    }
    ConnectorNotification* open(int modelType = Controller::PendingConnectors)
    {
        // The new window is constructed before reset() deletes the previous one, so for a moment
        // both follow the controller. A test that wants only one must reset the pointer first.
        window.reset(new ConnectorNotification(controller.getModel(modelType)));
        return window.get();
    }
    QQuickItem* list() const { return item(window.get(), "addinsList"); }
    // Counts the row items that exist in the scene, not the model's entries. A list view creates
    // delegates only around its visible part, so the number equals the entries only while the list
    // is short.
    int rows() const { return items(window->contentItem(), "addinName").count(); }
};

} // namespace

class TestAboutWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectorDataRegisteredForQml();

    void aboutLoadsWithoutWarnings_data();
    void aboutLoadsWithoutWarnings();
    void organizationName_data();
    void organizationName();
    void buildYear_data();
    void buildYear();
    void shortcutLinks();
    void aboutWithoutHandler();
    void languageChangeRetitles();
    void okClosesTheWindow();

    void addinsLoadWithoutWarnings_data();
    void addinsLoadWithoutWarnings();
    void addinsWindowFollowsTheList();
    void decisionButtons_data();
    void decisionButtons();
    void detailsToggle();
    void scrollBarFollowsTheList();
    void checkBoxMode();

private:
    QML::Style* m_Style = nullptr;
    // Whether registerQmlTypes alone made the type known, noted before the tests' own registration
    // can hide the answer.
    bool m_RegisteredByProgram = false;
    QString m_OrganizationName;
    QString m_ApplicationName;
};

void TestAboutWindows::initTestCase()
{
    // The settings path is set before the engine, the style and the windows are created, so that
    // none of them starts with another location.
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
    // Owned by this test object through its parent, and created before the probe below asks for
    // the shared engine. The style has no parent and is deleted in cleanupTestCase.
    new Utils::SharedQmlEngineHelper(this);
    m_Style = new QML::Style;
    Application::registerQmlTypes();
    // The probe must stand between the program's registration and the fallback; after the fallback
    // it would succeed whatever the program does.
    m_RegisteredByProgram = connectorDataKnownToQml();
    // Until the program registers the type, the remaining tests register it themselves.
    if (!m_RegisteredByProgram)
        qmlRegisterUncreatableType<ConnectorData>("Kelvandor", 2, 0, "ConnectorData", QStringLiteral("test"));
    // Saved before any test changes them, so that each can restore the real values.
    m_OrganizationName = QCoreApplication::organizationName();
    m_ApplicationName = QCoreApplication::applicationName();
}

void TestAboutWindows::cleanupTestCase()
{
    delete m_Style;
}

void TestAboutWindows::connectorDataRegisteredForQml()
{
    // A missing registration fails here alone, while the fallback keeps the other tests
    // meaningful.
    QVERIFY2(m_RegisteredByProgram, "Application::registerQmlTypes does not make ConnectorData known to QML");
}

void TestAboutWindows::aboutLoadsWithoutWarnings_data()
{
    QTest::addColumn<bool>("withHandler");
    QTest::newRow("with shortcut handler") << true;
    QTest::newRow("without") << false;
}

void TestAboutWindows::aboutLoadsWithoutWarnings()
{
    QFETCH(bool, withHandler);
    // Set before the window is built, because the title and the product name are taken from it.
    QCoreApplication::setApplicationName("Quorvandel Softphone");
    // Starts collecting before the window loads its QML, so that warnings from loading count as
    // well as those from showing and clicking.
    QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    // Declared before the window, so it outlives the window that holds a plain pointer to it.
    std::unique_ptr<Utils::ShortcutHandler> handler(withHandler ? new Utils::ShortcutHandler(nullptr) : nullptr);
    About window(handler.get(), false);
    QVERIFY(window.rootObject());
    QCOMPARE(window.title(), QString("About Quorvandel Softphone"));
    // Equal minimum, maximum and actual sizes mean the user cannot resize the window.
    QCOMPARE(window.size(), QSize(490, 300));
    QCOMPARE(window.minimumSize(), QSize(490, 300));
    QCOMPARE(window.maximumSize(), QSize(490, 300));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(item(&window, "productName")->property("text").toString(), QString("Quorvandel Softphone"));
    QCOMPARE(item(&window, "versionInfo")->property("text").toString(), QString("Version: %1").arg(SOFTPHONE_VERSION));
    // Compared with the window's own build year instead of a fixed number, so the test holds
    // whenever the program is built.
    const QString copyright = item(&window, "copyright")->property("text").toString();
    QVERIFY2(copyright.contains(QString::number(window.buildYear())), qPrintable(copyright));
    QVERIFY(item(&window, "qtNotice")->property("text").toString().contains(qVersion()));
    QQuickItem* ok = item(&window, "okButton");
    QVERIFY(ok->width() >= 100 && ok->height() >= 30);

    // Every part of the scene shows once: the hidden links too.
    click(&window, item(&window, "productName"), Qt::ControlModifier);
    QVERIFY(item(&window, "shortcutLinks")->isVisible());
    // Lets pending events run, so that warnings raised by showing the links arrive before the
    // check at the end.
    QCoreApplication::processEvents();
    QCoreApplication::setApplicationName(m_ApplicationName);
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

// The suffix is added only to an exact, case-sensitive match. A name that already has it, one that
// merely begins the same way, one in lower case and an empty one all come back unchanged.
void TestAboutWindows::organizationName_data()
{
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("shown");
    QTest::newRow("exactly the maker") << "Kelvandor"
                                       << "Kelvandor, Inc";
    QTest::newRow("suffix already there") << "Kelvandor, Inc"
                                          << "Kelvandor, Inc";
    QTest::newRow("other maker") << "Kelvandor Labs"
                                 << "Kelvandor Labs";
    QTest::newRow("other case") << "kelvandor"
                                << "kelvandor";
    QTest::newRow("none") << ""
                          << "";
}

void TestAboutWindows::organizationName()
{
    QFETCH(QString, organization);
    QFETCH(QString, shown);
    QCoreApplication::setOrganizationName(organization);
    About window(nullptr, false);
    // The result is taken and the name restored before the comparison, because a failed QCOMPARE
    // returns at once and would leave the changed name to later tests.
    const QString result = window.organizationName();
    QCoreApplication::setOrganizationName(m_OrganizationName);
    QCOMPARE(result, shown);
}

// The dates have the form of the compiler's __DATE__: English month, day padded to two places with
// a blank, year. Anything that does not parse gives 0, as "Okt 12 2026" does although its year is
// readable.
void TestAboutWindows::buildYear_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<int>("year");
    QTest::newRow("two-digit day") << QByteArray("Dec 12 2026") << 2026;
    QTest::newRow("day padded with a blank") << QByteArray("Jan  5 2024") << 2024;
    QTest::newRow("not a date") << QByteArray("yesterday") << 0;
    QTest::newRow("month of another language") << QByteArray("Okt 12 2026") << 0;
}

void TestAboutWindows::buildYear()
{
    QFETCH(QByteArray, date);
    QFETCH(int, year);
    QCOMPARE(About::yearOfBuildDate(date.constData()), year);
    // The program's own build date is one.
    QVERIFY(About(nullptr, false).buildYear() >= 2024);
}

void TestAboutWindows::shortcutLinks()
{
    Utils::ShortcutHandler handler(nullptr);
    About window(&handler, false);
    // Made before the session's shortcuts are enabled, so the count below covers that change.
    QSignalSpy shortcutsChanged(&window, &About::shortcutsChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QQuickItem* flow = item(&window, "shortcutLinks");
    QVERIFY(flow);
    QVERIFY(!flow->isVisible());

    // A plain click keeps them hidden; Ctrl+click reveals them.
    click(&window, item(&window, "productName"));
    QVERIFY(!flow->isVisible());
    click(&window, item(&window, "productName"), Qt::ControlModifier);
    QVERIFY(flow->isVisible());
    QCOMPARE(linkTexts(flow), QStringList{"Show style view"});

    // Signing in adds the session's links; the window reads the list again.
    Orq::Configuration::Config config;
    config.setValue(Config::XmppEnabled, true);
    handler.enableSessionShortcuts(&config);
    // Two links are added, yet the window announces the change once, so the list is rebuilt a
    // single time.
    QCOMPARE(shortcutsChanged.count(), 1);
    // The session's links come ahead of the one that is there without a session. The order matters
    // below, where index 1 picks the XMPP console.
    QCOMPARE(linkTexts(flow), (QStringList{"Show session debug", "Show XMPP debug console", "Show style view"}));

    QSignalSpy sessionDebug(&handler, &Utils::ShortcutHandler::showSessionDebugWindow);
    QSignalSpy console(&handler, &Utils::ShortcutHandler::showXmppDebugConsole);
    // The flow places the new links before the next frame.
    QTRY_VERIFY(links(flow).value(1)->x() > 0);
    // Until it is placed, the second link sits at x 0 over the first, and the click could reach
    // the wrong one. Checking that the other signal stays at 0 shows that each text leads to its
    // own action.
    click(&window, links(flow).value(1));
    QCOMPARE(console.count(), 1);
    QCOMPARE(sessionDebug.count(), 0);

    // Signing out takes both session links away again while the flow is still revealed.
    handler.disableSessionShortcuts();
    QCOMPARE(linkTexts(flow), QStringList{"Show style view"});
}

// A null handler is allowed: the list of shortcuts is empty, clicking a link by name does nothing,
// and Ctrl+click reveals a flow without links.
void TestAboutWindows::aboutWithoutHandler()
{
    About window(nullptr, false);
    QCOMPARE(window.activeShortcuts(), QStringList());
    window.shortcutLinkClicked("showStyleView");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    click(&window, item(&window, "productName"), Qt::ControlModifier);
    QCOMPARE(linkTexts(item(&window, "shortcutLinks")), QStringList());
}

void TestAboutWindows::languageChangeRetitles()
{
    QCoreApplication::setApplicationName("First Name");
    About window(nullptr, false);
    QSignalSpy versionChanged(&window, &About::versionInfoChanged);
    QSignalSpy languageChanged(&window, &QML::Window::languageChanged);
    // The name changes after construction, so the window still holds the old texts. Only the
    // LanguageChange event makes it read the name again.
    QCoreApplication::setApplicationName("Second Name");
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so title, signals and item texts can be read
    // straight away.
    QCoreApplication::sendEvent(&window, &change);
    // Both texts are copied first, then the real name is restored, so a failed comparison below
    // cannot leave the test's name behind.
    const QString title = window.title();
    const QString shownName = item(&window, "productName")->property("text").toString();
    QCoreApplication::setApplicationName(m_ApplicationName);
    QCOMPARE(title, QString("About Second Name"));
    QCOMPARE(versionChanged.count(), 1);
    QCOMPARE(languageChanged.count(), 1);
    QCOMPARE(shownName, QString("Second Name"));
}

void TestAboutWindows::okClosesTheWindow()
{
    // Created on the heap because closing deletes the window. The QPointer turns null when that
    // happens, and the check retries since the deletion need not be finished when the click
    // returns.
    QPointer<About> window = new About(nullptr, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    click(window, item(window, "okButton"));
    QTRY_VERIFY(!window);
}

void TestAboutWindows::addinsLoadWithoutWarnings_data()
{
    QTest::addColumn<bool>("acceptanceMode");
    QTest::newRow("acceptance buttons") << true;
    QTest::newRow("check boxes") << false;
}

void TestAboutWindows::addinsLoadWithoutWarnings()
{
    QFETCH(bool, acceptanceMode);
    // As with the About window, collecting begins before the window is created, so that loading is
    // covered too.
    QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    AddinsFixture fixture;
    fixture.add("Calendar bridge");
    fixture.add("CRM lookup")->setConnected(true);
    ConnectorNotification* window = fixture.open();
    QVERIFY(window->rootObject());
    QCOMPARE(window->title(), QString("New Add-ins"));
    QVERIFY(!(window->flags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window->flags() & Qt::WindowCloseButtonHint);
    // Minimum and maximum share the width of 640, so only the height can vary, between 160 and
    // 1024.
    QCOMPARE(window->minimumSize(), QSize(640, 160));
    QCOMPARE(window->maximumSize(), QSize(640, 1024));
    QCOMPARE(window->width(), 640);
    QVERIFY(window->alwaysOnTop());
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The mode is a property of the QML list and is switched after the window is open, so the rows
    // already there have to follow it.
    fixture.list()->setProperty("useAcceptanceButtons", acceptanceMode);
    QCoreApplication::processEvents();
    QCOMPARE(fixture.rows(), 2);
    // Every part of the rows shows once: without acceptance buttons the details open on demand.
    if (!acceptanceMode) {
        // With acceptance buttons the details are open anyway; in check box mode each row must be
        // opened, or the connected detail checked below would stay hidden.
        for (QQuickItem* toggle : items(window->contentItem(), "detailsToggle"))
            click(window, toggle);
    }
    // item() returns the first match, so these checks look at the first row only. The enable
    // button and the check box are never visible together.
    QCOMPARE(item(window, "enableButton")->isVisible(), acceptanceMode);
    QCOMPARE(item(window, "enabledCheckBox")->isVisible(), !acceptanceMode);
    QCOMPARE(item(window, "connectedDetail")->isVisible(), !acceptanceMode);
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

// The window stays visible as long as one add-in is pending. The pending count runs 0, 1, 2, then
// 1 after the first is accepted, 2 with "Dialler", 1 after the second is rejected, and 0 when
// "Dialler" is removed, which hides it. Being hidden by the user does not last: the next add-in
// shows the window again.
void TestAboutWindows::addinsWindowFollowsTheList()
{
    AddinsFixture fixture;
    ConnectorNotification* window = fixture.open();
    QVERIFY2(!window->isVisible(), "an empty list keeps the window hidden");

    ConnectorData* first = fixture.add("Calendar bridge");
    QVERIFY(window->isVisible());
    ConnectorData* second = fixture.add("CRM lookup");
    QVERIFY(window->isVisible());

    first->setState(ConnectorData::Accepted);
    QVERIFY2(window->isVisible(), "one add-in still waits");
    // The user closed it; a new add-in brings it back.
    window->hide();
    ConnectorData* third = fixture.add("Dialler");
    QVERIFY(window->isVisible());

    second->setState(ConnectorData::Rejected);
    QVERIFY(window->isVisible());
    // The platform drops the last waiting add-in: the window goes although nobody closed it.
    fixture.controller.removeConnector(third);
    QVERIFY(!window->isVisible());

    // A list that already has entries shows the window at construction.
    fixture.add("Recorder");
    // Adding "Recorder" also concerns the old window, so it is destroyed first. What is checked is
    // then a window whose constructor finds an entry already in the list.
    fixture.window.reset();
    QVERIFY(fixture.open()->isVisible());
}

// Both buttons take an add-in off the pending list; they differ only in the state they leave on
// it.
void TestAboutWindows::decisionButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("state");
    QTest::newRow("Enable") << "enableButton" << int(ConnectorData::Accepted);
    QTest::newRow("Disable") << "disableButton" << int(ConnectorData::Rejected);
}

void TestAboutWindows::decisionButtons()
{
    QFETCH(QString, button);
    QFETCH(int, state);
    AddinsFixture fixture;
    ConnectorData* first = fixture.add("Calendar bridge");
    ConnectorData* second = fixture.add("CRM lookup");
    ConnectorNotification* window = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(items(window->contentItem(), button).count(), 2);
    // Only the clicked row's add-in may change, so the second one is checked to be still pending.
    // The row count is retried because the view may drop the decided row a little later.
    click(window, items(window->contentItem(), button).first());
    QCOMPARE(first->state(), state);
    QCOMPARE(second->state(), int(ConnectorData::Pending));
    QTRY_COMPARE(fixture.rows(), 1);
    QVERIFY(window->isVisible());

    // The buttons are looked up again, because the first row has gone with its button and the
    // remaining one now comes first. Deciding the last add-in hides the window at once.
    click(window, items(window->contentItem(), button).first());
    QCOMPARE(second->state(), state);
    QVERIFY(!window->isVisible());
}

void TestAboutWindows::detailsToggle()
{
    AddinsFixture fixture;
    fixture.add("Calendar bridge");
    ConnectorNotification* window = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem* details = item(window, "details");
    QQuickItem* toggle = item(window, "detailsToggle");

    // Deciding: the details always show.
    QVERIFY(details->isVisible());
    // In this mode the toggle must have no effect, or a user could hide what they are asked to
    // decide on.
    click(window, toggle);
    QVERIFY(details->isVisible());

    // Leaving the acceptance mode closes the details, also after the earlier click on the toggle.
    // From here the first click opens them and the second closes them.
    fixture.list()->setProperty("useAcceptanceButtons", false);
    QVERIFY(!details->isVisible());
    click(window, toggle);
    QVERIFY(details->isVisible());
    click(window, toggle);
    QVERIFY(!details->isVisible());
}

void TestAboutWindows::scrollBarFollowsTheList()
{
    AddinsFixture fixture;
    fixture.add("Calendar bridge");
    ConnectorNotification* window = fixture.open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem* scrollBar = item(window, "scrollBar");
    QVERIFY(!scrollBar->isVisible());

    // Twelve more make thirteen rows, more than the window can show within its maximum height,
    // while the single row before needed no scroll bar.
    for (int i = 0; i < 12; ++i)
        fixture.add(QString("Add-in %1").arg(i));
    QTRY_VERIFY(scrollBar->isVisible());
    QQuickItem* list = fixture.list();
    // Compared with originY, not 0, because a ListView may move its origin as it estimates row
    // heights. Equality means that adding rows has not scrolled the list.
    QCOMPARE(list->property("contentY").toReal(), list->property("originY").toReal());
    // A click at the end of the bar scrolls towards the end of the list.
    const QPointF bottom = scrollBar->mapToScene(QPointF(scrollBar->width() / 2, scrollBar->height() - 1));
    // The click goes to the last pixel row of the bar, height minus one, since height itself
    // already lies outside. It has to move the content by more than one list height from the
    // start.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, bottom.toPoint());
    QTRY_VERIFY(list->property("contentY").toReal() > list->property("originY").toReal() + list->height());
}

void TestAboutWindows::checkBoxMode()
{
    AddinsFixture fixture;
    ConnectorData* connector = fixture.add("Calendar bridge");
    // On the list of every add-in, where a decided one stays.
    ConnectorNotification* window = fixture.open(Controller::AllConnectors);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    fixture.list()->setProperty("useAcceptanceButtons", false);

    QQuickItem* name = item(window, "addinName");
    QQuickItem* checkBox = item(window, "enabledCheckBox");
    // Half opacity marks an add-in that is not enabled, whether it is still pending, as here, or
    // rejected, as at the end.
    QCOMPARE(name->opacity(), 0.5);
    QCOMPARE(checkBox->property("checked").toBool(), false);
    QCOMPARE(item(window, "connectedDetail")->property("text").toString(), QString("Connected: No"));
    // Changed while the row is on screen, so the text has to follow the connector without the
    // window being opened again.
    connector->setConnected(true);
    QCOMPARE(item(window, "connectedDetail")->property("text").toString(), QString("Connected: Yes"));

    click(window, checkBox);
    QCOMPARE(connector->state(), int(ConnectorData::Accepted));
    QCOMPARE(checkBox->property("checked").toBool(), true);
    QCOMPARE(name->opacity(), 1.0);
    // Clearing the box rejects the add-in; it does not return to pending, the state it had before
    // the first click.
    click(window, checkBox);
    QCOMPARE(connector->state(), int(ConnectorData::Rejected));
    QCOMPARE(name->opacity(), 0.5);
}

SOFTPHONE_TEST_MAIN_GUI(TestAboutWindows)
#include "tst_aboutwindows.moc"
