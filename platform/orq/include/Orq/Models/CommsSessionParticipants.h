#pragma once

#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/Roles.h>
#include <Orq/MyRoom/MeetMeVekActionsHandler.h>
#include <Orq/Utils/SharedPointer.h>

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Models {

// The people of one communication session other than the user, one row each. Owns its participants.
class CommsSessionParticipants : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role : int {
        DisplayNameRole = Qt::UserRole + 1,
        InitialsRole,
        AddressRole,
        IdRole,
        InCallRole,
        JoiningRole,
        MutedRole,
        SpeakingRole,
        // The person's rank in a room: its owner, or a moderator the owner named.
        RoomOwnerRole,
        ModeratorRole,
        // The participant object, under the role every list of people answers it by.
        ParticipantRole = Orq::Models::ParticipantRole,
        // The photo of the person's contact, as the contact list names it; empty without one.
        AvatarRole = Orq::Models::AvatarRole
    };

    explicit CommsSessionParticipants(QObject* parent = nullptr);
    ~CommsSessionParticipants() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setContacts(Utils::SharedPointer<Contacts::Contacts> contacts);
    QList<Data::CommsSessionParticipant*> getParticipants() const { return m_Participants; }
    // The participants with those ids, in the order of the ids; unknown ids are left out.
    QList<Data::CommsSessionParticipant*> getParticipants(const QList<int>& ids) const;
    // The user is never listed, so this is every participant.
    QList<Data::CommsSessionParticipant*> getParticipantsExcludeSelf() const { return m_Participants; }
    Data::CommsSessionParticipant* find(const QString& address) const;
    // The user's own rank in the session (CommsSessionParticipant::ChatAffiliation).
    int ownAffiliation() const { return m_OwnAffiliation; }
    // The moderator's actions; null unless the user moderates the session's conference.
    MyRoom::MeetMeVekActionsHandler* getMeetMeVekActionsHandler() const { return m_VekActionsHandler; }

    // Drivers of the simulated service. Names are those shown: the contact's name, else the address.
    // The first participants of a session, announced as one initial list.
    void setInitialParticipants(const QStringList& addresses);
    void addParticipants(const QStringList& addresses);
    // People the user invited: listed as joining, and announced once they accept (joinInvited).
    // Gives the addresses invited; people already present are left as they are.
    QStringList inviteParticipants(const QStringList& addresses);
    bool joinInvited(const QString& address);
    void removeParticipant(const QString& address, Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    void renameParticipant(const QString& address, const QString& name);
    void guestPending(const QString& name);
    // A guest the user let in takes part in the session under the name the guest gave.
    void guestAccepted(const QString& address, const QString& name);
    // Conference calls: people called into the session's call (they show as joining until
    // joinCall), their microphones and who is talking. False when the address takes no part.
    QList<Data::CommsSessionParticipant*> addCallParticipants(const QStringList& addresses);
    bool joinCall(const QString& address);
    bool leaveCall(const QString& address, Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    bool setMuted(const QString& address, bool muted);
    bool setSpeaking(const QString& address, bool speaking);
    // The user moderates the conference from now on: a handler is made and announced.
    void becomeModerator();
    void setOwnAffiliation(int affiliation);

signals:
    void participantNameChanged(int contactId, QString newName);
    void participantAdded(QStringList names, bool initialList);
    void participantRemoved(QString name, Orq::Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Orq::Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    void participantGuestPending(QString name);
    void guestParticipantAccepted(QString name);
    // A participant's state, call state or name changed.
    void participantUpdated(Orq::Data::CommsSessionParticipant* participant);
    void vekActionsHandlerChanged(Orq::MyRoom::MeetMeVekActionsHandler* handler);
    void ownAffiliationChanged();
    // A moderator's request failed at the service.
    void errorReceived(Orq::MyRoom::MeetMeErrorType error);

private:
    QStringList add(const QStringList& addresses, int state);
    void changed(Data::CommsSessionParticipant* participant);

    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QList<Data::CommsSessionParticipant*> m_Participants;
    QPointer<MyRoom::MeetMeVekActionsHandler> m_VekActionsHandler;
    int m_OwnAffiliation = Data::CommsSessionParticipant::Member;
};

} // namespace Models
} // namespace Orq
