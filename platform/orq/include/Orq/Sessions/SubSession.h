#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QXmppClient;

namespace Orq {
namespace Services {
namespace Xmpp {
class XmppContactDataService;
}
} // namespace Services
namespace Sessions {

class SessionManagerBase;

// One server connection of the signed-in session (SIP, XMPP or Vek). The session manager owns its
// sub-sessions and announces their state changes with subSessionStateChanged.
class SubSession : public QObject
{
    Q_OBJECT
public:
    // The number each kind reports as its own type.
    enum Type : int { Sip = 0, Xmpp = 1, Vek = 2 };
    Q_ENUM(Type)
    enum State : int { Idle = 0, Connecting = 1, Authenticating = 2, Connected = 3, Disconnected = 4 };
    Q_ENUM(State)

    ~SubSession() override;

    Type getType() const { return m_Type; }
    State getState() const { return m_State; }
    SessionManagerBase* sessionManager() const;
    // A connection the user's service does not use is disabled; the simulated service starts
    // every connection it makes.
    bool isEnabled() const { return m_Enabled; }
    bool isStarted() const { return true; }
    // True while the session as a whole is reconnecting.
    bool reconnectionActive() const;
    // Driver of the simulated service.
    void setEnabled(bool enabled) { m_Enabled = enabled; }
    // The state's name for log records.
    static QString sessionStateToString(State state);

    // Driver of the simulated service: moves the connection to the state and, when it changed,
    // announces it through the session manager.
    void setState(State state);
    // The server of the connection while it is made or up; empty otherwise.
    QString currentHost() const;
    // Milliseconds a started connection takes to come up.
    static const int KStartDelayMs;

public slots:
    // Makes the connection again (it is up after KStartDelayMs); nothing while it is made or up.
    void start();
    // Drops the connection.
    void stop();

signals:
    void stateChanged(Orq::Sessions::SubSession::State state);

protected:
    SubSession(Type type, State state, SessionManagerBase* session);

private:
    Type m_Type;
    State m_State;
    bool m_Enabled = true;
};

class SipSession : public SubSession
{
    Q_OBJECT
public:
    SipSession(State state, SessionManagerBase* session);
};

class XmppSession : public SubSession
{
    Q_OBJECT
public:
    XmppSession(State state, SessionManagerBase* session);

    // The server's contact data; null while the connection is not up.
    Services::Xmpp::XmppContactDataService* getXmppContactDataService() const;
    // The connection's QXmpp client (a Services::Xmpp::XmppClient), made on first use; it reports
    // the connection's traffic from then on.
    QXmppClient* xmppClient();

signals:
    // The connection came up.
    void connected();

private:
    // A child of this connection.
    QXmppClient* m_XmppClient = nullptr;
};

class VekSession : public SubSession
{
    Q_OBJECT
public:
    VekSession(State state, SessionManagerBase* session);

    // Numbers the service knows as conference bridges, dialled directly or joined through the
    // service's own conferencing.
    bool isKnownDirectDialBridge(const QString& number) const { return m_DirectDialBridges.contains(number); }
    bool isKnownOjtBridge(const QString& number) const { return m_OjtBridges.contains(number); }
    // Driver of the simulated service.
    void addKnownBridge(const QString& number, bool ojt);

private:
    QSet<QString> m_DirectDialBridges;
    QSet<QString> m_OjtBridges;
};

} // namespace Sessions
} // namespace Orq
