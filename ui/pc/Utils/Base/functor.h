#pragma once

#include <QObject>

#include <functional>

namespace Utils {

// A callable as a QObject with the slot exec(), so that any signal, named by its signature
// string, can run it. It owns what the callable captured.
class Functor : public QObject
{
    Q_OBJECT
public:
    Functor(std::function<void()> callable, QObject* parent);

    // Runs the callable once now and again on every emission of signal (a SIGNAL() string) of
    // target. The functor is a child of parent.
    static void connectAndExec(
        const std::function<void()>& callable, QObject* parent, QObject* target, const char* signal);

public slots:
    void exec();

private:
    std::function<void()> m_Callable;
};

} // namespace Utils
