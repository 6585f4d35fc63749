#pragma once

#include <Orq/Settings.h>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Utils {

// Shared by the value objects: follows one key of one store kind through the notifier.
class SettingsValueBase : public QObject
{
    Q_OBJECT
public:
    SettingsValueBase(int kind, const QString& key, const QVariant& defaultValue, Sessions::SessionManagerBase* session,
        QObject* parent);

    int kind() const { return m_Kind; }
    const QString& key() const { return m_Key; }

protected:
    QVariant stored() const;
    void store(const QVariant& value);
    virtual void storedValueChanged(const QVariant& value) = 0;

private:
    void onSettingsChanged(int kind, const QString& key, const QVariant& value);

    int m_Kind;
    QString m_Key;
    QVariant m_Default;
    Sessions::SessionManagerBase* m_Session;
};

// The live value of one boolean key.
class SettingsValueBool : public SettingsValueBase
{
    Q_OBJECT
public:
    SettingsValueBool(int kind, const QString& key, bool defaultValue, Sessions::SessionManagerBase* session = nullptr,
        QObject* parent = nullptr);

    bool getValue() const;

public slots:
    virtual void setValue(bool value);

signals:
    void valueChanged(bool value);

protected:
    void storedValueChanged(const QVariant& value) override;

private:
    bool m_Default;
};

// The live value of one key carried as text.
class SettingsValueInt : public SettingsValueBase
{
    Q_OBJECT
public:
    SettingsValueInt(int kind, const QString& key, const QVariant& defaultValue,
        Sessions::SessionManagerBase* session = nullptr, QObject* parent = nullptr);

    QString getValue() const;
    int getIntValue() const;

public slots:
    virtual void setValue(const QString& value);

signals:
    void valueChanged(const QString& value);

protected:
    void storedValueChanged(const QVariant& value) override;

private:
    QString m_Default;
};

} // namespace Utils
} // namespace Orq
