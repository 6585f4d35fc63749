import QtQuick 2.5
import Kelvandor.Utils 2.0

// A small round control of an active communication's row. The glyph is drawn, so it takes the
// theme's colours: "hold", "mic", "transfer", "add", "park" or "more". A checked button (held,
// muted) is filled.
Item {
    id: button

    property string glyph: "more"
    property string label
    property bool checked: false

    signal clicked()

    implicitWidth: 26
    implicitHeight: 26
    opacity: enabled ? 1 : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.checkable: true
    Accessible.checked: button.checked

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        readonly property color accent: newZorvStyle.getColor("HighlightBackground")
        color: button.checked ? (area.containsMouse ? Qt.lighter(accent, 1.12) : accent)
             : area.pressed ? Colors.alpha(accent, 0.28)
             : area.containsMouse ? Colors.alpha(accent, 0.14) : "transparent"
        border.width: button.checked ? 0 : 1
        border.color: newZorvStyle.getColor("Separators")

        Canvas {
            id: picture
            anchors.centerIn: parent
            width: 16
            height: 16
            readonly property color ink: button.checked ? newZorvStyle.getColor("HighlightText")
                                                        : newZorvStyle.getColor("SecondaryContentText")
            readonly property string shape: button.glyph
            readonly property bool crossed: button.checked && button.glyph === "mic"
            onInkChanged: requestPaint()
            onShapeChanged: requestPaint()
            onCrossedChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = ink
                ctx.strokeStyle = ink
                ctx.lineWidth = 1.5
                ctx.lineCap = "round"
                switch (shape) {
                case "hold":
                    ctx.fillRect(4, 3, 3, 10)
                    ctx.fillRect(9, 3, 3, 10)
                    break
                case "mic":
                    ctx.beginPath()
                    ctx.moveTo(6, 3.5)
                    ctx.arc(8, 3.5, 2, Math.PI, 0, false)
                    ctx.lineTo(10, 8)
                    ctx.arc(8, 8, 2, 0, Math.PI, false)
                    ctx.closePath()
                    ctx.fill()
                    ctx.beginPath()
                    ctx.arc(8, 7.5, 4, 0, Math.PI, false)
                    ctx.moveTo(8, 11.5)
                    ctx.lineTo(8, 14)
                    ctx.moveTo(5.5, 14)
                    ctx.lineTo(10.5, 14)
                    ctx.stroke()
                    if (crossed) {
                        ctx.beginPath()
                        ctx.moveTo(2.5, 2)
                        ctx.lineTo(13.5, 14)
                        ctx.stroke()
                    }
                    break
                case "transfer":
                    // An arrow handing on to the right.
                    ctx.beginPath()
                    ctx.moveTo(2, 10)
                    ctx.lineTo(2, 7.5)
                    ctx.quadraticCurveTo(2, 5.5, 4, 5.5)
                    ctx.lineTo(13, 5.5)
                    ctx.moveTo(10, 2.5)
                    ctx.lineTo(13.2, 5.5)
                    ctx.lineTo(10, 8.5)
                    ctx.moveTo(7, 12.5)
                    ctx.lineTo(14, 12.5)
                    ctx.stroke()
                    break
                case "add":
                    // A person with a plus beside.
                    ctx.beginPath()
                    ctx.arc(6, 5, 2.4, 0, Math.PI * 2, false)
                    ctx.fill()
                    ctx.beginPath()
                    ctx.moveTo(1.5, 14)
                    ctx.quadraticCurveTo(1.5, 9, 6, 9)
                    ctx.quadraticCurveTo(10.5, 9, 10.5, 14)
                    ctx.closePath()
                    ctx.fill()
                    ctx.beginPath()
                    ctx.moveTo(13, 4)
                    ctx.lineTo(13, 9)
                    ctx.moveTo(10.5, 6.5)
                    ctx.lineTo(15.5, 6.5)
                    ctx.stroke()
                    break
                case "park":
                    // A "P" on its post.
                    ctx.beginPath()
                    ctx.moveTo(5, 14)
                    ctx.lineTo(5, 2.5)
                    ctx.lineTo(8.5, 2.5)
                    ctx.quadraticCurveTo(12, 2.5, 12, 5.75)
                    ctx.quadraticCurveTo(12, 9, 8.5, 9)
                    ctx.lineTo(5, 9)
                    ctx.stroke()
                    break
                default:
                    // Three dots in a row.
                    for (var dot = 0; dot < 3; ++dot) {
                        ctx.beginPath()
                        ctx.arc(3.5 + dot * 4.5, 8, 1.3, 0, 2 * Math.PI)
                        ctx.fill()
                    }
                }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
