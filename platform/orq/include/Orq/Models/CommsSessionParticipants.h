#pragma once

#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Utils/SharedPointer.h>

#include <QList>
#include <QObject>
#include <QStringList>

namespace Orq {
namespace Contacts {
class Contacts;
}
namespace Models {

// The people of one communication session other than the user. Owns its participants.
class CommsSessionParticipants : public QObject
{
    Q_OBJECT
public:
    explicit CommsSessionParticipants(QObject* parent = nullptr);
    ~CommsSessionParticipants() override;

    void setContacts(Utils::SharedPointer<Contacts::Contacts> contacts);
    QList<Data::CommsSessionParticipant*> getParticipants() const { return m_Participants; }
    Data::CommsSessionParticipant* find(const QString& address) const;

    // Drivers of the simulated service. Names are those shown: the contact's name, else the address.
    // The first participants of a session, announced as one initial list.
    void setInitialParticipants(const QStringList& addresses);
    void addParticipants(const QStringList& addresses);
    void removeParticipant(const QString& address, Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    void renameParticipant(const QString& address, const QString& name);
    void guestPending(const QString& name);
    void guestAccepted(const QString& name);

signals:
    void participantNameChanged(int contactId, QString newName);
    void participantAdded(QStringList names, bool initialList);
    void participantRemoved(QString name, Orq::Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Orq::Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    void participantGuestPending(QString name);
    void guestParticipantAccepted(QString name);

private:
    QStringList add(const QStringList& addresses);

    Utils::SharedPointer<Contacts::Contacts> m_Contacts;
    QList<Data::CommsSessionParticipant*> m_Participants;
};

} // namespace Models
} // namespace Orq
