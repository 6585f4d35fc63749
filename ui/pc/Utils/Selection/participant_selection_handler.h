#pragma once

#include "Utils/Selection/selection_handler_base.h"

#include <QQmlContext> // declares QList<QObject*> as a meta type before any moc output asks for it

namespace Utils {

// Selection of a communications window's participant list.
class ParticipantSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    ParticipantSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent);

    // Participants are not dragged: always empty.
    QString selectionAsString() const override;
    int itemRole() const override;
    bool isSelectable(const QModelIndex& index) const override;

    Q_INVOKABLE QList<QObject*> selectionAsParticipantsList() const;
};

} // namespace Utils
