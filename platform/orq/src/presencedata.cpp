#include <Orq/Contacts/IContact.h>
#include <Orq/Presence/PresenceData.h>

namespace Orq {
namespace Presence {

PresenceData::PresenceData(QObject* parent)
    : QObject(parent)
{
}

void PresenceData::setInitialPresenceReceived(bool received)
{
    if (received == m_InitialReceived)
        return;
    m_InitialReceived = received;
    emit initialPresenceReceivedChanged();
}

void PresenceData::publishInternalPresence(int state)
{
    apply(state, m_StatusText);
}

void PresenceData::setStatusText(const QString& text)
{
    apply(m_State, text);
}

void PresenceData::setAvatarPath(const QString& path)
{
    auto* contact = qobject_cast<Contacts::IContact*>(parent());
    if (!contact)
        return;
    Contacts::ContactInfo info = contact->info();
    info.avatar = path;
    info.presenceState = m_State;
    info.statusText = m_StatusText;
    contact->setInfo(info);
}

void PresenceData::setState(int state, const QString& text)
{
    apply(state, text);
    setInitialPresenceReceived(true);
}

void PresenceData::apply(int state, const QString& text)
{
    if (state == m_State && text == m_StatusText)
        return;
    m_State = state;
    m_StatusText = text;
    emit changed();
    // The contact that owns this presence tells its store.
    if (auto* contact = qobject_cast<Contacts::IContact*>(parent()))
        contact->notifyPresenceChanged();
}

} // namespace Presence
} // namespace Orq
