#pragma once

// What the benchmarks read of a process: its memory, its processor time, the pages it touched, and
// the median of their runs.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <ctime>
#include <sys/resource.h>

namespace Measure {

// A field in KiB of one of a process's files in /proc ("VmRSS:" of "status", say); -1 when it
// cannot be read.
inline long procFieldKiB(const QString& path, const QByteArray& field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The resident memory of a process (this one for 0), in KiB; -1 when it cannot be read.
inline long residentKiB(qint64 pid = 0)
{
    return procFieldKiB(
        pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"), "VmRSS:");
}

// The resident memory of this process in KiB, split by where it lies: the C library's main heap,
// other anonymous mappings (the heaps of other threads, large blocks, the JavaScript engine's own
// memory) and mapped files (the program's code and libraries, fonts).
struct ResidentParts
{
    long heap = 0;
    long anonymous = 0;
    long files = 0;
};
inline ResidentParts residentParts()
{
    ResidentParts parts;
    QFile file(QStringLiteral("/proc/self/smaps"));
    if (!file.open(QIODevice::ReadOnly))
        return parts;
    long* current = nullptr;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty() || fields.first().isEmpty())
            continue;
        if (!fields.first().endsWith(':')) {
            // A mapping's first line: addresses, permissions, offset, device, inode and maybe a name.
            const QByteArray name = fields.size() > 5 ? fields.at(5) : QByteArray();
            current = name == "[heap]" ? &parts.heap
                : name.isEmpty()       ? &parts.anonymous
                : name.startsWith('/') ? &parts.files
                                       : nullptr;
        } else if (current && fields.first() == "Rss:" && fields.size() > 1) {
            *current += fields.at(1).toLong();
        }
    }
    return parts;
}

// The pages this process has touched for the first time so far (minor page faults), every thread.
inline long minorPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The memory this process has in huge pages (2 MB each, given to its heap where it asked), in KiB.
inline long anonHugePagesKiB()
{
    return qMax(0L, procFieldKiB(QStringLiteral("/proc/self/smaps_rollup"), "AnonHugePages:"));
}

// The processor time of this process (every thread, user and system), in ms: steadier than the
// wall clock on a machine that others load.
inline double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The processor time of the calling thread, in µs.
inline double threadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// The median of the values; 0 for none.
template <typename Values> double median(Values values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    if (n == 0)
        return 0;
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them; "?" when unreadable.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("?");
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() < 3 ? QByteArrayLiteral("?") : fields.mid(0, 3).join(' ');
}

// A size a benchmark takes from the environment, the fallback when unset or not a count.
inline int sizeFromEnvironment(const char* name, int fallback)
{
    bool valid = false;
    const int size = qEnvironmentVariableIntValue(name, &valid);
    return valid && size >= 0 ? size : fallback;
}

} // namespace Measure
