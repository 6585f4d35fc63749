#pragma once

#include <Orq/Configuration/ConfigId.h>
#include <QString>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// The service's options that silence alerts of incoming communications. Each names the media it
// silences: "all", "call" or "message".
namespace AlertOptions {

enum Option : int {
    // No toaster.
    HideNotification = Orq::Configuration::ConfigId::HideNotificationAlerts,
    // No sound.
    MuteAlert = Orq::Configuration::ConfigId::MuteAlerts
};

// The option as the session's configuration gives it; empty without session or value.
QString value(const Orq::Sessions::SessionManagerBase* session, Option option);
// Whether the option's value silences calls, or chat messages.
bool silencesCalls(const QString& value);
bool silencesMessages(const QString& value);

} // namespace AlertOptions
} // namespace Utils
