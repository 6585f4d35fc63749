// Call park, call pull and the call's own menus through the signed-in application, the simulated
// service and the real windows: a call parked from its call menu and the park picker waits in park
// until Calls > Retrieve Parked Call takes it back (with nothing parked the call to the code ends);
// Calls > Pull Call takes over the call the user is on at the desk phone; the call menu opens the
// keypad; Communication > More Information opens the caller's page; the debug shortcut works for a
// call shown as a tab of the main window.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"
#include "../../main/activelist/activelistitems.h"
#include "../webvideo/shots.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/call_debug_window.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Vek/VekCallController.h>

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;
using Utils::Menu::MenuItem;
using MenuActions = Utils::Actions::CommunicationsWindowMenuActions;

namespace {

const Qt::KeyboardModifiers KDebugChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The shown entry of the main window's Calls menu that reads text, or null.
MenuItem* callsEntry(const QString& text)
{
    Utils::MenuBarHandler* bar = mainWindow()->getMenuBarHandler();
    MenuItem* calls = bar ? bar->getMenuItem(Utils::MenuBar::MenuId::ECalls) : nullptr;
    return calls ? TestSupport::findShown(calls->getMenuModel(), bar->getWindowContext(), text) : nullptr;
}

// The shown entry of the window's drawn context menu that reads text, or null.
MenuItem* contextEntry(QML::Window* window, const QString& text)
{
    const Utils::Menu::MenuModel* model = window->menuModel();
    if (!model)
        return nullptr;
    for (MenuItem* entry : model->getItems()) {
        if (entry->isVisible() && entry->getText() == text)
            return entry;
    }
    return nullptr;
}

// Opens the call menu of the session's call view with the mouse; its window once the entry that reads
// text is shown, or null.
QML::Window* openCallMenu(Utils::CommunicationSessionUiData* uiData, const QString& text)
{
    QQuickWindow* host = nullptr;
    QQuickItem* button = nullptr;
    // The tab's scene loads after the call shows.
    if (!QTest::qWaitFor([&] { return (button = sessionItem(uiData, QStringLiteral("callMenuButton"), &host)); }))
        return nullptr;
    if (!host || !TestSupport::click(host, button))
        return nullptr;
    auto* window = qobject_cast<QML::Window*>(host);
    if (!window || !QTest::qWaitFor([&] { return contextEntry(window, text) != nullptr; }))
        return nullptr;
    return window;
}

// Opens the call menu of the session's call view with the mouse and picks the entry that reads text.
bool pickFromCallMenu(Utils::CommunicationSessionUiData* uiData, const QString& text)
{
    QML::Window* window = openCallMenu(uiData, text);
    MenuItem* entry = window ? contextEntry(window, text) : nullptr;
    return entry && entry->isEnabled() && TestSupport::clickContextMenuEntry(window, entry);
}

// The open session with the address, once its call is connected; or null.
CommunicationSession* connectedCallWith(const QString& peer)
{
    CommunicationSession* found = nullptr;
    // A time-out leaves found null, which the caller checks.
    (void)QTest::qWaitFor([&] {
        for (CommunicationSession* session : comms()->sessions()) {
            if (!session->hasEnded() && session->address() == peer && session->getCall()
                && session->getCall()->getCallState() == CallBase::Connected)
                found = session;
        }
        return found != nullptr;
    });
    return found;
}

// Whether the person takes part in the session's conference call (joined, or still joining).
bool conferenceJoined(const CommunicationSession* session, const QString& person)
{
    if (!session || !session->isConference())
        return false;
    const Orq::Data::CommsSessionParticipant* participant = session->getParticipants()->find(person);
    return participant && participant->isInCall();
}

QList<QML::CallDebugWindow*> shownDebugWindows()
{
    QList<QML::CallDebugWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* debug = qobject_cast<QML::CallDebugWindow*>(window))
            windows << debug;
    }
    return windows;
}

} // namespace

class TestCallParkRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown,
            {{Config::CommsWindowPolicy, QString()}, {Config::CallTransfer, true}}));
        mainWindow()->resize(1000, 700);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
        QTRY_VERIFY(shownDebugWindows().isEmpty());
    }

    void parkAndRetrieve_data();
    void parkAndRetrieve();
    void pullFromDeskPhone();
    void callMenuOpensKeypad();
    void conferenceIsNamedAlikeInTabAndRow();
    void callMenuTargetsGoWithTheMenu_data();
    void callMenuTargetsGoWithTheMenu();
    void moreInformationOpensCallerPage();
    void debugWindowFromTab();
};

void TestCallParkRoad::parkAndRetrieve_data()
{
    QTest::addColumn<bool>("park");
    QTest::addColumn<QString>("joined");
    QTest::newRow("parked call comes back") << true << QString();
    QTest::newRow("parked conference comes back whole") << true << QStringLiteral("kwame.asante");
    QTest::newRow("nothing parked") << false << QString();
}

// Parked at the user's own extension (Enter on the empty picker), the caller waits until the Calls
// menu takes the call back; with nothing in park the call to the service's code ends by itself.
void TestCallParkRoad::parkAndRetrieve()
{
    QFETCH(bool, park);
    QFETCH(QString, joined);
    const QString peer = address(QStringLiteral("priya.raman"));
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QQuickItem* notice = TestSupport::Road::item(QStringLiteral("dialNotice"));
    QVERIFY(notice);
    if (park) {
        QPointer<CommunicationSession> other;
        if (!joined.isEmpty())
            QVERIFY(TestSupport::Road::answeredCall(joined));
        for (CommunicationSession* session : comms()->sessions())
            other = session->address() == address(joined) ? session : other.data();
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("priya.raman"), session);
        QVERIFY(uiData);
        QCOMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
        if (other) {
            comms()->handleAction(Orq::Controllers::CommsSessionController::ConferenceWith, session, other);
            QTRY_VERIFY(session->isConference());
            QTRY_VERIFY(conferenceJoined(session, address(joined)));
        }
        QVERIFY(pickFromCallMenu(uiData, QStringLiteral("&Park Call")));
        QTRY_VERIFY(uiData->isCallParkVisible());
        QQuickItem* title = sessionItem(uiData, QStringLiteral("pickerTitle"));
        QVERIFY(title);
        QTRY_VERIFY(title->isVisible());
        QCOMPARE(title->property("text").toString(), QStringLiteral("Park Call At"));
        QQuickItem* search = sessionItem(uiData, QStringLiteral("pickerSearch"));
        QTRY_VERIFY(search && search->hasActiveFocus());
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        // The user leaves the call; the caller waits at the user's own extension.
        QTRY_VERIFY(session.isNull());
        QCOMPARE(comms()->parkedCalls().size(), 1);
        QCOMPARE(comms()->parkedCalls().first().address, peer);
        QVERIFY(comms()->parkedCalls().first().extension.isEmpty());
        // The user is told where the call waits.
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(notice->property("text").toString().contains(QStringLiteral("park at your extension")),
            qPrintable(notice->property("text").toString()));
        saveShot(mainWindow(), QStringLiteral("parked-") + QString::number(joined.size()));
    }
    QVERIFY(comms()->parkedCalls().size() == (park ? 1 : 0));

    MenuItem* retrieve = callsEntry(QStringLiteral("&Retrieve Parked Call"));
    QVERIFY(retrieve);
    QVERIFY(retrieve->isEnabled());
    QSignalSpy started(comms(), &Orq::Controllers::CommsSessionController::sessionCreated);
    QVERIFY(TestSupport::clickBarEntry(mainWindow(), retrieve));
    QTRY_COMPARE(started.size(), 1);
    if (park) {
        CommunicationSession* back = connectedCallWith(peer);
        QVERIFY(back);
        QVERIFY(comms()->parkedCalls().isEmpty());
        // Everyone who waited in the conference is in the call again.
        if (!joined.isEmpty())
            QTRY_VERIFY(conferenceJoined(back, address(joined)));
        QTRY_VERIFY(!notice->isVisible());
    } else {
        // The call to the service's code finds no one and ends by itself.
        QPointer<CommunicationSession> code = started.first().first().value<CommunicationSession*>();
        QVERIFY(code);
        QCOMPARE(code->address(), Orq::Controllers::CommsSessionController::retrieveParkedCallCode());
        QTRY_VERIFY(code.isNull() || code->hasEnded());
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestCallParkRoad::pullFromDeskPhone()
{
    const QString number = QStringLiteral("+15550177");
    Orq::Vek::VekCallController* deskPhone = app()->currentSession()->vekCallController();
    QVERIFY(deskPhone);
    QPointer<CallBase> deskCall = deskPhone->simulateConnectedCall(number);
    QVERIFY(deskCall);

    MenuItem* pull = callsEntry(QStringLiteral("&Pull Call"));
    QVERIFY(pull);
    QVERIFY(pull->isEnabled());
    QVERIFY(TestSupport::clickBarEntry(mainWindow(), pull));
    QVERIFY(connectedCallWith(number));
    // The desk phone let the call go.
    QTRY_VERIFY(deskCall.isNull() || deskCall->getCallState() == CallBase::Ended);
    QVERIFY(deskPhone->getCalls().isEmpty());
}

void TestCallParkRoad::callMenuOpensKeypad()
{
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("mateo.ibarra"), session);
    QVERIFY(uiData);
    QVERIFY(!uiData->dialpadVisible());
    QVERIFY(pickFromCallMenu(uiData, QStringLiteral("Show Keypad")));
    QTRY_VERIFY(uiData->dialpadVisible());
    QQuickItem* pad = sessionItem(uiData, QStringLiteral("dialPad"));
    QVERIFY(pad);
    QTRY_VERIFY(pad->isVisible());
    QVERIFY(pickFromCallMenu(uiData, QStringLiteral("Hide Keypad")));
    QTRY_VERIFY(!uiData->dialpadVisible());
}

// Two calls joined from the call menu's Conference with: the tab and the main window's row name
// the conference by the same people.
void TestCallParkRoad::conferenceIsNamedAlikeInTabAndRow()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QPointer<CommunicationSession> other;
    QVERIFY(TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), other));
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("priya.raman"), session);
    QVERIFY(uiData);
    QML::Window* window = openCallMenu(uiData, QStringLiteral("Conference with"));
    QVERIFY(window);
    QQuickItem* host = findItem(window->contentItem(), QStringLiteral("contextMenuHost"));
    QObject* menu = host ? host->property("menu").value<QObject*>() : nullptr;
    QVERIFY(menu);
    QObject* targets = TestSupport::Road::openSubmenu(
        menu, window->menuModel()->indexOf(contextEntry(window, QStringLiteral("Conference with"))));
    QVERIFY(targets);
    QVERIFY(TestSupport::Road::clickDrawnEntry(targets, QStringLiteral("Kwame Asante")));
    QTRY_VERIFY(session->isConference() && conferenceJoined(session, address(QStringLiteral("kwame.asante"))));

    const QString names = QStringLiteral("Kwame Asante, Priya Raman");
    QTRY_COMPARE(uiData->getTitle(), names);
    QQuickItem* tab = TestSupport::Road::tabOf(uiData);
    QVERIFY(tab);
    QList<QQuickItem*> texts;
    TestSupport::collect(tab, QStringLiteral("tabTitle"), texts);
    QVERIFY(!texts.isEmpty());
    QTRY_COMPARE(texts.first()->property("text").toString(), names);
    mainWindow()->showContactList();
    QQuickItem* row = TestSupport::ActiveList::rowOf(session);
    QVERIFY(row);
    QTRY_COMPARE(findItem(row, QStringLiteral("activeCommName"))->property("text").toString(), names);
    saveShot(mainWindow(), QStringLiteral("conference-named"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestCallParkRoad::callMenuTargetsGoWithTheMenu_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QString>("text");
    QTest::newRow("transfer") << int(MenuActions::ActionTransferCall) << QStringLiteral("Transfer to");
    QTest::newRow("conference") << int(MenuActions::ActionAddParticipants) << QStringLiteral("Conference with");
}

// Each opening of the call menu lists the user's other calls afresh; closed, it leaves none of them behind.
void TestCallParkRoad::callMenuTargetsGoWithTheMenu()
{
    QFETCH(int, heading);
    QFETCH(QString, text);
    QPointer<CommunicationSession> other;
    QVERIFY(TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), other));
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("mateo.ibarra"), session);
    QVERIFY(uiData);
    QPointer<QObject> holder = uiData->getCallMenuAction(heading);
    QVERIFY2(holder, qPrintable(text));
    const QByteArray targetKey = comms()->getDestinationKey().toLatin1();
    const auto leftTargets = [&] {
        int count = 0;
        for (const QAction* action : holder ? holder->findChildren<QAction*>() : QList<QAction*>())
            count += action->property(targetKey.constData()).isValid() ? 1 : 0;
        return count;
    };
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(openCallMenu(uiData, text));
        QVERIFY(TestSupport::closeMenus());
        QTRY_COMPARE(leftTargets(), 0);
    }
}

void TestCallParkRoad::moreInformationOpensCallerPage()
{
    PageCatcher pages;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
    QPointer<CommunicationSession> session;
    // The service keeps pages about callers it knows by number.
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("+15550123"), session);
    QVERIFY(uiData);
    const QUrl page(session->getCall()->getRemotePartyInfoUrl());
    QVERIFY(page.isValid() && !page.isEmpty());
    QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
    QVERIFY(window);
    auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
    QVERIFY(store);
    MenuItem* communication = store->getMenuItem(Utils::MenuBar::MenuId::ECommunication);
    QVERIFY(communication);
    MenuItem* more = TestSupport::findShown(
        communication->getMenuModel(), store->getWindowContext(), QStringLiteral("More Information"));
    QVERIFY(more);
    QTRY_VERIFY(more->isEnabled());
    QVERIFY(TestSupport::sceneSettled(window));
    QVERIFY(TestSupport::clickBarEntry(window, more));
    QTRY_COMPARE(pages.opened, QList<QUrl>{page});
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestCallParkRoad::debugWindowFromTab()
{
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), session);
    QVERIFY(uiData);
    QCOMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QTRY_VERIFY(uiData->isActiveTab());
    QVERIFY(shownDebugWindows().isEmpty());
    QTest::keyClick(mainWindow(), Qt::Key_I, KDebugChord);
    QTRY_COMPARE(shownDebugWindows().size(), 1);
    QPointer<QML::CallDebugWindow> window = shownDebugWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A second press brings the same window back rather than another.
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_I, KDebugChord);
    QTRY_VERIFY(window && window->isActive());
    QCOMPARE(shownDebugWindows().size(), 1);
    // The end of the call closes it.
    QVERIFY(comms()->simulatePeerHangUp(session));
    QTRY_VERIFY(window.isNull());
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallParkRoad)
#include "tst_callparkroad.moc"
