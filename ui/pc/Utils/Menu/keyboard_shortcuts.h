#pragma once

#include <QKeySequence>
#include <QObject>

namespace Utils {

// The program's keyboard shortcuts by id. Only the enum is registered, so that an id prints by name.
class KeyboardShortcuts : public QObject
{
    Q_OBJECT
public:
    // Fixed at 32 bits: callers pass any stored integer, in range or not.
    enum Shortcut : int {
        sNone = 0,
        sUndo = 1,
        sRedo = 2,
        sCopy = 3,
        sCut = 4,
        sPaste = 5,
        sSelectAll = 6,
        sFind = 7,
        sFindAgain = 8,
        sMinimize = 9,
        sCloseWindow = 10,
        sSelectNextTab = 11,
        sSelectPreviousTab = 12,
        sNextWindow = 13,
        sPreviousWindow = 14,
        sZoomIn = 15,
        sZoomOut = 16,
        sAlwaysOnTop = 17,
        sSignOut = 18,
        sPreferences = 19,
        sHelp = 20,
        sQuit = 21,
        sNewContact = 22,
        sSetAsFavorite = 23,
        sDeleteContact = 24,
        sNewGroup = 25,
        sMoveFirst = 26,
        sMoveLast = 27,
        sPullCall = 28,
        sParkCall = 29,
        sRetrieveParkedCall = 30,
        sSaveProfile = 31,
        sDoNotDisturb = 32,
        sChat = 33,
        sCall = 34,
        sVekCall = 35,
        sVideoCall = 36,
        sJoinRoom = 37,
        sInviteToMyRoom = 38,
        sEmail = 39,
        sViewProfile = 40,
        sCallVoiceMail = 41,
        sVekCallVoiceMail = 42,
        sVideoCallVoiceMail = 43,
        sMute = 44,
        sVolumeUp = 45,
        sVolumeDown = 46,
        sHoldCall = 47,
        sInCallDialpad = 48,
        sTransferToExecutive = 49,
        sOpenShareSelector = 50,
        sStopShare = 51,
        sAnswerIncomingCallWithAudio = 52,
        sAnswerIncomingCallWithVideo = 53,
        sDeclineIncomingCall = 54,
        sSendFile = 55,
        sPresenceAvailable = 56,
        sPresenceAway = 57,
        sPresenceBusy = 58,
        sPresenceOffline = 59,
        sContacts = 60,
        sDialpad = 61,
        sEnterpriseDirectory = 62,
        sMyRoom = 63,
        sWebLinks = 64,
        sHub = 65,
        sHistoryChats = 66,
        sHistoryCalls = 67,
        sHistoryVoicemails = 68,
        sShowMainWindow = 69,
        sShowSessionDebugWindow = 70,
        sShowStyleView = 71,
        sStyleViewToggleFontSelector = 72,
        sShowXmppDebugConsole = 73,
        sShowCallDebugInfoWindow = 74,
        sCallDebugRenderSwitch = 75,
        sUploadLogs = 76,
        sCrashClient = 77
    };
    Q_ENUM(Shortcut)

    // Built anew on every call; empty for sNone, for the voice-mail ids and for an unknown id.
    static QKeySequence getShortcut(Shortcut shortcut);
};

} // namespace Utils
