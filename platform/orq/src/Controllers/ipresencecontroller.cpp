/*
 * Keeps the contacts whose presence is followed, an offline flag that signals real changes, and
 * access to the user's own presence, read from contact 0.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/IPresenceController.h>

namespace Orq {
namespace Controllers {

IPresenceController::IPresenceController(Contacts::Contacts* contacts, QObject* parent)
    : QObject(parent)
    , m_Contacts(contacts)
{
}

void IPresenceController::addContactPresence(Contacts::IContact* contact)
{
    if (contact && !followsContactPresence(contact))
        m_FollowedContacts << contact;
}

void IPresenceController::removeContactPresence(Contacts::IContact* contact)
{
    m_FollowedContacts.removeAll(contact);
}

bool IPresenceController::followsContactPresence(const Contacts::IContact* contact) const
{
    // The entries are QPointers: one whose contact was deleted turns null and matches nothing,
    // since a null contact is ruled out in the test.
    for (const QPointer<Contacts::IContact>& followed : m_FollowedContacts)
        if (contact && followed == contact)
            return true;
    return false;
}

Presence::PresenceData* IPresenceController::getOwnPresence() const
{
    if (!m_Initialized || !m_Contacts)
        return nullptr;
    Contacts::IContact* own = m_Contacts->getContact(0);
    return own ? own->presence() : nullptr;
}

void IPresenceController::setOfflineMode(bool offline)
{
    if (offline == m_OfflineMode)
        return;
    m_OfflineMode = offline;
    emit offlineModeChanged();
}

void IPresenceController::uninitialize()
{
    // From here on getOwnPresence returns null; the followed contacts stay listed.
    m_Initialized = false;
}

} // namespace Controllers
} // namespace Orq
