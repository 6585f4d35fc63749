/*
 * Drives the chat pane's QML in a real window and compares what it shows with the models behind
 * it. Before each test, init() builds a new session manager, contact, chat session and UI data;
 * the test then feeds messages through the session's chat and calls open() to load the view.
 * Checks go two ways: row counts and roles are read from the sorted model, while texts, order and
 * positions are read from the delegates found by object name. Each test also collects the QML
 * engine's messages and fails at its end if there were any.
 */
#include "application.h"
#include "testmain.h"

#include "qmlwarnings.h"
#include "quickitems.h"

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/window_manager_chat_helper.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMetaObject>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTime>

#include <algorithm>
#include <memory>

using Models::Chat::MessageModel;
using Models::Chat::SortedMessageModel;
using Orq::Controllers::CommunicationSession;

namespace {

using TestSupport::collect;

// The contact, the session and the incoming messages share this address; the match is what lets a
// sender show as "Ann Archer" rather than as a bare address.
const QString KViewedPeer = QStringLiteral("ann@demo.example");

// Message i of a conversation with the peer, every third one the user's own.
Orq::Data::Message::Data conversationMessage(int i, const QDateTime& time)
{
    // The remainder of i by 3 decides the side: 0, 3 and 6 are outgoing with an empty sender,
    // while 1, 2, 4 and 5 come from the peer.
    Orq::Data::Message::Data message;
    message.sender = i % 3 ? KViewedPeer : QString();
    message.direction = i % 3 ? Orq::Data::Message::Incoming : Orq::Data::Message::Outgoing;
    // The space after the number lets a test match one message exactly: the prefix "message 1 "
    // does not match "message 10 :-)".
    message.text = QStringLiteral("message %1 :-)").arg(i);
    message.localTime = time;
    return message;
}

QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name)
{
    // Callers that want visible items filter the result themselves, and those that need screen
    // order sort it.
    QList<QQuickItem*> found;
    collect(root, name, found);
    return found;
}

} // namespace

// The chat pane over the simulated service: what the user sends and what the peer answers shows
// in order, grouped by sender and day, formatted.
class TestChatView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void exchangeShowsInOrderGroupedAndFormatted();
    void longChatCreatesDelegatesOnlyForShownRows();
    void scrollingUpBringsOlderMessages();
    void eachDayOpensUnderItsDate();

private:
    QList<QQuickItem*> messageDelegates() const;
    bool open();

    // Shared by all tests: made in initTestCase() and deleted by hand in cleanupTestCase().
    QML::Style* m_Style = nullptr;
    // The members from here on are rebuilt for each test. They are declared in order of
    // dependence, so both cleanup() and the implicit destructor take them down from the window
    // back to the session manager.
    std::unique_ptr<Orq::Sessions::SessionManagerBase> m_SessionManager;
    std::unique_ptr<NotificationManager> m_Notifications;
    std::unique_ptr<Utils::WindowManagerChatHelper> m_Helper;
    std::unique_ptr<CommunicationSession> m_Session;
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
    std::unique_ptr<QML::Window> m_Window;
};

void TestChatView::initTestCase()
{
    m_Style = new QML::Style;
    // The application makes the shared engine; here the test does.
    new Utils::SharedQmlEngineHelper(this);
    // A failure here makes Qt Test skip the test functions, which all use the shared engine.
    QVERIFY(Utils::SharedQmlEngineHelper::engine());
    Application::registerQmlTypes();
}

void TestChatView::cleanupTestCase()
{
    delete m_Style;
}

void TestChatView::init()
{
    // A new manager per test keeps messages and contacts of one test out of the row counts of the
    // next.
    m_SessionManager.reset(new Orq::Sessions::SessionManagerBase(QStringLiteral("alice")));
    Orq::Contacts::ContactInfo ann;
    ann.displayName = QStringLiteral("Ann Archer");
    ann.imAddress = KViewedPeer;
    m_SessionManager->contactsManager()->addContact(ann, nullptr);
    m_Notifications.reset(new NotificationManager);
    m_Helper.reset(new Utils::WindowManagerChatHelper(m_Notifications.get()));
    // The helper is handed plain pointers to the contacts and the session manager, so both are
    // made before it and outlive it in cleanup().
    m_Helper->Initialize(m_SessionManager->contactsManager(), m_SessionManager.get(), nullptr,
        ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(new Orq::Models::SmileysPtr));
    m_Session.reset(new CommunicationSession(CommunicationSession::Chat));
    m_Session->setAddress(KViewedPeer);
    m_Session->setContacts(m_SessionManager->contactsManager());
    m_UiData.reset(new Utils::CommunicationSessionUiData(m_Session.get()));
}

// Releases in the reverse order of init(). The window goes first because its QML reads the UI
// data, which was itself built on the session.
void TestChatView::cleanup()
{
    m_Window.reset();
    m_UiData.reset();
    m_Session.reset();
    m_Helper.reset();
    m_Notifications.reset();
    m_SessionManager.reset();
}

// Returns false at the first step that fails, so callers wrap it in QVERIFY. Messages added before
// the call are there when the view first lays itself out; those added later arrive in a live view.
bool TestChatView::open()
{
    if (!m_Helper->setupChat(m_UiData.get()))
        return false;
    m_Window.reset(new QML::Window);
    // Set before loading, so that the bindings in the QML find the UI data when they are first
    // evaluated.
    m_Window->setContextProperty(QStringLiteral("commsSessionUiData"), m_UiData.get());
    if (!m_Window->loadQML(QStringLiteral("qrc:/windows/Chat/ChatView.qml"), false))
        return false;
    // A fixed size bounds how many rows fit, which the tests on long chats depend on.
    m_Window->resize(420, 520);
    m_Window->show();
    return QTest::qWaitForWindowExposed(m_Window.get());
}

QList<QQuickItem*> TestChatView::messageDelegates() const
{
    // The order of items in the tree says nothing about where they stand, so visible delegates are
    // sorted by their scene y: index 0 is the topmost. Rows scrolled outside the list may still be
    // among them.
    QList<QQuickItem*> items = itemsNamed(m_Window->contentItem(), QStringLiteral("chatMessageDelegate"));
    items.erase(
        std::remove_if(items.begin(), items.end(), [](QQuickItem* item) { return !item->isVisible(); }), items.end());
    std::sort(items.begin(), items.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return items;
}

void TestChatView::exchangeShowsInOrderGroupedAndFormatted()
{
    TestSupport::QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    Orq::Controllers::ChatInterface* chat = m_Session->getChat();
    QVERIFY(chat);
    // Switched on before anything is sent, as the test later waits for the answer as the second
    // row.
    chat->setPeerAnswers(true, 30);
    QVERIFY(open());

    const QList<QQuickItem*> fields = itemsNamed(m_Window->contentItem(), QStringLiteral("messageField"));
    QCOMPARE(fields.size(), 1);
    QQuickItem* field = fields.first();
    // Key clicks go to the window, which passes them to the item with active focus; without this
    // the text would not reach the field.
    field->forceActiveFocus();
    // Iterating a QByteArray leaves out the terminating null, which a loop over the bare literal
    // would send as one more key.
    for (const char c : QByteArray("hi :-) see www.example.com"))
        QTest::keyClick(m_Window.get(), c);
    QVERIFY(chat->isTyping());
    QTest::keyClick(m_Window.get(), Qt::Key_Return);
    // Return must both empty the field and end the typing state that the key clicks began.
    QCOMPARE(field->property("text").toString(), QString());
    QVERIFY(!chat->isTyping());

    // The peer types, then answers; then sends two more in a row.
    QTRY_COMPARE(chat->getChatModel()->rowCount(), 2);
    // Sent after the answer has arrived, which fixes the order: own message, answer, then these
    // two.
    chat->receiveMessage(KViewedPeer, QStringLiteral("<b>bold?</b>"));
    chat->receiveMessage(KViewedPeer, QStringLiteral("and more"));

    auto* sorted = qobject_cast<SortedMessageModel*>(m_UiData->findChild<SortedMessageModel*>());
    QVERIFY(sorted);
    // Four messages and one extra row at the top, the history links, which is row 0.
    QCOMPARE(sorted->rowCount(), 5);
    // Entry 0 only fills the place of row 0, which the loop skips, so that the lists are indexed
    // by model row.
    const QStringList senders = {QString(), "Me", "Ann Archer", "Ann Archer", "Ann Archer"};
    // The single own message is both first and last of its group. The peer's three form another
    // group, first at row 2 and last at row 4.
    const QList<bool> firsts = {true, true, true, false, false};
    const QList<bool> lasts = {true, true, false, false, true};
    for (int row = 1; row < 5; ++row) {
        const QModelIndex index = sorted->index(row, 0);
        QCOMPARE(index.data(MessageModel::SenderRole).toString(), senders.at(row));
        QCOMPARE(index.data(SortedMessageModel::IsFirstMessageRole).toBool(), firsts.at(row));
        QCOMPARE(index.data(SortedMessageModel::IsLastMessageRole).toBool(), lasts.at(row));
    }

    // The history row has no message delegate, so shown.at(0) belongs to model row 1, shown.at(1)
    // to row 2 and so on.
    QTRY_COMPARE(messageDelegates().size(), 4);
    const QList<QQuickItem*> shown = messageDelegates();
    const QString mine = shown.at(0)->property("messageText").toString();
    QVERIFY2(mine.contains(QStringLiteral("src=\"qrc:/smileys/"))
            && mine.contains(QStringLiteral("href=\"http://www.example.com\"")),
        qPrintable(mine));
    QVERIFY(shown.at(1)->property("messageText").toString().startsWith(QStringLiteral("Got your message")));
    // Markup sent by the peer must appear as escaped text and not take effect as bold.
    QCOMPARE(shown.at(2)->property("messageText").toString(), QStringLiteral("&lt;b&gt;bold?&lt;/b&gt;"));
    QCOMPARE(shown.at(0)->property("outgoing").toBool(), true);
    QCOMPARE(shown.at(3)->property("outgoing").toBool(), false);
    QCOMPARE(shown.at(2)->property("firstOfGroup").toBool(), false);
    QCOMPARE(itemsNamed(m_Window->contentItem(), QStringLiteral("historySelection")).size(), 1);
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

void TestChatView::longChatCreatesDelegatesOnlyForShownRows()
{
    TestSupport::QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    QVector<Orq::Data::Message::Data> history;
    // With one second between messages the last lies 1999 seconds after the start, about 33
    // minutes, so none is dated in the future.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3 * 3600);
    for (int i = 0; i < 2000; ++i) {
        Orq::Data::Message::Data message;
        message.sender = i % 3 ? KViewedPeer : QString();
        message.direction = i % 3 ? Orq::Data::Message::Incoming : Orq::Data::Message::Outgoing;
        message.text = QStringLiteral("message %1 :-)").arg(i);
        message.localTime = start.addSecs(i);
        history << message;
    }
    m_Session->getChat()->getChatModel()->addMessages(history);
    QVERIFY(open());
    QTRY_VERIFY(!messageDelegates().isEmpty());
    // Counted without the visibility filter of messageDelegates(), since the point is how many
    // were created and not how many are seen.
    const int created = itemsNamed(m_Window->contentItem(), QStringLiteral("chatMessageDelegate")).size();
    QVERIFY2(created < 100, qPrintable(QString::number(created)));
    // Nor did it ask for older rows on the way, as a view laying out rows before it has its size would.
    auto* sorted = m_UiData->findChild<SortedMessageModel*>();
    QVERIFY(sorted);
    // One chunk of messages plus the history row; a second chunk fetched while opening would raise
    // the count.
    QCOMPARE(sorted->rowCount(), MessageModel::KMessageChunk + 1);
    // The view opens at the newest message.
    QTRY_VERIFY(
        messageDelegates().last()->property("messageText").toString().startsWith(QStringLiteral("message 1999")));
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

// The view holds the newest messages of a long chat; older ones come as the user scrolls up, up to
// the first message and the history links above it.
void TestChatView::scrollingUpBringsOlderMessages()
{
    TestSupport::QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    // Three chunks, so that reaching the first message takes more loading after the view has
    // opened with the newest ones.
    const int total = 3 * MessageModel::KMessageChunk;
    QVector<Orq::Data::Message::Data> history;
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3 * 3600);
    for (int i = 0; i < total; ++i)
        history << conversationMessage(i, start.addSecs(i));
    m_Session->getChat()->getChatModel()->addMessages(history);
    QVERIFY(open());
    auto* sorted = m_UiData->findChild<SortedMessageModel*>();
    QVERIFY(sorted);
    // Checks the starting point: if everything were listed already, scrolling up would prove
    // nothing.
    QVERIFY2(sorted->rowCount() < total, qPrintable(QString::number(sorted->rowCount())));
    // value(0) gives null for an empty list, which the next check reports, where first() would not
    // allow an empty list.
    QQuickItem* list = itemsNamed(m_Window->contentItem(), QStringLiteral("messageList")).value(0);
    QVERIFY(list);
    QTRY_VERIFY(!messageDelegates().isEmpty());

    // Those in sight, top to bottom.
    const auto inSight = [this, list] {
        QList<QQuickItem*> shown = messageDelegates();
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                        [list](QQuickItem* row) {
                            // Positions are relative to the list. A row 60 high is out of sight at
                            // y -60, where its bottom edge touches the top, and in sight at y -59.
                            const QPointF top = row->mapToItem(list, QPointF());
                            return top.y() + row->height() <= 0 || top.y() >= list->height();
                        }),
            shown.end());
        return shown;
    };
    // To the top of what is listed, again and again, as a user dragging a scroll bar up would: the
    // view then no longer follows the newest message.
    const auto atTheFirstMessage = [list, &inSight] {
        list->setProperty("following", false);
        // The list's end is the side of the oldest messages, so this moves the view up.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        const QList<QQuickItem*> shown = inSight();
        return !shown.isEmpty()
            && shown.first()->property("messageText").toString().startsWith(QStringLiteral("message 0 "));
    };
    // The condition itself scrolls. Each retry goes to the end of what is listed by then, and the
    // event loop running between retries gives older rows time to arrive.
    QTRY_VERIFY_WITH_TIMEOUT(atTheFirstMessage(), 30000);
    QCOMPARE(sorted->rowCount(), total + 1);
    QCOMPARE(itemsNamed(m_Window->contentItem(), QStringLiteral("historySelection")).size(), 1);
    // Positions are read once the list rests, or rows could shift between the reads.
    QTRY_VERIFY(!list->property("moving").toBool());
    const QList<QQuickItem*> shown = inSight();
    // Keeps the loop below from passing on an empty or nearly empty list.
    QVERIFY(shown.size() > 3);
    // Row i from the top must be message i, which catches gaps, duplicates and swapped rows where
    // chunks were joined.
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(shown.at(i)->property("messageText").toString().startsWith(QStringLiteral("message %1 ").arg(i)),
            qPrintable(shown.at(i)->property("messageText").toString()));
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

// The date of a day stands above the day's first message, below the last one of the day before.
void TestChatView::eachDayOpensUnderItsDate()
{
    TestSupport::QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    // A fixed date and hour keep each pair within one day, 9:00 and 9:01, whatever time the test
    // runs at.
    const QDateTime monday(QDate(2026, 3, 2), QTime(9, 0));
    m_Session->getChat()->getChatModel()->addMessages(
        {conversationMessage(0, monday), conversationMessage(1, monday.addSecs(60)),
            conversationMessage(2, monday.addDays(1)), conversationMessage(3, monday.addDays(1).addSecs(60))});
    QVERIFY(open());
    QTRY_COMPARE(messageDelegates().size(), 4);
    QList<QQuickItem*> separators = itemsNamed(m_Window->contentItem(), QStringLiteral("dateSeparator"));
    // Hidden separators are dropped first, so the count below covers the dates a user would see.
    separators.erase(
        std::remove_if(separators.begin(), separators.end(), [](QQuickItem* item) { return !item->isVisible(); }),
        separators.end());
    const auto top = [](QQuickItem* item) { return item->mapToScene(QPointF()).y(); };
    std::sort(separators.begin(), separators.end(), [top](QQuickItem* a, QQuickItem* b) { return top(a) < top(b); });
    // Four messages over two days give two dates, one per day and not one per message.
    QCOMPARE(separators.size(), 2);
    const QList<QQuickItem*> rows = messageDelegates();
    QCOMPARE(
        separators.at(0)->property("text").toString(), QLocale::system().toString(monday.date(), QLocale::ShortFormat));
    QCOMPARE(separators.at(1)->property("text").toString(),
        QLocale::system().toString(monday.date().addDays(1), QLocale::ShortFormat));
    // Together these three place the dates: the first above row 0, the second between row 1, the
    // last of its day, and row 2, the first of the next.
    QVERIFY(top(separators.at(0)) < top(rows.at(0)));
    QVERIFY(top(rows.at(1)) < top(separators.at(1)));
    QVERIFY(top(separators.at(1)) < top(rows.at(2)));
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

SOFTPHONE_TEST_MAIN_GUI(TestChatView)
#include "tst_chatview.moc"
