#pragma once

#include <Orq/Utils/Location/Info.h>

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
    // Whether the server keeps one presence for all the user's devices and echoes the own
    // location back (ownLocationReceived).
    bool usesSuperPresence() const { return m_SuperPresence; }
    // Driver of the simulated service.
    void setUsesSuperPresence(bool use) { m_SuperPresence = use; }

public slots:
    void uninitialize();

signals:
    void offlineModeChanged();
    // The presence server's copy of the own location.
    void ownLocationReceived(Orq::Utils::Location::Info info);

private:
    QPointer<Contacts::Contacts> m_Contacts;
    bool m_OfflineMode = false;
    bool m_Initialized = true;
    bool m_SuperPresence = false;
    QList<QPointer<Contacts::IContact>> m_FollowedContacts;
};

} // namespace Controllers
} // namespace Orq
