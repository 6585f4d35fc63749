/*
 * Keeps an account's SIP, XMPP and VEK connections, each a QObject child of its session manager
 * with a state of its own. After construction a state changes through setState, which tells the
 * connection's own listeners first and then the manager's, if the manager still lists that
 * connection. The manager holds one slot per type, and filling a slot empties it first. Connecting
 * is played by a timer: start goes to Connecting at once and to Connected after a short delay,
 * unless stop comes in between.
 */
#include <Orq/Services/Xmpp/XmppClient.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Sessions/SubSessionModel.h>

#include <QMetaEnum>
#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Sessions {

SubSession::SubSession(Type type, State state, SessionManagerBase* session)
    : QObject(session)
    , m_Type(type)
    , m_State(state)
{
}

SubSession::~SubSession() = default;

SessionManagerBase* SubSession::sessionManager() const
{
    // The constructor makes the manager the QObject parent, so no second pointer is kept. The
    // result is null when the parent is absent or of another class, and callers here check for
    // that.
    return qobject_cast<SessionManagerBase*>(parent());
}

bool SubSession::reconnectionActive() const
{
    const SessionManagerBase* session = sessionManager();
    return session && !session->isOnline();
}

QString SubSession::sessionStateToString(State state)
{
    // valueToKey gives null for a number that is no enumerator; the number itself is then returned
    // as text.
    const char* name = QMetaEnum::fromType<State>().valueToKey(state);
    return name ? QString::fromLatin1(name) : QString::number(int(state));
}

void SubSession::setState(State state)
{
    // Setting the same state again emits nothing, so a second stop() in a row is silent.
    if (state == m_State)
        return;
    // Stored before the signals, because slots read it back: the XMPP report calls currentHost(),
    // which would still judge by the old state.
    m_State = state;
    ORQ_LOG(2) << "sub-session " << int(m_Type) << " state " << int(state);
    emit stateChanged(state);
    if (state == Connected) {
        if (auto* xmpp = qobject_cast<XmppSession*>(this))
            emit xmpp->connected();
    }
    // A receiver may have removed this connection: the session no longer speaks for it.
    SessionManagerBase* session = sessionManager();
    if (session && session->getSubSession(m_Type) == this)
        emit session->subSessionStateChanged(session, this, state);
}

const int SubSession::KStartDelayMs = 200;

QString SubSession::currentHost() const
{
    // Idle and disconnected connections have no host, so the text is empty for them.
    if (m_State != Connecting && m_State != Authenticating && m_State != Connected)
        return QString();
    // Indexed by m_Type, so the order must follow the values of Type.
    static const char* const KPrefixes[] = {"sip.", "xmpp.", "vek."};
    const SessionManagerBase* session = sessionManager();
    const QString user = session ? session->userName() : QString();
    const int at = user.indexOf(QLatin1Char('@'));
    return QString::fromLatin1(KPrefixes[m_Type]) + (at >= 0 ? user.mid(at + 1) : QStringLiteral("localhost"));
}

void SubSession::start()
{
    if (m_State == Connecting || m_State == Authenticating || m_State == Connected)
        return;
    setState(Connecting);
    // With this as the context object, the shot is dropped if the connection is deleted first. The
    // state is tested again because stop() may have run during the delay, and its Disconnected
    // must stand.
    QTimer::singleShot(KStartDelayMs, this, [this] {
        if (m_State == Connecting)
            setState(Connected);
    });
}

void SubSession::stop()
{
    setState(Disconnected);
}

SipSession::SipSession(State state, SessionManagerBase* session)
    : SubSession(Sip, state, session)
{
}

XmppSession::XmppSession(State state, SessionManagerBase* session)
    : SubSession(Xmpp, state, session)
{
}

QXmppClient* XmppSession::xmppClient()
{
    // Created on first use and then reused, so the state slot below is connected once. A
    // connection that is already up is not reported until its next state change.
    if (!m_XmppClient) {
        auto* client = new Services::Xmpp::XmppClient(this);
        m_XmppClient = client;
        connect(this, &SubSession::stateChanged, client, [this, client](State state) {
            if (state == Connected)
                client->reportInformation(QStringLiteral("Connected to %1").arg(currentHost()));
            else if (state == Disconnected)
                client->reportInformation(QStringLiteral("Disconnected"));
        });
    }
    return m_XmppClient;
}

Services::Xmpp::XmppContactDataService* XmppSession::getXmppContactDataService() const
{
    SessionManagerBase* session = sessionManager();
    // The service belongs to the manager and is asked for only while connected; in other states
    // the caller gets null.
    return session && getState() == Connected ? session->addXmppContactDataService() : nullptr;
}

VekSession::VekSession(State state, SessionManagerBase* session)
    : SubSession(Vek, state, session)
{
}

SubSession* SessionManagerBase::getSubSession(int type) const
{
    // Checked before indexing, since type is a plain int. Null therefore means either an unknown
    // type or an empty slot.
    if (type < SubSession::Sip || type > SubSession::Vek)
        return nullptr;
    return m_SubSessions[type];
}

SipSession* SessionManagerBase::sipSession() const
{
    // The unchecked cast holds because addSubSession puts nothing but a SipSession in this slot;
    // the two getters below rely on the same rule.
    return static_cast<SipSession*>(getSubSession(SubSession::Sip));
}

XmppSession* SessionManagerBase::xmppSession() const
{
    return static_cast<XmppSession*>(getSubSession(SubSession::Xmpp));
}

VekSession* SessionManagerBase::vekSession() const
{
    return static_cast<VekSession*>(getSubSession(SubSession::Vek));
}

SubSession* SessionManagerBase::addSubSession(SubSession::Type type, SubSession::State state)
{
    // Stays null for a value outside the enum; the function then returns before the existing slot
    // is touched.
    SubSession* subSession = nullptr;
    switch (type) {
    case SubSession::Sip:
        subSession = new SipSession(state, this);
        break;
    case SubSession::Xmpp:
        subSession = new XmppSession(state, this);
        break;
    case SubSession::Vek:
        subSession = new VekSession(state, this);
        break;
    }
    if (!subSession) {
        ORQ_LOG(4) << "unknown sub-session type " << int(type);
        return nullptr;
    }
    // Replacing a connection emits subSessionsChanged twice: once with the slot empty, once with
    // the new connection in it.
    removeSubSession(type);
    m_SubSessions[type] = subSession;
    emit subSessionsChanged();
    return subSession;
}

void SessionManagerBase::removeSubSession(SubSession::Type type)
{
    if (SubSession* old = getSubSession(type)) {
        // The session reads null at once; the old connection may be the sender of the state
        // change that led here, so it goes on a later turn.
        m_SubSessions[type] = nullptr;
        old->deleteLater();
        emit subSessionsChanged();
    }
}

QAbstractItemModel* SessionManagerBase::subSessionModel()
{
    if (!m_SubSessionModel)
        m_SubSessionModel = new SubSessionModel(this);
    return m_SubSessionModel;
}

void SessionManagerBase::setReconnecting(bool reconnecting)
{
    // The two flags are opposites: online with reconnecting false is already the wanted state, so
    // nothing is emitted.
    if (m_Online == !reconnecting)
        return;
    m_Online = !reconnecting;
    ORQ_LOG(2) << "session reconnecting " << reconnecting;
    // Listeners hear of the change of state before reconnectingFinished, which follows only on the
    // way back online.
    emit reconnectionStateChanged(this, reconnecting);
    if (!reconnecting)
        emit reconnectingFinished();
}

void VekSession::addKnownBridge(const QString& number, bool ojt)
{
    (ojt ? m_OjtBridges : m_DirectDialBridges).insert(number);
}

void SessionManagerBase::setSleeping(bool sleeping)
{
    // Only a real change is logged and announced.
    if (m_Sleeping == sleeping)
        return;
    m_Sleeping = sleeping;
    ORQ_LOG(2) << "computer sleeping " << sleeping;
    emit sleepingChanged(sleeping);
}

} // namespace Sessions
} // namespace Orq
