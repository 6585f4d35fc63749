#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Orq {
namespace Utils {
namespace CrashHandling {

// Notes a crash of this process. Once installed, a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL,
// SIGBUS) writes the log records still waiting for their flush to the log file, and a short note
// (build version, signal, process id) to
// <data folder>/logs/crash-<time of installation>.txt and then ends the process by that signal with
// its default action. Only one reporter is installed at a time; the last one to install wins, and
// the handlers that were there before come back when that reporter is destroyed.
class CrashReporter : public QObject
{
    Q_OBJECT
public:
    explicit CrashReporter(QObject* parent = nullptr);
    ~CrashReporter() override;

    void setCrashReporterExe(const QString& path);
    void setRestartOptions(const QString& program, const QStringList& arguments);
    void setBuildVersion(const QString& version);
    // Installs the handler of fatal signals, which needs no crash service. False, with a log record,
    // when the note cannot be prepared; nothing is installed then.
    bool installCrashNotes();
    // The same for a crash service: false, with a log record, when the service is not an executable
    // file or the note cannot be prepared. The second argument is not used here.
    bool installExceptionHandler(const QString& servicePath, const QString& serviceOptions);

    QString crashReporterExe() const { return m_CrashReporterExe; }
    QString restartProgram() const { return m_RestartProgram; }
    QStringList restartArguments() const { return m_RestartArguments; }
    QString buildVersion() const { return m_BuildVersion; }
    QString servicePath() const { return m_ServicePath; }
    bool isInstalled() const;
    // Where a crash would be noted; empty while this reporter is not installed.
    QString crashNotePath() const;

private:
    QString m_CrashReporterExe;
    QString m_RestartProgram;
    QStringList m_RestartArguments;
    QString m_BuildVersion;
    QString m_ServicePath;
    QString m_NotePath;
};

} // namespace CrashHandling
} // namespace Utils
} // namespace Orq
