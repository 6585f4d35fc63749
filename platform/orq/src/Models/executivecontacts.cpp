/*
 * Lists the contacts marked as executives, sorted by display name regardless of case, and can push
 * a running executive call to one of them. The list filters and sorts the store's model of all
 * contacts and is evaluated again on each contact change. Pushing works apart from the list: it
 * notes the address, ends the session's call and announces the address through callPushed.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Models/Roles.h>

#include "orqlog.h"

namespace Orq {
namespace Models {

ExecutiveContacts::ExecutiveContacts(Contacts::Contacts* contacts, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSourceModel(contacts->getModel(Contacts::Contacts::AllContacts));
    setSortCaseSensitivity(Qt::CaseInsensitive);
    sort(0);
    // Marking a person as an executive changes no role the list announces.
    connect(contacts, &Contacts::Contacts::contactChanged, this, &ExecutiveContacts::invalidate);
}

bool ExecutiveContacts::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const Contacts::IContact* contact = ContactList::contactOf(sourceModel()->index(sourceRow, 0, sourceParent));
    return contact && contact->info().executive;
}

bool ExecutiveContacts::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const Contacts::IContact* a = ContactList::contactOf(left);
    const Contacts::IContact* b = ContactList::contactOf(right);
    // A row without a contact has no name to compare, so the pointers decide.
    if (!a || !b)
        return a < b;
    const int order = a->displayName().compare(b->displayName(), Qt::CaseInsensitive);
    // Equal names fall back to the id, so two people called "Ann Lee" with ids 4 and 9 keep a
    // fixed order.
    return order != 0 ? order < 0 : a->getId() < b->getId();
}

bool ExecutiveContacts::pushCallToExecutive(
    Controllers::CommunicationSession* session, const Contacts::IContact* executive)
{
    const MediaEngine::CallBasePtr call = session ? session->getCall() : MediaEngine::CallBasePtr();
    const bool heldOrConnected = call
        && (call->getCallState() == MediaEngine::CallBase::Connected
            || call->getCallState() == MediaEngine::CallBase::Held);
    // A missing session or call leaves heldOrConnected false, so the call is not dereferenced
    // here. A refusal changes nothing and emits nothing.
    if (!heldOrConnected || !call->isExecutiveCall() || !executive) {
        ORQ_LOG(3) << "No executive call to push";
        return false;
    }
    const QString address = executive->callableAddress();
    // Noted before the call ends, so anything that reacts to the end already finds the address in
    // the list.
    m_PushedCalls << address;
    ORQ_LOG(2) << "call " << call->getCallId() << " pushed to executive " << address;
    call->end(true);
    emit callPushed(address);
    return true;
}

} // namespace Models
} // namespace Orq
