#pragma once

#include <QAbstractListModel>
#include <QVector>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Models {

// The people who asked to see the user's availability and wait for an answer, oldest first. The
// rows answer the roles of a contact list.
class PresenceRequestList : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PresenceRequestList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Contacts::IContact* contactAt(int row) const { return m_Rows.value(row); }
    void append(Contacts::IContact* contact);
    // False when the contact is not waiting here.
    bool remove(Contacts::IContact* contact);
    // A requester's name or address changed.
    void contactChanged(Contacts::IContact* contact);

private:
    QVector<Contacts::IContact*> m_Rows;
};

} // namespace Models
} // namespace Orq
