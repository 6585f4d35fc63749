#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace Orq {
namespace Simulation {

// One presence rule as the server keeps it (Services::PresenceRulesData codes).
struct PresenceRule
{
    int state = 0;
    int action = 0;
    QString param;
};

// One call-centre queue the agent is assigned to, as the server keeps it.
struct AgentQueue
{
    QString serviceUserId;
    QString name;
    QString phoneNumber;
    bool joined = false;
    bool logOffAllowed = true;
};

// The user's call-centre agent service as the server keeps it.
struct AgentDetails
{
    bool assigned = false;
    // A basic agent only joins and leaves queues; it has no agent state.
    bool basicAgent = false;
    // Unavailable needs one of the reasons below.
    bool unavailableCodesRequired = false;
    // Reason code to description.
    QMap<QString, QString> unavailableCodes;
    QString defaultUnavailableReason;
    QString status;
    QString unavailableCode;
    QList<AgentQueue> queues;
};

} // namespace Simulation
} // namespace Orq
