// Chats through the signed-in application and the simulated service, as a user meets them: a
// message comes in, the user opens the chat from its toaster, writes in the chat's input and sends
// with Return or the Send button; the message shows in the conversation and reaches the service.
// The chat keeps what the user was writing when its tab becomes a window and back, and opens at
// its newest message. Chats start from the contact list's menu, its shortcut and the history (with
// contacts or not; a call entry calls back); the user selects across messages and copies them, and
// what the user has seen no longer counts as unread.
#include "../../common/chatrows.h"
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/Chat/message_model.h"
#include "Models/tabbed_communications_model.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QClipboard>
#include <QDateTime>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QMap>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QRectF>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::ChatInterface;
using Orq::Controllers::CommunicationSession;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::typeText;
using TestSupport::Road::mainWindow;
using TestSupport::Road::shownScene;
using TestSupport::Road::shownSceneItem;

namespace {

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;

using TestSupport::shownMessages;

// Typing, key by key, into the item with the window's focus.

// The chat session with the address, once the program shows it as the main window's tab.
Utils::CommunicationSessionUiData* shownChatWith(const QString& peer)
{
    for (Utils::CommunicationSessionUiData* uiData : commsManager()->getAllCommsSessionUiData()) {
        CommunicationSession* session = uiData->getSession();
        if (session && session->address() == peer && (session->getState() & CommunicationSession::Chat))
            return uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab ? uiData : nullptr;
    }
    return nullptr;
}

int sessionsWithCall()
{
    int calls = 0;
    for (Utils::CommunicationSessionUiData* uiData : commsManager()->getAllCommsSessionUiData()) {
        if (uiData->getSession() && (uiData->getSession()->getState() & CommunicationSession::Call))
            ++calls;
    }
    return calls;
}

Models::Chat::MessageModel* messagesOf(Utils::CommunicationSessionUiData* uiData)
{
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(uiData->property("messageModel").value<QObject*>());
    return sorted ? qobject_cast<Models::Chat::MessageModel*>(sorted->sourceModel()) : nullptr;
}

QQuickItem* mainItem(const char* name)
{
    return findItem(qobject_cast<QQuickItem*>(app()->getMainWindow()->rootObject()), QString::fromLatin1(name));
}

QQuickItem* rowOf(QQuickItem* list, int row)
{
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
    return found;
}

// The chat message rows of the view that are on screen, top to bottom.
QList<QQuickItem*> shownMessageRows(QQuickItem* list)
{
    QList<QQuickItem*> rows;
    collect(list, QStringLiteral("chatMessageDelegate"), rows);
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](QQuickItem* row) { return !row->isVisible(); }), rows.end());
    std::sort(rows.begin(), rows.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return rows;
}

// "&Chat" as the menu shows it, without mnemonic marks or markup.
QString shownText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return text.remove(QLatin1Char('&'));
}

QQuickItem* itemWithText(QQuickItem* item, const QString& text)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (item->property("text").isValid() && shownText(item->property("text").toString()) == text)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = itemWithText(child, text))
            return found;
    }
    return nullptr;
}

// An entry of the menu bar's menu picked as the menu does when the user clicks it; false when the
// entry is not there or is disabled.
bool chooseFromMenuBar(const QString& menu, const QString& entry)
{
    QQuickItem* bar = mainItem("menuBar");
    auto* model = bar ? qobject_cast<QAbstractItemModel*>(bar->property("menuModel").value<QObject*>()) : nullptr;
    const auto find = [](QAbstractItemModel* in, const QString& text) -> QObject* {
        for (int row = 0; in && row < in->rowCount(); ++row) {
            QObject* item = in->index(row, 0).data(Utils::Menu::MenuModel::MenuItemRole).value<QObject*>();
            if (item && item->property("visible").toBool() && shownText(item->property("text").toString()) == text)
                return item;
        }
        return nullptr;
    };
    QObject* top = find(model, menu);
    QObject* item
        = top ? find(qobject_cast<QAbstractItemModel*>(top->property("menuModel").value<QObject*>()), entry) : nullptr;
    if (!item || !item->property("enabled").toBool())
        return false;
    return QMetaObject::invokeMethod(item, "deferredTrigger");
}

// The plain texts of the user's own messages in the chat's model.
QStringList sentTexts(ChatInterface* chat)
{
    QStringList texts;
    const QVector<Orq::Data::Message::Data> messages = chat->getChatModel()->getMessages();
    for (const Orq::Data::Message::Data& message : messages) {
        if (message.direction == Orq::Data::Message::Outgoing)
            texts << message.text;
    }
    return texts;
}

} // namespace

class TestChatRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
    }

    void init()
    {
        // Sessions open as tabs of the main window.
        setConfig(Config::CommsWindowPolicy, QString());
        commsManager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QTRY_VERIFY(commsManager()->getCommsWindows().isEmpty());
    }

    void returnSendsAndShiftReturnAddsALine();
    void sendButtonSends();
    void chatWithSomeoneUnlistedShowsItsMessages_data();
    void chatWithSomeoneUnlistedShowsItsMessages();
    void ignoredToasterKeepsTheMessage();
    void historyLinksChooseHowFarBack();
    void smileyPickerWritesTheSmileyAtTheCursor();
    void messagesAreAnnouncedToAssistiveTechnology();
    void tabsAreSteppedThroughByKeyAndMenu();
    void draftSurvivesMovingTheTabToAWindowAndBack();
    void longChatOpensAtTheNewestMessage();
    void chatStartsFromTheSelectedContact_data();
    void chatStartsFromTheSelectedContact();
    void historyEntryOpensTheChatOrCalls_data();
    void historyEntryOpensTheChatOrCalls();
    void selectedMessagesAreCopied_data();
    void selectedMessagesAreCopied();
    void seenMessagesAreNoLongerUnread();
    void typingGoesOnWhileAToasterAppears();
    void lostMessageSaysSo();

private:
    // The peer's message opened from its toaster as the main window's tab, once the chat's input is drawn.
    Utils::CommunicationSessionUiData* openChat(const QString& peer, const QString& text);
    // Clicks the contact row of the person in the contact list; the row's address, or empty.
    QString selectContact(int nth);
};

Utils::CommunicationSessionUiData* TestChatRoad::openChat(const QString& peer, const QString& text)
{
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::openChatFromToaster(peer, text, m_Session);
    if (!uiData || !QTest::qWaitFor([this, uiData] {
            return shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
        }))
        return nullptr;
    return uiData;
}

void TestChatRoad::returnSendsAndShiftReturnAddsALine()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Utils::CommunicationSessionUiData* uiData
        = openChat(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Got a minute?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());

    typeText(mainWindow(), QStringLiteral("first line"));
    QTest::keyClick(mainWindow(), Qt::Key_Return, Qt::ShiftModifier);
    typeText(mainWindow(), QStringLiteral("second line"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(sent.count(), 0);
    QVERIFY(chat->isTyping());

    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("first line\nsecond line"));
    QCOMPARE(sentTexts(chat), QStringList{QStringLiteral("first line\nsecond line")});
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(!chat->isTyping());

    // The conversation shows the peer's message and the user's, the newest at the bottom.
    QQuickItem* list = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"));
    QVERIFY(list);
    QTRY_COMPARE(shownMessages(list).size(), 2);
    QCOMPARE(shownMessages(list).at(0), QStringLiteral("Got a minute?"));
    QCOMPARE(shownMessages(list).at(1), QStringLiteral("first line<br/>second line"));

    // Return on an empty field sends nothing.
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestChatRoad::sendButtonSends()
{
    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("hannah.lindqvist"), QStringLiteral("Lunch?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QQuickItem* send = shownSceneItem(mainWindow(), uiData, QStringLiteral("sendButton"));
    QVERIFY(send);
    QVERIFY(!send->isEnabled());
    QVERIFY(click(mainWindow(), field));
    typeText(mainWindow(), QStringLiteral("Yes, at noon"));
    QTRY_VERIFY(send->isEnabled());

    QVERIFY(click(mainWindow(), send));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("Yes, at noon"));
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(!send->isEnabled());
    QTRY_COMPARE(shownMessages(shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"))).size(), 2);
}

void TestChatRoad::chatWithSomeoneUnlistedShowsItsMessages_data()
{
    QTest::addColumn<QString>("peer");
    QTest::newRow("another service's user") << QStringLiteral("stranger@elsewhere.example");
    QTest::newRow("a colleague not in the list") << TestSupport::Demo::address(QStringLiteral("carol"));
}

// A chat from a person the contact list does not hold shows their message, the history links and
// what the user writes back.
void TestChatRoad::chatWithSomeoneUnlistedShowsItsMessages()
{
    QFETCH(QString, peer);
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Utils::CommunicationSessionUiData* uiData = openChat(peer, QStringLiteral("Hello from outside"));
    QVERIFY(uiData);
    QQuickItem* list = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"));
    QVERIFY(list);
    QTRY_COMPARE(shownMessages(list), QStringList{QStringLiteral("Hello from outside")});

    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());
    typeText(mainWindow(), QStringLiteral("Who is this?"));
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QTRY_COMPARE(
        shownMessages(list), (QStringList{QStringLiteral("Hello from outside"), QStringLiteral("Who is this?")}));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The links above the conversation pick how far back it reaches; their rows stay centred when the
// conversation is too narrow for one row.
void TestChatRoad::historyLinksChooseHowFarBack()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("hannah.lindqvist"), QStringLiteral("Hi"));
    QVERIFY(uiData);
    QQuickItem* flow = nullptr;
    QTRY_VERIFY((flow = shownSceneItem(mainWindow(), uiData, QStringLiteral("historyLinks"))));
    const auto linksOf = [flow] {
        QList<QQuickItem*> found;
        collect(flow, QStringLiteral("historyLink"), found);
        return found;
    };
    QTRY_COMPARE(linksOf().size(), 5);
    const QList<QQuickItem*> links = linksOf();
    QQuickItem* lastWeek = links.at(1);
    QCOMPARE(lastWeek->property("text").toString(), QStringLiteral("Last Week"));
    // The message list's selection area lies over the links and lets their presses through.
    QTRY_VERIFY(lastWeek->isVisible() && lastWeek->width() > 0);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
        lastWeek->mapToScene(QPointF(lastWeek->width() / 2, lastWeek->height() / 2)).toPoint());
    QTRY_COMPARE(messagesOf(uiData)->currentHistoryAge(), 2);
    QTRY_VERIFY(lastWeek->property("font").value<QFont>().bold());

    // Each row is centred: as much room left of its first link as right of its last.
    for (const qreal width : {flow->width(), 150.0}) {
        flow->setWidth(width);
        QMap<int, QPair<qreal, qreal>> rows;
        for (QQuickItem* cell : flow->childItems()) {
            if (cell->width() <= 0)
                continue;
            const int y = qRound(cell->y());
            const QPair<qreal, qreal> row = rows.value(y, qMakePair(width, qreal(0)));
            rows.insert(y, qMakePair(qMin(row.first, cell->x()), qMax(row.second, cell->x() + cell->width())));
        }
        QVERIFY2(width > 200 || rows.size() > 1, "a narrow conversation wraps the links");
        for (const QPair<qreal, qreal>& row : qAsConst(rows))
            QVERIFY2(qAbs(row.first - (width - row.second)) <= 1.5,
                qPrintable(QStringLiteral("row %1..%2 of %3").arg(row.first).arg(row.second).arg(width)));
    }
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The smiley button beside Send opens a grid of smileys; a click writes the smiley's code where the
// cursor is, and a press elsewhere or Escape puts the grid away.
void TestChatRoad::smileyPickerWritesTheSmileyAtTheCursor()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("hannah.lindqvist"), QStringLiteral("Hi"));
    QVERIFY(uiData);
    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QQuickItem* button = shownSceneItem(mainWindow(), uiData, QStringLiteral("smileyButton"));
    QQuickItem* picker = findItem(shownScene(mainWindow(), uiData), QStringLiteral("smileyPicker"));
    QVERIFY(field && button && picker);
    QVERIFY(!picker->isVisible());
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());
    typeText(mainWindow(), QStringLiteral("ok"));
    QTest::keyClick(mainWindow(), Qt::Key_Home);

    QVERIFY(click(mainWindow(), button));
    QTRY_VERIFY(picker->isVisible());
    QList<QQuickItem*> cells;
    QTRY_VERIFY((cells.clear(), collect(picker, QStringLiteral("smileyCell"), cells), cells.size() > 8));
    QQuickItem* cell = cells.at(2);
    const QString code = cell->property("codes").toString().section(QLatin1Char(' '), 0, 0);
    QVERIFY(!code.isEmpty());
    QVERIFY(click(mainWindow(), cell));
    QTRY_VERIFY(!picker->isVisible());
    QCOMPARE(field->property("text").toString(), code + QStringLiteral("ok"));
    QTRY_VERIFY(field->hasActiveFocus());

    // Escape, a press outside, and the button again each close it.
    QVERIFY(click(mainWindow(), button));
    QTRY_VERIFY(picker->isVisible());
    QTest::keyClick(mainWindow(), Qt::Key_Escape);
    QTRY_VERIFY(!picker->isVisible());
    QVERIFY(click(mainWindow(), button));
    QTRY_VERIFY(picker->isVisible());
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(!picker->isVisible());
    QVERIFY(click(mainWindow(), button));
    QTRY_VERIFY(picker->isVisible());
    QVERIFY(click(mainWindow(), button));
    QTRY_VERIFY(!picker->isVisible());
    QCOMPARE(field->property("text").toString(), code + QStringLiteral("ok"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// A message that comes in, and one the user sends, are read out while the keyboard stays in the
// field: the chat's alert takes them as its accessible name, which assistive technology reads as
// it changes.
void TestChatRoad::messagesAreAnnouncedToAssistiveTechnology()
{
    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("hannah.lindqvist"), QStringLiteral("Lunch?"));
    QVERIFY(uiData);
    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QQuickItem* announcer = findItem(shownScene(mainWindow(), uiData), QStringLiteral("messageAnnouncer"));
    QVERIFY(field && announcer);
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());

    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(alert);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    // The item's accessible properties, whose name changes are what the platform passes on.
    QObject* properties = nullptr;
    for (QObject* child : announcer->children()) {
        if (child->metaObject()->indexOfSignal("nameChanged()") >= 0)
            properties = child;
    }
    QVERIFY(properties);
    QStringList said;
    QSignalSpy named(properties, SIGNAL(nameChanged()));
    const auto spoken = [&named, alert, &said] {
        // Each say blanks the name first, so that the same words are news again.
        if (!named.isEmpty()) {
            named.clear();
            const QString now = alert->text(QAccessible::Name);
            if (!now.isEmpty())
                said << now;
        }
        return said;
    };

    m_Session->getChat()->receiveMessage(address("hannah.lindqvist"), QStringLiteral("Noon?"));
    QTRY_COMPARE(spoken(), QStringList{QStringLiteral("Hannah Lindqvist says: Noon?")});
    typeText(mainWindow(), QStringLiteral("Yes"));
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QTRY_COMPARE(spoken().size(), 2);
    QCOMPARE(said.at(1), QStringLiteral("You said: Yes"));
    QVERIFY(field->hasActiveFocus());
}

// The toaster's × puts the chat away, not the message: the next chat with the person shows it.
void TestChatRoad::ignoredToasterKeepsTheMessage()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    const QString peer = selectContact(1);
    QVERIFY2(!peer.isEmpty(), "no contact with an address to select");
    QPointer<CommunicationSession> session = comms()->simulateIncomingChat(peer, QStringLiteral("Call me later"));
    QVERIFY(session && session->getChat());
    session->getChat()->setPeerAnswers(false);
    QML::CommunicationNotification* toaster
        = TestSupport::Road::shownToaster(session, QML::CommunicationNotification::ChatNotification);
    QVERIFY(toaster);
    QQuickItem* ignore
        = findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("toasterIgnoreButton"));
    QVERIFY(ignore);
    QVERIFY(click(toaster, ignore));
    QTRY_VERIFY(!session || session->hasEnded());

    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QVERIFY(chooseFromMenuBar(QStringLiteral("Contacts"), QStringLiteral("Chat")));
    Utils::CommunicationSessionUiData* uiData = nullptr;
    QTRY_VERIFY((uiData = shownChatWith(peer)));
    QQuickItem* list = nullptr;
    QTRY_VERIFY((list = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"))));
    QTRY_VERIFY(shownMessages(list).contains(QStringLiteral("Call me later")));
    QCOMPARE(shownMessages(list).count(QStringLiteral("Call me later")), 1);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// Two chats as tabs: Ctrl+Tab and Window › Select Next/Previous Tab move between them, round at
// either end.
void TestChatRoad::tabsAreSteppedThroughByKeyAndMenu()
{
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    QPointer<CommunicationSession> first;
    QPointer<CommunicationSession> second;
    Utils::CommunicationSessionUiData* one
        = TestSupport::Road::openChatFromToaster(QStringLiteral("hannah.lindqvist"), QStringLiteral("One"), first);
    QVERIFY(one);
    Utils::CommunicationSessionUiData* two
        = TestSupport::Road::openChatFromToaster(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Two"), second);
    QVERIFY(two);
    QTRY_VERIFY(two->isActiveTab() && !one->isActiveTab());
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

    QTest::keyClick(mainWindow(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(one->isActiveTab() && !two->isActiveTab());
    QTest::keyClick(mainWindow(), Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(two->isActiveTab() && !one->isActiveTab());

    Utils::MenuBarHandler* bar = mainWindow()->getMenuBarHandler();
    QVERIFY(TestSupport::Road::clickNestedBarEntry(
        mainWindow(), bar->getMenuItem(Utils::MenuBar::ActionId::ESelectPreviousTab)));
    QTRY_VERIFY(one->isActiveTab() && !two->isActiveTab());
    QVERIFY(TestSupport::Road::clickNestedBarEntry(
        mainWindow(), bar->getMenuItem(Utils::MenuBar::ActionId::ESelectNextTab)));
    QTRY_VERIFY(two->isActiveTab() && !one->isActiveTab());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// The tab becomes a window of its own and goes back to the main window's bar; what the user was
// writing goes along both ways, and the chat works in the window as in the tab.
void TestChatRoad::draftSurvivesMovingTheTabToAWindowAndBack()
{
    Utils::CommunicationSessionUiData* uiData
        = openChat(QStringLiteral("ines.carvalho"), QStringLiteral("Are you there?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QQuickItem* tabField = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), tabField));
    QTRY_VERIFY(tabField->hasActiveFocus());
    typeText(mainWindow(), QStringLiteral("half a thought"));

    emit uiData->detachTab();
    QTRY_VERIFY(commsManager()->getCommsWindow(m_Session));
    QML::CommunicationsWindow* window = commsManager()->getCommsWindow(m_Session);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QQuickItem* field = nullptr;
    QTRY_VERIFY((field = shownSceneItem(window, uiData, QStringLiteral("messageField"))));
    QCOMPARE(field->property("text").toString(), QStringLiteral("half a thought"));
    QCOMPARE(sent.count(), 0);

    // Written on and sent from the window.
    QVERIFY(click(window, field));
    // A window just shown takes keys only once it is active.
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    typeText(window, QStringLiteral(", finished"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("half a thought, finished"));
    QTRY_COMPARE(shownMessages(shownSceneItem(window, uiData, QStringLiteral("messageList"))).size(), 2);

    // A new draft goes back to the tab with the session.
    typeText(window, QStringLiteral("second thought"));
    Models::TabbedCommunicationsModel* tabs = commsManager()->getTabbedCommunicationsModel();
    tabs->setDraggedUiData(uiData);
    tabs->finalizeDrag();
    QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QTRY_VERIFY(!commsManager()->getCommsWindow(m_Session));
    uiData->setIsActiveTab(true);
    QTRY_VERIFY((field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"))));
    QCOMPARE(field->property("text").toString(), QStringLiteral("second thought"));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 2);
    QCOMPARE(sent.at(1).at(0).toString(), QStringLiteral("second thought"));
}

// The nth person of the contact list (group headers left out), selected with a click on the row.
QString TestChatRoad::selectContact(int nth)
{
    QML::MainWindow* window = app()->getMainWindow();
    window->showContactList();
    QQuickItem* list = mainItem("contactList");
    if (!list || !QTest::qWaitFor([list] { return list->isVisible() && list->property("count").toInt() > 0; }))
        return QString();
    const QAbstractItemModel* model = window->contactModel();
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    const int addressRole = model->roleNames().key("imAddress", -1);
    int row = -1;
    for (int r = 0, people = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data(headerRole).toBool())
            continue;
        if (people++ == nth) {
            row = r;
            break;
        }
    }
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Center */));
    QQuickItem* delegate = nullptr;
    // The window narrows again once the tabs of earlier chats have gone.
    const auto inWindow = [&] {
        delegate = rowOf(list, row);
        return delegate && delegate->isVisible()
            && delegate->mapToScene(QPointF(delegate->width(), 0)).x() <= window->width();
    };
    if (row < 0 || !QTest::qWaitFor(inWindow))
        return QString();
    // The list lies under the drop area of the left pane, which lets clicks through.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
        delegate->mapToScene(QPointF(delegate->width() / 2, delegate->height() / 2)).toPoint());
    return model->index(row, 0).data(addressRole).toString();
}

enum class ChatStart { MenuBar, Shortcut };
Q_DECLARE_METATYPE(ChatStart)

void TestChatRoad::chatStartsFromTheSelectedContact_data()
{
    QTest::addColumn<ChatStart>("start");
    QTest::addColumn<int>("person");
    QTest::newRow("Contacts > Chat") << ChatStart::MenuBar << 1;
    QTest::newRow("its shortcut") << ChatStart::Shortcut << 2;
}

// A contact selected in the list: the chat with the person opens as a tab, and no call is placed.
void TestChatRoad::chatStartsFromTheSelectedContact()
{
    QFETCH(ChatStart, start);
    QFETCH(int, person);
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    const QString peer = selectContact(person);
    QVERIFY2(!peer.isEmpty(), "no contact with an address to select");

    switch (start) {
    case ChatStart::MenuBar:
        QVERIFY(chooseFromMenuBar(QStringLiteral("Contacts"), QStringLiteral("Chat")));
        break;
    case ChatStart::Shortcut:
        QTest::keyClick(mainWindow(), Qt::Key_1, Qt::ControlModifier);
        break;
    }

    Utils::CommunicationSessionUiData* uiData = nullptr;
    QTRY_VERIFY((uiData = shownChatWith(peer)));
    QQuickItem* field = nullptr;
    QTRY_VERIFY((field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"))));
    QCOMPARE(sessionsWithCall(), 0);
    // The new chat takes the keyboard: typing goes into its message, not to the list (whose Return calls).
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(mainWindow(), Qt::Key_H);
    QTest::keyClick(mainWindow(), Qt::Key_I);
    QCOMPARE(field->property("text").toString(), QStringLiteral("hi"));
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

enum class OpenWith { DoubleClick, ReturnKey };
Q_DECLARE_METATYPE(OpenWith)

void TestChatRoad::historyEntryOpensTheChatOrCalls_data()
{
    QTest::addColumn<int>("type");
    // A contact's user name, or the address of someone who is no contact.
    QTest::addColumn<QString>("person");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<OpenWith>("openWith");
    const int chat = Orq::Models::TimelineEntry::Chat;
    const int call = Orq::Models::TimelineEntry::Call;
    const QString contact = QStringLiteral("tomasz.wielgosz");
    const QString stranger = QStringLiteral("wanderer@elsewhere.example");
    const QString strangerNumber = QStringLiteral("+15550166");
    QTest::newRow("contact's chat, double click") << chat << contact << true << OpenWith::DoubleClick;
    QTest::newRow("contact's chat, Return") << chat << contact << true << OpenWith::ReturnKey;
    QTest::newRow("stranger's chat, double click") << chat << stranger << false << OpenWith::DoubleClick;
    QTest::newRow("stranger's chat, Return") << chat << stranger << false << OpenWith::ReturnKey;
    QTest::newRow("contact's call, double click") << call << contact << true << OpenWith::DoubleClick;
    QTest::newRow("stranger's call, double click") << call << strangerNumber << false << OpenWith::DoubleClick;
    QTest::newRow("stranger's call, Return") << call << strangerNumber << false << OpenWith::ReturnKey;
}

// An entry of the history, double-clicked or entered with Return: a chat opens the chat with that
// person, contact or not, rather than calling; a call calls the person back.
void TestChatRoad::historyEntryOpensTheChatOrCalls()
{
    QFETCH(int, type);
    QFETCH(QString, person);
    QFETCH(bool, listed);
    QFETCH(OpenWith, openWith);
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    Orq::Contacts::IContact* contact = nullptr;
    if (listed) {
        person = address(person);
        contact = app()->currentSession()->contactsManager()->getContactByJid(person);
        QVERIFY2(contact && app()->currentSession()->contactsManager()->isListed(contact), qPrintable(person));
    } else {
        QVERIFY(!app()->currentSession()->contactsManager()->getContactByJid(person));
    }
    const QPointer<Orq::Models::TimelineEntry> added = app()->currentSession()->timelineData()->addEntry(
        type, Orq::Models::TimelineEntry::Incoming, QDateTime::currentDateTime(), 0, contact, QString(), person, false);
    QVERIFY(added);

    QML::MainWindow* window = app()->getMainWindow();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    if (type == Orq::Models::TimelineEntry::Chat)
        window->showChatHistory();
    else
        window->showCallHistory();
    QQuickItem* list = mainItem("historyView");
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
    const QAbstractItemModel* history = window->proxyTimelineModel();
    int entryRow = 0;
    while (entryRow < history->rowCount()
        && history->index(entryRow, 0).data(Orq::Models::TimelineEntryRole).value<QObject*>() != added.data())
        ++entryRow;
    QVERIFY2(entryRow < history->rowCount(), "the history does not list the entry");

    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, entryRow), Q_ARG(int, 1 /* ListView.Center */));
    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = rowOf(list, entryRow)) && row->isVisible());
    // The list lies under the drop area of the left pane, which lets clicks through.
    const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    switch (openWith) {
    case OpenWith::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        break;
    case OpenWith::ReturnKey:
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY(history->index(entryRow, 0).data(history->roleNames().key("selected", -1)).toBool());
        QTest::keyClick(window, Qt::Key_Return);
        break;
    }

    if (type == Orq::Models::TimelineEntry::Chat) {
        Utils::CommunicationSessionUiData* uiData = nullptr;
        QTRY_VERIFY((uiData = shownChatWith(person)));
        QCOMPARE(sessionsWithCall(), 0);
        QTRY_VERIFY(shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField")));
    } else {
        // A contact is called at the contact's own number, which the history need not hold.
        QTRY_COMPARE(comms()->sessions().size(), 1);
        const CommunicationSession* session = comms()->sessions().constFirst();
        QVERIFY(session->getState() & CommunicationSession::Call);
        QVERIFY(!(session->getState() & CommunicationSession::Chat));
        if (contact)
            QCOMPARE(session->getContact(), contact);
        else
            QCOMPARE(session->address(), person);
    }
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

enum class SelectWith { Drag, SelectAllKey, EditMenu };
Q_DECLARE_METATYPE(SelectWith)

void TestChatRoad::selectedMessagesAreCopied_data()
{
    QTest::addColumn<SelectWith>("selectWith");
    QTest::newRow("drag across the messages, Ctrl+C") << SelectWith::Drag;
    QTest::newRow("Ctrl+A, Ctrl+C") << SelectWith::SelectAllKey;
    QTest::newRow("Select All and Copy of the Edit commands") << SelectWith::EditMenu;
}

// Three messages selected together copy as one line each, with time and sender; a drag inside one
// message copies just the part it covers.
void TestChatRoad::selectedMessagesAreCopied()
{
    QFETCH(SelectWith, selectWith);
    TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
    const QStringList texts{
        QStringLiteral("Got a minute?"), QStringLiteral("It is about the release"), QStringLiteral("Call me back")};
    Utils::CommunicationSessionUiData* uiData = openChat(QStringLiteral("chloe.dubois"), texts.at(0));
    QVERIFY(uiData);
    // The main window widens for its first tab while the chat is still being built: the chat is laid
    // out at the tab's width from the moment it shows, or presses would land on the wrong characters.
    QQuickItem* scene = shownScene(mainWindow(), uiData);
    QVERIFY(scene && scene->parentItem());
    QCOMPARE(scene->size(), scene->parentItem()->size());
    m_Session->getChat()->receiveMessage(address("chloe.dubois"), texts.at(1));
    m_Session->getChat()->receiveMessage(address("chloe.dubois"), texts.at(2));
    QQuickItem* list = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"));
    QVERIFY(list);
    QTRY_COMPARE(shownMessages(list), texts);
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QGuiApplication::clipboard()->clear();

    QList<QQuickItem*> rows = shownMessageRows(list);
    QCOMPARE(rows.size(), 3);
    const auto textOf = [](QQuickItem* row) { return findItem(row, QStringLiteral("messageText")); };
    QQuickItem* first = textOf(rows.first());
    QQuickItem* last = textOf(rows.last());
    const QPoint start = first->mapToScene(QPointF(1, first->height() / 2)).toPoint();
    const QPoint end = last->mapToScene(QPointF(last->width() - 1, last->height() / 2)).toPoint();
    switch (selectWith) {
    case SelectWith::Drag:
        QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(mainWindow(), (start + end) / 2);
        QTest::mouseMove(mainWindow(), end);
        QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, end);
        QTest::keyClick(mainWindow(), Qt::Key_C, Qt::ControlModifier);
        break;
    case SelectWith::SelectAllKey:
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, start);
        QTest::keyClick(mainWindow(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(mainWindow(), Qt::Key_C, Qt::ControlModifier);
        break;
    case SelectWith::EditMenu: {
        // The Edit commands act on the messages once the user has clicked into them.
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, start);
        auto* edit = qobject_cast<Utils::TextFieldActionsHandler*>(app()->getMainWindow()->textFieldActionsHandler());
        QVERIFY(edit);
        QVERIFY(edit->canSelectAll());
        edit->selectAll();
        QVERIFY(edit->canCopy());
        edit->copy();
        break;
    }
    }

    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(lines.at(i).startsWith(QLatin1Char('[')), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).endsWith(QStringLiteral("] %1: %2").arg(uiData->getTitle(), texts.at(i))),
            qPrintable(lines.at(i)));
    }
    // The platform's input methods are told of the selection too.
    QInputMethodQueryEvent query(Qt::ImCurrentSelection);
    QVERIFY(QGuiApplication::focusObject());
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
    QCOMPARE(query.value(Qt::ImCurrentSelection).toString(), QGuiApplication::clipboard()->text());
    // Every row shows its selection.
    rows = shownMessageRows(list);
    for (QQuickItem* row : qAsConst(rows))
        QVERIFY(!textOf(row)->property("selectedText").toString().isEmpty());

    // A new press starts anew: a drag within the middle message copies only its part, bare.
    QQuickItem* middle = textOf(rows.at(1));
    const QPoint from = middle->mapToScene(QPointF(1, middle->height() / 2)).toPoint();
    QRectF fifth;
    QVERIFY(QMetaObject::invokeMethod(middle, "positionToRectangle", Q_RETURN_ARG(QRectF, fifth), Q_ARG(int, 5)));
    const QPoint to = middle->mapToScene(QPointF(fifth.x(), middle->height() / 2)).toPoint();
    QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(mainWindow(), to);
    QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, to);
    QTest::keyClick(mainWindow(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("It is"));
    QVERIFY(textOf(rows.first())->property("selectedText").toString().isEmpty());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// A message that arrives while its chat is behind another tab stays unread; bringing the chat's
// tab to the front reads it.
void TestChatRoad::seenMessagesAreNoLongerUnread()
{
    Utils::CommunicationSessionUiData* first = openChat(QStringLiteral("arjun.mehta"), QStringLiteral("Morning!"));
    QVERIFY(first);
    QPointer<CommunicationSession> firstSession = m_Session;
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    Models::Chat::MessageModel* firstMessages = messagesOf(first);
    QVERIFY(firstMessages);
    // Shown in front, the first message is read.
    QTRY_COMPARE(firstMessages->unreadMessageCount(), 0);

    Utils::CommunicationSessionUiData* second
        = openChat(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Quick question"));
    QVERIFY(second);
    QTRY_VERIFY(second->isActiveTab());
    QVERIFY(!first->isActiveTab());
    QTRY_COMPARE(messagesOf(second)->unreadMessageCount(), 0);

    firstSession->getChat()->receiveMessage(address("arjun.mehta"), QStringLiteral("Are you in today?"));
    QCOMPARE(firstMessages->unreadMessageCount(), 1);
    // The chat in front reads a newer message of its own; the one behind it reads nothing.
    m_Session->getChat()->receiveMessage(address("tomasz.wielgosz"), QStringLiteral("Still there?"));
    QCOMPARE(messagesOf(second)->unreadMessageCount(), 1);
    QTRY_COMPARE(messagesOf(second)->unreadMessageCount(), 0);
    QCOMPARE(firstMessages->unreadMessageCount(), 1);

    QQuickItem* tab = nullptr;
    QList<QQuickItem*> tabs;
    collect(mainWindow()->contentItem(), QStringLiteral("communicationTab"), tabs);
    for (QQuickItem* candidate : qAsConst(tabs)) {
        if (candidate->property("uiData").value<QObject*>() == first)
            tab = candidate;
    }
    QVERIFY(tab);
    // The tab bar lies under a drop area, which lets clicks through.
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
        tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
    QTRY_VERIFY(first->isActiveTab());
    QTRY_COMPARE(firstMessages->unreadMessageCount(), 0);
}

void TestChatRoad::longChatOpensAtTheNewestMessage()
{
    m_Session = comms()->simulateIncomingChat(address("yuki.tanaka"), QStringLiteral("first of many"));
    QVERIFY(m_Session && m_Session->getChat());
    ChatInterface* chat = m_Session->getChat();
    chat->setPeerAnswers(false);
    QVector<Orq::Data::Message::Data> older;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-2 * 3600);
    for (int i = 0; i < 300; ++i) {
        Orq::Data::Message::Data message;
        message.sender = i % 2 ? address("yuki.tanaka") : QString();
        message.direction = i % 2 ? Orq::Data::Message::Incoming : Orq::Data::Message::Outgoing;
        message.text = QStringLiteral("message %1").arg(i);
        message.localTime = start.addSecs(i);
        older << message;
    }
    chat->getChatModel()->addMessages(older);
    chat->receiveMessage(address("yuki.tanaka"), QStringLiteral("the newest"));

    auto* toaster = qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(m_Session, QML::CommunicationNotification::ChatNotification));
    QVERIFY(toaster);
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    QVERIFY(click(toaster, findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"))));
    Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(m_Session);
    QVERIFY(uiData);
    QQuickItem* list = nullptr;
    QTRY_VERIFY((list = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageList"))));
    // The delegates are rebuilt while the view settles: read the last one only when there is one.
    const auto lastShown = [list] {
        const QStringList shown = shownMessages(list);
        return shown.isEmpty() ? QString() : shown.constLast();
    };
    // Rows are built and measured a few per frame, so on a busy machine the end takes a while.
    QTRY_COMPARE_WITH_TIMEOUT(lastShown(), QStringLiteral("the newest"), 20000);
    QVERIFY(list->property("atYEnd").toBool());

    // Its scroll bar shows where the user reads; dragging the handle up goes back in time.
    QQuickItem* bar = nullptr;
    QTRY_VERIFY((bar = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageScrollBar"))));
    QQuickItem* handle = findItem(bar, QStringLiteral("scrollBarHandle"));
    QVERIFY(handle);
    QTRY_VERIFY(handle->y() + handle->height() >= bar->height() - 1);
    const QPoint grip = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(mainWindow(), grip - QPoint(0, qRound(bar->height() / 2)));
    QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, grip - QPoint(0, qRound(bar->height() / 2)));
    QTRY_VERIFY(!list->property("atYEnd").toBool());
    QVERIFY(!shownMessages(list).contains(QStringLiteral("the newest")));
}

// A message from someone else while the user writes in a chat: its toaster shows, the keys go on
// into the chat, and the toaster's own button still opens the new chat with a click.
void TestChatRoad::typingGoesOnWhileAToasterAppears()
{
    Utils::CommunicationSessionUiData* uiData
        = openChat(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Got a minute?"));
    QVERIFY(uiData);
    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), field));
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTRY_VERIFY(field->hasActiveFocus());
    // Keys go where the user's desktop sends them: to the window with the focus.
    typeText(QGuiApplication::focusWindow(), QStringLiteral("Be right "));

    QPointer<CommunicationSession> other
        = comms()->simulateIncomingChat(address("hannah.lindqvist"), QStringLiteral("Lunch?"));
    QVERIFY(other);
    auto* toaster = qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(other, QML::CommunicationNotification::ChatNotification));
    QVERIFY(toaster);
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    QTRY_COMPARE(QGuiApplication::focusWindow(), mainWindow());
    typeText(QGuiApplication::focusWindow(), QStringLiteral("there"));
    QCOMPARE(field->property("text").toString(), QStringLiteral("Be right there"));
    QVERIFY(field->hasActiveFocus());
    QVERIFY(toaster->isVisible());

    QQuickItem* icon = findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("chatIcon"));
    QVERIFY(icon);
    QVERIFY(click(toaster, icon));
    QTRY_VERIFY(shownChatWith(address("hannah.lindqvist")));
}

// The service loses the next message (the demo line sendfail): the user is told so in a box, the
// conversation does not show it, and the next message goes through.
void TestChatRoad::lostMessageSaysSo()
{
    Utils::CommunicationSessionUiData* uiData
        = openChat(QStringLiteral("tomasz.wielgosz"), QStringLiteral("Did you get my note?"));
    QVERIFY(uiData);
    ChatInterface* chat = m_Session->getChat();
    Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
    QCOMPARE(player.parse(QStringLiteral("0 sendfail %1 next").arg(m_Session->address())), 0);
    QSignalSpy played(&player, &Orq::Simulation::EventPlayer::finished);
    player.start();
    QVERIFY(!played.isEmpty() || played.wait());

    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
    QSignalSpy sent(chat, &ChatInterface::messageSent);
    QQuickItem* field = shownSceneItem(mainWindow(), uiData, QStringLiteral("messageField"));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());
    typeText(mainWindow(), QStringLiteral("Not yet"));
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QTRY_COMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().title, QStringLiteral("Error Sending Message"));
    QCOMPARE(answerer.seen().first().text,
        QStringLiteral("Your message could not be sent due to a network issue. Because of this some chat messages "
                       "might not be visible in the history."));
    QCOMPARE(sent.count(), 0);
    QVERIFY(sentTexts(chat).isEmpty());

    QTRY_VERIFY(TestSupport::openMessageBoxes().isEmpty());
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QVERIFY(click(mainWindow(), field));
    QTRY_VERIFY(field->hasActiveFocus());
    typeText(mainWindow(), QStringLiteral("Now it is there"));
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sentTexts(chat), QStringList{QStringLiteral("Now it is there")});
    QCOMPARE(answerer.seen().size(), 1);
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatRoad)
#include "tst_chatroad.moc"
