#pragma once

#include <Orq/Controllers/ChatInterface.h>

#include <QObject>

class QMenu;

namespace Orq {
namespace Controllers {
class CommsSessionController;
class XmppChatController;
} // namespace Controllers
} // namespace Orq

namespace Utils {

class WindowManagerChatHelper;

// The menu of one chat room in the rooms list: join, edit, delete. The room travels with each
// entry as its "roomJid" and "roomName" properties.
class ChatRoomActions : public QObject
{
    Q_OBJECT
public:
    ChatRoomActions(Orq::Controllers::CommsSessionController* commsSessionCtrl,
        Orq::Controllers::XmppChatController* chatCtrl, Utils::WindowManagerChatHelper* chatHelper, QObject* parent);

    // A new menu without parent; the caller shows and deletes it. Only a room's owner may change or
    // delete it: for anyone else those entries are greyed.
    QMenu* createMenu(const QString& roomJid, const QString& roomName, bool owner = true);

    // Opens the room's group chat; an empty address does nothing.
    void join(const QString& roomJid);

signals:
    void requestRoomConfig(QString roomJid);
    void createGroupChat(QString roomJid, Orq::Controllers::ChatType::Value type);
    void deleteRoom(QString roomJid, QString roomName);

public slots:
    void joinRoom();
    void editRoom();
    void onDeleteRoom();

private:
    QString senderRoom() const;
};

} // namespace Utils
