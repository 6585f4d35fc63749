#include "ZQ/Core/Logging/ApacheLogger.h"
#include "ZQ/Core/LocalOffsets.h"
#include "ZQ/Core/Logging/CrashFlush.h"
#include "ZQ/Core/PrivateFiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace ZQ {
namespace Core {
namespace Logging {

namespace {

const char* const LevelNames[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
const int LevelThresholds[]
    = {ThresholdTrace, ThresholdDebug, ThresholdInfo, ThresholdWarn, ThresholdError, ThresholdFatal};
const int InfoLevel = 2;
// A warning or worse may be the last record before the program dies: it reaches the disk at once.
const int FlushedLevel = 3;
// Other records wait this long in the file's buffer, so a burst of them costs one write.
const int FlushDelayMs = 500;
const int KeptRotations = 4;
// A record's text is cut at this many characters, and its file and function at MaxFieldLength: a value
// from the other end (a name, a page address) may be of any size.
const int MaxTextLength = 4096;
const int MaxFieldLength = 256;
// Records of one kind (one place in the code) go to the log at one a second; the rest are counted, and
// the count is written in their place, so that a flood cannot rotate away what came before it. A place
// that writes a list at once (a menu's items, a batch of contacts) keeps its first BurstRecords whole.
const int BurstRecords = 50;
const qint64 RecordIntervalMs = 1000;
// Kinds remembered at once; past it the ones at rest are forgotten.
const int MaxKinds = 4096;
// A record without a place in the code (Qt's messages in a release build) is known by its text's start.
const int SitelessKeyLength = 64;
const char ConfigName[] = "log.config";
const char LogName[] = "softphone.log";
const char DefaultKey[] = "default";
const char DefaultConfig[] = "; Threshold per logger: TRACE, DEBUG, INFO, WARN, ERROR, FATAL, OFF, ALL or a number.\n"
                             "; \"default\" applies to loggers not listed.\n"
                             "[thresholds]\n"
                             "default=DEBUG\n"
                             "AppLogger=DEBUG\n"
                             "QtLogger=DEBUG\n";

// Records below a warning wait in this block instead of the file object's buffer, so that a crash
// handler can write them out with nothing but write(2): the bytes up to g_PendingLength are complete
// records at any moment, and g_LogDescriptor is the open log file's descriptor, -1 while none is open.
const size_t PendingCapacity = 64 * 1024;
char g_Pending[PendingCapacity];
std::atomic<size_t> g_PendingLength{0};
std::atomic<int> g_LogDescriptor{-1};
static_assert(
    std::atomic<size_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free, "a signal handler reads them");

// One kind of record: what lets it through, what was left out since the last count was written, and
// what the count's line repeats: the part of the line after the thread, and for a record without a
// place in the code, its text's start.
struct Kind
{
    int tokens = BurstRecords;
    qint64 earnedAt = 0;
    quint64 leftOut = 0;
    QString site;
    bool placed = true;
    QString textStart;
};

struct State
{
    QMutex mutex;
    QString dataFolder;
    QFile file;
    QHash<QString, int> thresholds;
    qint64 maxFileSize = 5 * 1024 * 1024;
    qint64 fileSize = 0;
    LocalOffsets offsets;
    // A flush is on its way to this application's event loop.
    bool flushPending = false;
    QPointer<QCoreApplication> flushApplication;
    // Past the exit flush nothing is buffered: no later flush would come.
    bool exiting = false;
    bool exitFlushInstalled = false;
    QHash<quint64, Kind> kinds;
    // Kinds whose leftOut is not zero.
    int kindsLeftOut = 0;
};

// Never destroyed: records may still arrive from other static objects' destructors at exit.
State& state()
{
    static State* s = new State;
    return *s;
}

// Set while this thread holds the lock, so a record raised meanwhile (a Qt warning routed back
// into the log by the message handler) is dropped instead of deadlocking.
thread_local bool t_Locked = false;

class Locker
{
public:
    Locker()
    {
        state().mutex.lock();
        t_Locked = true;
    }
    ~Locker()
    {
        t_Locked = false;
        state().mutex.unlock();
    }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;
};

QString fromCString(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

QString logFolderOf(const State& s)
{
    const QString base = s.dataFolder.isEmpty() ? QDir::currentPath() : s.dataFolder;
    return QDir::cleanPath(base + QLatin1String("/logs"));
}

int thresholdOf(const State& s, const QString& loggerName)
{
    return s.thresholds.value(loggerName, s.thresholds.value(QLatin1String(DefaultKey), ThresholdDebug));
}

std::optional<int> parseThreshold(const QString& value)
{
    const QString word = value.trimmed().toUpper();
    bool isNumber = false;
    const int number = word.toInt(&isNumber);
    if (isNumber)
        return number;
    for (int level = 0; level < 6; ++level) {
        if (word == QLatin1String(LevelNames[level]))
            return LevelThresholds[level];
    }
    if (word == QLatin1String("OFF"))
        return int(ThresholdOff);
    if (word == QLatin1String("ALL"))
        return int(ThresholdAll);
    return std::nullopt;
}

bool readConfig(const QString& path, State& s)
{
    s.thresholds.clear();
    if (!QFileInfo(path).isFile())
        return false;
    QSettings ini(path, QSettings::IniFormat);
    // QSettings reads almost anything without complaint; without our group it is not ours.
    if (!ini.childGroups().contains(QLatin1String("thresholds")))
        return false;
    ini.beginGroup(QStringLiteral("thresholds"));
    QHash<QString, int> read;
    const QStringList keys = ini.childKeys();
    for (const QString& key : keys) {
        if (const std::optional<int> threshold = parseThreshold(ini.value(key).toString()))
            read.insert(key, *threshold);
    }
    if (ini.status() != QSettings::NoError)
        return false;
    s.thresholds = read;
    return true;
}

bool writeDefaultConfig(const QString& path)
{
    QFile file(path);
    const qint64 size = qint64(std::strlen(DefaultConfig));
    PrivateFiles::makeFile(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(DefaultConfig, size) == size;
}

void writePending(State& s)
{
    const size_t length = g_PendingLength.load(std::memory_order_relaxed);
    if (length > 0 && s.file.isOpen())
        s.file.write(g_Pending, qint64(length));
    g_PendingLength.store(0, std::memory_order_release);
}

// Publishes each record only once it is whole; one larger than the block goes to the file at once.
void appendRecord(State& s, const QByteArray& record)
{
    const size_t size = size_t(record.size());
    size_t length = g_PendingLength.load(std::memory_order_relaxed);
    if (length + size > PendingCapacity) {
        writePending(s);
        length = 0;
    }
    if (size > PendingCapacity) {
        s.file.write(record);
        return;
    }
    std::memcpy(g_Pending + length, record.constData(), size);
    g_PendingLength.store(length + size, std::memory_order_release);
}

void closeFile(State& s)
{
    writePending(s);
    g_LogDescriptor.store(-1, std::memory_order_release);
    s.file.close();
}

// Unbuffered: the records wait in g_Pending, not in the file object.
bool openFile(State& s)
{
    if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    g_LogDescriptor.store(s.file.handle(), std::memory_order_release);
    s.fileSize = s.file.size();
    return true;
}

void rotate(State& s)
{
    const QString base = s.file.fileName();
    closeFile(s);
    QFile::remove(base + QLatin1Char('.') + QString::number(KeptRotations));
    for (int i = KeptRotations - 1; i >= 1; --i)
        QFile::rename(base + QLatin1Char('.') + QString::number(i), base + QLatin1Char('.') + QString::number(i + 1));
    QFile::rename(base, base + QLatin1String(".1"));
    PrivateFiles::makeFile(base);
    openFile(s);
}

// The time stamp of a record: the C library reads the time zone again each time it is asked for a
// local time, which made it the dearest part of a record.
QDateTime localNow(State& s)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(now, Qt::OffsetFromUTC, s.offsets.at(now));
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Where text may be cut without parting a surrogate pair.
int cutPoint(const QString& text, int at)
{
    return at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() ? at - 1 : at;
}

QString cutField(const QString& field)
{
    if (field.size() <= MaxFieldLength)
        return field;
    return field.left(cutPoint(field, MaxFieldLength)) + QLatin1String("...");
}

// The text as its record shows it: "\r\n" as "\n", no line break at the end, the lines after the first
// indented, and cut at MaxTextLength characters with a note of how many more there were.
QString recordText(const QString& raw)
{
    int end = raw.size();
    while (end > 0 && raw.at(end - 1) == QLatin1Char('\n')) {
        --end;
        if (end > 0 && raw.at(end - 1) == QLatin1Char('\r'))
            --end;
    }
    if (end <= MaxTextLength && !raw.leftRef(end).contains(QLatin1Char('\n')))
        return raw.left(end);
    QString text;
    text.reserve(qMin(end, MaxTextLength) + 64);
    int i = 0;
    for (; i < end && text.size() < MaxTextLength; ++i) {
        const QChar c = raw.at(i);
        if (c == QLatin1Char('\n'))
            text += QLatin1String("\n    ");
        else if (c != QLatin1Char('\r') || i + 1 == end || raw.at(i + 1) != QLatin1Char('\n'))
            text += c;
    }
    if (i < end) {
        if (text.at(text.size() - 1).isHighSurrogate()) {
            text.chop(1);
            --i;
        }
        text += QStringLiteral(" [%1 more characters cut]").arg(end - i);
    }
    return text;
}

// What follows the thread in a record's line: level, logger, file:line and function.
QString siteOf(int level, const QString& loggerName, const char* file, int line, const char* function)
{
    const QString path = fromCString(file);
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return QLatin1String(LevelNames[level]) + QLatin1Char(' ') + loggerName + QLatin1Char(' ')
        + cutField(path.mid(slash + 1)) + QLatin1Char(':') + QString::number(line) + QLatin1Char(' ')
        + cutField(fromCString(function));
}

QString recordLine(State& s, const QString& site, const QString& text)
{
    return localNow(s).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1String(" [0x")
        + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16) + QLatin1String("] ") + site
        + QLatin1String(" - ") + text + QLatin1Char('\n');
}

// True when the line made the file rotate, which wrote out everything waiting.
bool writeLine(State& s, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    appendRecord(s, bytes);
    s.fileSize += bytes.size();
    if (s.fileSize <= s.maxFileSize)
        return false;
    rotate(s);
    return true;
}

bool hasPlace(const char* file, int line)
{
    return (file && *file) || line != 0;
}

// The key of a record's kind (FNV-1a): its logger and place in the code, or the start of its text
// where it has no place.
quint64 kindKey(const char* loggerName, const char* file, int line, const QString& text)
{
    quint64 hash = 14695981039346656037ULL;
    const auto mix = [&hash](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
    };
    if (loggerName)
        mix(loggerName, std::strlen(loggerName) + 1);
    if (hasPlace(file, line)) {
        if (file)
            mix(file, strnlen(file, 4 * MaxFieldLength));
        mix(&line, sizeof line);
    } else {
        mix(text.constData(), size_t(qMin(text.size(), SitelessKeyLength)) * sizeof(QChar));
    }
    return hash;
}

// Takes one of the kind's records: false when it has used them up, until the next interval gives one.
bool admit(Kind& kind, qint64 now)
{
    if (kind.tokens < BurstRecords) {
        const qint64 earned = (now - kind.earnedAt) / RecordIntervalMs;
        if (earned > 0) {
            kind.tokens = int(qMin<qint64>(BurstRecords, kind.tokens + earned));
            kind.earnedAt += earned * RecordIntervalMs;
        }
    }
    // A full kind earns nothing while it waits.
    if (kind.tokens == BurstRecords)
        kind.earnedAt = now;
    if (kind.tokens == 0)
        return false;
    --kind.tokens;
    return true;
}

void writeLeftOut(State& s, Kind& kind)
{
    const QString what
        = kind.placed ? QStringLiteral("from here") : QLatin1String("starting \"") + kind.textStart + QLatin1Char('"');
    writeLine(s, recordLine(s, kind.site, QStringLiteral("Left out %1 more records %2").arg(kind.leftOut).arg(what)));
    kind.leftOut = 0;
    --s.kindsLeftOut;
}

void writeAllLeftOut(State& s)
{
    for (auto it = s.kinds.begin(); s.kindsLeftOut > 0 && it != s.kinds.end(); ++it) {
        if (it->leftOut > 0)
            writeLeftOut(s, *it);
    }
}

// Past MaxKinds the counts are written and the kinds at rest forgotten; all of them when too few rest,
// so that this stays rare.
void forgetKinds(State& s, qint64 now)
{
    writeAllLeftOut(s);
    for (auto it = s.kinds.begin(); it != s.kinds.end();) {
        if (it->tokens + (now - it->earnedAt) / RecordIntervalMs >= BurstRecords)
            it = s.kinds.erase(it);
        else
            ++it;
    }
    if (s.kinds.size() > MaxKinds * 3 / 4)
        s.kinds.clear();
}

Kind& kindOf(State& s, quint64 key, qint64 now)
{
    const auto found = s.kinds.find(key);
    if (found != s.kinds.end())
        return *found;
    if (s.kinds.size() >= MaxKinds)
        forgetKinds(s, now);
    Kind& kind = s.kinds[key];
    kind.earnedAt = now;
    return kind;
}

void flushNow(State& s)
{
    s.flushPending = false;
    writeAllLeftOut(s);
    writePending(s);
}

// The counts of what was left out end the log; a new one starts with every kind afresh.
void closeLog(State& s)
{
    if (s.file.isOpen())
        writeAllLeftOut(s);
    s.kinds.clear();
    s.kindsLeftOut = 0;
    closeFile(s);
}

void flushAtExit()
{
    ApacheLogger::flush();
    Locker lock;
    state().exiting = true;
}

// The timer lives on the main thread, whichever thread wrote the record; without an event loop to
// run it, the record is written at once.
void flushSoon(State& s)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (s.flushPending && s.flushApplication == application)
        return;
    if (!application || s.exiting) {
        flushNow(s);
        return;
    }
    s.flushPending = true;
    s.flushApplication = application;
    QMetaObject::invokeMethod(
        application,
        [] {
            if (QCoreApplication* app = QCoreApplication::instance())
                QTimer::singleShot(FlushDelayMs, app, &ApacheLogger::flush);
        },
        Qt::QueuedConnection);
}

bool openLog(State& s)
{
    if (!s.exitFlushInstalled) {
        s.exitFlushInstalled = true;
        std::atexit(flushAtExit);
    }
    closeLog(s);
    const QString folder = logFolderOf(s);
    if (!PrivateFiles::makeFolder(folder))
        return false;
    s.file.setFileName(folder + QLatin1Char('/') + QLatin1String(LogName));
    return PrivateFiles::makeFile(s.file.fileName()) && openFile(s);
}

// The first record of a kind left out since its last count: the count's line says where from this
// record, since the kind's earlier ones may be gone by then (a page's address, say).
void startLeavingOut(State& s, Kind& kind, const QString& site, bool placed, const QString& textStart)
{
    kind.site = site;
    kind.placed = placed;
    kind.textStart = textStart;
    ++s.kindsLeftOut;
    // The count is written at the next flush; without an event loop, at the next record that flushes,
    // or at the latest when the log closes.
    if (QCoreApplication::instance() && !s.exiting)
        flushSoon(s);
}

} // namespace

Logger& Logger::operator<<(const char* text)
{
    m_Text += text ? QString::fromUtf8(text) : QStringLiteral("(null)");
    return *this;
}

Logger& Logger::operator<<(const QString& text)
{
    m_Text += text;
    return *this;
}
Logger& Logger::operator<<(const QByteArray& text)
{
    m_Text += QString::fromUtf8(text);
    return *this;
}
Logger& Logger::operator<<(const QStringList& list)
{
    m_Text += list.join(QLatin1String(", "));
    return *this;
}
Logger& Logger::operator<<(char c)
{
    m_Text += QLatin1Char(c);
    return *this;
}
Logger& Logger::operator<<(int value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned int value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(long long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(unsigned long long value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(double value)
{
    m_Text += QString::number(value);
    return *this;
}
Logger& Logger::operator<<(bool value)
{
    m_Text += QLatin1String(value ? "true" : "false");
    return *this;
}

Logger& Logger::operator<<(const QObject* object)
{
    if (!object)
        return *this << "QObject(0x0)";
    m_Text += QLatin1String(object->metaObject()->className()) + QLatin1Char('(');
    *this << static_cast<const void*>(object);
    if (!object->objectName().isEmpty())
        m_Text += QLatin1String(" \"") + object->objectName() + QLatin1Char('"');
    m_Text += QLatin1Char(')');
    return *this;
}

Logger& Logger::operator<<(const void* pointer)
{
    m_Text += QLatin1String("0x") + QString::number(reinterpret_cast<quintptr>(pointer), 16);
    return *this;
}

ApacheLogger::ApacheLogger(const char* file, int line, const char* function, int level, const char* loggerName)
    : m_File(file)
    , m_Line(line)
    , m_Function(function)
    , m_Level(level >= 0 && level <= 5 ? level : InfoLevel)
    , m_LoggerName(loggerName)
{
}

ApacheLogger::~ApacheLogger()
{
    if (t_Locked)
        return;
    Locker lock;
    State& s = state();
    const QString loggerName = fromCString(m_LoggerName);
    if (!s.file.isOpen() || LevelThresholds[m_Level] < thresholdOf(s, loggerName))
        return;

    const qint64 now = steadyMs();
    Kind& kind = kindOf(s, kindKey(m_LoggerName, m_File, m_Line, m_Text), now);
    if (!admit(kind, now)) {
        if (kind.leftOut++ == 0) {
            const bool placed = hasPlace(m_File, m_Line);
            startLeavingOut(s, kind, siteOf(m_Level, loggerName, m_File, m_Line, m_Function), placed,
                placed ? QString() : recordText(m_Text.left(cutPoint(m_Text, SitelessKeyLength))));
        }
        return;
    }
    if (kind.leftOut > 0)
        writeLeftOut(s, kind);
    if (writeLine(s, recordLine(s, siteOf(m_Level, loggerName, m_File, m_Line, m_Function), recordText(m_Text))))
        return;
    if (m_Level >= FlushedLevel)
        flushNow(s);
    else
        flushSoon(s);
}

bool ApacheLogger::CopyLogConfiguration(const QString& programFolder, const QString& dataFolder)
{
    Locker lock;
    State& s = state();
    s.dataFolder = dataFolder.isEmpty() ? QString() : QDir(dataFolder).absolutePath();
    if (!s.dataFolder.isEmpty())
        PrivateFiles::makeFolder(s.dataFolder);

    const QString target = QDir(s.dataFolder).filePath(QLatin1String(ConfigName));
    const QFileInfo source(QDir(programFolder).filePath(QLatin1String(ConfigName)));
    bool written = false;
    if (!programFolder.isEmpty() && source.isFile()) {
        if (source.canonicalFilePath() != QFileInfo(target).canonicalFilePath()) {
            QFile::remove(target);
            written = QFile::copy(source.filePath(), target);
            // An installed copy may be read-only or open to all; the user's copy is replaceable and
            // the user's alone.
            if (written)
                PrivateFiles::makeFile(target);
        }
    } else if (!QFileInfo::exists(target)) {
        written = writeDefaultConfig(target);
    }
    const bool read = readConfig(target, s);
    return written || read;
}

void ApacheLogger::ReStart()
{
    Locker lock;
    openLog(state());
}

bool ApacheLogger::Stop()
{
    Locker lock;
    const bool wasRunning = state().file.isOpen();
    closeLog(state());
    return wasRunning;
}

void ApacheLogger::clearLogs(bool keepLogging)
{
    Locker lock;
    State& s = state();
    closeLog(s);
    QDir folder(logFolderOf(s));
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files)
        folder.remove(name);
    if (keepLogging)
        openLog(s);
}

int ApacheLogger::getLevel(const QString& loggerName)
{
    Locker lock;
    return thresholdOf(state(), loggerName);
}

void ApacheLogger::setLevel(const QString& loggerName, int threshold)
{
    Locker lock;
    state().thresholds.insert(loggerName, threshold);
}

bool ApacheLogger::isRunning()
{
    Locker lock;
    return state().file.isOpen();
}

QString ApacheLogger::logFolder()
{
    Locker lock;
    return logFolderOf(state());
}

void ApacheLogger::flush()
{
    if (t_Locked)
        return;
    Locker lock;
    flushNow(state());
}

void flushLogOnCrash()
{
    const int descriptor = g_LogDescriptor.load(std::memory_order_acquire);
    if (descriptor < 0)
        return;
    writeAllOnCrash(descriptor, g_Pending, g_PendingLength.load(std::memory_order_acquire));
}

void writeAllOnCrash(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= std::size_t(written);
    }
}

QString ApacheLogger::currentLogFile()
{
    Locker lock;
    State& s = state();
    // Whoever asks for the file means to read it.
    flushNow(s);
    return s.file.isOpen() ? s.file.fileName() : logFolderOf(s) + QLatin1Char('/') + QLatin1String(LogName);
}

void ApacheLogger::setMaxFileSize(qint64 bytes)
{
    Locker lock;
    state().maxFileSize = bytes;
}

CTraceScope::CTraceScope(const char* file, const char* function, int line, bool enabled, const char* loggerName)
    : m_File(file)
    , m_Function(function)
    , m_Line(line)
    , m_Enabled(enabled)
    , m_LoggerName(loggerName)
{
    if (m_Enabled)
        ApacheLogger(m_File, m_Line, m_Function, 0, m_LoggerName) << "Entering " << fromCString(m_Function);
}

CTraceScope::~CTraceScope()
{
    if (m_Enabled)
        ApacheLogger(m_File, m_Line, m_Function, 0, m_LoggerName) << "Leaving " << fromCString(m_Function);
}

} // namespace Logging
} // namespace Core
} // namespace ZQ
