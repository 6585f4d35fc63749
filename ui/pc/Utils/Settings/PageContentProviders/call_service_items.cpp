#include "call_service_items.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/settings_item.h"

#include <Orq/Services/CallSettingsObject.h>

namespace Utils {
namespace Settings {

using Orq::Services::CallSettingsObject;

void bindCallServiceRequest(CallSettingsObject* object, SettingsItem* item, SettingsItemTextId::Value errorTextId)
{
    CHECKED_CONNECT(object, &CallSettingsObject::doneChanged, item, [item](bool done) { item->setWaiting(!done); });
    item->setWaiting(!object->getDone());
    CHECKED_CONNECT(object, &CallSettingsObject::errorChanged, item, [item, errorTextId](int error, int, QString) {
        item->setErrorTextId(error != CallSettingsObject::NoError ? errorTextId : SettingsItemTextId::NoError);
    });
    CHECKED_CONNECT(object, &QObject::destroyed, item, &QObject::deleteLater);
}

void bindCallServiceSwitch(CallSettingsObject* object, SettingsItem* item, SettingsItemTextId::Value errorTextId)
{
    // The item reports every change of its state, the server's own as well: a state the service
    // already holds is no request, or a refusal would be sent back at once and accepted.
    CHECKED_CONNECT(item, &SettingsItem::onChanged, object, [object](bool on) {
        if (on != object->getActive())
            object->setActive(on);
    });
    CHECKED_CONNECT(object, &CallSettingsObject::activeChanged, item, &SettingsItem::setOn);
    bindCallServiceRequest(object, item, errorTextId);
}

} // namespace Settings
} // namespace Utils
