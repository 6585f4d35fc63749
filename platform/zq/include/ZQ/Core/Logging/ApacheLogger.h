#pragma once

#include <QString>

class QByteArray;
class QStringList;
class QObject;

namespace ZQ {
namespace Core {
namespace Logging {

// Threshold values of a named logger, on the log4cxx scale.
enum Threshold : int {
    ThresholdAll = -2147483647 - 1,
    ThresholdTrace = 5000,
    ThresholdDebug = 10000,
    ThresholdInfo = 20000,
    ThresholdWarn = 30000,
    ThresholdError = 40000,
    ThresholdFatal = 50000,
    ThresholdOff = 2147483647
};

// Collects the text of one record.
class Logger
{
public:
    Logger& operator<<(const char* text);
    Logger& operator<<(const QString& text);
    Logger& operator<<(const QByteArray& text);
    Logger& operator<<(const QStringList& list);
    Logger& operator<<(char c);
    Logger& operator<<(int value);
    Logger& operator<<(unsigned int value);
    Logger& operator<<(long value);
    Logger& operator<<(unsigned long value);
    Logger& operator<<(long long value);
    Logger& operator<<(unsigned long long value);
    Logger& operator<<(double value);
    Logger& operator<<(bool value);
    Logger& operator<<(const QObject* object);
    Logger& operator<<(const void* pointer);

    const QString& text() const { return m_Text; }

protected:
    Logger() = default;
    ~Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    QString m_Text;
};

// One log record: built with its source location, level (0 trace .. 5 fatal) and logger name;
// written when the object goes, if the named logger's threshold lets the level through.
class ApacheLogger : public Logger
{
public:
    ApacheLogger(const char* file, int line, const char* function, int level, const char* loggerName);
    ~ApacheLogger();

    // Copies the log configuration ("log.config") from the program folder into the data folder
    // (a default one is written when the program carries none) and reads it.
    static bool CopyLogConfiguration(const QString& programFolder, const QString& dataFolder);
    // Opens (or reopens) the log file under <data folder>/logs.
    static void ReStart();
    // Closes the log file; true when a log was running.
    static bool Stop();
    // Removes the log files; logging goes on afterwards when keepLogging is true.
    static void clearLogs(bool keepLogging);
    // Threshold of the named logger on the log4cxx scale (see Threshold).
    static int getLevel(const QString& loggerName);
    static void setLevel(const QString& loggerName, int threshold);

    static bool isRunning();
    static QString logFolder();
    // Records below a warning wait a moment in a buffer; this writes them to the file now. The log
    // flushes itself soon after each record, at a warning or worse, and at exit.
    static void flush();
    // The log file, flushed first, since whoever asks for it means to read it.
    static QString currentLogFile();
    // Size past which the log file is rotated; 5 MiB unless changed (tests use a small one).
    static void setMaxFileSize(qint64 bytes);

private:
    const char* m_File;
    int m_Line;
    const char* m_Function;
    int m_Level;
    const char* m_LoggerName;
};

// Writes a level-0 record when a scope is entered and another when it is left.
class CTraceScope
{
public:
    CTraceScope(const char* file, const char* function, int line, bool enabled, const char* loggerName);
    ~CTraceScope();

    CTraceScope(const CTraceScope&) = delete;
    CTraceScope& operator=(const CTraceScope&) = delete;

private:
    const char* m_File;
    const char* m_Function;
    int m_Line;
    bool m_Enabled;
    const char* m_LoggerName;
};

} // namespace Logging
} // namespace Core
} // namespace ZQ
