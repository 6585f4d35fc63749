/*
 * Builds length-prefixed frames and reassembles them from a stream cut at arbitrary points. Status
 * drives the reader: feed() fills header, then payload, and takeFrame() rearms it, so a caller
 * alternates the two until its bytes are used up.
 */
#include "singleinstanceframe.h"

#include <QtEndian>

#include <cstring>

namespace SingleInstanceFrame {

QByteArray encode(const QByteArray& payload)
{
    QByteArray frame(HeaderSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    return frame + payload;
}

Reader::Reader(quint32 maxPayload)
    : m_MaxPayload(maxPayload)
{
}

qint64 Reader::bytesWanted() const
{
    if (m_Status != Status::NeedMore)
        return 0;
    if (m_HeaderFill < HeaderSize)
        return HeaderSize - m_HeaderFill;
    return qint64(m_Length) - m_Payload.size();
}

qint64 Reader::feed(const char* data, qint64 size)
{
    qint64 taken = 0;
    while (taken < size && m_Status == Status::NeedMore) {
        if (m_HeaderFill < HeaderSize) {
            const int part = int(qMin<qint64>(HeaderSize - m_HeaderFill, size - taken));
            memcpy(m_Header + m_HeaderFill, data + taken, size_t(part));
            m_HeaderFill += part;
            taken += part;
            // Without this stop, a partial header would pass the completeness check below, as
            // length and payload size are both still 0.
            if (m_HeaderFill < HeaderSize)
                break;
            m_Length = qFromBigEndian<quint32>(m_Header);
            // Must precede the cap check, which the null marker could otherwise fail.
            if (m_Length == NullLength)
                m_Length = 0;
            if (m_Length > m_MaxPayload) {
                m_Status = Status::TooLarge;
                break;
            }
        } else {
            const int part = int(qMin<qint64>(bytesWanted(), size - taken));
            m_Payload.append(data + taken, part);
            taken += part;
        }
        // Also checked right after the header, so a zero-length frame finishes without further
        // bytes.
        if (quint32(m_Payload.size()) == m_Length)
            m_Status = Status::FrameReady;
    }
    return taken;
}

QByteArray Reader::takeFrame()
{
    if (m_Status != Status::FrameReady)
        return QByteArray();
    QByteArray payload;
    // The swap leaves m_Payload empty, which bytesWanted() relies on for the next frame.
    payload.swap(m_Payload);
    m_HeaderFill = 0;
    m_Length = 0;
    m_Status = Status::NeedMore;
    return payload;
}

} // namespace SingleInstanceFrame
