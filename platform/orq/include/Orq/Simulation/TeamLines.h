#pragma once

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {

// The pick-up code of the demo service.
extern const char* const KCallPickupCode;

// The busy-lamp field of a demo account: the colleagues whose lines the user monitors, one free,
// one busy, one ringing from a caller and one offline, and the pick-up code. The controller is
// made ready with setControllerAvailable once the session is open.
void setUpTeamLines(Sessions::SessionManagerBase& session);

} // namespace Simulation
} // namespace Orq
