#pragma once

#include <QObject>

namespace Utils {

// What a session's UI shows and where; QML writes the values as CommsUIDefs.ShownInWindow and so on.
class CommsUIDefs
{
    Q_GADGET
public:
    enum CommsUIState : int {
        CommsNone = 0,
        CommsChat = 1,
        CommsAudioCall = 2,
        CommsRemoteVideo = 3,
        CommsLocalVideo = 4,
        CommsShare = 5
    };
    Q_ENUM(CommsUIState)

    enum UiShowMode : int { NoUiShown = 0, ShownInWindow = 1, ShownInTab = 2 };
    Q_ENUM(UiShowMode)
};

} // namespace Utils

Q_DECLARE_METATYPE(Utils::CommsUIDefs::CommsUIState)
Q_DECLARE_METATYPE(Utils::CommsUIDefs::UiShowMode)
