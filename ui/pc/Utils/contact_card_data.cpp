/*
 * Holds the contact and the mode of a contact card and tells the bound view when the mode changes;
 * the contact is set once, at construction.
 */
#include "contact_card_data.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {

ContactCardData::ContactCardData(
    Orq::Sessions::SessionManagerBase* sessionManager, Orq::Contacts::IContact* contact, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_Contact(contact)
{
}

void ContactCardData::setMode(Orq::Utils::ContactCardModes::Mode mode)
{
    // Setting the current mode again emits nothing, so a view that writes back the value it was
    // just told causes no further round.
    if (mode == m_Mode)
        return;
    m_Mode = mode;
    emit modeChanged();
}

void ContactCardData::setModeValue(int mode)
{
    setMode(Orq::Utils::ContactCardModes::Mode(mode));
}

Orq::Contacts::IContact* ContactCardData::getContact() const
{
    return m_Contact;
}

QObject* ContactCardData::getContactObject() const
{
    return m_Contact;
}

} // namespace Utils
