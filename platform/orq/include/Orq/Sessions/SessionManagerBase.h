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
    // Sign-in runs through 1 to 13 in order (1 and 2 before the service is reached), 14 is the open
    // session, 15 its end.
    enum State : int {
        Idle = 0,
        DetectingProxy = 1,
        AwaitingProxyCredentials = 2,
        Connecting = 3,
        Authenticating = 4,
        RetrievingConfiguration = 5,
        RegisteringDevice = 6,
        RegisteringSip = 7,
        ConnectingXmpp = 8,
        ConnectingVek = 9,
        LoadingContacts = 10,
        LoadingHistory = 11,
        StartingMedia = 12,
        OpeningSession = 13,
        Operating = 14,
        SigningOut = 15
    };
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

    // The service's numbered configuration values for this session; null when it has none.
    const Configuration::Config* configuration() const;
    // The session does not own the configuration; sign-in (or a test) hands it over.
    void setConfiguration(Configuration::Config* configuration);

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
    QPointer<Configuration::Config> m_Configuration;
};

} // namespace Sessions
} // namespace Orq
