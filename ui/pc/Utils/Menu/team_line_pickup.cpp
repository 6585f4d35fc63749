/*
 * Turns a pickup into an ordinary outgoing call: the dialled address is the session's pickup code
 * followed by the line's address. A contact made for that address becomes the source of a provider
 * that accepts only the call action, which is then triggered.
 */
#include "Utils/Menu/team_line_pickup.h"

#include "Providers/factory.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {

TeamLinePickup::TeamLinePickup(Orq::Sessions::SessionManagerBase* session, Providers::Factory* factory, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Factory(factory)
{
}

bool TeamLinePickup::pickUp(const Orq::Contacts::IContact* line)
{
    if (!line || !m_Session || !m_Factory || !m_Session->contactsManager())
        return false;
    QString address = line->getContactProperty(Orq::Contacts::IContact::LineAddress).toString();
    if (address.isEmpty()) {
        APP_LOG(3) << "No line address to pick up a call from";
        return false;
    }
    address.prepend(m_Session->getCallPickupCode());
    Orq::Contacts::IContact* target = m_Session->contactsManager()->getCreateContact(address, true, false);
    if (!target)
        return false;
    target->setName(address);
    target->setContactProperty(Orq::Contacts::IContact::CallableNumber, address);

    // Created at the first pickup and reused; if creation fails, the next pickup tries again.
    if (!m_Provider) {
        m_Provider = m_Factory->createActionsProvider(this, true);
        if (!m_Provider)
            return false;
        m_Provider->setAcceptedActions({Orq::Actions::ActionIds::Call}, true);
    }
    // The provider gets the new source before the old one is deleted, so it is not left pointing
    // at a deleted object.
    Orq::Actions::ContactSource* previous = m_Source;
    m_Source = new Orq::Actions::ContactSource(target, this);
    m_Provider->setActionSource(m_Source);
    delete previous;
    const Orq::Actions::Action* call = m_Provider->getActionById(Orq::Actions::ActionIds::Call);
    if (!call || !call->isEnabled()) {
        APP_LOG(3) << "A call to " << address << " cannot be placed";
        return false;
    }
    APP_LOG(2) << "Picking up the call at line "
               << line->getContactProperty(Orq::Contacts::IContact::LineAddress).toString();
    m_Provider->triggerAction(Orq::Actions::ActionIds::Call);
    // True means the call action was triggered, not that the call was answered.
    return true;
}

} // namespace Utils
