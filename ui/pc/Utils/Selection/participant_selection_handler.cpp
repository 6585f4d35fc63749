/*
 * Serves the selection of a participant list; the base class does the work, and the overrides
 * supply the role and the row kind.
 */
#include "Utils/Selection/participant_selection_handler.h"

#include <Orq/Models/Roles.h>

namespace Utils {

ParticipantSelectionHandler::ParticipantSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

QString ParticipantSelectionHandler::selectionAsString() const
{
    return QString();
}

int ParticipantSelectionHandler::itemRole() const
{
    return Orq::Models::ParticipantRole;
}

bool ParticipantSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return kindOf(index) == Orq::Models::KindParticipant;
}

QList<QObject*> ParticipantSelectionHandler::selectionAsParticipantsList() const
{
    // Objects come as selection() found them under ParticipantRole, with no cast to filter them.
    return selection();
}

} // namespace Utils
