#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {

// One call-centre queue the agent is assigned to, as the last fetch reported it; available is
// whether the agent takes the queue's calls (joined).
class CallCenterAgentQueue : public QObject
{
    Q_OBJECT
public:
    CallCenterAgentQueue(const QString& serviceUserId, const QString& phoneNumber, bool available, bool logOffAllowed,
        QObject* parent = nullptr);

    const QString& getServiceUserId() const { return m_ServiceUserId; }
    const QString& getQueueName() const { return m_QueueName; }
    void setQueueName(const QString& name) { m_QueueName = name; }
    const QString& getPhoneNumber() const { return m_PhoneNumber; }
    bool getAvailable() const { return m_Available; }
    void setAvailable(bool available) { m_Available = available; }
    bool getIsLogOffAllowed() const { return m_LogOffAllowed; }

private:
    QString m_ServiceUserId;
    QString m_QueueName;
    QString m_PhoneNumber;
    bool m_Available;
    bool m_LogOffAllowed;
};

} // namespace Services
} // namespace Orq
