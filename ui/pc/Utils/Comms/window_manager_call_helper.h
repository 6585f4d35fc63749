#pragma once

#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Utils/SharedPointer.h>
#include <Orq/Utils/SipUriParser.h>
#include <Orq/Vek/VekCallController.h>

#include <QObject>
#include <QPointer>
#include <QString>

class NotificationManager;
class QAction;

namespace Dialogs {
class MessageWindow;
}

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Controllers {
class CommunicationSession;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Utils {

class CommunicationSessionUiData;
class CommunicationsWindowManager;

namespace Sounds {
class IncomingCallPlayer;
class TemporaryFilePlayer;
} // namespace Sounds

// The call side of the communications window manager: the ringer and the ringback, the call
// toaster, the question before an incoming call holds the running one, caller names and the
// boxes that report call errors.
class WindowManagerCallHelper : public QObject
{
    Q_OBJECT
public:
    explicit WindowManagerCallHelper(QObject* parent = nullptr);
    ~WindowManagerCallHelper() override;

    // Makes the players and connects the session's call signals; always true.
    bool Initialize(Orq::Sessions::SessionManagerBase* session, Providers::Factory* providersFactory,
        CommunicationsWindowManager* windowManager, NotificationManager* notificationManager);
    // Sets the caller name, connects the toaster's answers and stops the ringback when the call closes.
    bool prepareCallUi(CommunicationSessionUiData* uiData);
    void showCallNotification(CommunicationSessionUiData* uiData);

    // Caller names.
    void setCallerName(Orq::Controllers::CommunicationSession* session);
    QString getDisplayName(const Orq::MediaEngine::CallBasePtr& call, bool* isUnknown) const;
    Orq::Utils::SharedPointer<Orq::Contacts::IContact> getContact(const Orq::MediaEngine::CallBasePtr& call) const;
    // An empty, "anonymous" or "unavailable" name becomes "Unknown"; true when it did.
    static bool replaceUnknown(QString& name);

signals:
    void preferencesChanged(bool inACall);
    void playingIncomingCallAlert();
    void stoppingIncomingCallAlert();
    void audioDeviceError(QString errorMessage);

public slots:
    void connectSignals(Orq::Controllers::CommunicationSession* session);
    void startIncomingRinger(Orq::MediaEngine::CallBase* call);
    void onPreferencesChanged();
    void failedToStartVideo();
    void confirmIncomingCall(Orq::MediaEngine::Call call, Orq::MediaEngine::Call otherCall);
    void onTransferFailed(Orq::MediaEngine::Call call, int code);
    void cbCallOpened();
    void addVideoRequest(Orq::MediaEngine::Call call);
    void ringing(Orq::MediaEngine::Call call);
    void callStateChanged(Orq::MediaEngine::CallBase* call);
    void videoStateChanged(Orq::MediaEngine::CallBase* call);
    void notificationAccepted();
    void emergencyCallNotification();
    void errorJoiningRoom(Orq::Contacts::IContact* contact);
    void handleCallAccepted();
    void handleVekCallError(Orq::Vek::VekCallback::Error err);
    void stopIncomingRinger();
    void callTransferredTo(Orq::Controllers::CommunicationSession* session);
    void onAudioDeviceError(Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices availableDevices);
    void onAudioDeviceError();
    void onAudioOutputSampleRateNotSupported();
    void handleSipCallError(int errorCode, QString userdata);

private:
    void connectCallNotificationSignals(CommunicationSessionUiData* uiData);
    // The session that carries the call; null when none does.
    Orq::Controllers::CommunicationSession* sessionOfCall(const Orq::MediaEngine::CallBase* call) const;
    // The toaster and ringer of a call that still rings after the user kept it waiting.
    void showCallNotificationAgain(Orq::MediaEngine::CallBase* call);
    bool alwaysOnTop() const;
    void raiseMainWindow() const;
    // Keeps the box in slot until it closes: a closed box that still waits for its deletion no
    // longer counts as open.
    void keepBox(QPointer<Dialogs::MessageWindow>& slot, Dialogs::MessageWindow* box);

    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    Orq::Utils::SipUriParser m_SipUriParser;
    Sounds::IncomingCallPlayer* m_IncomingSound = nullptr;
    QAction* m_PlayIncomingSound = nullptr;
    QAction* m_StopIncomingSound = nullptr;
    Sounds::TemporaryFilePlayer* m_OutgoingSound = nullptr;
    QAction* m_PlayOutgoingSound = nullptr;
    QAction* m_StopOutgoingSound = nullptr;
    QPointer<Providers::Factory> m_ProvidersFactory;
    QPointer<CommunicationsWindowManager> m_WindowManager;
    QPointer<NotificationManager> m_NotificationManager;
    QPointer<Dialogs::MessageWindow> m_CallToBeAccepted;
    QPointer<Orq::MediaEngine::CallBase> m_CallToConfirm;
    QPointer<Dialogs::MessageWindow> m_TransferErrorBox;
    QPointer<Dialogs::MessageWindow> m_AudioDeviceErrorBoxes[3];
};

} // namespace Utils
