#pragma once

// Reads back the program's log records written while a LogWatch lives. The log buffers what is
// below a warning, so each read flushes it first.

#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace TestSupport {

// Starts the log in the (temporary) data folder with every level of the program's logger let through.
inline bool startLog()
{
    using ZQ::Core::Logging::ApacheLogger;
    const QString data = Orq::Utils::Path::writableDataPath();
    if (data.isEmpty() || !ApacheLogger::CopyLogConfiguration(data, data))
        return false;
    ApacheLogger::ReStart();
    ApacheLogger::setLevel(QStringLiteral("AppLogger"), ZQ::Core::Logging::ThresholdTrace);
    return ApacheLogger::isRunning();
}

class LogWatch
{
public:
    LogWatch()
        : m_Offset(freshLogSize())
    {
    }

    // Message texts of the program's records at the level (or at any level for -1).
    QStringList texts(int level = -1) const
    {
        static const char* const names[] = {"TRACE", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
        static const QRegularExpression pattern(QStringLiteral(
            R"(^\S+ \S+ \[0x[0-9a-f]+\] (TRACE|DEBUG|INFO|WARN|ERROR|FATAL) AppLogger \S*:\d+ .*? - (.*)$)"));
        ZQ::Core::Logging::ApacheLogger::flush();
        QFile file(ZQ::Core::Logging::ApacheLogger::currentLogFile());
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_Offset))
            return {};
        QStringList result;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = pattern.match(line);
            if (match.hasMatch() && (level < 0 || match.captured(1) == QLatin1String(names[level])))
                result << match.captured(2);
        }
        return result;
    }

private:
    // The log reopened: records of a place that earlier tests flooded are held back for a while, and a
    // reopened log lets every place through afresh, as the watched code's records should be.
    static qint64 freshLogSize()
    {
        if (ZQ::Core::Logging::ApacheLogger::isRunning())
            ZQ::Core::Logging::ApacheLogger::ReStart();
        ZQ::Core::Logging::ApacheLogger::flush();
        return QFile(ZQ::Core::Logging::ApacheLogger::currentLogFile()).size();
    }

    qint64 m_Offset;
};

} // namespace TestSupport
