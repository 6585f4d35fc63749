#pragma once

#include <QMetaType>

namespace YRMClient {

// The library's error codes; the program passes them on to its texts unchanged.
enum YRMLIBERROR : unsigned int {
    NoError = 0,
    CaptureFailed = 1,
    TargetGone = 2,
    ConnectionRefused = 3,
    NotAllowed = 4,
};

// In which step of a share an error came.
enum ErrorType : int { StartError = 0, ConnectError = 1, InitiateError = 2 };

} // namespace YRMClient

Q_DECLARE_METATYPE(YRMClient::YRMLIBERROR)
Q_DECLARE_METATYPE(YRMClient::ErrorType)
