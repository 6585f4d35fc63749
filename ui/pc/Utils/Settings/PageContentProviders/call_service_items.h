#pragma once

#include "Utils/Settings/settings_vocabulary.h"

namespace Orq {
namespace Services {
class CallSettingsObject;
}
} // namespace Orq

namespace Utils {
namespace Settings {

class SettingsItem;

// Busy while the service waits for the server; the error text under the item while the server's last
// answer was a refusal, until its next answer without one.
void bindCallServiceRequest(
    Orq::Services::CallSettingsObject* object, SettingsItem* item, SettingsItemTextId::Value errorTextId);

// A switch of the page bound to an on/off service of the server. Only the user's change goes to the
// server: the state the server reports back, a refused change's old state included, is only shown.
void bindCallServiceSwitch(
    Orq::Services::CallSettingsObject* object, SettingsItem* item, SettingsItemTextId::Value errorTextId);

} // namespace Settings
} // namespace Utils
