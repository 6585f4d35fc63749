#pragma once

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// The user's team telephony choices, per-user settings that are all true until the user says otherwise.
namespace TeamTelephonySettings {

extern const char* const KPlayAlert;
extern const char* const KShowWindow;
extern const char* const KAlwaysOnTop;
extern const char* const KBringToFrontWhenRings;
extern const char* const KOpenWindowWhenLineRings;
extern const char* const KConfirmClose;

// The setting's value, read afresh from the user's store (the session's, when given).
bool isOn(Orq::Sessions::SessionManagerBase* session, const char* key);
void set(Orq::Sessions::SessionManagerBase* session, const char* key, bool on);

} // namespace TeamTelephonySettings
} // namespace Utils
