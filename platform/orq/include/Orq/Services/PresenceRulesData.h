#pragma once

#include <Orq/Presence/IMPState.h>

#include <QObject>
#include <QString>

namespace Orq {
namespace Services {

// One presence rule: what the server does with calls while the user is in one availability state.
class PresenceRulesData : public QObject
{
    Q_OBJECT
public:
    enum PresenceAction : int {
        NoAction = 0,
        ForwardToNumber = 1,
        SilentAlertMode = 2,
        // Set elsewhere to something this client does not offer; shown as no rule.
        OtherAction = 3,
    };
    Q_ENUM(PresenceAction)

    PresenceRulesData(Presence::IMPState state, PresenceAction action, const QString& param, QObject* parent);

    Presence::IMPState state() const { return m_State; }
    PresenceAction action() const { return m_Action; }
    void setAction(int action);
    const QString& param() const { return m_Param; }
    void setParam(const QString& param) { m_Param = param; }
    // Every rule the server sends carries a parameter, empty when its action needs none.
    bool hasParam() const { return true; }

private:
    Presence::IMPState m_State;
    PresenceAction m_Action;
    QString m_Param;
};

} // namespace Services
} // namespace Orq
