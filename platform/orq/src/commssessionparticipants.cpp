/*
 * Keeps the people of one conversation, looked up by address without regard to case, and signals
 * as they join, leave or change name. Both ways of adding go through add(), which skips empty and
 * repeated addresses and hands back the names for the signal. Entries are children of the list, so
 * they are destroyed with it at the latest. The contacts have to be set before addresses are
 * added, because add() is where an entry gets its contact.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include "orqlog.h"

namespace Orq {
namespace Data {

CommsSessionParticipant::CommsSessionParticipant(
    const QString& address, const QString& name, Contacts::IContact* contact, QObject* parent)
    : QObject(parent)
    , m_Address(address)
    , m_Name(name)
    , m_Contact(contact)
{
}

Contacts::IContact* CommsSessionParticipant::getContact() const
{
    return m_Contact.data();
}

} // namespace Data

namespace Models {

CommsSessionParticipants::CommsSessionParticipants(QObject* parent)
    : QObject(parent)
{
}

CommsSessionParticipants::~CommsSessionParticipants() = default;

void CommsSessionParticipants::setContacts(Utils::SharedPointer<Contacts::Contacts> contacts)
{
    m_Contacts = contacts;
}

Data::CommsSessionParticipant* CommsSessionParticipants::find(const QString& address) const
{
    for (Data::CommsSessionParticipant* participant : m_Participants) {
        if (participant->address().compare(address, Qt::CaseInsensitive) == 0)
            return participant;
    }
    return nullptr;
}

QStringList CommsSessionParticipants::add(const QStringList& addresses)
{
    QStringList names;
    for (const QString& address : addresses) {
        // Entries appended earlier in this loop count too: "ann@x", "ANN@x" and "" together add
        // one participant and return one name.
        if (address.isEmpty() || find(address))
            continue;
        Contacts::IContact* contact = m_Contacts ? m_Contacts->findByAddress(address) : nullptr;
        // Without a contact, or with one whose display name is empty, the address itself serves as
        // the name.
        const QString name = contact && !contact->displayName().isEmpty() ? contact->displayName() : address;
        m_Participants.append(new Data::CommsSessionParticipant(address, name, contact, this));
        names << name;
    }
    return names;
}

void CommsSessionParticipants::setInitialParticipants(const QStringList& addresses)
{
    const QStringList names = add(addresses);
    if (!names.isEmpty())
        emit participantAdded(names, true);
}

void CommsSessionParticipants::addParticipants(const QStringList& addresses)
{
    const QStringList names = add(addresses);
    // No signal goes out when every address was empty or already present.
    if (!names.isEmpty())
        emit participantAdded(names, false);
}

void CommsSessionParticipants::removeParticipant(const QString& address,
    Data::CommsSessionParticipant::ChatAffiliation affiliation,
    Data::CommsSessionParticipant::ParticipantLeaveReason reason)
{
    Data::CommsSessionParticipant* participant = find(address);
    if (!participant) {
        ORQ_LOG(3) << "Not a participant: " << address;
        return;
    }
    const QString name = participant->name();
    // The entry leaves the list before the signal, so a receiver that looks at the list no longer
    // finds it.
    m_Participants.removeOne(participant);
    // Whoever asked may still hold it (a list taken from getParticipants()): it goes on a later turn.
    participant->deleteLater();
    emit participantRemoved(name, affiliation, reason);
}

void CommsSessionParticipants::renameParticipant(const QString& address, const QString& name)
{
    Data::CommsSessionParticipant* participant = find(address);
    if (!participant)
        return;
    participant->setName(name);
    // The signal identifies the person by contact id, so a participant without a contact is
    // renamed without it.
    if (Contacts::IContact* contact = participant->getContact())
        emit participantNameChanged(contact->getId(), name);
}

void CommsSessionParticipants::guestPending(const QString& name)
{
    emit participantGuestPending(name);
}

void CommsSessionParticipants::guestAccepted(const QString& name)
{
    emit guestParticipantAccepted(name);
}

} // namespace Models
} // namespace Orq
