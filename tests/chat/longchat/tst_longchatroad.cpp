// A long chat through the signed-in application: the service restores a conversation of several
// chunks when the peer's message opens the chat; the user turns the mouse wheel up to the first
// message and meets every older message once, in order; older rows coming in leave the rows in
// sight where they are; and a message that arrives while older ones are still not loaded lands at
// the bottom of the conversation.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Models/Chat/message_model.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QThread>

#include <utility>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::ChatInterface;
using Orq::Controllers::CommunicationSession;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;
using TestSupport::Road::mainWindow;

namespace {
const QString KLongChatPeer = QStringLiteral("yuki.tanaka");
const QString KOpening = QStringLiteral("first of many");
// Restored messages: four chunks, so that older ones still wait after the view has filled itself.
const int KRestored = 4 * Models::Chat::MessageModel::KMessageChunk;

// How long the GUI thread stands still when a test makes a frame come late: long enough for a
// flick to travel more than a screenful before the next frame.
const int KLateFrameMs = 400;

// Keeps the GUI thread busy, as a loaded machine would: animations then catch up at the next tick.
void stallGuiThread(int ms)
{
    QElapsedTimer busy;
    busy.start();
    while (!busy.hasExpired(ms))
        QThread::yieldCurrentThread();
}

// Waits until the window has painted the given number of frames more.
bool waitForFrames(QQuickWindow* window, int frames)
{
    QSignalSpy painted(window, &QQuickWindow::frameSwapped);
    while (painted.count() < frames) {
        window->update();
        if (!painted.wait(5000))
            return false;
    }
    return true;
}

// The item of that name in the session's shown scene, once it is visible.
QQuickItem* shownSessionItem(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    QQuickItem* item = TestSupport::Road::sessionItem(uiData, name);
    return item && item->isVisible() ? item : nullptr;
}

// Whether the list has placed the row: its delegate is the list's own item for the delegate's index.
// The list's model also makes delegates the list has not taken yet (made ahead in the background,
// or let go and kept for later); they hang in the list's content at no particular place, and the
// list keeps them out of the painted scene until it places them.
bool placedInList(QQuickItem* list, QQuickItem* row)
{
    auto* content = list->property("contentItem").value<QQuickItem*>();
    QQuickItem* delegate = row;
    while (delegate && delegate->parentItem() != content)
        delegate = delegate->parentItem();
    QQmlContext* context = delegate ? qmlContext(delegate) : nullptr;
    if (!context)
        return false;
    bool isIndex = false;
    const int index = context->contextProperty(QStringLiteral("index")).toInt(&isIndex);
    QQuickItem* placed = nullptr;
    return isIndex && index >= 0
        && QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, placed), Q_ARG(int, index))
        && placed == delegate;
}

// The chat message rows the list shows inside its area, top to bottom.
QList<QQuickItem*> rowsInSight(QQuickItem* list)
{
    QList<QQuickItem*> rows;
    collect(list, QStringLiteral("chatMessageDelegate"), rows);
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                   [list](QQuickItem* row) {
                       const QPointF top = row->mapToItem(list, QPointF());
                       return !row->isVisible() || top.y() + row->height() <= 0 || top.y() >= list->height()
                           || !placedInList(list, row);
                   }),
        rows.end());
    std::sort(rows.begin(), rows.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return rows;
}

QString textOf(QQuickItem* row)
{
    return row->property("messageText").toString();
}

// The sending time of a message row, as its model row holds it.
QDateTime timeOf(QQuickItem* row)
{
    auto* model = row->property("rowModel").value<QObject*>();
    return model ? model->property("utcTimestamp").toDateTime() : QDateTime();
}

// The mouse wheel spun several notches at once over the middle of the item: away from the user
// scrolls up.
void turnWheel(QQuickItem* over, bool up)
{
    QQuickWindow* window = over->window();
    const QPoint at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2)).toPoint();
    // A few notches: a slower flick moves less between two looks, so a late look under load
    // still overlaps the last one.
    const int notches = 3;
    QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), QPoint(0, (up ? 120 : -120) * notches),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    static ulong time = 0;
    time += 200;
    wheel.setTimestamp(time);
    QGuiApplication::sendEvent(window, &wheel);
}

Models::Chat::MessageModel* messagesOf(Utils::CommunicationSessionUiData* uiData)
{
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(uiData->property("messageModel").value<QObject*>());
    return sorted ? qobject_cast<Models::Chat::MessageModel*>(sorted->sourceModel()) : nullptr;
}

} // namespace

class TestLongChatRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;
    Utils::CommunicationSessionUiData* m_UiData = nullptr;
    QQuickItem* m_List = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setRestoredChatLength(KRestored);
    }

    void init()
    {
        // Sessions open as tabs of the main window.
        setConfig(Config::CommsWindowPolicy, QString());
        commsManager()->onDesktopVisibleChanged(true);
        QVERIFY(openChat());
    }

    void cleanup()
    {
        m_UiData = nullptr;
        m_List = nullptr;
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QTRY_VERIFY(commsManager()->getCommsWindows().isEmpty());
    }

    void wheelingToTheTopMeetsEveryMessageOnceInOrder_data();
    void wheelingToTheTopMeetsEveryMessageOnceInOrder();
    void olderRowsComingInLeaveTheRowsInSight();
    void messageArrivingBeforeOlderOnesLoadLandsAtTheBottom_data();
    void messageArrivingBeforeOlderOnesLoadLandsAtTheBottom();

private:
    // The peer's message opens a chat with the restored conversation; its toaster's chat icon opens
    // the chat as a tab of the main window, at the newest message.
    bool openChat();
    // Where each message of the chat stands in the chat's store, by its sending time.
    QHash<qint64, int> storePositions() const;
    ChatInterface* chat() const { return m_Session ? m_Session->getChat() : nullptr; }
};

bool TestLongChatRoad::openChat()
{
    m_UiData = TestSupport::Road::openChatFromToaster(KLongChatPeer, KOpening, m_Session);
    if (!m_UiData
        || !QTest::qWaitFor(
            [this] { return (m_List = shownSessionItem(m_UiData, QStringLiteral("messageList"))); }, 10000))
        return false;
    return QTest::qWaitFor(
        [this] {
            const QList<QQuickItem*> rows = rowsInSight(m_List);
            return !rows.isEmpty() && textOf(rows.last()) == KOpening;
        },
        20000);
}

QHash<qint64, int> TestLongChatRoad::storePositions() const
{
    QHash<qint64, int> positions;
    const QVector<Orq::Data::Message::Data> messages = chat()->getChatModel()->getMessages();
    for (int i = 0; i < messages.size(); ++i)
        positions.insert(messages.at(i).utcTime.toMSecsSinceEpoch(), i);
    return positions;
}

void TestLongChatRoad::wheelingToTheTopMeetsEveryMessageOnceInOrder_data()
{
    QTest::addColumn<int>("lateFrameMs");
    QTest::newRow("frames on time") << 0;
    // A busy machine: the GUI thread stalls while older messages come in, so the flick has gone
    // on a long way by the next frame.
    QTest::newRow("a late frame as older messages come in") << KLateFrameMs;
}

// Every screenful on the way up is a run of neighbouring messages of the store, in order, and the
// list the view reached the top of is the whole conversation, each message once. Which screenfuls
// are painted on the way depends on how far the flick got between two frames, so the whole is read
// from the list, not from the frames.
void TestLongChatRoad::wheelingToTheTopMeetsEveryMessageOnceInOrder()
{
    QFETCH(int, lateFrameMs);
    TestSupport::QmlMessages messages(Utils::SharedQmlEngineHelper::engine());
    Models::Chat::MessageModel* model = messagesOf(m_UiData);
    QVERIFY(model);
    // Ends the stalls on any way out of the test.
    QObject stalls;
    // The frame that follows the older rows' arrival comes late.
    bool olderRowsCame = false;
    if (lateFrameMs > 0) {
        connect(model, &QAbstractItemModel::rowsInserted, &stalls, [&olderRowsCame] { olderRowsCame = true; });
        connect(m_List->window(), &QQuickWindow::beforeSynchronizing, &stalls, [&olderRowsCame, lateFrameMs] {
            if (std::exchange(olderRowsCame, false))
                stallGuiThread(lateFrameMs);
        });
    }
    QVERIFY2(model->canFetchMore(QModelIndex()), "the older messages wait to be loaded");
    const QHash<qint64, int> positions = storePositions();
    QCOMPARE(positions.size(), KRestored + 1);

    int turns = 0;
    const auto atTheFirstMessage = [&] {
        const QList<QQuickItem*> rows = rowsInSight(m_List);
        return !rows.isEmpty() && positions.value(timeOf(rows.first()).toMSecsSinceEpoch(), -1) == 0
            && m_List->property("atYBeginning").toBool();
    };
    // What is in sight is read at each frame painted while the view scrolls: between two frames the
    // view may stand half laid out, which nobody sees. Each row's place in the store (-1 for none)
    // and text, as the last frame showed them:
    QList<QPair<int, QString>> painted;
    bool framed = false;
    // Ends the watch on any way out of the test.
    QObject frameWatch;
    connect(m_List->window(), &QQuickWindow::frameSwapped, &frameWatch, [&] {
        painted.clear();
        for (QQuickItem* row : rowsInSight(m_List))
            painted.append({positions.value(timeOf(row).toMSecsSinceEpoch(), -1), textOf(row)});
        framed = true;
    });
    for (int frame = 0; frame < 6000 && !atTheFirstMessage(); ++frame) {
        if (!m_List->property("moving").toBool()) {
            turnWheel(m_List, true);
            ++turns;
        }
        framed = false;
        m_List->window()->update();
        QVERIFY(QTest::qWaitFor([&] { return framed; }, 5000));
        QVERIFY(!painted.isEmpty());
        int previous = -1;
        for (const auto& [position, text] : painted) {
            QVERIFY2(position >= 0, qPrintable(text));
            QVERIFY2(previous < 0 || position == previous + 1,
                qPrintable(
                    QStringLiteral("row %1 follows row %2 after %3 turns").arg(position).arg(previous).arg(turns)));
            previous = position;
        }
    }
    QVERIFY2(atTheFirstMessage(), qPrintable(QStringLiteral("%1 turns").arg(turns)));
    QVERIFY(!model->canFetchMore(QModelIndex()));
    QVector<int> listed;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(Models::Chat::MessageModel::ItemTypeRole).toInt() != Models::Chat::MessageModel::TypeChatMessage)
            continue;
        listed.append(
            positions.value(index.data(Models::Chat::MessageModel::TimeRole).toDateTime().toMSecsSinceEpoch(), -1));
    }
    QCOMPARE(listed.size(), positions.size());
    const bool newestFirst = listed.first() > listed.last();
    for (int i = 0; i < listed.size(); ++i)
        QCOMPARE(listed.at(i), newestFirst ? listed.size() - 1 - i : i);
    // Above the first message, the history links.
    QTRY_VERIFY(shownSessionItem(m_UiData, QStringLiteral("historySelection")));
    QVERIFY2(messages.seen().isEmpty(), qPrintable(messages.seen().join('\n')));
}

// The view asks for older rows while the user scrolls; they come in above what the user reads,
// which does not move.
void TestLongChatRoad::olderRowsComingInLeaveTheRowsInSight()
{
    Models::Chat::MessageModel* model = messagesOf(m_UiData);
    QVERIFY(model);
    // A flick that starts while the view measures rows it had guessed may be cut short where it
    // began; the user turns the wheel again.
    for (int turn = 0; turn < 3 && m_List->property("showsNewest").toBool(); ++turn) {
        turnWheel(m_List, true);
        QTRY_VERIFY(!m_List->property("moving").toBool());
    }
    QVERIFY(!m_List->property("showsNewest").toBool());
    const auto sight = [this] {
        QStringList seen;
        for (QQuickItem* row : rowsInSight(m_List))
            seen << QStringLiteral("%1 at %2")
                        .arg(timeOf(row).toMSecsSinceEpoch())
                        .arg(row->mapToItem(m_List, QPointF()).y());
        return seen;
    };
    // The rows in sight once the view has made them all after the flick (rows beside the view are
    // made over a few frames).
    QStringList before;
    int unchanged = 0;
    QVERIFY(QTest::qWaitFor([&] {
        const QStringList now = sight();
        unchanged = now == before ? unchanged + 1 : 0;
        before = now;
        return !now.isEmpty() && unchanged >= 5;
    }));
    const int rows = model->rowCount();
    QVERIFY(model->canFetchMore(QModelIndex()));
    model->fetchMore(QModelIndex());
    QVERIFY(model->rowCount() > rows);
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    // The view lays the new rows out before its next frame, and makes those beside the view over
    // the frames after.
    QVERIFY(waitForFrames(m_List->window(), 3));
    QCOMPARE(sight(), before);
}

void TestLongChatRoad::messageArrivingBeforeOlderOnesLoadLandsAtTheBottom_data()
{
    QTest::addColumn<bool>("scrolledUp");
    QTest::newRow("the user reads the newest messages") << false;
    QTest::newRow("the user reads older ones") << true;
}

void TestLongChatRoad::messageArrivingBeforeOlderOnesLoadLandsAtTheBottom()
{
    QFETCH(bool, scrolledUp);
    Models::Chat::MessageModel* model = messagesOf(m_UiData);
    QVERIFY(model);
    if (scrolledUp)
        turnWheel(m_List, true);
    QTRY_VERIFY(!m_List->property("moving").toBool());
    QVERIFY(model->canFetchMore(QModelIndex()));
    const int listed = model->rowCount();

    const QString late = QStringLiteral("the latest word");
    chat()->receiveMessage(address(KLongChatPeer), late);
    // One row more and the older ones still where they were: not loaded.
    QCOMPARE(model->rowCount(), listed + 1);
    QVERIFY(model->canFetchMore(QModelIndex()));
    auto* sorted = qobject_cast<QAbstractItemModel*>(m_UiData->property("messageModel").value<QObject*>());
    QVERIFY(sorted);
    int lastMessage = sorted->rowCount() - 1;
    while (lastMessage >= 0
        && sorted->index(lastMessage, 0).data(Models::Chat::MessageModel::ItemTypeRole).toInt()
            != Models::Chat::MessageModel::TypeChatMessage)
        --lastMessage;
    QCOMPARE(sorted->index(lastMessage, 0).data(Models::Chat::MessageModel::PlainTextRole).toString(), late);

    // The user back at the bottom of the conversation finds it there, last.
    for (int i = 0; i < 10 && !m_List->property("showsNewest").toBool(); ++i) {
        turnWheel(m_List, false);
        QTRY_VERIFY(!m_List->property("moving").toBool());
    }
    QTRY_VERIFY(!rowsInSight(m_List).isEmpty() && textOf(rowsInSight(m_List).last()) == late);
    const QList<QQuickItem*> rows = rowsInSight(m_List);
    QCOMPARE(textOf(rows.at(rows.size() - 2)), KOpening);
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestLongChatRoad)
#include "tst_longchatroad.moc"
