// The room's people in the session's menu bar: each has a submenu whose entries the user's own
// rank offers (the room's owner names and removes moderators, a moderator dismisses) and that act
// at the room server.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "joinedroom.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>

#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace RoomFixture;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// The entry that reads text in the person's submenu of the session's menu bar, or null.
MenuItem* personEntry(Utils::CommunicationSessionUiData* uiData, const QString& person, const QString& text)
{
    auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
    std::function<MenuItem*(MenuModel*, bool)> find = [&](MenuModel* menu, bool inPerson) -> MenuItem* {
        for (MenuItem* item : menu->getItems()) {
            if (inPerson && QString(item->getText()).remove(QLatin1Char('&')) == text)
                return item;
            MenuModel* submenu = item->getMenuModel();
            MenuItem* found = submenu ? find(submenu, inPerson || item->getText() == person) : nullptr;
            if (found)
                return found;
        }
        return nullptr;
    };
    return store && store->getMenuModel() ? find(store->getMenuModel(), false) : nullptr;
}

// "shown" when the user can pick it, "hidden" when it is not in the menu, else "disabled".
QString offered(MenuItem* entry)
{
    if (!entry || !entry->isVisible())
        return QStringLiteral("hidden");
    return entry->isEnabled() ? QStringLiteral("shown") : QStringLiteral("disabled");
}

// Picks the entry as the drawn menu does when the user clicks it. The person's submenus close the
// session's long Communication menu, below the edge of the tests' small screen, where the tests'
// pointer cannot reach them; the entries' state is read from the same menu the window draws.
bool pickItem(MenuItem* entry)
{
    if (!entry->isVisible() || !entry->isEnabled())
        return false;
    entry->trigger();
    return true;
}

const QString KPromote = QStringLiteral("Promote to Moderator");
const QString KDemote = QStringLiteral("Demote from Moderator");
const QString KDismiss = QStringLiteral("Dismiss Participant");

} // namespace

class TestModerationMenuRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    int m_Rooms = 0;

    QString nextRoom() { return QStringLiteral("moderation-%1").arg(++m_Rooms); }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        // An account with chat, whose rooms the moderator's entries act in.
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::Chat, true);
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::ConferenceModeration, true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // The room's owner makes a member a moderator, takes the role back, then dismisses them; the
    // entries follow the rank the server reports.
    void ownerNamesAndRemovesAModerator()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        // The room's own window, whose menu bar holds the entries.
        QVERIFY(TestSupport::Road::shownSessionWindow(room.uiData));
        MenuItem* promote = personEntry(room.uiData, KYukiName, KPromote);
        MenuItem* demote = personEntry(room.uiData, KYukiName, KDemote);
        MenuItem* dismiss = personEntry(room.uiData, KYukiName, KDismiss);
        QVERIFY(promote && demote && dismiss);
        QTRY_COMPARE(offered(promote), QStringLiteral("shown"));
        QCOMPARE(offered(demote), QStringLiteral("hidden"));
        QCOMPARE(offered(dismiss), QStringLiteral("shown"));

        QVERIFY(pickItem(promote));
        QTRY_COMPARE(room.person(yuki())->getChatAffiliation(), int(CommsSessionParticipant::Moderator));
        QVERIFY(rooms()->room(room.jid()).moderators.contains(yuki(), Qt::CaseInsensitive));
        QTRY_COMPARE(offered(demote), QStringLiteral("shown"));
        QCOMPARE(offered(promote), QStringLiteral("hidden"));

        QVERIFY(pickItem(demote));
        QTRY_COMPARE(room.person(yuki())->getChatAffiliation(), int(CommsSessionParticipant::ConferenceParticipant));
        QTRY_COMPARE(offered(promote), QStringLiteral("shown"));

        QVERIFY(pickItem(dismiss));
        QTRY_VERIFY(!room.person(yuki()));
        QVERIFY(!rooms()->room(room.jid()).members.contains(yuki(), Qt::CaseInsensitive));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // In another's room the user starts as a plain participant: no moderator's entries. Made a
    // moderator, the user may dismiss those of a lower rank, but names no moderators.
    void ranksGiveTheEntries()
    {
        JoinedRoom room;
        QVERIFY(room.join(nextRoom(), ines()));
        MenuItem* promote = personEntry(room.uiData, KYukiName, KPromote);
        MenuItem* dismiss = personEntry(room.uiData, KYukiName, KDismiss);
        QVERIFY(promote && dismiss);
        QTRY_COMPARE(offered(dismiss), QStringLiteral("hidden"));
        QCOMPARE(offered(promote), QStringLiteral("hidden"));

        room.people()->setOwnAffiliation(CommsSessionParticipant::Moderator);
        QTRY_COMPARE(offered(dismiss), QStringLiteral("shown"));
        QCOMPARE(offered(promote), QStringLiteral("hidden"));
        // Not on another moderator.
        room.person(yuki())->setChatAffiliation(CommsSessionParticipant::Moderator);
        QTRY_COMPARE(offered(dismiss), QStringLiteral("hidden"));
    }

    // The call's owner mutes someone heard in the call and unmutes someone muted.
    void muteFollowsTheMicrophone()
    {
        JoinedRoom room;
        QVERIFY(room.join(nextRoom()));
        MenuItem* mute = personEntry(room.uiData, KYukiName, QStringLiteral("Mute Participant"));
        MenuItem* unmute = personEntry(room.uiData, KYukiName, QStringLiteral("Unmute Participant"));
        QVERIFY(mute && unmute);
        QCOMPARE(offered(mute), QStringLiteral("hidden"));
        room.session->setSessionOwner(true);
        CommsSessionParticipant* person = room.person(yuki());
        person->setState(CommsSessionParticipant::Chat | CommsSessionParticipant::Call);
        QTRY_COMPARE(offered(mute), QStringLiteral("shown"));
        QCOMPARE(offered(unmute), QStringLiteral("hidden"));
        person->setParticipantCallState(CommsSessionParticipant::Muted);
        QTRY_COMPARE(offered(unmute), QStringLiteral("shown"));
        QCOMPARE(offered(mute), QStringLiteral("hidden"));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestModerationMenuRoad)
#include "tst_moderationmenuroad.moc"
