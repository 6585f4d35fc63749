#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>

#include <QSignalBlocker>

namespace Orq {
namespace Contacts {

ContactsImpl::ContactsImpl(const Configuration::Config* config, Sessions::SessionManagerBase* /*session*/)
    : Contacts(nullptr)
    , m_Config(config)
{
}

bool ContactsImpl::addContact(IContact* contact, bool merge, bool announce)
{
    if (merge && contact
        && getContactByJid(contact->imAddress().isEmpty() ? contact->phoneNumber() : contact->imAddress()))
        return false;
    if (contact && !contact->presence()) {
        // The service tells nothing of a directory person's presence until it is watched.
        ContactInfo info = contact->info();
        info.presenceState = Models::PresenceUnknown;
        contact->setInfo(info);
    }
    const QSignalBlocker quiet(announce ? nullptr : this);
    return adoptContact(contact);
}

void ContactsImpl::updatePrimarySortField()
{
    // The views sort by the names the rows give; tell them the names' order changed.
    for (IContact* contact : contacts())
        notifyContactChanged(contact, {Models::DisplayNameRole});
    emit primarySortFieldChanged();
}

} // namespace Contacts
} // namespace Orq
