#pragma once

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QObject>

// One record of the program's own log: APP_LOG(2) << "text";
#define APP_LOG(level) ZQ::Core::Logging::ApacheLogger(__FILE__, __LINE__, Q_FUNC_INFO, (level), "AppLogger")

// Level-0 records on entering and leaving the enclosing scope.
#define APP_TRACE_SCOPE()                                                                                              \
    ZQ::Core::Logging::CTraceScope appTraceScope_(__FILE__, Q_FUNC_INFO, __LINE__, true, "AppLogger")

// QObject::connect whose failure is logged with the connect expression.
#define CHECKED_CONNECT(...)                                                                                           \
    do {                                                                                                               \
        if (!QObject::connect(__VA_ARGS__))                                                                            \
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

// An object's address as log records show it.
inline QString addressText(const QObject* object)
{
    if (!object)
        return QStringLiteral("NULL");
    return QStringLiteral("0x%1").arg(quintptr(object), 8, 16, QLatin1Char('0'));
}

} // namespace Utils
