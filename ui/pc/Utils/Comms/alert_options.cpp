/*
 * Reads an alert option from a session's configuration and tests its text; the empty string that a
 * missing session or configuration gives matches neither test, so nothing counts as silenced then.
 */
#include "Utils/Comms/alert_options.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace Utils {
namespace AlertOptions {

QString value(const Orq::Sessions::SessionManagerBase* session, Option option)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config ? config->value(option).toString() : QString();
}

bool silencesCalls(const QString& value)
{
    return value == QLatin1String("all") || value == QLatin1String("call");
}

bool silencesMessages(const QString& value)
{
    return value == QLatin1String("all") || value == QLatin1String("message");
}

} // namespace AlertOptions
} // namespace Utils
