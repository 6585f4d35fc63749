// Chat History worked with the mouse and keys: it lists the conversations, each once; an entry opens
// its conversation with what was written before, or brings it forward; a chat whose toaster was
// ignored waits there unread; at the session limit an entry opens in place of an idle chat, or the
// user is told why it cannot.
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>

#include <algorithm>

#include <QAbstractItemModel>
#include <QAction>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {

const QString KEarlierText = QStringLiteral("Have you got a minute for the release notes?");

QString tomasz()
{
    return address(QStringLiteral("tomasz.wielgosz"));
}

QString stranger(const QString& name)
{
    return name + QStringLiteral("@elsewhere.example");
}

Orq::Actions::CommsSessionWatcherEnabler* watcher()
{
    return app()->providersFactory()->getCommsSessionWatcherEnabler();
}

int role(const char* name)
{
    return mainWindow()->proxyTimelineModel()->roleNames().key(name, -1);
}

// The rows of the shown history whose entry is with the address.
QList<int> rowsWith(const QString& peer)
{
    const QAbstractItemModel* history = mainWindow()->proxyTimelineModel();
    QList<int> rows;
    for (int row = 0; row < history->rowCount(); ++row) {
        if (history->index(row, 0).data(role("imAddress")).toString().compare(peer, Qt::CaseInsensitive) == 0)
            rows << row;
    }
    return rows;
}

bool isNew(int row)
{
    return mainWindow()->proxyTimelineModel()->index(row, 0).data(role("isNew")).toBool();
}

// Chat History through the left pane's button.
bool showChatHistory()
{
    QQuickItem* button = item(QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::ChatHistoryButton));
    if (!TestSupport::click(mainWindow(), button))
        return false;
    QQuickItem* list = item(QStringLiteral("historyView"));
    return list && QTest::qWaitFor([list] {
        return mainWindow()->activeView() == QLatin1String("chatHistoryView") && list->isVisible()
            && list->property("count").toInt() > 0;
    });
}

// The drawn row of the history at the index, in sight.
QQuickItem* shownRow(int index)
{
    QQuickItem* list = item(QStringLiteral("historyView"));
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1 /* ListView.Center */));
    QQuickItem* row = nullptr;
    const bool drawn = QTest::qWaitFor([&] {
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        return row && row->isVisible();
    });
    return drawn ? row : nullptr;
}

QPoint centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

Utils::CommunicationSessionUiData* shownHistoryChatWith(const QString& peer)
{
    for (Utils::CommunicationSessionUiData* uiData : commsManager()->getAllCommsSessionUiData()) {
        CommunicationSession* session = uiData->getSession();
        if (session && !session->hasEnded() && session->address().compare(peer, Qt::CaseInsensitive) == 0
            && (session->getState() & CommunicationSession::Chat) && uiData->isUiVisible())
            return uiData;
    }
    return nullptr;
}

// Whether the conversation's chat view is built and in front, having taken the keys it takes then.
bool chatViewInFront(const QQuickItem* item, const Utils::CommunicationSessionUiData* uiData)
{
    if (item->property("sessionUiData").value<QObject*>() == uiData && item->property("inFront").toBool())
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
        [uiData](const QQuickItem* child) { return chatViewInFront(child, uiData); });
}

int openChatsWith(const QString& peer)
{
    int open = 0;
    for (const CommunicationSession* session : comms()->sessions())
        open += !session->hasEnded() && session->address().compare(peer, Qt::CaseInsensitive) == 0;
    return open;
}

// How often the conversation lists the text.
int timesListed(const CommunicationSession* session, const QString& text)
{
    const Orq::Models::ChatModel* messages = session->getChat()->getChatModel();
    int times = 0;
    for (int row = 0; row < messages->rowCount(); ++row)
        times += messages->index(row, 0).data(Orq::Models::ChatModel::PlainTextRole).toString() == text;
    return times;
}

// Whether the chat shows a message sent at the moment.
bool listsMessageAt(const CommunicationSession* session, const QDateTime& moment)
{
    const Orq::Models::ChatModel* messages = session->getChat()->getChatModel();
    for (int row = 0; row < messages->rowCount(); ++row) {
        const QDateTime sent = messages->index(row, 0).data(Orq::Models::ChatModel::TimeRole).toDateTime();
        if (sent.toMSecsSinceEpoch() == moment.toMSecsSinceEpoch())
            return true;
    }
    return false;
}

// The chat's link to its history of the age, shown in the main window.
QQuickItem* historyLink(const Utils::CommunicationSessionUiData* uiData, const QString& age)
{
    QList<QQuickItem*> links;
    TestSupport::collect(TestSupport::Road::shownScene(mainWindow(), uiData), QStringLiteral("historyLink"), links);
    for (QQuickItem* link : qAsConst(links)) {
        if (link->isVisible() && link->property("text").toString() == age)
            return link;
    }
    return nullptr;
}

// The Watch button of the video message the history shows, or null.
QQuickItem* shownWatchButton()
{
    QList<QQuickItem*> buttons;
    TestSupport::collect(TestSupport::Road::rootItem(), QStringLiteral("historyWatchVideoButton"), buttons);
    for (QQuickItem* button : qAsConst(buttons)) {
        if (button->isVisible() && button->width() > 0)
            return button;
    }
    return nullptr;
}

// The peer's message shows a toaster, whose × the user clicks.
bool ignoreToasterOf(const QString& peer, const QString& text)
{
    const QPointer<CommunicationSession> session = comms()->simulateIncomingChat(peer, text);
    if (!session || !session->getChat())
        return false;
    session->getChat()->setPeerAnswers(false);
    QML::CommunicationNotification* toaster
        = TestSupport::Road::shownToaster(session, QML::CommunicationNotification::ChatNotification);
    QQuickItem* ignore = toaster
        ? findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("toasterIgnoreButton"))
        : nullptr;
    if (!ignore || !TestSupport::click(toaster, ignore))
        return false;
    return QTest::qWaitFor([session] {
        return !TestSupport::Demo::toasters()->findNotification(
            session, QML::CommunicationNotification::ChatNotification);
    });
}

enum class OpenedBy { DoubleClick, ReturnKey, MenuChat };

// The user opens the entry at the row as asked.
bool openEntry(int index, OpenedBy openWith)
{
    QML::MainWindow* window = mainWindow();
    QQuickItem* row = shownRow(index);
    if (!row)
        return false;
    switch (openWith) {
    case OpenedBy::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(row));
        return true;
    case OpenedBy::ReturnKey:
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centreOf(row));
        if (!QTest::qWaitFor([index] {
                return mainWindow()->proxyTimelineModel()->index(index, 0).data(role("selected")).toBool();
            }))
            return false;
        QTest::keyClick(window, Qt::Key_Return);
        return true;
    case OpenedBy::MenuChat: {
        QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, centreOf(row));
        QQuickItem* host = item(QStringLiteral("contextMenuHost"));
        QObject* menu = nullptr;
        if (!QTest::qWaitFor([&] {
                menu = host ? host->property("menu").value<QObject*>() : nullptr;
                return menu && menu->property("__popupVisible").toBool();
            }))
            return false;
        return TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Chat"));
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(OpenedBy)

class TestChatHistoryRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    int m_Limit = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        commsManager()->onDesktopVisibleChanged(true);
        m_Limit = watcher()->limit();
    }

    void init()
    {
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    void cleanup()
    {
        watcher()->setLimit(m_Limit);
        QVERIFY(TestSupport::Road::endCommunications());
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            box->close();
    }

    void ignoredChatWaitsInItsOneEntry();
    void entryOpensItsConversation_data();
    void entryOpensItsConversation();
    void entryOpensTheConversationOfAnEarlierSession_data();
    void entryOpensTheConversationOfAnEarlierSession();
    void entryOfTheAccountsPastOpensWithItsMessage();
    void entryAtTheSessionLimit_data();
    void entryAtTheSessionLimit();
    void videoMessageShowsItsWholeLength();
};

// The × of a chat's toaster leaves the conversation's one entry of Chat History unread; the view
// lists chats, not calls or voicemail.
void TestChatHistoryRoad::ignoredChatWaitsInItsOneEntry()
{
    TestSupport::QmlMessages qml(mainWindow()->engine());
    QVERIFY(ignoreToasterOf(tomasz(), KEarlierText));
    QVERIFY(showChatHistory());

    const QAbstractItemModel* history = mainWindow()->proxyTimelineModel();
    for (int row = 0; row < history->rowCount(); ++row)
        QCOMPARE(history->index(row, 0).data(role("entryType")).toInt(), int(Orq::Models::TimelineEntry::Chat));
    const QList<int> rows = rowsWith(tomasz());
    QCOMPARE(rows.size(), 1);
    QVERIFY(isNew(rows.first()));
    QQuickItem* row = shownRow(rows.first());
    QVERIFY(row);
    QQuickItem* mark = findItem(row, QStringLiteral("historyUnreadMark"));
    QVERIFY2(mark && mark->isVisible(), "an unread chat is not marked");
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

void TestChatHistoryRoad::entryOpensItsConversation_data()
{
    QTest::addColumn<OpenedBy>("openWith");
    QTest::newRow("double click") << OpenedBy::DoubleClick;
    QTest::newRow("Return") << OpenedBy::ReturnKey;
    QTest::newRow("menu's Chat") << OpenedBy::MenuChat;
}

// Each way of opening an entry opens the conversation with its earlier message, and again brings
// the same conversation forward; the history gains no entry.
void TestChatHistoryRoad::entryOpensItsConversation()
{
    QFETCH(OpenedBy, openWith);
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const QString text = KEarlierText + QLatin1Char(' ') + QLatin1String(QTest::currentDataTag());
    QVERIFY(ignoreToasterOf(tomasz(), text));
    QVERIFY(showChatHistory());
    QCOMPARE(rowsWith(tomasz()).size(), 1);

    QVERIFY(openEntry(rowsWith(tomasz()).first(), openWith));
    Utils::CommunicationSessionUiData* opened = nullptr;
    QTRY_VERIFY((opened = shownHistoryChatWith(tomasz())));
    QCOMPARE(timesListed(opened->getSession(), text), 1);
    QCOMPARE(openChatsWith(tomasz()), 1);

    // Another conversation takes the tabs' front; the entry brings this one back.
    comms()->createChat(stranger(QStringLiteral("passer-by")));
    Utils::CommunicationSessionUiData* passerBy = nullptr;
    QTRY_VERIFY((passerBy = shownHistoryChatWith(stranger(QStringLiteral("passer-by")))) && !opened->isActiveTab());
    // Its tab is built a moment after it shows, and takes the keys then: before the user turns to the history.
    QTRY_VERIFY(chatViewInFront(mainWindow()->contentItem(), passerBy));
    QVERIFY(showChatHistory());
    QCOMPARE(rowsWith(tomasz()).size(), 1);
    QVERIFY(openEntry(rowsWith(tomasz()).first(), openWith));
    QTRY_VERIFY(opened->isActiveTab());
    QCOMPARE(openChatsWith(tomasz()), 1);
    QVERIFY(showChatHistory());
    QCOMPARE(rowsWith(tomasz()).size(), 1);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// After signing in again the entry opens the conversation with what was written since the entry,
// and adds no entry.
void TestChatHistoryRoad::entryOpensTheConversationOfAnEarlierSession_data()
{
    QTest::addColumn<OpenedBy>("openWith");
    QTest::newRow("double click") << OpenedBy::DoubleClick;
    QTest::newRow("Return") << OpenedBy::ReturnKey;
    QTest::newRow("menu's Chat") << OpenedBy::MenuChat;
}

void TestChatHistoryRoad::entryOpensTheConversationOfAnEarlierSession()
{
    QFETCH(OpenedBy, openWith);
    const QString text = QStringLiteral("Kept from the session before, ") + QLatin1String(QTest::currentDataTag());
    QVERIFY(comms()->simulateIncomingChat(tomasz(), text));
    QVERIFY(TestSupport::Road::endCommunications());
    app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
    QTRY_VERIFY(!app()->currentSession() && !app()->client()->service()->session());
    QVERIFY(TestSupport::Demo::signInAgain());
    mainWindow()->show();
    mainWindow()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

    QVERIFY(showChatHistory());
    const int entries = rowsWith(tomasz()).size();
    QVERIFY(entries > 0);
    QVERIFY(openEntry(rowsWith(tomasz()).first(), openWith));
    Utils::CommunicationSessionUiData* opened = nullptr;
    QTRY_VERIFY((opened = shownHistoryChatWith(tomasz())));
    QTRY_COMPARE(timesListed(opened->getSession(), text), 1);
    QVERIFY(showChatHistory());
    QCOMPARE(rowsWith(tomasz()).size(), entries);

    // The history links say how far back the conversation is shown.
    QQuickItem* yesterday = nullptr;
    QTRY_VERIFY((yesterday = historyLink(opened, QStringLiteral("Yesterday"))) && yesterday->width() > 0);
    QVERIFY2(yesterday->property("font").value<QFont>().bold(), "the link of the age shown is not marked");
}

// A chat of the account's past, kept by the service alone, opens with its message, and again after
// the chat was closed.
void TestChatHistoryRoad::entryOfTheAccountsPastOpensWithItsMessage()
{
    const QString ines = address(QStringLiteral("ines.carvalho"));
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(showChatHistory());
        const QList<int> rows = rowsWith(ines);
        QVERIFY(!rows.isEmpty());
        const QDateTime when
            = mainWindow()->proxyTimelineModel()->index(rows.first(), 0).data(role("time")).toDateTime();
        QVERIFY(when.isValid() && when < QDateTime::currentDateTime().addSecs(-60 * 60));
        QVERIFY(openEntry(rows.first(), OpenedBy::DoubleClick));
        Utils::CommunicationSessionUiData* opened = nullptr;
        QTRY_VERIFY((opened = shownHistoryChatWith(ines)));
        QTRY_VERIFY2(listsMessageAt(opened->getSession(), when), qPrintable(when.toString(Qt::ISODate)));
        QVERIFY(TestSupport::Road::endCommunications());
    }
}

void TestChatHistoryRoad::entryAtTheSessionLimit_data()
{
    QTest::addColumn<bool>("idleChat");
    QTest::newRow("an idle stranger's chat gives way") << true;
    QTest::newRow("no chat can give way") << false;
}

// A stranger who writes twice while the user's chats fill the limit is turned away each time: Chat
// History holds one unread entry for both. Opening it takes the place of a stranger's chat the user
// left unanswered, or tells the user why it cannot open.
void TestChatHistoryRoad::entryAtTheSessionLimit()
{
    QFETCH(bool, idleChat);
    TestSupport::QmlMessages qml(mainWindow()->engine());
    const int limit = 3;
    watcher()->setLimit(limit);
    for (int i = 0; i < limit - 1; ++i)
        comms()->createChat(stranger(QStringLiteral("friend%1").arg(i)));
    const QString idle = stranger(QStringLiteral("idler"));
    if (idleChat)
        QVERIFY(comms()->simulateIncomingChat(idle, QStringLiteral("Anyone there?")));
    else
        comms()->createChat(stranger(QStringLiteral("friend%1").arg(limit)));
    QTRY_COMPARE(comms()->sessions().size(), limit);
    QVERIFY(!watcher()->isEnabled());

    const QString visitor = stranger(QStringLiteral("visitor"));
    for (const QString& text : {QStringLiteral("Hello?"), QStringLiteral("Still there?")}) {
        const QPointer<CommunicationSession> turnedAway = comms()->simulateIncomingChat(visitor, text);
        QVERIFY(!turnedAway || turnedAway->hasEnded());
    }
    QCOMPARE(openChatsWith(visitor), 0);

    QVERIFY(showChatHistory());
    QCOMPARE(rowsWith(visitor).size(), 1);
    QVERIFY(isNew(rowsWith(visitor).first()));

    TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
    QVERIFY(openEntry(rowsWith(visitor).first(), OpenedBy::DoubleClick));
    if (idleChat) {
        Utils::CommunicationSessionUiData* opened = nullptr;
        QTRY_VERIFY((opened = shownHistoryChatWith(visitor)));
        QCOMPARE(opened->getSession()->getChat()->getChatModel()->getUnreadMessageCount(), 2);
        QCOMPARE(openChatsWith(idle), 0);
        QCOMPARE(comms()->sessions().size(), limit);
        QVERIFY(showChatHistory());
        QCOMPARE(rowsWith(idle).size(), 1);
        QVERIFY(isNew(rowsWith(idle).first()));
    } else {
        QTRY_COMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("No new communications allowed"));
        QCOMPARE(openChatsWith(visitor), 0);
        QCOMPARE(comms()->sessions().size(), limit);
    }
    QCOMPARE(rowsWith(visitor).size(), 1);
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

// Beside its Watch button a video message still shows its whole length.
void TestChatHistoryRoad::videoMessageShowsItsWholeLength()
{
    QQuickItem* callHistory
        = item(QStringLiteral("leftPaneButton%1").arg(Models::LeftPaneButtonsModel::CallHistoryButton));
    QVERIFY(TestSupport::click(mainWindow(), callHistory));
    QQuickItem* voicemailTab = nullptr;
    QTRY_VERIFY((voicemailTab = item(QStringLiteral("historyTab%1").arg(Orq::Models::TimelineFilter::VoiceMail))));
    QVERIFY(TestSupport::click(mainWindow(), voicemailTab));
    QQuickItem* watch = nullptr;
    QTRY_VERIFY((watch = shownWatchButton()));
    QQuickItem* length = findItem(watch->parentItem(), QStringLiteral("historyEntryDuration"));
    QVERIFY(length && length->isVisible());
    QCOMPARE(length->property("text").toString(), QStringLiteral("00:05"));
    const qreal end = length->mapToScene(QPointF(length->width(), 0)).x();
    const qreal room = watch->mapToScene(QPointF(0, 0)).x();
    QTRY_VERIFY2(length->width() >= length->implicitWidth() && end <= room,
        qPrintable(QStringLiteral("the length ends at %1, Watch begins at %2").arg(end).arg(room)));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestChatHistoryRoad)
#include "tst_chathistoryroad.moc"
