#pragma once

#include <Orq/Contacts/ContactRef.h>
#include <Orq/Contacts/IContact.h>
// Complete for the signals that carry groups.
#include <Orq/Contacts/IGroup.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>

class QAbstractItemModel;

namespace Orq {
namespace Models {
class Groups;
class ContactList;
class PresenceRequestList;
class ExecutiveContacts;
class BlfContacts;
} // namespace Models
namespace Contacts {

// The session's contact store: contacts, groups and the list models over them.
class Contacts : public QObject
{
    Q_OBJECT
public:
    // Kinds of getModel().
    enum ModelKind : int {
        ContactModel = 1,
        AllContacts = 3,
        OnlineContacts = 17,
        Favorites = 4099,
        PresenceRequests = 132,
        // An Orq::Models::BlfContacts of the team lines the user monitors.
        MonitoredLines = 16384,
        // An Orq::Models::ExecutiveContacts of the contacts marked as executives.
        Executives = 32768,
        // The contacts whose presence is fetched when a view shows them (all of a search's store).
        PresenceOnDemand = 65536
    };

    explicit Contacts(QObject* parent = nullptr);
    ~Contacts() override;

    // -1 makes a free-standing contact (id -1) that the caller owns; other kinds make nothing.
    IContact* createContact(int kind);
    // 0 is the own contact.
    IContact* getContact(int id) const;
    // The contact with that IM address, ignoring the case of ASCII letters; a number finds the
    // contact with that phone number whatever its separators. Null when none.
    IContact* getContactByJid(const QString& imAddressOrNumber) const;
    // The contact getContactByJid finds for address; when there is none and create is set, a
    // temporary contact that the store keeps for that address under an id of its own (getContact
    // finds it; no list or model shows it), else null. withAddress gives a new contact address as
    // its IM address, or as its callable number when address is a number; without it the caller
    // fills in what the contact is for.
    IContact* getCreateContact(const QString& address, bool create, bool withAddress);
    // Null for an id the store has no group of.
    IGroup* getGroup(int id) const;
    // The contact a call's address belongs to: the address is a SIP or tel URI text (matchable
    // false: its matchable form is made of it) or already in matchable form, taken as it is; it
    // matches a contact's IM address that is the same but for the case of ASCII letters. With
    // matchNumbers a number also matches a contact's phone number whatever its separators.
    Utils::SharedPointer<IContact> lookupContact(const QString& address, bool matchable, bool matchNumbers) const;
    // The store's contact for a contact object of a list (same id), or null.
    IContact* storedContact(IContact* listContact) const;
    // Null for kinds the store has no model of.
    QAbstractItemModel* getModel(int kind) const;
    Models::Groups* getGroupsModel() const;
    QList<IGroup*> groups() const { return m_Groups; }
    // The user's groups as the contact list shows them, in their order.
    QList<IGroup*> groupList() const { return m_Groups; }
    QList<IContact*> contacts() const { return m_Contacts; }
    // The members of group, in the order they were added.
    QVector<IContact*> members(const IGroup* group) const { return m_Members.value(group); }
    // The groups contact is in.
    QVector<IGroup*> groupsOf(const IContact* contact) const;
    // Contacts that are in no group.
    QVector<IContact*> ungrouped() const;
    bool furiganaSelected() const;
    // Reads the phonetic-name choice again (the language changed); announces a change.
    void updateFuriganaSelected();
    // The stored contact that holds the same person as contact (one of a directory search, a
    // caller, a typed number): by IM address, else by callable address or number. includeOwn: the
    // user's own contact counts too. Null when none, and never contact itself.
    IContact* getSimilarContact(const IContact* contact, bool includeOwn) const;
    // Whether contact is one of the store's (not a temporary or a search result).
    bool isListed(const IContact* contact) const;
    // A read-only list takes no edits of groups or members.
    bool isReadOnly() const { return m_ReadOnly; }
    bool isFirstGroup(const IGroup* group) const;
    bool isLastGroup(const IGroup* group) const;
    // Puts group at index of groups() (clamped); announced with groupsReordered.
    void moveGroup(IGroup* group, int index);

    // Drivers of the simulated service.
    // A new group at index of groups(); a negative index or one past the end appends.
    IGroup* addGroup(const QString& name, int index = -1);
    IContact* addContact(const ContactInfo& info, IGroup* group);
    // Room for that many more contacts, so that adding a large directory does not regrow the store.
    // The contacts' addresses are then indexed for lookups in slices, over the turns that follow.
    void reserve(int contacts);
    // How many of the stored contacts lookups by address find through the index so far (a lookup
    // indexes the rest first).
    int indexedContacts() const;
    void addToGroup(IContact* contact, IGroup* group);
    // A contact left in no group goes on in the list outside the groups.
    void removeFromGroup(IContact* contact, IGroup* group);
    void removeContact(int id);
    void removeGroup(IGroup* group);
    void setOwnContact(const ContactInfo& info);
    // The user's profile as the server sends it after sign-in: the own contact takes info and
    // reads as loaded (IContact::ProfileLoaded); announced with ownProfileChanged.
    void loadOwnProfile(const ContactInfo& info);
    bool isOwnProfileLoaded() const { return m_OwnProfileLoaded; }
    void setPresence(int id, int state, const QString& text);
    void updateContact(int id, const ContactInfo& info);
    // The server re-synchronised the listed contact: the same contact comes back under a new id,
    // with its details and groups. The new id; -1 for an id the list does not hold.
    int resynchronizeContact(int id);
    // Announced with readOnlyChanged when it changed.
    void setReadOnly(bool readOnly);
    // A person asks to see the user's availability: a temporary contact, not watched, that waits in
    // getModel(PresenceRequests) until the user accepts (IContact::save) or refuses (unsubscribe).
    IContact* receivePresenceRequest(const ContactInfo& info);

    // The user's own changes to the list, as the service applies them.
    // Makes the contact a favourite or a normal contact again.
    void setFavorite(int id, bool favorite);
    // Stores a contact that is not in the list yet (one of a directory search or a call) with what
    // is known of the person, subscribed to presence when subscribe is set; the stored contact, or
    // null when the person is in the list already. group is a group id, 0 for none.
    IContact* addContact(IContact* contact, bool subscribe, int group);
    // Whether another group than except has the name, ignoring case.
    bool hasGroupNamed(const QString& name, const IGroup* except) const;
    // Removes every contact at once (the models reset instead of losing rows one by one).
    void reset();
    // Driver: a contact property (IContact::getContactProperty) that the service derives for every
    // stored contact instead of keeping it per contact; a value the contact was given wins.
    using PropertyRule = std::function<QVariant(const IContact& contact)>;
    void setPropertyRule(int id, PropertyRule rule);
    bool hasPropertyRule(int id) const { return m_PropertyRules.contains(id); }

signals:
    void groupAdded(Orq::Contacts::IGroup* group);
    void groupRemoved(Orq::Contacts::IGroup* group);
    void contactAdded(Orq::Contacts::IContact* contact);
    void contactRemoved(int id);
    // A listed contact was re-synchronised: it is known by its new id from now on.
    void contactIdChanged(Orq::Contacts::IContact* contact, int oldId);
    void furiganaSelectedChanged(bool selected);
    // One stored contact changed; roles are the model roles that changed.
    void contactChanged(Orq::Contacts::IContact* contact, const QVector<int>& roles);
    // A contact joined a group (after contactAdded when it is new).
    void contactAddedToGroup(Orq::Contacts::IContact* contact, Orq::Contacts::IGroup* group);
    void groupsReordered();
    // A group was renamed.
    void groupModified();
    void readOnlyChanged(bool readOnly);
    // reset() is about to remove every contact / has removed them.
    void contactsAboutToBeReset();
    void contactsReset();
    // A contact left a group; one in no group then is among the ungrouped ones.
    void contactRemovedFromGroup(Orq::Contacts::IContact* contact, Orq::Contacts::IGroup* group);
    // The user's answer to a presence request reached the service.
    void presenceRequestAnswered(const QString& imAddress, bool accepted);
    // The user's own profile arrived or changed.
    void ownProfileChanged();

protected:
    // Stores contact itself (a free-standing one the caller made), with an id and presence; false
    // when it is stored already.
    bool adoptContact(IContact* contact);
    void notifyContactChanged(IContact* contact, const QVector<int>& roles);

private:
    friend class IContact;
    friend class ContactRef;
    static ContactRef referenceTo(IContact* contact);
    // The contact a reference's id names: the stored one, or where a re-synchronisation moved it.
    IContact* referencedContact(int id) const;
    struct IndexKeys;
    static IndexKeys indexKeys(const IContact* contact);
    void indexAddresses(IContact* contact);
    void unindexAddresses(IContact* contact);
    void acceptPresenceRequest(IContact* contact);
    void declinePresenceRequest(IContact* contact);
    void renumberGroups();
    // Takes group from the groups contact is in; false when it was not in it.
    bool leaveGroup(IContact* contact, IGroup* group);

    // In id order, which is the order they were added in.
    QList<IContact*> m_Contacts;
    // The stored contacts by id, less m_FirstId (removed ones leave null): ids only grow.
    QVector<IContact*> m_ById;
    int m_FirstId = 1;
    // Contact ids by the hashes of their address keys (a contact's keys are made again from its
    // addresses, so that the index keeps no copy of them): the keys of IM addresses and numbers for
    // getContactByJid; for lookupContact, IM addresses with ASCII letters lowered, and the last digits
    // of phone numbers (all of them when fewer). Where several contacts hold a key, the lowest id
    // (the own contact, then the longest stored) answers. Null until a large directory comes
    // (reserve) or the first lookup by address: filling the directory at sign-in indexes nothing,
    // slices of it are indexed in the turns after, and a lookup indexes whatever is left first.
    struct AddressIndexes;
    mutable std::unique_ptr<AddressIndexes> m_Indexes;
    const AddressIndexes& indexes() const;
    void startIndex() const;
    void indexBelow(int id) const;
    void indexSlice();
    void queueIndexSlice();
    // The hashes of the keys a contact is indexed under, made of its addresses.
    struct IndexKeys
    {
        uint addresses[2] = {};
        int addressCount = 0;
        uint imAddress = 0;
        bool hasImAddress = false;
        uint numberTail = 0;
        bool hasNumberTail = false;
    };
    void storeById(IContact* contact);
    // A contact of the list by id (not the own contact, not a temporary one), or null.
    IContact* listedById(int id) const;
    QList<IGroup*> m_Groups;
    QHash<const IGroup*, QVector<IContact*>> m_Members;
    // A contact's first group is its own (IContact::m_Group); the groups it joined after that.
    QHash<int, QVector<IGroup*>> m_MoreGroupsOf;
    IContact* m_Own = nullptr;
    bool m_OwnProfileLoaded = false;
    bool m_ReadOnly = false;
    int m_NextContactId = 1;
    int m_NextGroupId = 1;
    mutable Models::Groups* m_GroupsModel = nullptr;
    mutable QHash<int, Models::ContactList*> m_Models;
    Models::PresenceRequestList* m_Requests;
    mutable Models::ExecutiveContacts* m_Executives = nullptr;
    mutable Models::BlfContacts* m_MonitoredLines = nullptr;
    QHash<int, PropertyRule> m_PropertyRules;
    // getCreateContact's contacts, by the key of the address they were made for.
    QHash<QString, IContact*> m_Temporaries;
    // What every reference to a stored contact points into; made for the first one.
    QExplicitlySharedDataPointer<ContactRef::Target> m_RefTarget;
    // The new ids of re-synchronised contacts by their old ones, for references made before.
    QHash<int, int> m_MovedIds;
};

} // namespace Contacts
} // namespace Orq
