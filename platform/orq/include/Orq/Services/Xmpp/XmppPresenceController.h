#pragma once

#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Utils/Location/Info.h>

#include <QList>

namespace Orq {
namespace Services {
namespace Xmpp {

// The presence controller of an XMPP session: it publishes the own location to the presence
// server, which echoes it back.
class XmppPresenceController : public Controllers::IPresenceController
{
    Q_OBJECT
public:
    XmppPresenceController(Contacts::Contacts* contacts, QObject* parent);

    // The locations that reached the server, oldest first.
    const QList<Utils::Location::Info>& publishedLocations() const { return m_Published; }

public slots:
    // Publishes the own presence's current location; the server's echo follows on a later turn.
    void ownLocationChanged();

private:
    QList<Utils::Location::Info> m_Published;
};

} // namespace Xmpp
} // namespace Services
} // namespace Orq
