#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Orq {
namespace Utils {

// Watches one property of an object and emits changed with the new value whenever the property's
// notify signal fires (or, for a dynamic property, whenever it is set). A chained notifier
// watches the property of whatever object its parent notifier currently gives as getAsObject().
class PropertyNotifier : public QObject
{
    Q_OBJECT
public:
    PropertyNotifier(QObject* provider, const char* propertyName, QMetaType::Type type, QObject* parent = nullptr);
    // Chained form: a child of parentNotifier.
    PropertyNotifier(PropertyNotifier* parentNotifier, const char* propertyName, QMetaType::Type type);
    ~PropertyNotifier() override;

    QObject* provider() const { return m_Provider; }
    // Watches another object (null: none, the neutral value) and announces its value.
    void setProvider(QObject* provider);
    const QByteArray& propertyName() const { return m_PropertyName; }
    QMetaType::Type type() const { return m_Type; }

    // The value read through the getter of the notifier's type, so that a subclass that computes
    // one kind of value is heard by every consumer.
    QVariant value();

public slots:
    virtual QVariant getAsVariant();
    virtual QObject* getAsObject();
    virtual QString getAsString();
    virtual int getAsInt();
    virtual bool getAsBool();

signals:
    void changed(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // True from the destruction of the watched object until another one is watched: nothing
    // computed from it may be read any more.
    bool providerGone() const { return m_ProviderGone; }

private slots:
    void onProviderChanged();
    void onProviderDestroyed();
    void onParentNotifierChanged();

private:
    void attach(QObject* provider);
    void detach();
    QVariant rawValue() const;
    QVariant neutralValue() const;

    QPointer<QObject> m_Provider;
    QPointer<PropertyNotifier> m_ParentNotifier;
    QByteArray m_PropertyName;
    QMetaType::Type m_Type;
    QMetaObject::Connection m_NotifyConnection;
    QMetaObject::Connection m_DestroyedConnection;
    bool m_Dynamic = false;
    bool m_ProviderGone = false;
};

// Writes the value of a notifier into a property of a target at once and on every change.
// A child of the target, so it goes with it.
class PropertySetter : public QObject
{
    Q_OBJECT
public:
    PropertySetter(QObject* target, const char* propertyName, PropertyNotifier* notifier);

public slots:
    void apply();

private:
    QPointer<QObject> m_Target;
    QPointer<PropertyNotifier> m_Notifier;
    QByteArray m_PropertyName;
};

} // namespace Utils
} // namespace Orq
