/*
 * Serves the selection of a list whose rows hold contacts: the base class gathers the contact
 * objects through itemRole(), and selectionAsString() joins their ids.
 */
#include "Utils/Selection/blf_selection_handler.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Models/Roles.h>

namespace Utils {

BlfSelectionHandler::BlfSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

QString BlfSelectionHandler::selectionAsString() const
{
    QStringList ids;
    const QList<QObject*> objects = selection();
    for (QObject* object : objects) {
        if (auto* contact = qobject_cast<Orq::Contacts::IContact*>(object))
            ids.append(QString::number(contact->getId()));
    }
    return ids.join(QLatin1Char(','));
}

int BlfSelectionHandler::itemRole() const
{
    return Orq::Models::ContactRole;
}

bool BlfSelectionHandler::isSelectable(const QModelIndex& index) const
{
    // Limits keyboard moves only; select() does not ask this, so a click can still select a row of
    // another kind.
    return kindOf(index) == Orq::Models::KindContact;
}

} // namespace Utils
