import QtQuick 2.5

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

    // Shown while the list is longer than the window; its handle can be dragged.
    Item {
        id: scrollBar
        objectName: "scrollBar"
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.top: list.top
        anchors.bottom: list.bottom
        width: 6
        visible: list.visibleArea.heightRatio < 1.0

        readonly property real travel: height - handle.height

        Rectangle {
            id: handle
            width: parent.width
            radius: 3
            height: Math.max(24, list.visibleArea.heightRatio * scrollBar.height)
            y: list.visibleArea.heightRatio < 1.0
               ? list.visibleArea.yPosition / (1.0 - list.visibleArea.heightRatio) * scrollBar.travel : 0
            color: newZorvStyle.getColor("ScrollBar")
        }

        MouseArea {
            anchors.fill: parent
            anchors.leftMargin: -4
            anchors.rightMargin: -3
            property real grab: 0
            onPressed: grab = mouse.y >= handle.y && mouse.y <= handle.y + handle.height
                       ? mouse.y - handle.y : handle.height / 2
            onPositionChanged: scrollTo(mouse.y)
            onClicked: scrollTo(mouse.y)

            function scrollTo(y) {
                var ratio = scrollBar.travel > 0 ? Math.max(0, Math.min(1, (y - grab) / scrollBar.travel)) : 0
                list.contentY = list.originY + ratio * (list.contentHeight - list.height)
            }
        }
    }
}
