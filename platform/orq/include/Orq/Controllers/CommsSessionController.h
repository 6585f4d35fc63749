#pragma once

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Data/Message.h>
#include <Orq/Utils/ContactCardModes.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace MediaEngine {
class CallBase;
}
namespace Services {
class CallSettingsObject;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Controllers {

class CommunicationSession;

// The communication sessions (calls, chats) of the signed-in session. It owns them: a session is
// announced with sessionCreated before any change of its state, and ended by endSession (its own
// close(), the end of its only call, the session limit, or the end of the signed-in session). An
// ended session is deleted on a later turn, never inside the delivery of a signal.
class CommsSessionController : public QObject
{
    Q_OBJECT
public:
    explicit CommsSessionController(Sessions::SessionManagerBase* session, QObject* parent = nullptr);
    ~CommsSessionController() override;

    Sessions::SessionManagerBase* sessionManager() const { return m_Session; }
    // In the order they were created.
    QList<CommunicationSession*> sessions() const { return m_Sessions; }
    QList<CommunicationSession*> commsList() const { return m_Sessions; }
    bool hasActiveCall() const;
    // The open session with the person whose contact has the id (what a dragged communication
    // carries); null when there is none.
    CommunicationSession* getSession(int contactId) const;
    // No guest support in this service.
    QObject* guestHelper() const { return nullptr; }

    // Whether the session being started was asked for by an add-in through the API.
    bool isApiInitiatingCommunication() const { return m_ApiInitiating; }
    // Whether an add-in shows the calls' controls itself.
    bool hasApiCommunicationControls() const { return m_ApiCommunicationControls; }
    // The user interface has handled a state change of the session.
    void updateSession(CommunicationSession* session);

    // Drivers of the simulated service.
    // A new session that rings. Null when the user's call services keep the call away: do not
    // disturb refuses it (incomingCallRefused), forwarding always sends it on (incomingCallForwarded).
    CommunicationSession* simulateIncomingCall(const QString& address);
    // The same with what the caller's From header says: a display name (may be empty), an
    // anonymous caller, a video call; prepare gives the call what else the service knows of it
    // before anyone hears of the session.
    CommunicationSession* simulateIncomingCall(const QString& address, const QString& displayName, bool anonymous,
        bool video, const std::function<void(MediaEngine::CallBase*)>& prepare = {});
    // A call for the executive rings at the assistant (the user): the caller at the address
    // called the executive at executiveAddress; on the desk phone (deskPhone) or in the program.
    // Pushed back (the call's pushToExecutive), it goes to the executive's own line.
    CommunicationSession* simulateIncomingExecutiveCall(
        const QString& address, const QString& executiveAddress, bool deskPhone = false);
    // A conference at the address calls the user in; the participants are in it already.
    CommunicationSession* simulateIncomingConferenceCall(const QString& address, const QStringList& participants);
    // The peer of the session's connected or held call hands it on to the new party, who is then
    // the far end; callTransferred announces it. False without such a call.
    bool simulateCallTransferredByPeer(CommunicationSession* session, const QString& newParty);
    // The service finds the caller of the session's call in its directory: the session's contact
    // (a new one for a caller who is no contact) takes the name, and the call controller announces
    // callContactSynchronized. False for a session without call.
    bool simulateCallContactSynchronized(CommunicationSession* session, const QString& name);
    // The user consults the address before handing the first session's call on to it: the first
    // call is held and a call to the address starts, which the service ties to the first call (the
    // only sessions with an associated first call). Null when the first session has no connected
    // or held call.
    CommunicationSession* createConsultationCall(CommunicationSession* first, const QString& address);
    // The text arrives in the open chat with the address; else it adds a chat to a session with a
    // call from the address; else it opens a new chat session.
    CommunicationSession* simulateIncomingChat(const QString& address, const QString& text);
    // The same for a message the peer sent at that time (one held for the user while offline).
    CommunicationSession* simulateIncomingChat(const QString& address, const QString& text, const QDateTime& sent);
    // The user is brought into a chat room with its subject, and a member's message arrives there.
    CommunicationSession* simulateIncomingRoomChat(
        const QString& roomJid, const QString& subject, const QString& sender, const QString& text);
    // A broadcast from the sender arrives: to a contact group of the sender's when no recipients are
    // named (ChatType::GroupBroadcast), else to the recipients (ChatType::Broadcast). Only the sender writes.
    CommunicationSession* simulateIncomingBroadcast(
        const QString& sender, const QStringList& recipients, const QString& text);
    // The far end of an outgoing call answers, or the far end of a call hangs up; false when the
    // session has no call in a state that allows it.
    bool simulatePeerAnswer(CommunicationSession* session);
    bool simulatePeerHangUp(CommunicationSession* session);
    // How long the far end of an outgoing call lets it ring before answering (1500 ms unless set);
    // negative: it never answers by itself.
    void setPeerAnswerDelay(int msecs) { m_PeerAnswerDelay = msecs; }
    void setApiInitiatingCommunication(bool api) { m_ApiInitiating = api; }
    // How many earlier messages a new chat with a person starts with, already read (0: none).
    void setRestoredChatLength(int messages) { m_RestoredChatLength = messages; }
    // Announces the end (aboutToBeDestroyed while the session is still listed, then sessionRemoved
    // once it is not) and deletes the session on a later turn. Ending a session that is already
    // ending does nothing.
    void endSession(CommunicationSession* session);
    void endAllSessions();
    // The address of the last call this user started, for redialling; empty before the first.
    QString getLastDialedNumber() const { return m_LastDialedNumber; }
    // Whether the last call this user started hid the user's number from the far end.
    bool lastCallHidNumber() const { return m_LastCallHidNumber; }

    // How many unread messages of one peer the service holds for chats the limit closed: the newest.
    static constexpr int KHeldMessagesPerPeer = 100;
    // How many peers, and how many messages in all, it holds them for: those whose messages came
    // most recently, so that a flood of strangers cannot fill memory.
    static constexpr int KHeldPeers = 500;
    static constexpr int KHeldMessages = 5000;

    // The action ids of handleAction.
    enum SessionAction : int { ConferenceWith = 31, TransferTo = 32 };
    // Carries out a user's action between two of the user's sessions: ConferenceWith calls the
    // target's peer into the session's call and ends the target session; TransferTo hands the
    // session's call on to the target's peer and ends both calls for the user. Nothing happens
    // when the service does not allow it (getConferencingOptions, canTransferWith).
    Q_INVOKABLE void handleAction(
        int action, Orq::Controllers::CommunicationSession* session, Orq::Controllers::CommunicationSession* target);
    // Call park and call pull, through the service's feature codes. The retrieve code alone takes back
    // the call parked at the user's own extension; followed by an extension, the call parked there.
    // The pull code takes over the call the user is on at the desk phone.
    static QString retrieveParkedCallCode() { return QStringLiteral("*88"); }
    static QString callPullCode() { return QStringLiteral("*11"); }
    // A call waiting in park: where (empty: the user's own extension), who waits, and who else waits
    // with them (a conference's others).
    struct ParkedCall
    {
        QString extension;
        QString address;
        QStringList others;
    };
    QList<ParkedCall> parkedCalls() const { return m_ParkedCalls; }
    // Parks the session's connected or held call at the extension (empty: the user's own): the far
    // end waits there and the user leaves the call. False when the session has no such call.
    bool parkCall(Orq::Controllers::CommunicationSession* session, const QString& extension);
    // The desk phone dials the retrieve code: the call parked at the user's own extension goes on at
    // the desk phone (from where the pull code brings it here). False when none waits there.
    bool retrieveParkedCallOnPhone();

    // The names of the dynamic properties by which an action of handleCommsCustomActions names
    // the session acted on and the target session (each holding that session's uri()).
    QString getOriginatorKey() const { return QStringLiteral("commsOriginator"); }
    QString getDestinationKey() const { return QStringLiteral("commsDestination"); }

public slots:
    // handleAction for the triggering QAction: its data is the action id, its originator and
    // destination properties name the two sessions.
    void handleCommsCustomActions();
    // The assistant pushes an executive call back to its executive (through the executives model,
    // which reports it): the call for the executive whose address is the data of the triggering
    // QAction, else the first executive call.
    void pushCallToExecutive();
    // False when no call was tried: no address, or the phone line is down (callRefusedOffline).
    bool createCall(const QString& address, bool video);
    // The phone line of the signed-in user is up: calls can be placed.
    bool isPhoneLineUp() const;
    // At the session limit the chat with the address can still open: it is open already, or an idle
    // chat would give way for it.
    bool canOpenChatAtLimit(const QString& address) const;
    // Calls the peer of a session that has no call (a chat) within that session; false when the
    // session has a call or no peer address.
    bool addCall(Orq::Controllers::CommunicationSession* session, bool video);
    // Opens the chat with the address; an open chat-only session with it is reused.
    void createChat(const QString& address);
    // A new room of the user: the server asks for its configuration first.
    void createChat();
    // A new group chat of the user with the contacts; private: only they are asked in.
    void createChat(const QList<Orq::Contacts::IContact*>& contacts, bool privateChat);
    // An add-in shares the user's desktop with the people: a chat with one of them, a group chat
    // with several; the user is then asked what to share.
    void createWebCollabSession(const QStringList& addresses);
    // Joins the chat room at the address; an open session with it is shown again.
    void createGroupChat(const QString& roomJid, Orq::Controllers::ChatType::Value type);
    // Joins a My Room session: its call address, chat address and sharing session; an open
    // session with the chat is reused.
    void createMyRoomSession(const QString& call, const QString& chat, const QString& webcollab);
    // Joins the contact's My Room, the people of the comma-separated contact ids asked along. A name
    // of its own: the three-address form is connected by name elsewhere.
    void createMyRoomSessionWith(Orq::Contacts::ContactPtr contact, const QString& ids);
    // Opens or closes the hub beside the session.
    void setHubVisible(Orq::Controllers::CommunicationSession* session, bool visible);
    // Shows the hub about the person: beside an open session with them, else beside a new chat.
    void viewHub(const QString& address);
    // Opens the contact card of the contact: in its open session when it has one, else in a new
    // session that carries nothing else. A person who is not in the list (or null, a new person,
    // whose session then has no contact) opens for adding, a listed contact for viewing, or for editing when edit is
    // set.
    void showContactCard(Orq::Contacts::IContact* contact, bool edit);
    // The messages of the session's chat that the user has not read wait for the next chat with the
    // peer (a chat closed unread, from its toaster or its tab).
    void holdUnreadMessages(Orq::Controllers::CommunicationSession* session);
    // Ends the newest session that holds nothing but a chat.
    void closeLastSessionWithChatOnly();
    // The arriving session took the count of sessions over the limit: a stranger's new chat is
    // turned away; anything else (a call, a contact's chat, the user's own session) stays, and the
    // stranger's chat-only session that has been idle longest gives way for it if there is one (a
    // contact's chat with none to displace is turned away). A chat turned away keeps its unread
    // messages with the service for the next chat with the peer (chatTurnedAway).
    void makeRoomFor(Orq::Controllers::CommunicationSession* arriving);
    // Asks for the user interface of the open session whose call has the id (sessionReady);
    // nothing for a call that is not known or has ended.
    void handleActivateSessionOfCall(int callId);
    void setApiCommunicationControls(bool shown);
    void preferencesChanged();

signals:
    void sessionCreated(
        Orq::Controllers::CommunicationSession* session, bool incoming, Orq::Utils::ContactCardModes::Mode mode);
    // The session wants its user interface shown.
    void sessionReady(Orq::Controllers::CommunicationSession* session);
    void changeHubVisibility(Orq::Controllers::CommunicationSession* session, bool visible);
    void failedToAddContacts(QStringList contactNames);
    void sessionRemoved(Orq::Controllers::CommunicationSession* session);
    // Something about the session changed that does not show in its state (its call's state).
    void sessionModified(Orq::Controllers::CommunicationSession* session);
    void callStarting(int callId);
    void chatActivityChanged();
    void handleBackgroundActivationChange();
    void droppedOnCommunication();
    void groupCommunicationError(int max, bool existingSession);
    // A call to an emergency number was refused: this service cannot place one.
    void emergencyCallNotification();
    // A call to the address was not placed: the phone line is down.
    void callRefusedOffline(const QString& address);
    // The room of the contact cannot be joined.
    void errorJoiningRoom(Orq::Contacts::IContact* contact);
    // A call of the session reached the user through a transfer.
    void callTransferred(Orq::Controllers::CommunicationSession* session);
    // The session limit closed the chat with the address before the user read all of it; name is
    // what to call the peer (the contact's name, else the address). Its unread messages wait for
    // the next chat with the peer.
    void chatTurnedAway(const QString& address, const QString& name);
    // Held messages of the peer with the address were dropped for the bounds above: count of them.
    void heldMessagesDropped(const QString& address, int count);
    // The service kept an incoming call away from the user.
    void incomingCallRefused(const QString& address);
    void incomingCallForwarded(const QString& address, const QString& forwardTo);
    // A call went into park or came out of it.
    void parkedCallsChanged();

private:
    CommunicationSession* newSession(uint state, const QString& address, bool incoming);
    // A new group chat that the user owns, with the people asked in; null without rooms.
    CommunicationSession* createAdHocChat(const QStringList& addresses, bool privateChat);
    // The user's call service of the type while it is on; null otherwise.
    Services::CallSettingsObject* callServiceActive(int type) const;
    CommunicationSession* chatWith(const QString& address) const;
    CommunicationSession* callWith(const QString& address) const;
    // The first open session with the uri other than except; null when there is none.
    CommunicationSession* sessionWithUri(const QString& uri, const CommunicationSession* except) const;
    int startCall(CommunicationSession* session, int state, bool video);
    // The peer a dialled feature code takes back from park or over from the desk phone; empty when
    // the code finds no call (or the dialled text is no such code: isCode false).
    QString takeWaitingCall(const QString& dialled, bool& isCode);
    void recordCall(CommunicationSession* session, const MediaEngine::CallBase* call, const QDateTime& begun);
    void recordChat(CommunicationSession* session, bool incoming);
    void recordChatWithSeveral(CommunicationSession* session, const QStringList& addresses);
    void restoreConversation(CommunicationSession* session);
    void followReading(CommunicationSession* session);
    // The session limit's rules: who gives way for the arriving session (null: nobody).
    CommunicationSession* sessionGivingWay(CommunicationSession* arriving) const;
    // A stranger's chat the user has not answered, the one quiet for longest; null when there is none.
    CommunicationSession* idleChat(const CommunicationSession* except) const;
    bool isContactsSession(const CommunicationSession* session) const;
    // An incoming one-to-one chat and nothing else, which the limit may close.
    bool isClosableChat(const CommunicationSession* session) const;
    void turnAway(CommunicationSession* session);
    // Messages the user did not read of a chat the limit closed, held for the next chat with the peer.
    void holdMessages(const QString& address, const QVector<Data::Message::Data>& messages);
    void forgetKept(const QString& address, const QVector<Data::Message::Data>& messages);
    void deliverHeldMessages(CommunicationSession* session);
    // The user's replies make a chat no longer idle.
    void followReplies(CommunicationSession* session);

    Sessions::SessionManagerBase* m_Session;
    QList<CommunicationSession*> m_Sessions;
    QList<ParkedCall> m_ParkedCalls;
    // Who came back out of park with the call just taken back.
    QStringList m_RetrievedOthers;
    // The messages of the account's made-up past the server handed over, by lower-case address.
    QHash<QString, QVector<Data::Message::Data>> m_ServerKeptMessages;
    int m_LastCallId = 0;
    QString m_LastDialedNumber;
    bool m_LastCallHidNumber = false;
    int m_PeerAnswerDelay = 1500;
    int m_LastGroupChat = 0;
    bool m_ApiInitiating = false;
    bool m_ApiCommunicationControls = false;
    int m_RestoredChatLength = 0;
    // By peer address in lower case; the peers in the order their messages were first held.
    QHash<QString, QVector<Data::Message::Data>> m_HeldMessages;
    QStringList m_HeldPeers;
    int m_HeldMessageCount = 0;
    QSet<const CommunicationSession*> m_Replied;
};

} // namespace Controllers
} // namespace Orq
