import QtQuick 2.5

// The footer of the login window: the program's version.
Item {
    id: root

    property alias text: label.text
    property color textColor
    property string fontFamily

    implicitHeight: label.implicitHeight + 14

    Text {
        id: label
        textFormat: Text.PlainText
        objectName: "versionInfo"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        elide: Text.ElideRight
        font.family: root.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
        color: root.textColor
    }
}
