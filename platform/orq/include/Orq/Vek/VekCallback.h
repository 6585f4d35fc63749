#pragma once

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
        // The server refused the request; its code and text come with it.
        ServerError = 5,
        InvalidEmail = 6,
        MaximumActiveCalls = 100019,
        ParticipantNotFound = 101002,
        MaximumParticipants = 110649
    };
    Q_ENUM(Error)
};

} // namespace Vek
} // namespace Orq
