#pragma once

// Waits that stand for turns of the event loop or for the program's own timers, so that a test never
// guesses a time.

#include <QAbstractEventDispatcher>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace TestSupport {

// A ceiling for waits on things the program does at once; only a broken program reaches it.
constexpr int KEventCeilingMs = 5000;

// Returns once every call queued so far has run: posted events, queued connections, Qt.callLater and timers
// of no delay. Calls queued behind them run only after they have.
inline bool queuedCallsRan()
{
    QObject marker;
    bool posted = false;
    QMetaObject::invokeMethod(
        &marker, [&posted] { posted = true; }, Qt::QueuedConnection);
    // A timer object of its own: Qt turns a single shot of no delay into a queued call, which would not
    // come after the timers of no delay started before it.
    QTimer timer;
    timer.setSingleShot(true);
    bool timed = false;
    QObject::connect(&timer, &QTimer::timeout, &marker, [&timed] { timed = true; });
    timer.start(0);
    return QTest::qWaitFor([&posted, &timed] { return posted && timed; }, KEventCeilingMs);
}

// The timers QTimer::singleShot started on this thread that have not fired yet: Qt keeps them as children of
// the thread's event dispatcher until they fire.
inline QList<QPointer<QObject>> pendingSingleShots()
{
    QList<QPointer<QObject>> pending;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        for (QObject* child : dispatcher->children()) {
            if (child->inherits("QSingleShotTimer"))
                pending << child;
        }
    }
    return pending;
}

// Notes the single-shot timers pending when made, so as to wait for those started after it.
class SingleShotsStarted
{
public:
    SingleShotsStarted()
        : m_Before(pendingSingleShots())
    {
    }

    // Returns once every single-shot timer started since this was made has fired (whatever their delays,
    // which stay the program's) and the calls they queued have run.
    bool fired() const
    {
        QList<QPointer<QObject>> started;
        int longest = 0;
        for (const QPointer<QObject>& timer : pendingSingleShots()) {
            if (m_Before.contains(timer))
                continue;
            started << timer;
            for (const QAbstractEventDispatcher::TimerInfo& info :
                QAbstractEventDispatcher::instance()->registeredTimers(timer))
                longest = qMax(longest, info.interval);
        }
        const bool allFired = QTest::qWaitFor(
            [&started] {
                return std::all_of(
                    started.cbegin(), started.cend(), [](const QPointer<QObject>& timer) { return timer.isNull(); });
            },
            longest + KEventCeilingMs);
        return allFired && queuedCallsRan();
    }

private:
    QList<QPointer<QObject>> m_Before;
};

// Runs change, then returns once every single-shot timer it started has fired and what they queued has run.
template <typename Change> bool singleShotsFiredAfter(Change change)
{
    const SingleShotsStarted started;
    change();
    return started.fired();
}

} // namespace TestSupport
