#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QObject>

namespace YRMClient {

// A result that comes later. It completes once: success() or failure() is emitted a single time.
class FutureBase : public QObject
{
    Q_OBJECT
public:
    enum State : int { Pending = 0, Succeeded = 1, Failed = 2 };

    explicit FutureBase(QObject* parent = nullptr);

    int getState() const;

signals:
    void success();
    void failure();

protected:
    // Moves a pending future to its end state and emits the signal; later calls do nothing.
    void complete(bool succeeded);
    mutable QMutex m_Mutex;

private:
    State m_State = Pending;
};

template <typename T> class Future : public FutureBase
{
public:
    explicit Future(QObject* parent = nullptr)
        : FutureBase(parent)
    {
    }

    // The result, copied under the future's lock; a default value unless the future succeeded.
    T getResult() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_Result;
    }

    void setResult(const T& result)
    {
        {
            QMutexLocker lock(&m_Mutex);
            m_Result = result;
        }
        complete(true);
    }
    void setFailed() { complete(false); }

private:
    T m_Result{};
};

} // namespace YRMClient
