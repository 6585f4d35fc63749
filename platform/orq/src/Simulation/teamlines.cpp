/*
 * Fills a session with demo phone lines to watch, taken from two constant tables. setUpTeamLines
 * stores the pickup code, adds the line service and then hands each table to that service's
 * controller: the first by contact, the second by number alone. Contacts are looked up by IM
 * address, so they have to be in the session's contact list before the call.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/Sip/BlfHolder.h>
#include <Orq/Simulation/TeamLines.h>

namespace Orq {
namespace Simulation {

const char* const KCallPickupCode = "*98";

namespace {

// A null caller stands for no calling party; QString::fromLatin1 turns it into a null string.
struct TeamLine
{
    const char* imAddress;
    const char* lineAddress;
    Contacts::IContact::BlfState state;
    const char* caller;
};

const TeamLine kTeamLines[] = {
    {"priya.raman@demo.quorvandel.example", "2101", Contacts::IContact::BlfAvailable, nullptr},
    {"tomasz.wielgosz@demo.quorvandel.example", "2102", Contacts::IContact::BlfBusyInCall, nullptr},
    {"kwame.asante@demo.quorvandel.example", "2104", Contacts::IContact::BlfIncomingCall, "+15550147"},
    {"mateo.ibarra@demo.quorvandel.example", "2106", Contacts::IContact::BlfOffline, nullptr},
    {"ines.carvalho@demo.quorvandel.example", "2103", Contacts::IContact::BlfAvailable, nullptr},
};

// Lines of colleagues the user keeps no contact of: the service reports nothing but their numbers,
// and the enterprise directory knows their names.
struct UnlistedTeamLine
{
    const char* lineAddress;
    Contacts::IContact::BlfState state;
};

const UnlistedTeamLine kUnlistedTeamLines[] = {
    {"+15550140", Contacts::IContact::BlfAvailable},
    {"+49305550144", Contacts::IContact::BlfBusyInCall},
};

} // namespace

void setUpTeamLines(Sessions::SessionManagerBase& session)
{
    session.setCallPickupCode(QString::fromLatin1(KCallPickupCode));
    Controllers::BlfController* controller = session.addBlf()->blfController();
    Contacts::Contacts* contacts = session.contactsManager().data();
    for (const TeamLine& line : kTeamLines) {
        // A row whose address has no contact is skipped, so a session with a smaller contact list
        // gets fewer lines rather than an error.
        Contacts::IContact* contact = contacts->getContactByJid(QString::fromLatin1(line.imAddress));
        if (!contact)
            continue;
        // The line is registered as available and then moved to its real state with the caller.
        // The row for 2104 thus goes from BlfAvailable to BlfIncomingCall with +15550147.
        controller->monitorLine(contact, QString::fromLatin1(line.lineAddress), Contacts::IContact::BlfAvailable);
        controller->setLineState(contact, line.state, QString::fromLatin1(line.caller));
    }
    for (const UnlistedTeamLine& line : kUnlistedTeamLines)
        controller->monitorUnlistedLine(QString::fromLatin1(line.lineAddress), line.state);
}

} // namespace Simulation
} // namespace Orq
