#pragma once

#include "libqml/window/qml_window.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QMetaObject>
#include <QPointer>

class QAbstractItemModel;
class QTimer;

namespace Models {
class ConfRoomErrorInfoModel;
}

namespace Utils {
class ConferenceRoomSizeHelper;
}

namespace QML {

class LogsUploaderDialog;

// The one full-screen window of a meeting-room device: the room's name and number, the service's
// outages, the meeting in progress; the pointer hides while nobody touches the device.
class ConferenceRoomAppWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
    Q_PROPERTY(QString roomName READ roomName NOTIFY roomNameChanged)
    Q_PROPERTY(QString roomPhoneNumber READ roomPhoneNumber NOTIFY roomPhoneNumberChanged)
    Q_PROPERTY(bool calendarIntegrationEnabled READ calendarIntegrationEnabled CONSTANT)
    Q_PROPERTY(QString sessionError READ sessionError NOTIFY sessionErrorChanged)
    Q_PROPERTY(QAbstractItemModel* errorInfoModel READ errorInfoModel NOTIFY errorInfoModelChanged)
    Q_PROPERTY(bool validConfiguration READ validConfiguration CONSTANT)
    Q_PROPERTY(QString audioDeviceErrorMessage READ audioDeviceErrorMessage WRITE setAudioDeviceErrorMessage NOTIFY
            audioDeviceErrorMessageChanged)
    Q_PROPERTY(bool sessionOffline READ sessionOffline NOTIFY sessionOfflineChanged)

public:
    ConferenceRoomAppWindow(bool validConfiguration, bool calendarIntegrationEnabled, QWindow* parent = nullptr);
    ~ConferenceRoomAppWindow() override;

    void initialize();
    void setSessionManager(Orq::Sessions::SessionManagerBase* sessionManager);

    QString appVersion() const;
    QString roomName() const;
    QString roomPhoneNumber() const;
    bool calendarIntegrationEnabled() const { return m_CalendarIntegrationEnabled; }
    QString sessionError() const { return m_SessionError; }
    QAbstractItemModel* errorInfoModel() const;
    bool validConfiguration() const { return m_ValidConfiguration; }
    QString audioDeviceErrorMessage() const { return m_AudioDeviceErrorMessage; }
    bool sessionOffline() const { return m_SessionOffline; }
    Utils::ConferenceRoomSizeHelper* sizeHelper() const { return m_SizeHelper; }
    LogsUploaderDialog* logsUploader() const { return m_LogsUploaderDialog; }

signals:
    void roomNameChanged();
    void roomPhoneNumberChanged();
    void sessionErrorChanged();
    void errorInfoModelChanged();
    void audioDeviceErrorMessageChanged(QString message);
    void sessionOfflineChanged();
    void keyPressed();
    void mouseMoved();
    void mousePressed();

public slots:
    void hideCursor();
    void restoreCursor();
    void onSessionError(Orq::Sessions::SessionManagerBase* s, Orq::Sessions::SessionManagerBase::State st,
        Orq::Sessions::SessionManagerBase::Error err);
    void setAudioDeviceErrorMessage(QString message);
    void cbReconnectionStateChanged(Orq::Sessions::SessionManagerBase* s, bool reconnecting);
    void onLogsUploadDialogVisibilityChanged(bool visible);
    void showLogsUploader();

protected:
    bool event(QEvent* event) override;

private:
    void restartCursorTimer();

    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    bool m_CalendarIntegrationEnabled;
    QString m_SessionError;
    Models::ConfRoomErrorInfoModel* m_ErrorInfoModel = nullptr;
    bool m_ValidConfiguration;
    QString m_AudioDeviceErrorMessage;
    QTimer* m_CursorTimer;
    Utils::ConferenceRoomSizeHelper* m_SizeHelper;
    QPointer<LogsUploaderDialog> m_LogsUploaderDialog;
    bool m_SessionOffline = false;
    QMetaObject::Connection m_HideConnection;
    QList<QMetaObject::Connection> m_RestoreConnections;
};

} // namespace QML
