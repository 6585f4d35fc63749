#include "conf_room_error_info_model.h"

#include <QCoreApplication>

namespace Models {

ConfRoomErrorInfoModel::ConfRoomErrorInfoModel(
    Orq::Sessions::SessionManagerBase* session, bool combineSipAndXmpp, QObject* parent)
    : ErrorInfoModel(session, combineSipAndXmpp, parent)
{
}

void ConfRoomErrorInfoModel::addData(const Data& entry)
{
    if (entry.id < Network || entry.id > XMPPAndSIP)
        return;
    ErrorInfoModel::addData(entry);
}

void ConfRoomErrorInfoModel::setDataTexts(Data& entry)
{
    switch (entry.id) {
    case Network:
        entry.title = QCoreApplication::translate("Models::ConfRoomErrorInfoModel",
            "All network-based features are unavailable. Check your network connection. If the problem persists, "
            "contact your administrator.",
            "ERROR");
        break;
    case SIP:
        entry.title = QCoreApplication::translate("Models::ConfRoomErrorInfoModel",
            "Calls are currently unavailable. If the problem persists, contact your administrator.", "ERROR");
        break;
    case XMPP:
        entry.title = QCoreApplication::translate("Models::ConfRoomErrorInfoModel",
            "Chat is currently unavailable. If the problem persists, contact your administrator.", "ERROR");
        break;
    case XMPPAndSIP:
        entry.title = QCoreApplication::translate("Models::ConfRoomErrorInfoModel",
            "Calls and chat are currently unavailable. If the problem persists, contact your administrator.", "ERROR");
        break;
    default:
        break;
    }
}

} // namespace Models
