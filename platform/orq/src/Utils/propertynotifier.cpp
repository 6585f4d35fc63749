/*
 * Watches one property of an object and emits changed() with its value, converted to a chosen
 * type. The provider is given directly or taken from a parent notifier whose own property holds
 * the object, so notifiers chain along a path of objects. attach() and detach() keep the
 * connections matched to the current provider, and the getters read the property afresh through
 * rawValue(). PropertySetter sits at the end of such a chain and copies each new value into a
 * property of its target.
 */
#include <Orq/Utils/PropertyNotifier.h>

#include "orqlog.h"

#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QMetaMethod>
#include <QMetaProperty>

namespace Orq {
namespace Utils {

PropertyNotifier::PropertyNotifier(QObject* provider, const char* propertyName, QMetaType::Type type, QObject* parent)
    : QObject(parent)
    , m_PropertyName(propertyName)
    , m_Type(type)
{
    attach(provider);
}

PropertyNotifier::PropertyNotifier(PropertyNotifier* parentNotifier, const char* propertyName, QMetaType::Type type)
    : QObject(parentNotifier)
    , m_ParentNotifier(parentNotifier)
    , m_PropertyName(propertyName)
    , m_Type(type)
{
    if (!parentNotifier) {
        ORQ_LOG(4) << "PropertyNotifier without parent notifier for " << m_PropertyName;
        return;
    }
    connect(parentNotifier, &PropertyNotifier::changed, this, &PropertyNotifier::onParentNotifierChanged);
    attach(parentNotifier->getAsObject());
}

PropertyNotifier::~PropertyNotifier()
{
    detach();
}

QVariant PropertyNotifier::value()
{
    switch (m_Type) {
    case QMetaType::Bool:
        return getAsBool();
    case QMetaType::Int:
        return getAsInt();
    case QMetaType::QString:
        return getAsString();
    case QMetaType::QObjectStar:
        return QVariant::fromValue(getAsObject());
    default:
        return getAsVariant();
    }
}

QVariant PropertyNotifier::getAsVariant()
{
    QVariant v = rawValue();
    const bool plainType
        = m_Type != QMetaType::UnknownType && m_Type != QMetaType::QObjectStar && m_Type != QMetaType::QVariant;
    // A stored "12" read as Int becomes 12. A value whose type has no conversion to the wanted one
    // is returned as it is.
    if (v.isValid() && plainType && v.userType() != int(m_Type) && v.canConvert(int(m_Type)))
        v.convert(int(m_Type));
    return v;
}

QObject* PropertyNotifier::getAsObject()
{
    return rawValue().value<QObject*>();
}

QString PropertyNotifier::getAsString()
{
    return getAsVariant().toString();
}

int PropertyNotifier::getAsInt()
{
    return getAsVariant().toInt();
}

bool PropertyNotifier::getAsBool()
{
    // An object property reads true while it holds an object.
    if (m_Type == QMetaType::QObjectStar)
        return getAsObject() != nullptr;
    return getAsVariant().toBool();
}

bool PropertyNotifier::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees all events of the provider, so type and property name are both checked. The
    // event itself goes on to the provider.
    if (m_Dynamic && watched == m_Provider && event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == m_PropertyName)
        onProviderChanged();
    return QObject::eventFilter(watched, event);
}

void PropertyNotifier::setProvider(QObject* provider)
{
    attach(provider);
    // attach() clears the flag only for a real object. Setting null on purpose is not a lost
    // provider, so it is cleared here.
    if (!provider)
        m_ProviderGone = false;
    emit changed(value());
}

void PropertyNotifier::onProviderChanged()
{
    emit changed(value());
}

void PropertyNotifier::onProviderDestroyed()
{
    detach();
    m_ProviderGone = true;
    // The provider is only a QObject by now, and a getter of a subclass may reach into what it
    // was: the neutral value goes out without asking any getter.
    emit changed(neutralValue());
}

// These match what value() gives without a provider, so a listener gets the same result from the
// signal as from asking.
QVariant PropertyNotifier::neutralValue() const
{
    switch (m_Type) {
    case QMetaType::Bool:
        return false;
    case QMetaType::Int:
        return 0;
    case QMetaType::QString:
        return QString();
    case QMetaType::QObjectStar:
        return QVariant::fromValue<QObject*>(nullptr);
    default:
        return QVariant();
    }
}

void PropertyNotifier::onParentNotifierChanged()
{
    // When the parent loses its provider, getAsObject() gives null here, this notifier detaches in
    // turn and its own children follow through changed(). The signal goes out even if the object
    // stayed the same.
    QObject* provider = m_ParentNotifier ? m_ParentNotifier->getAsObject() : nullptr;
    if (provider != m_Provider)
        attach(provider);
    emit changed(value());
}

void PropertyNotifier::attach(QObject* provider)
{
    // The old provider has to be released first; otherwise its changes would still arrive here,
    // and its connection handles would be overwritten.
    detach();
    m_Provider = provider;
    if (!provider)
        return;
    m_ProviderGone = false;
    const QMetaObject* meta = provider->metaObject();
    const int index = meta->indexOfProperty(m_PropertyName.constData());
    if (index >= 0) {
        const QMetaProperty property = meta->property(index);
        // A declared property without a notify signal gets no change connection: its value is
        // current when asked for, but changes are not announced.
        if (property.hasNotifySignal()) {
            // The notify signal is known only at run time as a QMetaMethod, so the slot must be
            // one too. onProviderChanged() has to remain a slot without parameters under this
            // name, or the lookup fails.
            const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("onProviderChanged()"));
            m_NotifyConnection = connect(provider, property.notifySignal(), this, slot);
        }
    } else {
        // Not declared: a dynamic property, now or once it is set.
        m_Dynamic = true;
        provider->installEventFilter(this);
    }
    m_DestroyedConnection = connect(provider, &QObject::destroyed, this, &PropertyNotifier::onProviderDestroyed);
}

void PropertyNotifier::detach()
{
    disconnect(m_NotifyConnection);
    disconnect(m_DestroyedConnection);
    // Must come before m_Provider is cleared, since the filter is removed through it.
    if (m_Dynamic && m_Provider)
        m_Provider->removeEventFilter(this);
    m_Dynamic = false;
    m_Provider = nullptr;
}

QVariant PropertyNotifier::rawValue() const
{
    return m_Provider ? m_Provider->property(m_PropertyName.constData()) : QVariant();
}

PropertySetter::PropertySetter(QObject* target, const char* propertyName, PropertyNotifier* notifier)
    : QObject(target)
    , m_Target(target)
    , m_Notifier(notifier)
    , m_PropertyName(propertyName)
{
    if (!target || !notifier) {
        ORQ_LOG(4) << "PropertySetter needs a target and a notifier for " << m_PropertyName;
        return;
    }
    connect(notifier, &PropertyNotifier::changed, this, &PropertySetter::apply);
    // Applied at once, so the target need not wait for the first change to get the current value.
    apply();
}

void PropertySetter::apply()
{
    if (m_Target && m_Notifier)
        m_Target->setProperty(m_PropertyName.constData(), m_Notifier->value());
}

} // namespace Utils
} // namespace Orq
