// The demo accounts whose service configuration shows a part of the program that the other accounts
// lack: each is signed in through the login road and the user meets the menu entry, page or window
// its configuration gives; the entries that act are picked with the mouse.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../comms/commsections/commsrender.h"

#include "Providers/default_call_action_provider.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "tray.h"

#include <Orq/Actions/Action.h>
#include <Orq/Client.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Vek/VekCallController.h>

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <algorithm>
#include <functional>

#include <unistd.h>

using Sight = std::function<bool()>;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

const uint KMainWindow = MenuBar::WindowContext::EMainWindow;
const uint KCommsWindow = MenuBar::WindowContext::ECommsWindow;

MenuItem* barMenu(MenuBar::MenuId::Value id)
{
    return mainWindow() ? mainWindow()->getMenuBarHandler()->getMenuItem(id) : nullptr;
}

// The shown entry that reads text (mnemonic and all) in the main window's bar menu, or null.
MenuItem* barEntry(MenuBar::MenuId::Value menu, const QString& text)
{
    MenuItem* top = barMenu(menu);
    return top ? TestSupport::findShown(top->getMenuModel(), KMainWindow, text) : nullptr;
}

bool barMenuShown(MenuBar::MenuId::Value id)
{
    MenuItem* menu = barMenu(id);
    return menu && TestSupport::shownIn(menu, KMainWindow);
}

using TestSupport::Demo::uiData;

// The desk phone's calls that have not ended, by their far ends.
QStringList deskPhoneCalls()
{
    QStringList addresses;
    for (const Orq::MediaEngine::Call& call : app()->client()->currentSession()->vekCallController()->getCalls()) {
        if (call->getCallState() == Orq::MediaEngine::CallBase::Connected)
            addresses << call->getPhoneNumber();
    }
    return addresses;
}

// The call's Communication menu offers her company's own security levels.
bool callSecurityInTheCall()
{
    Orq::Controllers::CommunicationSession* session = TestSupport::Road::answeredCall(QStringLiteral("ines.carvalho"));
    auto* bar = session ? qobject_cast<Utils::MenuBarHandler*>(uiData(session)->getMenuBarHandler()) : nullptr;
    MenuItem* security = bar ? bar->getMenuItem(MenuBar::MenuId::ECallSecurity) : nullptr;
    return security && TestSupport::shownIn(security, KCommsWindow) && security->isEnabled()
        && TestSupport::renderMenu(security->getMenuModel())
        == QLatin1String("Public|Internal|Partner Confidential|Strictly Confidential|Board Only");
}

// The call opens with its own dial pad shown.
bool dialpadAtCallStart()
{
    comms()->createCall(address(QStringLiteral("ines.carvalho")), false);
    const QPointer<Orq::Controllers::CommunicationSession> session = comms()->sessions().constLast();
    return QTest::qWaitFor([session] { return uiData(session) && uiData(session)->dialpadVisible(); });
}

bool noWindowAfterSignIn()
{
    return QTest::qWaitFor([] {
        return app()->client()->currentSession() && (!app()->loginWindow() || !app()->loginWindow()->isVisible())
            && !app()->getMainWindow();
    });
}

// Clicks the entry of the tray icon's menu that reads text, as the user picks it; false when it is
// not there to pick.
bool clickTrayEntry(const QString& text)
{
    auto* icon = app()->tray() ? app()->tray()->findChild<QSystemTrayIcon*>() : nullptr;
    QMenu* menu = icon ? icon->contextMenu() : nullptr;
    if (!menu)
        return false;
    QAction* entry = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().remove(QLatin1Char('&')) == text)
            entry = action;
    }
    if (!entry || !entry->isVisible() || !entry->isEnabled())
        return false;
    menu->popup(QPoint(40, 40));
    if (!QTest::qWaitForWindowExposed(menu))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    return true;
}

// The left pane's button is there but hidden, once the pane has loaded.
bool paneButtonHidden(const QString& name)
{
    QQuickItem* button = nullptr;
    return QTest::qWaitFor([&button, name] { return (button = TestSupport::Road::item(name)) != nullptr; })
        && !button->isVisible();
}

// The names in the process's environment, sorted.
QStringList environmentNames()
{
    QStringList names;
    for (char** entry = environ; *entry; ++entry)
        names << QString::fromLocal8Bit(*entry).section(QLatin1Char('='), 0, 0);
    names.sort();
    return names;
}

QStringList environmentAtStart;

// The media back end loads on another thread while a session opens, and reads the environment: a
// variable added meanwhile (the web engine adds one with its first view) may move it under that read.
bool environmentAsAtStart()
{
    return environmentNames() == environmentAtStart;
}

// The item of the main window's scene once it has loaded; it may be hidden.
QQuickItem* loadedItem(const QString& name)
{
    QQuickItem* found = nullptr;
    return QTest::qWaitFor([&found, name] { return (found = TestSupport::Road::item(name)) != nullptr; }) ? found
                                                                                                          : nullptr;
}

// The user's own availability shows, but without the arrow that lets the user change it.
bool presenceNotChosen()
{
    QQuickItem* text = loadedItem(QStringLiteral("ownPresenceText"));
    QQuickItem* arrow = loadedItem(QStringLiteral("presenceArrow"));
    return text && text->isVisible() && arrow && !arrow->isVisible();
}

// The availability is the user's to choose, but the presence carries no location.
bool noLocation()
{
    QQuickItem* arrow = loadedItem(QStringLiteral("presenceArrow"));
    QQuickItem* location = loadedItem(QStringLiteral("locationButton"));
    return arrow && arrow->isVisible() && location && !location->isVisible();
}

// The left pane's button of the view, clicked; true once the view shows.
bool showView(int button, const QString& view)
{
    QQuickItem* shown = loadedItem(QStringLiteral("leftPaneButton%1").arg(button));
    return shown && TestSupport::click(mainWindow(), shown) && QTest::qWaitFor([view] {
        QQuickItem* active = TestSupport::Road::item(QStringLiteral("activeView"));
        return active && active->state() == view;
    });
}

// The dial pad's 1 carries no voicemail mark.
bool noVoicemailOnTheDialpad()
{
    if (!showView(4, QStringLiteral("dialpadView")))
        return false;
    QQuickItem* mark = loadedItem(QStringLiteral("dialpadVoicemailMark"));
    return mark && !mark->isVisible();
}

// A running call offers its transfer at once only, and no add or park button.
bool callHandedOnAtOnceOnly()
{
    QPointer<Orq::Controllers::CommunicationSession> session;
    Utils::CommunicationSessionUiData* call = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
    QQuickWindow* host = nullptr;
    QQuickItem* transfer = nullptr;
    if (!call || !QTest::qWaitFor([&] {
            return (transfer = TestSupport::Road::sessionItem(call, QStringLiteral("transferButton"), &host))
                && transfer->isVisible();
        }))
        return false;
    for (const QString& absent : {QStringLiteral("addParticipantButton"), QStringLiteral("parkButton")}) {
        QQuickItem* button = TestSupport::Road::sessionItem(call, absent);
        if (!button || button->isVisible())
            return false;
    }
    if (!TestSupport::click(host, transfer))
        return false;
    QQuickItem* picker = nullptr;
    if (!QTest::qWaitFor([&] {
            return (picker = TestSupport::Road::sessionItem(call, QStringLiteral("contactPicker")))
                && picker->isVisible();
        })
        || !picker->property("canTransferNow").toBool() || picker->property("canTalkFirst").toBool())
        return false;
    // A colleague found by a typed name offers the transfer at once, and nothing else.
    QQuickItem* search = TestSupport::Road::sessionItem(call, QStringLiteral("pickerSearch"));
    if (!search || !search->hasActiveFocus())
        return false;
    TestSupport::typeText(host, QStringLiteral("Mateo"));
    QQuickItem* row = nullptr;
    if (search->property("text").toString() != QLatin1String("Mateo")
        || !QTest::qWaitFor([&] { return (row = TestSupport::Road::pickerRow(call, QStringLiteral("Mateo Ibarra"))); }))
        return false;
    QQuickItem* now = TestSupport::findItem(row, QStringLiteral("transferNowChoice"));
    QQuickItem* first = TestSupport::findItem(row, QStringLiteral("talkFirstChoice"));
    return QTest::qWaitFor([now] { return now && now->isVisible(); }) && first && !first->isVisible();
}

// No call starts from this computer: the dial pad has no call button.
bool noCallsFromThisComputer()
{
    if (!showView(4, QStringLiteral("dialpadView")))
        return false;
    QQuickItem* buttons = loadedItem(QStringLiteral("dialpadCallButtons"));
    if (!buttons || !buttons->isVisible())
        return false;
    const QList<QQuickItem*> shown = buttons->childItems();
    return std::none_of(shown.cbegin(), shown.cend(), [](const QQuickItem* button) {
        return button->objectName().startsWith(QLatin1String("dialpadCall")) && button->isVisible();
    });
}

} // namespace

class TestDemoAccountsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // Signs the account in at the login window's road, as the user does with its name and password;
    // true once the session opened (and, but for an account without one, its main window shows).
    bool signIn(const QString& account)
    {
        QSignalSpy opened(app()->client(), &Orq::Client::sessionOpened);
        app()->signin(account, account, QString());
        if (account == QLatin1String("henry"))
            return opened.wait();
        if (!QTest::qWaitFor([] { return mainWindow() && TestSupport::Demo::commsManager(); }))
            return false;
        // The far ends answer when the test says so.
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        mainWindow()->requestActivate();
        return QTest::qWaitForWindowExposed(mainWindow());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        app()->client()->service()->setStepDelay(0);
        environmentAtStart = environmentNames();
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        if (app()->client()->currentSession() && app()->currentSession()) {
            comms()->endAllSessions();
            QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
        }
        if (app()->client()->currentSession())
            app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->client()->currentSession() && !app()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
        QTRY_COMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedOut));
    }

    void accountShows_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<Sight>("sight");

        QTest::newRow("test call in the Calls menu")
            << "grace"
            << Sight([] { return barEntry(MenuBar::MenuId::ECalls, QStringLiteral("&Test Call")) != nullptr; });
        QTest::newRow("dialing service in the Calls menu")
            << "grace" << Sight([] { return barMenuShown(MenuBar::MenuId::EDefaultCallType); });
        QTest::newRow("parked calls taken back with the desk phone")
            << "grace"
            << Sight([] { return barEntry(MenuBar::MenuId::ECalls, QStringLiteral("With Phone")) != nullptr; });
        QTest::newRow("calls of the history in the Window menu")
            << "grace" << Sight([] { return barMenuShown(MenuBar::MenuId::EShowOrMarkCalls); });
        QTest::newRow("call security in a call's Communication menu") << "grace" << Sight(callSecurityInTheCall);
        QTest::newRow("a call starts with its dial pad") << "grace" << Sight(dialpadAtCallStart);
        QTest::newRow("no window after sign-in") << "henry" << Sight(noWindowAfterSignIn);
        QTest::newRow("no chat rooms without chat")
            << "ivy" << Sight([] { return paneButtonHidden(QStringLiteral("leftPaneRoomsButton")); });
        QTest::newRow("no My Room") << "ivy" << Sight([] { return paneButtonHidden(QStringLiteral("myRoomButton")); });
        QTest::newRow("the environment as it was, with a web banner") << "erin" << Sight(environmentAsAtStart);
        QTest::newRow("no presence to choose") << "ivy" << Sight(presenceNotChosen);
        QTest::newRow("no voicemail") << "ivy" << Sight(noVoicemailOnTheDialpad);
        QTest::newRow("a call handed on at once, never parked") << "ivy" << Sight(callHandedOnAtOnceOnly);
        QTest::newRow("no location") << "jade" << Sight(noLocation);
        QTest::newRow("no calls from this computer") << "jade" << Sight(noCallsFromThisComputer);
    }

    void accountShows()
    {
        QFETCH(QString, account);
        QFETCH(Sight, sight);
        QVERIFY2(signIn(account), qPrintable(account));
        QVERIFY(sight());
        TestSupport::saveShot(mainWindow(), account + QLatin1Char('-') + QString::fromUtf8(QTest::currentDataTag()));
    }

    // The desk phone takes the call parked at the user's extension back: the program's parked call
    // is gone, the desk phone talks with the caller, and Pull Call brings the call over to the program.
    void retrieveParkedCallWithPhone()
    {
        QVERIFY(signIn(QStringLiteral("grace")));
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Orq::Controllers::CommunicationSession* call = TestSupport::Road::answeredCall(QStringLiteral("ines.carvalho"));
        QVERIFY(call);
        QVERIFY(comms()->parkCall(call, QString()));
        QCOMPARE(comms()->parkedCalls().size(), 1);

        MenuItem* withPhone = barEntry(MenuBar::MenuId::ECalls, QStringLiteral("With Phone"));
        QVERIFY(withPhone && withPhone->isEnabled());
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), withPhone));
        QTRY_VERIFY(comms()->parkedCalls().isEmpty());
        QCOMPARE(deskPhoneCalls(), QStringList{address(QStringLiteral("ines.carvalho"))});

        MenuItem* pull = barEntry(MenuBar::MenuId::ECalls, QStringLiteral("&Pull Call"));
        QVERIFY(pull && pull->isEnabled());
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), pull));
        QTRY_VERIFY(deskPhoneCalls().isEmpty());
        QTRY_VERIFY(!comms()->sessions().isEmpty()
            && comms()->sessions().constLast()->address() == address(QStringLiteral("ines.carvalho")));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The Dialing Service menu picks the kind of the user's calls.
    void dialingServicePicked()
    {
        QVERIFY(signIn(QStringLiteral("grace")));
        Providers::DefaultCallActionProvider* provider = app()->getDefaultCallActionProvider();
        QCOMPARE(int(provider->getSelectedAction()), int(Orq::Actions::Action::Call));
        MenuItem* menu = barMenu(MenuBar::MenuId::EDefaultCallType);
        QVERIFY(menu);
        MenuItem* video = TestSupport::findShown(menu->getMenuModel(), KMainWindow, QStringLiteral("Video Call"));
        QVERIFY(video);
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), video));
        QTRY_COMPARE(int(provider->getSelectedAction()), int(Orq::Actions::Action::VideoCall));
        QVERIFY(video->isChecked());
    }

    // Window > Calls > Show Calls opens the history on its calls.
    void showCallsFromTheWindowMenu()
    {
        QVERIFY(signIn(QStringLiteral("grace")));
        // Wide enough for the Window menu to stand in the bar rather than behind its overflow.
        mainWindow()->resize(1000, mainWindow()->height());
        mainWindow()->showDialpad();
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("dialpadView"));
        MenuItem* calls = barMenu(MenuBar::MenuId::EShowOrMarkCalls);
        MenuItem* show = calls
            ? TestSupport::findShown(calls->getMenuModel(), KMainWindow, QStringLiteral("&Show Calls"))
            : nullptr;
        QVERIFY(show);
        QVERIFY(show->isEnabled());
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), show));
        QTRY_COMPARE(mainWindow()->activeView(), QStringLiteral("callHistoryView"));
        QCOMPARE(mainWindow()->timelineFilterFlag(), int(Orq::Models::TimelineFilter::Calls));
    }

    // The Media page's Test Call button calls the service's test number.
    void testCallFromMediaPage()
    {
        using namespace TestSupport::Preferences;
        QVERIFY(signIn(QStringLiteral("grace")));
        QVERIFY(openFromMenu());
        QVERIFY(choosePage(SettingsPageType::Media));
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = control(QStringLiteral("settingsButton"), SettingsItemTextId::TestCall)));
        QVERIFY(clickOn(button));
        QTRY_VERIFY(!comms()->sessions().isEmpty());
        QCOMPARE(comms()->sessions().constLast()->address(), QStringLiteral("+15550100"));
    }

    // Without a main window the user signs out from the tray icon's menu and meets the login window.
    void signOutFromTheTray()
    {
        QVERIFY(signIn(QStringLiteral("henry")));
        QVERIFY(noWindowAfterSignIn());
        QVERIFY(clickTrayEntry(QStringLiteral("Sign Out")));
        QTRY_VERIFY(!app()->client()->currentSession());
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
        QTRY_COMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedOut));
    }

    // The tray's Open Application brings him the login window of his session, whose button signs out.
    void openTheSessionFromTheTray()
    {
        QVERIFY(signIn(QStringLiteral("henry")));
        QVERIFY(noWindowAfterSignIn());
        QVERIFY(clickTrayEntry(QStringLiteral("Open Application")));
        QTRY_VERIFY(app()->loginWindow() && app()->loginWindow()->isVisible());
        QCOMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedIn));
        QQuickItem* button = TestSupport::findItem(app()->loginWindow()->contentItem(), QStringLiteral("cancelButton"));
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->property("text").toString(), QStringLiteral("Sign Out"));
        QVERIFY(TestSupport::click(app()->loginWindow(), button));
        QTRY_VERIFY(!app()->client()->currentSession());
        QTRY_COMPARE(app()->loginWindow()->loginState(), int(QML::LoginWindow::SignedOut));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDemoAccountsRoad)
#include "tst_demoaccountsroad.moc"
