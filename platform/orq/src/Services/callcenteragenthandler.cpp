/*
 * Plays a call centre server for one agent: m_Server holds the state the server would know, and
 * requests are answered against it. Fetches and publishes do not answer at once but queue a
 * function through later(), which runs after a delay or when answerPendingRequests is called. A
 * publish is checked first and changes m_Server just when nothing refuses it. Its outcome arrives
 * by signal, with details from getError.
 */
#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/CallCenterAgentQueue.h>
#include <Orq/Simulation/Refusals.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {

const QLatin1String CallCenterAgentHandler::sACDStateSignIn("Sign-In");
const QLatin1String CallCenterAgentHandler::sACDStateAvailable("Available");
const QLatin1String CallCenterAgentHandler::sACDStateUnavailable("Unavailable");
const QLatin1String CallCenterAgentHandler::sACDStateWrapUp("Wrap-Up");
const QLatin1String CallCenterAgentHandler::sACDStateSignOut("Sign-Out");

CallCenterAgentQueue::CallCenterAgentQueue(
    const QString& serviceUserId, const QString& phoneNumber, bool available, bool logOffAllowed, QObject* parent)
    : QObject(parent)
    , m_ServiceUserId(serviceUserId)
    , m_PhoneNumber(phoneNumber)
    , m_Available(available)
    , m_LogOffAllowed(logOffAllowed)
{
}

void CallCenterAgentHandler::setServiceAssigned(bool assigned)
{
    if (assigned == m_Server.assigned)
        return;
    m_Server.assigned = assigned;
    emit callCenterServiceAssigned(assigned);
}

void CallCenterAgentHandler::setServerDetails(const Simulation::AgentDetails& details)
{
    const bool assigned = m_Server.assigned;
    const QString state = m_Server.status;
    m_Server = details;
    // The old flag is put back so that setServiceAssigned below sees a difference and emits its
    // signal; with the new value already in place it would return early.
    m_Server.assigned = assigned;
    if (state != m_Server.status)
        emit agentStateChanged(m_Server.status);
    setServiceAssigned(details.assigned);
}

void CallCenterAgentHandler::fetchCallCenterAgentDetails()
{
    later([this] { answerFetch(); });
}

void CallCenterAgentHandler::answerFetch()
{
    // Checked when the answer is due, not when it was asked for, so a service withdrawn in between
    // yields no signals at all.
    if (!m_Server.assigned) {
        ORQ_LOG(3) << "Call centre details asked without the service";
        return;
    }
    m_Fetched = m_Server;
    QList<CallCenterAgentQueue*> queues;
    for (const Simulation::AgentQueue& queue : qAsConst(m_Server.queues))
        queues.append(
            new CallCenterAgentQueue(queue.serviceUserId, queue.phoneNumber, queue.joined, queue.logOffAllowed, this));
    // The queues go out first, then a name for each, then the closing signal, so a receiver has
    // the queue objects before names arrive for them.
    emit callCenterQueuesParsed(queues);
    for (const Simulation::AgentQueue& queue : qAsConst(m_Server.queues))
        emit callCenterAgentQueueNameReceived(queue.serviceUserId, queue.name);
    emit allQueueNamesReceived();
}

void CallCenterAgentHandler::putCallCenterAgentDetails(
    const QString& state, const QString& reason, const QList<CallCenterAgentQueue*>& queues)
{
    // Starts from the server's queues and changes just the joined flag of those matched by service
    // user id. Queues the caller leaves out keep their state, and unknown ids or null entries are
    // ignored.
    QList<Simulation::AgentQueue> joined = m_Server.queues;
    for (const CallCenterAgentQueue* queue : queues) {
        for (Simulation::AgentQueue& kept : joined) {
            if (queue && kept.serviceUserId == queue->getServiceUserId())
                kept.joined = queue->getAvailable();
        }
    }
    later([this, state, reason, joined] {
        ++m_PublishCount;
        QString text = refusal(state, reason, joined);
        int code = text.isEmpty() ? 0 : 4010;
        // The failure set by failNextPublish is used up here, but just by a publish that passed
        // the checks; one refused on its merits leaves it for the next.
        if (text.isEmpty() && m_FailCode) {
            code = m_FailCode;
            text = m_FailText;
            m_FailCode = 0;
        }
        if (text.isEmpty() && Simulation::Refusals::take(QStringLiteral("queuestatus"), &code))
            text = Simulation::Refusals::serverText();
        if (!text.isEmpty()) {
            ORQ_LOG(3) << "Call centre publish refused: " << code << " " << text;
            m_ErrorKind = KErrorServer;
            m_ErrorCode = code;
            m_ErrorText = text;
            emit callCenterAgentDataPublished(false);
            return;
        }
        m_ErrorKind = 0;
        m_ErrorCode = 0;
        m_ErrorText.clear();
        m_Server.queues = joined;
        const QString before = m_Server.status;
        // An empty state means that just the queues are published, and the agent's state stays.
        if (!state.isEmpty()) {
            m_Server.status = state;
            // The reason is kept for Unavailable alone, so moving to Available clears the old
            // code.
            m_Server.unavailableCode = state == sACDStateUnavailable ? reason : QString();
        }
        emit callCenterAgentDataPublished(true);
        // Sent after the publish result, and not when the same state is published again.
        if (before != m_Server.status)
            emit agentStateChanged(m_Server.status);
    });
}

QString CallCenterAgentHandler::refusal(
    const QString& state, const QString& reason, const QList<Simulation::AgentQueue>& queues) const
{
    if (!m_Server.assigned)
        return QStringLiteral("The call center service is not assigned.");
    static const QStringList states{
        sACDStateSignIn, sACDStateAvailable, sACDStateUnavailable, sACDStateWrapUp, sACDStateSignOut};
    // A basic agent has no states to set, so any state is refused, though an empty one passes.
    if (!state.isEmpty() && (m_Server.basicAgent || !states.contains(state)))
        return QStringLiteral("Invalid agent state.");
    if (state == sACDStateUnavailable && m_Server.unavailableCodesRequired
        && !m_Server.unavailableCodes.contains(reason))
        return QStringLiteral("An unavailable code is required.");
    for (int i = 0; i < queues.size(); ++i) {
        const Simulation::AgentQueue& kept = m_Server.queues.at(i);
        // Concerns leaving alone: joining a queue, or staying out of it, passes even if log-off is
        // not allowed.
        if (!kept.logOffAllowed && kept.joined && !queues.at(i).joined)
            return QStringLiteral("Leaving the queue %1 is not allowed.").arg(kept.name);
    }
    return QString();
}

bool CallCenterAgentHandler::answerPendingRequests()
{
    if (m_Pending.isEmpty())
        return false;
    const QList<std::function<void()>> pending = m_Pending;
    // Emptied before the answers run, so a request made from within one is queued for the next
    // round instead of being lost.
    m_Pending.clear();
    for (const auto& answer : pending)
        answer();
    return true;
}

void CallCenterAgentHandler::failNextPublish(int code, const QString& text)
{
    // A code of 0 switches the planned failure off, as the publish tests the code.
    m_FailCode = code;
    m_FailText = text;
}

int CallCenterAgentHandler::getError(int& code, QString& text) const
{
    code = m_ErrorCode;
    text = m_ErrorText;
    return m_ErrorKind;
}

void CallCenterAgentHandler::later(std::function<void()> answer)
{
    m_Pending.append(std::move(answer));
    // A negative delay holds answers until answerPendingRequests is called. Otherwise one timer
    // serves the whole batch: three requests in a row are answered together, in order.
    if (m_AnswerDelay < 0 || m_AnswerScheduled)
        return;
    m_AnswerScheduled = true;
    QTimer::singleShot(m_AnswerDelay, this, [this] {
        // Reset before answering, so that a request made by an answer starts a new timer.
        m_AnswerScheduled = false;
        answerPendingRequests();
    });
}

} // namespace Services
} // namespace Orq
