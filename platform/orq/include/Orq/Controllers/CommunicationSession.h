#pragma once

#include <Orq/Actions/Source.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Utils/ContactCardModes.h>
#include <Orq/Utils/SharedPointer.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Webcollab {
class WebcollabNew;
}
namespace Models {
class CommsSessionParticipants;
}
namespace Controllers {

class ChatInterface;

// One communication of the signed-in session: a call, a chat, a share or several at once. The
// library owns it; it announces aboutToBeDestroyed, while it still answers queries, before it goes.
// An ended session lives on until the turn after its end, so that every receiver of the signal
// being delivered when it ended still finds it; it then reads as ended. As an action source it
// stands for its peer: the session's own action provider offers what fits the session's state.
class CommunicationSession : public Actions::Source
{
    Q_OBJECT
    Q_PROPERTY(uint state READ getState NOTIFY sessionStateChanged)
    Q_PROPERTY(QObject* call READ callObject NOTIFY callChanged)
    Q_PROPERTY(QObject* contact READ contactObject NOTIFY contactChanged)
    Q_PROPERTY(bool isGroup READ isGroup NOTIFY isGroupChanged)
    // A session of a My Room; set before the session is announced.
    Q_PROPERTY(bool myRoomSession READ isMyRoomSession CONSTANT)
    // The ChatInterface, where the views send the user's messages.
    Q_PROPERTY(QObject* chat READ chatObject NOTIFY sessionStateChanged)
    Q_PROPERTY(QString lastMessage READ lastMessage NOTIFY lastMessageChanged)
    // When the peer sent the latest message (not when it reached the user).
    Q_PROPERTY(QDateTime lastMessageTime READ lastMessageTime NOTIFY lastMessageChanged)
    Q_PROPERTY(bool incoming READ isIncoming NOTIFY sessionStateChanged)
    Q_PROPERTY(bool chatActive READ chatActive NOTIFY chatActiveChanged)
    Q_PROPERTY(bool webCollabActive READ webCollabActive CONSTANT)
    // The session's share (a Webcollab::WebcollabNew) and its screen-share handler; null without one.
    Q_PROPERTY(QObject* webcollab READ getWebCollab NOTIFY webCollabChanged)
    Q_PROPERTY(QObject* yrmHandler READ getYrmHandler NOTIFY webCollabChanged)
    Q_PROPERTY(bool isSessionOwner READ isSessionOwner NOTIFY sessionOwnerChanged)
public:
    // The bits of getState().
    enum SessionSubState : uint { Chat = 1, Call = 2, Webcollab = 4, Group = 8 };
    Q_DECLARE_FLAGS(SessionSubStates, SessionSubState)
    Q_FLAG(SessionSubStates)

    explicit CommunicationSession(uint state = 0, QObject* parent = nullptr);
    // Announces aboutToBeDestroyed while the session still answers queries (unless announced before).
    ~CommunicationSession() override;

    uint getState() const { return m_State; }
    // A group or room session, or a call that grew into a conference.
    bool isGroup() const { return (m_State & Group) || isConference(); }

    // Driver of the simulated service: moves the session to the state and, when it changed,
    // announces it with sessionStateChanged.
    void setState(uint state, bool incoming = false, bool transferred = false);

    // The peer's address (IM address or number).
    QString address() const { return m_Address; }
    void setAddress(const QString& address) { m_Address = address; }
    // The session's address as the service names it ("sip:" and the peer's address); what an
    // action between two sessions carries to name them.
    QString uri() const;
    // The peer's chat address; empty when the peer is reached by number only.
    QString jid() const;
    // The contact store the peer is looked up in.
    void setContacts(Utils::SharedPointer<Contacts::Contacts> contacts);
    // The peer's contact in the session's contacts; null when the address belongs to nobody there.
    // A session opened for a contact card has that card's contact.
    Contacts::IContact* getContact() const;
    void setCardContact(Contacts::IContact* contact) { m_CardContact = contact; }
    // The peer's contact, when the session has one.
    QList<Contacts::IContact*> contacts() const override;
    // The user's own contact is never the peer of a session of this service.
    bool isOwnContactSession() const;
    bool isIncoming() const { return m_Incoming; }
    void setIncoming(bool incoming) { m_Incoming = incoming; }

    MediaEngine::CallBasePtr getCall() const { return m_Call; }
    QObject* callObject() const;
    QObject* contactObject() const;
    QObject* chatObject() const;
    // Takes ownership of the call; a call already there is let go and deleted on a later turn.
    void setCall(MediaEngine::CallBase* call);
    // The session has a call that rings, is being set up, is connected or held.
    bool callActive() const;
    // The session's active call runs through the service's call interface on the user's desk
    // phone rather than through this program's media.
    bool vekCallActive() const;
    // Nothing but a call without video.
    bool isOnlyAudioCall() const;
    // Whether the session is the consultation call of a transfer: the service has tied the call
    // that is to be handed on to it.
    bool getHasAssociatedFirstCall() const { return m_HasAssociatedFirstCall; }
    void setHasAssociatedFirstCall(bool associated);

    // The chat of the session; made when the session first carries a chat, null before.
    ChatInterface* getChat() const { return m_Chat; }
    ChatInterface* getChatInterface() const { return m_Chat; }
    bool chatActive() const { return m_ChatActive; }
    // Announced with chatActiveChanged when it changed.
    void setChatActive(bool active);
    // Accepts a chat that a peer offered.
    void acceptChat();
    bool chatAccepted() const { return m_ChatAccepted; }

    // The session's share (a Webcollab::WebcollabNew); null while the session has none.
    QObject* getWebCollab() const;
    // A share that has started and not ended.
    bool webCollabActive() const;
    // Driver: the session gets a share (owned by the session) or, with null, loses it.
    void setWebCollab(Webcollab::WebcollabNew* webCollab);
    // The screen-share handler of the session's share; null while the session has no share.
    QObject* getYrmHandler() const;
    // The session's share, made first when the session has none.
    Webcollab::WebcollabNew* ensureWebCollab();
    // The user wants to share a screen in the session: asks the user interface for the target.
    void openShareSelector();
    // The user's own meeting room, or another person's that the user joined.
    bool isMyRoomSession() const { return m_MyRoomSession; }
    void setMyRoomSession(bool myRoom) { m_MyRoomSession = myRoom; }
    bool isOwnMyRoomSession() const { return m_MyRoomSession && m_SessionOwner; }
    // A meeting of the service's video conference server (an OjtCommunicationSession).
    bool isOjtSession() const;
    // The user started the group session or room and owns it.
    bool isSessionOwner() const { return m_SessionOwner; }
    void setSessionOwner(bool owner)
    {
        if (owner == m_SessionOwner)
            return;
        m_SessionOwner = owner;
        emit sessionOwnerChanged();
    }

    // Whether the user interface shows the hub beside the session; only the user interface knows,
    // and tells the session so that its actions offer to view or to hide the hub.
    bool isHubShown() const { return m_HubShown; }
    // Announced with hubShownChanged when it changed.
    void setHubShown(bool shown);

    // Whether the user may hand the call on by themselves (identity: the user's own address).
    bool canTransferBySelf(const QString& identity) const
    {
        Q_UNUSED(identity)
        return true;
    }
    // Whether others may be invited into the session; this service has no conferences, so only a
    // driver turns it on.
    bool isAllowedToInvite() const { return m_AllowedToInvite; }
    void setAllowedToInvite(bool allowed);
    // How the service records the session's calls (getCallRecordMode).
    enum CallRecordMode : int {
        RecordNever = 0,
        // Recording runs from the call's start; the user pauses and resumes it.
        RecordAlways = 3,
        RecordAlwaysWithPause = 4,
        // The user starts and stops recording.
        RecordOnDemand = 5
    };
    // A CallRecordMode. This service records nothing unless a driver sets a mode.
    int getCallRecordMode() const { return m_CallRecordMode; }
    void setCallRecordMode(int mode) { m_CallRecordMode = mode; }

    // Conference calls. The people of the session's call besides the user (empty for a call with
    // one other party until a participant is added); owned by the session.
    Models::CommsSessionParticipants* getParticipants() const { return m_Participants; }
    // The user calls people into the connected or held call (contactIds: contact ids joined by
    // ","; uri: the address to call when no id names a contact). The call becomes a conference
    // that the user moderates; the people show as joining until they answer.
    void addParticipants(const QString& contactIds, const QString& uri);
    bool isConference() const;
    // The user moderates the session's audio conference, and whether it takes no one new.
    bool getMeetMeConferenceStarted() const;
    bool getMeetMeConferenceLocked() const;
    // Driver: added participants answer on their own after this many milliseconds; -1: only
    // through the participant model's joinCall.
    void setParticipantJoinDelay(int msecs) { m_ParticipantJoinDelay = msecs; }

    // Ties the session to another of the user's sessions for a transfer between the two: the one
    // whose call is handed on (transferred true) and the one it goes to.
    void setCallTransferAssociatedSession(CommunicationSession* other, bool transferred);
    // Hands the connected or held call on to the address; the call then ends for the user. With
    // an empty address it goes to the peer of the associated session, whose call ends as well.
    // False, changing nothing, without such a call or address.
    bool transferCall(const QString& address);
    // Whether the service can hand the session's call on to the peer of the other session (a
    // consultation-free transfer between two of the user's calls; identity: the user's own
    // address): both calls are connected or held and the other session has one peer.
    bool canTransferWith(const CommunicationSession* other, const QString& identity) const;
    // How the service can join the other session's call into this session's call: 0 not at all,
    // 1 by calling its peer into this call (both calls connected or held, this one not a
    // broadcast to a group, the other not a conference of its own).
    int getConferencingOptions(const CommunicationSession* other, const QString& identity) const;
    // Driver: where the last transfer went; empty before.
    QString lastTransferTarget() const { return m_LastTransferTarget; }

    // The classification of the running call, chosen by the user or given by the service; empty
    // before. Every setting is confirmed with securityClassificationChanged.
    QString getCurrentCallSecurityClassification() const { return m_SecurityClassification; }
    void setCurrentCallSecurityClassification(const QString& classification);

    // The latest chat message received in this session.
    QString lastMessage() const { return m_LastMessage; }
    QDateTime lastMessageTime() const { return m_LastMessageTime; }
    void setLastMessage(const QString& text, const QDateTime& sent);

    // The user's answer to a guest who asks to join the session (jid: the guest's chat address).
    Q_INVOKABLE void handleNewGuestRequestAccepted(const QString& jid);
    Q_INVOKABLE void handleNewGuestRequestRejected(const QString& jid);
    // Driver: the answers the service received, oldest first.
    struct GuestAnswer
    {
        QString jid;
        bool accepted = false;
    };
    QList<GuestAnswer> guestAnswers() const { return m_GuestAnswers; }
    // Driver: a guest with the name and chat address asks to join; the session owns the guest's
    // contact until the request is answered or withdrawn.
    Contacts::IContact* simulateGuestRequest(const QString& displayName, const QString& jid);
    // Driver: the guest gives up asking before an answer.
    void withdrawGuestRequest(const QString& jid);
    // The guests waiting for an answer, oldest first.
    QList<Contacts::IContact*> pendingGuests() const;

    // Whether an add-in that started the session through the API switched the action off (the
    // action numbers are the API's own: 3 is the incoming-message alert).
    bool hasApiDisabledAction(int action) const { return m_ApiDisabledActions.contains(action); }
    // Driver: the actions the add-in switched off.
    void setApiDisabledActions(const QList<int>& actions) { m_ApiDisabledActions = actions; }

    // Sends the local file to the session's peer; false without a peer contact or a readable file.
    bool transferFile(const QUrl& url);

    // Ends the session through its controller.
    void close();
    // The session has announced its end: its controller no longer lists it, and it is deleted on
    // a later turn. A receiver that meets it now (a signal delivered before it ended) leaves it be.
    bool hasEnded() const { return m_DestructionAnnounced; }

public slots:
    // The user's recording button and its stop entry; only while the call is connected. By the
    // record mode: 3 records from the start and pauses or resumes; 4 and 5 start, pause and resume.
    void callRecordClicked();
    void callRecordStopClicked();
    // A session that is nothing but a chat ends; otherwise it goes on without its chat.
    void closeChat();
    // Ends the session's share, if it has one.
    void closeWebcollab();
    // The user shares the desktop in this session: a session without a share gets one and the
    // user is asked for the target; a paused share of the user's goes on.
    void startWebCollab();
    // Hands the executive call on to a member of the executive's team: the address is the data of
    // the triggering action.
    void transferToExecutive();

public:
    // Emits aboutToBeDestroyed now, once; the controller calls it before announcing the removal.
    void announceDestruction();

signals:
    void sessionOwnerChanged();
    void hubShownChanged();
    void sessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming, bool transferred);
    void aboutToBeDestroyed();
    void lastMessageChanged();
    void hasAssociatedFirstCallChanged();
    // The state of the session's call (MediaEngine::CallBase::CallState).
    void callStateChanged(Orq::MediaEngine::CallBase* call, int state);
    void videoStateChanged(Orq::MediaEngine::CallBase* call, int state);
    // The far end of an outgoing call is being alerted.
    void ringing(Orq::MediaEngine::Call call);
    // The far end sends audio before answering (an announcement or its own ring tone).
    void earlymediaReceived();
    // The session's call became active for the first time, and when it ended.
    void opened();
    void closed();
    // The far end asks to add video to the call.
    void addVideoRequest(Orq::MediaEngine::Call call);
    // A transfer of the call failed with the service's code.
    void transferFailed(Orq::MediaEngine::Call call, int code);
    // A call was attached to or taken from the session.
    void callChanged();
    void isGroupChanged();
    void contactChanged();
    void contactCardModeChanged(Orq::Utils::ContactCardModes::Mode mode);
    // The service wants the session in front.
    void activated();
    // The session is to come to the front although another program is active.
    void backgroundActiveChanged();
    // The session's share wants the window's attention.
    void handleShareActivation();
    void webCollabChanged();
    // The user chooses what to share in the session.
    void openYrmShareSelector();
    void chatActiveChanged();
    void allowedToInviteChanged();
    void securityClassificationChanged();
    // Someone joined or left the session, or changed their name.
    void participantUpdated();
    // The recording state of the session's call changed (MediaEngine::CallBase::getCallRecordingState).
    void callRecordingStateChanged();
    // A guest asks to join the session, or the request is settled (answered or withdrawn).
    void showGuestNotification(Orq::Controllers::CommunicationSession* session, Orq::Contacts::ContactPtr contact);
    void hideGuestNotification(Orq::Controllers::CommunicationSession* session, Orq::Contacts::ContactPtr contact);

private:
    void onCallStateChanged(Orq::MediaEngine::CallBase* call, int state);
    void finishCall();
    void settleGuestRequest(const QString& jid);
    void ensureChat();

    uint m_State;
    QString m_Address;
    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QPointer<Contacts::IContact> m_CardContact;
    bool m_Incoming = false;
    MediaEngine::CallBasePtr m_Call;
    bool m_HasAssociatedFirstCall = false;
    ChatInterface* m_Chat = nullptr;
    bool m_ChatActive = false;
    bool m_ChatAccepted = false;
    bool m_AllowedToInvite = false;
    int m_CallRecordMode = 0;
    QString m_LastMessage;
    QDateTime m_LastMessageTime;
    QList<GuestAnswer> m_GuestAnswers;
    QList<Contacts::IContact*> m_PendingGuests;
    QList<int> m_ApiDisabledActions;
    Webcollab::WebcollabNew* m_WebCollab = nullptr;
    // Goes with the share it belongs to.
    QPointer<QObject> m_YrmHandler;
    bool m_MyRoomSession = false;
    bool m_SessionOwner = false;
    bool m_HubShown = false;
    Models::CommsSessionParticipants* m_Participants = nullptr;
    int m_ParticipantJoinDelay = -1;
    QString m_LastTransferTarget;
    QPointer<CommunicationSession> m_TransferAssociated;
    QString m_SecurityClassification;
    bool m_DestructionAnnounced = false;
};

// A meeting on the service's video conference server: its people are the server's to dismiss, not
// a chat's.
class OjtCommunicationSession : public CommunicationSession
{
    Q_OBJECT
public:
    explicit OjtCommunicationSession(uint state = 0, QObject* parent = nullptr);
};

} // namespace Controllers
} // namespace Orq

Q_DECLARE_OPERATORS_FOR_FLAGS(Orq::Controllers::CommunicationSession::SessionSubStates)
