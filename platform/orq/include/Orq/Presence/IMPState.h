#pragma once

namespace Orq {
namespace Presence {

// The availability states the server's presence rules are kept for (the same codes as the
// contacts' presence states).
enum IMPState : int {
    IMPStateUnknown = 0,
    IMPStateOffline = 2,
    IMPStateAway = 7,
    IMPStateAvailable = 12,
    IMPStateBusy = 19,
};

} // namespace Presence
} // namespace Orq
