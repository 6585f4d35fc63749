/*
 * Writes the calling thread's stack to the log as a single record, one frame per line, or a short
 * notice when no frames were collected.
 */
#include "ZQ/Core/Backtrace.h"
#include "ZQ/Core/Logging/ApacheLogger.h"

#include <QStringList>

#include <cstdlib>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define ZQ_HAS_EXECINFO 1
#endif

namespace ZQ {
namespace Core {

namespace {
const int KMaxFrames = 64;
const int KWarningLevel = 3;
} // namespace

void do_backtrace()
{
    QStringList frames;
#ifdef ZQ_HAS_EXECINFO
    void* addresses[KMaxFrames];
    const int count = backtrace(addresses, KMaxFrames);
    char** symbols = backtrace_symbols(addresses, count);
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i)
        frames << (symbols ? QString::fromLocal8Bit(symbols[i])
                           : QStringLiteral("0x%1").arg(quintptr(addresses[i]), 0, 16));
    // backtrace_symbols returns one malloc'd block that also holds the strings, so this single
    // free comes after they were copied into frames; free accepts null.
    std::free(symbols);
#endif
    Logging::ApacheLogger record(__FILE__, __LINE__, Q_FUNC_INFO, KWarningLevel, "AppLogger");
    if (frames.isEmpty())
        record << "Backtrace: not available on this platform";
    else
        record << "Backtrace:\n" << frames.join(QLatin1Char('\n'));
}

} // namespace Core
} // namespace ZQ
