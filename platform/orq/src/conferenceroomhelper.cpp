/*
 * Keeps the conference-room settings in memory, indexed by key, as read from the store at
 * construction. Reads use this copy; writes reach the store only when asked to persist.
 */
#include <Orq/Settings.h>
#include <Orq/Utils/ConferenceRoomHelper.h>

#include "orqlog.h"

namespace Orq {
namespace Utils {

namespace {

QString storeKey(int key)
{
    return QStringLiteral("confroom/%1").arg(key);
}

} // namespace

ConferenceRoomHelper::ConferenceRoomHelper(QObject* parent)
    : QObject(parent)
{
    const Settings store(Settings::ConfRoomSettings);
    for (int key = 0; key < KeyCount; ++key)
        m_Values[key] = store.value(storeKey(key));
}

QVariant ConferenceRoomHelper::value(int key) const
{
    return key >= 0 && key < KeyCount ? m_Values[key] : QVariant();
}

void ConferenceRoomHelper::setValue(int key, const QVariant& value, bool persist)
{
    if (key < 0 || key >= KeyCount) {
        ORQ_LOG(3) << "No conference-room setting " << key;
        return;
    }
    // Stored before the comparison below, so a value set earlier without persist can still be
    // saved by setting it again, though no signal follows.
    if (persist) {
        Settings store(Settings::ConfRoomSettings);
        store.setValue(storeKey(key), value);
    }
    if (m_Values[key] == value)
        return;
    m_Values[key] = value;
    emit valueChanged(key, value);
}

int ConferenceRoomHelper::getCalendarType() const
{
    return m_Values[CalendarType].toInt();
}

bool ConferenceRoomHelper::isValidConfiguration() const
{
    return !m_Values[UserName].toString().isEmpty();
}

bool ConferenceRoomHelper::isValidCalendarConfiguration() const
{
    const int type = getCalendarType();
    // CalendarNone needs no room calendar; any other type needs a non-empty one.
    return type == CalendarNone || !m_Values[RoomCalendar].toString().isEmpty();
}

} // namespace Utils
} // namespace Orq
