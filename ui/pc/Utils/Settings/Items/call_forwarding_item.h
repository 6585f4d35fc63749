#pragma once

#include "Utils/Settings/settings_item.h"

#include <QPointer>

namespace Orq {
namespace Services {
class CallSettingsObject;
}
} // namespace Orq

namespace Utils {
namespace Settings {

// One kind of call forwarding: its on state, its destination and, for the kinds that count them,
// the rings before it takes the call. Every value is read from and written to the server's
// service object; the item keeps none of its own.
class CallForwardingItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(bool active READ getActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString forwardToPhoneNumber READ getForwardToPhoneNumber WRITE setForwardToPhoneNumber NOTIFY
            forwardToPhoneNumberChanged)
    Q_PROPERTY(bool useNumberOfRings READ getUseNumberOfRings CONSTANT)
    Q_PROPERTY(QString numberOfRings READ getNumberOfRings WRITE setNumberOfRings NOTIFY numberOfRingsChanged)

public:
    CallForwardingItem(Orq::Services::CallSettingsObject* object, PageContentProvider* provider,
        SettingsItemTextId::Value textId, QObject* parent);

    Orq::Services::CallSettingsObject* getCallSettingsObject() const;

    bool getActive() const;
    QString getForwardToPhoneNumber() const;
    bool getUseNumberOfRings() const;
    QString getNumberOfRings() const;

public slots:
    void setActive(bool active);
    void setForwardToPhoneNumber(const QString& number);
    // A text that is no number is sent as 0.
    void setNumberOfRings(const QString& rings);

signals:
    void activeChanged(bool active);
    void forwardToPhoneNumberChanged(QString forwardToPhoneNumber);
    void numberOfRingsChanged(QString numberOfRings);

private:
    QPointer<Orq::Services::CallSettingsObject> m_CallSettingsObject;
};

} // namespace Settings
} // namespace Utils
