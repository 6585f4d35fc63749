#pragma once

#include <QObject>
#include <QTimer>

namespace Orq {
namespace Simulation {

// The requests of one client object that the simulated server answers after its delay. The object
// is busy (not done) from the first request sent until the last one is answered.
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
        QTimer::singleShot(m_Delay, owner, [this, answer, done] {
            answer();
            if (--m_Pending == 0)
                done(true);
        });
    }

private:
    int m_Delay;
    int m_Pending = 0;
};

} // namespace Simulation
} // namespace Orq
