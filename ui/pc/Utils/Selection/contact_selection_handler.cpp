/*
 * Reads the contact list's selection in two forms: as ids for a drag and as the contacts that may
 * be removed. Both start from the base class's selection(), which already skips rows without an
 * item and repeated objects.
 */
#include "Utils/Selection/contact_selection_handler.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>

namespace Utils {

ContactSelectionHandler::ContactSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
    , m_Contacts(contacts)
{
}

QString ContactSelectionHandler::selectionAsString() const
{
    QStringList ids;
    // Without the store no id could be looked up again on the drop side.
    if (!m_Contacts)
        return QString();
    const QList<QObject*> objects = selection();
    for (QObject* object : objects) {
        auto* listContact = qobject_cast<Orq::Contacts::IContact*>(object);
        if (!listContact)
            continue;
        // The id is taken from the stored contact, not from the list's own object; a contact the
        // store does not return is left out of the text.
        if (Orq::Contacts::IContact* stored = m_Contacts->storedContact(listContact))
            ids.append(QString::number(stored->getId()));
    }
    return ids.join(QLatin1Char(','));
}

int ContactSelectionHandler::itemRole() const
{
    return Orq::Models::ContactRole;
}

bool ContactSelectionHandler::isSelectable(const QModelIndex&) const
{
    // Keys may stop on group headers too, which is why selectFirstItem() tests the item kind as
    // well.
    return true;
}

QList<QObject*> ContactSelectionHandler::removableContacts() const
{
    QList<QObject*> contacts;
    const QList<QObject*> objects = selection();
    for (QObject* object : objects) {
        auto* contact = qobject_cast<Orq::Contacts::IContact*>(object);
        if (contact && !contact->isReadOnly())
            contacts.append(contact);
    }
    return contacts;
}

} // namespace Utils
