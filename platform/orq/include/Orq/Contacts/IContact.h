#pragma once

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

// What the service knows of one person.
struct ContactInfo
{
    QString firstName, lastName, displayName, imAddress, phoneNumber, title, avatar;
    // The person's profile photo; null when they have none. avatar is the key it is asked by.
    QImage photo;
    bool favorite = false;
    // The user may place calls on this person's behalf (an executive of an assistant).
    bool executive = false;
    int presenceState = 2;
    QString statusText;
};

// A contact of the platform library: a stored one (with presence) or a free-standing one that a
// window makes for a typed number.
class IContact : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ getId CONSTANT)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    Q_PROPERTY(QString imAddress READ imAddress NOTIFY changed)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(QString avatar READ avatar NOTIFY changed)
    Q_PROPERTY(bool favorite READ isFavorite NOTIFY changed)
    Q_PROPERTY(int presenceState READ presenceState NOTIFY presenceChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY presenceChanged)
    Q_PROPERTY(bool subscribed READ isSubscribed NOTIFY changed)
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
    QString avatar() const { return m_Info.avatar; }
    bool isFavorite() const { return m_Info.favorite; }
    int presenceState() const;
    QString statusText() const;
    // Null for free-standing contacts. Made on first use: a stored contact keeps its presence in its info.
    Presence::PresenceData* presence() const;

    QVariant getContactProperty(int id) const;
    // The number a call joins the contact's My Room at: dialled from outside (dialIn), else the
    // room's bridge, falling back to the outside number.
    QString getMyRoomNumber(bool dialIn) const;
    void setContactProperty(int id, const QVariant& value);

    // The name the person goes by: first and last name, else the display name.
    QString name() const;
    // A temporary contact takes the name its call resolved (setCallName), or "Unknown" for an
    // anonymous caller (setName); both replace the display name.
    void setName(const QString& name);
    void setCallName(const QString& name);

    void setTemporary(bool on);
    bool isTemporary() const { return m_Temporary; }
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
    const ContactInfo& info() const { return m_Info; }
    void setDirectoryContact(bool on) { m_Directory = on; }
    bool isDirectoryContact() const { return m_Directory; }

signals:
    void changed();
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

    int m_Id = -1;
    // Stored contacts have a presence; m_Info holds it until its presence object is made.
    bool m_HasPresence = false;
    bool m_Temporary = false;
    bool m_Directory = false;
    bool m_Subscribed = true;
    ContactInfo m_Info;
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
