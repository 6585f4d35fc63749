/*
 * Passes the main window's invitation and guest link commands on to one helper object, made at
 * first use, and tells whether the session has a room. The tooltip needs no helper object: a
 * static function puts it together from the user's own contact and two configuration flags.
 */
#include "libqml/window/main_window.h"

#include "Utils/MainWindow/my_room_helper.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace QML {

Utils::MyRoomHelper* MainWindow::myRoomHelper()
{
    // The session is handed over as the owner when there is one, else the window.
    if (!m_MyRoomHelper)
        m_MyRoomHelper = new Utils::MyRoomHelper(m_Session, m_Session ? static_cast<QObject*>(m_Session) : this);
    return m_MyRoomHelper;
}

void MainWindow::copyInvitation()
{
    myRoomHelper()->copyInvitation();
}

void MainWindow::sendInvitation()
{
    myRoomHelper()->sendInvitation();
}

void MainWindow::getInvitation()
{
    myRoomHelper()->getInvitation();
}

void MainWindow::copyGuestLink()
{
    myRoomHelper()->copyGuestLink();
}

bool MainWindow::hasMyRoom() const
{
    return m_Session && m_Session->myroomController();
}

void MainWindow::myRoomReady()
{
    m_MyRoomReady = true;
    emit myRoomReadyChanged();
}

QString MainWindow::getMyRoomToolTip()
{
    Orq::Sessions::SessionManagerBase* current = m_Session;
    const Orq::Contacts::IContact* own
        = current && current->contactsManager() ? current->contactsManager()->getContact(0) : nullptr;
    const Orq::Configuration::Config* config = current ? current->configuration() : nullptr;
    using Config = Orq::Configuration::ConfigId;
    // Without a configuration both flags read as false.
    const auto flag = [config](Config::Id id) { return config && config->value(id).toBool(); };
    return Utils::MyRoomHelper::getMyRoomInfo(own, flag(Config::ChatRooms), flag(Config::MyRoomPinsPrivate));
}

} // namespace QML
