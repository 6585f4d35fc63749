/*
 * Turns call events into what the user hears and sees: ring sounds, toasters, the hold question,
 * session windows and error boxes. Initialize() builds the sounds and connects the controllers,
 * and has to run before connectSignals(), prepareCallUi() and showCallNotification() attach a
 * single session. An incoming call gets a toaster and a ringer, and its answer comes back through
 * notificationAccepted(); a call that needs another one put on hold goes through
 * confirmIncomingCall() instead. Several slots find their session, call or ui data through
 * sender(), so they do their work only when a signal runs them.
 */
#include "Utils/Comms/window_manager_call_helper.h"

#include "Dialogs/message_window.h"
#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Comms/alert_options.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Sounds/incoming_call_player.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QTimer>

namespace Utils {

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;

namespace {

const int KCallToaster = QML::CommunicationNotification::CallNotification;
const int KChatToaster = QML::CommunicationNotification::ChatNotification;

// The two states of an outgoing call that is still being set up, and a call that runs.
const int KCallStateCalling = 1;
const int KCallStateCallingAlt = 11;
const int KCallStateActive = 5;

// A missing value is read as true, so the hold question is asked unless the settings turn it off.
const char* const KHoldCallKey = "settings/confirmations/holdCall";

// A unique connection that is refused between two live objects already exists: that is no failure.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
void connectOnce(const Sender* sender, Signal signal, const Receiver* receiver, Slot slot)
{
    // Null is checked first because QObject::connect gives the same invalid result for a null
    // object as for a refused duplicate, and the result is therefore not looked at.
    // Qt::UniqueConnection works with pointers to member functions, so a lambda can't be passed as
    // the slot.
    if (!sender || !receiver) {
        APP_LOG(4) << "___uniq_conn4_chk___"
                      " failed";
        return;
    }
    QObject::connect(sender, signal, receiver, slot, Qt::UniqueConnection);
}

// raise() only changes the stacking order; activateWindow() also asks for the keyboard focus. The
// box must not be null.
void raiseBox(Dialogs::MessageWindow* box)
{
    box->raise();
    box->activateWindow();
}

} // namespace

WindowManagerCallHelper::WindowManagerCallHelper(QObject* parent)
    : QObject(parent)
    , m_SipUriParser(Application::instance() ? Application::instance()->getConfig() : nullptr)
{
    // Qt copies the arguments of a queued signal through its type registry, so these types have to
    // be registered before such a signal carries them.
    qRegisterMetaType<Orq::MediaEngine::Call>("Orq::MediaEngine::Call");
    qRegisterMetaType<Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices>(
        "Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices");
}

WindowManagerCallHelper::~WindowManagerCallHelper() = default;

// The result is true even without a session: the sounds and members are then set, but no
// controller is connected. A second run would create and connect a second set of players and
// actions, so one run per helper is the rule.
bool WindowManagerCallHelper::Initialize(Orq::Sessions::SessionManagerBase* session,
    Providers::Factory* providersFactory, CommunicationsWindowManager* windowManager,
    NotificationManager* notificationManager)
{
    m_OutgoingSound = new Sounds::TemporaryFilePlayer(session, QStringLiteral(":/sounds/calling.wav"), this);
    // The actions stand between the events and the player. Session and call signals are connected
    // straight to QAction::trigger, and the slots here activate the same actions, so a sound has
    // one way to start and one to stop.
    m_PlayOutgoingSound = new QAction(this);
    m_StopOutgoingSound = new QAction(this);
    m_PlayOutgoingSound->setObjectName(QStringLiteral("playOutgoingSound"));
    m_StopOutgoingSound->setObjectName(QStringLiteral("stopOutgoingSound"));
    CHECKED_CONNECT(m_PlayOutgoingSound, &QAction::triggered, m_OutgoingSound, &Sounds::TemporaryFilePlayer::play);
    CHECKED_CONNECT(m_StopOutgoingSound, &QAction::triggered, m_OutgoingSound, &Sounds::TemporaryFilePlayer::stop);

    m_IncomingSound = new Sounds::IncomingCallPlayer(session, this);
    m_PlayIncomingSound = new QAction(this);
    m_StopIncomingSound = new QAction(this);
    m_PlayIncomingSound->setObjectName(QStringLiteral("playIncomingSound"));
    m_StopIncomingSound->setObjectName(QStringLiteral("stopIncomingSound"));
    CHECKED_CONNECT(m_PlayIncomingSound, &QAction::triggered, m_IncomingSound, &Sounds::IncomingCallPlayer::play);
    CHECKED_CONNECT(m_StopIncomingSound, &QAction::triggered, m_IncomingSound, &Sounds::IncomingCallPlayer::stop);
    CHECKED_CONNECT(this, &WindowManagerCallHelper::preferencesChanged, m_IncomingSound,
        &Sounds::IncomingCallPlayer::onPreferencesChanged);

    // Both repeat until the call they announce is answered or gone.
    m_OutgoingSound->setLoopCount(-1);
    m_IncomingSound->setLoopCount(-1);

    m_Contacts = session ? session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    m_Session = session;
    m_ProvidersFactory = providersFactory;
    m_WindowManager = windowManager;
    m_NotificationManager = notificationManager;
    if (!session)
        return true;

    Orq::MediaEngine::CallController* calls = session->callController();
    Orq::Vek::VekCallController* vekCalls = session->vekCallController();
    Orq::Controllers::CommsSessionController* comms = session->commsSessionController();
    // Conference room mode gets none of the connections in this block, so it shows no hold
    // question and no call error boxes from these controllers.
    if (!session->isConferenceRoomMode()) {
        if (calls) {
            CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::confirmIncomingCall, this,
                &WindowManagerCallHelper::confirmIncomingCall);
            // Queued, so the box opens from the event loop and not in the middle of the
            // controller's own work.
            CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::failedToStartVideo, this,
                &WindowManagerCallHelper::failedToStartVideo, Qt::QueuedConnection);
        }
        if (vekCalls)
            CHECKED_CONNECT(vekCalls, &Orq::Vek::VekCallController::confirmIncomingCall, this,
                &WindowManagerCallHelper::confirmIncomingCall);
        if (comms) {
            CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::emergencyCallNotification, this,
                &WindowManagerCallHelper::emergencyCallNotification);
            CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::callTransferred, this,
                &WindowManagerCallHelper::callTransferredTo);
            CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::errorJoiningRoom, this,
                &WindowManagerCallHelper::errorJoiningRoom);
        }
        if (vekCalls)
            CHECKED_CONNECT(vekCalls, &Orq::Vek::VekCallController::requestVekCallErrorDialog, this,
                &WindowManagerCallHelper::handleVekCallError);
        if (calls) {
            CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::activeCalls, m_IncomingSound,
                &Sounds::IncomingCallPlayer::onPreferencesChanged, Qt::QueuedConnection);
            CHECKED_CONNECT(calls->GetMediaHandlerAudio(),
                &Orq::MediaEngine::IMediaHandlerAudio::audioOutputSampleRateNotSupported, this,
                &WindowManagerCallHelper::onAudioOutputSampleRateNotSupported);
            CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::addingParticipantCallToConferenceFailed, this,
                &WindowManagerCallHelper::handleSipCallError);
        }
    }
    // Both modes need these two, because onAudioDeviceError() has its own path for conference room
    // mode. The controller's signal tells which devices there are; the media handler's carries
    // nothing and ends up as NoAudioDevice. QOverload picks the matching slot for each.
    if (calls) {
        CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::audioDeviceError, this,
            QOverload<Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices>::of(
                &WindowManagerCallHelper::onAudioDeviceError));
        CHECKED_CONNECT(calls->GetMediaHandlerAudio(), &Orq::MediaEngine::IMediaHandlerAudio::audioDeviceError, this,
            QOverload<>::of(&WindowManagerCallHelper::onAudioDeviceError));
    }
    return true;
}

// Helpers

CommunicationSession* WindowManagerCallHelper::sessionOfCall(const CallBase* call) const
{
    // The search compares call pointers, not ids. Null comes back for a null call, before
    // Initialize() has set a session, and for a call that none of the controller's sessions holds,
    // so callers have to check the result.
    if (!call || !m_Session || !m_Session->commsSessionController())
        return nullptr;
    const QList<CommunicationSession*> sessions = m_Session->commsSessionController()->sessions();
    for (CommunicationSession* session : sessions) {
        if (session->getCall().data() == call)
            return session;
    }
    return nullptr;
}

bool WindowManagerCallHelper::alwaysOnTop() const
{
    return m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
}

void WindowManagerCallHelper::raiseMainWindow() const
{
    const Application* app = Application::instance();
    if (QML::MainWindow* mainWindow = app ? app->getMainWindow() : nullptr)
        mainWindow->raise();
}

// The lambda keeps a reference to slot, so slot has to be a member that stays in place and never a
// local variable. The comparison with box keeps the late closing of an earlier box from emptying a
// slot that already holds a newer one.
void WindowManagerCallHelper::keepBox(QPointer<Dialogs::MessageWindow>& slot, Dialogs::MessageWindow* box)
{
    slot = box;
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::closed, this, [&slot, box]() {
        if (slot == box)
            slot.clear();
    });
}

// Ringback

void WindowManagerCallHelper::connectSignals(CommunicationSession* session)
{
    // The ringback that ringing() starts is ended by whichever comes first: the session opening or
    // closing, early media arriving, or callStateChanged() seeing the active state.
    // m_StopOutgoingSound has to exist by now, since connectOnce() only logs and skips a null
    // receiver.
    APP_ASSERT(session);
    connectOnce(session, &CommunicationSession::ringing, this, &WindowManagerCallHelper::ringing);
    connectOnce(session, &CommunicationSession::closed, m_StopOutgoingSound, &QAction::trigger);
    connectOnce(session, &CommunicationSession::opened, m_StopOutgoingSound, &QAction::trigger);
    CHECKED_CONNECT(session, &CommunicationSession::earlymediaReceived, m_StopOutgoingSound, &QAction::trigger);
    connectOnce(session, &CommunicationSession::callStateChanged, this, &WindowManagerCallHelper::callStateChanged);
    connectOnce(session, &CommunicationSession::videoStateChanged, this, &WindowManagerCallHelper::videoStateChanged);
    connectOnce(session, &CommunicationSession::opened, this, &WindowManagerCallHelper::cbCallOpened);
    connectOnce(session, &CommunicationSession::addVideoRequest, this, &WindowManagerCallHelper::addVideoRequest);
    connectOnce(session, &CommunicationSession::transferFailed, this, &WindowManagerCallHelper::onTransferFailed);
}

void WindowManagerCallHelper::ringing(Orq::MediaEngine::Call call)
{
    if (!call)
        return;
    // The sound starts in states 1 and 11 only. A call in state 5, for example, already runs and
    // leaves here silently.
    const int state = call->getCallState();
    if (state != KCallStateCalling && state != KCallStateCallingAlt)
        return;
    // sender() is null when this is called directly; the name is then left alone, but the sound
    // still starts.
    if (auto* session = qobject_cast<CommunicationSession*>(sender()))
        setCallerName(session);
    if (m_PlayOutgoingSound)
        m_PlayOutgoingSound->activate(QAction::Trigger);
}

void WindowManagerCallHelper::callStateChanged(CallBase* call)
{
    if (call && call->getCallState() == KCallStateActive && m_StopOutgoingSound)
        m_StopOutgoingSound->activate(QAction::Trigger);
}

bool WindowManagerCallHelper::prepareCallUi(CommunicationSessionUiData* uiData)
{
    APP_ASSERT_RETURN(uiData, false);
    CommunicationSession* session = uiData->getSession();
    setCallerName(session);
    connectCallNotificationSignals(uiData);
    // A session without a call is no failure: the result stays true and there is just nothing more
    // to watch. With a call, its own closing stops the ringback too, besides the session's
    // signals.
    if (session && session->getCall())
        connectOnce(session->getCall().data(), &CallBase::closed, m_StopOutgoingSound, &QAction::trigger);
    return true;
}

// Incoming call: toaster and ringer

void WindowManagerCallHelper::showCallNotification(CommunicationSessionUiData* uiData)
{
    APP_ASSERT(uiData);
    CommunicationSession* session = uiData->getSession();
    // An alert info of 0 means the call is not announced at all: no toaster, no caller name and no
    // ringer.
    if (!session || !session->getCall() || session->getCall()->getAlertInfo() == 0)
        return;
    const QPointer<CallBase> call = session->getCall().data();

    const QString hideNotification = AlertOptions::value(m_Session, AlertOptions::HideNotification);
    // This option takes away the toaster alone. The code after the branch still runs, so the call
    // can ring without a toaster; the ringer has its own option in startIncomingRinger().
    if (AlertOptions::silencesCalls(hideNotification)) {
        APP_LOG(1) << "hideNotification is " + hideNotification + " -> not showing toaster";
    } else {
        QML::CommunicationNotification* toaster
            = m_NotificationManager ? m_NotificationManager->showNotification(uiData, KCallToaster) : nullptr;
        // The session's toaster is already up, and so is everything that goes with it.
        if (!toaster)
            return;
        CHECKED_CONNECT(call.data(), &CallBase::closed, toaster, &QML::CommunicationNotification::dismiss);
        // A call answered anywhere else runs the same road as an answer in the toaster.
        const QMetaObject::Connection relay = QObject::connect(
            call.data(), &CallBase::opened, uiData, &CommunicationSessionUiData::callNotificationAccepted);
        if (!relay)
            APP_LOG(4) << "QObject::connect( call, opened, uiData, callNotificationAccepted ) failed";
        // The relay lives as long as its toaster. Without the disconnect, a call that gets a
        // second toaster through showCallNotificationAgain() would have two relays and report its
        // answer twice. The call may be destroyed before the toaster, hence the guarded pointer;
        // its connections are gone by then anyway.
        CHECKED_CONNECT(toaster, &QObject::destroyed, this, [call, relay]() {
            if (call)
                QObject::disconnect(relay);
        });
    }

    setCallerName(session);
    connectCallNotificationSignals(uiData);
    startIncomingRinger(call.data());
}

void WindowManagerCallHelper::connectCallNotificationSignals(CommunicationSessionUiData* uiData)
{
    // The same ui data can come here from both prepareCallUi() and showCallNotification(). Unique
    // connections keep one answer from running notificationAccepted() twice.
    connectOnce(uiData, &CommunicationSessionUiData::callNotificationAccepted, this,
        &WindowManagerCallHelper::notificationAccepted);
    connectOnce(uiData, &CommunicationSessionUiData::callNotificationIgnored, m_StopIncomingSound, &QAction::trigger);
}

void WindowManagerCallHelper::startIncomingRinger(CallBase* call)
{
    // A muted call leaves before the stop connections are made and before
    // playingIncomingCallAlert() is emitted, so stopIncomingRinger() announces no end for it
    // either. The same holds for a call marked as not ringing.
    const QString muteAlert = AlertOptions::value(m_Session, AlertOptions::MuteAlert);
    if (AlertOptions::silencesCalls(muteAlert)) {
        APP_LOG(1) << "muteAlert is " + muteAlert + " -> not playing ring tone";
        return;
    }
    if (!call || call->isNoRing() || call->getAlertInfo() == 0)
        return;
    // A second start adds a second pair; stopIncomingRinger takes both away at once.
    CHECKED_CONNECT(call, &CallBase::closed, this, &WindowManagerCallHelper::stopIncomingRinger);
    CHECKED_CONNECT(call, &CallBase::opened, this, &WindowManagerCallHelper::stopIncomingRinger);
    if (m_PlayIncomingSound)
        m_PlayIncomingSound->activate(QAction::Trigger);
    emit playingIncomingCallAlert();
}

void WindowManagerCallHelper::stopIncomingRinger()
{
    // Both connections are cut at the first of the two signals, so a call that opens now and
    // closes later stops the ringer and announces the end once. A direct call has no sender and
    // does nothing.
    auto* call = qobject_cast<CallBase*>(sender());
    if (!call)
        return;
    QObject::disconnect(call, &CallBase::closed, this, &WindowManagerCallHelper::stopIncomingRinger);
    QObject::disconnect(call, &CallBase::opened, this, &WindowManagerCallHelper::stopIncomingRinger);
    if (m_StopIncomingSound)
        m_StopIncomingSound->activate(QAction::Trigger);
    emit stoppingIncomingCallAlert();
}

void WindowManagerCallHelper::onPreferencesChanged()
{
    // Listeners are told whether there are calls at this moment; a missing session or call
    // controller counts as no calls.
    Orq::MediaEngine::CallController* calls = m_Session ? m_Session->callController() : nullptr;
    emit preferencesChanged(calls && calls->hasCalls());
}

void WindowManagerCallHelper::notificationAccepted()
{
    auto* uiData = qobject_cast<CommunicationSessionUiData*>(sender());
    CommunicationSession* session = uiData ? uiData->getSession() : nullptr;
    if (session && m_WindowManager) {
        // Only an audio call outside a group can do without its window. With audioCallUiAtOnce()
        // false, such a call brings up the main window, while the same call in a group, or one
        // with video, opens the session's window.
        const bool showUi = !session->isOnlyAudioCall() || session->isGroup() || m_WindowManager->audioCallUiAtOnce();
        if (m_CallToBeAccepted) {
            // The answer to the open question decides whether the session is shown.
            if (!showUi)
                raiseMainWindow();
            // The question is raised after the main window, so it ends up on top and can be
            // answered.
            raiseBox(m_CallToBeAccepted);
        } else if (showUi) {
            m_WindowManager->showCommsUi(session, false);
        } else {
            raiseMainWindow();
        }
        // Answering the call also answers a chat toaster of the same session. The session's window
        // is then shown even for an audio call that would otherwise have left it closed, because
        // the chat needs it.
        if (m_NotificationManager && m_NotificationManager->findNotification(session, KChatToaster)) {
            session->acceptChat();
            m_WindowManager->showCommsUi(session, false);
        }
    }
    // The call's own stop connections and the announcement follow when it opens.
    if (m_StopIncomingSound)
        m_StopIncomingSound->activate(QAction::Trigger);
}

// Hold confirmation

void WindowManagerCallHelper::confirmIncomingCall(Orq::MediaEngine::Call call, Orq::MediaEngine::Call otherCall)
{
    Q_UNUSED(otherCall)
    APP_ASSERT(call);
    // The toaster goes first, whichever way the request continues below: an open question brought
    // forward, a confirmation without asking, or a new question.
    if (m_NotificationManager && m_Session && m_Session->commsSessionController()) {
        if (CommunicationSession* session = sessionOfCall(call.data()))
            m_NotificationManager->closeCallNotification(session);
    }

    if (m_CallToBeAccepted) {
        // Only the user answers the open question. This request stays unanswered: its call keeps
        // ringing and can be answered again once the question is settled.
        APP_LOG(2) << "A call confirmation is already open; call " << call->getCallId() << " stays unanswered";
        raiseBox(m_CallToBeAccepted);
        return;
    }

    // messageAccepted names no call, so handleCallAccepted() finds it in this member. It is set
    // only after the early return above; set any sooner, a second request would replace the call
    // that the open question is about.
    m_CallToConfirm = call.data();
    const Orq::Settings settings(Orq::Settings::UserSettings, m_Session ? m_Session->userLocalData() : nullptr);
    if (!settings.value(QString::fromLatin1(KHoldCallKey), true).toBool()) {
        // These are the two steps that a Yes takes, in the same order: the call is confirmed, then
        // its session is shown.
        call->cbCallConfirmed();
        handleCallAccepted();
        return;
    }

    // The question does not block. This method returns while it is open, and the rest happens in
    // the connections below; keepBox() makes the box known to notificationAccepted() and to later
    // requests.
    keepBox(m_CallToBeAccepted,
        Dialogs::MessageWindow::asynch_question(tr("Confirm Call"),
            tr("Answering a call will put ongoing call on hold. Continue?"), alwaysOnTop(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, false, true));
    // Qt runs the slots of a signal in the order they were connected, so within one thread the
    // call is confirmed before handleCallAccepted() shows its session. Keep these two connections
    // in this order.
    CHECKED_CONNECT(
        m_CallToBeAccepted.data(), &Dialogs::MessageWindow::messageAccepted, call.data(), &CallBase::cbCallConfirmed);
    CHECKED_CONNECT(m_CallToBeAccepted.data(), &Dialogs::MessageWindow::messageAccepted, this,
        &WindowManagerCallHelper::handleCallAccepted);
    CHECKED_CONNECT(m_CallToBeAccepted.data(), &Dialogs::MessageWindow::messageRejected, call.data(), &CallBase::close);
    // No keeps the waiting call: it rings on with its toaster, to be answered or declined later.
    CHECKED_CONNECT(m_CallToBeAccepted.data(), &Dialogs::MessageWindow::messageRejected, this,
        [this, waiting = QPointer<CallBase>(call.data())] { showCallNotificationAgain(waiting); });
    // A call that ends by itself takes its question with it, as there is nothing left to confirm.
    CHECKED_CONNECT(call.data(), &CallBase::closed, m_CallToBeAccepted.data(), &QWidget::close);
}

void WindowManagerCallHelper::showCallNotificationAgain(CallBase* call)
{
    // A desk-phone call rings in state Idle.
    const bool rings = call && (call->getCallState() == CallBase::Ringing || call->getCallState() == CallBase::Idle);
    if (!rings || !m_WindowManager)
        return;
    // Session and ui data are looked up anew on each run, because a run can come from the timer
    // below, long after the question was answered, when either may be gone.
    CommunicationSession* session = sessionOfCall(call);
    CommunicationSessionUiData* uiData = session ? m_WindowManager->getCommsSessionUiData(session) : nullptr;
    if (!uiData)
        return;
    // The toaster that the question closed may still be on its way out (sliding away, or waiting
    // for its deletion): the new one follows it, once the manager has let it go.
    QObject* leaving = m_NotificationManager ? m_NotificationManager->findNotification(session, KCallToaster) : nullptr;
    if (leaving) {
        // The new attempt starts again from the state check, so a call answered or ended while the
        // old toaster was leaving gets no new one. If the call object itself is gone, the guarded
        // pointer passes null, which the check also turns away.
        CHECKED_CONNECT(leaving, &QObject::destroyed, this, [this, waiting = QPointer<CallBase>(call)] {
            // destroyed is emitted while the toaster is still being torn down, and the manager may
            // not have handled it yet. The zero timer waits for the event loop, so that
            // findNotification() no longer finds the old toaster.
            QTimer::singleShot(0, this, [this, waiting] { showCallNotificationAgain(waiting); });
        });
        return;
    }
    showCallNotification(uiData);
}

void WindowManagerCallHelper::handleCallAccepted()
{
    // Reached from the Yes of the question or straight from confirmIncomingCall(). m_CallToConfirm
    // has to be set before, otherwise nothing is shown.
    if (!m_WindowManager || !m_Session || !m_Session->commsSessionController() || !m_CallToConfirm)
        return;
    CommunicationSession* session = sessionOfCall(m_CallToConfirm);
    if (!session)
        return;
    // An audio call whose window is not wanted at once stays without one here, and unlike in
    // notificationAccepted() the main window is not raised.
    if (!session->isOnlyAudioCall() || m_WindowManager->audioCallUiAtOnce())
        m_WindowManager->showCommsUi(session, false);
}

// Other call events

void WindowManagerCallHelper::cbCallOpened()
{
    auto* session = qobject_cast<CommunicationSession*>(sender());
    // A session can open without a call; it has no caller to name and leaves here, as does the
    // user's own room.
    if (!session || session->isMyRoomSession() || !session->getCall())
        return;
    APP_LOG(2) << "call is not NULL : Extra logging added";
    if (!session->getCall()->isConferenceCall()) {
        APP_LOG(2) << "!call->isConferenceCall() : Extra logging added";
        setCallerName(session);
    }
}

void WindowManagerCallHelper::callTransferredTo(CommunicationSession* session)
{
    if (!m_WindowManager || !session)
        return;
    CommunicationSessionUiData* uiData = m_WindowManager->getCommsSessionUiData(session);
    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    // A call that is not marked as transferred leaves here, with its name and window untouched.
    if (!uiData || !call || !call->isTransferred())
        return;
    call->setTransferredFrom(QVariant());
    call->setTransferredTo(QVariant());
    // The call goes by the party now on the line.
    setCallerName(session);
    emit uiData->showAndActivateWindow(false);
}

void WindowManagerCallHelper::videoStateChanged(CallBase* call)
{
    auto* session = qobject_cast<CommunicationSession*>(sender());
    if (!call || !session || !m_WindowManager)
        return;
    const int videoState = call->getVideoState();
    // The check takes in each state from StartingVideo up to UpdatingVideo, both ends included,
    // and relies on the order of the enum: a value added between the two would bring up the window
    // as well.
    if (videoState < CallBase::StartingVideo || videoState > CallBase::UpdatingVideo)
        return;
    if (CommunicationSessionUiData* uiData = m_WindowManager->getCommsSessionUiData(session))
        emit uiData->showAndActivateWindow(false);
}

void WindowManagerCallHelper::addVideoRequest(Orq::MediaEngine::Call call)
{
    if (!call || !m_WindowManager)
        return;
    // The window is found by call id and not through sender(), so this slot also works when called
    // directly. A call without ui data is passed over silently.
    if (CommunicationSessionUiData* uiData = m_WindowManager->getCommsSessionUiDataByCallId(call->getCallId())) {
        emit uiData->showAndActivateWindow(false);
        // The alert follows the request to show the window, so it concerns a window that has
        // already been asked to come forward.
        emit uiData->alertUser(CommunicationSessionUiData::AlertCall);
    }
}

// Call error boxes

void WindowManagerCallHelper::emergencyCallNotification()
{
    // The second argument of tr() is never shown. It tells translators the context and is part of
    // the key under which a translation is found, so changing it, here or in the boxes below,
    // loses the existing translations.
    Dialogs::MessageWindow::asynch_information(
        tr("Call Failed", "ERROR TITLE for Emergency calls are not supported. Please use another phone."),
        tr("Emergency calls are not supported. Please use another phone.",
            "ERROR DESCRIPTION Emergency calls are not supported. Please use another phone."),
        alwaysOnTop(), 0);
}

void WindowManagerCallHelper::errorJoiningRoom(Orq::Contacts::IContact* contact)
{
    // The contact may be null; an empty string then takes the place of %1.
    Dialogs::MessageWindow::asynch_warning(tr("Error Joining Room", "ERROR TITLE for %1's room is not available."),
        tr("%1's room is not available.", "ERROR DESCRIPTION %1's room is not available.")
            .arg(contact ? contact->name() : QString()),
        alwaysOnTop());
}

void WindowManagerCallHelper::failedToStartVideo()
{
    Dialogs::MessageWindow::asynch_warning(
        tr("Video Call Failed",
            "ERROR TITLE for Unable to start video, please check that other applications are not using the camera. "
            "Please also ensure that your web-camera drivers are up to date."),
        tr("Unable to start video, please check that other applications are not using the camera. Please also "
           "ensure that your web-camera drivers are up to date.",
            "ERROR DESCRIPTION Unable to start video, please check that other applications are not using the "
            "camera. Please also ensure that your web-camera drivers are up to date."),
        alwaysOnTop());
}

void WindowManagerCallHelper::handleSipCallError(int errorCode, QString userdata)
{
    APP_LOG(1) << "Error: " + QString::number(errorCode) + " on user: " + userdata;
    // Each error is logged, but only 403 opens a box. An error 500, for example, ends here.
    if (errorCode != 403)
        return;
    Dialogs::MessageWindow::asynch_warning(tr("Action Failed", "ERROR TITLE for Action failed"),
        tr("Adding %1 to the conference failed. Try again later or contact your service provider for more "
           "information.",
            "ERROR DESCRIPTION Adding [NAME] to the conference failed. Try again later or contact your service "
            "provider for more information.")
            .arg(userdata),
        alwaysOnTop());
}

void WindowManagerCallHelper::handleVekCallError(Orq::Vek::VekCallback::Error err)
{
    // vekErrorText() decides which errors the user sees: one without a text opens no box.
    const QString text = StringHelper::vekErrorText(err);
    if (text.isEmpty())
        return;
    Dialogs::MessageWindow::asynch_warning(
        tr("Call to Phone failed!", "ERROR TITLE for GENERIC ERROR for VEK call"), text, alwaysOnTop());
}

void WindowManagerCallHelper::onAudioDeviceError()
{
    // A report without details is handled as the case where no device works at all.
    onAudioDeviceError(Orq::MediaEngine::IMediaHandlerAudio::NoAudioDevice);
}

void WindowManagerCallHelper::onAudioDeviceError(
    Orq::MediaEngine::IMediaHandlerAudio::AvailableAudioDevices availableDevices)
{
    using Audio = Orq::MediaEngine::IMediaHandlerAudio;
    QString title;
    QString text;
    switch (availableDevices) {
    case Audio::NoAudioDevice:
        title = tr("Audio Device Error",
            "ERROR TITLE for Could not detect a working audio device. Please confirm that your audio device is "
            "connected and working.");
        text = tr("Could not detect a working audio device. Please confirm that your audio device is connected and "
                  "working.",
            "ERROR DESCRIPTION Could not detect a working audio device. Please confirm that your audio device is "
            "connected and working.");
        break;
    case Audio::NoOutputDevice:
        title = tr("Output Device Error",
            "ERROR TITLE for Could not detect a working output device. Please confirm that your audio device is "
            "connected and working.");
        text = tr("Could not detect a working output device. Please confirm that your audio device is connected "
                  "and working.",
            "ERROR DESCRIPTION Could not detect a working output device. Please confirm that your audio device is "
            "connected and working.");
        break;
    case Audio::NoInputDevice:
        title = tr("Input Device Error",
            "ERROR TITLE for Could not detect a working input device. Please confirm that your audio device is "
            "connected and working.");
        text = tr("Could not detect a working input device. Please confirm that your audio device is connected and "
                  "working.",
            "ERROR DESCRIPTION Could not detect a working input device. Please confirm that your audio device is "
            "connected and working.");
        break;
    // Any other value leaves title and text empty, which is what keeps a box from opening further
    // down.
    default:
        break;
    }

    // In conference room mode the text leaves through the signal and no box opens. This comes
    // before the check for an empty text, so listeners get the signal with an empty text too.
    if (m_Session && m_Session->isConferenceRoomMode()) {
        emit audioDeviceError(text);
        return;
    }
    if (text.isEmpty())
        return;
    // There is one slot for each device state. A second NoInputDevice brings its open box forward,
    // while a NoOutputDevice meanwhile opens a box of its own. keepBox() holds on to a reference
    // to the slot, so a slot must not be moved or removed while its box is open.
    QPointer<Dialogs::MessageWindow>& box = m_AudioDeviceErrorBoxes[availableDevices];
    if (box)
        box->activateWindow();
    else
        keepBox(box, Dialogs::MessageWindow::asynch_warning(title, text, alwaysOnTop()));
}

void WindowManagerCallHelper::onAudioOutputSampleRateNotSupported()
{
    APP_LOG(1) << "Showing error popup for unsupported audio sample rate";
    Dialogs::MessageWindow::asynch_warning(
        tr("Audio Device Error",
            "ERROR TITLE for The current output device is not supported. Check your device settings to ensure that "
            "the sample rate is no more than 96 kHz or change output device."),
        tr("The current output device is not supported. Check your device settings to ensure that the sample rate is "
           "no more than 96 kHz or change output device.",
            "ERROR DESCRIPTION The current output device is not supported. Check your device settings to ensure that "
            "the sample rate is no more than 96 kHz or change output device."),
        alwaysOnTop());
}

void WindowManagerCallHelper::onTransferFailed(Orq::MediaEngine::Call call, int code)
{
    Q_UNUSED(code)
    if (m_TransferErrorBox) {
        // Repeated failures share one box, whichever call they belong to, so the user has a single
        // message to close.
        raiseBox(m_TransferErrorBox);
    } else {
        keepBox(m_TransferErrorBox,
            Dialogs::MessageWindow::asynch_information(
                tr("Error Transferring Call",
                    "ERROR TITLE for There was an error while transferring your call. Please check the number and try "
                    "again."),
                tr("There was an error while transferring your call. Please check the number and try again.",
                    "ERROR DESCRIPTION There was an error while transferring your call. Please check the number and "
                    "try again."),
                alwaysOnTop(), 0));
    }
    // This runs for a reused box as well as for a new one, so the box is tied to each call that
    // failed while it was open, and the first of them to close takes it away. Without a call, the
    // box stays until the user closes it.
    if (call)
        CHECKED_CONNECT(call.data(), &CallBase::closed, m_TransferErrorBox.data(), &QWidget::close);
}

} // namespace Utils
