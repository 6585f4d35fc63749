import QtQuick 2.5

// One of the choices a contact picker's row offers, as a small outlined button on the call's dark
// background.
Rectangle {
    id: choice

    property alias text: label.text
    signal clicked()

    width: label.implicitWidth + 16
    height: 24
    radius: 4
    color: mouse.containsMouse ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
    border.width: 1
    border.color: newZorvStyle.getColor("CallBackgroundText")

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: choice.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: newZorvStyle.getColor("CallBackgroundText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: choice.clicked()
    }
}
