#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVector>

namespace Orq {
namespace Controllers {
class XmppChatController;
}
namespace Models {

// The rooms the room server listed at the last fetch, one row each.
class ChatRoomsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        RoomJidRole = Qt::UserRole + 1,
        RoomNameRole,
        MembersOnlyRole,
        PasswordProtectedRole,
        IsOwnerRole,
        SubjectRole
    };
    Q_ENUM(Roles)

    struct Row
    {
        QString jid;
        QString name;
        QString subject;
        bool membersOnly = false;
        bool passwordProtected = false;
        bool owner = false;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(const QVector<Row>& rows);
    void clear();

private:
    QVector<Row> m_Rows;
};

// The rooms list as the user sees it: sorted by name and filtered by the typed text.
class ChatRoomsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    ChatRoomsFilter(ChatRoomsModel* rooms, Controllers::XmppChatController* controller);

    Q_INVOKABLE QString roomJid(int row) const;
    Q_INVOKABLE QString roomName(int row) const;

public slots:
    // Empties the list and asks the server for it again.
    void clearAndFetchRooms();

private:
    ChatRoomsModel* m_Rooms;
    Controllers::XmppChatController* m_Controller;
};

} // namespace Models
} // namespace Orq
