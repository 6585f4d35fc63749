/*
 * Models one phone call as a state machine. The public actions check the current state, and
 * setCallState() makes every change, bringing start time, automatic answering and video into line
 * before it emits. With a controller set, answer() may have to wait for the user, until
 * cbCallConfirmed() or close() settles the matter. While the call is connected with active video
 * and has a renderer, a timer feeds generated test pictures to it; updateVideoFlow() alone starts
 * and stops that timer.
 */
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IVideoRenderer.h>
#include <Orq/Simulation/TestPattern.h>
#include <Orq/Utils/URLValidator.h>

#include "orqlog.h"

#include <QTimer>

namespace Orq {
namespace MediaEngine {

namespace {

// The service reports 5 for a call that became active without ringing.
const int KActiveWithoutRinging = 5;
// 1000 / 66 gives about 15 frames a second.
const int KFrameIntervalMs = 66;

} // namespace

CallBase::CallBase(int callId, int state, bool video, QObject* parent)
    : QObject(parent)
    , m_CallId(callId)
    , m_State(state)
    , m_Video(video)
{
}

bool CallBase::moveFrom(int from, int to)
{
    // The start state must match exactly, so resume() on a call that is already connected returns
    // false instead of passing as done.
    if (m_State != from) {
        ORQ_LOG(3) << "call " << m_CallId << " is in state " << m_State << ", not " << from;
        return false;
    }
    setCallState(to);
    return true;
}

bool CallBase::answer()
{
    if (m_State != ringingState()) {
        ORQ_LOG(3) << "call " << m_CallId << " is in state " << m_State << ", not " << ringingState();
        return false;
    }
    // True here means that the request was taken, not that the call is connected: the state stays
    // ringing until cbCallConfirmed() runs.
    if (m_Controller && m_Controller->askToConfirm(this)) {
        ORQ_LOG(2) << "call " << m_CallId << " waits for the user to confirm holding the other call";
        m_AwaitingConfirmation = true;
        return true;
    }
    setCallState(Connected);
    return true;
}

void CallBase::cbCallConfirmed()
{
    if (m_State != ringingState()) {
        ORQ_LOG(3) << "call " << m_CallId << " no longer rings; nothing to confirm";
        return;
    }
    m_AwaitingConfirmation = false;
    // The other calls are held before this one connects, so that two calls are not connected at
    // the same time.
    if (m_Controller)
        m_Controller->holdOtherCalls(this);
    setCallState(Connected);
}

bool CallBase::decline()
{
    return moveFrom(ringingState(), Ended);
}

bool CallBase::hold()
{
    return moveFrom(Connected, Held);
}

bool CallBase::resume()
{
    return moveFrom(Held, Connected);
}

bool CallBase::hangUp()
{
    if (!isActive()) {
        ORQ_LOG(3) << "call " << m_CallId << " is not active";
        return false;
    }
    setCallState(Ended);
    return true;
}

bool CallBase::toggleHold()
{
    if (m_State == Connected)
        return hold();
    if (m_State == Held)
        return resume();
    ORQ_LOG(3) << "call " << m_CallId << " is in state " << m_State << ": neither held nor connected";
    return false;
}

bool CallBase::end(bool transferred)
{
    // The transferred flag changes only the log text; the call ends the same way.
    ORQ_LOG(2) << "call " << m_CallId << " ends" << (transferred ? " (transferred)" : "");
    return hangUp();
}

bool CallBase::mute()
{
    return setMicrophoneMuted(true);
}

bool CallBase::unmute()
{
    return setMicrophoneMuted(false);
}

bool CallBase::sendDtmf(const QString& keys)
{
    static const QString allowed = QStringLiteral("0123456789*#,");
    if (m_State != Connected) {
        ORQ_LOG(3) << "call " << m_CallId << " is in state " << m_State << ": no tones";
        return false;
    }
    if (keys.isEmpty())
        return false;
    // All keys are checked before any is recorded or announced, so "12a" sends nothing rather than
    // "12".
    for (const QChar key : keys) {
        if (!allowed.contains(key)) {
            ORQ_LOG(3) << "call " << m_CallId << ": no tone for " << keys;
            return false;
        }
    }
    m_SentDtmf += keys;
    emit dtmfSent(keys);
    return true;
}

bool CallBase::setMicrophoneMuted(bool muted)
{
    if (!isActive()) {
        ORQ_LOG(3) << "call " << m_CallId << " is not active";
        return false;
    }
    // Asking for the setting already in force succeeds without a signal; false is returned only
    // when the call is not active.
    if (muted != m_MicrophoneMuted) {
        m_MicrophoneMuted = muted;
        emit microphoneMutedChanged();
    }
    return true;
}

void CallBase::setSessionLost(bool lost)
{
    if (lost == m_SessionLost)
        return;
    m_SessionLost = lost;
    emit sessionLostChanged();
}

bool CallBase::remotePartyInfoUrlValid() const
{
    return Utils::URLValidator::validateURL(QUrl(m_RemotePartyInfoUrl));
}

void CallBase::setRemotePartyInfoUrl(const QString& url)
{
    if (url == m_RemotePartyInfoUrl)
        return;
    m_RemotePartyInfoUrl = url;
    emit remotePartyInfoUrlChanged();
}

void CallBase::setCallRecordingState(int state)
{
    if (state == m_RecordingState)
        return;
    m_RecordingState = state;
    emit callRecordingStateChanged(state);
}

int CallBase::answerAfterRemainingTime() const
{
    // -1 means that no automatic answer is pending, while 0 means that it is due; a deadline
    // already past is clamped to 0.
    if (m_AnswerAt < 0)
        return -1;
    return int(qMax<qint64>(0, m_AnswerAt - QDateTime::currentMSecsSinceEpoch()));
}

void CallBase::setAnswerAfter(int msecs)
{
    if (m_State != ringingState() || msecs < 0) {
        ORQ_LOG(3) << "call " << m_CallId << " does not ring: nothing to answer by itself";
        return;
    }
    // A fixed deadline is kept rather than a counter, so late timer ticks do not add up. Calling
    // again while ringing moves the deadline and restarts the same timer.
    m_AnswerAt = QDateTime::currentMSecsSinceEpoch() + msecs;
    if (!m_AutoAnswer) {
        m_AutoAnswer = new QTimer(this);
        m_AutoAnswer->setSingleShot(true);
        connect(m_AutoAnswer, &QTimer::timeout, this, [this] {
            const int left = answerAfterRemainingTime();
            // With 2500 ms the timer runs for 1000, 1000 and 500 ms: the ticks find about 1500,
            // 500 and 0 ms left, and the last one answers.
            if (left > 0) {
                // The time left is shown in whole seconds.
                m_AutoAnswer->start(qMin(left, 1000));
                emit answerAfterRemainingTimeChanged();
                return;
            }
            // Cleared before answer(), so that setCallState() finds no pending deadline and does
            // not announce the end of the countdown a second time.
            m_AnswerAt = -1;
            emit answerAfterRemainingTimeChanged();
            ORQ_LOG(2) << "call " << m_CallId << " answered by itself";
            answer();
        });
    }
    m_AutoAnswer->start(qMin(msecs, 1000));
    emit answerAfterRemainingTimeChanged();
}

void CallBase::pushToExecutive()
{
    if (!m_ExecutiveCall || !isActive()) {
        ORQ_LOG(3) << "call " << m_CallId << " is no active executive call to push";
        return;
    }
    emit pushToExecutiveRequested();
}

void CallBase::close()
{
    // Closing during a pending confirmation withdraws only the answer. A second close() finds the
    // flag cleared and declines the call.
    if (m_AwaitingConfirmation && m_State == ringingState()) {
        ORQ_LOG(2) << "call " << m_CallId << " is not answered after all and goes on ringing";
        m_AwaitingConfirmation = false;
        return;
    }
    if (m_State == ringingState())
        decline();
    else if (isActive())
        hangUp();
}

void CallBase::setCallState(int state)
{
    if (state == m_State)
        return;
    // Ended is final: no later request can revive the call or make it emit closed() again.
    if (m_State == Ended) {
        ORQ_LOG(3) << "call " << m_CallId << " has ended";
        return;
    }
    ORQ_LOG(2) << "call " << m_CallId << " state " << m_State << " -> " << state;
    m_State = state;
    // Only a ringing call is answered by itself.
    if (m_AnswerAt >= 0 && state != ringingState()) {
        // setAnswerAfter() creates the timer in the same call that sets a deadline, so the timer
        // exists whenever one is pending.
        m_AnswerAt = -1;
        m_AutoAnswer->stop();
        emit answerAfterRemainingTimeChanged();
    }
    // True only for the first activation. Going from Held back to Connected finds m_Opened set, so
    // the start time stays and opened() is not repeated.
    const bool opening = (state == Connected || state == KActiveWithoutRinging) && !m_Opened;
    // Whoever hears of the new state finds the call's start already there.
    if (opening && !m_StartTime.isValid())
        m_StartTime = QDateTime::currentDateTime();
    // The far end of a video call sends video from the moment it is connected until it ends.
    if (m_Video && state == Connected && m_VideoState == NoVideo)
        m_VideoState = ActiveVideo;
    else if (state == Ended)
        m_VideoState = NoVideo;
    updateVideoFlow();
    emit callStateChanged(this, state);
    if (opening) {
        m_Opened = true;
        emit opened();
    } else if (state == Ended) {
        emit closed();
    }
}

void CallBase::setVideoState(int state)
{
    if (state == m_VideoState)
        return;
    m_VideoState = state;
    updateVideoFlow();
    emit videoStateChanged(state);
}

void CallBase::setLocalRenderer(const QVariant& renderer)
{
    // A renderer being replaced gets no more frames, so its last picture is wiped; setting the
    // same one again does not count as a replacement.
    if (m_LocalRenderer && m_LocalRenderer != renderer.value<QObject*>())
        m_LocalRenderer->clearFrame();
    // A value that holds no IVideoRenderer gives null here, which detaches the renderer.
    m_LocalRenderer = qobject_cast<IVideoRenderer*>(renderer.value<QObject*>());
    updateVideoFlow();
}

void CallBase::setRemoteRenderer(const QVariant& renderer)
{
    if (m_RemoteRenderer && m_RemoteRenderer != renderer.value<QObject*>())
        m_RemoteRenderer->clearFrame();
    m_RemoteRenderer = qobject_cast<IVideoRenderer*>(renderer.value<QObject*>());
    updateVideoFlow();
}

void CallBase::updateVideoFlow()
{
    // One renderer of either kind is enough. Holding the call breaks the first condition, so video
    // stops until resume().
    const bool flowing = m_State == Connected && m_VideoState == ActiveVideo && (m_LocalRenderer || m_RemoteRenderer);
    if (flowing) {
        if (!m_VideoFrames) {
            m_VideoFrames = new QTimer(this);
            m_VideoFrames->setInterval(KFrameIntervalMs);
            connect(m_VideoFrames, &QTimer::timeout, this, &CallBase::deliverVideoFrames);
        }
        // A renderer added while frames already flow joins at the next tick; on a fresh start the
        // first frame goes out at once instead of 66 ms later.
        if (!m_VideoFrames->isActive()) {
            m_VideoFrames->start();
            deliverVideoFrames();
        }
        return;
    }
    if (m_VideoFrames)
        m_VideoFrames->stop();
    // A stream that stopped leaves no picture behind.
    if (m_LocalRenderer)
        m_LocalRenderer->clearFrame();
    if (m_RemoteRenderer)
        m_RemoteRenderer->clearFrame();
}

void CallBase::deliverVideoFrames()
{
    // Both pictures of a tick share this number. It is not reset when the flow stops, so the
    // pattern continues after a hold.
    ++m_FrameNumber;
    if (m_RemoteRenderer)
        m_RemoteRenderer->deliverFrame(
            Simulation::testPattern(QSize(640, 360), m_FrameNumber, QColor(255, 255, 255, 150), m_PhoneNumber));
    if (m_LocalRenderer)
        m_LocalRenderer->deliverFrame(
            Simulation::testPattern(QSize(320, 240), m_FrameNumber, QColor(0, 0, 0, 150), QStringLiteral("camera")));
}

void CallBase::setCallerName(const QString& name)
{
    if (name == m_CallerName)
        return;
    m_CallerName = name;
    emit callerNameChanged();
}

void CallBase::setController(CallController* controller)
{
    m_Controller = controller;
}

} // namespace MediaEngine
} // namespace Orq
