// Menu entries that stand for the user's own commands, picked with the mouse in the signed-in
// user's windows: each is offered and does what it says.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/send_file_chooser.h"
#include "Utils/MainWindow/avatar_chooser.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;
namespace Walk = TestSupport::Walk;

// QtTest runs the private slots in order against one signed-in session, which initTestCase() makes
// once. Each test starts from the main window, and cleanup() ends whatever call it made. Main
// window entries are found through entry(), those of a call through the menu bar handler of the
// call's UI object.
class TestMenuEntriesRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // The entry of the bar that the table row names.
    static MenuItem* entry(Utils::MenuBarHandler* store, Walk::Kind kind, int id)
    {
        // The id is ambiguous by itself: the table takes it from MenuBar::ActionId or from the
        // Providers action numbers, and kind tells which of the two is meant.
        return Walk::entryFor(store, Walk::MustBeEnabled{Walk::MainBar, Walk::SignedIn, kind, id});
    }

    // Yuki called into a call with Hannah; the call's UI object once Yuki is in the conference.
    Utils::CommunicationSessionUiData* conference()
    {
        // Guarded pointer, because events run while this function waits and the session may be
        // deleted in the meantime.
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), session);
        // Failures are handed back as null, which the caller checks with QVERIFY. The macro can't
        // be used here, since its bare return does not compile in a function that returns a value.
        if (!uiData)
            return nullptr;
        // Yuki has to be among the participants before joinCall() can be asked to bring that
        // address into the call.
        session->addParticipants(QString(), address("yuki.tanaka"));
        if (!session->getParticipants()->joinCall(address("yuki.tanaka")))
            return nullptr;
        // The conference starts some time after the join, so the event loop is run until the flag
        // is set. The lambda tests its pointer on each poll, and a timeout gives null just like
        // the failures above.
        return QTest::qWaitFor([session] { return session && session->getMeetMeConferenceStarted(); }) ? uiData
                                                                                                       : nullptr;
    }

    static Orq::Data::CommsSessionParticipant* yuki(Utils::CommunicationSessionUiData* uiData)
    {
        // Looked up anew on each call and not kept, because a dismissed participant may drop out
        // of the list. The result may then be null.
        return uiData->getSession()->getParticipants()->find(address("yuki.tanaka"));
    }

private slots:
    void initTestCase()
    {
        // If this fails, QtTest runs none of the tests, so they can take the session and the main
        // window for granted.
        QVERIFY(TestSupport::Road::signIn(
            TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        // Wide enough for every menu of the bar to have its own header.
        mainWindow()->resize(1000, 700);
    }

    void cleanup()
    {
        // Runs after each data row, failed ones included, so a menu left open by a broken test
        // does not swallow the clicks of the next one.
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void mainWindowEntriesAct_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        // A tag that selects the branch of checks in mainWindowEntriesAct(). A new tag needs its
        // own branch there, or it falls into the last one, which expects a reset link.
        QTest::addColumn<QString>("effect");
        QTest::newRow("Change Profile Photo")
            << int(Walk::BarAction) << int(MenuBar::ActionId::EChangeProfilePhoto) << "photo question";
        QTest::newRow("Call Center") << int(Walk::AppCommand) << int(Providers::ActionCallCenter) << "queues page";
        QTest::newRow("Copy Guest Join Link")
            << int(Walk::AppCommand) << int(Providers::ActionCopyGuestJoinLink) << "link copied";
        QTest::newRow("Reset Guest Join Link")
            << int(Walk::AppCommand) << int(Providers::ActionResetGuestJoinLink) << "link reset";
    }

    // Each entry is enabled, and picked with the mouse it does what it says.
    void mainWindowEntriesAct()
    {
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(QString, effect);
        MenuItem* item = entry(mainWindow()->getMenuBarHandler(), Walk::Kind(kind), id);
        QVERIFY(item);
        QVERIFY2(item->isEnabled(), qPrintable(item->getText()));

        Orq::MyRoom::Controller* room = app()->currentSession()->myroomController();
        QVERIFY(room);
        // Both spies are in place before the click, since a signal sent during the click would
        // otherwise go uncounted.
        QSignalSpy pages(mainWindow(), &QML::MainWindow::openSettingsPage);
        QSignalSpy links(room, &Orq::MyRoom::Controller::guestLinkChanged);
        // The clipboard outlives a test, so a link copied earlier could satisfy the check below
        // without this click having done anything.
        QGuiApplication::clipboard()->clear();

        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), item));
        if (effect == QLatin1String("photo question")) {
            Utils::AvatarChooser* chooser = mainWindow()->getAvatarChooser();
            // The dialog may not exist yet when the click returns, hence the null test inside the
            // polled condition.
            QTRY_VERIFY(chooser->dialog() && chooser->dialog()->isVisible());
            // Dismissed without a choice, so the profile keeps its photo and no dialog stays in
            // the way of the next row.
            chooser->dialog()->reject();
        } else if (effect == QLatin1String("queues page")) {
            QTRY_COMPARE(pages.count(), 1);
            QCOMPARE(pages.first().first().toInt(), int(Utils::Settings::SettingsPageType::Services));
        } else if (effect == QLatin1String("link copied")) {
            QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("/guest/")));
        } else {
            // Serves "link reset", the one tag left. The count is awaited first because first()
            // must not be called on an empty spy.
            QTRY_COMPARE(links.count(), 1);
            QVERIFY(links.first().first().toString().endsWith(QStringLiteral("k=1")));
        }
    }

    void conferenceEntriesAct_data()
    {
        QTest::addColumn<int>("id");
        // Id of the entry that takes the place of the picked one, or -1 where there is none and
        // the test ends with the effect.
        QTest::addColumn<int>("shownAfter");
        QTest::newRow("Lock Audio Conference")
            << int(MenuBar::ActionId::ELockAudioConference) << int(MenuBar::ActionId::EUnlockAudioConference);
        QTest::newRow("Mute All Participants") << int(MenuBar::ActionId::EMuteAllParticipants) << -1;
        QTest::newRow("Dismiss All Participants") << int(MenuBar::ActionId::EDismissAllParticipants) << -1;
    }

    // In the call's window the moderator's entries are offered and act on the conference.
    void conferenceEntriesAct()
    {
        QFETCH(int, id);
        QFETCH(int, shownAfter);
        Utils::CommunicationSessionUiData* uiData = conference();
        QVERIFY(uiData);
        CommunicationSession* session = uiData->getSession();
        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        QVERIFY(store);
        MenuItem* item = store->getMenuItem(static_cast<MenuBar::ActionId::Value>(id));
        QVERIFY(item);
        // Visibility is checked as well as the enabled state, because Lock and Unlock take turns
        // at being shown and a hidden entry can't be clicked.
        QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(item->getText()));

        QVERIFY(TestSupport::Road::clickNestedBarEntry(window, item));
        switch (id) {
        case MenuBar::ActionId::ELockAudioConference:
            QTRY_VERIFY(session->getMeetMeConferenceLocked());
            break;
        case MenuBar::ActionId::EMuteAllParticipants:
            // yuki() is asked again on each poll, and the null test keeps a participant missing
            // from the list from being dereferenced.
            QTRY_VERIFY(yuki(uiData) && yuki(uiData)->isMuted());
            break;
        default:
            // Dismiss All. Either outcome counts: the participant has left the list, or is still
            // listed but no longer in the call.
            QTRY_VERIFY(!yuki(uiData) || !yuki(uiData)->isInCall());
            break;
        }
        // Just the Lock row goes on from here: Unlock shows and Lock hides, then a click on Unlock
        // must clear the locked flag and bring Lock back.
        if (shownAfter < 0)
            return;
        // The entry gives way to its opposite, which undoes it.
        MenuItem* opposite = store->getMenuItem(static_cast<MenuBar::ActionId::Value>(shownAfter));
        QTRY_VERIFY(opposite->isVisible() && opposite->isEnabled());
        QVERIFY(!item->isVisible());
        QVERIFY(TestSupport::Road::clickNestedBarEntry(window, opposite));
        QTRY_VERIFY(!session->getMeetMeConferenceLocked());
        QTRY_VERIFY(item->isVisible());
    }

    // Unmute All gives the muted participants their voice back.
    void unmuteAllUnmutes()
    {
        Utils::CommunicationSessionUiData* uiData = conference();
        QVERIFY(uiData);
        // Muted directly on the participants and not through Mute All, so that a fault in that
        // entry can't fail this test.
        QVERIFY(uiData->getSession()->getParticipants()->setMuted(address("yuki.tanaka"), true));
        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        MenuItem* item = store->getMenuItem(MenuBar::ActionId::EUnmuteAllParticipants);
        QVERIFY(item && item->isEnabled());
        QVERIFY(TestSupport::Road::clickNestedBarEntry(window, item));
        QTRY_VERIFY(!yuki(uiData)->isMuted());
    }

    // The entry that ends another participant's share takes its name from the session's scene,
    // where the call shows.
    void participantShareEntryIsNamedByTheScene()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), session);
        QVERIFY(uiData);
        QVERIFY(TestSupport::Road::shownSessionWindow(uiData));
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        MenuItem* item = store->getMenuItem(MenuBar::ActionId::EStopParticipantShare);
        QVERIFY(item);
        // Polled, as the name may arrive after the window is shown. The entry is not picked here;
        // its text is all that counts.
        QTRY_COMPARE(item->getText(), QStringLiteral("End Participant's Share"));
    }

    // Send File asks for the files in front of the call's window.
    void sendFileAsksForTheFiles()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), session);
        QVERIFY(uiData);
        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
        MenuItem* item = store->getMenuItem(MenuBar::ActionId::ESendFile);
        QVERIFY(item);
        QVERIFY2(item->isEnabled(), "a call with a person of the directory takes files");
        // The chooser is found by type among the descendants of the call's UI object, so it has to
        // stay parented somewhere below it.
        auto* chooser = uiData->findChild<Utils::SendFileChooser*>();
        QVERIFY(chooser);
        QVERIFY(TestSupport::Road::clickNestedBarEntry(window, item));
        QTRY_VERIFY(chooser->dialog() && chooser->dialog()->isVisible());
        // Closed with no file chosen, so nothing is sent and cleanup() can end the call without a
        // dialog still open.
        chooser->dialog()->reject();
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestMenuEntriesRoad)
#include "tst_menuentriesroad.moc"
