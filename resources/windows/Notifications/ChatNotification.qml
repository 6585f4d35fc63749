import QtQuick 2.5

// The toaster of an incoming chat message or file transfer: a click opens it.
CommunicationNotification {
    id: root

    // CommunicationNotification::FiletransferNotification
    readonly property int fileTransferType: 2
    readonly property bool fileTransfer: rootWindow.type === fileTransferType
    readonly property date arrived: new Date()

    avatar: "chat"
    clickAccepts: true
    header: (fileTransfer ? qsTr("Incoming file transfer") : qsTr("New message")) + rootWindow.languageChangeProperty
    detail: qmlHelper.formatDateTime(arrived) + rootWindow.languageChangeProperty

    onNotificationClicked: {
        if (commsSessionUiData)
            commsSessionUiData.chatNotificationAccepted()
    }
    onIgnoreClicked: {
        if (commsSessionUiData)
            commsSessionUiData.chatNotificationIgnored()
    }
}
