#pragma once

#include "Utils/Selection/selection_handler_base.h"

#include <QQmlContext> // declares QList<QObject*> as a meta type before any moc output asks for it

namespace Utils {

// Selection of the active communications list; its text is the ids of the sessions' contacts.
class ActiveSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    ActiveSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent);

    QString selectionAsString() const override;
    int itemRole() const override;
    bool isSelectable(const QModelIndex& index) const override;

    // The contacts of the selected sessions, each once.
    Q_INVOKABLE QList<QObject*> selectionAsContacts() const;

public slots:
    // Selects the top session alone when it holds a connected call.
    void activeSelectionSessionLookup();
};

} // namespace Utils
