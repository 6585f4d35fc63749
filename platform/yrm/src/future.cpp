/*
 * Settles a future once, under a mutex, and announces the outcome by signal.
 */
#include <YRMClient/Future.h>

namespace YRMClient {

FutureBase::FutureBase(QObject* parent)
    : QObject(parent)
{
}

int FutureBase::getState() const
{
    QMutexLocker lock(&m_Mutex);
    return m_State;
}

void FutureBase::complete(bool succeeded)
{
    {
        QMutexLocker lock(&m_Mutex);
        if (m_State != Pending)
            return;
        m_State = succeeded ? Succeeded : Failed;
    }
    // Emitted after unlocking, so a directly connected slot can call getState().
    if (succeeded)
        emit success();
    else
        emit failure();
}

} // namespace YRMClient
