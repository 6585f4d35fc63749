#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Actions {
class ContactSource;
class Provider;
} // namespace Actions
namespace Contacts {
class IContact;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {
class Factory;
}

namespace Utils {

// Picks up the call that rings at a colleague's team line from a menu that is not the team telephony
// window's: a call from this computer to the service's pickup code and the line, asked about like any
// call that would hold a running one.
class TeamLinePickup : public QObject
{
    Q_OBJECT
public:
    TeamLinePickup(Orq::Sessions::SessionManagerBase* session, Providers::Factory* factory, QObject* parent);

    // False when the line has no address or the call cannot be placed.
    bool pickUp(const Orq::Contacts::IContact* line);

private:
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    Providers::Factory* m_Factory = nullptr;
    // Kept between pickups: a hold question that is still open triggers its action.
    Orq::Actions::Provider* m_Provider = nullptr;
    Orq::Actions::ContactSource* m_Source = nullptr;
};

} // namespace Utils
