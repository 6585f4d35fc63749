// Strangers flood a signed-in user with chats up to the session limit, through the service's own
// events: a stranger's chat past the limit is closed, a contact's chat and a call still come
// through, the limit's banner stays while the limit is reached, the user is told whose chat closed,
// and its message waits with the chat's entry in Chat History for the next chat with the stranger.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/error_info_model.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::toasters;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

const QString KLimitTitle = QStringLiteral("No new communications allowed");
const QString KStrangerText = QStringLiteral("Remember me? <b>not bold</b>");
// ListView.Center, for positionViewAtIndex.
const int KListViewCenter = 1;

QString stranger(int i)
{
    return QStringLiteral("stranger%1@elsewhere.example").arg(i);
}

using TestSupport::Demo::sessionWatcher;

// The titles of the banners the main window draws, top to bottom.
QStringList bannerTitles()
{
    QStringList titles;
    const int rows = mainWindow()->getErrorInfoModel()->rowCount();
    for (int row = 0; row < rows; ++row) {
        QQuickItem* title = findItem(item(QStringLiteral("errorInfoRow%1").arg(row)), QStringLiteral("errorInfoTitle"));
        titles << (title && title->isVisible() ? title->property("text").toString() : QString());
    }
    return titles;
}

// What "More" on each banner tells.
QStringList bannerDetails()
{
    QStringList details;
    const Models::ErrorInfoModel* banners = mainWindow()->getErrorInfoModel();
    for (int row = 0; row < banners->rowCount(); ++row)
        details << banners->index(row).data(Qt::StatusTipRole).toString();
    return details;
}

bool bannerNames(const QString& peer)
{
    const QStringList titles = bannerTitles();
    return std::any_of(titles.cbegin(), titles.cend(), [&peer](const QString& title) { return title.contains(peer); });
}

QStringList openAddresses()
{
    QStringList addresses;
    for (const CommunicationSession* session : comms()->sessions())
        addresses << session->address();
    return addresses;
}

QQuickItem* rowOf(QQuickItem* list, int row)
{
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
    return found;
}

// The history lies under the left pane's drop area, which lets clicks through to it.
QPoint centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

Utils::CommunicationSessionUiData* shownChatWith(const QString& peer)
{
    for (Utils::CommunicationSessionUiData* uiData : commsManager()->getAllCommsSessionUiData()) {
        CommunicationSession* session = uiData->getSession();
        if (session && !session->hasEnded() && session->address() == peer
            && (session->getState() & CommunicationSession::Chat) && uiData->isUiVisible())
            return uiData;
    }
    return nullptr;
}

} // namespace

class TestChatLimitRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        commsManager()->onDesktopVisibleChanged(true);
    }

    void strangersCannotPushOutContactsOrCalls();
};

void TestChatLimitRoad::strangersCannotPushOutContactsOrCalls()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const int limit = sessionWatcher()->limit();
    const QString contact = address(QStringLiteral("tomasz.wielgosz"));
    const QString otherContact = address(QStringLiteral("hannah.lindqvist"));
    for (const QString& person : {contact, otherContact}) {
        const Orq::Contacts::IContact* known = app()->currentSession()->contactsManager()->getContactByJid(person);
        QVERIFY2(known && app()->currentSession()->contactsManager()->isListed(known), qPrintable(person));
    }

    // A contact's chat first, then strangers up to the limit, as the service's events bring them.
    comms()->simulateIncomingChat(contact, QStringLiteral("Release notes?"));
    Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
    QCOMPARE(player.parse(QStringLiteral("0 chats %1 stranger%n@elsewhere.example Hello").arg(limit - 1)), 0);
    player.start();
    QTRY_COMPARE(comms()->sessions().size(), limit);
    QVERIFY(!sessionWatcher()->isEnabled());
    QTRY_VERIFY(bannerTitles().contains(KLimitTitle));
    // From here on the limit is reached all along: its banner must never lift.
    QSignalSpy limitChanged(sessionWatcher(), &Orq::Actions::Enabler::enable);

    // One stranger more: that chat is the one closed, and the user is told whose it was.
    QPointer<CommunicationSession> late = comms()->simulateIncomingChat(stranger(limit), KStrangerText);
    QVERIFY(late && late->hasEnded());
    QCOMPARE(comms()->sessions().size(), limit);
    QVERIFY(openAddresses().contains(contact));
    QTRY_VERIFY2(bannerNames(stranger(limit)), qPrintable(bannerTitles().join(QLatin1Char('\n'))));
    QVERIFY(bannerTitles().contains(KLimitTitle));

    // A contact's chat: the stranger's chat quiet longest makes room for it.
    QPointer<CommunicationSession> colleague = comms()->simulateIncomingChat(otherContact, QStringLiteral("Lunch?"));
    QVERIFY(colleague && !colleague->hasEnded());
    QCOMPARE(comms()->sessions().size(), limit);
    QVERIFY(!openAddresses().contains(stranger(1)));
    QVERIFY(openAddresses().contains(contact));
    QTRY_VERIFY(commsManager()->getCommsSessionUiData(colleague));

    // A call rings, with its toaster, and another stranger's chat makes room for it.
    QPointer<CommunicationSession> call = comms()->simulateIncomingCall(QStringLiteral("+15550123"));
    QVERIFY(call && !call->hasEnded());
    QCOMPARE(comms()->sessions().size(), limit);
    QVERIFY(!openAddresses().contains(stranger(2)));
    QTRY_VERIFY(toasters()->findNotification(call, QML::CommunicationNotification::CallNotification));
    QVERIFY(openAddresses().contains(contact) && openAddresses().contains(otherContact));

    QCOMPARE(limitChanged.size(), 0);
    QVERIFY(bannerTitles().contains(KLimitTitle));
    // The banner names the latest; its detail lists them all.
    QVERIFY2(bannerNames(stranger(2)), qPrintable(bannerTitles().join(QLatin1Char('\n'))));
    const QString detail = bannerDetails().join(QLatin1Char('\n'));
    for (int closed : {limit, 1, 2})
        QVERIFY2(detail.contains(stranger(closed)), qPrintable(detail));

    // The user declines the call, which frees a place, and opens the closed chat from Chat History:
    // it holds the stranger's message, unread.
    call->getCall()->end(true);
    QTRY_VERIFY(sessionWatcher()->isEnabled());
    QTRY_VERIFY(!bannerTitles().contains(KLimitTitle));
    QML::MainWindow* window = mainWindow();
    window->showChatHistory();
    QQuickItem* list = item(QStringLiteral("historyView"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
    const QAbstractItemModel* history = window->proxyTimelineModel();
    const int typeRole = history->roleNames().key("entryType", -1);
    const int addressRole = history->roleNames().key("imAddress", -1);
    const int newRole = history->roleNames().key("isNew", -1);
    int entry = 0;
    while (entry < history->rowCount()
        && !(history->index(entry, 0).data(typeRole).toInt() == Orq::Models::TimelineEntry::Chat
            && history->index(entry, 0).data(addressRole).toString() == stranger(limit)))
        ++entry;
    QVERIFY2(entry < history->rowCount(), "Chat History holds no entry of the closed chat");
    QVERIFY(history->index(entry, 0).data(newRole).toBool());

    // The user double-clicks the entry, as a person who is no contact of the user's has no other.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, entry), Q_ARG(int, KListViewCenter));
    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = rowOf(list, entry)) && row->isVisible());
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(row));

    Utils::CommunicationSessionUiData* reopened = nullptr;
    QTRY_VERIFY((reopened = shownChatWith(stranger(limit))));
    Orq::Models::ChatModel* messages = reopened->getSession()->getChat()->getChatModel();
    QCOMPARE(messages->getUnreadMessageCount(), 1);
    QCOMPARE(reopened->getSession()->lastMessage(), KStrangerText);
    QCOMPARE(comms()->sessions().size(), limit);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatLimitRoad)
#include "tst_chatlimitroad.moc"
