import QtQuick 2.5

// The conference-room window (rootWindow: QML::ConferenceRoomAppWindow): the service's outages
// above the room's main view.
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
        anchors.top: errors.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
