#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTimer;

namespace Orq {
namespace Utils {

// Runs a PowerShell command line as a separate process and reports its end with the exit code and
// what it printed. This machine has no PowerShell: the runner plays the one script the program runs
// (collect the logs, compress them, send them to the log server) step by step against the simulated
// log server (Orq::Simulation::LogUploadServer), with that script's exit codes.
class PowerShellRunner : public QObject
{
    Q_OBJECT
public:
    explicit PowerShellRunner(int shellMode = 0, QObject* parent = nullptr);
    ~PowerShellRunner() override;

    bool isProcessRunning() const;
    // Starts the command; a command that cannot run (no script file, a script that may not be
    // executed, a process already running) reports powerShellProcessError instead of finishing.
    void startPowerShellProcess(const QString& command);

    // Why PowerShell would refuse to run a script of that text with those arguments (words of the
    // command line after the script's name), as PowerShell words it; empty when they bind.
    static QString parameterError(const QString& script, const QStringList& arguments);

signals:
    void powerShellProcessStateChanged();
    void powerShellProcessError();
    void powerShellProcessFinished(int exitCode, QString processOutput);

private:
    void step();
    void finish(int exitCode);

    int m_ShellMode;
    QTimer* m_Timer;
    int m_Step = 0;
    QString m_Host;
    QString m_User;
    QString m_Password;
    // Why PowerShell refuses the command's arguments; empty when they bind.
    QString m_Refusal;
    QStringList m_Output;
    QStringList m_Collected;
};

} // namespace Utils
} // namespace Orq
