import QtQuick 2.5

// The conference-room window (rootWindow: QML::ConferenceRoomAppWindow): the service's outages
// above the meeting in progress, or the room's main view while there is none.
Rectangle {
    id: root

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
        visible: !rootWindow.meetingActive
        focus: visible
        anchors.top: errors.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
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
