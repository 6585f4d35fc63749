import QtQuick 2.5

// What the scenes of one session read of it, in one place. The session's UI object works the
// facts out; reading through here keeps every scene quiet when the UI object is gone.
QtObject {
    id: facts

    property QtObject uiData: null

    readonly property bool hasChat: uiData !== null && uiData.hasChat
    readonly property bool hasCall: uiData !== null && uiData.hasCall
    readonly property bool ringing: uiData !== null && uiData.ringing
    readonly property bool calling: uiData !== null && uiData.calling
    readonly property bool onHold: uiData !== null && uiData.onHold
    readonly property bool connected: uiData !== null && uiData.connected
    readonly property bool microphoneMuted: uiData !== null && uiData.microphoneMuted
    readonly property string callStateText: uiData !== null ? uiData.callStateText : ""
    readonly property string title: uiData !== null ? uiData.title : ""
    readonly property string initials: uiData !== null ? uiData.initials : ""
    readonly property string avatarId: uiData !== null ? uiData.avatarId : ""
    readonly property bool showPhoto: uiData !== null && uiData.profilePictureHelper !== null
                                      && uiData.profilePictureHelper.showProfilePictures !== 0
    // When the call was first connected (milliseconds since the epoch), 0 before.
    readonly property double callStartTime: uiData !== null ? uiData.callStartTime : 0

    // The per-session action of a type (mute, hold, end...), or null where the session has none.
    function action(type) {
        return uiData !== null ? uiData.getCallMenuAction(type) : null
    }

    // The text of an action as a caption: mnemonics dropped ("&Hold Call" reads "Hold Call", "保留(&H)"
    // reads "保留"); the fallback where the action has no text.
    function actionLabel(action, fallback) {
        if (!action || !action.text)
            return fallback
        return action.text.replace(/\s*\(&[^)]\)/g, "").replace(/&(.)/g, "$1")
    }

    // The keys typed on the keypad go to the call as tones.
    function sendDtmf(keys) {
        if (uiData !== null)
            uiData.sendDtmf(keys)
    }

    function answer() {
        if (uiData !== null)
            uiData.answerCall()
    }

    function decline() {
        if (uiData !== null)
            uiData.declineCall()
    }
}
