#pragma once

#include <Orq/Contacts/Properties.h>
#include <Orq/Utils/SharedPointer.h>

#include <QHash>
#include <QImage>
#include <QObject>
#include <QVariant>

#include <memory>

namespace Orq {
namespace Presence {
class PresenceData;
}
namespace Contacts {

class Contacts;
class IGroup;

// What the service knows of one person but the photo: what a contact keeps in itself.
struct ContactDetails
{
    QString firstName, lastName, displayName, imAddress, phoneNumber, title, avatar;
    // The name the person chose at the service (their chat nickname), for whom the user has no name.
    QString alternateName;
    bool favorite = false;
    // The user may place calls on this person's behalf (an executive of an assistant).
    bool executive = false;
    int presenceState = 2;
    QString statusText;
};

// What the service knows of one person.
struct ContactInfo : ContactDetails
{
    // The person's profile photo; null when they have none. avatar is the key it is asked by.
    QImage photo;
};

// A contact of the platform library: a stored one (with presence) or a free-standing one that a
// window makes for a typed number.
class IContact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId NOTIFY idChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString alternateName READ alternateName NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY changed)
    Q_PROPERTY(QString imAddress READ imAddress NOTIFY changed)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY changed)
    // What the contact is called at, as a list shows it after the kind of its number.
    Q_PROPERTY(QString callUri READ callUri NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(bool favorite READ isFavorite NOTIFY changed)
    Q_PROPERTY(int presenceState READ presenceState NOTIFY presenceChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY presenceChanged)
    Q_PROPERTY(bool subscribed READ isSubscribed NOTIFY changed)
    // The fields of the contact card, by the names the card reads and writes.
    Q_PROPERTY(QString workPhone READ workPhone WRITE setWorkPhone NOTIFY changed)
    Q_PROPERTY(QString extensionNumber READ extensionNumber WRITE setExtensionNumber NOTIFY changed)
    Q_PROPERTY(QString mobilePhone READ mobilePhone WRITE setMobilePhone NOTIFY changed)
    Q_PROPERTY(QString homePhone READ homePhone WRITE setHomePhone NOTIFY changed)
    Q_PROPERTY(QString street READ street WRITE setStreet NOTIFY changed)
    Q_PROPERTY(QString city READ city WRITE setCity NOTIFY changed)
    Q_PROPERTY(QString postalCode READ postalCode WRITE setPostalCode NOTIFY changed)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString jid READ jid WRITE setJid NOTIFY changed)
    Q_PROPERTY(QString conferenceNumber READ conferenceNumber WRITE setConferenceNumber NOTIFY changed)
    Q_PROPERTY(QString conferencePin1 READ conferencePin1 WRITE setConferencePin1 NOTIFY changed)
    Q_PROPERTY(QString conferencePin2 READ conferencePin2 WRITE setConferencePin2 NOTIFY changed)
    Q_PROPERTY(QString webAddress READ webAddress WRITE setWebAddress NOTIFY changed)
    Q_PROPERTY(QString department READ department WRITE setDepartment NOTIFY changed)
    Q_PROPERTY(QString hiraganaFirstName READ hiraganaFirstName WRITE setHiraganaFirstName NOTIFY changed)
    Q_PROPERTY(QString hiraganaLastName READ hiraganaLastName WRITE setHiraganaLastName NOTIFY changed)
    Q_PROPERTY(QString region READ region WRITE setRegion NOTIFY changed)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY changed)
    Q_PROPERTY(QString yahooID READ yahooID WRITE setYahooID NOTIFY changed)
    Q_PROPERTY(QString pager READ pager WRITE setPager NOTIFY changed)
    Q_PROPERTY(QString vqUserID READ vqUserID WRITE setVqUserID NOTIFY changed)
    Q_PROPERTY(QString groupID READ groupID WRITE setGroupID NOTIFY changed)
    Q_PROPERTY(BlfState blfState READ blfState NOTIFY blfStateChanged)
public:
    // The state of a team line the user monitors; BlfUnknown for a contact whose line is not monitored.
    enum BlfState : int {
        BlfUnknown = 0,
        BlfOffline = 1,
        BlfAvailable = 2,
        // Someone calls the line and it rings.
        BlfIncomingCall = 3,
        BlfOutgoingCall = 4,
        BlfBusyInCall = 5
    };
    Q_ENUM(BlfState)

    // Kinds of getContactProperty: the person's phone number and IM address, and the numbers a
    // contact may have; the work number is the one calls go to by default.
    enum Property : int {
        PhoneNumber = 1,
        ImAddress = 2,
        // Of the own contact: the server has sent the user's profile (a bool).
        ProfileLoaded = 8,
        CallableNumber = 20,
        WorkNumber = CallableNumber,
        MobileNumber = 21,
        PersonalNumber = 22,
        ExtensionNumber = 23,
        // The address of the person's line, which team-line pick-up and transfer dial.
        LineAddress = 25,
        ConferenceNumber = 49
    };

    explicit IContact(QObject* parent = nullptr);
    ~IContact() override;

    // Unique in its store; 0 is the own contact; free-standing contacts have -1.
    int getId() const { return m_Id; }
    QString displayName() const;
    QString firstName() const { return m_Info.firstName; }
    QString lastName() const { return m_Info.lastName; }
    QString imAddress() const { return m_Info.imAddress; }
    QString phoneNumber() const { return m_Info.phoneNumber; }
    QString title() const { return m_Info.title; }
    QString initials() const;
    // Up to two letters: of the first and last name, else of the first and last word of the name.
    static QString initialsOf(const QString& firstName, const QString& lastName, const QString& displayName);
    // Whether names show with their phonetic (furigana) reading: decided from the client's chosen
    // language, locale standing in while none is chosen. The first call of a process initializes,
    // later ones follow a change of language.
    static void initializeFuriganaSelected(const QVariant& locale);
    static void updateFuriganaSelected();
    QString avatar() const { return m_Extra ? m_Extra->avatar : QString(); }
    bool isFavorite() const { return m_Favorite; }
    int presenceState() const;
    QString statusText() const;
    // Null for free-standing contacts. Made on first use: a stored contact keeps its presence in its info.
    Presence::PresenceData* presence() const;

    // The contact's details by property key (Orq::Contacts::Properties::Key), as the contact card
    // shows and edits them; an empty text clears a detail.
    QString cardValue(int key) const;
    void setCardValue(int key, const QString& value);
    void setDisplayName(const QString& value) { setCardValue(Properties::DisplayName, value); }
    void setFirstName(const QString& value) { setCardValue(Properties::FirstName, value); }
    void setLastName(const QString& value) { setCardValue(Properties::LastName, value); }
    void setTitle(const QString& value) { setCardValue(Properties::Title, value); }
    QString workPhone() const { return cardValue(Properties::Phone); }
    void setWorkPhone(const QString& value) { setCardValue(Properties::Phone, value); }
    QString extensionNumber() const { return cardValue(Properties::Extension); }
    void setExtensionNumber(const QString& value) { setCardValue(Properties::Extension, value); }
    QString mobilePhone() const { return cardValue(Properties::Mobile); }
    void setMobilePhone(const QString& value) { setCardValue(Properties::Mobile, value); }
    QString homePhone() const { return cardValue(Properties::HomePhone); }
    void setHomePhone(const QString& value) { setCardValue(Properties::HomePhone, value); }
    QString street() const { return cardValue(Properties::StreetAddress); }
    void setStreet(const QString& value) { setCardValue(Properties::StreetAddress, value); }
    QString city() const { return cardValue(Properties::City); }
    void setCity(const QString& value) { setCardValue(Properties::City, value); }
    QString postalCode() const { return cardValue(Properties::PostalCode); }
    void setPostalCode(const QString& value) { setCardValue(Properties::PostalCode, value); }
    QString country() const { return cardValue(Properties::Country); }
    void setCountry(const QString& value) { setCardValue(Properties::Country, value); }
    QString email() const { return cardValue(Properties::Email); }
    void setEmail(const QString& value) { setCardValue(Properties::Email, value); }
    QString jid() const { return cardValue(Properties::Jid); }
    void setJid(const QString& value) { setCardValue(Properties::Jid, value); }
    QString conferenceNumber() const { return cardValue(Properties::ConferenceNumber); }
    void setConferenceNumber(const QString& value) { setCardValue(Properties::ConferenceNumber, value); }
    QString conferencePin1() const { return cardValue(Properties::ConferenceId); }
    void setConferencePin1(const QString& value) { setCardValue(Properties::ConferenceId, value); }
    QString conferencePin2() const { return cardValue(Properties::SecurityPin); }
    void setConferencePin2(const QString& value) { setCardValue(Properties::SecurityPin, value); }
    QString webAddress() const { return cardValue(Properties::Web); }
    void setWebAddress(const QString& value) { setCardValue(Properties::Web, value); }
    QString department() const { return cardValue(Properties::Department); }
    void setDepartment(const QString& value) { setCardValue(Properties::Department, value); }
    QString hiraganaFirstName() const { return cardValue(Properties::HiraganaFirstName); }
    void setHiraganaFirstName(const QString& value) { setCardValue(Properties::HiraganaFirstName, value); }
    QString hiraganaLastName() const { return cardValue(Properties::HiraganaLastName); }
    void setHiraganaLastName(const QString& value) { setCardValue(Properties::HiraganaLastName, value); }
    QString region() const { return cardValue(Properties::State); }
    void setRegion(const QString& value) { setCardValue(Properties::State, value); }
    QString location() const { return cardValue(Properties::Location); }
    void setLocation(const QString& value) { setCardValue(Properties::Location, value); }
    QString yahooID() const { return cardValue(Properties::YahooId); }
    void setYahooID(const QString& value) { setCardValue(Properties::YahooId, value); }
    QString pager() const { return cardValue(Properties::Pager); }
    void setPager(const QString& value) { setCardValue(Properties::Pager, value); }
    QString vqUserID() const { return cardValue(Properties::MorvessantUid); }
    void setVqUserID(const QString& value) { setCardValue(Properties::MorvessantUid, value); }
    QString groupID() const { return cardValue(Properties::GroupId); }
    void setGroupID(const QString& value) { setCardValue(Properties::GroupId, value); }
    // Every detail the contact has (keys: all of them), or those of keys, by property key.
    QHash<int, QVariant> getContactProperties(const QList<int>& keys) const;

    QVariant getContactProperty(int id) const;
    // The number a call joins the contact's My Room at: dialled from outside (dialIn), else the
    // room's bridge, falling back to the outside number.
    QString getMyRoomNumber(bool dialIn) const;
    void setContactProperty(int id, const QVariant& value);

    // The name the person goes by: first and last name, else the display name.
    QString name() const;
    // Whether the service gave the person a name (first, last or display name), not only addresses.
    bool hasName() const;
    QString alternateName() const { return m_Extra ? m_Extra->alternateName : QString(); }
    // A temporary contact takes the name its call resolved (setCallName), or "Unknown" for an
    // anonymous caller (setName); both replace the display name.
    void setName(const QString& name);
    void setCallName(const QString& name);

    void setTemporary(bool on);
    bool isTemporary() const { return m_Temporary; }
    // The service keeps no profile of a person it met only by an address (a caller, a room's
    // member): a temporary contact has nothing to view or edit.
    bool isProfileLess() const { return m_Temporary; }
    // A contact a directory search answered with.
    bool isSearchResult() const { return m_Directory; }
    // A contact nobody keeps: temporary or found in a directory, in no store and without owner.
    // Whoever made it deletes it when done with it.
    bool isDisposable() const { return (m_Temporary || m_Directory) && !m_Store && !parent(); }
    // Gives a free-standing contact a presence of its own (a stored one has one already).
    void preparePresence() { m_HasPresence = true; }
    // Contacts the remove command must not touch: the own one, directory and temporary ones.
    bool isReadOnly() const;

    // Whether the user watches the person's presence; contacts of the list are watched until
    // unsubscribed.
    bool isSubscribed() const { return m_Subscribed; }
    void subscribe();
    void unsubscribe();
    void setSubscribed(bool on) { on ? subscribe() : unsubscribe(); }
    // Keeps a person who asked for the user's availability as a contact of the list; for a
    // pending requester, unsubscribe refuses the request instead.
    void save();
    // Membership of the store's group with that id; an unknown id or a contact outside the store
    // changes nothing.
    void addToGroup(int groupId);
    void removeFromGroup(int groupId);

    // The address a call goes to: the callable number when set, else the IM address, else the phone number.
    QString callableAddress() const;
    // The kind (a Property from CallableNumber on) of the first number the contact has, or 0.
    int callNumberKind() const;
    // The number of callNumberKind(); without one, the callable address.
    QString callUri() const;

    // Fills the contact from numbered properties (Orq::Contacts::Properties::Key): names, addresses,
    // numbers and title go to what the contact shows, the rest is kept as contact properties.
    // attributes are the service's own named fields. False when properties is empty.
    bool updateContactProperties(
        const QHash<int, QVariant>& properties, const QHash<QString, QVariant>& attributes, bool announce);
    // The text a directory search found the contact with, so that a view can mark it.
    void setSearchText(const QString& text);
    QString searchText() const { return m_Extra ? m_Extra->searchText : QString(); }

    BlfState blfState() const { return m_Extra ? BlfState(m_Extra->blfState) : BlfUnknown; }
    // Driver of the team-line service; announced with blfStateChanged when it changed.
    void setBlfState(BlfState state);

    // Driver of the simulated service: replaces what the service knows of the person.
    void setInfo(const ContactInfo& info);
    ContactInfo info() const;
    void setDirectoryContact(bool on) { m_Directory = on; }
    bool isDirectoryContact() const { return m_Directory; }
    // Whether the service found the name of a caller's number in its directory.
    bool isNameSynchronized() const { return m_NameSynchronized; }
    // Driver of the simulated service: the caller's name as the directory gives it.
    void setSynchronizedName(const QString& name);

signals:
    void changed();
    // After changed(): the name the contact shows, or the address its calls go to, is another.
    void nameChanged();
    void callUriChanged();
    // The server re-synchronised the contact under a new id; everything else stays.
    void idChanged();
    void presenceChanged();
    // The contact joined or left a group, or one of its groups went away.
    void groupIdsChanged();
    void blfStateChanged(Orq::Contacts::IContact::BlfState state);

private:
    friend class Contacts;
    friend class Presence::PresenceData;
    void notifyPresenceChanged();
    // The store's presence driver: through the presence object when one was made.
    void setPresence(int state, const QString& text);
    // Takes info as it stands, announcing nothing.
    void storeInfo(const ContactInfo& info);

    // A large directory keeps one of these per person: its members are packed so that a contact
    // takes one small heap block, its rare details living apart in Extra.
    int m_Id = -1;
    // Stored contacts have a presence; the state is kept here, and the status text in m_Info, until
    // its presence object is made.
    int m_PresenceState : 24;
    bool m_HasPresence : 1;
    bool m_Temporary : 1;
    bool m_Directory : 1;
    bool m_Subscribed : 1;
    bool m_NameSynchronized : 1;
    bool m_Favorite : 1;
    bool m_Executive : 1;
    // The texts of ContactDetails that most people have.
    struct Texts
    {
        QString firstName, lastName, displayName, imAddress, phoneNumber, title, statusText;
    };
    Texts m_Info;
    Contacts* m_Store = nullptr;
    // The first of the store's groups the contact joined; its store keeps the others.
    IGroup* m_Group = nullptr;
    // What few of a large directory's contacts have, made when first needed.
    struct Extra
    {
        QHash<int, QVariant> properties;
        Presence::PresenceData* presence = nullptr;
        // The store whose presence request this contact is, until the user answers it.
        Contacts* requestedBy = nullptr;
        QString searchText;
        int blfState = BlfUnknown;
        QImage photo;
        // The key of the photo: as rare as the photo.
        QString avatar;
        QString alternateName;
    };
    Extra& extra() const;
    const QHash<int, QVariant>& properties() const;
    Presence::PresenceData* madePresence() const { return m_Extra ? m_Extra->presence : nullptr; }
    Contacts* requestedBy() const { return m_Extra ? m_Extra->requestedBy : nullptr; }
    mutable std::unique_ptr<Extra> m_Extra;
};

// A watched contact: reads null once the library has deleted the contact.
using ContactPtr = Utils::SharedPointer<IContact>;

} // namespace Contacts
} // namespace Orq
