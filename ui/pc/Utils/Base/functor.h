#pragma once

#include <QObject>

#include <functional>

namespace Utils {

// A callable as a QObject with the slot exec(), so that any signal can run it. It owns what the
// callable captured.
class Functor : public QObject
{
    Q_OBJECT
public:
    Functor(std::function<void()> callable, QObject* parent);

    // Runs the callable once now and again on every emission of signal of target. The functor is a
    // child of parent.
    template <typename Target, typename Signal>
    static void connectAndExec(const std::function<void()>& callable, QObject* parent, Target* target, Signal signal)
    {
        Functor* functor = create(callable, parent);
        if (!QObject::connect(target, signal, functor, &Functor::exec))
            logFailedConnect();
        functor->exec();
    }

public slots:
    void exec();

private:
    static Functor* create(const std::function<void()>& callable, QObject* parent);
    static void logFailedConnect();

    std::function<void()> m_Callable;
};

} // namespace Utils
