/*
 * Takes the requests for active-communication and fixed popups without showing a menu;
 * getButtonEnabled reports a button as disabled whatever its id, and getCommsWindowAction answers
 * null, which its callers have to handle.
 */
#include "menu_handler.h"

#include <QMenu>

namespace Utils {

// Active-communication and fixed popups: built in the next step.
void MenuHandler::showActiveCommsPopupMenu(bool, QPoint)
{
}

void MenuHandler::showAddMenu(QPoint)
{
}

void MenuHandler::showMyRoomMenu(bool)
{
}

void MenuHandler::showContactsMenu()
{
}

void MenuHandler::showOwnContactMenu(bool)
{
}

void MenuHandler::showChatRoomMenu(QString, QString)
{
}

void MenuHandler::showCallHistoryMenu()
{
}

void MenuHandler::showChatHistoryMenu()
{
}

bool MenuHandler::getButtonEnabled(int)
{
    return false;
}

QObject* MenuHandler::getCommsWindowAction(Orq::Controllers::CommunicationSession*, int)
{
    return nullptr;
}

void MenuHandler::showExecutiveCallTransferMenu(Orq::Controllers::CommunicationSession*)
{
}

} // namespace Utils
