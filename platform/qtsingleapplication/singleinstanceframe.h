#pragma once

#include <QByteArray>
#include <QtGlobal>

// The hand-over frame between a later start and the running instance: a big-endian quint32 length
// and that many UTF-8 bytes, as QDataStream writes a QByteArray.
namespace SingleInstanceFrame {

constexpr int HeaderSize = 4;
// QDataStream's length for a null QByteArray; read as an empty message.
constexpr quint32 NullLength = 0xFFFFFFFFu;

QByteArray encode(const QByteArray& payload);

// Reads the frames of one connection from bytes handed over in pieces of any size. It never holds
// more than one frame's header and payload: feed() stops at the end of the current frame, and a
// header that announces more than the cap stops the reader for good.
class Reader
{
public:
    enum class Status {
        NeedMore,
        FrameReady,
        TooLarge,
    };

    explicit Reader(quint32 maxPayload);

    // Takes bytes up to the end of the current frame and returns how many it took: none while a
    // finished frame waits for takeFrame() or after a frame over the cap.
    qint64 feed(const char* data, qint64 size);
    Status status() const { return m_Status; }
    // The finished frame's payload; the reader then starts on the next frame.
    QByteArray takeFrame();

    // What the current frame still lacks; 0 unless status() is NeedMore.
    qint64 bytesWanted() const;
    // Header and payload bytes of the current frame held so far.
    qint64 bufferedBytes() const { return m_HeaderFill + m_Payload.size(); }
    quint32 maxPayload() const { return m_MaxPayload; }

private:
    quint32 m_MaxPayload;
    char m_Header[HeaderSize] = {};
    int m_HeaderFill = 0;
    quint32 m_Length = 0;
    QByteArray m_Payload;
    Status m_Status = Status::NeedMore;
};

} // namespace SingleInstanceFrame
