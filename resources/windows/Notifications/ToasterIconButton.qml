import QtQuick 2.5

// A small round button of a toaster's corner: a picture or a letter, with a hint while hovered.
Item {
    id: button

    property string source
    property string label
    property string toolTip

    signal clicked()

    width: 24
    height: 24
    opacity: enabled ? 1 : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: button.toolTip

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: newZorvStyle.getColor("HoverBackground")
        opacity: area.pressed ? 0.16 : (area.containsMouse ? 0.08 : 0)
    }

    Image {
        anchors.centerIn: parent
        width: 20
        height: 20
        visible: button.source !== ""
        source: button.source
        fillMode: Image.PreserveAspectFit
    }

    Text {
        anchors.centerIn: parent
        visible: button.source === ""
        textFormat: Text.PlainText
        text: button.label
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.emphasis
        font.weight: Font.DemiBold
        color: newZorvStyle.getColor("ToasterText")
    }

    // Disabled buttons still say why when hovered.
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (button.enabled)
                button.clicked()
        }
    }

    Rectangle {
        objectName: "toolTip"
        anchors.top: parent.bottom
        anchors.topMargin: 2
        anchors.right: parent.right
        visible: area.containsMouse && button.toolTip !== ""
        width: hint.implicitWidth + 10
        height: hint.implicitHeight + 6
        z: 10
        color: newZorvStyle.getColor("ToasterBackground")
        border.color: newZorvStyle.getColor("Separators")

        Text {
            id: hint
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: button.toolTip
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.small
            color: newZorvStyle.getColor("ToasterText")
        }
    }
}
