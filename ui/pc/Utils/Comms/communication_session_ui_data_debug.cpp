/*
 * Opens a debug window for the session's current call, or brings the existing one to the front.
 * Sessions without a call and desk-phone calls get none.
 */
#include "Utils/Comms/communication_session_ui_data.h"

#include "Utils/Base/app_logging.h"
#include "libqml/window/call_debug_window.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

namespace Utils {

void CommunicationSessionUiData::showCallDebugInfoWindow()
{
    if (!m_Session)
        return;
    const Orq::MediaEngine::CallBasePtr call = m_Session->getCall();
    // Desk-phone calls carry no media of this program.
    if (!call || call->getCallType() == Orq::MediaEngine::CallBase::Vek
        || call->getCallType() == Orq::MediaEngine::CallBase::VekConference)
        return;
    if (m_CallDebugWindow) {
        m_CallDebugWindow->showAndActivate();
        return;
    }
    QML::CallDebugWindow* window = QML::CallDebugWindow::create(call);
    // The window closes with the call or with this object, whichever ends first, so it does not
    // stay behind on its own.
    CHECKED_CONNECT(call.data(), &Orq::MediaEngine::CallBase::closed, window, &QWindow::close);
    CHECKED_CONNECT(this, &QObject::destroyed, window, &QWindow::close);
    m_CallDebugWindow = window;
    if (!window->activate())
        APP_LOG(3) << "The call debug window did not load";
}

} // namespace Utils
