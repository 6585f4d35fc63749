import QtQuick 2.5

// The toaster of an incoming call: answer or decline.
CommunicationNotification {
    id: root

    width: implicitWidth + 10
    avatar: "call"
    header: qsTr("Incoming call") + rootWindow.languageChangeProperty

    onIgnoreClicked: {
        if (commsSessionUiData)
            commsSessionUiData.callNotificationIgnored()
    }

    ToasterButton {
        objectName: "acceptButton"
        text: qsTr("Audio") + rootWindow.languageChangeProperty
        Accessible.description: qsTr("Answer") + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicGreen")
        onClicked: {
            if (commsSessionUiData)
                commsSessionUiData.callNotificationAccepted()
        }
    }

    ToasterButton {
        objectName: "declineButton"
        text: qsTr("Decline") + rootWindow.languageChangeProperty
        baseColor: newZorvStyle.getColor("SymbolicRed")
        onClicked: {
            if (commsSessionUiData)
                commsSessionUiData.callNotificationIgnored()
        }
    }
}
