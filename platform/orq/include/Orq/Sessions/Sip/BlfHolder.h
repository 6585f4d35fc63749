#pragma once

#include <QObject>

namespace Orq {
namespace Controllers {
class BlfController;
}
namespace Sessions {
class SessionManagerBase;
namespace Sip {
namespace Utils {

// The session's busy-lamp-field service: present when the user's service has it; its controller
// becomes available once the service has sent the monitored lines.
class BlfHolder : public QObject
{
    Q_OBJECT
public:
    explicit BlfHolder(SessionManagerBase* session);

    Controllers::BlfController* blfController() const { return m_Controller; }
    bool enabled() const { return true; }

    // Driver of the simulated service: the controller is ready (announced with
    // blfControllerAvailable) or no longer is.
    void setControllerAvailable(bool available);

signals:
    void blfControllerAvailable(bool available);

private:
    Controllers::BlfController* m_Controller;
};

} // namespace Utils
} // namespace Sip
} // namespace Sessions
} // namespace Orq
