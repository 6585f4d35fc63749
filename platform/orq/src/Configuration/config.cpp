/*
 * Holds configuration values by id and signals changes; setValues signals even when the values are
 * the same.
 */
#include <Orq/Configuration/Config.h>

namespace Orq {
namespace Configuration {

void Config::setValue(int id, const QVariant& value)
{
    // A missing id reads as an invalid QVariant, so contains() is needed to let an invalid value
    // be stored as new.
    if (m_Values.contains(id) && m_Values.value(id) == value)
        return;
    m_Values.insert(id, value);
    emit configurationChanged();
}

void Config::setValues(const QHash<int, QVariant>& values)
{
    m_Values = values;
    emit configurationChanged();
}

void Config::clear()
{
    if (m_Values.isEmpty())
        return;
    m_Values.clear();
    emit configurationChanged();
}

} // namespace Configuration
} // namespace Orq
