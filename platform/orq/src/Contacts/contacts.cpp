#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/BlfContacts.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/ExecutiveContacts.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Helper.h>
#include <Orq/Models/PresenceRequestList.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>

#include <QTimer>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>

#include "Contacts/addressindex.h"
#include "Utils/asciicase.h"
#include "Utils/numberdigits.h"
#include "orqlog.h"

namespace Orq {
namespace Contacts {

namespace {

QChar asciiLowered(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() - 'A' + 'a') : c;
}

// Telephone numbers (a dial string or a tel: URI) match whatever their spacing and punctuation, other
// addresses whatever the case of their ASCII letters: digits in an address at a host or among letters
// are nobody's number. Written to key (empty), a QString or, where the key is only hashed, a KeyBuffer.
template <typename Key> void writeAddressKey(const QString& address, Key& key)
{
    const QStringView number = Utils::PhoneNumberParser::telephoneNumber(address);
    if (!number.isEmpty()) {
        for (const QChar c : number) {
            if (c.isDigit() || (c == QLatin1Char('+') && key.isEmpty()))
                key.append(c);
        }
        if (!key.isEmpty())
            return;
    }
    for (const QChar c : address.trimmed())
        key.append(asciiLowered(c));
}

// The room for a key that is only hashed: no heap for an address of usual length.
using KeyBuffer = QVarLengthArray<QChar, 64>;

uint hashOf(const KeyBuffer& key)
{
    return qHash(QStringView(key.constData(), key.size()));
}

QString addressKey(const QString& address)
{
    QString key;
    key.reserve(address.size());
    writeAddressKey(address, key);
    return key;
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
    return digits.right(KMinimumDigits);
}

// Digits with the leading "+" of a number in international form: two such numbers match only
// when they are the same, else "+9915550102" would pass for "+15550102".
bool sameNumber(const QString& a, const QString& b)
{
    if (a.startsWith(QLatin1Char('+')) && b.startsWith(QLatin1Char('+')))
        return a == b;
    const QString x = a.startsWith(QLatin1Char('+')) ? a.mid(1) : a;
    const QString y = b.startsWith(QLatin1Char('+')) ? b.mid(1) : b;
    const QString& shorter = x.size() < y.size() ? x : y;
    const QString& longer = x.size() < y.size() ? y : x;
    return shorter == longer || (shorter.size() >= KMinimumDigits && longer.endsWith(shorter));
}

// The host part of an IM address; empty without one.
QString domainOf(const IContact* contact)
{
    if (!contact)
        return QString();
    const QString address = contact->imAddress();
    const int at = address.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? QString() : address.mid(at + 1);
}

// Every stored contact is in the index.
const int KWholeIndex = std::numeric_limits<int>::max();
// Contacts indexed in one turn of the event loop: about a millisecond's work.
const int KIndexSlice = 1024;

} // namespace

struct Contacts::AddressIndexes
{
    AddressIndex byAddress;
    AddressIndex byImAddress;
    AddressIndex byNumberTail;
    // Stored contacts with lower ids are in the index (every one at KWholeIndex); the own contact is.
    int indexedBelow = 0;
    bool sliceQueued = false;

    // Room for that many contacts in all: an IM address and a number each.
    void reserve(int contacts)
    {
        byAddress.reserve(2 * contacts);
        byImAddress.reserve(contacts);
        byNumberTail.reserve(contacts);
    }
    void insert(const IContact* contact)
    {
        forEachKey(contact, [id = contact->getId()](AddressIndex& index, uint hash) { index.insert(hash, id); });
    }
    void remove(const IContact* contact)
    {
        forEachKey(contact, [id = contact->getId()](AddressIndex& index, uint hash) { index.remove(hash, id); });
    }

private:
    // Calls apply(index, hash) for each key contact is indexed under.
    template <typename Apply> void forEachKey(const IContact* contact, Apply apply)
    {
        const IndexKeys keys = indexKeys(contact);
        for (int i = 0; i < keys.addressCount; ++i)
            apply(byAddress, keys.addresses[i]);
        if (keys.hasImAddress)
            apply(byImAddress, keys.imAddress);
        if (keys.hasNumberTail)
            apply(byNumberTail, keys.numberTail);
    }
};

Contacts::Contacts(QObject* parent)
    : QObject(parent)
    , m_Requests(new Models::PresenceRequestList(this))
{
}

Contacts::~Contacts()
{
    // The models go first: they still look at the contacts while they are torn down.
    delete m_Executives;
    delete m_MonitoredLines;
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
    return new IContact(nullptr);
}

IContact* Contacts::getContact(int id) const
{
    if (id == 0)
        return m_Own;
    if (IContact* stored = listedById(id))
        return stored;
    for (IContact* temporary : m_Temporaries) {
        if (temporary->getId() == id)
            return temporary;
    }
    return nullptr;
}

ContactRef::ContactRef(IContact* contact)
    : ContactRef(Contacts::referenceTo(contact))
{
}

IContact* ContactRef::data() const
{
    if (!m_Target)
        return nullptr;
    if (m_Id < 0)
        return static_cast<IContact*>(m_Target->contact.data());
    const auto* store = static_cast<const Contacts*>(m_Target->store.data());
    return store ? store->referencedContact(m_Id) : nullptr;
}

ContactRef Contacts::referenceTo(IContact* contact)
{
    if (!contact)
        return {};
    Contacts* store = contact->m_Store;
    if (store && store->getContact(contact->getId()) == contact) {
        if (!store->m_RefTarget) {
            store->m_RefTarget = new ContactRef::Target;
            store->m_RefTarget->store = store;
        }
        return ContactRef(store->m_RefTarget, contact->getId());
    }
    QExplicitlySharedDataPointer<ContactRef::Target> own(new ContactRef::Target);
    own->contact = contact;
    return ContactRef(own, -1);
}

IContact* Contacts::referencedContact(int id) const
{
    if (IContact* contact = getContact(id))
        return contact;
    const auto moved = m_MovedIds.constFind(id);
    return moved == m_MovedIds.cend() ? nullptr : referencedContact(*moved);
}

IContact* Contacts::listedById(int id) const
{
    const int slot = id - m_FirstId;
    return slot >= 0 && slot < m_ById.size() ? m_ById.at(slot) : nullptr;
}

void Contacts::storeById(IContact* contact)
{
    const int slot = contact->getId() - m_FirstId;
    if (slot >= m_ById.size())
        m_ById.resize(slot + 1);
    m_ById[slot] = contact;
}

namespace {

// The contact of index with the lowest id whose own key matches (matches(contact)).
template <typename Matches>
IContact* lowestMatching(const AddressIndex& index, const QString& key, const Contacts& store, Matches matches)
{
    IContact* found = nullptr;
    index.find(qHash(key), [&](int id) {
        IContact* contact = store.getContact(id);
        if (contact && (!found || id < found->getId()) && matches(contact))
            found = contact;
        return false;
    });
    return found;
}

bool holdsAddressKey(const IContact* contact, const QString& key)
{
    return addressKey(contact->imAddress()) == key || addressKey(contact->phoneNumber()) == key;
}

} // namespace

IContact* Contacts::getContactByJid(const QString& imAddressOrNumber) const
{
    const QString key = addressKey(imAddressOrNumber);
    if (key.isEmpty())
        return nullptr;
    return lowestMatching(
        indexes().byAddress, key, *this, [&key](const IContact* contact) { return holdsAddressKey(contact, key); });
}

Utils::SharedPointer<IContact> Contacts::lookupContact(const QString& address, bool matchable, bool matchNumbers) const
{
    // Numbers at the user's own domain are the service's to vouch for.
    const QString ownDomain = domainOf(m_Own);
    const Utils::SipUriParser parser;
    // A matchable form is taken as it is: trimming it could make " bob", decoded from "%20bob", bob.
    const QString key = matchable ? address : parser.matchableUri(address, ownDomain);
    if (key.isEmpty())
        return {};
    const QString imKey = imAddressKey(key);
    if (IContact* byAddress = lowestMatching(indexes().byImAddress, imKey, *this,
            [&imKey](const IContact* contact) { return imAddressKey(contact->imAddress()) == imKey; }))
        return byAddress;
    const bool telephone
        = matchable ? Utils::PhoneNumberParser::isValidPhoneNumber(key) : parser.isTelephoneAddress(address, ownDomain);
    if (!matchNumbers || !telephone)
        return {};
    const QString digits = Utils::numberDigits(key, true);
    return lowestMatching(
        indexes().byNumberTail, numberTail(Utils::numberDigits(key, false)), *this, [&digits](const IContact* contact) {
            return sameNumber(Utils::numberDigits(contact->phoneNumber(), true), digits);
        });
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
        if (group != except && group->name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

IContact* Contacts::getSimilarContact(const IContact* contact, bool includeOwn) const
{
    if (!contact)
        return nullptr;
    const QString address = contact->imAddress().isEmpty() ? contact->callableAddress() : contact->imAddress();
    const QString key = addressKey(address);
    if (key.isEmpty())
        return nullptr;
    return lowestMatching(indexes().byAddress, key, *this, [&](const IContact* known) {
        return known != contact && (known->getId() > 0 || includeOwn) && holdsAddressKey(known, key);
    });
}

IContact* Contacts::storedContact(IContact* listContact) const
{
    if (!listContact || listContact->getId() < 0)
        return nullptr;
    return listContact->getId() == 0 ? m_Own : listedById(listContact->getId());
}

QAbstractItemModel* Contacts::getModel(int kind) const
{
    Models::ContactList::Kind listKind;
    switch (kind) {
    case ContactModel:
    case AllContacts:
    case PresenceOnDemand:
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
        if (!m_Executives)
            m_Executives = new Models::ExecutiveContacts(const_cast<Contacts*>(this), nullptr);
        return m_Executives;
    case MonitoredLines:
        if (!m_MonitoredLines)
            m_MonitoredLines = new Models::BlfContacts(const_cast<Contacts*>(this), nullptr);
        return m_MonitoredLines;
    default:
        return nullptr;
    }
    // Kinds that list the same contacts share one model.
    Models::ContactList*& model = m_Models[listKind];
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

bool Contacts::furiganaSelected() const
{
    return Models::Helper::furiganaSelected(QVariant(QStringLiteral("en")));
}

void Contacts::updateFuriganaSelected()
{
    const bool before = furiganaSelected();
    IContact::updateFuriganaSelected();
    if (furiganaSelected() != before)
        emit furiganaSelectedChanged(furiganaSelected());
}

QVector<IGroup*> Contacts::groupsOf(const IContact* contact) const
{
    if (!contact || contact->m_Store != this || !contact->m_Group)
        return {};
    QVector<IGroup*> groups{contact->m_Group};
    if (const auto more = m_MoreGroupsOf.constFind(contact->getId()); more != m_MoreGroupsOf.cend())
        groups += *more;
    return groups;
}

QVector<IContact*> Contacts::ungrouped() const
{
    QVector<IContact*> result;
    for (IContact* contact : m_Contacts) {
        if (!contact->m_Group)
            result.append(contact);
    }
    return result;
}

bool Contacts::isListed(const IContact* contact) const
{
    // A directory's or another store's contact may carry an id this store uses too.
    return contact && contact->getId() > 0 && listedById(contact->getId()) == contact;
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
    m_Groups.insert(index < 0 || index > m_Groups.size() ? m_Groups.size() : index, group);
    renumberGroups();
    m_Members.insert(group, {});
    connect(group, &IGroup::nameChanged, this, &Contacts::groupModified);
    emit groupAdded(group);
    return group;
}

IContact* Contacts::addContact(const ContactInfo& info, IGroup* group)
{
    auto* contact = new IContact(this);
    contact->m_Id = m_NextContactId++;
    contact->storeInfo(info);
    contact->m_HasPresence = true;
    contact->m_Store = this;
    m_Contacts.append(contact);
    storeById(contact);
    indexAddresses(contact);
    if (group && m_Members.contains(group)) {
        m_Members[group].append(contact);
        contact->m_Group = group;
    }
    emit contactAdded(contact);
    return contact;
}

IContact* Contacts::receivePresenceRequest(const ContactInfo& info)
{
    auto* contact = new IContact(this);
    contact->setInfo(info);
    contact->setTemporary(true);
    contact->m_Subscribed = false;
    contact->extra().requestedBy = this;
    connect(contact, &IContact::changed, m_Requests, [this, contact] { m_Requests->contactChanged(contact); });
    m_Requests->append(contact);
    return contact;
}

void Contacts::acceptPresenceRequest(IContact* contact)
{
    if (!m_Requests->remove(contact))
        return;
    contact->extra().requestedBy = nullptr;
    contact->disconnect(m_Requests);
    emit presenceRequestAnswered(contact->imAddress(), true);
    // Someone already in the list keeps their contact; the request's copy goes.
    if (IContact* known = getContactByJid(contact->imAddress()); known && known->getId() > 0) {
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
    contact->extra().requestedBy = nullptr;
    contact->disconnect(m_Requests);
    emit presenceRequestAnswered(contact->imAddress(), false);
    contact->deleteLater();
}

bool Contacts::adoptContact(IContact* contact)
{
    if (!contact || contact->getId() >= 0 || contact->m_Store)
        return false;
    contact->setParent(this);
    contact->m_Id = m_NextContactId++;
    contact->m_HasPresence = true;
    contact->m_Store = this;
    m_Contacts.append(contact);
    storeById(contact);
    indexAddresses(contact);
    emit contactAdded(contact);
    return true;
}

void Contacts::reset()
{
    if (m_Contacts.isEmpty())
        return;
    emit contactsAboutToBeReset();
    const QList<IContact*> gone = m_Contacts;
    m_Contacts.clear();
    m_ById.clear();
    m_FirstId = m_NextContactId;
    // The next lookup indexes whoever is stored by then, the own contact too.
    m_Indexes.reset();
    m_MoreGroupsOf.clear();
    m_MovedIds.clear();
    for (auto& members : m_Members)
        members.clear();
    for (IContact* contact : gone) {
        contact->m_Store = nullptr;
        contact->deleteLater();
    }
    emit contactsReset();
}

void Contacts::addToGroup(IContact* contact, IGroup* group)
{
    if (!contact || !group || !m_Members.contains(group) || listedById(contact->getId()) != contact)
        return;
    if (!contact->m_Group) {
        contact->m_Group = group;
    } else {
        if (contact->m_Group == group)
            return;
        QVector<IGroup*>& more = m_MoreGroupsOf[contact->getId()];
        if (more.contains(group))
            return;
        more.append(group);
    }
    m_Members[group].append(contact);
    emit contactAddedToGroup(contact, group);
    emit contact->groupIdsChanged();
}

bool Contacts::leaveGroup(IContact* contact, IGroup* group)
{
    const auto more = m_MoreGroupsOf.find(contact->getId());
    if (contact->m_Group == group)
        contact->m_Group = more == m_MoreGroupsOf.end() ? nullptr : more->takeFirst();
    else if (more == m_MoreGroupsOf.end() || !more->removeOne(group))
        return false;
    if (more != m_MoreGroupsOf.end() && more->isEmpty())
        m_MoreGroupsOf.erase(more);
    return true;
}

void Contacts::removeFromGroup(IContact* contact, IGroup* group)
{
    if (!contact || !group || !m_Members.contains(group) || listedById(contact->getId()) != contact)
        return;
    if (!leaveGroup(contact, group))
        return;
    m_Members[group].removeOne(contact);
    emit contactRemovedFromGroup(contact, group);
    emit contact->groupIdsChanged();
}

void Contacts::setFavorite(int id, bool favorite)
{
    IContact* contact = id > 0 ? listedById(id) : nullptr;
    if (!contact || contact->isFavorite() == favorite)
        return;
    ContactInfo info = contact->info();
    info.favorite = favorite;
    contact->setInfo(info);
}

IContact* Contacts::addContact(IContact* contact, bool subscribe, int group)
{
    if (!contact || isListed(contact))
        return nullptr;
    if (getSimilarContact(contact, false)) {
        ORQ_LOG(2) << "Contact " << contact->callableAddress() << " is in the list already";
        return nullptr;
    }
    ContactInfo info = contact->info();
    if (info.imAddress.isEmpty() && info.phoneNumber.isEmpty())
        info.phoneNumber = contact->callableAddress();
    if (info.displayName.isEmpty() && info.firstName.isEmpty() && info.lastName.isEmpty())
        info.displayName = contact->displayName();
    IContact* stored = addContact(info, getGroup(group));
    stored->m_Subscribed = subscribe;
    // Everything else the user typed or a directory gave (mail, further numbers, address) is kept too.
    for (auto it = contact->properties().cbegin(); it != contact->properties().cend(); ++it) {
        if (it.value().isValid() && !(it.key() == IContact::CallableNumber && !info.phoneNumber.isEmpty()))
            stored->extra().properties.insert(it.key(), it.value());
    }
    return stored;
}

void Contacts::removeContact(int id)
{
    IContact* contact = id > 0 ? listedById(id) : nullptr;
    if (!contact)
        return;
    for (IGroup* group : groupsOf(contact))
        m_Members[group].removeOne(contact);
    contact->m_Group = nullptr;
    m_MoreGroupsOf.remove(id);
    const auto position = std::lower_bound(
        m_Contacts.begin(), m_Contacts.end(), id, [](const IContact* c, int wanted) { return c->getId() < wanted; });
    if (position != m_Contacts.end() && *position == contact)
        m_Contacts.erase(position);
    else
        m_Contacts.removeOne(contact);
    m_ById[id - m_FirstId] = nullptr;
    unindexAddresses(contact);
    emit contactRemoved(id);
    contact->m_Store = nullptr;
    contact->deleteLater();
}

void Contacts::removeGroup(IGroup* group)
{
    if (!group || !m_Members.contains(group))
        return;
    const QVector<IContact*> members = m_Members.take(group);
    for (IContact* contact : members)
        leaveGroup(contact, group);
    m_Groups.removeOne(group);
    renumberGroups();
    emit groupRemoved(group);
    for (IContact* contact : members)
        emit contact->groupIdsChanged();
    group->deleteLater();
}

void Contacts::reserve(int contacts)
{
    const int total = m_Contacts.size() + contacts;
    m_Contacts.reserve(total);
    m_ById.reserve(m_NextContactId - m_FirstId + contacts);
    // The index grows once, with room for the own contact too; the contacts about to come are
    // indexed in slices after this turn, so that neither the sign-in nor a first lookup waits for all.
    if (!m_Indexes)
        startIndex();
    m_Indexes->reserve(total + 1);
    queueIndexSlice();
}

int Contacts::indexedContacts() const
{
    if (!m_Indexes)
        return 0;
    if (m_Indexes->indexedBelow == KWholeIndex)
        return m_Contacts.size();
    return int(std::lower_bound(m_Contacts.cbegin(), m_Contacts.cend(), m_Indexes->indexedBelow,
                   [](const IContact* contact, int id) { return contact->getId() < id; })
        - m_Contacts.cbegin());
}

void Contacts::setOwnContact(const ContactInfo& info)
{
    if (!m_Own) {
        m_Own = new IContact(this);
        m_Own->m_Id = 0;
        m_Own->storeInfo(info);
        m_Own->m_HasPresence = true;
        m_Own->m_Store = this;
        indexAddresses(m_Own);
        return;
    }
    m_Own->setInfo(info);
}

void Contacts::loadOwnProfile(const ContactInfo& profile)
{
    ContactInfo info = profile;
    // The user's presence is the session's, not the profile's.
    if (m_Own) {
        info.presenceState = m_Own->presenceState();
        info.statusText = m_Own->statusText();
    }
    setOwnContact(info);
    m_OwnProfileLoaded = true;
    emit ownProfileChanged();
}

void Contacts::setPresence(int id, int state, const QString& text)
{
    if (IContact* contact = id == 0 ? m_Own : listedById(id))
        contact->setPresence(state, text);
}

void Contacts::updateContact(int id, const ContactInfo& info)
{
    if (IContact* contact = id == 0 ? m_Own : listedById(id))
        contact->setInfo(info);
}

int Contacts::resynchronizeContact(int id)
{
    IContact* contact = id > 0 ? listedById(id) : nullptr;
    if (!contact)
        return -1;
    // The store keeps its contacts in id order: the newest id goes last.
    unindexAddresses(contact);
    m_ById[id - m_FirstId] = nullptr;
    m_Contacts.removeOne(contact);
    contact->m_Id = m_NextContactId++;
    m_Contacts.append(contact);
    storeById(contact);
    indexAddresses(contact);
    if (m_MoreGroupsOf.contains(id))
        m_MoreGroupsOf.insert(contact->getId(), m_MoreGroupsOf.take(id));
    m_MovedIds.insert(id, contact->getId());
    ORQ_LOG(2) << "Contact " << id << " re-synchronised as " << contact->getId();
    // The lists first, so that whoever follows the contact finds it under its new id there.
    emit contactIdChanged(contact, id);
    emit contact->idChanged();
    return contact->getId();
}

Contacts::IndexKeys Contacts::indexKeys(const IContact* contact)
{
    // The hashes of the keys that addressKey, imAddressKey and numberTail make, without making them.
    IndexKeys keys;
    for (const QString* address : {&contact->m_Info.imAddress, &contact->m_Info.phoneNumber}) {
        KeyBuffer key;
        writeAddressKey(*address, key);
        if (key.isEmpty())
            continue;
        const uint hash = hashOf(key);
        if (keys.addressCount == 0 || keys.addresses[0] != hash)
            keys.addresses[keys.addressCount++] = hash;
    }
    const QString& imAddress = contact->m_Info.imAddress;
    if (!imAddress.isEmpty()) {
        KeyBuffer key;
        for (const QChar c : imAddress)
            key.append(asciiLowered(c));
        keys.imAddress = hashOf(key);
        keys.hasImAddress = true;
    }
    KeyBuffer digits;
    // Read through a const string: walking the returned one would copy the number it shares.
    const QString number = contact->m_Info.phoneNumber.trimmed();
    for (const QChar c : number) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (!digits.isEmpty()) {
        const int tail = qMin(digits.size(), KMinimumDigits);
        keys.numberTail = qHash(QStringView(digits.constData() + digits.size() - tail, tail));
        keys.hasNumberTail = true;
    }
    return keys;
}

const Contacts::AddressIndexes& Contacts::indexes() const
{
    if (!m_Indexes)
        startIndex();
    if (m_Indexes->indexedBelow != KWholeIndex)
        indexBelow(m_NextContactId);
    return *m_Indexes;
}

void Contacts::startIndex() const
{
    m_Indexes = std::make_unique<AddressIndexes>();
    // At its final size at once, with room for the own contact.
    m_Indexes->reserve(m_Contacts.size() + 1);
    m_Indexes->indexedBelow = m_FirstId;
    if (m_Own)
        m_Indexes->insert(m_Own);
}

void Contacts::indexBelow(int id) const
{
    for (int next = m_Indexes->indexedBelow; next < id; ++next) {
        if (const IContact* contact = listedById(next))
            m_Indexes->insert(contact);
    }
    // From then on each contact is indexed as it comes.
    m_Indexes->indexedBelow = id >= m_NextContactId ? KWholeIndex : id;
}

void Contacts::indexSlice()
{
    m_Indexes->sliceQueued = false;
    // A lookup may have finished it.
    if (m_Indexes->indexedBelow == KWholeIndex)
        return;
    const int next = m_Indexes->indexedBelow;
    indexBelow(m_NextContactId - next > KIndexSlice ? next + KIndexSlice : m_NextContactId);
    queueIndexSlice();
}

void Contacts::queueIndexSlice()
{
    if (m_Indexes->sliceQueued || m_Indexes->indexedBelow == KWholeIndex)
        return;
    m_Indexes->sliceQueued = true;
    // A reset drops the index, and the slices of the dropped one with it.
    QTimer::singleShot(0, this, [this, index = m_Indexes.get()] {
        if (m_Indexes.get() == index)
            indexSlice();
    });
}

void Contacts::indexAddresses(IContact* contact)
{
    // Contacts the index has not reached yet are indexed when it does.
    if (m_Indexes && contact->getId() >= 0 && contact->getId() < m_Indexes->indexedBelow)
        m_Indexes->insert(contact);
}

void Contacts::unindexAddresses(IContact* contact)
{
    // The keys follow from the addresses the contact was indexed with: its info changes only after
    // this. The next contact indexed under the same key takes its place.
    if (m_Indexes && contact->getId() >= 0 && contact->getId() < m_Indexes->indexedBelow)
        m_Indexes->remove(contact);
}

void Contacts::notifyContactChanged(IContact* contact, const QVector<int>& roles)
{
    emit contactChanged(contact, roles);
}

void Contacts::setPropertyRule(int id, PropertyRule rule)
{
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

IContact* Contacts::getCreateContact(const QString& address, bool create, bool withAddress)
{
    if (IContact* known = getContactByJid(address))
        return known;
    const QString key = addressKey(address);
    if (key.isEmpty())
        return nullptr;
    if (IContact* temporary = m_Temporaries.value(key))
        return temporary;
    if (!create)
        return nullptr;
    // Its id lets the service take it where contacts go by id (participants to add to a call).
    auto* contact = new IContact(this);
    contact->m_Id = m_NextContactId++;
    contact->setTemporary(true);
    if (withAddress) {
        const QString trimmed = address.trimmed();
        if (Utils::PhoneNumberParser::isValidPhoneNumber(trimmed)) {
            contact->setContactProperty(IContact::CallableNumber, trimmed);
        } else {
            ContactInfo info;
            info.imAddress = trimmed;
            contact->setInfo(info);
        }
    }
    m_Temporaries.insert(key, contact);
    return contact;
}

} // namespace Contacts
} // namespace Orq
