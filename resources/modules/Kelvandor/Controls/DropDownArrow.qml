import QtQuick 2.5

// The arrow of every drop-down and chooser: a chevron that points down, and up while what it
// opens is open.
Canvas {
    id: root
    objectName: "dropDownArrow"

    property color color
    property bool open: false

    implicitWidth: 10
    implicitHeight: 6
    width: implicitWidth
    height: implicitHeight
    rotation: open ? 180 : 0

    onColorChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.lineWidth = 1.5
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.strokeStyle = root.color
        ctx.beginPath()
        ctx.moveTo(1, 1)
        ctx.lineTo(width / 2, height - 1)
        ctx.lineTo(width - 1, 1)
        ctx.stroke()
    }
}
