#pragma once

#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "libqml/window/qml_window.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QDateTime>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;
class QTimer;

namespace Orq {
namespace Actions {
class ContactSource;
class Provider;
} // namespace Actions
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
class ConferenceRoomCommsSessionController;
} // namespace Controllers
namespace MediaEngine {
class CallBase;
}
namespace Services {
class CalendarManager;
}
namespace Utils {
class BrandingHandler;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Models {
class ConfRoomErrorInfoModel;
}

namespace Utils {
class ConferenceRoomSizeHelper;
namespace Search {
class Search;
}
} // namespace Utils

namespace QML {

class CallDebugWindow;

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
    Q_PROPERTY(QObject* commsSessionController READ commsSessionController NOTIFY commsSessionControllerChanged)
    Q_PROPERTY(QObject* screensaverHandler READ screensaverHandler NOTIFY screensaverHandlerChanged)
    Q_PROPERTY(QObject* commsSessionUiHelper READ commsSessionUiHelper NOTIFY commsSessionUiHelperChanged)
    // The call actions of the dialpad; their source is the dialpad contact once the dialpad is shown.
    Q_PROPERTY(QObject* actionsProvider READ actionsProvider NOTIFY actionsProviderChanged)
    // A contact that stands for what is typed on the dialpad (its workPhone).
    Q_PROPERTY(QObject* contactForDialpad READ contactForDialpad NOTIFY contactForDialpadChanged)
    Q_PROPERTY(QObject* contactSearch READ contactSearch NOTIFY contactSearchChanged)
    Q_PROPERTY(QAbstractItemModel* contactSearchModel READ contactSearchModel NOTIFY contactSearchModelChanged)
    // The room's meetings of today (Orq::Models::CalendarEventModel); null without a calendar.
    Q_PROPERTY(QAbstractItemModel* calendarEventModel READ calendarEventModel NOTIFY calendarEventModelChanged)
    // The room has a calendar but could not sign in to it, so its meetings are missing.
    Q_PROPERTY(
        bool calendarAuthenticationFailed READ calendarAuthenticationFailed NOTIFY calendarAuthenticationFailedChanged)
    Q_PROPERTY(QObject* brandingHandler READ brandingHandler CONSTANT)
    // The meeting in progress: whether there is one, who it is with and how far it has come.
    Q_PROPERTY(bool meetingActive READ meetingActive NOTIFY meetingChanged)
    Q_PROPERTY(QString meetingTitle READ meetingTitle NOTIFY meetingChanged)
    Q_PROPERTY(QString meetingStatus READ meetingStatus NOTIFY meetingChanged)
    // An incoming call that rings and waits for the room to answer.
    Q_PROPERTY(bool meetingRinging READ meetingRinging NOTIFY meetingChanged)
    Q_PROPERTY(bool meetingConnected READ meetingConnected NOTIFY meetingChanged)
    // When the call was answered; invalid before.
    Q_PROPERTY(QDateTime meetingStartTime READ meetingStartTime NOTIFY meetingChanged)
    Q_PROPERTY(bool microphoneMuted READ microphoneMuted NOTIFY meetingChanged)
    Q_PROPERTY(bool meetingHeld READ meetingHeld NOTIFY meetingChanged)
    // A second call that rings while the room is in a meeting; the meeting stays on the screen.
    Q_PROPERTY(bool waitingCallActive READ waitingCallActive NOTIFY meetingChanged)
    Q_PROPERTY(QString waitingCallTitle READ waitingCallTitle NOTIFY meetingChanged)
    // The call held while the room talks in another one; empty without one.
    Q_PROPERTY(QString heldCallTitle READ heldCallTitle NOTIFY meetingChanged)
    // The chat addresses of the people in the meeting's conference call; empty for a call with one person.
    Q_PROPERTY(QStringList meetingParticipants READ meetingParticipants NOTIFY meetingChanged)
    // The desktop a participant of the meeting shares with the room (a WebcollabNew); null without one.
    Q_PROPERTY(QObject* meetingShare READ meetingShare NOTIFY meetingChanged)

public:
    ConferenceRoomAppWindow(bool validConfiguration, bool calendarIntegrationEnabled, QWindow* parent = nullptr);
    ~ConferenceRoomAppWindow() override;

    void initialize();
    void setSessionManager(Orq::Sessions::SessionManagerBase* sessionManager);
    void setProvidersFactory(Providers::Factory* factory);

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
    QObject* commsSessionController() const;
    QObject* screensaverHandler() const;
    QObject* commsSessionUiHelper() const;
    QObject* actionsProvider() const;
    QObject* contactForDialpad() const;
    QObject* contactSearch() const;
    QAbstractItemModel* contactSearchModel() const;
    QAbstractItemModel* calendarEventModel() const;
    bool calendarAuthenticationFailed() const;
    QObject* brandingHandler() const;
    // Gives the calendar the words by which invitations name rooms and dial-in codes, in every
    // language of the program.
    void collectTranslations();

    bool meetingActive() const;
    QString meetingTitle() const;
    QString meetingStatus() const;
    bool meetingRinging() const;
    bool meetingConnected() const;
    QDateTime meetingStartTime() const;
    bool microphoneMuted() const;
    bool meetingHeld() const;
    QObject* meetingShare() const;
    QStringList meetingParticipants() const;
    bool waitingCallActive() const;
    QString waitingCallTitle() const;
    QString heldCallTitle() const;

    // The dialpad's call actions act on the dialpad contact from now on.
    Q_INVOKABLE void onDialpadViewEntered();
    // A new directory search for text; the results fill contactSearchModel.
    Q_INVOKABLE void searchContacts(const QString& text);
    Q_INVOKABLE void answerMeeting();
    // Declines a ringing call, else hangs the meeting's call up.
    Q_INVOKABLE void endMeeting();
    Q_INVOKABLE void toggleMicrophone();
    // Takes the meeting's call off hold.
    Q_INVOKABLE void resumeMeeting();
    // Answers the second call and holds the meeting's; the room shows both, so the touch on Answer
    // is the consent to the hold.
    Q_INVOKABLE void answerWaitingCall();
    Q_INVOKABLE void declineWaitingCall();
    // Calls the dial-in number of the calendar's meeting in that row and keys in its access code
    // once the call is connected; nothing for a meeting without a number.
    Q_INVOKABLE void joinMeeting(int row);
    // The media figures of the meeting's call; nothing without a meeting call.
    Q_INVOKABLE void showCallDebugInfoWindow();
    CallDebugWindow* callDebugWindow() const;

signals:
    void roomNameChanged();
    void roomPhoneNumberChanged();
    void sessionErrorChanged();
    void errorInfoModelChanged();
    void audioDeviceErrorMessageChanged(QString message);
    void sessionOfflineChanged();
    void commsSessionControllerChanged(QObject* controller);
    void screensaverHandlerChanged(QObject* handler);
    void commsSessionUiHelperChanged(QObject* helper);
    void actionsProviderChanged(QObject* provider);
    void contactForDialpadChanged(QObject* contact);
    void contactSearchChanged(QObject* search);
    void contactSearchModelChanged(QAbstractItemModel* model);
    void calendarEventModelChanged();
    void calendarAuthenticationFailedChanged();
    void meetingChanged();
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
    // With a meeting in progress a close request ends the meeting and the window stays.
    bool handleClose() override;

private:
    void restartCursorTimer();
    Orq::Controllers::ConferenceRoomCommsSessionController* roomController() const;
    Orq::MediaEngine::CallBase* meetingCall() const;
    Orq::Controllers::CommunicationSession* meetingSession() const;
    void followMeeting();
    void makeDialpadContact();
    void makeContactSearch();
    Orq::Services::CalendarManager* calendarManager() const;
    void followCalendar();
    void applyBranding();

    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<Orq::Actions::Provider> m_ActionsProvider;
    QPointer<Orq::Contacts::IContact> m_ContactForDialpad;
    Orq::Actions::ContactSource* m_DialpadSource = nullptr;
    QPointer<Utils::Search::Search> m_ContactSearch;
    bool m_CalendarIntegrationEnabled;
    QString m_SessionError;
    Models::ConfRoomErrorInfoModel* m_ErrorInfoModel = nullptr;
    bool m_ValidConfiguration;
    QString m_AudioDeviceErrorMessage;
    QTimer* m_CursorTimer;
    Utils::ConferenceRoomSizeHelper* m_SizeHelper;
    QPointer<LogsUploaderDialog> m_LogsUploaderDialog;
    QPointer<QObject> m_CallDebugWindow;
    bool m_SessionOffline = false;
    QMetaObject::Connection m_HideConnection;
    QList<QMetaObject::Connection> m_RestoreConnections;
    QPointer<Orq::MediaEngine::CallBase> m_MeetingCall;
    QPointer<Orq::MediaEngine::CallBase> m_WaitingCall;
    QPointer<Orq::MediaEngine::CallBase> m_HeldCall;
    QPointer<QObject> m_MeetingShare;
    // The call that joins a calendar meeting: its subject, and the access code still to key in.
    QPointer<Orq::MediaEngine::CallBase> m_JoinCall;
    QString m_JoinSubject;
    QString m_JoinAccessCode;
    QList<QMetaObject::Connection> m_MeetingConnections;
    QList<QMetaObject::Connection> m_ScreensaverConnections;
    QList<QMetaObject::Connection> m_CalendarConnections;
    Orq::Utils::BrandingHandler* m_BrandingHandler;
};

} // namespace QML
