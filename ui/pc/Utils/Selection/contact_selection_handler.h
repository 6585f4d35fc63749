#pragma once

#include "Utils/Selection/selection_handler_base.h"

#include <Orq/Utils/SharedPointer.h>

#include <QQmlContext> // declares QList<QObject*> as a meta type before any moc output asks for it

namespace Orq {
namespace Contacts {
class Contacts;
}
} // namespace Orq

namespace Utils {

// Selection of the contact list; its text is the ids the contacts store knows the contacts by.
class ContactSelectionHandler : public SelectionHandlerBase
{
    Q_OBJECT
public:
    ContactSelectionHandler(QAbstractItemModel* model, QItemSelectionModel* selectionModel,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent);

    QString selectionAsString() const override;
    int itemRole() const override;
    bool isSelectable(const QModelIndex& index) const override;

    // The selected contacts the remove command may touch, each once.
    QList<QObject*> removableContacts() const;

private:
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
};

} // namespace Utils
