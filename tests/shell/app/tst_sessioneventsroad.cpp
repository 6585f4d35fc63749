// The conditions of chats, rooms and shares that a person trying the program brings about with the
// demo events file: each line is played by the client's event player into the signed-in session,
// and the user meets its toaster, box, error line or window.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "libqml/window/share_control_panel.h"
#include "libqml/window/yrm_share_selector.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Orq::Controllers::CommunicationSession;
using Orq::Simulation::EventPlayer;
using Orq::Webcollab::WebcollabNew;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using ShareSight = std::function<bool(Utils::CommunicationSessionUiData*, const TestSupport::MessageBoxAnswerer&)>;
Q_DECLARE_METATYPE(ShareSight)

namespace {

using TestSupport::Events::play;
using TestSupport::Events::player;

QString nameOf(const QString& user)
{
    const Orq::Contacts::IContact* contact = app()->currentSession()->contactsManager()->getContactByJid(address(user));
    return contact ? contact->displayName() : QString();
}

// The user's own My Room chat.
QString ownRoom()
{
    return app()->currentSession()->myroomController()->room().chat;
}

// The newest open session with the address, or null.
CommunicationSession* sessionWith(const QString& with)
{
    const QList<CommunicationSession*> sessions = TestSupport::Demo::comms()->sessions();
    for (auto it = sessions.crbegin(); it != sessions.crend(); ++it) {
        if (!(*it)->hasEnded() && (*it)->address().compare(with, Qt::CaseInsensitive) == 0)
            return *it;
    }
    return nullptr;
}

QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// The header of the chat toaster of the session with the address, once shown; empty while none shows.
QString toasterHeader(const QString& with)
{
    CommunicationSession* session = sessionWith(with);
    QML::CommunicationNotification* toaster = session
        ? TestSupport::Road::shownToaster(session, QML::CommunicationNotification::ChatNotification)
        : nullptr;
    QObject* root = toaster ? toaster->rootObject() : nullptr;
    return root ? root->property("headerText").toString() : QString();
}

// The row of the room's member list that shows the name, or null.
QQuickItem* roomMemberRow(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* list = TestSupport::Road::sessionItem(uiData, QStringLiteral("roomParticipantList"));
    QList<QQuickItem*> rows;
    if (list)
        collect(list, QStringLiteral("participantRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (row->isVisible() && row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// The texts of the visible entries of the context menu the main window shows.
QStringList shownTexts()
{
    QStringList texts;
    if (const Utils::Menu::MenuModel* model = mainWindow()->menuModel()) {
        for (Utils::Menu::MenuItem* entry : model->getItems()) {
            if (entry->isVisible() && !entry->isSeparator())
                texts << entry->getText();
        }
    }
    return texts;
}

// The visible entry of the context menu the main window shows, or null.
Utils::Menu::MenuItem* shownEntry(const QString& text)
{
    if (const Utils::Menu::MenuModel* model = mainWindow()->menuModel()) {
        for (Utils::Menu::MenuItem* entry : model->getItems()) {
            if (entry->isVisible() && !entry->isSeparator() && entry->getText() == text)
                return entry;
        }
    }
    return nullptr;
}

} // namespace

class TestSessionEventsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Folder;

    // The user's share of a call with the person, started with the call's Share button and the
    // selector's first display; the call's UI object once the share runs, or null.
    Utils::CommunicationSessionUiData* sharingCall(
        const QString& person, QPointer<CommunicationSession>& session, bool ownWindow = false)
    {
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(person, session);
        if (uiData && ownWindow && !TestSupport::Road::shownSessionWindow(uiData))
            return nullptr;
        QQuickItem* button = nullptr;
        QQuickWindow* host = nullptr;
        if (!uiData || !QTest::qWaitFor([&] {
                button = TestSupport::Road::sessionItem(uiData, QStringLiteral("shareButton"), &host);
                return button && button->isEnabled();
            }))
            return nullptr;
        if (!TestSupport::click(host, button))
            return nullptr;
        QPointer<QML::YrmShareSelector> selector;
        if (!QTest::qWaitFor([&] { return (selector = uiData->shareSelector()) && selector->isExposed(); }))
            return nullptr;
        QList<QQuickItem*> displays;
        if (!QTest::qWaitFor([&] {
                displays.clear();
                collect(selector->contentItem(), QStringLiteral("displayCell"), displays);
                return !displays.isEmpty();
            }))
            return nullptr;
        if (!TestSupport::click(selector, displays.first()))
            return nullptr;
        QQuickItem* start = findItem(selector->contentItem(), QStringLiteral("startSharingButton"));
        if (!start || !QTest::qWaitFor([start] { return start->isEnabled(); }) || !TestSupport::click(selector, start))
            return nullptr;
        const bool sharing = QTest::qWaitFor([&] {
            auto* share = session ? qobject_cast<WebcollabNew*>(session->getWebCollab()) : nullptr;
            return share && share->getState() == WebcollabNew::Sharing && uiData->shareControlPanel()
                && uiData->shareControlPanel()->isExposed();
        });
        return sharing ? uiData : nullptr;
    }

    // Bob comes into the user's own room after the lines played; the context menu of his row opens in
    // the main window. The room's UI object, or null.
    Utils::CommunicationSessionUiData* memberMenuShown(const QString& lines)
    {
        const QString bob = address(QStringLiteral("bob"));
        QString played = QStringLiteral("0 room %room %member Weekly planning\n") + lines;
        played.replace(QLatin1String("%room"), ownRoom()).replace(QLatin1String("%member"), bob);
        if (!play(played))
            return nullptr;
        CommunicationSession* session = sessionWith(ownRoom());
        QML::CommunicationNotification* toaster = session
            ? TestSupport::Road::shownToaster(session, QML::CommunicationNotification::ChatNotification)
            : nullptr;
        if (!toaster || !TestSupport::click(toaster, findItem(toaster->contentItem(), QStringLiteral("chatIcon"))))
            return nullptr;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QQuickItem* row = nullptr;
        if (!uiData || !QTest::qWaitFor([&] { return (row = roomMemberRow(uiData, nameOf(QStringLiteral("bob")))); }))
            return nullptr;
        const QPoint at = TestSupport::Road::pointerOnItem(mainWindow(), row);
        if (at.isNull())
            return nullptr;
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, at);
        return QTest::qWaitFor([] { return shownEntry(QStringLiteral("Dismiss")); }) ? uiData : nullptr;
    }

private slots:
    void initTestCase()
    {
        // The file the environment names plays nothing of its own; each test plays its lines.
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Folder));
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown | TestSupport::Road::PeersAnswerOnRequest));
        mainWindow()->resize(1000, 700);
        QVERIFY(player());
    }

    void init()
    {
        mainWindow()->showNormal();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void chatEventsShowTheirToaster_data()
    {
        // The lines, with "%own" for the user's own room; the session the toaster is of; its header.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("header");

        const QString bob = address(QStringLiteral("bob"));
        QTest::newRow("broadcast to the sender's group") << "0 broadcast " + bob + " Fire drill at ten" << bob
                                                         << QStringLiteral("Broadcast (%1)").arg(nameOf("bob"));
        QTest::newRow("broadcast to the people listed")
            << "0 broadcast " + bob + ',' + address(QStringLiteral("hannah.lindqvist")) + " Lunch moved" << bob
            << QStringLiteral("Broadcast (%1, %2)").arg(nameOf("bob"), nameOf("hannah.lindqvist"));
        // The user is among the people listed, and is named nowhere in the title.
        QTest::newRow("broadcast listing the user")
            << "0 broadcast " + bob + ',' + address(QStringLiteral("alice")) + ','
                + address(QStringLiteral("hannah.lindqvist")) + " Lunch moved again"
            << bob << QStringLiteral("Broadcast (%1, %2)").arg(nameOf("bob"), nameOf("hannah.lindqvist"));
        QTest::newRow("someone in the user's own room")
            << "0 room %own " + bob + " Weekly planning" << QStringLiteral("%own") << QStringLiteral("My Room (%1)");
    }

    void chatEventsShowTheirToaster()
    {
        QFETCH(QString, lines);
        QFETCH(QString, with);
        QFETCH(QString, header);
        lines.replace(QLatin1String("%own"), ownRoom());
        with.replace(QLatin1String("%own"), ownRoom());
        QVERIFY(play(lines));
        QTRY_COMPARE(toasterHeader(with), header.arg(nameOf(QStringLiteral("alice"))));
    }

    void shareEventsReachTheUser_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ShareSight>("seen");

        QTest::newRow("dismissed from the share")
            << "kick"
            << ShareSight([](Utils::CommunicationSessionUiData*, const TestSupport::MessageBoxAnswerer& boxes) {
                   for (const TestSupport::SeenBox& box : boxes.seen()) {
                       if (box.title == QLatin1String("Dismissed from Share"))
                           return true;
                   }
                   return false;
               });
        QTest::newRow("idle share warned")
            << "idle"
            << ShareSight([](Utils::CommunicationSessionUiData* uiData, const TestSupport::MessageBoxAnswerer&) {
                   return textOf(TestSupport::Road::sessionItem(uiData, QStringLiteral("shareErrorText")))
                       .startsWith(QLatin1String("Your share will close in 5 minute(s) due to inactivity"));
               });
        QTest::newRow("shared content gone")
            << "gone"
            << ShareSight([](Utils::CommunicationSessionUiData* uiData, const TestSupport::MessageBoxAnswerer&) {
                   return textOf(TestSupport::Road::sessionItem(uiData, QStringLiteral("shareErrorText")))
                       == QLatin1String("Unable to continue share, selected application or screen not available.")
                       && !uiData->shareControlPanel();
               });
        QTest::newRow("running share fails")
            << "fail"
            << ShareSight([](Utils::CommunicationSessionUiData* uiData, const TestSupport::MessageBoxAnswerer&) {
                   return !uiData->shareControlPanel();
               });
    }

    // The user shares in a call; the service's line about the share reaches the user.
    void shareEventsReachTheUser()
    {
        QFETCH(QString, kind);
        QFETCH(ShareSight, seen);
        TestSupport::MessageBoxAnswerer answerer;
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = sharingCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QVERIFY(play(QStringLiteral("0 share %1 %2").arg(session->address(), kind)));
        QTRY_VERIFY(seen(uiData, answerer));
    }

    // The call has its own window before the user shares; when the shared screen goes away, the
    // window comes in front of the main window to say so.
    void lostShareBringsTheWindowForward()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = sharingCall(QStringLiteral("ines.carvalho"), session, true);
        QVERIFY(uiData);
        QPointer<QML::CommunicationsWindow> window = TestSupport::Road::windowOf(uiData);
        QVERIFY(window);
        mainWindow()->requestActivate();
        QTRY_VERIFY(mainWindow()->isActive() && !window->isActive());
        QVERIFY(play(QStringLiteral("0 share %1 gone").arg(session->address())));
        QTRY_VERIFY(window && window->isActive());
        QTRY_COMPARE(textOf(TestSupport::Road::sessionItem(uiData, QStringLiteral("shareErrorText"))),
            QStringLiteral("Unable to continue share, selected application or screen not available."));
    }

    void activationReachesTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("minimised");

        QTest::newRow("background activation") << "background" << true;
        QTest::newRow("share activation") << "share" << false;
    }

    // The call shows in its own window, put away or behind the main window; the session's activation
    // brings it to the front, its share's activation has it ask for the user's attention.
    void activationReachesTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, minimised);
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QPointer<QML::CommunicationsWindow> window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        if (minimised) {
            window->showMinimized();
            QTRY_VERIFY(window->windowStates() & Qt::WindowMinimized);
        } else {
            mainWindow()->requestActivate();
            QTRY_VERIFY(mainWindow()->isActive() && !window->isActive());
        }
        QVERIFY(play(QStringLiteral("0 sessionactivate %1 %2").arg(session->address(), kind)));
        if (minimised)
            QTRY_VERIFY(!(window->windowStates() & Qt::WindowMinimized) && window->isActive());
        else
            QTRY_VERIFY(
                window->hasPendingAlert() && (window->pendingAlertTypes() & QML::CommunicationsWindow::AlertShare));
    }

    // In the user's own room, the room refuses the dismissal the user asks for from a member's row,
    // and the session's header says so; the member stays.
    void refusedModeratorRequestShown()
    {
        Utils::CommunicationSessionUiData* uiData = memberMenuShown(QStringLiteral("0 roomrefuse %room next"));
        QVERIFY2(uiData, qPrintable(shownTexts().join(QLatin1Char('|'))));
        shownEntry(QStringLiteral("Dismiss"))->deferredTrigger();
        QTRY_COMPARE(textOf(TestSupport::Road::sessionItem(uiData, QStringLiteral("sessionShareStatus"))),
            QStringLiteral("Dismiss participant failed"));
        QVERIFY(roomMemberRow(uiData, nameOf(QStringLiteral("bob"))));
    }

    void memberMuteFollowsTheRoom_data()
    {
        // The lines played once bob is in the room ("%room" the room, "%member" bob); whether his menu offers Mute.
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("mute");

        QTest::newRow("dialled in") << QStringLiteral("0 roomjoin %room %member") << true;
        QTest::newRow("dialled in, muting forbidden")
            << QStringLiteral("0 roomjoin %room %member\n0 muteallveto %room on") << false;
        QTest::newRow("dialled in, muting allowed again")
            << QStringLiteral("0 roomjoin %room %member\n0 muteallveto %room on\n0 muteallveto %room off") << true;
    }

    // A member who dialled in to the user's own room can be muted from the row's menu, unless the
    // room forbids muting.
    void memberMuteFollowsTheRoom()
    {
        QFETCH(QString, lines);
        QFETCH(bool, mute);
        QVERIFY2(memberMenuShown(lines), qPrintable(shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(shownEntry(QStringLiteral("Mute")) != nullptr, mute);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSessionEventsRoad)
#include "tst_sessioneventsroad.moc"
