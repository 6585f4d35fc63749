#pragma once

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {

// The pick-up code of the demo service.
extern const char* const KCallPickupCode;

// The busy-lamp field of a demo account: the colleagues whose lines the user monitors, one free,
// one busy, one ringing from a caller and one offline; two lines of colleagues outside the user's
// contacts, known by number until the service asks the directory for their names (the
// "teamlinename" event); and the pick-up code. The controller is
// made ready with setControllerAvailable once the session is open.
void setUpTeamLines(Sessions::SessionManagerBase& session);

} // namespace Simulation
} // namespace Orq
