import QtQuick 2.5

// One communication button of the contact hover card: a round glyph with its caption beneath.
// The glyph is drawn, so it takes the theme's colours: "chat", "call", "deskphone", "video",
// "profile" or "room".
Item {
    id: button

    property string glyph: "call"
    property string label

    signal clicked()

    // Wide enough for the caption in full: a cut "Vide…" does not say which call it makes.
    width: Math.max(64, Math.ceil(caption.implicitWidth) + 8)
    height: disc.height + 4 + caption.height
    opacity: enabled ? 1 : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: button.label

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: 34
        height: width
        radius: width / 2
        readonly property color fill: button.glyph === "call" || button.glyph === "deskphone"
                                      ? newZorvStyle.getColor("CallIndicator")
                                      : newZorvStyle.getColor("PrimaryBackground")
        color: area.pressed ? Qt.darker(fill, 1.25) : (area.containsMouse ? Qt.lighter(fill, 1.12) : fill)

        Canvas {
            id: picture
            anchors.centerIn: parent
            width: 18
            height: 18
            readonly property color ink: newZorvStyle.getColor("PrimaryText")
            readonly property string shape: button.glyph
            onInkChanged: requestPaint()
            onShapeChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = ink
                ctx.strokeStyle = ink
                ctx.lineWidth = 1.6
                ctx.beginPath()
                switch (shape) {
                case "chat":
                    ctx.moveTo(3, 2)
                    ctx.lineTo(15, 2)
                    ctx.quadraticCurveTo(17, 2, 17, 4)
                    ctx.lineTo(17, 11)
                    ctx.quadraticCurveTo(17, 13, 15, 13)
                    ctx.lineTo(8, 13)
                    ctx.lineTo(4, 16.5)
                    ctx.lineTo(4.5, 13)
                    ctx.lineTo(3, 13)
                    ctx.quadraticCurveTo(1, 13, 1, 11)
                    ctx.lineTo(1, 4)
                    ctx.quadraticCurveTo(1, 2, 3, 2)
                    ctx.fill()
                    break
                case "video":
                    ctx.moveTo(2.5, 4.5)
                    ctx.lineTo(11.5, 4.5)
                    ctx.quadraticCurveTo(13, 4.5, 13, 6)
                    ctx.lineTo(13, 12)
                    ctx.quadraticCurveTo(13, 13.5, 11.5, 13.5)
                    ctx.lineTo(2.5, 13.5)
                    ctx.quadraticCurveTo(1, 13.5, 1, 12)
                    ctx.lineTo(1, 6)
                    ctx.quadraticCurveTo(1, 4.5, 2.5, 4.5)
                    ctx.moveTo(14, 8)
                    ctx.lineTo(17.5, 5.5)
                    ctx.lineTo(17.5, 12.5)
                    ctx.lineTo(14, 10)
                    ctx.fill()
                    break
                case "profile":
                    ctx.arc(9, 9, 7.5, 0, 2 * Math.PI)
                    ctx.stroke()
                    ctx.beginPath()
                    ctx.arc(9, 5.3, 1.2, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.fillRect(8, 7.5, 2, 6)
                    break
                case "room":
                    // An open door.
                    ctx.rect(3, 1.5, 12, 15)
                    ctx.stroke()
                    ctx.beginPath()
                    ctx.moveTo(3, 1.5)
                    ctx.lineTo(10, 4)
                    ctx.lineTo(10, 17.5)
                    ctx.lineTo(3, 16.5)
                    ctx.fill()
                    break
                case "deskphone":
                    ctx.fillRect(2, 3, 14, 3)
                    ctx.moveTo(5, 7)
                    ctx.lineTo(13, 7)
                    ctx.lineTo(16, 15.5)
                    ctx.lineTo(2, 15.5)
                    ctx.fill()
                    break
                default:
                    // A handset, ear piece up.
                    ctx.moveTo(4, 1.5)
                    ctx.quadraticCurveTo(5.5, 1, 6.2, 2.4)
                    ctx.lineTo(7.6, 5.6)
                    ctx.quadraticCurveTo(8, 6.8, 7, 7.5)
                    ctx.lineTo(5.8, 8.3)
                    ctx.quadraticCurveTo(7.3, 11.4, 10.4, 12.8)
                    ctx.lineTo(11.2, 11.6)
                    ctx.quadraticCurveTo(12, 10.6, 13, 11)
                    ctx.lineTo(16, 12.4)
                    ctx.quadraticCurveTo(17.3, 13.1, 16.7, 14.4)
                    ctx.lineTo(15.8, 16)
                    ctx.quadraticCurveTo(14.8, 17.4, 12.8, 17)
                    ctx.quadraticCurveTo(3.2, 14.3, 1.4, 5.9)
                    ctx.quadraticCurveTo(1, 3.8, 2.3, 2.6)
                    ctx.closePath()
                    ctx.fill()
                }
            }
        }
    }

    Text {
        id: caption
        objectName: "contactMouseOverCaption"
        anchors.top: disc.bottom
        anchors.topMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: button.label
        color: newZorvStyle.getColor("SecondaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
    }

    MouseArea {
        id: area
        objectName: "contactMouseOverButtonArea"
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
