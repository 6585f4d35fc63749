#include <ZQ/Core/LocalOffsets.h>

#include <QDateTime>

namespace ZQ {
namespace Core {

namespace {

int systemOffset(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).offsetFromUtc();
}

} // namespace

int LocalOffsets::at(qint64 msecs)
{
    if (msecs >= m_From && msecs < m_Until)
        return m_Offset;
    m_From = msecs;
    m_Offset = systemOffset(msecs);
    const qint64 day = 24 * 3600 * 1000;
    if (systemOffset(msecs + day) == m_Offset) {
        m_Until = msecs + day;
        return m_Offset;
    }
    // The change lies within the day: halve it down to the first millisecond of the next offset.
    qint64 same = msecs;
    qint64 changed = msecs + day;
    while (changed - same > 1) {
        const qint64 middle = same + (changed - same) / 2;
        (systemOffset(middle) == m_Offset ? same : changed) = middle;
    }
    m_Until = changed;
    return m_Offset;
}

} // namespace Core
} // namespace ZQ
