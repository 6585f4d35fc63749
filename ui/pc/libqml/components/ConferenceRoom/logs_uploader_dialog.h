#pragma once

#include "libqml/window/qml_window.h"

#include <Orq/Utils/PowerShellRunner.h>

#include <QFileDevice>
#include <QPointer>
#include <QString>

#include <memory>

class QFile;
class QTemporaryDir;

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {
class ConferenceRoomSizeHelper;
}

namespace QML {

// The "Upload logs" window of a conference-room device: the person at the device describes the
// problem, and a script collects the logs with that description and sends them to support.
class LogsUploaderDialog : public Window
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool isTaskRunning READ isTaskRunning NOTIFY taskStateChanged)

public:
    enum State {
        None = 0,
        Success = 1,
        NoResourceFailure = 2,
        NoScriptFailure = 3,
        NoScriptPermissionsFailure = 4,
        // The script could not be started.
        NoRunnerFailure = 5,
        // The account's configuration names no log server or no account on it.
        NoUploadAccountFailure = 6,
        CollectingLogsFailure = 101,
        NoLogsFailure = 102,
        NoModuleFailure = 105,
        NoZipToolFailure = 201,
        FailedUploadFailure = 301,
        UknownFailure = 302
    };
    Q_ENUM(State)

    explicit LogsUploaderDialog(QWindow* parent = nullptr);
    ~LogsUploaderDialog() override;

    // The session whose configuration names the log server and its account.
    void setSessionManager(Orq::Sessions::SessionManagerBase* sessionManager);

    void show(Utils::ConferenceRoomSizeHelper* sizeHelper);

    State state() const { return m_State; }
    bool isTaskRunning() const;

    Q_INVOKABLE void uploadLogs(QString description);

    bool handleClose() override;

signals:
    void taskStateChanged();
    void stateChanged();

public slots:
    void onPowerShellProcessError();
    void onPowerShellProcessFinished(int exitCode, QString processOutput);

protected:
    bool event(QEvent* event) override;

private:
    void startTask();
    // Writes text into a new file of the task's folder, readable by its owner only; the file's
    // name, or an empty one after a failure (logged).
    QString writeTaskFile(const QString& nameTemplate, const QByteArray& text, QFileDevice::Permissions permissions);
    void resetTempScript();
    void setState(State state);
    void fail(State state, const QString& what, const QFile& file);

    Orq::Utils::PowerShellRunner m_TaskRunner;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    State m_State = None;
    // The running task's own folder (0700): the script and the file with the upload password.
    std::unique_ptr<QTemporaryDir> m_TaskFolder;
    bool m_DebugEnabled = false;
};

} // namespace QML
