#pragma once

#include <Orq/Contacts/Contacts.h>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Contacts {

// A contact store of its own, for contacts that are not the user's list: the results of a
// directory search. Its contacts are made free-standing and then handed to it.
class ContactsImpl : public Contacts
{
    Q_OBJECT
public:
    ContactsImpl(const Configuration::Config* config, Sessions::SessionManagerBase* session);

    using Contacts::addContact;
    // Stores contact itself; the store owns it then. With merge, a contact whose address the store
    // holds already is not added (false), nor is one that is null or stored already. Without
    // announce the store's models are not told (the caller resets them).
    bool addContact(IContact* contact, bool merge, bool announce);

    // The order the session sorts names by changed.
    void updatePrimarySortField();

signals:
    void primarySortFieldChanged();

private:
    const Configuration::Config* m_Config;
};

} // namespace Contacts
} // namespace Orq
