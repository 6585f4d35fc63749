#pragma once

#include "Utils/Selection/selection_handler_base.h"

namespace Utils {

// Selection of the history list.
class TimelineSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    TimelineSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent);

    // History entries are not dragged: always empty.
    QString selectionAsString() const override;
    int itemRole() const override;
    bool isSelectable(const QModelIndex& index) const override;

    // Whether any selected entry still has communications the user has not seen.
    Q_INVOKABLE bool selectionHasAnyMissedEntries() const;
};

} // namespace Utils
