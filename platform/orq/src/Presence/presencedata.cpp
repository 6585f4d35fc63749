/*
 * Holds a presence state and status text, and reports changes to listeners and to the contact that
 * is its parent. Changes of state and text go through apply, which drops calls that change
 * nothing; restore bypasses it and writes the fields without a signal.
 */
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

QPixmap PresenceData::getAvatar() const
{
    // The photo comes with what the service knows of the contact that owns this presence.
    const auto* contact = qobject_cast<const Contacts::IContact*>(parent());
    return contact && !contact->info().photo.isNull() ? QPixmap::fromImage(contact->info().photo) : QPixmap();
}

void PresenceData::publishInternalPresence(int state)
{
    publishInternalPresence(state, false);
}

void PresenceData::publishInternalPresence(int state, bool manual)
{
    const bool manualChanged = manual != m_Manual;
    m_Manual = manual;
    // apply would see no difference when just the manual flag changed, so that case is announced
    // here. If the state changes too, apply emits the single signal.
    if (state == m_State && manualChanged)
        emit changed();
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
    // State and text come from here, so setInfo gets this presence's current values along with the
    // avatar.
    info.presenceState = m_State;
    info.statusText = m_StatusText;
    contact->setInfo(info);
}

void PresenceData::setState(int state, const QString& text)
{
    // Cleared before apply, so listeners of changed already read false.
    m_Manual = false;
    apply(state, text);
    setInitialPresenceReceived(true);
}

void PresenceData::restore(int state, const QString& text)
{
    m_State = state;
    m_StatusText = text;
    m_InitialReceived = true;
}

void PresenceData::apply(int state, const QString& text)
{
    if (state == m_State && text == m_StatusText)
        return;
    // Stored before the signal, so listeners read the new values.
    m_State = state;
    m_StatusText = text;
    emit changed();
    // The contact that owns this presence tells its store.
    if (auto* contact = qobject_cast<Contacts::IContact*>(parent()))
        contact->notifyPresenceChanged();
}

} // namespace Presence
} // namespace Orq
