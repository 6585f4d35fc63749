/*
 * Caches the reported settings: a single change inserts or overwrites one key, while a full report
 * replaces the map, dropping keys it lacks.
 */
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
    m_SettingCache = items;
}

} // namespace ApiProvider
} // namespace Orq
