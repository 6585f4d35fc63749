import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Utils 2.0

// One monitored team line: its lamp, the person's name and, while it rings, who calls, with the
// pick-up button where the service allows picking up.
Item {
    id: row
    objectName: "blfRow"

    property QtObject line
    property int baseHeight: 26
    property bool selected: false
    property bool last: false
    readonly property int lineState: line ? line.blfState : 0
    readonly property bool ringing: lineState === Contact.BlfIncomingCall
    readonly property bool canPickUp: ringing && rootWindow.allowPickup
    // The person's name once known (the directory names lines of people outside the contacts),
    // else what the service calls the line.
    readonly property string name: line ? line.name : ""
    // Who calls the line; read again whenever the callers change.
    readonly property string caller: {
        rootWindow.ringingAccessibleText
        return line && ringing ? rootWindow.getBlfAlertedContactTooltip(line.id) : ""
    }

    signal pressed(int modifiers)

    // The ids a drag carries: a call's where it carries one, else the contacts'.
    function draggedIds(event) {
        var call = event.getDataAsString("application/zorv.activecomm.contact")
        return call !== "" ? call : event.getDataAsString("application/zorv.contact")
    }

    height: ringing ? baseHeight + 16 : baseHeight

    Accessible.role: Accessible.ListItem
    Accessible.name: name

    Rectangle {
        anchors.fill: parent
        color: row.selected ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.14)
             : area.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.06)
             : "transparent"
    }

    // A ringing line draws the eye with a slow pulse of its own colour.
    Rectangle {
        objectName: "blfRingingWash"
        anchors.fill: parent
        visible: row.ringing
        color: newZorvStyle.getColor("SymbolicOrange")
        opacity: 0
        SequentialAnimation on opacity {
            running: row.ringing
            loops: Animation.Infinite
            NumberAnimation { to: 0.22; duration: 500; easing.type: Easing.InOutQuad }
            NumberAnimation { to: 0.04; duration: 500; easing.type: Easing.InOutQuad }
        }
    }

    // A running call dragged here can be handed on to the line.
    DropArea {
        id: drop
        objectName: "blfDropArea"
        property bool allowed: false
        anchors.fill: parent
        keys: ["application/zorv.contact", "application/zorv.activecomm.contact"]
        onEntered: {
            allowed = blfContactsDragDropHandler.checkDropAllowed(row.line, row.draggedIds(drag))
            drag.accepted = allowed
        }
        onExited: allowed = false
        onDropped: {
            if (allowed)
                blfContactsDragDropHandler.handleDrop(row.line, row.draggedIds(drop))
            allowed = false
            drop.accept(Qt.CopyAction)
        }
    }

    Rectangle {
        anchors.fill: parent
        visible: drop.allowed && drop.containsDrag
        color: "transparent"
        border.width: 1
        border.color: newZorvStyle.getColor("HighlightBackground")
    }

    Image {
        id: lamp
        objectName: "blfLamp"
        anchors.left: parent.left
        anchors.leftMargin: 8
        y: (row.baseHeight - height) / 2
        width: 16
        height: 16
        sourceSize.width: 32
        sourceSize.height: 32
        source: qmlHelper.getBlfIcon(row.lineState)
        fillMode: Image.PreserveAspectFit
    }

    Text {
        id: nameText
        objectName: "blfName"
        anchors.left: lamp.right
        anchors.leftMargin: 8
        anchors.right: pickUp.visible ? pickUp.left : parent.right
        anchors.rightMargin: 8
        height: row.baseHeight
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: qmlHelper.formatPhoneNumber(row.name)
        color: row.lineState === Contact.BlfOffline ? newZorvStyle.getColor("TertiaryContentText")
                                                 : newZorvStyle.getColor("PrimaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
        font.weight: row.ringing ? Font.DemiBold : Font.Normal
    }

    Text {
        objectName: "blfCaller"
        anchors.left: nameText.left
        anchors.right: nameText.right
        anchors.top: nameText.bottom
        anchors.topMargin: -6
        visible: row.ringing
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: (row.caller !== "" ? qsTr("%1 is calling").arg(qmlHelper.formatPhoneNumber(row.caller)) : qsTr("Ringing"))
              + rootWindow.languageChangeProperty
        color: newZorvStyle.getColor("SecondaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: row.pressed(mouse.modifiers)
        // The line's commands act on the line the user points at, which becomes the selected one.
        onClicked: {
            if (mouse.button === Qt.RightButton && row.line)
                rootWindow.menuHandler.showBlfContactMenu(row.line)
        }
        onDoubleClicked: {
            if (mouse.button === Qt.LeftButton && row.canPickUp)
                rootWindow.pickupBlfCall(row.line, true)
        }
    }

    Image {
        id: pickUp
        objectName: "blfPickUp"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        visible: row.canPickUp
        source: "qrc:/windows/TeamTelephony/blf_pickup_"
                + (pickUpArea.pressed ? (pickUpArea.containsMouse ? "active_hover" : "active")
                                      : (pickUpArea.containsMouse ? "hover" : "normal")) + ".png"
        sourceSize.width: 40
        sourceSize.height: 40

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Pick Up") + rootWindow.languageChangeProperty

        MouseArea {
            id: pickUpArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: rootWindow.pickupBlfCall(row.line, true)
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: newZorvStyle.getColor("Separators")
        visible: !row.last
    }
}
