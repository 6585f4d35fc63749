#pragma once

#include <Orq/Sessions/SubSession.h>

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Databases {
class UserLocalData;
}
namespace Sessions {

// The signed-in session. Its states, errors and sub-sessions grow with the sign-in road.
class SessionManagerBase : public QObject
{
    Q_OBJECT
public:
    enum State : int { Idle = 0, Operating = 14 };
    Q_ENUM(State)
    enum Error : int { NoError = 0 };
    Q_ENUM(Error)

    explicit SessionManagerBase(const QString& userName, QObject* parent = nullptr);

    const QString& userName() const { return m_UserName; }
    State state() const { return m_State; }
    Databases::UserLocalData* userLocalData() const { return m_UserData; }

    // The server connections of the session; null for a kind the session has none of.
    SubSession* getSubSession(int type) const;
    SipSession* sipSession() const;
    XmppSession* xmppSession() const;
    VekSession* vekSession() const;
    // False while the session has lost the service and is reconnecting.
    bool isOnline() const { return m_Online; }

    // Drivers of the simulated service. Adding replaces a sub-session of the same kind.
    SubSession* addSubSession(SubSession::Type type, SubSession::State state);
    void removeSubSession(SubSession::Type type);
    void setReconnecting(bool reconnecting);

signals:
    void stateChanged(Orq::Sessions::SessionManagerBase::State state);
    void subSessionStateChanged(Orq::Sessions::SessionManagerBase* session, const Orq::Sessions::SubSession* subSession,
        Orq::Sessions::SubSession::State state);
    void reconnectionStateChanged(Orq::Sessions::SessionManagerBase* session, bool reconnecting);

private:
    QString m_UserName;
    State m_State = Idle;
    Databases::UserLocalData* m_UserData;
    QPointer<SubSession> m_SubSessions[3];
    bool m_Online = true;
};

} // namespace Sessions
} // namespace Orq
