#include "Utils/Base/property_notifier_11.h"

#include <utility>

namespace Utils {

PropertyNotifier11::PropertyNotifier11(
    Orq::Utils::PropertyNotifier* parentNotifier, const char* propertyName, QMetaType::Type type)
    : Orq::Utils::PropertyNotifier(parentNotifier, propertyName, type)
{
}

PropertyNotifier11::PropertyNotifier11(
    QObject* provider, const char* propertyName, QMetaType::Type type, QObject* parent)
    : Orq::Utils::PropertyNotifier(provider, propertyName, type, parent)
{
}

PropertyNotifier11::~PropertyNotifier11() = default;

void PropertyNotifier11::setGetAsObject(const std::function<QObject*()>& callback)
{
    // Swapped in, so that the old callable dies only after the new one is in place.
    std::function<QObject*()> copy(callback);
    std::swap(m_GetAsObject, copy);
}

void PropertyNotifier11::setGetAsBool(const std::function<bool()>& callback)
{
    std::function<bool()> copy(callback);
    std::swap(m_GetAsBool, copy);
}

// The callbacks run from a copy: one may replace itself while it runs. They compute from the
// provider, so once it is destroyed they are not asked.
QObject* PropertyNotifier11::getAsObject()
{
    const std::function<QObject*()> callback = m_GetAsObject;
    return callback && !providerGone() ? callback() : Orq::Utils::PropertyNotifier::getAsObject();
}

bool PropertyNotifier11::getAsBool()
{
    const std::function<bool()> callback = m_GetAsBool;
    return callback && !providerGone() ? callback() : Orq::Utils::PropertyNotifier::getAsBool();
}

} // namespace Utils
