/*
 * Gives typed access to one settings entry, named by kind and key. Nothing is cached: each read
 * goes through stored() to Settings, with the default for a missing entry. Changes come back
 * through the shared notifier, where onSettingsChanged() picks out its own entry and hands it to
 * the subclass's storedValueChanged(), which emits the typed signal.
 */
#include <Orq/Utils/SettingsValue.h>

namespace Orq {
namespace Utils {

SettingsValueBase::SettingsValueBase(
    int kind, const QString& key, const QVariant& defaultValue, Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Kind(kind)
    , m_Key(key)
    , m_Default(defaultValue)
    , m_Session(session)
{
    connect(Settings::getNotifier(), &SettingsNotifier::settingsChanged, this, &SettingsValueBase::onSettingsChanged);
}

QVariant SettingsValueBase::stored() const
{
    return Settings(Settings::SettingsType(m_Kind)).value(m_Key, m_Default);
}

void SettingsValueBase::store(const QVariant& value)
{
    Settings(Settings::SettingsType(m_Kind)).setValue(m_Key, value);
}

void SettingsValueBase::onSettingsChanged(int kind, const QString& key, const QVariant& value)
{
    if (kind == m_Kind && key == m_Key)
        storedValueChanged(value.isValid() ? value : m_Default);
}

SettingsValueBool::SettingsValueBool(
    int kind, const QString& key, bool defaultValue, Sessions::SessionManagerBase* session, QObject* parent)
    : SettingsValueBase(kind, key, defaultValue, session, parent)
    , m_Default(defaultValue)
{
}

bool SettingsValueBool::getValue() const
{
    return stored().toBool();
}

void SettingsValueBool::setValue(bool value)
{
    // No signal is emitted here; valueChanged() comes only by way of the notifier.
    store(value);
}

void SettingsValueBool::storedValueChanged(const QVariant& value)
{
    emit valueChanged(value.toBool());
}

SettingsValueInt::SettingsValueInt(
    int kind, const QString& key, const QVariant& defaultValue, Sessions::SessionManagerBase* session, QObject* parent)
    : SettingsValueBase(kind, key, defaultValue.toString(), session, parent)
    , m_Default(defaultValue.toString())
{
}

QString SettingsValueInt::getValue() const
{
    return stored().toString();
}

int SettingsValueInt::getIntValue() const
{
    // Text that is no number reads as 0, not as the default.
    return stored().toInt();
}

void SettingsValueInt::setValue(const QString& value)
{
    store(value);
}

void SettingsValueInt::storedValueChanged(const QVariant& value)
{
    emit valueChanged(value.toString());
}

} // namespace Utils
} // namespace Orq
