/*
 * Holds one process-wide furigana flag, atomic so that threads may set and read it without a lock,
 * and looks up the contact list's sort field.
 */
#include <Orq/Models/Helper.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <atomic>

namespace Orq {
namespace Models {

namespace {
std::atomic<bool> g_FuriganaSelected{false};
}

bool Helper::furiganaSelected(const QVariant&)
{
    return g_FuriganaSelected.load();
}

void Helper::setFuriganaSelected(bool selected)
{
    g_FuriganaSelected.store(selected);
}

// Last name is the default: without a session, without the setting, and for a text other than
// exactly "first name".
int Helper::getPrimarySortField(Sessions::SessionManagerBase* sessionManager)
{
    if (!sessionManager)
        return SortByLastName;
    const Settings settings(Settings::UserSettings, sessionManager->userLocalData());
    return settings.value(QStringLiteral("contactlist/sort")).toString() == QLatin1String("first name")
        ? SortByFirstName
        : SortByLastName;
}

} // namespace Models
} // namespace Orq
