// libFuzzer target of the single-instance frame reader.
//
// Input: one byte of switches, one byte for the payload cap, then records of a length byte and that
// many bytes. Bit 0 clear: the records are the pieces in which an arbitrary byte stream arrives,
// and what the reader makes of it is compared with a plain reading of the whole stream. Bit 0 set:
// the records are payloads (length byte 255: a null payload), framed as the sender frames them and
// cut into pieces whose sizes come from the input again; every payload must come out as it went in.
// Bit 1 gives the reader the program's own cap instead of the one from the input.
// Every step checks that the reader holds no more than one header and one payload of the cap,
// stops only at the end of a frame or at a header over the cap, and takes nothing once stopped.

#include "singleinstanceframe.h"

#include <QByteArray>
#include <QList>

#include <cstdio>
#include <cstdlib>

namespace {

using SingleInstanceFrame::Reader;

constexpr quint32 kProgramCap = 2u * 1024 * 1024;

[[noreturn]] void fail(const char* what, const QByteArray& stream)
{
    std::fprintf(stderr, "%s\nstream (%d bytes): %s\n", what, stream.size(), stream.left(512).toHex(' ').constData());
    std::abort();
}

struct Reading
{
    QList<QByteArray> frames;
    qint64 taken = 0;
    bool tooLarge = false;
};

// The whole stream at once, the simplest way.
Reading readWhole(const QByteArray& stream, quint32 cap)
{
    Reading reading;
    qint64 at = 0;
    while (stream.size() - at >= SingleInstanceFrame::HeaderSize) {
        const auto byte = [&](int i) { return quint32(quint8(stream.at(int(at) + i))); };
        quint32 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
        if (length == SingleInstanceFrame::NullLength)
            length = 0;
        if (length > cap) {
            reading.tooLarge = true;
            reading.taken = at + SingleInstanceFrame::HeaderSize;
            return reading;
        }
        if (stream.size() - at - SingleInstanceFrame::HeaderSize < qint64(length))
            break;
        reading.frames << stream.mid(int(at) + SingleInstanceFrame::HeaderSize, int(length));
        at += SingleInstanceFrame::HeaderSize + length;
    }
    // An unfinished frame is taken in as far as it goes.
    reading.taken = stream.size();
    return reading;
}

// The pieces one after another, as a connection delivers them.
Reading readPieces(const QList<QByteArray>& pieces, quint32 cap, const QByteArray& stream)
{
    Reader reader(cap);
    Reading reading;
    for (const QByteArray& piece : pieces) {
        qint64 offset = 0;
        while (offset < piece.size()) {
            const Reader::Status before = reader.status();
            const qint64 given = piece.size() - offset;
            const qint64 taken = reader.feed(piece.constData() + offset, given);
            if (taken < 0 || taken > given)
                fail("took more than it was given", stream);
            if (before != Reader::Status::NeedMore && taken != 0)
                fail("took bytes while stopped", stream);
            if (reader.status() == Reader::Status::NeedMore && (taken != given || reader.bytesWanted() <= 0))
                fail("stopped short of the end of a frame", stream);
            if (reader.bufferedBytes() > SingleInstanceFrame::HeaderSize + qint64(cap))
                fail("holds more than a frame of the cap", stream);
            if (reader.status() != Reader::Status::NeedMore && reader.bytesWanted() != 0)
                fail("wants bytes while stopped", stream);
            offset += taken;
            reading.taken += taken;
            if (reader.status() == Reader::Status::FrameReady) {
                const qint64 buffered = reader.bufferedBytes();
                const QByteArray frame = reader.takeFrame();
                if (buffered != SingleInstanceFrame::HeaderSize + frame.size())
                    fail("buffered bytes differ from the frame", stream);
                if (reader.bufferedBytes() != 0 || reader.status() != Reader::Status::NeedMore)
                    fail("not ready for the next frame", stream);
                reading.frames << frame;
            } else if (reader.status() == Reader::Status::TooLarge) {
                reading.tooLarge = true;
                break;
            }
        }
    }
    return reading;
}

// Records of a length byte and that many bytes; a short last record keeps what there is.
QList<QByteArray> records(const uint8_t* data, size_t size, QList<bool>* nulls = nullptr)
{
    QList<QByteArray> result;
    size_t at = 0;
    while (at < size) {
        const size_t length = data[at++];
        const size_t available = qMin(length, size - at);
        result << QByteArray(reinterpret_cast<const char*>(data + at), int(available));
        if (nulls)
            *nulls << (length == 255);
        at += available;
    }
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t switches = data[0];
    const quint32 cap = (switches & 2) ? kProgramCap : data[1];
    const uint8_t* body = data + 2;
    const size_t bodySize = size - 2;

    if (!(switches & 1)) {
        const QList<QByteArray> pieces = records(body, bodySize);
        QByteArray stream;
        for (const QByteArray& piece : pieces)
            stream += piece;
        const Reading expected = readWhole(stream, cap);
        const Reading got = readPieces(pieces, cap, stream);
        if (got.frames != expected.frames)
            fail("frames differ from a reading of the whole stream", stream);
        if (got.tooLarge != expected.tooLarge || got.taken != expected.taken)
            fail("stopped elsewhere than a reading of the whole stream", stream);
        return 0;
    }

    QList<bool> nulls;
    const QList<QByteArray> payloads = records(body, bodySize, &nulls);
    QByteArray stream;
    QList<QByteArray> sent;
    for (int i = 0; i < payloads.size(); ++i) {
        const QByteArray payload = nulls.at(i) ? QByteArray() : payloads.at(i);
        if (quint32(payload.size()) > cap)
            continue;
        if (payload.isNull()) {
            // What QDataStream writes for a null QByteArray.
            stream += QByteArray(SingleInstanceFrame::HeaderSize, '\xff');
        } else {
            stream += SingleInstanceFrame::encode(payload);
        }
        sent << payload;
    }
    QList<QByteArray> pieces;
    for (int at = 0, turn = 0; at < stream.size(); ++turn) {
        const int length = 1 + (bodySize ? body[size_t(turn) % bodySize] % 64 : 0);
        pieces << stream.mid(at, length);
        at += length;
    }
    const Reading got = readPieces(pieces, cap, stream);
    if (got.tooLarge || got.taken != stream.size())
        fail("well-formed frames not all read", stream);
    // A null payload comes out empty, which QByteArray takes as equal.
    if (got.frames != sent)
        fail("frames out differ from frames in", stream);
    return 0;
}
