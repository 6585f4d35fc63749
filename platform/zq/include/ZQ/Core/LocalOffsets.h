#pragma once

#include <QtGlobal>

namespace ZQ {
namespace Core {

// The local time's offset from UTC, in seconds, for instants near each other in time. Asking the
// system for every instant re-reads its time zone each time (tens of microseconds apiece); an
// offset holds until the next daylight-saving change, which is found by halving the day it falls in.
class LocalOffsets
{
public:
    int at(qint64 msecsSinceEpoch);

private:
    qint64 m_From = 0;
    qint64 m_Until = 0;
    int m_Offset = 0;
};

} // namespace Core
} // namespace ZQ
