#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Orq {
namespace Simulation {

// The requests of one client object that the simulated server answers after its delay. The object
// is busy (not done) from the first request sent until the last one is answered. A negative delay
// holds the answers until answerHeld().
class PendingRequests
{
public:
    explicit PendingRequests(int delay)
        : m_Delay(delay)
    {
    }

    bool isDone() const { return m_Pending == 0; }
    void setDelay(int milliseconds) { m_Delay = milliseconds; }

    // Runs answer on owner's turn after the delay; done(bool) hears each change of being done.
    template <typename Answer, typename Done> void send(QObject* owner, Answer answer, Done done)
    {
        if (m_Pending++ == 0)
            done(false);
        auto finish = [this, answer, done] {
            answer();
            if (--m_Pending == 0)
                done(true);
        };
        if (m_Delay < 0)
            m_Held.append(finish);
        else
            QTimer::singleShot(m_Delay, owner, finish);
    }

    // Answers the requests held now in the order they were sent; a request that an answer sends
    // stays held. False when none was held.
    bool answerHeld()
    {
        if (m_Held.isEmpty())
            return false;
        const QList<std::function<void()>> held = std::move(m_Held);
        m_Held.clear();
        for (const std::function<void()>& answer : held)
            answer();
        return true;
    }

private:
    int m_Delay;
    int m_Pending = 0;
    QList<std::function<void()>> m_Held;
};

} // namespace Simulation
} // namespace Orq
