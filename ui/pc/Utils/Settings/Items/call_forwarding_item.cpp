/*
 * Puts a property front on one forwarding service object. Reads and writes pass straight through
 * to the object and its change signals come back as the item's own, so the setters here announce
 * nothing themselves. The object is held by a QPointer: once it is gone, reads answer false or
 * empty text and writes do nothing.
 */
#include "call_forwarding_item.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Services/CallSettingsObject.h>

namespace Utils {
namespace Settings {

using Orq::Services::CallSettingsObject;

CallForwardingItem::CallForwardingItem(
    CallSettingsObject* object, PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::CallForwarding, provider, textId, parent)
    , m_CallSettingsObject(object)
{
    if (!object)
        return;
    CHECKED_CONNECT(object, &CallSettingsObject::activeChanged, this, &CallForwardingItem::activeChanged);
    CHECKED_CONNECT(object, &CallSettingsObject::forwardToPhoneNumberChanged, this,
        &CallForwardingItem::forwardToPhoneNumberChanged);
    // The ring count is a number in the service and text in the item, so this signal needs
    // converting where the other two are forwarded as they are.
    CHECKED_CONNECT(object, &CallSettingsObject::numberOfRingsChanged, this,
        [this](int rings) { emit numberOfRingsChanged(QString::number(rings)); });
}

CallSettingsObject* CallForwardingItem::getCallSettingsObject() const
{
    return m_CallSettingsObject;
}

bool CallForwardingItem::getActive() const
{
    return m_CallSettingsObject && m_CallSettingsObject->getActive();
}

QString CallForwardingItem::getForwardToPhoneNumber() const
{
    return m_CallSettingsObject ? m_CallSettingsObject->getForwardToPhoneNumber() : QString();
}

bool CallForwardingItem::getUseNumberOfRings() const
{
    // A negative count marks a kind that does not count rings: 0 answers true, -1 false.
    return m_CallSettingsObject && m_CallSettingsObject->getNumberOfRings() >= 0;
}

QString CallForwardingItem::getNumberOfRings() const
{
    return m_CallSettingsObject ? QString::number(m_CallSettingsObject->getNumberOfRings()) : QString();
}

void CallForwardingItem::setActive(bool active)
{
    if (m_CallSettingsObject)
        m_CallSettingsObject->setActive(active);
}

void CallForwardingItem::setForwardToPhoneNumber(const QString& number)
{
    if (m_CallSettingsObject)
        m_CallSettingsObject->setForwardToPhoneNumber(number);
}

void CallForwardingItem::setNumberOfRings(const QString& rings)
{
    if (m_CallSettingsObject)
        m_CallSettingsObject->setNumberOfRings(rings.toInt());
}

} // namespace Settings
} // namespace Utils
