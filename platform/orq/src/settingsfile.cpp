#include "settingsfile.h"

#include <Orq/Settings.h>

#include "orqlog.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdio>

namespace Orq {

const qint64 Settings::KMaxFileSize = 4 * 1024 * 1024;

namespace SettingsFile {
namespace {

const char KHexDigits[] = "0123456789ABCDEF";

bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool isHexDigit(uint ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int hexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Reading

// One logical line: [start, end) without its comment; equals is the first '=' outside quotes or -1.
// A backslash keeps the next character (a line break too) inside the line.
bool nextLine(const QByteArray& data, int& pos, int& start, int& end, int& equals)
{
    const int size = data.size();
    for (;;) {
        while (pos < size && (isSpace(data.at(pos)) || data.at(pos) == '\n' || data.at(pos) == '\r'))
            ++pos;
        if (pos >= size)
            return false;
        if (data.at(pos) != ';')
            break;
        while (pos < size && data.at(pos) != '\n' && data.at(pos) != '\r')
            ++pos;
    }
    start = pos;
    equals = -1;
    bool quoted = false;
    while (pos < size) {
        const char ch = data.at(pos);
        if (ch == '\\') {
            pos += 2;
            // A continued line may end in "\r\n" or "\n\r".
            const char broken = pos <= size ? data.at(pos - 1) : '\0';
            if ((broken == '\n' || broken == '\r') && pos < size && (data.at(pos) == '\n' || data.at(pos) == '\r')
                && data.at(pos) != broken)
                ++pos;
            continue;
        }
        if (ch == '"') {
            quoted = !quoted;
        } else if (!quoted && (ch == '\n' || ch == '\r' || ch == ';')) {
            break;
        } else if (!quoted && ch == '=' && equals < 0) {
            equals = pos;
        }
        ++pos;
    }
    end = qMin(pos, size);
    // A comment runs to the end of the line.
    while (pos < size && data.at(pos) != '\n' && data.at(pos) != '\r')
        ++pos;
    return true;
}

QString unescapeKey(const QByteArray& data, int from, int to)
{
    QString key;
    key.reserve(to - from);
    for (int i = from; i < to;) {
        const char ch = data.at(i);
        if (ch == '\\') {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (ch == '%') {
            const bool wide = i + 1 < to && data.at(i + 1) == 'U';
            const int first = wide ? i + 2 : i + 1;
            const int digits = wide ? 4 : 2;
            int code = 0;
            bool ok = first + digits <= to;
            for (int d = 0; ok && d < digits; ++d) {
                const int v = hexValue(data.at(first + d));
                ok = v >= 0;
                code = code * 16 + v;
            }
            if (ok) {
                key += QChar(ushort(code));
                i = first + digits;
                continue;
            }
        }
        key += QLatin1Char(ch);
        ++i;
    }
    return key;
}

QVariant textToValue(const QString& text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.endsWith(QLatin1Char(')'))) {
        const auto numbers = [&text](int open, int count, QList<int>& out) {
            const QStringList parts = text.mid(open + 1, text.size() - open - 2).split(QLatin1Char(' '));
            if (parts.size() != count)
                return false;
            for (const QString& part : parts)
                out << part.toInt();
            return true;
        };
        QList<int> n;
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return text.mid(11, text.size() - 12).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.mid(8, text.size() - 9);
        if (text.startsWith(QLatin1String("@Variant(")))
            return QVariant::fromValue(SerializedValue{text.mid(9, text.size() - 10).toLatin1()});
        if (text.startsWith(QLatin1String("@Rect(")) && numbers(5, 4, n))
            return QRect(n.at(0), n.at(1), n.at(2), n.at(3));
        if (text.startsWith(QLatin1String("@Size(")) && numbers(5, 2, n))
            return QSize(n.at(0), n.at(1));
        if (text.startsWith(QLatin1String("@Point(")) && numbers(6, 2, n))
            return QPoint(n.at(0), n.at(1));
        if (text == QLatin1String("@Invalid()"))
            return QVariant();
    }
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return text;
}

void chopSpaces(QString& text)
{
    int n = text.size();
    while (n > 0 && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t')))
        --n;
    text.truncate(n);
}

// The value text of a line: quotes, escapes and, outside quotes, commas that make a list.
QVariant unescapeValue(const QByteArray& data, int from, int to)
{
    QStringList items;
    QString current;
    bool list = false;
    bool quoted = false;
    bool currentQuoted = false;
    int i = from;
    const auto skipSpaces = [&] {
        while (i < to && isSpace(data.at(i)))
            ++i;
    };
    skipSpaces();
    while (i < to) {
        const char ch = data.at(i);
        if (ch == '\\') {
            if (++i >= to)
                break;
            const char escaped = data.at(i++);
            switch (escaped) {
            case 'a':
                current += QLatin1Char('\a');
                break;
            case 'b':
                current += QLatin1Char('\b');
                break;
            case 'f':
                current += QLatin1Char('\f');
                break;
            case 'n':
                current += QLatin1Char('\n');
                break;
            case 'r':
                current += QLatin1Char('\r');
                break;
            case 't':
                current += QLatin1Char('\t');
                break;
            case 'v':
                current += QLatin1Char('\v');
                break;
            case '"':
            case '?':
            case '\'':
            case '\\':
                current += QLatin1Char(escaped);
                break;
            case 'x': {
                uint code = 0;
                const int first = i;
                while (i < to && isHexDigit(uchar(data.at(i))))
                    code = (code << 4 | uint(hexValue(data.at(i++)))) & 0xFFFF;
                if (i > first)
                    current += QChar(ushort(code));
                break;
            }
            case '\n':
            case '\r':
                // A continued line.
                if (i < to && (data.at(i) == '\n' || data.at(i) == '\r') && data.at(i) != escaped)
                    ++i;
                break;
            default:
                if (escaped >= '0' && escaped <= '7') {
                    uint code = uint(escaped - '0');
                    while (i < to && data.at(i) >= '0' && data.at(i) <= '7')
                        code = (code << 3 | uint(data.at(i++) - '0')) & 0xFFFF;
                    current += QChar(ushort(code));
                }
                // Any other escaped character is dropped.
                break;
            }
            continue;
        }
        if (ch == '"') {
            ++i;
            currentQuoted = true;
            quoted = !quoted;
            if (!quoted)
                skipSpaces();
            continue;
        }
        if (ch == ',' && !quoted) {
            if (!currentQuoted)
                chopSpaces(current);
            list = true;
            items << current;
            current.clear();
            currentQuoted = false;
            ++i;
            skipSpaces();
            continue;
        }
        current += QLatin1Char(ch);
        ++i;
    }
    if (!currentQuoted)
        chopSpaces(current);
    if (!list)
        return textToValue(current);
    items << current;
    QVariantList values;
    bool allText = true;
    for (const QString& item : qAsConst(items)) {
        values << textToValue(item);
        allText = allText && values.last().userType() == QMetaType::QString;
    }
    return allText ? QVariant(items) : QVariant(values);
}

QString sectionPrefix(const QByteArray& name)
{
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + QLatin1Char('/');
    return unescapeKey(name, 0, name.size()) + QLatin1Char('/');
}

// Writing

// Every byte, NULs included.
QString latin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

void escapeKey(const QString& key, QByteArray& out)
{
    for (const QChar c : key) {
        const uint ch = c.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_'
            || ch == '-' || ch == '.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += KHexDigits[ch >> 4];
            out += KHexDigits[ch & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += KHexDigits[(ch >> shift) & 0xF];
        }
    }
}

void escapeText(const QString& text, QByteArray& out)
{
    const int start = out.size();
    bool needsQuotes = false;
    // After a numeric escape a hex digit would join the number, so it is escaped too.
    bool escapeHexDigit = false;
    for (const QChar c : text) {
        const uint ch = c.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        if (escapeHexDigit && isHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(ch);
            break;
        default:
            if (ch <= 0x1F || ch >= 0x7F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeHexDigit = true;
            } else {
                out += char(ch);
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString valueToText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + latin1(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QString:
        // A NUL would end the text for some readers.
        if (value.toString().contains(QChar::Null))
            return QStringLiteral("@String(") + value.toString() + QLatin1Char(')');
        Q_FALLTHROUGH();
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Double: {
        const QString text = value.toString();
        return text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    default:
        break;
    }
    QByteArray bytes;
    if (value.userType() == qMetaTypeId<SerializedValue>()) {
        // Read undecoded, written back as it came.
        bytes = value.value<SerializedValue>().bytes;
    } else {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
    }
    return QStringLiteral("@Variant(") + latin1(bytes) + QLatin1Char(')');
}

void escapeValue(const QVariant& value, QByteArray& out)
{
    const int type = value.userType();
    const bool list = type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        escapeText(valueToText(value), out);
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        escapeText(valueToText(items.at(i)), out);
    }
}

bool readFile(QIODevice& device, QSettings::SettingsMap& map)
{
    if (device.size() > Settings::KMaxFileSize)
        return false;
    return parse(device.read(Settings::KMaxFileSize + 1), map);
}

bool writeFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    const QByteArray data = serialize(map);
    return device.write(data) == data.size();
}

struct SetAside
{
    QMutex mutex;
    QStringList files;
    // Where each went, in the same order; empty where it could not be moved.
    QStringList keptAs;
};

SetAside& setAside()
{
    static SetAside s;
    return s;
}

QString asideName(const QString& file)
{
    const QString base
        = file + QStringLiteral(".bad-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = base;
    for (int n = 1; QFileInfo(name).exists() || QFileInfo(name).isSymLink(); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace

QSettings::Format format()
{
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("ini"), &readFile, &writeFile, Qt::CaseSensitive);
    return registered;
}

Fault inspect(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return Fault::None;
    if (info.exists() && !info.isFile())
        return Fault::NotAFile;
    if (info.size() > Settings::KMaxFileSize)
        return Fault::TooLarge;
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return Fault::Unreadable;
    const QByteArray data = device.read(Settings::KMaxFileSize + 1);
    if (data.size() > Settings::KMaxFileSize)
        return Fault::TooLarge;
    QSettings::SettingsMap map;
    return parse(data, map) ? Fault::None : Fault::Malformed;
}

QString faultText(Fault fault)
{
    switch (fault) {
    case Fault::None:
        break;
    case Fault::NotAFile:
        return QStringLiteral("is not a file");
    case Fault::TooLarge:
        return QStringLiteral("is larger than %1 bytes").arg(Settings::KMaxFileSize);
    case Fault::Unreadable:
        return QStringLiteral("cannot be opened for reading");
    case Fault::Malformed:
        return QStringLiteral("is not a settings file");
    }
    return QString();
}

bool parse(const QByteArray& data, QSettings::SettingsMap& map)
{
    bool ok = true;
    // Our writer escapes every control character; raw ones mean the file is something else.
    for (const char ch : data) {
        if (uchar(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
            return false;
    }
    QString section;
    int pos = 0;
    int start = 0;
    int end = 0;
    int equals = -1;
    while (nextLine(data, pos, start, end, equals)) {
        if (data.at(start) == '[') {
            int close = data.indexOf(']', start);
            if (close < 0 || close >= end) {
                ok = false;
                close = end;
            }
            section = sectionPrefix(data.mid(start + 1, close - start - 1).trimmed());
            continue;
        }
        if (equals < 0) {
            ok = false;
            continue;
        }
        int keyEnd = equals;
        while (keyEnd > start && isSpace(data.at(keyEnd - 1)))
            --keyEnd;
        map.insert(section + unescapeKey(data, start, keyEnd), unescapeValue(data, equals + 1, end));
    }
    return ok;
}

QByteArray serialize(const QSettings::SettingsMap& map)
{
    // Keys without a group go to [General], the others to the section of their first group.
    QMap<QString, QByteArray> sections;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QString() : it.key().left(slash);
        QByteArray& lines = sections[section];
        escapeKey(slash < 0 ? it.key() : it.key().mid(slash + 1), lines);
        lines += '=';
        escapeValue(it.value(), lines);
        lines += '\n';
    }
    QByteArray out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
        if (!out.isEmpty())
            out += '\n';
        QByteArray name;
        if (it.key().isEmpty()) {
            name = "General";
        } else {
            escapeKey(it.key(), name);
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                name.prepend('%');
        }
        out += '[' + name + "]\n" + it.value();
    }
    return out;
}

} // namespace SettingsFile

QSettings::Format Settings::fileFormat()
{
    return SettingsFile::format();
}

bool Settings::setAsideIfUnusable(const QString& file)
{
    const SettingsFile::Fault fault = SettingsFile::inspect(file);
    if (fault == SettingsFile::Fault::None)
        return true;
    setAside(file, SettingsFile::faultText(fault));
    return false;
}

QString Settings::setAside(const QString& file, const QString& reason)
{
    QString keptAs = SettingsFile::asideName(file);
    // std::rename moves folders and dangling links as well.
    if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(keptAs).constData()) != 0)
        keptAs.clear();
    ORQ_LOG(4) << "File " << file << " " << reason << "; going on with defaults"
               << (keptAs.isEmpty() ? QStringLiteral(", and it could not be moved aside")
                                    : QStringLiteral(", the file is kept as ") + keptAs);
    {
        SettingsFile::SetAside& record = SettingsFile::setAside();
        QMutexLocker lock(&record.mutex);
        record.files << file;
        record.keptAs << keptAs;
    }
    emit getNotifier()->settingsFileSetAside(file, keptAs);
    return keptAs;
}

QStringList Settings::setAsideFiles()
{
    SettingsFile::SetAside& record = SettingsFile::setAside();
    QMutexLocker lock(&record.mutex);
    return record.files;
}

QStringList Settings::keptAsideAs()
{
    SettingsFile::SetAside& record = SettingsFile::setAside();
    QMutexLocker lock(&record.mutex);
    return record.keptAs;
}

QVariant Settings::asExpectedType(const QVariant& stored, const QVariant& defaultValue, const QString& key)
{
    if (stored.userType() != qMetaTypeId<SettingsFile::SerializedValue>())
        return stored;
    const QByteArray bytes = stored.value<SettingsFile::SerializedValue>().bytes;
    const int expected = defaultValue.userType();
    // Only the program's own value types, never pointers, and only when the stored value says it is
    // one: the type comes first in the stream, so comparing it decodes nothing.
    const bool decodable = expected != QMetaType::UnknownType && expected < QMetaType::User
        && expected != QMetaType::VoidStar && expected != QMetaType::QObjectStar && expected != QMetaType::Nullptr;
    if (decodable) {
        QByteArray header;
        {
            QDataStream stream(&header, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_4_0);
            stream << QVariant(expected, nullptr);
        }
        if (header.size() >= 4 && bytes.startsWith(header.left(4))) {
            QDataStream stream(bytes);
            stream.setVersion(QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            if (stream.status() == QDataStream::Ok && value.userType() == expected)
                return value;
        }
    }
    ORQ_LOG(3) << "Settings value " << key << " holds a serialised value that is not a "
               << (expected == QMetaType::UnknownType ? "known type" : QMetaType::typeName(expected))
               << "; using the default";
    return defaultValue;
}

} // namespace Orq
