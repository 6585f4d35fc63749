/*
 * Drives the file logger from outside: the tests send records through it, then read the log files
 * back and take their lines apart with regular expressions. The logger is one per process and is
 * reached through static calls, so its levels, folder, size limit and running state are shared by
 * the tests. Therefore init() sets up a fresh data folder, its configuration and a restarted log
 * before each test row, and cleanup() stops the log and restores the size limit afterwards. The
 * configuration has to be copied before the restart, because it also decides which folder the log
 * is opened in. Helpers above the class write records with a chosen place in the code and count
 * what became of them.
 */
#include "testmain.h"

#include <ZQ/Core/LocalOffsets.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScopedPointer>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QVector>

#include <climits>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using ZQ::Core::Logging::ApacheLogger;
using ZQ::Core::Logging::CTraceScope;
using ZQ::Core::Logging::Logger;
namespace Log = ZQ::Core::Logging;

using Streamer = std::function<void(Logger&)>;
// Test data travels through QVariant, so the function type needs a metatype before it can be a
// column and be fetched.
Q_DECLARE_METATYPE(Streamer)

// Where a flood's records come from: a place in the code (an empty file and line 0 for none) and a
// logger; their text starts the same and ends with a number of its own.
struct FloodSource
{
    // Byte arrays rather than QString, because the logger takes file and logger name as C strings
    // and constData() gives a terminated one.
    QByteArray file;
    int line;
    QByteArray loggerName;
    QString text;
};
using FloodSources = QVector<FloodSource>;
// The vector is declared as a whole, since Qt registers containers by itself only when their
// element type is a declared metatype, and FloodSource is not.
Q_DECLARE_METATYPE(FloodSources)

namespace {

// The limit cleanup() puts back after the tests that shrink it; a small one left in place would
// make later tests rotate files they expect whole.
const qint64 DefaultMaxFileSize = 5 * 1024 * 1024;

// The groups are 1 time, 2 thread id, 3 level, 4 logger, 5 file, 6 line, 7 function and 8 text;
// the tests use these numbers directly, so a new group must not shift them. File and function must
// not be empty here. The indented continuation lines of a multi-line text do not match, as the
// pattern is anchored to the date.
const QRegularExpression RecordPattern(QStringLiteral(
    R"(^(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}) \[(0x[0-9a-f]+)\] (TRACE|DEBUG|INFO|WARN|ERROR|FATAL) )"
    R"((\S+) (\S+):(\d+) (\S+) - (.*)$)"));

// A file that cannot be opened gives an empty list, the same as an empty file, so tests that need
// the file to exist check its content or count.
QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Records end with a newline, so "a\nb\n" splits into "a", "b" and an empty string. Just that
    // last one is dropped; empty lines elsewhere stay visible to the tests.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Text part of every record line in the file.
QStringList messages(const QString& path)
{
    // Lines that are not the start of a record are skipped, so a text of three lines gives one
    // entry holding its first line.
    QStringList result;
    const QStringList lines = fileLines(path);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = RecordPattern.match(line);
        if (match.hasMatch())
            result << match.captured(8);
    }
    return result;
}

// Replaces what the file held. Comparing the written length with the content makes a short write
// count as a failure too.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// A missing file reads as empty; a caller that must tell the two apart has to check for the file
// itself.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Any record's logger, file, line and text; the file and the function may be empty.
const QRegularExpression AnyRecordPattern(
    QStringLiteral(R"(^\S+ \S+ \[0x[0-9a-f]+\] [A-Z]+ (\S+) (\S*):(\d+) \S* - (.*)$)"));
// Group 1 is the count. Group 2 is the start of the text and takes part only in the "starting"
// form, so it is null for "from here"; tallyOf() tells the two forms apart by that. The raw string
// needs the delimiter x because the pattern itself contains a parenthesis followed by a quote,
// which would end a plain one.
const QRegularExpression LeftOutPattern(
    QStringLiteral(R"x(^Left out (\d+) more records (?:from here|starting "(.*)")$)x"));

// Lines of the current log file and of the rotated ones, oldest first.
QStringList allLogLines()
{
    // A higher number means an older file, so counting down from 4 and adding the current file
    // last gives the order of writing. Rotated files that do not exist yet add nothing.
    const QString current = ApacheLogger::currentLogFile();
    QStringList lines;
    for (int i = 4; i >= 1; --i)
        lines += fileLines(current + QLatin1Char('.') + QString::number(i));
    return lines + fileLines(current);
}

// What the log holds of one source: its lines, the records among them, and the records counted as
// left out.
struct Tally
{
    // Written records and count records both add to lines, while written plus leftOut should come
    // to the number of records sent.
    int lines = 0;
    qint64 written = 0;
    qint64 leftOut = 0;
};

// Sorts each line by logger, file and line number first, then by text. For a source with a place,
// "Refused a connection from 17" adds one to written, and "Left out 99 more records from here"
// adds 99 to leftOut; each of them adds one line.
Tally tallyOf(const QStringList& lines, const FloodSource& source)
{
    Tally tally;
    for (const QString& line : lines) {
        const QRegularExpressionMatch record = AnyRecordPattern.match(line);
        // The file is compared with its bare name, so a source's file must be given without
        // folders.
        if (!record.hasMatch() || record.captured(1) != QLatin1String(source.loggerName)
            || record.captured(2) != QLatin1String(source.file) || record.captured(3).toInt() != source.line)
            continue;
        const QString text = record.captured(4);
        const QRegularExpressionMatch count = LeftOutPattern.match(text);
        // Counts of records without a place name the text they start with.
        const bool ours = source.file.isEmpty()
            ? !count.captured(2).isEmpty() && source.text.startsWith(count.captured(2))
            : count.captured(2).isNull();
        // The match is tested as well as ours, because for a source with a place ours is also true
        // when the text is no count at all: group 2 is null then too.
        if (count.hasMatch() && ours) {
            ++tally.lines;
            tally.leftOut += count.captured(1).toLongLong();
        } else if (!count.hasMatch() && text.startsWith(source.text)) {
            ++tally.lines;
            ++tally.written;
        }
    }
    return tally;
}

// The logger object is a temporary, so the record is finished at the end of the statement. A
// source without a file passes null for file and function, not empty strings. The number at the
// end makes the texts differ while place and start of text stay the same.
void logFrom(const FloodSource& source, int number)
{
    const bool placed = !source.file.isEmpty();
    ApacheLogger(placed ? source.file.constData() : nullptr, source.line, placed ? "serve" : nullptr, 2,
        source.loggerName.constData())
        << source.text << ' ' << number;
}

// The common member of the flood tests. The rows for placed sources pair it with one that differs
// in line, file or logger, to show that each of these alone keeps two floods apart.
const FloodSource RefusedConnection{"server.cpp", 42, "OrqLogger", QStringLiteral("Refused a connection from")};

// A record from a line of this file: records of one line are one kind, which a flood of them holds back.
void logText(int level, const char* loggerName, const QString& text, int line = __LINE__)
{
    // The default for line is expanded where the parameter is declared, not at the call, so calls
    // that leave it out share one line number and count as one kind of record. A test that sends
    // many has to pass lines of its own, as rotation() does.
    ApacheLogger(__FILE__, line, "logText", level, loggerName) << text;
}

} // namespace

// Qt Test runs the private slots as tests, except init() and cleanup(), which it calls around each
// row, and those ending in _data, which fill the table for the test of the same name. A _data slot
// and its test are separate calls, so what they share must be in the table or in a member.
class TestZqLogging : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thresholds_data();
    void thresholds();
    void streaming_data();
    void streaming();
    void recordLayout();
    void localOffsetsFollowDaylightSaving();
    void multiLineText_data();
    void multiLineText();
    void traceScope_data();
    void traceScope();

    void stopAndRestart();
    void clearLogs_data();
    void clearLogs();
    void unusableLogFolder();

    void configFromProgramFolder();
    void defaultConfig();
    void configValues_data();
    void configValues();
    void badConfig_data();
    void badConfig();

    void rotation();
    void recordsFromSeveralThreads();
    void recordsReachTheDisk_data();
    void recordsReachTheDisk();
    void recordsReachTheDiskAtExit_data();
    void recordsReachTheDiskAtExit();

    void floodIsHeldBack_data();
    void floodIsHeldBack();
    void floodResumesAfterASecond();
    void longTextIsCut_data();
    void longTextIsCut();
    void longPlaceIsCut_data();
    void longPlaceIsCut();

private:
    // Holds the data folder of the running test. It is removed when the next init() replaces it,
    // by which time cleanup() has stopped the log inside it.
    QScopedPointer<QTemporaryDir> m_Data;
    // Members and not locals, because streaming_data() puts their addresses into the expected
    // texts and the records print them later, in streaming(). The timer also shows that the class
    // name printed is that of the object, not of QObject.
    QTimer m_NamedObject;
    QObject m_UnnamedObject;
};

// A failed check here makes Qt Test skip the test body for that row, so the tests need not check
// again that the log runs.
void TestZqLogging::init()
{
    m_Data.reset(new QTemporaryDir);
    QVERIFY(m_Data->isValid());
    // No program folder is given and the data folder is new, so the built-in defaults apply:
    // loggers pass DEBUG and above, whatever an earlier test set with setLevel().
    QVERIFY(ApacheLogger::CopyLogConfiguration(QString(), m_Data->path()));
    // Must follow the copy, which points the logger at the new data folder; the checks below
    // confirm that the log was opened there.
    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
    QCOMPARE(ApacheLogger::logFolder(), QDir(m_Data->path()).filePath(QStringLiteral("logs")));
    QCOMPARE(ApacheLogger::currentLogFile(), ApacheLogger::logFolder() + QStringLiteral("/softphone.log"));
}

// Stop() returns false when a test has already stopped the log or could not open it. That is no
// failure here, so the result is ignored.
void TestZqLogging::cleanup()
{
    ApacheLogger::Stop();
    ApacheLogger::setMaxFileSize(DefaultMaxFileSize);
}

// Levels 0 to 5 stand for TRACE to FATAL. The thresholds are cast to int because a value's type
// must be exactly the column's; a string literal is the exception, which Qt Test turns into a
// QString.
void TestZqLogging::thresholds_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("writtenAs"); // empty: not written

    QTest::newRow("debug blocks trace") << int(Log::ThresholdDebug) << 0 << QString();
    QTest::newRow("debug passes debug") << int(Log::ThresholdDebug) << 1 << "DEBUG";
    QTest::newRow("debug passes fatal") << int(Log::ThresholdDebug) << 5 << "FATAL";
    QTest::newRow("trace passes trace") << int(Log::ThresholdTrace) << 0 << "TRACE";
    QTest::newRow("warn blocks info") << int(Log::ThresholdWarn) << 2 << QString();
    QTest::newRow("warn passes warn") << int(Log::ThresholdWarn) << 3 << "WARN";
    QTest::newRow("warn passes error") << int(Log::ThresholdWarn) << 4 << "ERROR";
    // A threshold need not be a named one: 25000 lies above INFO and below WARN, so level 2 is
    // held back and level 3 passes.
    QTest::newRow("between levels") << 25000 << 2 << QString();
    QTest::newRow("between levels passes warn") << 25000 << 3 << "WARN";
    QTest::newRow("off blocks fatal") << int(Log::ThresholdOff) << 5 << QString();
    QTest::newRow("all passes trace") << int(Log::ThresholdAll) << 0 << "TRACE";
    // A level outside 0 to 5 is treated as INFO. It is filtered as INFO too, which is why INT_MAX
    // is blocked by WARN in the last row instead of passing as something above FATAL.
    QTest::newRow("level 6 is info") << int(Log::ThresholdInfo) << 6 << "INFO";
    QTest::newRow("level -1 is info") << int(Log::ThresholdInfo) << -1 << "INFO";
    QTest::newRow("huge level is info, blocked by warn") << int(Log::ThresholdWarn) << INT_MAX << QString();
}

// Sets the threshold, sends one record and looks at the file. getLevel() must return the very
// number set, also when it lies between two named levels.
void TestZqLogging::thresholds()
{
    QFETCH(int, threshold);
    QFETCH(int, level);
    QFETCH(QString, writtenAs);

    ApacheLogger::setLevel(QStringLiteral("FilterLogger"), threshold);
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("FilterLogger")), threshold);
    logText(level, "FilterLogger", QStringLiteral("payload"));

    const QStringList lines = fileLines(ApacheLogger::currentLogFile());
    // A blocked record must leave no line whatever, so the raw lines are checked; messages() would
    // overlook one that does not match the pattern.
    if (writtenAs.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    QCOMPARE(lines.size(), 1);
    const QRegularExpressionMatch match = RecordPattern.match(lines.first());
    QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
    QCOMPARE(match.captured(3), writtenAs);
    QCOMPARE(match.captured(8), QStringLiteral("payload"));
}

// Each row pairs a function that streams into a record with the text the record should hold then.
// The rows differ in the type streamed, so the casts and suffixes matter: they choose the overload
// under test.
void TestZqLogging::streaming_data()
{
    QTest::addColumn<Streamer>("stream");
    QTest::addColumn<QString>("expected");

    // Pointers are expected in lower-case hexadecimal after 0x, without leading zeros, so 0xbeef
    // stays "0xbeef" and null becomes "0x0".
    const auto hex = [](const void* p) -> QString { return QStringLiteral("0x") + QString::number(quintptr(p), 16); };
    m_NamedObject.setObjectName(QStringLiteral("ringTimer"));

    QTest::newRow("utf-8 text") << Streamer([](Logger& l) {
        // The literal is split before the e because a \x escape takes as many hexadecimal digits
        // as follow; joined, it would read \x9fe, which does not fit a char.
        l << "gr\xc3\xbc\xc3\x9f"
             "e";
    }) << QString::fromUtf8("grüße");
    // A null C string must become readable text and not be read through; the cast is needed for
    // the call to pick the const char* overload.
    QTest::newRow("null text") << Streamer([](Logger& l) { l << static_cast<const char*>(nullptr); }) << "(null)";
    QTest::newRow("QString") << Streamer([](Logger& l) { l << QStringLiteral("Ω ok"); }) << QString::fromUtf8("Ω ok");
    QTest::newRow("QByteArray as utf-8") << Streamer([](Logger& l) { l << QByteArray("caf\xc3\xa9"); })
                                         << QString::fromUtf8("café");
    QTest::newRow("QStringList") << Streamer([](Logger& l) { l << QStringList{"a", "b", "c"}; }) << "a, b, c";
    QTest::newRow("empty QStringList") << Streamer([](Logger& l) { l << QStringList(); }) << "";
    QTest::newRow("char") << Streamer([](Logger& l) { l << 'x'; }) << "x";
    QTest::newRow("int") << Streamer([](Logger& l) { l << -42; }) << "-42";
    // Larger than the greatest int, 2147483647, so a detour through a signed int would show as a
    // negative number.
    QTest::newRow("unsigned") << Streamer([](Logger& l) { l << 4000000000u; }) << "4000000000";
    QTest::newRow("long long min") << Streamer([](Logger& l) { l << LLONG_MIN; }) << "-9223372036854775808";
    QTest::newRow("unsigned long long max") << Streamer([](Logger& l) { l << ULLONG_MAX; }) << "18446744073709551615";
    QTest::newRow("double") << Streamer([](Logger& l) { l << 1.5; }) << "1.5";
    QTest::newRow("bools") << Streamer([](Logger& l) { l << true << '/' << false; }) << "true/false";
    QTest::newRow("pointer") << Streamer([](Logger& l) { l << reinterpret_cast<const void*>(quintptr(0xbeef)); })
                             << "0xbeef";
    QTest::newRow("null pointer") << Streamer([](Logger& l) { l << static_cast<const void*>(nullptr); }) << "0x0";
    QTest::newRow("named QObject") << Streamer([this](Logger& l) {
        l << &m_NamedObject;
    }) << QStringLiteral("QTimer(") + hex(&m_NamedObject) + QStringLiteral(" \"ringTimer\")");
    QTest::newRow("unnamed QObject") << Streamer([this](Logger& l) { l << &m_UnnamedObject; })
                                     << QStringLiteral("QObject(") + hex(&m_UnnamedObject) + QStringLiteral(")");
    QTest::newRow("null QObject") << Streamer([](Logger& l) { l << static_cast<QObject*>(nullptr); }) << "QObject(0x0)";
    QTest::newRow("pieces join without spaces")
        << Streamer([](Logger& l) { l << "call " << 3 << " of " << QStringLiteral("line") << ':' << 7u; })
        << "call 3 of line:7";
}

// The record is a named object, not the usual temporary, so that its text can still be asked for
// after the function has streamed into it. Nothing is read from the file here.
void TestZqLogging::streaming()
{
    QFETCH(Streamer, stream);
    QFETCH(QString, expected);

    ApacheLogger record(__FILE__, __LINE__, "streaming", 2, "StreamLogger");
    stream(record);
    QCOMPARE(record.text(), expected);
}

void TestZqLogging::recordLayout()
{
    // The stamp in the log has whole milliseconds and is parsed as local time. One millisecond of
    // room on either side keeps rounding from failing the comparison.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    // The file is given with its folders and the level as 3; the record must show the bare
    // "callmanager.cpp" and WARN.
    ApacheLogger("/some/where/callmanager.cpp", 123, "CallManager::dial", 3, "NetLogger") << "dialling";
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);

    const QStringList lines = fileLines(ApacheLogger::currentLogFile());
    QCOMPARE(lines.size(), 1);
    const QRegularExpressionMatch match = RecordPattern.match(lines.first());
    QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
    const QDateTime stamp = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    QVERIFY2(stamp >= before && stamp <= after, qPrintable(match.captured(1)));
    QCOMPARE(match.captured(3), QStringLiteral("WARN"));
    QCOMPARE(match.captured(4), QStringLiteral("NetLogger"));
    QCOMPARE(match.captured(5), QStringLiteral("callmanager.cpp"));
    QCOMPARE(match.captured(6), QStringLiteral("123"));
    QCOMPARE(match.captured(7), QStringLiteral("CallManager::dial"));
    QCOMPARE(match.captured(8), QStringLiteral("dialling"));
}

// The further lines of a text are indented by four spaces. So a text that contains something
// shaped like a record cannot pass for one: its line does not begin with a date.
void TestZqLogging::multiLineText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("continuation");

    QTest::newRow("two lines") << "first\nsecond"
                               << "first" << QStringList{"    second"};
    QTest::newRow("crlf") << "first\r\nsecond\r\nthird"
                          << "first" << QStringList{"    second", "    third"};
    // The empty line appears as the four spaces alone, so the number of lines in the text can be
    // recovered; longTextIsCut() relies on this when it puts a text back together.
    QTest::newRow("blank line kept") << "a\n\nb"
                                     << "a" << QStringList{"    ", "    b"};
    QTest::newRow("trailing newline dropped") << "only\n"
                                              << "only" << QStringList();
}

void TestZqLogging::multiLineText()
{
    QFETCH(QString, text);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, continuation);

    logText(2, "AppLogger", text);
    // A second record shows that the first ended with a newline of its own and that its last line
    // was not swallowed.
    logText(2, "AppLogger", QStringLiteral("next record"));

    const QStringList lines = fileLines(ApacheLogger::currentLogFile());
    // The two extra lines are the first line of the text and the record after it:
    // "first\r\nsecond\r\nthird" gives 2 + 2 = 4.
    QCOMPARE(lines.size(), continuation.size() + 2);
    const QRegularExpressionMatch match = RecordPattern.match(lines.first());
    QVERIFY(match.hasMatch());
    QCOMPARE(match.captured(8), firstLine);
    QCOMPARE(lines.mid(1, continuation.size()), continuation);
    QCOMPARE(messages(ApacheLogger::currentLogFile()).last(), QStringLiteral("next record"));
}

// The scope's own records are at TRACE, so a DEBUG threshold removes them just as the disabled
// flag does, while the record between them stays.
void TestZqLogging::traceScope_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("enabled") << true << int(Log::ThresholdTrace)
                             << QStringList{"Entering scopedWork", "inside", "Leaving scopedWork"};
    QTest::newRow("disabled") << false << int(Log::ThresholdTrace) << QStringList{"inside"};
    QTest::newRow("filtered out") << true << int(Log::ThresholdDebug) << QStringList{"inside"};
}

void TestZqLogging::traceScope()
{
    QFETCH(bool, enabled);
    QFETCH(int, threshold);
    QFETCH(QStringList, expected);

    ApacheLogger::setLevel(QStringLiteral("ScopeLogger"), threshold);
    {
        // The inner block ends the scope before the file is read; without it the "Leaving" record
        // would not be there yet.
        CTraceScope scope(__FILE__, "scopedWork", __LINE__, enabled, "ScopeLogger");
        // Sent as ERROR, which passes both thresholds used, so its presence does not depend on the
        // row.
        logText(4, "ScopeLogger", QStringLiteral("inside"));
    }
    QCOMPARE(messages(ApacheLogger::currentLogFile()), expected);
    if (enabled && threshold == Log::ThresholdTrace)
        QVERIFY(fileLines(ApacheLogger::currentLogFile()).first().contains(QLatin1String(" TRACE ScopeLogger ")));
}

// Stop() reports whether it stopped something, so the second call returns false. Records sent
// while the log is stopped are dropped, not kept for the restart, and the restart appends to the
// file.
void TestZqLogging::stopAndRestart()
{
    logText(2, "AppLogger", QStringLiteral("before"));
    QVERIFY(ApacheLogger::Stop());
    QVERIFY(!ApacheLogger::isRunning());
    QVERIFY(!ApacheLogger::Stop());
    // FATAL passes the threshold, so if this record is missing it was the stopped log that dropped
    // it and not the filter.
    logText(5, "AppLogger", QStringLiteral("while stopped"));

    ApacheLogger::ReStart();
    QVERIFY(ApacheLogger::isRunning());
    ApacheLogger::ReStart(); // reopening a running log keeps its content too
    logText(2, "AppLogger", QStringLiteral("after"));
    QCOMPARE(messages(ApacheLogger::currentLogFile()), (QStringList{"before", "after"}));
}

void TestZqLogging::clearLogs_data()
{
    QTest::addColumn<bool>("keepLogging");
    QTest::newRow("keep logging") << true;
    QTest::newRow("stop logging") << false;
}

// Clearing empties the whole log folder, including files the logger did not write, such as
// crash.dmp. The flag decides whether a new log is opened afterwards.
void TestZqLogging::clearLogs()
{
    QFETCH(bool, keepLogging);

    logText(2, "AppLogger", QStringLiteral("old"));
    const QDir folder(ApacheLogger::logFolder());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("softphone.log.1")), "rotated\n"));
    QVERIFY(writeFile(folder.filePath(QStringLiteral("crash.dmp")), "dump"));
    // The current log, the rotated file and the dump. Without this check the empty folder below
    // could mean that the files were never there.
    QCOMPARE(folder.entryList(QDir::Files).size(), 3);

    ApacheLogger::clearLogs(keepLogging);
    QCOMPARE(ApacheLogger::isRunning(), keepLogging);
    // With the log kept, this record becomes the sole content of a new file; with it stopped, it
    // must not bring a file back.
    logText(2, "AppLogger", QStringLiteral("new"));

    if (keepLogging) {
        QCOMPARE(folder.entryList(QDir::Files), QStringList{"softphone.log"});
        QCOMPARE(messages(ApacheLogger::currentLogFile()), QStringList{"new"});
    } else {
        QCOMPARE(folder.entryList(QDir::Files), QStringList());
    }
}

// A plain file takes the name of the log folder, so the folder cannot be made. The restart must
// then leave the logger stopped, and records must be dropped without harm.
void TestZqLogging::unusableLogFolder()
{
    QTemporaryDir data;
    QVERIFY(writeFile(QDir(data.path()).filePath(QStringLiteral("logs")), "a file where the folder should be"));
    QVERIFY(ApacheLogger::CopyLogConfiguration(QString(), data.path()));
    // The log that init() opened was running until here; isRunning() must tell of the failed
    // restart, not of that earlier log.
    ApacheLogger::ReStart();
    QVERIFY(!ApacheLogger::isRunning());
    logText(5, "AppLogger", QStringLiteral("dropped"));
    QVERIFY(!ApacheLogger::Stop());
}

// A configuration shipped in the program folder replaces the one in the data folder: AppLogger
// goes from TRACE to ERROR, and the file is copied byte for byte. A logger that is not listed
// takes the value of the default key.
void TestZqLogging::configFromProgramFolder()
{
    QTemporaryDir program;
    QTemporaryDir data;
    const QByteArray shipped = "[thresholds]\ndefault=WARN\nAppLogger=ERROR\nCustom=12345\n";
    QVERIFY(writeFile(QDir(program.path()).filePath(QStringLiteral("log.config")), shipped));
    QVERIFY(writeFile(QDir(data.path()).filePath(QStringLiteral("log.config")), "[thresholds]\nAppLogger=TRACE\n"));

    QVERIFY(ApacheLogger::CopyLogConfiguration(program.path(), data.path()));
    QCOMPARE(readFile(QDir(data.path()).filePath(QStringLiteral("log.config"))), shipped);
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("AppLogger")), int(Log::ThresholdError));
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("Custom")), 12345);
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("Unlisted")), int(Log::ThresholdWarn));
    QCOMPARE(ApacheLogger::logFolder(), QDir(data.path()).filePath(QStringLiteral("logs")));

    // Copying a folder onto itself must not lose the file.
    QVERIFY(ApacheLogger::CopyLogConfiguration(program.path(), program.path()));
    QCOMPARE(readFile(QDir(program.path()).filePath(QStringLiteral("log.config"))), shipped);
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("AppLogger")), int(Log::ThresholdError));
}

// With no configuration in the program folder, the copy makes one in the data folder, creating
// missing folders on the way, and leaves the program folder as it was.
void TestZqLogging::defaultConfig()
{
    QTemporaryDir program;
    QTemporaryDir data;
    // The folder "nested" does not exist yet, so this also covers a first start on a clean
    // machine.
    const QString dataConfig = QDir(data.path()).filePath(QStringLiteral("nested/log.config"));

    // Set to OFF first, so that DEBUG further down can come only from the configuration being
    // applied and not from an untouched level.
    ApacheLogger::setLevel(QStringLiteral("AppLogger"), Log::ThresholdOff);
    QVERIFY(ApacheLogger::CopyLogConfiguration(program.path(), QFileInfo(dataConfig).path()));
    QVERIFY(QFileInfo(dataConfig).isFile());
    QVERIFY(!QFileInfo::exists(QDir(program.path()).filePath(QStringLiteral("log.config"))));
    for (const char* name : {"AppLogger", "QtLogger", "Unlisted"})
        QCOMPARE(ApacheLogger::getLevel(QLatin1String(name)), int(Log::ThresholdDebug));

    // A configuration the user edited stays when the program ships none.
    const QByteArray edited = "[thresholds]\nAppLogger=ERROR\n";
    QVERIFY(writeFile(dataConfig, edited));
    QVERIFY(ApacheLogger::CopyLogConfiguration(program.path(), QFileInfo(dataConfig).path()));
    QCOMPARE(readFile(dataConfig), edited);
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("AppLogger")), int(Log::ThresholdError));
}

// Names of levels are read in any case and with spaces around them, and whole numbers are taken as
// they are, negative ones too. An unknown word or an empty value gives DEBUG, as if the logger
// were not listed.
void TestZqLogging::configValues_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("loggerName");
    QTest::addColumn<int>("expected");

    QTest::newRow("TRACE") << "Some=TRACE"
                           << "Some" << int(Log::ThresholdTrace);
    QTest::newRow("lower case") << "Some=info"
                                << "Some" << int(Log::ThresholdInfo);
    QTest::newRow("spaces") << "Some =  Warn "
                            << "Some" << int(Log::ThresholdWarn);
    QTest::newRow("ERROR") << "Some=ERROR"
                           << "Some" << int(Log::ThresholdError);
    QTest::newRow("FATAL") << "Some=FATAL"
                           << "Some" << int(Log::ThresholdFatal);
    QTest::newRow("OFF") << "Some=OFF"
                         << "Some" << int(Log::ThresholdOff);
    QTest::newRow("ALL") << "Some=ALL"
                         << "Some" << int(Log::ThresholdAll);
    QTest::newRow("number") << "Some=25000"
                            << "Some" << 25000;
    QTest::newRow("negative number") << "Some=-7"
                                     << "Some" << -7;
    QTest::newRow("unknown word") << "Some=LOUD"
                                  << "Some" << int(Log::ThresholdDebug);
    QTest::newRow("empty value") << "Some="
                                 << "Some" << int(Log::ThresholdDebug);
    // The default key changes what unlisted loggers get; without it that is DEBUG, as the next row
    // shows.
    QTest::newRow("default key") << "default=ERROR"
                                 << "Unlisted" << int(Log::ThresholdError);
    QTest::newRow("other logger gets default") << "Some=FATAL"
                                               << "Other" << int(Log::ThresholdDebug);
}

void TestZqLogging::configValues()
{
    QFETCH(QString, entry);
    QFETCH(QString, loggerName);
    QFETCH(int, expected);

    QTemporaryDir data;
    QVERIFY(writeFile(
        QDir(data.path()).filePath(QStringLiteral("log.config")), "; comment\n[thresholds]\n" + entry.toUtf8() + "\n"));
    QVERIFY(ApacheLogger::CopyLogConfiguration(QString(), data.path()));
    QCOMPARE(ApacheLogger::getLevel(loggerName), expected);
}

// The result tells whether a thresholds group could be read, not whether its values made sense: a
// group holding just bad values counts as read, entries outside the group do not.
void TestZqLogging::badConfig_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: log.config is a folder
    QTest::addColumn<bool>("expectRead");

    // The bytes follow i * 37 + 11 modulo 256: 11, 48, 85 and so on. As 37 is odd, each byte value
    // comes up exactly twice in 512, so zero bytes, newlines and brackets are among them, and the
    // data is the same on each run.
    QByteArray binary;
    for (int i = 0; i < 512; ++i)
        binary.append(char((i * 37 + 11) % 256));
    QTest::newRow("binary garbage") << binary << false;
    QTest::newRow("unterminated group") << QByteArray("[thresholds\nAppLogger=OFF\n") << false;
    QTest::newRow("no thresholds group") << QByteArray("AppLogger=OFF\ndefault=OFF\n") << false;
    QTest::newRow("only bad values") << QByteArray("[thresholds]\nAppLogger=LOUD\ndefault=\n") << true;
    QTest::newRow("folder instead of file") << QByteArray() << false;
}

void TestZqLogging::badConfig()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, expectRead);

    QTemporaryDir data;
    const QString path = QDir(data.path()).filePath(QStringLiteral("log.config"));
    // Empty content asks for a folder named log.config, which exists but cannot be read as a file.
    QVERIFY(content.isEmpty() ? QDir().mkpath(path) : writeFile(path, content));
    // Both the named logger and the fallback are set to OFF. If a bad file left old levels
    // standing, logging would stay silent; the checks below want DEBUG for both, whatever the
    // result of the copy.
    ApacheLogger::setLevel(QStringLiteral("AppLogger"), Log::ThresholdOff);
    ApacheLogger::setLevel(QStringLiteral("default"), Log::ThresholdOff);

    QCOMPARE(ApacheLogger::CopyLogConfiguration(QString(), data.path()), expectRead);
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("AppLogger")), int(Log::ThresholdDebug));
    QCOMPARE(ApacheLogger::getLevel(QStringLiteral("Unlisted")), int(Log::ThresholdDebug));
}

// Writes far more than five files of the limit can hold: the texts alone are 72 characters each,
// 14400 for 200 records. So the oldest records must be gone, and the remaining ones must follow
// each other without a gap.
void TestZqLogging::rotation()
{
    const qint64 limit = 2000;
    ApacheLogger::setMaxFileSize(limit);
    const int count = 200;
    // Each record gets its own line number, 1000 to 1199. From one line they would count as a
    // flood and be held back before the files filled up.
    for (int i = 0; i < count; ++i)
        logText(2, "AppLogger",
            QStringLiteral("record %1 ").arg(i, 4, 10, QLatin1Char('0')) + QString(60, QLatin1Char('x')), 1000 + i);

    const QString current = ApacheLogger::currentLogFile();
    QCOMPARE(QDir(ApacheLogger::logFolder()).entryList(QDir::Files).size(), 5);
    QStringList all;
    for (int i = 4; i >= 1; --i) {
        const QString rotated = current + QLatin1Char('.') + QString::number(i);
        const qint64 size = QFileInfo(rotated).size();
        // The file is rotated after the record that takes it past the limit, so a rotated file is
        // larger than 2000 bytes, but by less than one record, which is shorter than 200.
        QVERIFY2(size > limit && size < limit + 200, qPrintable(QStringLiteral("%1: %2").arg(rotated).arg(size)));
        all += messages(rotated);
    }
    // For the same reason the current file is never seen above the limit: the record that crosses
    // it goes along into the rotated file.
    QVERIFY(QFileInfo(current).size() <= limit);
    all += messages(current);

    // The kept files hold the newest records, in order, with none lost between files.
    QVERIFY(all.size() > 4 * (limit / 200));
    // The four digits after "record " are the record's number. If 70 were kept, the first would
    // have to be 200 - 70 = 130 and the last 199.
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all.at(i).mid(7, 4).toInt(), count - all.size() + i);
}

// Four threads log at the same time. Each line must be whole and each thread's records in their
// order, though the threads may mix freely.
void TestZqLogging::recordsFromSeveralThreads()
{
    const int threadCount = 4;
    const int perThread = 500;
    QSemaphore started;
    QSemaphore go;
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The semaphores are captured by reference and live until the threads have been waited
        // for. perThread needs no capture, being a constant known at compile time.
        threads.emplace_back(QThread::create([t, &started, &go] {
            started.release();
            go.acquire(); // all threads alive together, so their ids differ
            // The line passed with each record is its own, from 1 to 2000 over all threads (3 *
            // 500 + 499 + 1 for the last), so that none is held back as a flood.
            for (int i = 0; i < perThread; ++i)
                ApacheLogger(__FILE__, 1 + t * perThread + i, "worker", 2, "ThreadLogger")
                    << "thread " << t << " record " << i;
        }));
        threads.back()->start();
    }
    // Waits until the four threads have reported in, then lets them all go at once.
    started.acquire(threadCount);
    go.release(threadCount);
    for (const auto& thread : threads)
        QVERIFY(thread->wait(10000));

    const QStringList lines = fileLines(ApacheLogger::currentLogFile());
    QCOMPARE(lines.size(), threadCount * perThread);
    QSet<QString> threadIds;
    // The number expected next from each thread. It goes up with each record found, so one lost,
    // doubled or out of order fails at its line.
    QVector<int> nextRecord(threadCount, 0);
    const QRegularExpression text(QStringLiteral(R"(^thread (\d) record (\d+)$)"));
    for (const QString& line : lines) {
        const QRegularExpressionMatch record = RecordPattern.match(line);
        QVERIFY2(record.hasMatch(), qPrintable(line));
        const QRegularExpressionMatch parts = text.match(record.captured(8));
        QVERIFY2(parts.hasMatch(), qPrintable(line));
        const int t = parts.captured(1).toInt();
        QCOMPARE(parts.captured(2).toInt(), nextRecord[t]++);
        threadIds.insert(record.captured(2));
    }
    QCOMPARE(threadIds.size(), threadCount);
}

// What the disk holds, read without asking the log, which would flush it.
QStringList messagesOnDisk(const QString& path)
{
    QStringList result;
    for (const QString& line : QString::fromUtf8(readFile(path)).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = RecordPattern.match(line);
        if (match.hasMatch())
            result << match.captured(8);
    }
    return result;
}

// A burst of ordinary records waits in the buffer and reaches the disk in one write a moment later;
// a warning or worse, or a flush, takes everything before it there at once.
void TestZqLogging::recordsReachTheDisk_data()
{
    // Levels 3 to 5 must be on disk as soon as the call returns, and so must an INFO record
    // followed by a flush; INFO by itself must not be.
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<bool>("flushed");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("info, later") << 2 << false << false;
    QTest::newRow("info, flushed") << 2 << true << true;
    QTest::newRow("warning") << 3 << false << true;
    QTest::newRow("error") << 4 << false << true;
    QTest::newRow("fatal") << 5 << false << true;
}

void TestZqLogging::recordsReachTheDisk()
{
    QFETCH(int, lastLevel);
    QFETCH(bool, flushed);
    QFETCH(bool, atOnce);
    // Asked for before the records are sent, because asking the logger afterwards would flush them
    // and hide what is tested.
    const QString path = ApacheLogger::currentLogFile();
    const QStringList burst{"one", "two", "three"};
    for (const QString& text : burst)
        logText(1, "AppLogger", text);
    logText(lastLevel, "AppLogger", QStringLiteral("last"));
    if (flushed)
        ApacheLogger::flush();
    const QStringList all = burst + QStringList{"last"};
    if (atOnce) {
        QCOMPARE(messagesOnDisk(path), all);
    } else {
        // The event loop has not run since the burst, so nothing may be there yet. QTRY_COMPARE
        // then processes events and reads the file again until the records appear or its time is
        // up.
        QCOMPARE(messagesOnDisk(path), QStringList());
        QTRY_COMPARE(messagesOnDisk(path), all);
    }
}

// A process that leaves before its event loop ran leaves its last records on disk all the same.
void TestZqLogging::recordsReachTheDiskAtExit_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("returning from main") << "return";
    QTest::newRow("calling exit") << "exit";
}

// A helper program writes the record, since the test process cannot exit to try it. It gets the
// data folder, the text and the way to leave.
void TestZqLogging::recordsReachTheDiskAtExit()
{
    QFETCH(QString, how);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcess peer;
    peer.start(QStringLiteral(ZQLOG_EXIT_PEER), {data.path(), QStringLiteral("the last words"), how});
    QVERIFY(peer.waitForFinished(30000));
    // Checked before the file, so that a helper that crashed or failed is reported as such and not
    // as a lost record.
    QCOMPARE(peer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(peer.exitCode(), 0);
    // The path is put together by hand: the logger in this process has another folder and knows
    // nothing of the helper's.
    QCOMPARE(messagesOnDisk(QDir(data.path()).filePath(QStringLiteral("logs/softphone.log"))),
        QStringList{"the last words"});
}

// The time stamps' offsets, asked of the system once per offset: the same as asking every time, in
// order, backwards and across the changes of a zone with daylight saving.
void TestZqLogging::localOffsetsFollowDaylightSaving()
{
    // A null result means that TZ was not set, which differs from set but empty; the guard below
    // puts back whichever it was.
    const QByteArray zone = qgetenv("TZ");
    // A guard, because a failed check returns from the test early, and the tests after this one
    // would then run in the wrong zone.
    const auto restore = qScopeGuard([&zone] {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        // The C library keeps the rules it has read, so it must be told to look at TZ again after
        // each change.
        tzset();
    });
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // Around the spring and the autumn changes of 2026 (29 March and 25 October, 01:00 UTC).
    const qint64 spring = QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 autumn = QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC).toMSecsSinceEpoch();
    for (const qint64 change : {spring, autumn}) {
        // Checks the system first: in spring the offset goes from 3600 to 7200 seconds at this
        // millisecond, in autumn back. Without the zone's rules both would be equal, and the
        // comparison below would prove nothing.
        QVERIFY2(QDateTime::fromMSecsSinceEpoch(change - 1).offsetFromUtc()
                != QDateTime::fromMSecsSinceEpoch(change).offsetFromUtc(),
            "the system lacks the zone's rules (tzdata)");
    }
    const qint64 minute = 60 * 1000;
    std::vector<qint64> instants;
    for (const qint64 change : {spring, autumn}) {
        // From 36 hours before the change to 36 hours after it, in steps of 7 minutes: 618
        // instants. These steps miss the change itself, as 2160 minutes is no multiple of 7, so
        // its two sides are added separately.
        for (qint64 t = change - 36 * 60 * minute; t <= change + 36 * 60 * minute; t += 7 * minute)
            instants.push_back(t);
        instants.push_back(change - 1);
        instants.push_back(change);
    }
    // Later ones first, then the whole list again in order.
    std::vector<qint64> asked(instants.rbegin(), instants.rend());
    asked.insert(asked.end(), instants.begin(), instants.end());
    // One object answers all the questions, so what it remembers from earlier instants is put to
    // the test by later ones on the other side of a change.
    ZQ::Core::LocalOffsets offsets;
    QStringList wrong;
    for (const qint64 t : asked) {
        const int expected = QDateTime::fromMSecsSinceEpoch(t).offsetFromUtc();
        // Wrong answers are collected in UTC and shown together, since their spread tells more
        // about the fault than the first one would.
        if (offsets.at(t) != expected)
            wrong << QDateTime::fromMSecsSinceEpoch(t, Qt::UTC).toString(Qt::ISODateWithMs);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
}

// A flood of records from one place writes about one a second after its first few, and a count of
// the others; what came before it stays in the log, and floods from other places are held apart.
void TestZqLogging::floodIsHeldBack_data()
{
    // The count is shared evenly by the sources of a row, so it must be a multiple of their
    // number: 100000 for two sources means 50000 each.
    QTest::addColumn<FloodSources>("sources");
    QTest::addColumn<int>("count");

    QTest::newRow("a million from one place") << FloodSources{RefusedConnection} << 1000000;
    QTest::newRow("two lines of a file") << FloodSources{RefusedConnection,
        {"server.cpp", 57, "OrqLogger", QStringLiteral("Closed a connection from")}}
                                         << 100000;
    QTest::newRow("two files, one line") << FloodSources{RefusedConnection,
        {"listener.cpp", 42, "OrqLogger", QStringLiteral("Refused a connection from")}}
                                         << 100000;
    QTest::newRow("two loggers, one place")
        << FloodSources{RefusedConnection, {"server.cpp", 42, "AppLogger", QStringLiteral("Refused a connection from")}}
        << 100000;
    // Qt's messages carry no place in a release build; they are told apart by how their text starts.
    QTest::newRow("no place, two messages")
        << FloodSources{{"", 0, "QtLogger",
                            QStringLiteral("QSslSocket: the certificate of the peer could not be verified, peer")},
               {"", 0, "QtLogger",
                   QStringLiteral("QNetworkReply: the server closed the connection before the whole reply came, peer")}}
        << 100000;
}

// Sends the flood, then checks for each source that something was written, that no record is
// unaccounted for and that the number of lines stayed small.
void TestZqLogging::floodIsHeldBack()
{
    QFETCH(FloodSources, sources);
    QFETCH(int, count);

    // Small files, so that a flood let through would rotate the earlier record away many times over.
    ApacheLogger::setMaxFileSize(64 * 1024);
    logText(3, "AppLogger", QStringLiteral("before the flood"));
    QElapsedTimer clock;
    clock.start();
    // The sources take turns, so their floods run at the same time; a limiter that remembered just
    // the last place would see a new one with each record and let them all through.
    for (int i = 0; i < count; ++i)
        logFrom(sources.at(i % sources.size()), i);
    // Rounded up to whole seconds, as a slow machine may fairly write more lines.
    const qint64 seconds = clock.elapsed() / 1000 + 1;

    // The sums below come out only if the counts still outstanding have been written by the time
    // the files are read.
    const QStringList lines = allLogLines();
    QVERIFY(!lines.filter(QRegularExpression(QStringLiteral(" - before the flood$"))).isEmpty());
    for (const FloodSource& source : sources) {
        const Tally tally = tallyOf(lines, source);
        QVERIFY2(tally.written > 0, qPrintable(source.text));
        QCOMPARE(tally.written + tally.leftOut, qint64(count / sources.size()));
        // A flood of 3 seconds may leave 2 * (60 + 3) = 126 lines, counts included, where at least
        // 50000 records were sent.
        QVERIFY2(tally.lines <= 2 * (60 + seconds),
            qPrintable(QStringLiteral("%1: %2 lines in %3 s").arg(source.text).arg(tally.lines).arg(seconds)));
    }
}

// After a flood, a record from the same place must get through again once enough time has passed,
// and the counts must still add up over the whole run.
void TestZqLogging::floodResumesAfterASecond()
{
    int sent = 0;
    const auto send = [&sent] { logFrom(RefusedConnection, sent++); };
    for (int i = 0; i < 1000; ++i)
        send();
    const Tally flood = tallyOf(allLogLines(), RefusedConnection);
    QVERIFY2(flood.written < 1000 && flood.leftOut > 0, qPrintable(QString::number(flood.written)));

    // Each poll sends one more record and then reads the log, until one more is written than
    // during the flood. The inner parentheses keep the comma from splitting the macro's arguments.
    QTRY_VERIFY_WITH_TIMEOUT((send(), tallyOf(allLogLines(), RefusedConnection).written > flood.written), 10000);
    const Tally later = tallyOf(allLogLines(), RefusedConnection);
    // The records sent while polling are in sent too, so those held back meanwhile must also have
    // been counted.
    QCOMPARE(later.written + later.leftOut, qint64(sent));
}

// A value from the other end may be of any size: its record keeps a few thousand characters of it,
// cut between whole characters, and says how many more there were.
void TestZqLogging::longTextIsCut_data()
{
    QTest::addColumn<QString>("value");

    const int size = 100 * 1024;
    QTest::newRow("one long line") << QStringLiteral("Peer name: ") + QString(size, QLatin1Char('n'));
    // Each two characters here take six bytes in the file, with the indent and the newline, so the
    // cut has to keep this text small as well.
    QTest::newRow("many short lines") << QStringLiteral("Peer list:") + QStringLiteral("\nx").repeated(size / 2);
    // Each of these characters is a pair of UTF-16 units. The text before them has 11 units here
    // and 10 in the next row, so a cut at any fixed place falls inside a pair in one of the two:
    // after 100 units it would split one here, but not there.
    QTest::newRow("a pair of surrogates at the cut")
        << QStringLiteral("Peer name: ") + QString::fromUtf8("\xf0\x9f\x98\x80").repeated(size / 2);
    QTest::newRow("pairs of surrogates up to the cut")
        << QStringLiteral("Peer name:") + QString::fromUtf8("\xf0\x9f\x98\x80").repeated(size / 2);
}

// Puts the cut text back together from the file and compares it with the value: what was kept must
// be its beginning, and the number in the note must be the exact remainder.
void TestZqLogging::longTextIsCut()
{
    QFETCH(QString, value);

    logText(2, "AppLogger", value);
    logText(2, "AppLogger", QStringLiteral("after"));

    const QString path = ApacheLogger::currentLogFile();
    QVERIFY2(QFileInfo(path).size() < 20 * 1024, qPrintable(QString::number(QFileInfo(path).size())));
    const QStringList lines = fileLines(path);
    QVERIFY(lines.size() >= 2);
    const QRegularExpressionMatch first = RecordPattern.match(lines.first());
    QVERIFY(first.hasMatch());
    QString text = first.captured(8);
    // Leaves out the first line, already taken, and the last, which is the record "after". The
    // indent is removed and the newline put back, which undoes the layout of long texts.
    for (const QString& line : lines.mid(1, lines.size() - 2)) {
        QVERIFY2(line.startsWith(QLatin1String("    ")), qPrintable(line));
        text += QLatin1Char('\n') + line.mid(4);
    }
    QCOMPARE(messages(path).last(), QStringLiteral("after"));

    // The dot has to match newlines too, or the note would not be found at the end of a text of
    // many lines.
    const QRegularExpressionMatch note = QRegularExpression(
        QStringLiteral(R"(^(.*) \[(\d+) more characters cut\]$)"), QRegularExpression::DotMatchesEverythingOption)
                                             .match(text);
    QVERIFY2(note.hasMatch(), qPrintable(text.right(80)));
    const QString kept = note.captured(1);
    // Half of a pair would not survive the conversion to UTF-8 and back, so a cut inside a pair
    // shows here as a text that is no beginning of the value.
    QVERIFY2(value.startsWith(kept), qPrintable(kept.right(20)));
    // Lengths are in UTF-16 units. The long line has 11 + 102400 = 102411; if 4000 were kept, the
    // note would have to say 98411.
    QCOMPARE(kept.size() + note.captured(2).toInt(), value.size());
}

// The file and the function may come from the other end too: a web page's address and script.
const QByteArray LongName(100 * 1024, 'p');

void TestZqLogging::longPlaceIsCut_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<int>("cutGroup"); // of RecordPattern

    // The address up to the last slash is dropped as folders are, so group 5 holds the beginning
    // of the long name and not the host.
    QTest::newRow("file") << QByteArray("https://hub.example/" + LongName) << QByteArray("onLoad") << 5;
    QTest::newRow("function") << QByteArray("https://hub.example/hub.html") << LongName << 7;
}

void TestZqLogging::longPlaceIsCut()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, function);
    QFETCH(int, cutGroup);

    ApacheLogger(file.constData(), 7, function.constData(), 2, "WebPageLogger") << "console message";

    const QStringList lines = fileLines(ApacheLogger::currentLogFile());
    QCOMPARE(lines.size(), 1);
    // Each name has at least 102400 characters, so the bound shows that the place is cut as well
    // as the text.
    QVERIFY2(lines.first().size() < 1024, qPrintable(lines.first().left(200)));
    const QRegularExpressionMatch record = RecordPattern.match(lines.first());
    QVERIFY2(record.hasMatch(), qPrintable(lines.first()));
    QCOMPARE(record.captured(8), QStringLiteral("console message"));
    const QString cut = record.captured(cutGroup);
    // A cut name ends in three dots; without them it must be the beginning of the long name, so
    // that the place can still be recognised.
    QVERIFY2(cut.endsWith(QLatin1String("...")) && LongName.startsWith(cut.chopped(3).toLatin1()), qPrintable(cut));
}

// The include below is needed because a class with Q_OBJECT in a .cpp file has its generated code
// compiled as part of that file.
SOFTPHONE_TEST_MAIN_CORE(TestZqLogging)
#include "tst_zqlogging.moc"
