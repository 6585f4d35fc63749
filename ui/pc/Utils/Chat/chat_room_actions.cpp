/*
 * Builds a chat room's context menu and turns its clicks into signals for the controllers and the
 * window helper. The menu stamps the room's address and name on each action, and the slots read
 * them back from sender(), so one object serves many menus without remembering a current room.
 */
#include "Utils/Chat/chat_room_actions.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Comms/window_manager_chat_helper.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/XmppChatController.h>

#include <QMenu>

namespace Utils {

namespace {
const char* const KRoomJid = "roomJid";
const char* const KRoomName = "roomName";
} // namespace

ChatRoomActions::ChatRoomActions(Orq::Controllers::CommsSessionController* commsSessionCtrl,
    Orq::Controllers::XmppChatController* chatCtrl, Utils::WindowManagerChatHelper* chatHelper, QObject* parent)
    : QObject(parent)
{
    // A queued connection can carry the enum argument of createGroupChat only if its type is
    // registered under this name.
    qRegisterMetaType<Orq::Controllers::ChatType::Value>("Orq::Controllers::ChatType::Value");
    // Each collaborator may be null; its signal then has no receiver from here, and the matching
    // entry has no effect.
    if (chatCtrl)
        connect(this, &ChatRoomActions::requestRoomConfig, chatCtrl,
            &Orq::Controllers::XmppChatController::requestRoomConfiguration);
    if (commsSessionCtrl)
        connect(this, &ChatRoomActions::createGroupChat, commsSessionCtrl,
            &Orq::Controllers::CommsSessionController::createGroupChat);
    if (chatHelper)
        connect(this, &ChatRoomActions::deleteRoom, chatHelper, &Utils::WindowManagerChatHelper::deleteRoom);
}

QMenu* ChatRoomActions::createMenu(const QString& roomJid, const QString& roomName, bool owner)
{
    auto* menu = new QMenu;
    QList<QAction*> actions;
    actions << menu->addAction(tr("Join Room"), this, &ChatRoomActions::joinRoom, QKeySequence());
    QAction* edit = menu->addAction(tr("Edit Room"), this, &ChatRoomActions::editRoom, QKeySequence());
    menu->addSeparator();
    QAction* remove = menu->addAction(tr("Delete Room"), this, &ChatRoomActions::onDeleteRoom, QKeySequence());
    edit->setEnabled(owner);
    remove->setEnabled(owner);
    actions << edit << remove;
    // A new action whose slot uses senderRoom() must join this list, or its click finds an empty
    // address and is dropped.
    for (QAction* action : actions) {
        action->setProperty(KRoomJid, roomJid);
        action->setProperty(KRoomName, roomName);
    }
    return menu;
}

QString ChatRoomActions::senderRoom() const
{
    // sender() is null when a slot is called directly instead of through a signal. The empty
    // result then makes the calling slot do nothing.
    APP_ASSERT_RETURN(sender(), QString());
    return sender()->property(KRoomJid).toString();
}

void ChatRoomActions::join(const QString& roomJid)
{
    if (!roomJid.isEmpty())
        emit createGroupChat(roomJid, Orq::Controllers::ChatType::Room);
}

void ChatRoomActions::joinRoom()
{
    join(senderRoom());
}

void ChatRoomActions::editRoom()
{
    const QString roomJid = senderRoom();
    if (!roomJid.isEmpty())
        emit requestRoomConfig(roomJid);
}

void ChatRoomActions::onDeleteRoom()
{
    const QString roomJid = senderRoom();
    // A non-empty address proves that sender() was not null, so it can be used again for the name.
    if (!roomJid.isEmpty())
        emit deleteRoom(roomJid, sender()->property(KRoomName).toString());
}

} // namespace Utils
