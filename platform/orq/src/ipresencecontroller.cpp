/*
 * Keeps the offline flag and looks up the user's own presence, taken from the contact with id 0.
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

Presence::PresenceData* IPresenceController::getOwnPresence() const
{
    // Also null after uninitialize(), which clears only this flag and leaves the offline mode as
    // it is.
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
    m_Initialized = false;
}

} // namespace Controllers
} // namespace Orq
