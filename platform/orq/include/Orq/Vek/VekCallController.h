#pragma once

#include <Orq/MediaEngine/CallBase.h>

#include <QObject>

namespace Orq {
namespace Vek {

class VekCallback
{
    Q_GADGET
public:
    // Error codes of the server's call interface.
    enum Error : int {
        NoError = 0,
        MissingCredentials = 1,
        AuthenticationFailed = 2,
        NetworkError = 3,
        InvalidEmail = 6,
        MaximumActiveCalls = 100019,
        ParticipantNotFound = 101002,
        MaximumParticipants = 110649
    };
    Q_ENUM(Error)
};

// Calls placed from the desk phone through the server. The simulated service has no desk phone,
// so a session has none of these; the type is what the user interface connects to when one exists.
class VekCallController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void confirmIncomingCall(Orq::MediaEngine::Call call, Orq::MediaEngine::Call otherCall);
    void requestVekCallErrorDialog(Orq::Vek::VekCallback::Error error);
};

} // namespace Vek
} // namespace Orq
