import QtQuick 2.12

// The date above the first row of each day.
Item {
    id: separator
    property alias text: label.text
    height: 28

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: label.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: newZorvStyle.getColor("Separators")
    }
    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: newZorvStyle.getColor("TertiaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
    }
    Rectangle {
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: newZorvStyle.getColor("Separators")
    }
}
