/*
 * Keeps an ordered list of distinct contacts and tells listeners when the list, or a contact in
 * it, changes. The pointers are guarded and not owned: a contact deleted elsewhere turns null in
 * m_Contacts, and contacts() leaves it out. Adding a contact forwards its changed and destroyed
 * signals as this source's own changed, and taking it out cuts those links.
 */
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Contacts/IContact.h>

namespace Orq {
namespace Actions {

ContactSourceComposite::ContactSourceComposite(const Configuration::Config* /*config*/, QObject* parent)
    : Source(parent)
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

void ContactSourceComposite::setContacts(const QList<Contacts::IContact*>& contacts)
{
    for (const QPointer<Contacts::IContact>& contact : qAsConst(m_Contacts)) {
        if (contact)
            disconnect(contact, nullptr, this, nullptr);
    }
    m_Contacts.clear();
    for (Contacts::IContact* contact : contacts) {
        // The duplicate test also keeps each contact connected once; a second connection would
        // send changed twice for one edit.
        if (!contact || m_Contacts.contains(contact))
            continue;
        m_Contacts.append(contact);
        // A contact's number or address decides which actions apply.
        connect(contact, &Contacts::IContact::changed, this, &Source::changed);
        // Guarded pointers are already null when destroyed is emitted, so a listener calling
        // contacts() then no longer gets this contact.
        connect(contact, &QObject::destroyed, this, &Source::changed);
    }
    emit changed();
}

void ContactSourceComposite::addContact(Contacts::IContact* contact)
{
    if (!contact || m_Contacts.contains(contact))
        return;
    m_Contacts.append(contact);
    connect(contact, &Contacts::IContact::changed, this, &Source::changed);
    connect(contact, &QObject::destroyed, this, &Source::changed);
    emit changed();
}

void ContactSourceComposite::removeContact(Contacts::IContact* contact)
{
    if (!contact || !m_Contacts.removeOne(contact))
        return;
    disconnect(contact, nullptr, this, nullptr);
    emit changed();
}

} // namespace Actions
} // namespace Orq
