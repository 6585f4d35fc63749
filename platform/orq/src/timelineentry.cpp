#include <Orq/Models/TimelineEntry.h>

namespace Orq {
namespace Models {

TimelineEntry::TimelineEntry(int entryType, int direction, const QDateTime& time, int duration,
    Contacts::IContact* contact, const QString& displayName, const QString& address, bool isNew, QObject* parent)
    : QObject(parent)
    , m_Type(entryType)
    , m_Direction(direction)
    , m_Time(time)
    , m_Duration(duration)
    , m_Contact(contact)
    , m_DisplayName(displayName)
    , m_Address(address)
    , m_New(isNew)
{
}

QString TimelineEntry::displayName() const
{
    if (m_Contact)
        return m_Contact->displayName();
    return m_DisplayName.isEmpty() ? m_Address : m_DisplayName;
}

void TimelineEntry::markRead()
{
    if (!m_New)
        return;
    m_New = false;
    emit changed();
}

QObject* TimelineEntry::contactObject() const
{
    return m_Contact.data();
}

} // namespace Models
} // namespace Orq
