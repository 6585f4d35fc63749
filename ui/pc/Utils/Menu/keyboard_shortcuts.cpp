/*
 * Maps a shortcut id to a key sequence through one range check and one large switch. The sequence
 * starts out empty and at most one case overwrites it, so an id that is out of range, is sNone or
 * has had its chord removed comes back empty instead of failing. All paths meet again at the same
 * log record, which names the id through the enum's meta-object data, and at the same return.
 * Nothing is kept between calls, and nothing here compares one chord with another, so a new chord
 * has to be checked by hand against those already in the switch.
 */
#include "Utils/Menu/keyboard_shortcuts.h"

#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QMetaEnum>

// Records of the lookup name the function alone, without its signature.
#define SHORTCUT_LOG(level)                                                                                            \
    ZQ::Core::Logging::ApacheLogger(__FILE__, __LINE__, "Utils::KeyboardShortcuts::getShortcut", (level), "AppLogger")

namespace Utils {

namespace {

// Modifiers occupy the high bits of a key combination and the key code the low bits, so OR-ing
// them packs a chord into the single integer that QKeySequence takes. With Qt::CTRL as 0x04000000
// and Qt::SHIFT as 0x02000000, CtrlShift | Qt::Key_F is 0x06000000 | 0x46 = 0x06000046.
const int CtrlShift = Qt::CTRL | Qt::SHIFT;
const int CtrlAlt = Qt::CTRL | Qt::ALT;
const int CtrlAltShift = Qt::CTRL | Qt::ALT | Qt::SHIFT;
// No named key: the style view's chord uses the raw code.
const int StyleViewKey = 0x96;

// Formats a value as scope, enum name and key: 3 gives Utils::KeyboardShortcuts::Shortcut(sCopy).
// It takes a plain int so that a value outside the enum can be printed too.
QString enumText(int value)
{
    // This compiles only because the class registers the enum with Q_ENUM.
    const QMetaEnum metaEnum = QMetaEnum::fromType<KeyboardShortcuts::Shortcut>();
    const char* key = metaEnum.valueToKey(value);
    // valueToKey returns null for a value the enum does not have, and the number then takes the
    // place of the name, so 200 ends in Shortcut(200).
    return QStringLiteral("%1::%2(%3)")
        .arg(QLatin1String(metaEnum.scope()), QLatin1String(metaEnum.enumName()),
            key ? QLatin1String(key) : QString::number(value));
}

} // namespace

// The range is checked before the switch because callers may hand in any integer. An id in range
// selects one case, which builds its sequence either from one of Qt's standard keys or from a
// packed chord.
QKeySequence KeyboardShortcuts::getShortcut(Shortcut shortcut)
{
    QKeySequence sequence;
    // The cast to unsigned lets one comparison reject both ends: -1 becomes 4294967295, which is
    // above 77, just as 78 is. The bound is the last enumerator, so an id added after sCrashClient
    // is refused until the bound moves with it.
    if (static_cast<unsigned int>(shortcut) > static_cast<unsigned int>(sCrashClient)) {
        SHORTCUT_LOG(4) << "Trying to get shortcut for nonexistent key (" << int(shortcut) << "), giving empty";
    } else {
        // Each id from 0 to 77 has a label and there is no default, so a compiler that warns about
        // unhandled enumerators can point out an id added without a case.
        switch (shortcut) {
        case sNone:
            break;
        // A standard key leaves the choice of chord to Qt, which follows the conventions of the
        // running platform. Ids that are built from explicit keys instead have the same definition
        // everywhere.
        case sUndo:
            sequence = QKeySequence(QKeySequence::Undo);
            break;
        case sRedo:
            sequence = QKeySequence(QKeySequence::Redo);
            break;
        case sCopy:
            sequence = QKeySequence(QKeySequence::Copy);
            break;
        case sCut:
            sequence = QKeySequence(QKeySequence::Cut);
            break;
        case sPaste:
            sequence = QKeySequence(QKeySequence::Paste);
            break;
        case sSelectAll:
            sequence = QKeySequence(QKeySequence::SelectAll);
            break;
        case sFind:
            sequence = QKeySequence(QKeySequence::Find);
            break;
        case sFindAgain:
            sequence = QKeySequence(QKeySequence::FindNext);
            break;
        case sMinimize:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_M);
            break;
        case sCloseWindow:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_W);
            break;
        case sSelectNextTab:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Tab);
            break;
        case sSelectPreviousTab:
            sequence = QKeySequence(CtrlShift | Qt::Key_Tab);
            break;
        case sNextWindow:
            sequence = QKeySequence(CtrlAlt | Qt::Key_Right);
            break;
        case sPreviousWindow:
            sequence = QKeySequence(CtrlAlt | Qt::Key_Left);
            break;
        case sZoomIn:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Plus);
            break;
        case sZoomOut:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Minus);
            break;
        case sAlwaysOnTop:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_T);
            break;
        case sSignOut:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_O);
            break;
        // Qt has no binding for this standard key on some platforms, Windows among them, and the
        // sequence is then empty although the id is valid.
        case sPreferences:
            sequence = QKeySequence(QKeySequence::Preferences);
            break;
        case sHelp:
            sequence = QKeySequence(QKeySequence::HelpContents);
            break;
        case sQuit:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Q);
            break;
        case sNewContact:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_N);
            break;
        case sSetAsFavorite:
            sequence = QKeySequence(CtrlShift | Qt::Key_F);
            break;
        case sDeleteContact:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Delete);
            break;
        case sNewGroup:
            sequence = QKeySequence(CtrlShift | Qt::Key_N);
            break;
        case sMoveFirst:
            sequence = QKeySequence(CtrlShift | Qt::Key_Up);
            break;
        case sMoveLast:
            sequence = QKeySequence(CtrlShift | Qt::Key_Down);
            break;
        // The three parking actions share the P key and differ only in their modifiers, so
        // changing the modifiers of one can make it collide with another.
        case sPullCall:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_P);
            break;
        case sParkCall:
            sequence = QKeySequence(CtrlShift | Qt::Key_P);
            break;
        case sRetrieveParkedCall:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_P);
            break;
        case sSaveProfile:
            sequence = QKeySequence(QKeySequence::Save);
            break;
        case sDoNotDisturb:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_D);
            break;
        // The digits with Ctrl form one row: 1 to 6 start a communication and 7 to 9 deal with an
        // incoming call. Inviting to the own room adds Shift to the 5 that joins a room.
        case sChat:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_1);
            break;
        case sCall:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_2);
            break;
        case sVekCall:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_3);
            break;
        case sVideoCall:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_4);
            break;
        case sJoinRoom:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_5);
            break;
        case sInviteToMyRoom:
            sequence = QKeySequence(CtrlShift | Qt::Key_5);
            break;
        case sEmail:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_6);
            break;
        case sViewProfile:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_I);
            break;
        // These ids stay valid and pass the range check, but their shared branch only logs and
        // leaves the sequence empty, so a caller gets no chord to bind.
        case sCallVoiceMail:
        case sVekCallVoiceMail:
        case sVideoCallVoiceMail:
            SHORTCUT_LOG(2) << "Voice mail shortcuts removed for now on Windows";
            break;
        case sMute:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Space);
            break;
        // The same arrow keys with Shift added belong to sMoveFirst and sMoveLast.
        case sVolumeUp:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Up);
            break;
        case sVolumeDown:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_Down);
            break;
        case sHoldCall:
            sequence = QKeySequence(CtrlShift | Qt::Key_H);
            break;
        case sInCallDialpad:
            sequence = QKeySequence(CtrlShift | Qt::Key_I);
            break;
        case sTransferToExecutive:
            sequence = QKeySequence(CtrlShift | Qt::Key_T);
            break;
        case sOpenShareSelector:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_U);
            break;
        case sStopShare:
            sequence = QKeySequence(CtrlShift | Qt::Key_U);
            break;
        case sAnswerIncomingCallWithAudio:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_7);
            break;
        case sAnswerIncomingCallWithVideo:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_8);
            break;
        case sDeclineIncomingCall:
            sequence = QKeySequence(Qt::CTRL | Qt::Key_9);
            break;
        case sSendFile:
            sequence = QKeySequence(CtrlShift | Qt::Key_S);
            break;
        case sPresenceAvailable:
            sequence = QKeySequence(CtrlShift | Qt::Key_A);
            break;
        // Ctrl+Shift+A already belongs to sPresenceAvailable, hence the Y.
        case sPresenceAway:
            sequence = QKeySequence(CtrlShift | Qt::Key_Y);
            break;
        case sPresenceBusy:
            sequence = QKeySequence(CtrlShift | Qt::Key_B);
            break;
        case sPresenceOffline:
            sequence = QKeySequence(CtrlShift | Qt::Key_O);
            break;
        case sContacts:
            sequence = QKeySequence(CtrlShift | Qt::Key_C);
            break;
        case sDialpad:
            sequence = QKeySequence(CtrlShift | Qt::Key_D);
            break;
        case sEnterpriseDirectory:
            sequence = QKeySequence(CtrlShift | Qt::Key_E);
            break;
        case sMyRoom:
            sequence = QKeySequence(CtrlShift | Qt::Key_R);
            break;
        case sWebLinks:
            sequence = QKeySequence(CtrlShift | Qt::Key_W);
            break;
        case sHub:
            // Shares its chord with sStopShare.
            sequence = QKeySequence(CtrlShift | Qt::Key_U);
            break;
        case sHistoryChats:
            sequence = QKeySequence(CtrlShift | Qt::Key_F1);
            break;
        case sHistoryCalls:
            sequence = QKeySequence(CtrlShift | Qt::Key_F2);
            break;
        case sHistoryVoicemails:
            sequence = QKeySequence(CtrlShift | Qt::Key_F3);
            break;
        case sShowMainWindow:
            sequence = QKeySequence(CtrlShift | Qt::Key_M);
            break;
        case sShowSessionDebugWindow:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_N);
            break;
        // The raw code is packed like a named key: 0x0E000000 | 0x96 = 0x0E000096.
        case sShowStyleView:
            sequence = QKeySequence(CtrlAltShift | StyleViewKey);
            break;
        case sStyleViewToggleFontSelector:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_F);
            break;
        case sShowXmppDebugConsole:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_X);
            break;
        case sShowCallDebugInfoWindow:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_I);
            break;
        case sCallDebugRenderSwitch:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_R);
            break;
        case sUploadLogs:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_U);
            break;
        case sCrashClient:
            sequence = QKeySequence(CtrlAltShift | Qt::Key_F10);
            break;
        }
    }
    // Reached by rejected ids as well, which therefore leave two records, the second with the bare
    // number and an empty sequence. PortableText keeps the key names the same whatever the
    // language of the user interface.
    SHORTCUT_LOG(1) << "Shortcut for " << enumText(shortcut) << " is " << sequence.toString(QKeySequence::PortableText);
    return sequence;
}

} // namespace Utils
