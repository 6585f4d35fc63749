#pragma once

#include <Orq/Simulation/AgentServices.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

namespace Orq {
namespace Services {

class CallCenterAgentQueue;

// The session's call-centre agent service: whether the user is assigned as an agent, the agent's
// state and queues as fetched, and publishing the agent's choices.
class CallCenterAgentHandler : public QObject
{
    Q_OBJECT
public:
    // The agent states as the service names them.
    static const QLatin1String sACDStateSignIn;
    static const QLatin1String sACDStateAvailable;
    static const QLatin1String sACDStateUnavailable;
    static const QLatin1String sACDStateWrapUp;
    static const QLatin1String sACDStateSignOut;

    // Kind of a refused publish: the server's own text and code are given.
    static constexpr int KErrorServer = 5;

    using QObject::QObject;

    bool isServiceAssigned() const { return m_Server.assigned; }
    // Driver of the simulated service: announces a change with callCenterServiceAssigned.
    void setServiceAssigned(bool assigned);

    // What the last fetch reported.
    bool getIsOnlyBasicAgent() const { return m_Fetched.basicAgent; }
    bool getAgentUnavailableCodesRequired() const { return m_Fetched.unavailableCodesRequired; }
    QMap<QString, QString> getACDUnavailableCodes() const { return m_Fetched.unavailableCodes; }
    QString getDefaultUnavailableReason() const { return m_Fetched.defaultUnavailableReason; }
    QString getCurrentACDStatus() const { return m_Fetched.status; }
    QString getCurrentACDUnavailableCode() const { return m_Fetched.unavailableCode; }

    // The answer comes later: callCenterQueuesParsed (the receiver takes the queues over), one
    // callCenterAgentQueueNameReceived per queue, then allQueueNamesReceived.
    void fetchCallCenterAgentDetails();
    // Sends the agent state (empty: unchanged), the unavailable reason code and the queues' joined
    // flags; answered with callCenterAgentDataPublished.
    void putCallCenterAgentDetails(
        const QString& state, const QString& reason, const QList<CallCenterAgentQueue*>& queues);

    // Drivers of the simulated service: the details as the server holds them, how long it takes to
    // answer (-1 holds the answers until answerPendingRequests) and a refusal of the next publish.
    void setServerDetails(const Simulation::AgentDetails& details);
    const Simulation::AgentDetails& serverDetails() const { return m_Server; }
    void setAnswerDelay(int ms) { m_AnswerDelay = ms; }
    bool answerPendingRequests();
    void failNextPublish(int code, const QString& text);
    // The last publish refused: kind 0 when it succeeded.
    int getError(int& code, QString& text) const;
    int publishCount() const { return m_PublishCount; }

signals:
    void callCenterServiceAssigned(bool assigned);
    void callCenterQueuesParsed(QList<Orq::Services::CallCenterAgentQueue*> queues);
    void callCenterAgentQueueNameReceived(QString queueServiceId, QString queueName);
    void allQueueNamesReceived();
    void callCenterAgentDataPublished(bool success);
    // The agent state the server holds changed (after a publish or elsewhere).
    void agentStateChanged(QString state);

private:
    void later(std::function<void()> answer);
    void answerFetch();
    QString refusal(const QString& state, const QString& reason, const QList<Simulation::AgentQueue>& queues) const;

    Simulation::AgentDetails m_Server;
    Simulation::AgentDetails m_Fetched;
    QList<std::function<void()>> m_Pending;
    int m_AnswerDelay = 400;
    bool m_AnswerScheduled = false;
    int m_FailCode = 0;
    QString m_FailText;
    int m_ErrorKind = 0;
    int m_ErrorCode = 0;
    QString m_ErrorText;
    int m_PublishCount = 0;
};

} // namespace Services
} // namespace Orq
