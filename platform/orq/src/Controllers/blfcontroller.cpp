/*
 * Tracks the call state of monitored team lines and who is calling the ones that ring. A contact
 * enters m_Lines through monitorLine, directly or by way of monitorUnlistedLine; requestSync and
 * setLineState refuse any other. setLineState keeps m_Callers, keyed by contact id, in step with
 * the line's state, and pickUp reads the caller from that map. BlfHolder creates the controller
 * and announces when it becomes available or stops being so.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Models/BlfContacts.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/Sip/BlfHolder.h>

#include "orqlog.h"

namespace Orq {
namespace Controllers {

BlfController::BlfController(Sessions::SessionManagerBase* session)
    : QObject(session)
    , m_Session(session)
{
}

QMap<int, QString> BlfController::getRemoteCallerMap() const
{
    QMap<int, QString> names;
    for (auto it = m_Callers.cbegin(); it != m_Callers.cend(); ++it)
        names.insert(it.key(), it.value().name);
    return names;
}

QString BlfController::getBlfRemoteCallerName(int contactId) const
{
    return m_Callers.value(contactId).name;
}

QString BlfController::remoteCallerAddress(int contactId) const
{
    return m_Callers.value(contactId).address;
}

void BlfController::setControllerReady(bool ready)
{
    if (ready == m_Ready)
        return;
    m_Ready = ready;
    emit controllerReadyChanged(ready);
}

void BlfController::monitorLine(Contacts::IContact* contact, const QString& lineAddress, int state)
{
    if (!contact)
        return;
    contact->setContactProperty(Contacts::IContact::LineAddress, lineAddress);
    // The contact must be in the list before setLineState is called, which would refuse it
    // otherwise. A line that is monitored again only gets its new address and state.
    if (!m_Lines.contains(contact))
        m_Lines.append(contact);
    setLineState(contact, state);
}

Contacts::IContact* BlfController::monitorUnlistedLine(const QString& lineAddress, int state)
{
    Contacts::Contacts* store = m_Session ? m_Session->contactsManager().data() : nullptr;
    const QString address = lineAddress.trimmed();
    Contacts::IContact* contact = store && !address.isEmpty() ? store->getCreateContact(address, true, true) : nullptr;
    if (!contact)
        return nullptr;
    // A listed contact is not added to the model here, but is monitored just the same.
    if (!store->isListed(contact)) {
        if (auto* model = qobject_cast<Models::BlfContacts*>(store->getModel(Contacts::Contacts::MonitoredLines)))
            model->addUnlistedLine(contact);
    }
    monitorLine(contact, address, state);
    return contact;
}

// A result of true means that the request was signalled, not that a name was found.
bool BlfController::requestSync(Contacts::IContact* line)
{
    if (!line || !m_Lines.contains(line))
        return false;
    ORQ_LOG(2) << "Directory name wanted for team line " << line->displayName();
    emit syncRequestedForContact(line);
    return true;
}

Contacts::IContact* BlfController::findLine(const QString& address) const
{
    const QString wanted = address.trimmed();
    for (const QPointer<Contacts::IContact>& line : m_Lines) {
        // Lines whose contact was deleted have turned null and are skipped. Case is ignored for
        // the IM address but counts for the line address.
        if (line
            && (line->imAddress().compare(wanted, Qt::CaseInsensitive) == 0
                || line->getContactProperty(Contacts::IContact::LineAddress).toString() == wanted))
            return line;
    }
    return nullptr;
}

bool BlfController::setLineState(Contacts::IContact* line, int state, const QString& callerAddress)
{
    if (!line || !m_Lines.contains(line) || state < Contacts::IContact::BlfOffline
        || state > Contacts::IContact::BlfBusyInCall) {
        ORQ_LOG(3) << "No monitored line to set to state " << state;
        return false;
    }
    const int id = line->getId();
    // Read before the map changes, so that the end of ringing is reported too: going from ringing
    // to busy emits remoteCallerMapChanged, going from busy to available does not.
    const bool hadCaller = m_Callers.contains(id);
    const bool ringing = state == Contacts::IContact::BlfIncomingCall;
    if (ringing) {
        Caller caller;
        caller.address = callerAddress.trimmed();
        const Orq::Utils::SharedPointer<Contacts::IContact> known = m_Session && !caller.address.isEmpty()
            ? m_Session->contactsManager()->lookupContact(caller.address, false, true)
            : Orq::Utils::SharedPointer<Contacts::IContact>();
        // A caller without a known contact is shown by address.
        caller.name = known ? known->displayName() : caller.address;
        m_Callers.insert(id, caller);
    } else {
        m_Callers.remove(id);
    }
    if (ringing)
        ORQ_LOG(2) << "Team line " << line->displayName() << " rings, called by " << callerAddress;
    else
        ORQ_LOG(2) << "Team line " << line->displayName() << " is in state " << state;
    // The map is updated first, so code that reacts to the new state finds the matching caller.
    line->setBlfState(Contacts::IContact::BlfState(state));
    if (ringing || hadCaller)
        emit remoteCallerMapChanged();
    return true;
}

QString BlfController::pickUp(const QString& dialled)
{
    const QString code = m_Session ? m_Session->getCallPickupCode() : QString();
    const QString text = dialled.trimmed();
    // Every text starts with an empty code, so without the first check any dialled number would
    // pass as a pickup. With code "*8" and "*8 204" dialled, findLine gets " 204" and trims it.
    if (code.isEmpty() || !text.startsWith(code))
        return {};
    Contacts::IContact* line = findLine(text.mid(code.size()));
    if (!line || line->blfState() != Contacts::IContact::BlfIncomingCall)
        return {};
    // Must be read before setLineState, which removes the caller once the line stops ringing.
    const QString caller = remoteCallerAddress(line->getId());
    if (caller.isEmpty())
        return {};
    ORQ_LOG(2) << "Call from " << caller << " to team line " << line->displayName() << " picked up";
    setLineState(line, Contacts::IContact::BlfAvailable);
    return caller;
}

} // namespace Controllers

namespace Sessions {
namespace Sip {
namespace Utils {

BlfHolder::BlfHolder(SessionManagerBase* session)
    : QObject(session)
    , m_Controller(new Controllers::BlfController(session))
{
}

void BlfHolder::setControllerAvailable(bool available)
{
    if (m_Controller->isControllerReady() == available)
        return;
    // The controller changes and emits its own signal first, so receivers of
    // blfControllerAvailable find it already in the new state.
    m_Controller->setControllerReady(available);
    emit blfControllerAvailable(available);
}

} // namespace Utils
} // namespace Sip
} // namespace Sessions
} // namespace Orq
