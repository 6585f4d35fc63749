import QtQuick 2.5

// The conference-room window (rootWindow: QML::ConferenceRoomAppWindow): the service's outages
// above the meeting in progress, or the room's main view while there is none (the screen saver
// while nobody uses the room).
Rectangle {
    id: root

    readonly property bool resting: rootWindow.screensaverHandler !== null
                                    && rootWindow.screensaverHandler.screensaverActive

    color: newZorvStyle.getColor("conferenceRoomBackground")

    CRSessionErrorsBox {
        id: errors
        objectName: "sessionErrorsBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: rootWindow.errorInfoModel
    }

    CRMainView {
        objectName: "mainView"
        visible: !rootWindow.meetingActive && !root.resting
        anchors.top: errors.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    CRScreensaver {
        objectName: "screensaver"
        visible: !rootWindow.meetingActive && root.resting
        anchors.fill: parent
    }

    CRCommunicationView {
        objectName: "communicationView"
        visible: rootWindow.meetingActive
        anchors.top: errors.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
