/*
 * Reads and writes on/off choices in the per-user settings store. Each call opens its own settings
 * object and nothing is cached, so a value written through one call is looked up anew by the next.
 */
#include "Utils/Calls/team_telephony_settings.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

namespace Utils {
namespace TeamTelephonySettings {

// The header's extern declarations give these const pointers external linkage. Renaming a key
// orphans the stored choice, which then reads as true.
const char* const KPlayAlert = "settings/playTeamTelephonyAlert";
const char* const KShowWindow = "settings/showTeamTelephonyWindow";
const char* const KAlwaysOnTop = "settings/teamTelephonyWindowAlwaysOnTop";
const char* const KBringToFrontWhenRings = "settings/bringTeamTelephonyWindowToFrontWhenRings";
const char* const KOpenWindowWhenLineRings = "settings/openTeamTelephonyWindowWhenLineRings";
const char* const KConfirmClose = "settings/closeTeamTelephonyWindow";

bool isOn(Orq::Sessions::SessionManagerBase* session, const char* key)
{
    const Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
    return settings.value(QString::fromLatin1(key), true).toBool();
}

void set(Orq::Sessions::SessionManagerBase* session, const char* key, bool on)
{
    Orq::Settings settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr);
    settings.setValue(QString::fromLatin1(key), on);
}

} // namespace TeamTelephonySettings
} // namespace Utils
