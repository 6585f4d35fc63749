import QtQuick 2.5

// The text of a tooltip (QML::ToolTipView), as plain text on a dimmed background.
Rectangle {
    id: root

    readonly property bool login: rootWindow.loginWindowToolTip

    width: label.width + 12
    height: label.height + 8
    color: "transparent"

    Rectangle {
        anchors.fill: parent
        opacity: 0.8
        radius: 2
        color: newZorvStyle.getColor(root.login ? "LoginBackground" : "TooltipBackground")
    }

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 360)
        text: rootWindow.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: newZorvStyle.getColor(root.login ? "LoginText" : "TooltipText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
    }
}
