// The people of a chat room as the signed-in user meets them: the menu of a participant by the
// ranks of both, what its entries do at the room server (promote, demote, dismiss, a private group
// chat), the user's own row in a My Room and with a share, and the whole road in the room's
// window: a participant promoted with the mouse and then removed from the room.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "joinedroom.h"

#include "Dialogs/configure_room.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Settings/settings_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Settings.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

using Orq::Controllers::CommunicationSession;
using Orq::Controllers::XmppChatController;
using Orq::Data::CommsSessionParticipant;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using TestSupport::Road::sessionItem;
using Config = Orq::Configuration::ConfigId;
using namespace RoomFixture;

namespace {

QStringList texts(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            result << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    return result;
}

QAction* entry(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

Dialogs::ConfigureRoom* shownDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Dialogs::ConfigureRoom*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QMenu* openPopupMenu()
{
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return menu;
}

// The rows of the room's participant list while it shows.
QList<QQuickItem*> participantRows(Utils::CommunicationSessionUiData* uiData, QQuickWindow** host)
{
    QQuickItem* list = sessionItem(uiData, QStringLiteral("roomParticipantList"), host);
    QList<QQuickItem*> rows;
    if (list && list->isVisible())
        collect(list, QStringLiteral("participantRow"), rows);
    return rows;
}

// The names on the rows of the room's participant list while it shows, top to bottom.
QStringList participantNames(Utils::CommunicationSessionUiData* uiData)
{
    QQuickWindow* host = nullptr;
    QList<QQuickItem*> rows = participantRows(uiData, &host);
    std::stable_sort(
        rows.begin(), rows.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->y() < b->y(); });
    QStringList names;
    for (const QQuickItem* row : qAsConst(rows))
        names << row->property("name").toString();
    return names;
}

// The visible row of the room's participant list for the name.
QQuickItem* participantRow(Utils::CommunicationSessionUiData* uiData, const QString& name, QQuickWindow** host)
{
    for (QQuickItem* row : participantRows(uiData, host)) {
        if (row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// The name on the row of the participant list at the point of the window's scene.
QString participantAt(Utils::CommunicationSessionUiData* uiData, const QPointF& at, QQuickWindow** host)
{
    for (QQuickItem* row : participantRows(uiData, host)) {
        if (row->isVisible() && QRectF(row->mapToScene(QPointF(0, 0)), row->size()).contains(at))
            return row->property("name").toString();
    }
    return QString();
}

bool pickEntry(QMenu* menu, const QString& text);

// A configuration value for one test; the account's own value again afterwards.
class ConfigFor
{
public:
    ConfigFor(Config::Id id, const QVariant& value)
        : m_Id(id)
        , m_Before(app()->client()->configuration()->value(id))
    {
        setConfig(id, value);
    }
    ~ConfigFor() { setConfig(m_Id, m_Before); }
    ConfigFor(const ConfigFor&) = delete;
    ConfigFor& operator=(const ConfigFor&) = delete;

private:
    Config::Id m_Id;
    QVariant m_Before;
};

// Right-clicks the person's row and picks the enabled entry from the menu that opens.
bool pickFromRowMenu(Utils::CommunicationSessionUiData* uiData, const QString& name, const QString& text)
{
    QQuickWindow* host = nullptr;
    QQuickItem* row = nullptr;
    const auto centre = [&row] { return QPointF(row->width() / 2, row->height() / 2); };
    if (!QTest::qWaitFor([&] {
            return (row = participantRow(uiData, name, &host)) && TestSupport::waitUntilReachable(host, row, centre);
        }))
        return false;
    host->requestActivate();
    if (!QTest::qWaitForWindowActive(host))
        return false;
    // The tab may still be settling when the list first shows: a click that opened nothing is
    // given again where the row is now, as a user would.
    QMenu* menu = nullptr;
    for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
        const QPoint at = row->mapToScene(centre()).toPoint();
        QTest::mouseMove(host, at);
        QTest::mouseClick(host, Qt::RightButton, Qt::NoModifier, at);
        menu = openPopupMenu();
        // The list may have moved its rows under the pointer while the menu opened.
        if (menu && (!entry(menu, text) || participantAt(uiData, at, &host) != name)) {
            // Another row's or the contact list's menu: not the one asked for.
            menu->close();
            menu = nullptr;
        }
    }
    return pickEntry(menu, text);
}

// Clicks the More button of the user's own row and picks the enabled entry from the menu that opens.
bool pickFromOwnMenu(Utils::CommunicationSessionUiData* uiData, const QString& text)
{
    QQuickWindow* host = nullptr;
    QQuickItem* more = nullptr;
    const auto centre = [&more] { return QPointF(more->width() / 2, more->height() / 2); };
    if (!QTest::qWaitFor([&] {
            QQuickItem* list = sessionItem(uiData, QStringLiteral("roomParticipantList"), &host);
            more = list ? findItem(list, QStringLiteral("ownParticipantMoreButton")) : nullptr;
            return more && more->isVisible() && TestSupport::waitUntilReachable(host, more, centre);
        }))
        return false;
    host->requestActivate();
    if (!QTest::qWaitForWindowActive(host))
        return false;
    QMenu* menu = nullptr;
    for (int attempt = 0; attempt < 3 && !menu; ++attempt) {
        const QPoint at = more->mapToScene(centre()).toPoint();
        QTest::mouseMove(host, at);
        QTest::mouseClick(host, Qt::LeftButton, Qt::NoModifier, at);
        menu = openPopupMenu();
    }
    return pickEntry(menu, text);
}

// Picks the enabled entry of the open menu with a click; false when it is not offered.
bool pickEntry(QMenu* menu, const QString& text)
{
    QAction* action = menu ? entry(menu, text) : nullptr;
    if (!action || !action->isEnabled()) {
        qWarning() << "menu:" << (menu ? texts(menu) : QStringList());
        if (menu)
            menu->close();
        return false;
    }
    // A click that came while the menu was still being put on the screen is given again, as a user
    // whose click did nothing would.
    QSignalSpy picked(action, &QAction::triggered);
    const QPointer<QMenu> shown = menu;
    for (int attempt = 0; attempt < 3 && picked.isEmpty() && shown && shown->isVisible(); ++attempt) {
        if (!QTest::qWaitForWindowExposed(shown.data()))
            break;
        QTest::mouseClick(shown.data(), Qt::LeftButton, Qt::NoModifier, shown->actionGeometry(action).center());
        (void)QTest::qWaitFor([&] { return !picked.isEmpty() || !shown || !shown->isVisible(); }, 1000);
    }
    return !picked.isEmpty();
}

} // namespace

class TestRoomParticipants : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    int m_Rooms = 0;

    QString nextRoom() { return QStringLiteral("people-%1").arg(++m_Rooms); }

private slots:
    void initTestCase()
    {
        // Widget menus, so that the test picks entries as a user does.
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), false);
        QVERIFY(TestSupport::Demo::signIn());
        setConfig(Config::ConferenceModeration, true);
        app()->getMainWindow()->resize(1100, 700);
        app()->getMainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(app()->getMainWindow()));
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void roomServerGivesRanks()
    {
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        QCOMPARE(room.session->getChat()->ownAffiliation(), int(CommsSessionParticipant::RoomOwner));
        QCOMPARE(room.person(yuki())->getChatAffiliation(), int(CommsSessionParticipant::ConferenceParticipant));
        // Names come from the user's contacts.
        QCOMPARE(room.person(yuki())->name(), KYukiName);
        QVERIFY(room.person(yuki())->getContact());
    }

    // The room's menu offers editing once the server has let the user in as its owner.
    void editRoomFollowsOwnership_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("owner");
        QTest::newRow("own room") << true << true;
        QTest::newRow("another's room") << true << false;
        // An account without chat keeps no room history or settings to offer.
        QTest::newRow("own room, chat switched off") << false << true;
    }

    void editRoomFollowsOwnership()
    {
        QFETCH(bool, chat);
        QFETCH(bool, owner);
        const ConfigFor chatConfig(Config::Chat, chat);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom(), owner ? self() : ines()));
        QCOMPARE(room.session->getChat()->isRoomOwner(), owner);
        QAction* edit
            = room.uiData->getMenuActions()->getAction(Utils::Actions::CommunicationsWindowMenuActions::ActionEditRoom);
        QCOMPARE(edit != nullptr, chat);
        if (!chat)
            return;
        QTRY_COMPARE(edit->isVisible(), owner);
        QCOMPARE(edit->isEnabled(), owner);
        if (!owner)
            return;
        // The server answers with the room's form, which the room dialog shows.
        QSignalSpy form(rooms(), &XmppChatController::xmppRoomConfigReceived);
        edit->trigger();
        QTRY_COMPARE(form.count(), 1);
        QCOMPARE(form.constFirst().constFirst().toString(), room.jid());
        Dialogs::ConfigureRoom* dialog = nullptr;
        QTRY_VERIFY((dialog = shownDialog()));
        dialog->close();
        QTRY_VERIFY(!shownDialog());
    }

    void participantMenu_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("rank");
        QTest::addColumn<bool>("myRoom");
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<bool>("both");
        QTest::addColumn<QStringList>("expected");

        using P = CommsSessionParticipant;
        // The people of the room are contacts of the list: their profiles open for viewing and editing.
        const QStringList profile{"View Profile", "Edit Profile"};
        QTest::newRow("owner, participant")
            << int(P::RoomOwner) << int(P::ConferenceParticipant) << false << false << false
            << QStringList{"Dismiss from Chat", "Promote to Moderator"} + profile;
        QTest::newRow("owner, moderator") << int(P::RoomOwner) << int(P::Moderator) << false << false << false
                                          << QStringList{"Dismiss from Chat", "Demote from Moderator"} + profile;
        QTest::newRow("owner, moderator, sharing")
            << int(P::RoomOwner) << int(P::Moderator) << false << true << false
            << QStringList{"Dismiss from Chat and Share", "Demote from Moderator"} + profile;
        QTest::newRow("owner of My Room, participant")
            << int(P::RoomOwner) << int(P::ConferenceParticipant) << true << false << false
            << QStringList{"Dismiss", "Private Chat"} + profile;
        QTest::newRow("moderator, moderator")
            << int(P::Moderator) << int(P::Moderator) << false << false << false << profile;
        QTest::newRow("moderator, participant") << int(P::Moderator) << int(P::ConferenceParticipant) << false << false
                                                << false << QStringList{"Dismiss from Chat"} + profile;
        QTest::newRow("pending guest") << int(P::RoomOwner) << int(P::PendingGuest) << false << false << false
                                       << QStringList();
        QTest::newRow("rank 4") << int(P::RoomOwner) << int(P::RoomParticipant) << false << false << false
                                << QStringList{"Dismiss from Chat", "Promote to Moderator"};
        QTest::newRow("member: no role, no dismiss")
            << int(P::RoomOwner) << int(P::Member) << false << false << false << profile;
        QTest::newRow("two, owner") << int(P::RoomOwner) << int(P::ConferenceParticipant) << false << false << true
                                    << QStringList{"Dismiss from Chat", "Private Group Chat"};
        QTest::newRow("two, below moderator") << int(P::ConferenceParticipant) << int(P::ConferenceParticipant) << false
                                              << false << true << QStringList{"Private Group Chat"};
    }

    void participantMenu()
    {
        QFETCH(int, own);
        QFETCH(int, rank);
        QFETCH(bool, myRoom);
        QFETCH(bool, sharing);
        QFETCH(bool, both);
        QFETCH(QStringList, expected);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        room.people()->setOwnAffiliation(own);
        room.person(yuki())->setChatAffiliation(rank);
        room.session->setMyRoomSession(myRoom);
        if (sharing) {
            auto* share = new Orq::Webcollab::WebcollabNew;
            share->setState(Orq::Webcollab::WebcollabNew::Presenting);
            room.session->setWebCollab(share);
        }
        QList<CommsSessionParticipant*> selected{room.person(yuki())};
        if (both)
            selected << room.person(ines());
        std::unique_ptr<QMenu> menu(room.actions()->createParticipantMenu(room.session, selected));
        QVERIFY(menu);
        QCOMPARE(texts(menu.get()), expected);
        for (const QAction* action : menu->actions())
            QCOMPARE(action->property("roomJid").toString(), room.jid());
    }

    // What the entries do at the room server; only the owner changes roles.
    void entriesAct_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rankAfter");
        QTest::addColumn<bool>("memberAfter");
        using P = CommsSessionParticipant;
        QTest::newRow("promote") << int(P::RoomOwner) << "Promote to Moderator" << int(P::Moderator) << true;
        QTest::newRow("dismiss") << int(P::RoomOwner) << "Dismiss from Chat" << -1 << false;
        QTest::newRow("moderator dismisses") << int(P::Moderator) << "Dismiss from Chat" << -1 << false;
    }

    void entriesAct()
    {
        QFETCH(int, own);
        QFETCH(QString, text);
        QFETCH(int, rankAfter);
        QFETCH(bool, memberAfter);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        if (own == CommsSessionParticipant::Moderator) {
            // The server knows the user as a moderator of another's room.
            XmppChatController::Room server = rooms()->room(room.jid());
            server.owner = ines();
            server.moderators = QStringList{self()};
            rooms()->addRoom(server);
            room.people()->setOwnAffiliation(own);
        }
        std::unique_ptr<QMenu> menu(room.actions()->createParticipantMenu(room.session, {room.person(yuki())}));
        QAction* action = entry(menu.get(), text);
        QVERIFY2(action, qPrintable(texts(menu.get()).join(", ")));
        action->trigger();
        QCOMPARE(rooms()->room(room.jid()).members.contains(yuki(), Qt::CaseInsensitive), memberAfter);
        if (rankAfter < 0) {
            QTRY_VERIFY(!room.person(yuki()));
            return;
        }
        QTRY_COMPARE(room.person(yuki())->getChatAffiliation(), rankAfter);
        QVERIFY(rooms()->room(room.jid()).moderators.contains(yuki(), Qt::CaseInsensitive));
        // Demoting takes it back.
        menu.reset(room.actions()->createParticipantMenu(room.session, {room.person(yuki())}));
        entry(menu.get(), QStringLiteral("Demote from Moderator"))->trigger();
        QTRY_COMPARE(room.person(yuki())->getChatAffiliation(), int(CommsSessionParticipant::ConferenceParticipant));
        QVERIFY(rooms()->room(room.jid()).moderators.isEmpty());
    }

    // The server refuses what the user's rank does not allow, whatever the menus offer.
    void serverChecksRights_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("target");
        QTest::newRow("participant dismisses") << "kick" << yuki();
        QTest::newRow("moderator dismisses the owner") << "kick owner" << ines();
        QTest::newRow("moderator promotes") << "promote" << yuki();
    }

    void serverChecksRights()
    {
        QFETCH(QString, request);
        QFETCH(QString, target);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        XmppChatController::Room server = rooms()->room(room.jid());
        server.owner = ines();
        if (request != QLatin1String("kick"))
            server.moderators = QStringList{self()};
        rooms()->addRoom(server);
        if (request == QLatin1String("promote"))
            rooms()->promoteParticipant(room.jid(), target);
        else
            rooms()->kickParticipant(room.jid(), target);
        QCoreApplication::processEvents();
        QVERIFY(rooms()->room(room.jid()).members.contains(target, Qt::CaseInsensitive));
        QCOMPARE(rooms()->room(room.jid()).moderators, server.moderators);
        QVERIFY(room.person(target));
    }

    void privateGroupChatWithTheSelected()
    {
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        room.session->setChatActive(true);
        std::unique_ptr<QMenu> menu(
            room.actions()->createParticipantMenu(room.session, {room.person(yuki()), room.person(ines())}));
        const int before = comms()->sessions().size();
        entry(menu.get(), QStringLiteral("Private Group Chat"))->trigger();
        QCOMPARE(comms()->sessions().size(), before + 1);
        CommunicationSession* chat = comms()->sessions().constLast();
        QVERIFY(chat->isGroup());
        QStringList people;
        for (const CommsSessionParticipant* person : chat->getChat()->getParticipants()->getParticipants())
            people << person->address();
        QCOMPARE(people, (QStringList{yuki(), ines()}));
    }

    // The user's own row: the My Room invitations, and whether participants may share.
    void ownRowMenu()
    {
        setConfig(Config::XmppEnabled, true);
        setConfig(Config::ParticipantSharing, true);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        room.session->setMyRoomSession(true);
        room.session->setSessionOwner(true);
        room.session->setWebCollab(new Orq::Webcollab::WebcollabNew);
        QMenu menu;
        room.actions()->addOwnParticipantMenuActions(&menu, room.session);
        const QStringList shown = texts(&menu);
        QVERIFY2(shown.startsWith(QStringLiteral("Mute All")) || shown.contains(QStringLiteral("Dismiss All")),
            qPrintable(shown.join(", ")));
        QVERIFY2(shown.contains(QStringLiteral("Copy My Room Invitation")), qPrintable(shown.join(", ")));
        QCOMPARE(shown.constLast(), QStringLiteral("Allow Participant Share"));
        // One separator before the share entry, never two in a row.
        const QList<QAction*> entries = menu.actions();
        for (int i = 1; i < entries.size(); ++i)
            QVERIFY(!(entries.at(i)->isSeparator() && entries.at(i - 1)->isSeparator()));
        auto* handler = qobject_cast<Orq::Controllers::YrmHandler*>(room.session->getYrmHandler());
        QVERIFY(handler && handler->isEnabled());
        QAction* share = entry(&menu, QStringLiteral("Allow Participant Share"));
        QVERIFY(share->isChecked());
        share->trigger();
        QVERIFY(!handler->isEnabled());
    }

    // The user's own row names what dismissing all does by the kind of session, drops the mute-all
    // entries where the room forbids them, and offers the My Room settings in the user's My Room.
    void ownRowBySession_data()
    {
        QTest::addColumn<bool>("myRoom");
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<bool>("vetoed");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        const QString all = QStringLiteral("Dismiss All");
        const QString fromChat = QStringLiteral("Dismiss All from Chat");
        const QString fromShare = QStringLiteral("Dismiss All from Chat and Share");
        const QStringList mute{QStringLiteral("Mute All"), QStringLiteral("Unmute All")};
        const QString configure = QStringLiteral("Configure My Room");
        const QString copy = QStringLiteral("Copy My Room Invitation");
        // clang-format off
        QTest::newRow("room")                  << false << false << false << false << mute + QStringList{fromChat}  << QStringList{all, fromShare, configure, copy};
        QTest::newRow("room, sharing")         << false << true  << false << false << mute + QStringList{fromShare} << QStringList{all, fromChat, configure};
        QTest::newRow("room, mute-all veto")   << false << false << true  << false << QStringList{fromChat}         << mute;
        QTest::newRow("My Room")               << true  << false << false << false << mute + QStringList{all, copy, configure} << QStringList{fromChat, fromShare};
        QTest::newRow("My Room, sharing")      << true  << true  << false << false << QStringList{all, configure}   << QStringList{fromChat, fromShare};
        QTest::newRow("My Room, mute-all veto") << true << false << true  << false << QStringList{all, configure}   << mute;
        QTest::newRow("My Room, data read-only") << true << false << false << true << QStringList{all, copy}        << QStringList{configure};
        // clang-format on
    }

    void ownRowBySession()
    {
        QFETCH(bool, myRoom);
        QFETCH(bool, sharing);
        QFETCH(bool, vetoed);
        QFETCH(bool, readOnly);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        const ConfigFor calls(Config::SoftphoneCalls, true);
        const ConfigFor dataReadOnly(Config::MyRoomDataReadOnly, readOnly);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        room.session->setMyRoomSession(myRoom);
        room.session->setSessionOwner(true);
        room.session->getChat()->setMuteAllVetoed(vetoed);
        // Yuki is heard in the room's call as well.
        room.person(yuki())->setState(CommsSessionParticipant::Chat | CommsSessionParticipant::Call);
        if (sharing) {
            auto* share = new Orq::Webcollab::WebcollabNew;
            share->setState(Orq::Webcollab::WebcollabNew::Presenting);
            room.session->setWebCollab(share);
        }
        QMenu menu;
        room.actions()->addOwnParticipantMenuActions(&menu, room.session);
        const QStringList shown = texts(&menu);
        for (const QString& text : offered)
            QVERIFY2(entry(&menu, text), qPrintable(text + QStringLiteral(" missing: ") + shown.join(", ")));
        for (const QString& text : notOffered)
            QVERIFY2(!entry(&menu, text), qPrintable(text + QStringLiteral(" offered: ") + shown.join(", ")));
    }

    // In the user's My Room, the More button of the user's own row offers Configure My Room, which
    // opens the preferences at the room's dial-in number.
    void configureMyRoomFromOwnRow()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        const ConfigFor calls(Config::SoftphoneCalls, true);
        Utils::Settings::SettingsModel* settings = app()->settingsModel();
        QVERIFY(settings);
        settings->activatePage(Utils::Settings::SettingsPageType::General,
            Utils::Settings::SettingsSectionType::Invalid, Utils::Settings::SettingsItemTextId::Invalid);
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        room.session->setMyRoomSession(true);
        room.session->setSessionOwner(true);
        QVERIFY(pickFromOwnMenu(room.uiData, QStringLiteral("Configure My Room")));
        QTRY_COMPARE(settings->activePageType(), int(Utils::Settings::SettingsPageType::Advanced));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // In a room of the user's: the participant's menu, opened with the mouse, promotes them (the
    // server reports the new role) and then removes them from the room.
    void promoteThenRemoveFromTheWindow()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        QVERIFY(pickFromRowMenu(room.uiData, KYukiName, QStringLiteral("Promote to Moderator")));
        QTRY_COMPARE(room.person(yuki())->getChatAffiliation(), int(CommsSessionParticipant::Moderator));
        QVERIFY(rooms()->room(room.jid()).moderators.contains(yuki(), Qt::CaseInsensitive));

        QVERIFY(pickFromRowMenu(room.uiData, KYukiName, QStringLiteral("Dismiss from Chat")));
        QTRY_VERIFY(!room.person(yuki()));
        QVERIFY(!rooms()->room(room.jid()).members.contains(yuki(), Qt::CaseInsensitive));
        // The list shows who is left: a list not shown yet, or whose rows are still being made,
        // holds neither.
        QTRY_COMPARE(participantNames(room.uiData), QStringList{QStringLiteral("Ines Carvalho")});
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestRoomParticipants)
#include "tst_roomparticipants.moc"
