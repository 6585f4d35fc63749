#pragma once

#include <QObject>

namespace Orq {
namespace Services {

// The session's call-centre agent service: whether the user is assigned as an agent.
class CallCenterAgentHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isServiceAssigned() const { return m_Assigned; }
    // Driver of the simulated service: announces a change with callCenterServiceAssigned.
    void setServiceAssigned(bool assigned);

signals:
    void callCenterServiceAssigned(bool assigned);

private:
    bool m_Assigned = false;
};

} // namespace Services
} // namespace Orq
