import QtQuick 2.5

// What the scenes of one session read of it, in one place: its flags, its call and the call's
// state, the title and the initials for the avatars. Reading through here keeps every scene
// quiet when the session or its call is gone.
QtObject {
    id: facts

    property QtObject uiData: null

    readonly property QtObject session: uiData && uiData.session ? uiData.session : null
    readonly property QtObject helper: uiData && uiData.commsSessionUiHelper ? uiData.commsSessionUiHelper : null
    readonly property int sessionState: session && session.state !== undefined ? session.state : 0
    readonly property bool hasChat: (sessionState & 1) !== 0
    readonly property bool hasCall: (sessionState & 2) !== 0 && call !== null
    readonly property bool isGroup: (sessionState & 8) !== 0
    readonly property QtObject call: session && session.call ? session.call : null
    readonly property int callState: call && call.callState !== undefined ? call.callState : 0
    readonly property bool incoming: session && session.incoming !== undefined ? session.incoming : false
    readonly property bool ringing: hasCall && (callState === 2 || callState === 12)
    readonly property bool calling: hasCall && (callState === 1 || callState === 11)
    readonly property bool onHold: hasCall && callState >= 7 && callState <= 10
    readonly property bool connected: hasCall && (callState === 3 || callState === 5)
    readonly property bool microphoneMuted: call && call.microphoneMuted !== undefined ? call.microphoneMuted : false
    readonly property string title: uiData ? uiData.title : ""
    readonly property string callStateText: hasCall && helper ? helper.getCallStateText(callState) : ""

    function initialsOf(name) {
        var words = name.replace(/[(),]/g, " ").split(/\s+/).filter(function (w) { return w.length > 0 })
        if (words.length === 0)
            return ""
        if (words.length === 1)
            return words[0].charAt(0).toUpperCase()
        return (words[0].charAt(0) + words[words.length - 1].charAt(0)).toUpperCase()
    }

    // The per-session action of a type (mute, hold, end...), or null where the session has none.
    function action(type) {
        if (!uiData || typeof uiData.getCallMenuAction !== "function")
            return null
        return uiData.getCallMenuAction(type)
    }

    // The text of an action as a caption: mnemonics dropped ("&Hold Call" reads "Hold Call"); the
    // fallback where the action has no text.
    function actionLabel(action, fallback) {
        if (!action || !action.text)
            return fallback
        return action.text.replace(/&(.)/g, "$1")
    }

    function answer() {
        if (call) {
            if (typeof call.acceptAudioOnly === "function")
                call.acceptAudioOnly()
            else if (typeof call.accept === "function")
                call.accept()
        }
        if (uiData)
            uiData.callNotificationAccepted()
    }

    function decline() {
        if (call && typeof call.decline === "function")
            call.decline()
        if (uiData)
            uiData.callNotificationIgnored()
    }
}
