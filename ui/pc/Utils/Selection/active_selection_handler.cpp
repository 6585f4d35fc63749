/*
 * Turns the selected rows of the active communications list into contact ids or contacts, and can
 * select the top row when its call is connected. The base class handles clicks and keys; the
 * overrides tell it which role holds a row's session and which rows a key may stop on. Both
 * readers build on selection(), so a session reaches them once.
 */
#include "Utils/Selection/active_selection_handler.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/Roles.h>

#include <QAbstractItemModel>
#include <QItemSelectionModel>

namespace Utils {

ActiveSelectionHandler::ActiveSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

QString ActiveSelectionHandler::selectionAsString() const
{
    QStringList ids;
    const QList<QObject*> objects = selection();
    for (QObject* object : objects) {
        auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(object);
        if (!session)
            continue;
        // A session without a contact is left out, so there can be fewer ids than selected rows.
        // Contacts 12 and 40 give "12,40".
        if (Orq::Contacts::IContact* contact = session->getContact())
            ids.append(QString::number(contact->getId()));
    }
    return ids.join(QLatin1Char(','));
}

int ActiveSelectionHandler::itemRole() const
{
    return Orq::Models::SessionRole;
}

bool ActiveSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return kindOf(index) == Orq::Models::KindActiveComm;
}

QList<QObject*> ActiveSelectionHandler::selectionAsContacts() const
{
    QList<QObject*> contacts;
    const QList<QObject*> objects = selection();
    for (QObject* object : objects) {
        auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(object);
        if (!session)
            continue;
        QObject* contact = session->getContact();
        // selection() drops repeated sessions, not repeated contacts, so two sessions with the
        // same contact are merged here.
        if (contact && !contacts.contains(contact))
            contacts.append(contact);
    }
    return contacts;
}

void ActiveSelectionHandler::activeSelectionSessionLookup()
{
    APP_LOG(2) << "Looking for a comm session to be selected";
    APP_ASSERT(model() && selectionModel());
    const QModelIndex first = model()->index(0, 0);
    // The index is invalid when the list is empty. Only row 0 is tried; a connected call further
    // down is not searched for.
    if (!first.isValid())
        return;
    auto* session = qobject_cast<Orq::Controllers::CommunicationSession*>(first.data(itemRole()).value<QObject*>());
    if (!session || !session->callActive())
        return;
    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    if (!call || call->getCallState() != Orq::MediaEngine::CallBase::Connected)
        return;

    APP_LOG(2) << "Found comm session to be selected!";
    // The same steps as a Ctrl click and then a plain click, leaving the current row alone.
    selectionModel()->select(
        first, selectionModel()->isSelected(first) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
    // Leaves row 0 as the only selected row whichever way the toggle went. If it already was, the
    // toggle has just deselected it, so selectionChanged is emitted even though the outcome is the
    // same.
    selectionModel()->select(first, QItemSelectionModel::ClearAndSelect);
}

} // namespace Utils
