// The communications window manager and its models over a signed-in session of the simulated
// service: every session gets a UI object, a window or a tab, and loses all of them when it ends.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSize>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Utils::CommsUIDefs;
using Utils::CommunicationSessionUiData;

namespace {

using TestSupport::Demo::app;

Utils::CommunicationsWindowManager* manager()
{
    return app()->providersFactory() ? app()->providersFactory()->getCommunicationsWindowManager() : nullptr;
}

using TestSupport::Demo::comms;

Models::TabbedCommunicationsModel* tabs()
{
    return manager()->getTabbedCommunicationsModel();
}

using TestSupport::Demo::setConfig;

using TestSupport::Demo::address;

CommunicationSessionUiData* uiDataOf(CommunicationSession* session)
{
    return manager()->getCommsSessionUiData(session);
}

// The peers' names of the tabs, in tab order.
QString tabOrder()
{
    QStringList names;
    for (int row = 0; row < tabs()->rowCount(); ++row)
        names << tabs()->getUiData(row)->getSession()->address().section(QLatin1Char('@'), 0, 0);
    return names.join(QLatin1Char(','));
}

QList<QVariantList> emitted(const QSignalSpy& spy)
{
    return spy;
}

int activeTabs()
{
    int active = 0;
    for (int row = 0; row < tabs()->rowCount(); ++row)
        active += tabs()->getUiData(row)->isActiveTab() ? 1 : 0;
    return active;
}

bool listed(const QAbstractItemModel* model, CommunicationSessionUiData* uiData)
{
    const int role = model->roleNames().key("commsSessionUiData");
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(role).value<CommunicationSessionUiData*>() == uiData)
            return true;
    }
    return false;
}

// An outgoing chat with the name's address, shown as the current tab.
CommunicationSession* chatTab(const QString& name)
{
    comms()->createChat(address(name));
    CommunicationSession* session = comms()->sessions().constLast();
    CommunicationSessionUiData* uiData = uiDataOf(session);
    return uiData && uiData->getUiShowMode() == CommsUIDefs::ShownInTab ? session : nullptr;
}

} // namespace

class TestCommsManager : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(manager());
        comms()->setPeerAnswerDelay(-1);
        qRegisterMetaType<CommunicationSession*>();
    }

    void init()
    {
        setConfig(Config::CommsWindowPolicy, QString());
        setConfig(Config::ShowCallControlsAtOnce, true);
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        settings.remove(QString::fromLatin1(QML::CommunicationsWindow::KDetachedWidthKey));
        settings.remove(QString::fromLatin1(QML::CommunicationsWindow::KDetachedHeightKey));
        manager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QVERIFY(manager()->getAllCommsSessionUiData().isEmpty());
        QVERIFY(manager()->getCommsWindows().isEmpty());
        QCOMPARE(manager()->getCommunicationsModel()->rowCount(), 0);
        QCOMPARE(tabs()->rowCount(), 0);
    }

    // Each session gets one UI object; its first show puts it where the client option says, and a
    // later show leaves it there.
    void firstShow_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inWindow");

        const QStringList kinds = {"outgoing call", "outgoing chat", "incoming call", "incoming chat"};
        for (const QString& kind : kinds) {
            QTest::addRow("%s, always", qPrintable(kind)) << "always" << kind << true;
            QTest::addRow("%s, no option", qPrintable(kind)) << "" << kind << false;
            QTest::addRow("%s, api without add-in", qPrintable(kind)) << "api" << kind << false;
        }
    }

    void firstShow()
    {
        QFETCH(QString, policy);
        QFETCH(QString, kind);
        QFETCH(bool, inWindow);
        setConfig(Config::CommsWindowPolicy, policy);
        const bool incoming = kind.startsWith(QLatin1String("incoming"));
        const QString peer = address(QStringLiteral("peer"));

        QSignalSpy created(comms(), &CommsSessionController::sessionCreated);
        if (kind == QLatin1String("outgoing call"))
            comms()->createCall(peer, false);
        else if (kind == QLatin1String("outgoing chat"))
            comms()->createChat(peer);
        else if (kind == QLatin1String("incoming call"))
            comms()->simulateIncomingCall(peer);
        else
            comms()->simulateIncomingChat(peer, QStringLiteral("hello"));
        QCOMPARE(created.size(), 1);
        CommunicationSession* session = comms()->sessions().constLast();
        QPointer<CommunicationSessionUiData> uiData = uiDataOf(session);
        QVERIFY(uiData);
        QCOMPARE(uiData->getSession(), session);
        QCOMPARE(uiData->parent(), static_cast<QObject*>(manager()));
        QVERIFY(listed(manager()->getCommunicationsModel(), uiData));
        QCOMPARE(manager()->getAllCommsSessionUiData().size(), 1);

        if (incoming) {
            // An incoming session waits for the user.
            QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::NoUiShown);
            QVERIFY(!uiData->isUiVisible());
            QVERIFY(!manager()->getCommsWindow(session));
            QCOMPARE(tabs()->rowCount(), 0);
            emit comms()->sessionReady(session);
        }

        QVERIFY(uiData->isUiVisible());
        QML::CommunicationsWindow* window = manager()->getCommsWindow(session);
        if (inWindow) {
            QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInWindow);
            QVERIFY(window);
            QCOMPARE(window->getUiData(), uiData.data());
            QCOMPARE(manager()->getCommsWindows(), QList<QML::CommunicationsWindow*>({window}));
            QVERIFY(window->isVisible());
            QCOMPARE(tabs()->rowCount(), 0);
        } else {
            QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInTab);
            QVERIFY(!window);
            QVERIFY(listed(tabs(), uiData));
            QVERIFY(uiData->isActiveTab());
        }

        // The option counts for the first show only.
        setConfig(Config::CommsWindowPolicy, inWindow ? QString() : QStringLiteral("always"));
        manager()->showCommsUi(session, false);
        QCOMPARE(uiData->getUiShowMode(), inWindow ? CommsUIDefs::ShownInWindow : CommsUIDefs::ShownInTab);
        QCOMPARE(manager()->getCommsWindows().size(), inWindow ? 1 : 0);
        QCOMPARE(tabs()->rowCount(), inWindow ? 0 : 1);
    }

    // An outgoing audio-only call waits until the library tells it ready, unless the client shows
    // such calls at once; a video call never waits. It is no transfer: no first call is tied to it.
    void outgoingCallWaitsForItsFirstCall_data()
    {
        QTest::addColumn<bool>("audioAtOnce");
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("shownAtCreation");
        QTest::newRow("audio") << false << false << false;
        QTest::newRow("audio, shown at once") << true << false << true;
        QTest::newRow("video") << false << true << true;
    }

    void outgoingCallWaitsForItsFirstCall()
    {
        QFETCH(bool, audioAtOnce);
        QFETCH(bool, video);
        QFETCH(bool, shownAtCreation);
        setConfig(Config::ShowCallControlsAtOnce, audioAtOnce);

        comms()->createCall(address(QStringLiteral("peer")), video);
        CommunicationSession* session = comms()->sessions().constLast();
        CommunicationSessionUiData* uiData = uiDataOf(session);
        QVERIFY(uiData);
        QCOMPARE(uiData->isUiVisible(), shownAtCreation);
        QTRY_VERIFY(uiData->isUiVisible());
        QVERIFY(!session->getHasAssociatedFirstCall());
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInTab);
    }

    // However the session ends, the library's destruction takes its window, its tab and its UI
    // object along, and nothing is left pointing at them.
    void sessionEndRemovesItsUi_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("ending");
        for (const char* place : {"none", "tab", "window"}) {
            for (const char* ending : {"close", "user hangs up", "peer hangs up", "service ends it"})
                QTest::addRow("%s, %s", place, ending) << place << ending;
        }
        QTest::newRow("none, declined") << "none"
                                        << "declined";
    }

    void sessionEndRemovesItsUi()
    {
        QFETCH(QString, place);
        QFETCH(QString, ending);

        // Another session stays in a tab: its tab becomes the current one again.
        CommunicationSession* other = chatTab(QStringLiteral("other"));
        QVERIFY(other);
        CommunicationSessionUiData* otherUi = uiDataOf(other);

        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address(QStringLiteral("peer")));
        QPointer<CommunicationSessionUiData> uiData = uiDataOf(session);
        QVERIFY(uiData);
        if (place != QLatin1String("none")) {
            setConfig(Config::CommsWindowPolicy, place == QLatin1String("window") ? "always" : "");
            QVERIFY(session->getCall()->answer());
            manager()->showCommsUi(session, false);
        }
        QPointer<QML::CommunicationsWindow> window = manager()->getCommsWindow(session);
        QCOMPARE(!window.isNull(), place == QLatin1String("window"));
        QCOMPARE(listed(tabs(), uiData), place == QLatin1String("tab"));
        QCOMPARE(otherUi->isActiveTab(), place != QLatin1String("tab"));
        QSignalSpy aboutToGo(session.data(), &CommunicationSession::aboutToBeDestroyed);

        if (ending == QLatin1String("close"))
            session->close();
        else if (ending == QLatin1String("user hangs up"))
            QVERIFY(session->getCall()->hangUp());
        else if (ending == QLatin1String("peer hangs up"))
            QVERIFY(comms()->simulatePeerHangUp(session));
        else if (ending == QLatin1String("declined"))
            QVERIFY(session->getCall()->decline());
        else
            comms()->endSession(session);

        QTRY_VERIFY(session.isNull());
        QCOMPARE(aboutToGo.size(), 1);
        QVERIFY(uiData.isNull());
        QVERIFY(window.isNull());
        QVERIFY(manager()->getCommsWindows().isEmpty());
        QCOMPARE(manager()->getAllCommsSessionUiData(), QList<CommunicationSessionUiData*>({otherUi}));
        QCOMPARE(manager()->getCommunicationsModel()->rowCount(), 1);
        QCOMPARE(tabOrder(), QStringLiteral("other"));
        QVERIFY(otherUi->isActiveTab());
    }

    // The first tab, the second and any further one are told apart; so are the last ones to go.
    void tabCountSignals()
    {
        QSignalSpy counts(tabs(), &Models::TabbedCommunicationsModel::countChanged);
        QSignalSpy hasSessions(tabs(), &Models::TabbedCommunicationsModel::hasSessionsChanged);
        QSignalSpy twoOrMore(tabs(), &Models::TabbedCommunicationsModel::hasTwoOrMoreTabs);

        QList<CommunicationSession*> sessions;
        for (const char* name : {"a", "b", "c"})
            sessions << chatTab(QLatin1String(name));
        QVERIFY(!sessions.contains(nullptr));
        QCOMPARE(emitted(counts), QList<QVariantList>({{1}, {2}, {3}}));
        QCOMPARE(emitted(hasSessions), QList<QVariantList>({{true}}));
        QCOMPARE(emitted(twoOrMore), QList<QVariantList>({{true}}));
        // New tabs come first and are current.
        QCOMPARE(tabOrder(), QStringLiteral("c,b,a"));
        QVERIFY(uiDataOf(sessions.at(2))->isActiveTab());
        QCOMPARE(activeTabs(), 1);

        // A tab that does not fit is moved to the front and made current.
        tabs()->setCurrentSession(uiDataOf(sessions.at(0)), true);
        QCOMPARE(tabOrder(), QStringLiteral("a,c,b"));
        QVERIFY(uiDataOf(sessions.at(0))->isActiveTab());
        QCOMPARE(activeTabs(), 1);

        // Closing another tab keeps the current one; closing the current one makes the first current.
        comms()->endSession(sessions.at(1));
        QVERIFY(uiDataOf(sessions.at(0))->isActiveTab());
        comms()->endSession(sessions.at(0));
        QVERIFY(uiDataOf(sessions.at(2))->isActiveTab());
        comms()->endSession(sessions.at(2));
        QCOMPARE(emitted(counts).mid(3), QList<QVariantList>({{2}, {1}, {0}}));
        QCOMPARE(hasSessions.last(), QVariantList({false}));
        QCOMPARE(twoOrMore.last(), QVariantList({false}));
        QCOMPARE(twoOrMore.size(), 2);
    }

    // A tab dropped inside the bar: before or after the tab it lands on, or at the end.
    void dragInsideBar_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("leftHalf");
        QTest::addColumn<QString>("order");
        // The bar is a,b,c.
        QTest::newRow("left half of the tab to its right") << "a"
                                                           << "b" << true << "a,b,c";
        QTest::newRow("right half of the tab to its left") << "b"
                                                           << "a" << false << "a,b,c";
        QTest::newRow("onto itself") << "b"
                                     << "b" << true << "a,b,c";
        QTest::newRow("left half of the first") << "c"
                                                << "a" << true << "c,a,b";
        QTest::newRow("right half of the first") << "c"
                                                 << "a" << false << "a,c,b";
        QTest::newRow("right half of the last") << "a"
                                                << "c" << false << "b,c,a";
        QTest::newRow("empty part of the bar") << "a"
                                               << "" << false << "b,c,a";
    }

    void dragInsideBar()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, leftHalf);
        QFETCH(QString, order);

        QHash<QString, CommunicationSessionUiData*> byName;
        for (const char* name : {"c", "b", "a"}) {
            CommunicationSession* session = chatTab(QLatin1String(name));
            QVERIFY(session);
            byName.insert(QLatin1String(name), uiDataOf(session));
        }
        QCOMPARE(tabOrder(), QStringLiteral("a,b,c"));
        QSignalSpy moved(tabs(), &QAbstractItemModel::rowsMoved);

        tabs()->setDraggedUiData(byName.value(dragged));
        if (!target.isEmpty())
            tabs()->setDragTargetUiData(byName.value(target), leftHalf);
        tabs()->finalizeDragAsync();
        QCOMPARE(tabOrder(), QStringLiteral("a,b,c")); // applied once the drag has returned
        QTRY_VERIFY(!tabs()->getDraggedUiData());
        QCOMPARE(tabOrder(), order);
        QCOMPARE(moved.isEmpty(), order == QLatin1String("a,b,c"));
        QCOMPARE(tabs()->rowCount(), 3);
        QVERIFY(manager()->getCommsWindows().isEmpty());
    }

    // A tab dragged out of the bar becomes a window at the mouse pointer, as large as the stored
    // size or else the main window's communication area; its tab dropped back on the bar makes it
    // a tab again, where it was dropped.
    void detachAndAttach_data()
    {
        QTest::addColumn<QSize>("storedSize");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("leftHalf");
        QTest::addColumn<QString>("order");
        // Left in the bar: a,c.
        QTest::newRow("empty part of the bar") << QSize() << "" << false << "a,c,b";
        QTest::newRow("left half of a") << QSize(700, 520) << "a" << true << "b,a,c";
        QTest::newRow("right half of a") << QSize() << "a" << false << "a,b,c";
        QTest::newRow("left half of c") << QSize() << "c" << true << "a,b,c";
        QTest::newRow("right half of c") << QSize() << "c" << false << "a,c,b";
    }

    void detachAndAttach()
    {
        QFETCH(QSize, storedSize);
        QFETCH(QString, target);
        QFETCH(bool, leftHalf);
        QFETCH(QString, order);

        QHash<QString, CommunicationSessionUiData*> byName;
        for (const char* name : {"c", "b", "a"}) {
            CommunicationSession* session = chatTab(QLatin1String(name));
            QVERIFY(session);
            byName.insert(QLatin1String(name), uiDataOf(session));
        }
        CommunicationSessionUiData* detached = byName.value(QStringLiteral("b"));
        QML::MainWindow* mainWindow = app()->getMainWindow();
        QSize expected(mainWindow->getCommunicationAreaWidth(), mainWindow->height());
        if (storedSize.isValid()) {
            Orq::Settings settings(Orq::Settings::ApplicationSettings);
            settings.setValue(QString::fromLatin1(QML::CommunicationsWindow::KDetachedWidthKey), storedSize.width());
            settings.setValue(QString::fromLatin1(QML::CommunicationsWindow::KDetachedHeightKey), storedSize.height());
            expected = storedSize;
        }

        emit detached->detachTab();
        QCOMPARE(detached->getUiShowMode(), CommsUIDefs::ShownInWindow);
        QVERIFY(!detached->isActiveTab());
        QCOMPARE(tabOrder(), QStringLiteral("a,c"));
        QPointer<QML::CommunicationsWindow> window = manager()->getCommsWindow(detached->getSession());
        QVERIFY(window);
        // The window takes its size limits a turn later: it opens no smaller than those.
        QCOMPARE(window->size(), expected.expandedTo(window->minimumWindowSize()));
        QVERIFY(window->screen()->availableGeometry().contains(window->position()));

        tabs()->setDraggedUiData(detached);
        if (!target.isEmpty())
            tabs()->setDragTargetUiData(byName.value(target), leftHalf);
        tabs()->finalizeDrag();
        // Nothing is asked: the window goes, and then the session is a tab.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(detached->getUiShowMode(), CommsUIDefs::ShownInTab);
        QCOMPARE(tabOrder(), order);
        QVERIFY(detached->isActiveTab());
        QCOMPARE(activeTabs(), 1);
        QVERIFY(manager()->getCommsWindows().isEmpty());
        QVERIFY(!tabs()->getDraggedUiData());
    }

    // The session ends up in a tab even when its window goes the moment it is asked to close.
    void attachWhenWindowGoesAtOnce()
    {
        CommunicationSession* session = chatTab(QStringLiteral("b"));
        QVERIFY(session);
        CommunicationSessionUiData* uiData = uiDataOf(session);
        emit uiData->detachTab();
        QPointer<QML::CommunicationsWindow> window = manager()->getCommsWindow(session);
        QVERIFY(window);
        connect(uiData, &CommunicationSessionUiData::closeWindow, window.data(), [&window] { delete window.data(); });

        tabs()->setDraggedUiData(uiData);
        tabs()->finalizeDrag();
        QVERIFY(window.isNull());
        QCOMPARE(uiData->getUiShowMode(), CommsUIDefs::ShownInTab);
        QCOMPARE(tabOrder(), QStringLiteral("b"));
        QVERIFY(manager()->getCommsWindows().isEmpty());
        QVERIFY(!tabs()->getDraggedUiData());
    }

    // The library ends a session whose window is being attached: nothing is left of it.
    void sessionEndsDuringAttach()
    {
        QPointer<CommunicationSession> session = chatTab(QStringLiteral("b"));
        QVERIFY(session);
        QPointer<CommunicationSessionUiData> uiData = uiDataOf(session);
        emit uiData->detachTab();
        QPointer<QML::CommunicationsWindow> window = manager()->getCommsWindow(session);
        QVERIFY(window);
        tabs()->setDraggedUiData(uiData);
        tabs()->finalizeDrag();
        comms()->endSession(session);
        QVERIFY(manager()->getAllCommsSessionUiData().isEmpty());
        QVERIFY(manager()->getCommsWindows().isEmpty());
        QCOMPARE(tabs()->rowCount(), 0);
        QTRY_VERIFY(uiData.isNull());
        QVERIFY(window.isNull());
        QVERIFY(!tabs()->getDraggedUiData());
        // The window's going finished the attach; nothing it queued brings the tab back.
        QCoreApplication::processEvents();
        QCOMPARE(tabs()->rowCount(), 0);
    }

    // Incoming calls that arrive while the desktop is hidden are announced when it shows again,
    // those whose session is still there.
    void announcementsWaitForTheDesktop()
    {
        NotificationManager* toasters = manager()->getNotificationManager();
        QVERIFY(toasters);
        manager()->onDesktopVisibleChanged(false);
        QPointer<CommunicationSession> first = comms()->simulateIncomingCall(address(QStringLiteral("first")));
        QPointer<CommunicationSession> gone = comms()->simulateIncomingCall(address(QStringLiteral("gone")));
        QPointer<CommunicationSession> second = comms()->simulateIncomingCall(address(QStringLiteral("second")));
        QVERIFY(!toasters->findNotification(first, QML::CommunicationNotification::CallNotification));
        QVERIFY(!toasters->findNotification(second, QML::CommunicationNotification::CallNotification));
        comms()->endSession(gone);

        manager()->onDesktopVisibleChanged(true);
        QVERIFY(toasters->findNotification(first, QML::CommunicationNotification::CallNotification));
        QVERIFY(toasters->findNotification(second, QML::CommunicationNotification::CallNotification));

        // With the desktop in view an incoming call is announced at once.
        QPointer<CommunicationSession> third = comms()->simulateIncomingCall(address(QStringLiteral("third")));
        QVERIFY(toasters->findNotification(third, QML::CommunicationNotification::CallNotification));
    }

    // A guest's request shows a toaster only while the session's chat is active, and goes when the
    // guest gives up.
    void guestRequests()
    {
        CommunicationSession* session = chatTab(QStringLiteral("host"));
        QVERIFY(session);
        Orq::Contacts::IContact guest;
        const Orq::Contacts::ContactPtr guestPtr(&guest);
        const int KGuestToaster = 3;

        session->setChatActive(false);
        manager()->displayGuestNotification(session, guestPtr);
        QVERIFY(!manager()->getNotificationManager()->findNotification(session, KGuestToaster));

        session->setChatActive(true);
        manager()->displayGuestNotification(session, guestPtr);
        QVERIFY(manager()->getNotificationManager()->findNotification(session, KGuestToaster));
        manager()->destroyGuestNotification(session, guestPtr);
        QTRY_VERIFY(!manager()->getNotificationManager()->findNotification(session, KGuestToaster));
    }

    // The calls' controls are found by call id.
    void callIdQueries()
    {
        CommunicationSession* session = comms()->simulateIncomingCall(address(QStringLiteral("peer")));
        const int callId = session->getCall()->getCallId();
        CommunicationSessionUiData* uiData = uiDataOf(session);
        QCOMPARE(manager()->getCommsSessionUiDataByCallId(callId), uiData);
        QVERIFY(!manager()->getCommsSessionUiDataByCallId(callId + 100));
        QVERIFY(!manager()->areCommunicationControlsVisible(callId));
        QVERIFY(!manager()->activateDialpad(callId));
        QVERIFY(!uiData->dialpadVisible());

        // Not shown yet: an audio-only call is shown by the main window unless shown at once.
        setConfig(Config::ShowCallControlsAtOnce, false);
        QVERIFY(!manager()->ensureCommunicationControlsAreVisible(callId, true));
        setConfig(Config::ShowCallControlsAtOnce, true);
        QVERIFY(manager()->ensureCommunicationControlsAreVisible(callId, true));
        QVERIFY(!manager()->ensureCommunicationControlsAreVisible(callId, false));

        manager()->showCommsUi(session, false);
        QVERIFY(manager()->areCommunicationControlsVisible(callId));
        QVERIFY(manager()->ensureCommunicationControlsAreVisible(callId, false));
        QVERIFY(manager()->activateDialpad(callId));
        QVERIFY(uiData->dialpadVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCommsManager)
#include "tst_commsmanager.moc"
