#pragma once

#include "Utils/Selection/selection_handler_base.h"

namespace Utils {

// Selection of the busy-lamp-field list; its text is the ids of the selected contacts.
class BlfSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    BlfSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent);

    QString selectionAsString() const override;
    int itemRole() const override;
    bool isSelectable(const QModelIndex& index) const override;
};

} // namespace Utils
