import QtQuick 2.5
import Kelvandor.Controls 2.0

// The add-ins that wait for the user's decision (addinsModel of QML::ConnectorNotification).
Rectangle {
    id: root

    width: 640
    height: 320
    color: newZorvStyle.getColor("AppNotificationBackground")

    ListView {
        id: list
        objectName: "addinsList"
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: addinsModel

        // Deciding: Enable and Disable buttons. Otherwise one Enabled check box per add-in.
        property bool useAcceptanceButtons: true

        delegate: ConnectorRow {
            width: list.width
            acceptanceMode: list.useAcceptanceButtons
        }
    }

    ScrollBar {
        objectName: "scrollBar"
        anchors.right: parent.right
        anchors.top: list.top
        anchors.bottom: list.bottom
        flickable: list
        theme: newZorvStyle
    }
}
