import QtQuick 2.5

// The toaster of an incoming call: who calls, and answer or decline.
CommunicationNotification {
    id: root

    // Orq::MediaEngine::CallBase's call types, video states and the automatic answer's "none".
    readonly property int vekCall: 2
    readonly property int audioConference: 3
    readonly property int videoConference: 4
    readonly property int vekConference: 5
    readonly property int updatingVideo: 3

    readonly property var call: session ? session.call : null
    readonly property string callerName: call ? qmlHelper.formatPhoneNumber(call.callerName) : ""
    readonly property string phoneNumber: call ? qmlHelper.formatPhoneNumber(call.phoneNumber) : ""
    readonly property int callType: call ? call.callType : 0
    readonly property bool videoUpdating: call !== null && call.videoState === updatingVideo
    readonly property bool videoCall: call !== null && call.isVideo
    // Video only where the call offers it, the service allows it and a camera is there.
    readonly property bool showVideoButton: rootWindow.videoAnswerOffered
    readonly property bool groupCall: (commsSessionUiData !== null && commsSessionUiData.group)
                                      || callType === audioConference || callType === videoConference
                                      || callType === vekConference
    readonly property bool vekType: callType === vekCall || callType === vekConference
    readonly property int autoAnswerIn: call ? call.answerAfterRemainingTime : -1

    readonly property string headerText: {
        if (groupCall)
            return callerName !== "" ? qsTr("Group Call (%1)").arg(callerName) : qsTr("Group Call")
        if (executiveCall)
            return qsTr("Executive Call (%1)").arg(rootWindow.executiveName !== "" ? rootWindow.executiveName
                                                                                   : rootWindow.peerName)
        return rootWindow.peerName
    }
    readonly property bool executiveCall: call !== null && call.isExecutiveCall
    readonly property string incomingText: {
        var incoming = qsTr("Incoming call")
        // The header of an executive call names the executive: this line names who calls.
        if (executiveCall)
            return rootWindow.peerName !== "" ? qsTr("%1 - %2").arg(rootWindow.peerName).arg(incoming) : incoming
        if (phoneNumber === "" || headerText === phoneNumber)
            return incoming
        return qsTr("%1 - %2").arg(phoneNumber).arg(incoming)
    }

    avatar: "call"
    initials: contact ? contact.initials : ""
    // The person's photo, unless the user has switched photos off.
    avatarId: contact && commsSessionUiData !== null && commsSessionUiData.profilePictureHelper !== null
              && commsSessionUiData.profilePictureHelper.showProfilePictures !== 0 ? contact.avatar : ""
    header: headerText + rootWindow.languageChangeProperty
    detail: incomingText + rootWindow.languageChangeProperty
    message: autoAnswerIn !== -1
             ? qsTr("Auto-accepted in %1").arg(qmlHelper.formatDurationinMsecs(autoAnswerIn))
               + rootWindow.languageChangeProperty
             : ""
    accessibleName: (videoCall ? qsTr("Incoming video call, %1") : qsTr("Incoming call, %1")).arg(headerText)
                    + rootWindow.languageChangeProperty

    onIgnoreClicked: {
        if (commsSessionUiData)
            commsSessionUiData.callNotificationIgnored()
    }

    textRightInset: cornerButtonsWidth
    cornerButtons: [
        ToasterIconButton {
            objectName: "chatButton"
            visible: rootWindow.chatOffered
            source: "qrc:/windows/MainWindow/chat_normal.png"
            toolTip: qsTr("Chat") + rootWindow.languageChangeProperty
            onClicked: rootWindow.startChat()
        },
        ToasterIconButton {
            objectName: "moreInformationButton"
            visible: rootWindow.moreInformationOffered
            enabled: rootWindow.moreInformationAvailable
            label: "i"
            toolTip: rootWindow.moreInformationToolTip + rootWindow.languageChangeProperty
            onClicked: rootWindow.showMoreInformation()
        }
    ]

    ToasterButton {
        id: videoButton
        objectName: "videoButton"
        visible: root.showVideoButton
        text: qsTr("Video") + rootWindow.languageChangeProperty
        Accessible.description: qsTr("Answer with Video") + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicGreen")
        onClicked: {
            if (root.call)
                root.call.accept()
            if (commsSessionUiData)
                commsSessionUiData.callNotificationAccepted()
        }
    }

    ToasterButton {
        objectName: "acceptButton"
        visible: !root.videoUpdating
        text: (root.vekType ? qsTr("Accept") : qsTr("Audio")) + rootWindow.languageChangeProperty
        Accessible.description: (root.showVideoButton ? qsTr("Answer with audio only")
                                                      : (root.vekType ? qsTr("Accept") : qsTr("Answer")))
                                + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicGreen")
        onClicked: {
            if (root.call)
                root.call.acceptAudioOnly()
            if (commsSessionUiData)
                commsSessionUiData.callNotificationAccepted()
        }
    }

    ToasterButton {
        objectName: "declineButton"
        text: qsTr("Decline") + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicRed")
        onClicked: {
            if (root.call) {
                if (root.videoUpdating)
                    root.call.acceptAudioOnly()
                else
                    root.call.decline()
            }
            if (commsSessionUiData)
                commsSessionUiData.callNotificationIgnored()
        }
    }
}
