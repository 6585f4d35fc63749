/*
 * Draws numbered test pictures and packs a run of them into a Motion JPEG AVI file.
 * writeVideoMessage encodes each frame through testPattern first, because the headers need the
 * frame count and the largest frame size. It then builds the file from the inside out: each inner
 * chunk is completed in a byte array, so its size is known when the enclosing chunk is written.
 * The small helpers produce the little-endian pieces of that nesting.
 */
#include <Orq/Simulation/TestPattern.h>

#include "orqlog.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

namespace Orq {
namespace Simulation {

QImage testPattern(const QSize& size, int frame, const QColor& band, const QString& label)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
    // Rounded up so that seven bars reach the right edge: a width of 320 gives 326 / 7 = 46, and 7
    // * 46 = 322 covers it. The painter clips the excess.
    const int barWidth = (size.width() + 6) / 7;
    for (int i = 0; i < 7; ++i)
        painter.fillRect(i * barWidth, 0, barWidth, size.height(), bars[i].darker(140));
    const int bandWidth = size.width() / 8;
    // The band moves 8 pixels a frame, enters from beyond the left edge and wraps once it has left
    // on the right. At width 320 it is 40 wide: frame 0 puts it at -40, frame 44 at 312, and frame
    // 45 is back at -40.
    painter.fillRect((frame * 8) % (size.width() + bandWidth) - bandWidth, 0, bandWidth, size.height(), band);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // Small pictures still get a label of 10 pixels; a height of 240 gives 20.
    font.setPixelSize(qMax(10, size.height() / 12));
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignBottom,
        QStringLiteral("%1  %2").arg(label).arg(frame));
    return image;
}

namespace {

// RIFF chunks: a four-character code, a little-endian size, the data padded to an even length.
void chunk(QDataStream& out, const char* code, const QByteArray& data)
{
    out.writeRawData(code, 4);
    // The size takes the stream's byte order, so callers set LittleEndian before they call. It
    // leaves out the padding byte: 5 bytes of data are written as size 5 followed by 6 bytes.
    out << quint32(data.size());
    out.writeRawData(data.constData(), data.size());
    if (data.size() % 2)
        out << quint8(0);
}

// Builds the data of a LIST chunk, which starts with its own type code; the caller still wraps the
// result with chunk().
QByteArray list(const char* type, const QByteArray& content)
{
    return QByteArray(type, 4) + content;
}

QByteArray littleEndian(const std::initializer_list<quint32>& values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (quint32 value : values)
        out << value;
    return bytes;
}

QByteArray fourcc(const char* code)
{
    return QByteArray(code, 4);
}

} // namespace

// Returns false when there is no GUI application, a frame cannot be encoded or the file cannot be
// written. framesPerSecond must be above zero, since the frame duration is divided by it.
bool writeVideoMessage(const QString& path, const QSize& size, int frames, int framesPerSecond, const QString& label)
{
    // Drawing the label needs the fonts of a GUI application.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        ORQ_LOG(3) << "Video message: no picture without a GUI application; " << path << " not written";
        return false;
    }
    QList<QByteArray> jpegs;
    quint32 largest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!testPattern(size, frame, QColor(255, 255, 255, 150), label).save(&buffer, "JPG", 80))
            return false;
        largest = qMax(largest, quint32(jpeg.size()));
        jpegs.append(jpeg);
    }
    const quint32 width = quint32(size.width());
    const quint32 height = quint32(size.height());
    const quint32 count = quint32(frames);

    // Starts with the type code, so the first frame's chunk lies at offset 4.
    QByteArray movi = fourcc("movi");
    QByteArray index;
    for (const QByteArray& jpeg : qAsConst(jpegs)) {
        // The index counts from the list's type code.
        index += fourcc("00dc") + littleEndian({0x10, quint32(movi.size()), quint32(jpeg.size())});
        // Appended after the index entry has taken movi.size() as this frame's offset. If the
        // first JPEG has 1001 bytes, the second entry's offset is 4 + 8 + 1002 = 1014.
        QDataStream out(&movi, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        chunk(out, "00dc", jpeg);
    }

    // The first value is the frame duration in microseconds, 66666 at 15 frames per second. The
    // second is an upper bound of the data rate, as if each frame were as big as the largest.
    const QByteArray mainHeader = littleEndian({quint32(1000000 / framesPerSecond), largest * quint32(framesPerSecond),
        0, 0x10, count, 0, 1, largest, width, height, 0, 0, 0, 0});
    QByteArray streamHeader = fourcc("vids") + fourcc("MJPG")
        + littleEndian({0, 0, 0, 1, quint32(framesPerSecond), 0, count, largest, 0xffffffff, 0});
    {
        QDataStream out(&streamHeader, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << qint16(0) << qint16(0) << qint16(width) << qint16(height);
    }
    // The 40 is this structure's own length: 12 bytes here, 4 from the two 16-bit fields, 4 for
    // the code and 20 for the last five values. The 16-bit fields need a stream of their own
    // because littleEndian() writes 32 bits per value.
    QByteArray format = littleEndian({40, width, height});
    {
        QDataStream out(&format, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint16(1) << quint16(24);
    }
    format += fourcc("MJPG") + littleEndian({width * height * 3, 0, 0, 0, 0});

    QByteArray streamList;
    {
        QDataStream out(&streamList, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        chunk(out, "strh", streamHeader);
        chunk(out, "strf", format);
    }
    QByteArray headerList;
    {
        QDataStream out(&headerList, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        chunk(out, "avih", mainHeader);
        chunk(out, "LIST", list("strl", streamList));
    }
    QByteArray riff = fourcc("AVI ");
    {
        QDataStream out(&riff, QIODevice::Append);
        out.setByteOrder(QDataStream::LittleEndian);
        chunk(out, "LIST", list("hdrl", headerList));
        chunk(out, "LIST", movi);
        chunk(out, "idx1", index);
    }

    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ORQ_LOG(3) << "Video message: cannot write " << path;
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    chunk(out, "RIFF", riff);
    // The target is replaced only here; a write that failed earlier makes commit() return false
    // and leaves an existing file as it was.
    return file.commit();
}

} // namespace Simulation
} // namespace Orq
