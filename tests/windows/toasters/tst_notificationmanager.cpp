/*
 * Drives the notification manager with real toaster windows and checks where they stack, how the
 * stack closes up after one goes, and what the user's answers do. Each data row gets a new
 * manager; a test creates sessions with their UI objects, asks the manager for toasters and
 * compares window positions with a layout computed here on its own. Window moves, painting and
 * deletion arrive through the event loop, so tests first let the windows settle, or poll with a
 * timeout, before they compare. Toasters are watched through guarded pointers that turn null on
 * deletion, and the clean-up waits for those before it drops the manager and then the sessions.
 */
#include "testmain.h"

#include "qmlwarnings.h"
#include "sceneturns.h"

#include "logwatch.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "notificationmanager.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QSize>
#include <QTimeLine>

#include <memory>
#include <vector>

using Orq::Controllers::CommunicationSession;
using QML::CommunicationNotification;

namespace {

// Plain ints, so that the types fit the int and QList<int> columns of the data tables without
// declaring the enum as a meta type.
const int KCall = CommunicationNotification::CallNotification;
const int KChat = CommunicationNotification::ChatNotification;
const int KFile = CommunicationNotification::FiletransferNotification;
const int KGuest = CommunicationNotification::GuestNotification;

// Longer than the 350 ms slide, with room for a loaded machine.
const int KSlideTimeoutMs = 3000;

using TestSupport::QmlWarnings;

// A platform session with its UI object, as the communications windows keep them.
struct Communication
{
    // The session is declared first because the UI object's initialiser uses it. Members are
    // destroyed in reverse order, so by default the UI object goes before its session; tests reset
    // one or the other by hand to try a different order.
    std::unique_ptr<CommunicationSession> session{new CommunicationSession(CommunicationSession::Call)};
    std::unique_ptr<Utils::CommunicationSessionUiData> uiData{new Utils::CommunicationSessionUiData(session.get())};
};

// Where the stack puts its toasters, lowest first: the contract the tests hold the manager to.
QList<QPoint> expectedLayout(const QList<QSize>& sizes)
{
    // Only the sizes matter here, so callers must pass them in stack order, lowest first.
    // Positions are top left corners, as QWindow::position() gives them for a frameless window.
    const QRect avail = Utils::WindowManager::availableGeometry();
    QList<QPoint> result;
    // QRect::bottom() is the last row inside the rectangle. With an available area of 1920x1040 at
    // the origin, bottom() is 1039 and right() is 1919: a 300x80 toaster lands at x 1919 - 5 - 300
    // = 1614 and y 1034 - 2 - 80 = 952, and the next of that size at y 870, which leaves 2 pixels
    // between the two.
    int bottom = avail.bottom() - 5;
    for (const QSize& size : sizes) {
        bottom -= 2 + size.height();
        result << QPoint(avail.right() - 5 - size.width(), bottom);
    }
    return result;
}

// Lets pending window-system events (moves, exposes, the first-expose nudge) arrive: every shown window is
// exposed, has run what its expose queued and has painted a frame since.
bool settle()
{
    // The windows are collected before any waiting. The waits below run the event loop, where a
    // toaster may be deleted, hence the guarded pointers and the null check before each use.
    QList<QPointer<QQuickWindow>> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            windows << quick;
    }
    for (const QPointer<QQuickWindow>& window : qAsConst(windows)) {
        if (window && !QTest::qWaitForWindowExposed(window))
            return false;
    }
    // Being exposed can itself queue calls. They have to run before the frames are awaited, or a
    // painted frame could still show the state from before them.
    if (!TestSupport::queuedCallsRan())
        return false;
    // A window may have been covered or hidden since the first loop. It is skipped then, because
    // waiting for a frame it has no reason to paint would fail the whole call.
    for (const QPointer<QQuickWindow>& window : qAsConst(windows)) {
        if (window && window->isExposed() && !TestSupport::nextFrame(window))
            return false;
    }
    // Painting may queue further calls, so the queue is drained once more before positions are
    // read.
    return TestSupport::queuedCallsRan();
}

// The manager's slide of the toasters above a closed one.
QTimeLine* slideOf(NotificationManager* manager)
{
    // Finds the timeline through the QObject tree, so this works only while it is a descendant of
    // the manager and the first QTimeLine found there. The manager keeps ownership; the result is
    // null if there is none.
    return manager->findChild<QTimeLine*>();
}

} // namespace

// QTest runs the private slots as tests in the order they are declared. A slot with the suffix
// _data fills the table for the slot of the same name, which then runs once for each row.
class TestNotificationManager : public QObject
{
    Q_OBJECT

private slots:
    // These four names are reserved by QTest: the first two run once around the whole class,
    // init() and cleanup() around every test and every data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stacksUpwardsCallsLowest_data();
    void stacksUpwardsCallsLowest();
    void stackStaysOnTheScreen_data();
    void stackStaysOnTheScreen();
    void secondToasterOfAKindIsRefused_data();
    void secondToasterOfAKindIsRefused();
    void closingSlidesTheToastersAboveDown_data();
    void closingSlidesTheToastersAboveDown();
    void secondCloseDuringASlideEndsExact();
    void answersAndDismissalsClose_data();
    void answersAndDismissalsClose();
    void vanishedSessionClosesItsToaster();
    void nullSessionIsLoggedAndShown();
    void closeCallAndGuestNotifications();
    void removeNotifications();
    void showingKeepsTheFocus();
    void scenesLoadWithoutWarnings_data();
    void scenesLoadWithoutWarnings();
    void sceneOutlivesItsUiObject();
    void guestNames_data();
    void guestNames();
    void guestAnswerReachesTheSession_data();
    void guestAnswerReachesTheSession();
    void groupHeaders_data();
    void groupHeaders();

private:
    Communication* communication();
    CommunicationNotification* show(Communication* communication, int type);
    QList<QPoint> positions(const QList<CommunicationNotification*>& toasters) const;
    QList<QSize> sizes(const QList<CommunicationNotification*>& toasters) const;

    // Shared by the whole run, unlike the manager and the sessions, which are replaced for every
    // row.
    QML::Style* m_Style = nullptr;
    std::unique_ptr<NotificationManager> m_Manager;
    // Owns the sessions handed out by communication(). The elements are pointers, so a
    // Communication* stays valid when the vector grows.
    std::vector<std::unique_ptr<Communication>> m_Communications;
    // Toasters obtained from the manager in the current row. An entry turns null by itself when
    // its toaster is deleted, which is what cleanup() waits for.
    QList<QPointer<CommunicationNotification>> m_Shown;
};

void TestNotificationManager::initTestCase()
{
    m_Style = new QML::Style;
    Application::registerQmlTypes();
    // A QVERIFY that fails in initTestCase() makes QTest skip the tests, so neither a missing log
    // nor an absent screen shows up as a string of unrelated position errors.
    QVERIFY(TestSupport::startLog());
    QVERIFY(!Utils::WindowManager::availableGeometry().isNull());
}

void TestNotificationManager::cleanupTestCase()
{
    delete m_Style;
}

void TestNotificationManager::init()
{
    m_Manager.reset(new NotificationManager);
}

// The order matters: toasters are closed first and their deletion awaited while the manager and
// the sessions they refer to still exist, then the manager goes, and the sessions last. Otherwise
// a toaster left from one row could still be open during the next.
void TestNotificationManager::cleanup()
{
    m_Manager->removeNotifications();
    for (const QPointer<CommunicationNotification>& toaster : qAsConst(m_Shown))
        QTRY_VERIFY(toaster.isNull());
    m_Shown.clear();
    m_Manager.reset();
    m_Communications.clear();
}

Communication* TestNotificationManager::communication()
{
    m_Communications.emplace_back(new Communication);
    return m_Communications.back().get();
}

// Returns null when the manager refuses the toaster. Tests should get their toasters through here,
// or add them to m_Shown themselves, so that cleanup() waits for them.
CommunicationNotification* TestNotificationManager::show(Communication* communication, int type)
{
    CommunicationNotification* toaster = m_Manager->showNotification(communication->uiData.get(), type);
    if (toaster)
        m_Shown << toaster;
    return toaster;
}

// The result follows the order of the argument, so it can be compared with expectedLayout() only
// if the toasters are passed lowest first. The pointers are used unchecked: deleted toasters must
// be taken out of the list beforehand.
QList<QPoint> TestNotificationManager::positions(const QList<CommunicationNotification*>& toasters) const
{
    QList<QPoint> result;
    for (const CommunicationNotification* toaster : toasters)
        result << toaster->position();
    return result;
}

QList<QSize> TestNotificationManager::sizes(const QList<CommunicationNotification*>& toasters) const
{
    QList<QSize> result;
    for (const CommunicationNotification* toaster : toasters)
        result << toaster->size();
    return result;
}

void TestNotificationManager::stacksUpwardsCallsLowest_data()
{
    // Toasters are shown in the order of types, one session each; bottomUp lists them by the
    // order they were shown in, from the lowest on the screen.
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QList<int>>("bottomUp");

    QTest::newRow("one chat") << QList<int>{KChat} << QList<int>{0};
    QTest::newRow("two chats stack in order") << QList<int>{KChat, KChat} << QList<int>{0, 1};
    QTest::newRow("a later call goes to the bottom") << QList<int>{KChat, KChat, KCall} << QList<int>{2, 0, 1};
    // Calls go below everything else and the later call below the earlier one, so shown indexes 3
    // and 2 come first; guest, file transfer and chat keep the order they were shown in, 0, 1 and
    // 4.
    QTest::newRow("every kind") << QList<int>{KGuest, KFile, KCall, KCall, KChat} << QList<int>{3, 2, 0, 1, 4};
}

void TestNotificationManager::stacksUpwardsCallsLowest()
{
    QFETCH(QList<int>, types);
    QFETCH(QList<int>, bottomUp);

    QList<CommunicationNotification*> shown;
    for (int type : qAsConst(types)) {
        // A new session for each toaster, because the manager turns down a second call, chat or
        // file transfer toaster for the same session.
        shown << show(communication(), type);
        QVERIFY(shown.last());
        QVERIFY(shown.last()->isVisible());
        QCOMPARE(int(shown.last()->getType()), type);
    }
    QVERIFY(settle());

    // Turns the indexes of the row into toasters: {2, 0, 1} puts the third one shown at the bottom
    // of the expected stack.
    QList<CommunicationNotification*> stack;
    for (int index : qAsConst(bottomUp))
        stack << shown.at(index);
    QCOMPARE(positions(stack), expectedLayout(sizes(stack)));

    // The lowest sits 5 pixels in from the corner of the available area, and 2 more below it.
    const QRect avail = Utils::WindowManager::availableGeometry();
    // This repeats the lowest place without expectedLayout(), so an error in that helper can't
    // hide. The extra 1 is there because QRect::right() and bottom() name the last pixel inside:
    // in a 1920x1040 area an 80 pixel high toaster at y 952 ends at 1031, which is 1039 - 7 - 1.
    QCOMPARE(stack.first()->geometry().right(), avail.right() - 5 - 1);
    QCOMPARE(stack.first()->geometry().bottom(), avail.bottom() - 7 - 1);
}

void TestNotificationManager::stackStaysOnTheScreen_data()
{
    QTest::addColumn<int>("chats");
    QTest::addColumn<bool>("callLast");

    QTest::newRow("more chats than the screen holds") << 15 << false;
    QTest::newRow("a call comes to a full stack") << 15 << true;
}

void TestNotificationManager::stackStaysOnTheScreen()
{
    QFETCH(int, chats);
    QFETCH(bool, callLast);

    // Toasters that find no room are still created and returned, only not visible. A null in this
    // list would count in all but could not be seen, and so would fail the last comparison.
    QList<QPointer<CommunicationNotification>> all;
    for (int i = 0; i < chats; ++i)
        all << show(communication(), KChat);
    QPointer<CommunicationNotification> call = callLast ? show(communication(), KCall) : nullptr;
    if (callLast)
        all << call;
    QVERIFY(settle());

    const QRect avail = Utils::WindowManager::availableGeometry();
    // Raw pointers are enough to tell toasters apart here: they are all created before the first
    // is closed, so no address is used twice.
    QSet<CommunicationNotification*> seen;
    // Shown toasters lie wholly on the screen and the rest wait, a call's first; each lowest one
    // closed makes room for those waiting until every toaster was seen.
    for (bool first = true;; first = false) {
        QList<CommunicationNotification*> visible;
        for (const QPointer<CommunicationNotification>& toaster : qAsConst(all)) {
            if (!toaster || !toaster->isVisible())
                continue;
            QVERIFY2(avail.contains(toaster->geometry()),
                qPrintable(QStringLiteral("toaster at %1,%2 off the screen").arg(toaster->x()).arg(toaster->y())));
            visible << toaster;
            seen << toaster;
        }
        // Only the first round can tell whether the stack overflowed. On a screen tall enough for
        // all the toasters the test fails here, since it would otherwise pass without trying the
        // waiting at all.
        if (first) {
            QVERIFY2(visible.size() < all.size(), "every toaster was shown at once");
            QVERIFY(!callLast || call->isVisible());
        }
        // Also ends the loop when waiting toasters fail to appear; the comparison of the counts
        // after the loop then reports them.
        if (visible.isEmpty())
            break;
        // The window with the greatest y is the lowest, as y grows downwards. The order in the
        // list won't do, because a call shown last sits at the bottom.
        CommunicationNotification* lowest = visible.first();
        for (CommunicationNotification* toaster : qAsConst(visible)) {
            if (toaster->y() > lowest->y())
                lowest = toaster;
        }
        QPointer<CommunicationNotification> closed = lowest;
        QVERIFY(closed->close());
        QTRY_VERIFY(closed.isNull());
        // A toaster that was waiting may come up and others may still move while the slide runs,
        // so the next round's geometry is read only after it has stopped and the windows have
        // settled.
        QTRY_VERIFY_WITH_TIMEOUT(slideOf(m_Manager.get())->state() != QTimeLine::Running, KSlideTimeoutMs);
        QVERIFY(settle());
    }
    QCOMPARE(seen.size(), all.size());
}

void TestNotificationManager::secondToasterOfAKindIsRefused_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("secondShown");

    QTest::newRow("call") << KCall << false;
    QTest::newRow("chat") << KChat << false;
    QTest::newRow("file transfer") << KFile << false;
    QTest::newRow("guest") << KGuest << true;
}

void TestNotificationManager::secondToasterOfAKindIsRefused()
{
    QFETCH(int, type);
    QFETCH(bool, secondShown);

    Communication* shared = communication();
    CommunicationNotification* first = show(shared, type);
    // Picks a type that differs from the one under test: a call for the chat row, a chat for the
    // others.
    QVERIFY(first);
    // Another kind for the same session, and the same kind for another session, are welcome.
    const int otherType = type == KChat ? KCall : KChat;
    QVERIFY(show(shared, otherType));
    QVERIFY(show(communication(), type));
    QVERIFY(settle());
    // Taken only now, because the toasters just added can move the first one: a call goes below a
    // chat, and a later call below an earlier one.
    const QPoint firstAt = first->position();

    CommunicationNotification* second = show(shared, type);
    QVERIFY(settle());

    QCOMPARE(second != nullptr, secondShown);
    // Holds for guests as well, where two toasters match the session and type: the one shown first
    // is found.
    QCOMPARE(m_Manager->findNotification(shared->session.get(), type), static_cast<QObject*>(first));
    // A refusal must leave the stack as it was; a second guest toaster must be a window of its
    // own.
    if (!secondShown)
        QCOMPARE(first->position(), firstAt);
    else
        QVERIFY(second != first && second->isVisible());
}

void TestNotificationManager::closingSlidesTheToastersAboveDown_data()
{
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("grownHeight");

    QTest::newRow("lowest") << 0 << 0;
    QTest::newRow("middle") << 1 << 0;
    QTest::newRow("topmost") << 2 << 0;
    // The manager has to slide by the height the toaster has when it closes. If it used the height
    // from when it was shown, the toasters above would stop short.
    QTest::newRow("lowest, grown since it was shown") << 0 << 140;
}

// Follows every y the remaining toasters pass through. For example, with 80 pixel toasters at y
// 952, 870 and 788, closing the lowest takes the second from 870 to 950 by the slide and then to
// 952 by the final layout.
void TestNotificationManager::closingSlidesTheToastersAboveDown()
{
    QFETCH(int, closing);
    QFETCH(int, grownHeight);

    QList<CommunicationNotification*> stack;
    for (int i = 0; i < 3; ++i)
        stack << show(communication(), KChat);
    if (grownHeight > 0) {
        // The window takes on the height of its root item, which the next check waits for. The
        // stack is then laid out anew, so that the toasters above start from places that fit the
        // grown one.
        auto* root = qobject_cast<QQuickItem*>(stack.at(closing)->rootObject());
        QVERIFY(root);
        root->setHeight(grownHeight);
        QTRY_COMPARE(stack.at(closing)->height(), grownHeight);
        m_Manager->repositionNotifications();
    }
    QVERIFY(settle());

    // Height and positions must be read before closing, as the toaster is deleted soon after. The
    // spies are created after settling, so they record only moves caused by the close.
    const int closedHeight = stack.at(closing)->height();
    const QList<QPoint> before = positions(stack);
    std::vector<std::unique_ptr<QSignalSpy>> moves;
    for (CommunicationNotification* toaster : qAsConst(stack))
        moves.emplace_back(new QSignalSpy(toaster, &QWindow::yChanged));

    QPointer<CommunicationNotification> closed = stack.at(closing);
    QVERIFY(closed->close());
    QTRY_VERIFY(closed.isNull());
    // Both lists lose the same index, so moves.at(i) still belongs to stack.at(i), and sizes() and
    // positions() don't touch the deleted toaster.
    stack.removeAt(closing);
    moves.erase(moves.begin() + closing);

    const QList<QPoint> after = expectedLayout(sizes(stack));
    QTRY_COMPARE_WITH_TIMEOUT(positions(stack), after, KSlideTimeoutMs);
    for (int i = 0; i < stack.size(); ++i) {
        // Maps an index in the shortened stack back to the full one. With the middle toaster
        // closed, index 0 was 0 and index 1 was 2.
        const QPoint was = before.at(i < closing ? i : i + 1);
        QList<int> ys;
        for (const QList<QVariant>& move : qAsConst(*moves.at(i)))
            ys << move.first().toInt();
        if (i < closing) {
            QCOMPARE(stack.at(i)->position(), was);
            QVERIFY2(ys.isEmpty(), "a toaster below the closed one moved");
            continue;
        }
        // The slide covers the closed toaster's height; the final layout closes the 2-pixel gap.
        QCOMPARE(after.at(i).y(), was.y() + closedHeight + 2);
        QVERIFY2(ys.contains(was.y() + closedHeight), "the slide stopped short of the closed height");
        // Two changes could be just the end of the slide and the 2-pixel correction; a third
        // proves that there were steps in between.
        QVERIFY2(ys.size() > 2, "the toaster jumped instead of sliding");
    }
}

void TestNotificationManager::secondCloseDuringASlideEndsExact()
{
    QList<CommunicationNotification*> stack;
    for (int i = 0; i < 4; ++i)
        stack << show(communication(), KChat);
    QVERIFY(settle());

    QTimeLine* slide = slideOf(m_Manager.get());
    QVERIFY(slide);
    // The second toaster closes on a step of the slide the first one started.
    CommunicationNotification* second = stack.at(2);
    bool closedDuringTheSlide = false;
    const QMetaObject::Connection closer
        = connect(slide, &QTimeLine::frameChanged, this, [&closedDuringTheSlide, second, slide](int frame) {
              // Waits for a frame past the start, so that the first slide has really begun. The
              // flag lets only one step close the toaster, and it is set before close() so that a
              // frame signalled from within that call can't close it again.
              if (closedDuringTheSlide || frame <= slide->startFrame() || slide->state() != QTimeLine::Running)
                  return;
              closedDuringTheSlide = true;
              second->close();
          });
    // Toasters 0 and 2 go, so 1 and 3 must end in the two lowest places. The second is taken out
    // of the list at once, while the pointer is only compared; the slide closes it later.
    stack.takeAt(0)->close();
    stack.removeOne(second);
    QTRY_VERIFY_WITH_TIMEOUT(closedDuringTheSlide, KSlideTimeoutMs);
    disconnect(closer);

    QTRY_COMPARE_WITH_TIMEOUT(positions(stack), expectedLayout(sizes(stack)), KSlideTimeoutMs);
    // Nothing moves any more once the slide has ended.
    QTRY_COMPARE_WITH_TIMEOUT(slide->state(), QTimeLine::NotRunning, KSlideTimeoutMs);
    QVERIFY(settle());
    QCOMPARE(positions(stack), expectedLayout(sizes(stack)));
}

void TestNotificationManager::answersAndDismissalsClose_data()
{
    // What the user does in the toaster's scene, and the UI object's signal it must give.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("sceneItem");
    QTest::addColumn<QByteArray>("sceneSignal");
    // Signal names are kept as text so that one test body serves every row. The SIGNAL() macro
    // adds the prefix that QSignalSpy needs in its string form.
    QTest::addColumn<QByteArray>("uiDataSignal");

    QTest::newRow("call answered") << KCall << "acceptButton" << QByteArray("clicked")
                                   << QByteArray(SIGNAL(callNotificationAccepted()));
    QTest::newRow("call declined") << KCall << "declineButton" << QByteArray("clicked")
                                   << QByteArray(SIGNAL(callNotificationIgnored()));
    QTest::newRow("call ignored") << KCall << QString() << QByteArray("ignoreClicked")
                                  << QByteArray(SIGNAL(callNotificationIgnored()));
    QTest::newRow("chat opened") << KChat << QString() << QByteArray("notificationClicked")
                                 << QByteArray(SIGNAL(chatNotificationAccepted()));
    QTest::newRow("chat ignored") << KChat << QString() << QByteArray("ignoreClicked")
                                  << QByteArray(SIGNAL(chatNotificationIgnored()));
    // A file transfer shares the chat's signal: opening it must give chatNotificationAccepted().
    QTest::newRow("file transfer opened")
        << KFile << QString() << QByteArray("notificationClicked") << QByteArray(SIGNAL(chatNotificationAccepted()));
}

void TestNotificationManager::answersAndDismissalsClose()
{
    QFETCH(int, type);
    QFETCH(QString, sceneItem);
    QFETCH(QByteArray, sceneSignal);
    QFETCH(QByteArray, uiDataSignal);

    Communication* answered = communication();
    QPointer<CommunicationNotification> toaster = show(answered, type);
    QPointer<CommunicationNotification> other = show(communication(), type);
    QVERIFY(toaster && other);
    QSignalSpy spy(answered->uiData.get(), uiDataSignal.constData());

    QObject* root = toaster->rootObject();
    QVERIFY(root);
    // An empty item name means the signal belongs to the root of the scene itself, otherwise to
    // the named button inside it.
    QObject* item = sceneItem.isEmpty() ? root : root->findChild<QObject*>(sceneItem);
    QVERIFY2(item, qPrintable(sceneItem));
    QVERIFY(QMetaObject::invokeMethod(item, sceneSignal.constData()));

    // Checked without waiting: the scene's signal has to reach the UI object within the
    // invokeMethod() call.
    QCOMPARE(spy.count(), 1);
    QTRY_VERIFY(toaster.isNull());
    // The toaster of the other session must survive. In the chat and file rows it was above and
    // slides down; a later call already lies lowest and has to stay there.
    QVERIFY(other);
    QTRY_COMPARE_WITH_TIMEOUT(other->position(), expectedLayout({other->size()}).first(), KSlideTimeoutMs);
}

void TestNotificationManager::vanishedSessionClosesItsToaster()
{
    Communication* vanishing = communication();
    QPointer<CommunicationNotification> call = show(vanishing, KCall);
    QPointer<CommunicationNotification> chat = show(vanishing, KChat);
    CommunicationNotification* unrelated = show(communication(), KChat);
    QVERIFY(call && chat && unrelated);
    QCOMPARE(call->getSession(), vanishing->session.get());

    // Only the session is destroyed, its UI object lives on. One session's end must close both its
    // call and its chat toaster.
    vanishing->session.reset();

    QVERIFY(!vanishing->uiData->getSession());
    QTRY_VERIFY(call.isNull());
    QTRY_VERIFY(chat.isNull());
    // The UI object now gives a null session, so looking up null must not turn up a toaster that
    // belonged to the vanished one.
    QVERIFY(!m_Manager->findNotification(nullptr, KCall));
    QTRY_COMPARE_WITH_TIMEOUT(unrelated->position(), expectedLayout({unrelated->size()}).first(), KSlideTimeoutMs);
}

void TestNotificationManager::nullSessionIsLoggedAndShown()
{
    // A UI object without a session, created by hand because communication() makes one with a
    // session. For the same reason the toaster is added to m_Shown here rather than by show().
    Utils::CommunicationSessionUiData orphan(nullptr);
    TestSupport::LogWatch log;
    // QTest fails a test whose ignored message doesn't arrive, so this line also requires the
    // warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("invalid nullptr parameter"));

    QPointer<CommunicationNotification> toaster = m_Manager->showNotification(&orphan, KChat);
    m_Shown << toaster;

    QVERIFY(toaster && toaster->isVisible());
    QVERIFY(!toaster->getSession());
    bool logged = false;
    // Looks for any entry that mentions "destroyed" and ends in " failed", so the wording around
    // these may change without breaking the test.
    for (const QString& text : log.texts(4))
        logged = logged || (text.contains("destroyed") && text.endsWith(" failed"));
    QVERIFY2(logged, qPrintable(log.texts(4).join('\n')));
}

void TestNotificationManager::closeCallAndGuestNotifications()
{
    Communication* room = communication();
    Orq::Contacts::IContact firstGuest;
    Orq::Contacts::IContact secondGuest;
    QPointer<CommunicationNotification> call = show(room, KCall);
    QPointer<CommunicationNotification> chat = show(room, KChat);
    QPointer<CommunicationNotification> first = show(room, KGuest);
    QPointer<CommunicationNotification> second = show(room, KGuest);
    QPointer<CommunicationNotification> elsewhere = show(communication(), KGuest);
    QVERIFY(call && chat && first && second && elsewhere);
    // Two guests wait at one room, and the second also at another. Closing must therefore match
    // both the session and the guest.
    first->setGuestContact(&firstGuest);
    second->setGuestContact(&secondGuest);
    elsewhere->setGuestContact(&secondGuest);
    QCOMPARE(second->getGuestContact(), Orq::Contacts::ContactPtr(&secondGuest));

    // A null guest must not count as "any guest": this call has to leave both guest toasters of
    // the room open.
    m_Manager->closeGuestNotification(room->session.get(), Orq::Contacts::ContactPtr());
    m_Manager->closeGuestNotification(room->session.get(), &secondGuest);
    m_Manager->closeCallNotification(room->session.get());
    QTRY_VERIFY(second.isNull());
    QTRY_VERIFY(call.isNull());
    QVERIFY(chat && first && elsewhere);

    // Nothing of that kind left: nothing happens.
    m_Manager->closeCallNotification(room->session.get());
    m_Manager->closeGuestNotification(room->session.get(), &secondGuest);
    // Gives a close that was started by mistake time to take effect before the survivors are
    // checked again.
    QVERIFY(settle());
    QVERIFY(chat && first && elsewhere);
}

void TestNotificationManager::removeNotifications()
{
    // Here nothing has been shown yet, so this call tries the manager with an empty stack.
    m_Manager->removeNotifications();

    QList<QPointer<CommunicationNotification>> open;
    for (int type : {KCall, KChat, KGuest})
        open << show(communication(), type);
    m_Manager->removeNotifications();

    for (const QPointer<CommunicationNotification>& toaster : qAsConst(open))
        QTRY_VERIFY(toaster.isNull());
    // Deleted windows alone don't prove enough: the manager must have forgotten them too, or
    // findNotification() would still return something for these sessions.
    for (const auto& communication : m_Communications) {
        for (int type : {KCall, KChat, KGuest})
            QVERIFY(!m_Manager->findNotification(communication->session.get(), type));
    }
    // An empty stack shows a new toaster in the lowest place (once the slide of the closed ones is over).
    CommunicationNotification* fresh = show(communication(), KChat);
    QTRY_COMPARE_WITH_TIMEOUT(fresh->position(), expectedLayout({fresh->size()}).first(), KSlideTimeoutMs);
    QTimeLine* slide = slideOf(m_Manager.get());
    QVERIFY(slide);
    QTRY_COMPARE_WITH_TIMEOUT(slide->state(), QTimeLine::NotRunning, KSlideTimeoutMs);
    QVERIFY(settle());
    QCOMPARE(fresh->position(), expectedLayout({fresh->size()}).first());
}

void TestNotificationManager::showingKeepsTheFocus()
{
    // Stands for the window the user is typing in. It has to be active first, or the final
    // comparison would say nothing about focus being taken away.
    QWindow typing;
    typing.resize(200, 100);
    typing.show();
    typing.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&typing));

    CommunicationNotification* toaster = show(communication(), KChat);
    // A toaster would take the focus when it appears, so the check waits until it is on the screen
    // and its events have been handled.
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    QVERIFY(settle());

    QCOMPARE(QGuiApplication::focusWindow(), &typing);
}

void TestNotificationManager::scenesLoadWithoutWarnings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("scene");

    QTest::newRow("call") << KCall << "CallAnswerNotification.qml";
    QTest::newRow("chat") << KChat << "ChatNotification.qml";
    QTest::newRow("file transfer") << KFile << "ChatNotification.qml";
    QTest::newRow("guest") << KGuest << "GuestNotification.qml";
}

void TestNotificationManager::scenesLoadWithoutWarnings()
{
    QFETCH(int, type);
    QFETCH(QString, scene);

    Communication* incoming = communication();
    // Built directly rather than by the manager, so the scene is tested alone and cleanup() has
    // nothing to wait for. As a local it is destroyed before the session, which m_Communications
    // keeps until cleanup().
    CommunicationNotification toaster(incoming->uiData.get(), type, nullptr);
    // The watcher must exist before activate() and show(), or warnings given during those calls
    // would be missed.
    QmlWarnings warnings(toaster.engine());

    QVERIFY(toaster.activate());
    toaster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toaster));
    QVERIFY(settle());

    QCOMPARE(warnings.seen, QStringList());
    QVERIFY(toaster.source().toString().endsWith("/Notifications/" + scene));
    // The mask limits the comparison to these two flags; other window flags are free to differ.
    QCOMPARE(toaster.flags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
        Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QCOMPARE(toaster.property("session").value<QObject*>(), static_cast<QObject*>(incoming->session.get()));
    QCOMPARE(toaster.property("type").toInt(), type);
    auto* root = qobject_cast<QQuickItem*>(toaster.rootObject());
    QVERIFY(root);
    // The window takes its size from the scene's root item, and the manager stacks by window size,
    // so a mismatch would leave gaps or overlaps in the stack.
    QCOMPARE(toaster.size(), QSize(int(root->width()), int(root->height())));
    QVERIFY(toaster.height() >= 80 && toaster.width() >= 300);
}

void TestNotificationManager::sceneOutlivesItsUiObject()
{
    Communication* incoming = communication();
    QPointer<CommunicationNotification> toaster = show(incoming, KCall);
    QVERIFY(toaster);
    QmlWarnings warnings(toaster->engine());

    // The session stays alive, only the UI object goes. Bindings and handlers in the scene then
    // meet a null object, which QML reports as a warning if they use it unchecked.
    incoming->uiData.reset();
    QObject* decline = toaster->rootObject()->findChild<QObject*>("declineButton");
    QVERIFY(decline);
    QVERIFY(QMetaObject::invokeMethod(decline, "clicked"));
    QVERIFY(settle());

    QCOMPARE(warnings.seen, QStringList());
    // With no UI object left to take the answer, the click has no effect on the toaster; cleanup()
    // closes it.
    QVERIFY(toaster);
}

void TestNotificationManager::guestNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("a name") << "Robin Fell"
                            << "Robin Fell (guest) requests to join your room." << true;
    // "Bea" and "Al" sit on either side of the limit: three letters are accepted and shown, two
    // are replaced by "Unknown" and can't be accepted.
    QTest::newRow("three letters") << "Bea"
                                   << "Bea (guest) requests to join your room." << true;
    QTest::newRow("two letters") << "Al"
                                 << "Unknown (guest) requests to join your room." << false;
    QTest::newRow("no name") << ""
                             << "Unknown (guest) requests to join your room." << false;
}

// A guest is let in only by a name of more than two letters; the others can only be declined.
void TestNotificationManager::guestNames()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);

    Orq::Contacts::IContact guest;
    Orq::Contacts::ContactInfo info;
    info.displayName = name;
    // The name is filled in before the toaster gets the contact, so the message is worked out from
    // the complete data.
    guest.setInfo(info);

    CommunicationNotification* toaster = show(communication(), KGuest);
    QVERIFY(toaster);
    QmlWarnings warnings(toaster->engine());
    QSignalSpy changes(toaster, &CommunicationNotification::guestContactChanged);
    toaster->setGuestContact(Orq::Contacts::ContactPtr(&guest));
    // Setting the same guest again still tells the scene.
    toaster->setGuestContact(Orq::Contacts::ContactPtr(&guest));
    // Two calls with the same contact must give two signals. A setter that returned early on an
    // equal value would give one.
    QCOMPARE(changes.count(), 2);

    auto* root = qobject_cast<QQuickItem*>(toaster->rootObject());
    QVERIFY(root);
    QCOMPARE(root->property("message").toString(), text);
    QObject* accept = root->findChild<QObject*>("acceptButton");
    QVERIFY(accept);
    // The visible property of a QML item is true only if its parents are visible too, so this
    // covers the area around the button as well.
    QCOMPARE(accept->property("visible").toBool(), acceptable);
    QVERIFY(root->findChild<QObject*>("declineButton")->property("visible").toBool());
    QCOMPARE(warnings.seen, QStringList());
    toaster->dismiss();
}

void TestNotificationManager::guestAnswerReachesTheSession_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accept") << "acceptButton" << true;
    QTest::newRow("decline") << "declineButton" << false;
}

// The user's answer goes to the session with the guest's address, and the toaster closes.
void TestNotificationManager::guestAnswerReachesTheSession()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);

    Orq::Contacts::IContact guest;
    Orq::Contacts::ContactInfo info;
    // The name must have more than two letters, otherwise the accept button is hidden and the
    // first row could not click it.
    info.displayName = QStringLiteral("Robin Fell");
    info.imAddress = QStringLiteral("robin.fell@guests.example");
    guest.setInfo(info);

    Communication* room = communication();
    QPointer<CommunicationNotification> toaster = show(room, KGuest);
    QVERIFY(toaster);
    QmlWarnings warnings(toaster->engine());
    toaster->setGuestContact(Orq::Contacts::ContactPtr(&guest));
    // Unlike the tests that invoke a scene signal, this one sends a real mouse click, so the
    // window must be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(toaster));
    auto* item = qobject_cast<QQuickItem*>(toaster->rootObject()->findChild<QObject*>(button));
    QVERIFY(item);
    // Clicks the middle of the button. mapToScene() turns the item's own coordinates into those of
    // the window, which mouseClick() expects.
    QTest::mouseClick(toaster, Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());

    const QList<CommunicationSession::GuestAnswer> answers = room->session->guestAnswers();
    QCOMPARE(answers.size(), 1);
    // The session gets the guest's address, not the display name, so two guests of the same name
    // remain distinct.
    QCOMPARE(answers.first().jid, info.imAddress);
    QCOMPARE(answers.first().accepted, accepted);
    QTRY_VERIFY(toaster.isNull());
    QCOMPARE(warnings.seen, QStringList());
}

void TestNotificationManager::groupHeaders_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("header");
    QTest::newRow("call") << KCall << "Group Call";
    QTest::newRow("chat") << KChat << "Group Chat (Design review)";
}

// A session that becomes a group while its toaster shows says so in the toaster's header.
void TestNotificationManager::groupHeaders()
{
    QFETCH(int, type);
    QFETCH(QString, header);

    Communication* incoming = communication();
    // Set before showing, since the chat header of a group contains the title while the call
    // header leaves it out.
    incoming->uiData->setTitle(QStringLiteral("Design review"));
    CommunicationNotification* toaster = show(incoming, type);
    QVERIFY(toaster);
    QmlWarnings warnings(toaster->engine());
    auto* root = qobject_cast<QQuickItem*>(toaster->rootObject());
    QVERIFY(root);
    // Without this check, a header that read as a group from the start would pass the comparison
    // below.
    QVERIFY(root->property("header").toString() != header);

    // Adds the group flag to the current state, so the flags already set are kept. The header must
    // follow at once, as it is compared without waiting.
    incoming->session->setState(incoming->session->getState() | CommunicationSession::Group);
    QVERIFY(incoming->uiData->isGroup());
    QCOMPARE(root->property("header").toString(), header);
    QCOMPARE(warnings.seen, QStringList());
}

// The .moc file included after this holds the meta-object code for the class above. As that class
// is defined in a .cpp file, the include has to come after its definition.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestNotificationManager)
#include "tst_notificationmanager.moc"
