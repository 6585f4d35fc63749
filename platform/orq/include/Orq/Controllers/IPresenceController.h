#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Presence {
class PresenceData;
}
namespace Controllers {

// The user's own presence and the offline mode of the session.
class IPresenceController : public QObject
{
    Q_OBJECT
public:
    IPresenceController(Contacts::Contacts* contacts, QObject* parent);

    bool getOfflineMode() const { return m_OfflineMode; }
    // Null once uninitialized or when the store has no own contact.
    Presence::PresenceData* getOwnPresence() const;
    // Driver of the simulated service.
    void setOfflineMode(bool offline);
    // Follows the presence of a contact outside the user's list while a session needs it.
    void addContactPresence(Contacts::IContact* contact);
    void removeContactPresence(Contacts::IContact* contact);
    bool followsContactPresence(const Contacts::IContact* contact) const;

public slots:
    void uninitialize();

signals:
    void offlineModeChanged();

private:
    QPointer<Contacts::Contacts> m_Contacts;
    bool m_OfflineMode = false;
    bool m_Initialized = true;
    QList<QPointer<Contacts::IContact>> m_FollowedContacts;
};

} // namespace Controllers
} // namespace Orq
