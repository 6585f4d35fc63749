/*
 * Makes, shows and places the BLF window that accompanies the main window. createBlfWindow builds
 * it once session, configuration and contacts allow it, showBlfWindow then relies on it being
 * there, and both finish in placeBlfWindow, which lines it up with the main window's frame.
 */
#include "libqml/window/main_window.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Calls/team_telephony_settings.h"
#include "Utils/Comms/communications_window_manager.h"
#include "libqml/components/blf_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>

namespace QML {

namespace {

// A null session, or one without a configuration, reads as off. createBlfWindow leans on that:
// after a true answer it dereferences m_Session without a further test.
bool configured(const Orq::Sessions::SessionManagerBase* session, Orq::Configuration::ConfigId::Id id)
{
    const Orq::Configuration::Config* config = session ? session->configuration() : nullptr;
    return config && config->value(id).toBool();
}

} // namespace

BlfWindow* MainWindow::getBlfWindow() const
{
    return m_BlfWindow;
}

void MainWindow::createBlfWindow(bool blfAvailable)
{
    APP_LOG(2) << "blfAvailable: " << blfAvailable;
    if (!blfAvailable || m_BlfWindow || !configured(m_Session, Orq::Configuration::ConfigId::TeamTelephony))
        return;
    Orq::Contacts::Contacts* contacts = m_Session->contactsManager().data();
    if (!contacts)
        return;
    using namespace Utils::TeamTelephonySettings;
    m_BlfWindow = new BlfWindow(contacts->getModel(Orq::Contacts::Contacts::MonitoredLines), m_Session, m_MenuHandler,
        m_ProvidersFactory, m_CommsWindowManager, isOn(m_Session, KAlwaysOnTop),
        configured(m_Session, Orq::Configuration::ConfigId::CallTransfer), nullptr);
    placeBlfWindow();
}

void MainWindow::showBlfWindow()
{
    APP_ASSERT(m_BlfWindow);
    Utils::TeamTelephonySettings::set(m_Session, Utils::TeamTelephonySettings::KShowWindow, true);
    m_BlfWindow->showAndActivate();
    placeBlfWindow();
}

// With StartMinimized on, both the placing and the preferences update are skipped, whichever
// caller asked.
void MainWindow::placeBlfWindow()
{
    if (!m_BlfWindow || configured(m_Session, Orq::Configuration::ConfigId::StartMinimized))
        return;
    m_BlfWindow->positionNextTo(frameGeometry());
    m_BlfWindow->preferencesChanged();
}

} // namespace QML
