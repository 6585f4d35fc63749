/*
 * Keeps a copy of the client's settings as text by key, filled in one go by setSettingCache and
 * then updated entry by entry.
 */
#include <Orq/Actions/ActionId.h>
#include <Orq/ApiProvider/Controller.h>

#include "orqlog.h"

namespace Orq {
namespace ApiProvider {

void Controller::settingChanged(QString key, QString value)
{
    ORQ_LOG(0) << "API provider: setting " << key << " changed to " << value;
    m_SettingCache.insert(key, value);
}

void Controller::setSettingCache(QMap<QString, QString> items)
{
    ORQ_LOG(0) << "API provider: " << int(items.size()) << " settings reported";
    // Replaces the whole cache: a key absent from items is gone afterwards, the default dial
    // service included.
    m_SettingCache = items;
}

// Stores the action as a service name: VekCall becomes "CallFromPhone", and an action not listed
// here becomes "None".
void Controller::updateSettingCacheForDefaultDialService(int actionId)
{
    QString service;
    switch (actionId) {
    case Actions::ActionIds::Call:
        service = QStringLiteral("Call");
        break;
    case Actions::ActionIds::VideoCall:
        service = QStringLiteral("VideoCall");
        break;
    case Actions::ActionIds::VekCall:
        service = QStringLiteral("CallFromPhone");
        break;
    default:
        service = QStringLiteral("None");
        break;
    }
    ORQ_LOG(0) << "API provider: default dial service " << service;
    m_SettingCache.insert(KDefaultDialServiceKey, service);
}

} // namespace ApiProvider
} // namespace Orq
