/*
 * Adapts the shared selection base to a list of timeline entries: it names the item role and the
 * row kind that count, and it answers whether the selection holds an entry with news, worked out
 * anew at each call.
 */
#include "Utils/Selection/timeline_selection_handler.h"

#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineEntry.h>

namespace Utils {

TimelineSelectionHandler::TimelineSelectionHandler(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : SelectionHandlerBase(model, selectionModel, parent)
{
}

QString TimelineSelectionHandler::selectionAsString() const
{
    return QString();
}

int TimelineSelectionHandler::itemRole() const
{
    return Orq::Models::TimelineEntryRole;
}

bool TimelineSelectionHandler::isSelectable(const QModelIndex& index) const
{
    return kindOf(index) == Orq::Models::KindTimeline;
}

bool TimelineSelectionHandler::selectionHasAnyMissedEntries() const
{
    const QList<QObject*> objects = selection();
    for (QObject* object : objects) {
        // The cast gives null for an object of another type, which is then passed over.
        auto* entry = qobject_cast<Orq::Models::TimelineEntry*>(object);
        if (entry && entry->hasNewComms())
            return true;
    }
    return false;
}

} // namespace Utils
