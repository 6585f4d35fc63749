#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Contacts {
class Contacts;
}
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

public slots:
    void uninitialize();

signals:
    void offlineModeChanged();

private:
    QPointer<Contacts::Contacts> m_Contacts;
    bool m_OfflineMode = false;
    bool m_Initialized = true;
};

} // namespace Controllers
} // namespace Orq
