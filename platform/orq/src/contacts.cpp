/*
 * Keeps the contact list, its groups, the user's own contact and the presence requests still
 * waiting for an answer. A contact entering the list gets the next id, then goes into the id map
 * and the address indexes before a signal tells the models; removal undoes this before its signal.
 * The own contact has id 0 and sits outside the list and the id map, but shares the address
 * indexes. Group membership is recorded in both directions, by contact id and by group, and both
 * sides change together. The models are made on first request and follow the signals from then on.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/PresenceRequestList.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>

#include <algorithm>

#include "asciicase.h"
#include "numberdigits.h"
#include "orqlog.h"

namespace Orq {
namespace Contacts {

namespace {

// Numbers match whatever their spacing and punctuation.
QString addressKey(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.contains(QLatin1Char('@')) || trimmed.isEmpty())
        return Utils::asciiLower(trimmed);
    QString digits;
    for (const QChar c : trimmed) {
        if (c.isDigit() || (c == QLatin1Char('+') && digits.isEmpty()))
            digits += c;
    }
    return digits.isEmpty() ? Utils::asciiLower(trimmed) : digits;
}

// Addresses are the same whatever the case of their ASCII letters, and only then: the key of an
// address is its text with ASCII letters lowered (shared with the address when it has none).
QString imAddressKey(const QString& address)
{
    return Utils::asciiLower(address);
}

// One side may lack the country code; a short tail would match too many numbers.
const int KMinimumDigits = 7;

// Numbers that can match share their last KMinimumDigits digits, or are the same shorter number.
QString numberTail(const QString& digits)
{
    // A number shorter than this comes back whole, so short numbers are indexed under themselves.
    return digits.right(KMinimumDigits);
}

// Digits 301234567 and 49301234567 match, as the longer ends with the shorter. 1234 and 991234 do
// not: the shorter has fewer than seven digits, so only an equal number would do.
bool sameNumber(const QString& a, const QString& b)
{
    const QString& shorter = a.size() < b.size() ? a : b;
    const QString& longer = a.size() < b.size() ? b : a;
    return shorter == longer || (shorter.size() >= KMinimumDigits && longer.endsWith(shorter));
}

// Most keys belong to one contact and most contacts to one group: a list of one takes no room for
// more (a growing list would).
template <typename T> void fitFirst(QVector<T*>& list)
{
    // Has to run before the first element goes in; a list that holds something is left alone.
    if (list.isEmpty())
        list.reserve(1);
}

// Ascending ids make the first match the same whatever order contacts were indexed in. The own
// contact, with id 0, comes ahead of the others.
void insertInIdOrder(QVector<IContact*>& contacts, IContact* contact)
{
    fitFirst(contacts);
    const auto it = std::lower_bound(
        contacts.begin(), contacts.end(), contact->getId(), [](const IContact* c, int id) { return c->getId() < id; });
    contacts.insert(it, contact);
}

template <typename Key> void unindex(QHash<Key, QVector<IContact*>>& index, const Key& key, IContact* contact)
{
    auto it = index.find(key);
    if (it == index.end())
        return;
    // An emptied list must leave the index, because findByAddress takes the first element of
    // whatever list it finds.
    it->removeOne(contact);
    if (it->isEmpty())
        index.erase(it);
}

} // namespace

Contacts::Contacts(QObject* parent)
    : QObject(parent)
    , m_Requests(new Models::PresenceRequestList(this))
{
}

// The executives model has no parent, so it is deleted only here. The other models are children of
// this object and are merely deleted sooner than they would be otherwise.
Contacts::~Contacts()
{
    // The models go first: they still look at the contacts while they are torn down.
    delete m_Executives;
    delete m_GroupsModel;
    qDeleteAll(m_Models);
}

namespace {
// The contacts the pickers of a call search (whom to add, whom to hand the call to): all of them.
const int KCallPickerContacts = 257;
} // namespace

IContact* Contacts::createContact(int kind)
{
    if (kind != -1) {
        ORQ_LOG(3) << "createContact: unsupported kind " << kind;
        return nullptr;
    }
    // Made without a parent, so it belongs to the caller until adoptContact or another parent
    // takes it.
    return new IContact(nullptr);
}

IContact* Contacts::getContact(int id) const
{
    // The own contact is not in m_ById. This is null until setOwnContact has run.
    if (id == 0)
        return m_Own;
    return m_ById.value(id);
}

// Needs equal keys, so a number with a country code does not find the same number stored without
// it; lookupContact can. The own contact wins over a stored one with the same address.
IContact* Contacts::findByAddress(const QString& imAddressOrNumber) const
{
    const QString key = addressKey(imAddressOrNumber);
    if (key.isEmpty())
        return nullptr;
    const auto it = m_ByAddress.constFind(key);
    return it == m_ByAddress.cend() ? nullptr : it->first();
}

Utils::SharedPointer<IContact> Contacts::lookupContact(const QString& address, bool matchable, bool matchNumbers) const
{
    // A matchable form is taken as it is: trimming it could make " bob", decoded from "%20bob", bob.
    const QString key = matchable ? address : Utils::SipUriParser().matchableUri(address);
    if (key.isEmpty())
        return {};
    // An IM address match wins over a number match, even when the key could also be read as a
    // number.
    if (const QVector<IContact*> byAddress = m_ByImAddress.value(imAddressKey(key)); !byAddress.isEmpty())
        return byAddress.first();
    if (!matchNumbers || !Utils::PhoneNumberParser::isValidPhoneNumber(key))
        return {};
    const QString digits = Utils::numberDigits(key, false);
    // The shared tail only narrows the candidates. Digits 0301234567 and 49301234567 both end in
    // 1234567, but neither ends with the other, so the full comparison rejects them. Among true
    // matches the lowest id wins.
    for (IContact* contact : m_ByNumberTail.value(numberTail(digits))) {
        if (sameNumber(Utils::numberDigits(contact->phoneNumber(), false), digits))
            return contact;
    }
    return {};
}

IGroup* Contacts::getGroup(int id) const
{
    for (IGroup* group : m_Groups) {
        if (group->getId() == id)
            return group;
    }
    return nullptr;
}

bool Contacts::hasGroupNamed(const QString& name, const IGroup* except) const
{
    for (const IGroup* group : m_Groups) {
        // Leaving out one group lets a rename be checked against the others, including a change of
        // case in the group's own name.
        if (group != except && group->name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

IContact* Contacts::getSimilarContact(const IContact* contact, bool includeOwn) const
{
    if (!contact)
        return nullptr;
    // Only one address is searched: the number of a contact that also has an IM address is not
    // looked at here. The known contacts are indexed under both of theirs.
    const QString address = contact->imAddress().isEmpty() ? contact->callableAddress() : contact->imAddress();
    const QString key = addressKey(address);
    if (key.isEmpty())
        return nullptr;
    // The own contact is listed first among those holding an address; a stored one may follow it.
    for (IContact* known : m_ByAddress.value(key)) {
        if (known != contact && (known->getId() > 0 || (known->getId() == 0 && includeOwn)))
            return known;
    }
    return nullptr;
}

// Goes by the id alone, so the result may be a different object from the one passed in.
IContact* Contacts::storedContact(IContact* listContact) const
{
    if (!listContact || listContact->getId() < 0)
        return nullptr;
    return getContact(listContact->getId());
}

QAbstractItemModel* Contacts::getModel(int kind) const
{
    Models::ContactList::Kind listKind;
    switch (kind) {
    case ContactModel:
    case AllContacts:
    case KCallPickerContacts:
        listKind = Models::ContactList::All;
        break;
    case OnlineContacts:
        listKind = Models::ContactList::Online;
        break;
    case Favorites:
        listKind = Models::ContactList::Favorites;
        break;
    case PresenceRequests:
        return m_Requests;
    case Executives:
        // Made without a parent, unlike the contact lists below, and deleted in the destructor.
        if (!m_Executives)
            m_Executives = new Models::ExecutiveContacts(const_cast<Contacts*>(this), nullptr);
        return m_Executives;
    default:
        return nullptr;
    }
    // Kinds that list the same contacts share one model.
    Models::ContactList*& model = m_Models[listKind];
    // The reference points into m_Models, so the assignment also stores the new model for the next
    // request.
    if (!model)
        model = new Models::ContactList(const_cast<Contacts*>(this), listKind, const_cast<Contacts*>(this));
    return model;
}

Models::Groups* Contacts::getGroupsModel() const
{
    // Made on first use, so that loading a large directory announces nothing row by row.
    if (!m_GroupsModel)
        m_GroupsModel = new Models::Groups(const_cast<Contacts*>(this), const_cast<Contacts*>(this));
    return m_GroupsModel;
}

QVector<IGroup*> Contacts::groupsOf(const IContact* contact) const
{
    return contact ? m_GroupsOf.value(contact->getId()) : QVector<IGroup*>();
}

QVector<IContact*> Contacts::ungrouped() const
{
    QVector<IContact*> result;
    for (IContact* contact : m_Contacts) {
        // No entry and an empty entry both mean ungrouped: removeFromGroup erases an emptied list,
        // while removeGroup leaves it in place.
        if (m_GroupsOf.value(contact->getId()).isEmpty())
            result.append(contact);
    }
    return result;
}

bool Contacts::isListed(const IContact* contact) const
{
    // A directory's or another store's contact may carry an id this store uses too.
    return contact && contact->getId() > 0 && m_ById.value(contact->getId()) == contact;
}

bool Contacts::isFirstGroup(const IGroup* group) const
{
    return !m_Groups.isEmpty() && m_Groups.first() == group;
}

bool Contacts::isLastGroup(const IGroup* group) const
{
    return !m_Groups.isEmpty() && m_Groups.last() == group;
}

void Contacts::renumberGroups()
{
    // The service keeps the sort values dense, so a group's value is its place in the list.
    for (int i = 0; i < m_Groups.size(); ++i)
        m_Groups.at(i)->setQValue(i);
}

void Contacts::moveGroup(IGroup* group, int index)
{
    const int from = m_Groups.indexOf(group);
    if (from < 0)
        return;
    // The index is the group's place after the move. With four groups, 9 is taken as 3 and -1 as
    // 0. Moving a group to where it is already emits nothing.
    index = qBound(0, index, m_Groups.size() - 1);
    if (index == from)
        return;
    m_Groups.move(from, index);
    renumberGroups();
    emit groupsReordered();
}

IGroup* Contacts::addGroup(const QString& name, int index)
{
    auto* group = new IGroup(m_NextGroupId++, name, this);
    // An index out of range appends: with three groups, -1 and 7 both give place 3, while 1 makes
    // the new group the second.
    m_Groups.insert(index < 0 || index > m_Groups.size() ? m_Groups.size() : index, group);
    renumberGroups();
    // This entry is what makes a group known: adding members and removing the group both check for
    // it. It is in place before listeners hear of the group.
    m_Members.insert(group, {});
    connect(group, &IGroup::nameChanged, this, &Contacts::groupModified);
    emit groupAdded(group);
    return group;
}

// Fills the id map, the address indexes and the membership before contactAdded, so a listener can
// already look the contact up each way. A group this store does not know is ignored and the
// contact stays ungrouped. Joining the group here is not announced separately.
IContact* Contacts::addContact(const ContactInfo& info, IGroup* group)
{
    auto* contact = new IContact(this);
    contact->m_Id = m_NextContactId++;
    contact->m_Info = info;
    contact->m_HasPresence = true;
    contact->m_Store = this;
    // Ids only grow, so appending keeps the list in id order, which removeContact's binary search
    // depends on.
    m_Contacts.append(contact);
    m_ById.insert(contact->m_Id, contact);
    indexAddresses(contact);
    if (group && m_Members.contains(group)) {
        m_Members[group].append(contact);
        QVector<IGroup*>& groups = m_GroupsOf[contact->m_Id];
        fitFirst(groups);
        groups.append(group);
    }
    emit contactAdded(contact);
    return contact;
}

// The contact gets no list id and no index entry here; it lives in the request model until it is
// accepted or declined.
IContact* Contacts::receivePresenceRequest(const ContactInfo& info)
{
    auto* contact = new IContact(this);
    contact->setInfo(info);
    contact->setTemporary(true);
    contact->m_Subscribed = false;
    contact->m_RequestedBy = this;
    // The request model is the receiver, so disconnecting the contact from it when the request is
    // answered ends this connection.
    connect(contact, &IContact::changed, m_Requests, [this, contact] { m_Requests->contactChanged(contact); });
    m_Requests->append(contact);
    return contact;
}

void Contacts::acceptPresenceRequest(IContact* contact)
{
    // Failing to remove it means the request is not pending, so a second answer does nothing.
    if (!m_Requests->remove(contact))
        return;
    contact->m_RequestedBy = nullptr;
    contact->disconnect(m_Requests);
    // Sent before the contact is adopted or dropped, so listeners hear the answer ahead of
    // contactAdded.
    emit presenceRequestAnswered(contact->imAddress(), true);
    // Someone already in the list keeps their contact; the request's copy goes.
    if (IContact* known = findByAddress(contact->imAddress()); known && known->getId() > 0) {
        contact->deleteLater();
        return;
    }
    contact->setParent(nullptr);
    adoptContact(contact);
}

void Contacts::declinePresenceRequest(IContact* contact)
{
    if (!m_Requests->remove(contact))
        return;
    contact->m_RequestedBy = nullptr;
    contact->disconnect(m_Requests);
    emit presenceRequestAnswered(contact->imAddress(), false);
    contact->deleteLater();
}

// Takes over an existing object instead of copying its info. It must have a negative id and belong
// to no store; on false nothing has changed and the caller still owns it.
bool Contacts::adoptContact(IContact* contact)
{
    if (!contact || contact->getId() >= 0 || contact->m_Store)
        return false;
    contact->setParent(this);
    contact->m_Id = m_NextContactId++;
    contact->m_HasPresence = true;
    contact->m_Store = this;
    m_Contacts.append(contact);
    m_ById.insert(contact->m_Id, contact);
    indexAddresses(contact);
    emit contactAdded(contact);
    return true;
}

// Empties the list but keeps the groups, without members, and the own contact. The id counter runs
// on, so old ids are not given out again. Contacts are only deleted later, so models holding
// pointers can let go of them on contactsReset.
void Contacts::reset()
{
    if (m_Contacts.isEmpty())
        return;
    emit contactsAboutToBeReset();
    const QList<IContact*> gone = m_Contacts;
    m_Contacts.clear();
    m_ById.clear();
    m_ByAddress.clear();
    m_ByImAddress.clear();
    m_ByNumberTail.clear();
    m_GroupsOf.clear();
    for (auto& members : m_Members)
        members.clear();
    for (IContact* contact : gone) {
        contact->m_Store = nullptr;
        contact->deleteLater();
    }
    // The indexes were cleared whole, and the own contact's entries with them.
    if (m_Own)
        indexAddresses(m_Own);
    emit contactsReset();
}

void Contacts::addToGroup(IContact* contact, IGroup* group)
{
    // The id must lead back to this very object, which shuts out the own contact and another
    // store's contact with the same id.
    if (!contact || !group || !m_Members.contains(group) || m_ById.value(contact->getId()) != contact)
        return;
    QVector<IGroup*>& groups = m_GroupsOf[contact->getId()];
    if (groups.contains(group))
        return;
    groups.append(group);
    m_Members[group].append(contact);
    emit contactAddedToGroup(contact, group);
    emit contact->groupIdsChanged();
}

void Contacts::removeFromGroup(IContact* contact, IGroup* group)
{
    if (!contact || !group || !m_Members.contains(group) || m_ById.value(contact->getId()) != contact)
        return;
    auto groups = m_GroupsOf.find(contact->getId());
    if (groups == m_GroupsOf.end() || !groups->removeOne(group))
        return;
    // The iterator is dead after this, so nothing below may use it.
    if (groups->isEmpty())
        m_GroupsOf.erase(groups);
    m_Members[group].removeOne(contact);
    emit contactRemovedFromGroup(contact, group);
    emit contact->groupIdsChanged();
}

void Contacts::setFavorite(int id, bool favorite)
{
    IContact* contact = m_ById.value(id);
    if (!contact || contact->isFavorite() == favorite)
        return;
    // Changes a copy and hands it to setInfo, the same way in that updateContact uses. The own
    // contact is not found here, since the lookup skips getContact.
    ContactInfo info = contact->info();
    info.favorite = favorite;
    contact->setInfo(info);
}

// Stores a copy of the contact's info under a new id and leaves the argument with the caller. Null
// means that it, or another stored contact with its address, is in the list already; sharing an
// address with the own contact is allowed. An unknown group id leaves the copy ungrouped.
IContact* Contacts::addContact(IContact* contact, bool subscribe, int group)
{
    if (!contact || m_ById.value(contact->getId()) == contact)
        return nullptr;
    if (getSimilarContact(contact, false)) {
        ORQ_LOG(2) << "Contact " << contact->callableAddress() << " is in the list already";
        return nullptr;
    }
    // A contact known only by its callable address gets that as its number, so the stored copy can
    // still be found by address.
    ContactInfo info = contact->info();
    if (info.imAddress.isEmpty() && info.phoneNumber.isEmpty())
        info.phoneNumber = contact->callableAddress();
    if (info.displayName.isEmpty() && info.firstName.isEmpty() && info.lastName.isEmpty())
        info.displayName = contact->displayName();
    IContact* stored = addContact(info, getGroup(group));
    stored->m_Subscribed = subscribe;
    return stored;
}

void Contacts::removeContact(int id)
{
    IContact* contact = m_ById.value(id);
    if (!contact)
        return;
    for (IGroup* group : m_GroupsOf.take(id))
        m_Members[group].removeOne(contact);
    // The list is in id order, so this avoids a scan; the linear removal is the fallback if the
    // search misses.
    const auto position = std::lower_bound(
        m_Contacts.begin(), m_Contacts.end(), id, [](const IContact* c, int wanted) { return c->getId() < wanted; });
    if (position != m_Contacts.end() && *position == contact)
        m_Contacts.erase(position);
    else
        m_Contacts.removeOne(contact);
    m_ById.remove(id);
    // The index keys are worked out from the contact's id and addresses, so this needs the contact
    // still intact.
    unindexAddresses(contact);
    emit contactRemoved(id);
    contact->m_Store = nullptr;
    contact->deleteLater();
}

void Contacts::removeGroup(IGroup* group)
{
    if (!group || !m_Members.contains(group))
        return;
    // Taking the entry out makes the group unknown at once. Its members stay in the contact list
    // and only lose this group.
    const QVector<IContact*> members = m_Members.take(group);
    for (IContact* contact : members)
        m_GroupsOf[contact->getId()].removeOne(group);
    m_Groups.removeOne(group);
    // Closes the gap: when the second of three groups goes, the third takes the value 1.
    renumberGroups();
    emit groupRemoved(group);
    for (IContact* contact : members)
        emit contact->groupIdsChanged();
    group->deleteLater();
}

void Contacts::setOwnContact(const ContactInfo& info)
{
    if (!m_Own) {
        m_Own = new IContact(this);
        // Set before indexing, which skips negative ids and puts id 0 ahead of stored contacts.
        // This first call emits no signal from here; later ones go through setInfo.
        m_Own->m_Id = 0;
        m_Own->m_Info = info;
        m_Own->m_HasPresence = true;
        m_Own->m_Store = this;
        indexAddresses(m_Own);
        return;
    }
    m_Own->setInfo(info);
}

void Contacts::setPresence(int id, int state, const QString& text)
{
    // Id 0 reaches the own contact, and an unknown id is ignored.
    if (IContact* contact = getContact(id))
        contact->setPresence(state, text);
}

void Contacts::updateContact(int id, const ContactInfo& info)
{
    if (IContact* contact = getContact(id))
        contact->setInfo(info);
}

Contacts::IndexKeys Contacts::indexKeys(const IContact* contact)
{
    IndexKeys keys;
    for (const QString& address : {contact->imAddress(), contact->phoneNumber()}) {
        const QString key = addressKey(address);
        // A contact whose IM address and number give the same key is listed once under it. Twice
        // would leave one entry behind, since unindex removes a single one.
        if (!key.isEmpty() && !keys.addresses.contains(key))
            keys.addresses.append(key);
    }
    if (!contact->imAddress().isEmpty())
        keys.imAddress = imAddressKey(contact->imAddress());
    const QString digits = Utils::numberDigits(contact->phoneNumber(), false);
    if (!digits.isEmpty())
        keys.numberTail = numberTail(digits);
    return keys;
}

void Contacts::indexAddresses(IContact* contact)
{
    if (contact->getId() < 0)
        return;
    const IndexKeys keys = indexKeys(contact);
    for (const QString& key : keys.addresses) {
        QVector<IContact*>& holders = m_ByAddress[key];
        fitFirst(holders);
        // The own contact answers for its addresses before a stored contact with the same one.
        if (contact->getId() == 0)
            holders.prepend(contact);
        else
            holders.append(contact);
    }
    // The own contact needs no special case in these two indexes, because id 0 sorts lowest.
    if (!keys.imAddress.isEmpty())
        insertInIdOrder(m_ByImAddress[keys.imAddress], contact);
    if (!keys.numberTail.isEmpty())
        insertInIdOrder(m_ByNumberTail[keys.numberTail], contact);
}

void Contacts::unindexAddresses(IContact* contact)
{
    // The keys follow from the addresses the contact was indexed with: its info changes only after
    // this. The next contact indexed under the same key takes its place.
    if (contact->getId() < 0)
        return;
    const IndexKeys keys = indexKeys(contact);
    for (const QString& key : keys.addresses)
        unindex(m_ByAddress, key, contact);
    if (!keys.imAddress.isEmpty())
        unindex(m_ByImAddress, keys.imAddress, contact);
    if (!keys.numberTail.isEmpty())
        unindex(m_ByNumberTail, keys.numberTail, contact);
}

void Contacts::notifyContactChanged(IContact* contact, const QVector<int>& roles)
{
    emit contactChanged(contact, roles);
}

void Contacts::setPropertyRule(int id, PropertyRule rule)
{
    // An empty rule removes the one stored for this id; a new rule replaces it.
    if (rule)
        m_PropertyRules.insert(id, std::move(rule));
    else
        m_PropertyRules.remove(id);
}

void Contacts::setReadOnly(bool readOnly)
{
    if (readOnly == m_ReadOnly)
        return;
    m_ReadOnly = readOnly;
    emit readOnlyChanged(readOnly);
}

} // namespace Contacts
} // namespace Orq
