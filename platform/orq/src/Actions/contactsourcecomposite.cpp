/*
 * Presents selected contacts, or the timeline entries chosen in their place, as one action source.
 * Contacts and entries are held by guarded pointers and watched for changes and destruction, and
 * each real change to the selection emits actionsChanged so that providers recompute their
 * commands. Call setContacts before setTimelineEntries, since setContacts also drops the entries.
 */
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/TimelineEntry.h>

namespace Orq {
namespace Actions {

ContactSourceComposite::ContactSourceComposite(const Configuration::Config* /*config*/, QObject* parent)
    : SourceComposite(parent)
{
}

QList<Contacts::IContact*> ContactSourceComposite::contacts() const
{
    QList<Contacts::IContact*> result;
    for (const QPointer<Contacts::IContact>& contact : m_Contacts) {
        if (contact)
            result.append(contact.data());
    }
    return result;
}

// Entries win over contacts: with contact A and entry E set, the result is E alone, and A returns
// once the entries are emptied or deleted.
QList<QObject*> ContactSourceComposite::getSources() const
{
    QList<QObject*> result;
    for (const QPointer<Models::TimelineEntry>& entry : m_Entries) {
        if (entry)
            result.append(entry.data());
    }
    if (!result.isEmpty())
        return result;
    for (Contacts::IContact* contact : contacts())
        result.append(contact);
    return result;
}

void ContactSourceComposite::watch(QObject* source)
{
    if (auto* contact = qobject_cast<Contacts::IContact*>(source)) {
        // A contact's number or address decides which actions apply.
        connect(contact, &Contacts::IContact::changed, this, &Source::actionsChanged);
    }
    // QPointers to the dying object already read null when destroyed is emitted, so whoever
    // recomputes in response no longer sees it.
    connect(source, &QObject::destroyed, this, &Source::actionsChanged);
    connect(source, &QObject::destroyed, this, &SourceComposite::sourceDestroyed);
}

void ContactSourceComposite::setContacts(const QList<Contacts::IContact*>& contacts)
{
    for (const QPointer<Contacts::IContact>& contact : qAsConst(m_Contacts)) {
        if (contact)
            disconnect(contact, nullptr, this, nullptr);
    }
    for (const QPointer<Models::TimelineEntry>& entry : qAsConst(m_Entries)) {
        if (entry)
            disconnect(entry, nullptr, this, nullptr);
    }
    // The entries must go as well, because getSources would otherwise still return them instead of
    // the new contacts.
    m_Entries.clear();
    m_Contacts.clear();
    for (Contacts::IContact* contact : contacts) {
        if (!contact || m_Contacts.contains(contact))
            continue;
        m_Contacts.append(contact);
        watch(contact);
    }
    emit actionsChanged();
}

void ContactSourceComposite::addContact(Contacts::IContact* contact)
{
    if (!contact || m_Contacts.contains(contact))
        return;
    m_Contacts.append(contact);
    watch(contact);
    emit actionsChanged();
}

void ContactSourceComposite::removeContact(Contacts::IContact* contact)
{
    if (!contact || !m_Contacts.removeOne(contact))
        return;
    // Drops every connection that watch made for this contact, so its later changes and its
    // deletion go unheard here.
    disconnect(contact, nullptr, this, nullptr);
    emit actionsChanged();
}

void ContactSourceComposite::setTimelineEntries(const QList<Models::TimelineEntry*>& entries)
{
    // Taken before the entries change, so that the comparison at the end can tell whether the
    // visible sources differ; setting the same entries again stays silent.
    const QList<QObject*> before = getSources();
    for (const QPointer<Models::TimelineEntry>& entry : qAsConst(m_Entries)) {
        if (entry)
            disconnect(entry, nullptr, this, nullptr);
    }
    m_Entries.clear();
    for (Models::TimelineEntry* entry : entries) {
        if (!entry || m_Entries.contains(entry))
            continue;
        m_Entries.append(entry);
        watch(entry);
    }
    // Entries of rooms bring no contacts along: their change alone is news to the actions.
    if (getSources() != before)
        emit actionsChanged();
}

} // namespace Actions
} // namespace Orq
