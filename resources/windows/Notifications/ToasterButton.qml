import QtQuick 2.5

// A flat labelled button of a toaster.
Rectangle {
    id: button

    property string text
    property color baseColor: newZorvStyle.getColor("CallButton")
    property color textColor: newZorvStyle.getColor("CallButtonReverse")

    signal clicked()

    // As wide as the toaster's row gives each of its buttons, at most the usual width.
    readonly property int fullWidth: 120
    width: parent && parent.buttonWidth !== undefined ? Math.min(fullWidth, Math.floor(parent.buttonWidth)) : fullWidth
    height: 30
    radius: 3
    color: area.pressed ? Qt.darker(baseColor, 1.25) : (area.containsMouse ? Qt.darker(baseColor, 1.1) : baseColor)

    Accessible.role: Accessible.Button
    Accessible.name: button.text

    Text {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        textFormat: Text.PlainText
        text: button.text
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
        font.weight: Font.Medium
        color: button.textColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
