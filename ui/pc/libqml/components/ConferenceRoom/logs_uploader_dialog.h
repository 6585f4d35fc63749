#pragma once

#include "libqml/window/qml_window.h"

#include <Orq/Utils/PowerShellRunner.h>

#include <QPointer>
#include <QStringList>

class QFile;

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
        CollectingLogsFailure = 101,
        NoLogsFailure = 102,
        NoModuleFailure = 105,
        NoZipToolFailure = 201,
        FailedUploadFailure = 301,
        UknownFailure = 302
    };
    Q_ENUM(State)

    // The log server and its account, fixed for every device.
    static const char* const KUploadHost;
    static const char* const KUploadUser;
    static const char* const KUploadPassword;

    explicit LogsUploaderDialog(QWindow* parent = nullptr);
    ~LogsUploaderDialog() override;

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
    void resetTempScript();
    void setState(State state);
    void fail(State state, const QString& what, const QFile& file);

    Orq::Utils::PowerShellRunner m_TaskRunner;
    State m_State = None;
    QPointer<QFile> m_TempScript;
    QStringList m_TempFiles;
    bool m_DebugEnabled = false;
};

} // namespace QML
