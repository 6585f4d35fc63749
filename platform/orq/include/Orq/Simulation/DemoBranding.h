#pragma once

#include <QString>

namespace Orq {
namespace Simulation {

// The demo meeting room's branding: a folder of the user's choice (QUORVANDEL_DEMO_BRANDING), else
// one in the data folder that gets a colour table and a logo the first time, for the user to change.
namespace DemoBranding {

extern const char* const KColorsName;
extern const char* const KLogoName;

// Writes the demo's files where they are missing; empty without a data folder.
QString folder();
// A changed file is a new branding version, fetched again at the room's next sign-in.
QString version(const QString& folder);

} // namespace DemoBranding
} // namespace Simulation
} // namespace Orq
