#pragma once

#include <Orq/Utils/PropertyNotifier.h>

#include <functional>

namespace Utils {

// A property notifier whose object and boolean values may be computed instead of read from the
// watched property; the other getters still answer from the property, and so do these once the
// watched object has been destroyed.
class PropertyNotifier11 : public Orq::Utils::PropertyNotifier
{
    Q_OBJECT
public:
    PropertyNotifier11(Orq::Utils::PropertyNotifier* parentNotifier, const char* propertyName, QMetaType::Type type);
    PropertyNotifier11(QObject* provider, const char* propertyName, QMetaType::Type type, QObject* parent);
    ~PropertyNotifier11() override;

    void setGetAsObject(const std::function<QObject*()>& callback);
    void setGetAsBool(const std::function<bool()>& callback);

    QObject* getAsObject() override;
    bool getAsBool() override;

private:
    std::function<QObject*()> m_GetAsObject;
    std::function<bool()> m_GetAsBool;
};

} // namespace Utils
