#pragma once

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <tuple>
#include <type_traits>

// One record of the program's own log: APP_LOG(2) << "text";
#define APP_LOG(level) ZQ::Core::Logging::ApacheLogger(__FILE__, __LINE__, Q_FUNC_INFO, (level), "AppLogger")

// Level-0 records on entering and leaving the enclosing scope.
#define APP_TRACE_SCOPE()                                                                                              \
    ZQ::Core::Logging::CTraceScope appTraceScope_(__FILE__, Q_FUNC_INFO, __LINE__, true, "AppLogger")

// QObject::connect whose failure is logged with the connect expression. Qt refuses a unique
// connection that already exists; that is what the caller asked for, not a failure.
#define CHECKED_CONNECT(...)                                                                                           \
    do {                                                                                                               \
        if (!QObject::connect(__VA_ARGS__) && !Utils::ConnectCheck::alreadyConnected(__VA_ARGS__))                     \
            APP_LOG(4) << #__VA_ARGS__ " failed";                                                                      \
    } while (false)

// Internal assertions never stop the program: they log and return a neutral value.
#define APP_ASSERT_RETURN(condition, neutral)                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            APP_LOG(4) << #condition " failed. Returning from failed assertion with return value";                     \
            return neutral;                                                                                            \
        }                                                                                                              \
    } while (false)

#define APP_ASSERT(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            APP_LOG(4) << #condition " failed. Returning from failed assertion";                                       \
            return;                                                                                                    \
        }                                                                                                              \
    } while (false)

// A condition that is only reported.
#define APP_CHECK(condition)                                                                                           \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            APP_LOG(4) << #condition " failed";                                                                        \
    } while (false)

namespace Utils {

namespace ConnectCheck {

template <typename T> bool live(const T&)
{
    return true;
}

template <typename T> bool live(T* const& pointer)
{
    return !std::is_base_of<QObject, T>::value || pointer;
}

template <typename T> bool live(const QPointer<T>& pointer)
{
    return !pointer.isNull();
}

template <typename T> const QObject* objectOf(T* pointer)
{
    return pointer;
}

template <typename T> const QObject* objectOf(const QPointer<T>& pointer)
{
    return pointer.data();
}

// A signal named by its signature may not exist; one named by its member function always does.
inline bool knownSignal(const QObject* sender, const char* signal)
{
    // SIGNAL() prefixes the signature with its kind.
    return signal && *signal
        && sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1).constData()) >= 0;
}

inline bool knownSignal(const QObject*, const QMetaMethod& signal)
{
    return signal.isValid() && signal.methodType() == QMetaMethod::Signal;
}

template <typename Signal> bool knownSignal(const QObject*, Signal)
{
    return true;
}

// True when connect refused a unique connection between live objects over a signal that exists:
// the connection is there already.
template <typename Sender, typename Signal, typename... Rest>
bool alreadyConnected(const Sender& senderArg, const Signal& signal, const Rest&... rest)
{
    using Last = std::decay_t<std::tuple_element_t<sizeof...(Rest) - 1, std::tuple<Rest...>>>;
    if constexpr (!std::is_same<Last, Qt::ConnectionType>::value) {
        return false;
    } else {
        const QObject* sender = objectOf(senderArg);
        const Qt::ConnectionType type = std::get<sizeof...(Rest) - 1>(std::tie(rest...));
        const bool allLive = (live(rest) && ...);
        return (type & Qt::UniqueConnection) && sender && allLive && knownSignal(sender, signal);
    }
}

template <typename Sender, typename Signal> bool alreadyConnected(const Sender&, const Signal&)
{
    return false;
}

} // namespace ConnectCheck

// An object's address as log records show it.
inline QString addressText(const QObject* object)
{
    if (!object)
        return QStringLiteral("NULL");
    return QStringLiteral("0x%1").arg(quintptr(object), 8, 16, QLatin1Char('0'));
}

} // namespace Utils
