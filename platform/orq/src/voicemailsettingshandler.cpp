/*
 * Holds voicemail settings twice, as the server has them and as last reported, and copies the
 * first over the second from the event loop, with a signal for each value that differs. Nothing is
 * reported until a fetch has completed; from then on each server change queues a report.
 */
#include <Orq/Services/VoicemailSettingsHandler.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {
namespace Services {

void VoicemailSettingsHandler::fetchSettings()
{
    // The zero timer lets the caller return before any signal arrives, and with this as its
    // context the call is dropped if the handler is destroyed first.
    QTimer::singleShot(0, this, [this] {
        ORQ_LOG(1) << "Voicemail settings received";
        m_Fetched = true;
        report();
    });
}

void VoicemailSettingsHandler::setServerActive(bool active)
{
    m_ServerActive = active;
    reportLater();
}

void VoicemailSettingsHandler::setServerNoAnswerNumberOfRings(int rings)
{
    m_ServerNoAnswerNumberOfRings = rings;
    reportLater();
}

void VoicemailSettingsHandler::reportLater()
{
    // A client that never asked hears nothing of the server's changes.
    if (m_Fetched)
        QTimer::singleShot(0, this, &VoicemailSettingsHandler::report);
}

void VoicemailSettingsHandler::report()
{
    // Several reports may be queued at once: the first takes the latest values and the others find
    // no difference.
    if (m_Active != m_ServerActive) {
        m_Active = m_ServerActive;
        emit activeChanged(m_Active);
    }
    if (m_NoAnswerNumberOfRings != m_ServerNoAnswerNumberOfRings) {
        m_NoAnswerNumberOfRings = m_ServerNoAnswerNumberOfRings;
        emit noAnswerNumberOfRingsChanged(m_NoAnswerNumberOfRings);
    }
}

} // namespace Services
} // namespace Orq
