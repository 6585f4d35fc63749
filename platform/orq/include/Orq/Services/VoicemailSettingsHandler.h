#pragma once

#include <QObject>

namespace Orq {
namespace Services {

// The user's voicemail settings on the server: whether voice messaging takes calls and after how
// many rings an unanswered call goes to it. Unknown (off) until the server has answered
// fetchSettings; from then on the server reports every change.
class VoicemailSettingsHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks the server for the settings; the answer comes from the event loop, and each value that
    // differs from what the client knew is announced with its change signal.
    void fetchSettings();

    bool getActive() const { return m_Active; }
    int getNoAnswerNumberOfRings() const { return m_NoAnswerNumberOfRings; }
    bool isFetched() const { return m_Fetched; }

    // Drivers of the simulated service: the settings as the server holds them, changed elsewhere (a
    // web portal, the phone's voicemail menu). Reported to a client that has fetched them.
    void setServerActive(bool active);
    void setServerNoAnswerNumberOfRings(int rings);
    bool serverActive() const { return m_ServerActive; }
    int serverNoAnswerNumberOfRings() const { return m_ServerNoAnswerNumberOfRings; }

signals:
    void activeChanged(bool active);
    void noAnswerNumberOfRingsChanged(int rings);

private:
    void reportLater();
    void report();

    // The demo server's voice messaging takes calls after three rings.
    static constexpr int KDefaultRings = 3;
    bool m_Fetched = false;
    bool m_Active = false;
    int m_NoAnswerNumberOfRings = KDefaultRings;
    bool m_ServerActive = true;
    int m_ServerNoAnswerNumberOfRings = KDefaultRings;
};

} // namespace Services
} // namespace Orq
