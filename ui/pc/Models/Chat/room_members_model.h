#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QStringList>

namespace Orq {
namespace Contacts {
class Contacts;
}
} // namespace Orq

namespace Models {
namespace Chat {

// The members of a chat room as a checkable list: each shown by its contact's name, ticked to be
// removed from the room.
class RoomMembersModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit RoomMembersModel(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void addMembers(const QStringList& members);
    QStringList checkedMemberJids() const;
    // The number of rows left.
    int removeCheckedMembers();

private:
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    QList<QPair<QString, QString>> m_Members;
    QList<int> m_CheckStates;
};

} // namespace Chat
} // namespace Models
