import QtQuick 2.5

// The kind of a history entry drawn as a line icon: an arrow into or out of the corner for calls
// (red when missed), a tape for voicemail, a speech bubble for chats.
Canvas {
    id: root

    property int entryType: 0
    property int direction: 0
    readonly property color ink: newZorvStyle.getColor(direction === 2 && entryType === 0 ? "AccentMissedCalls"
                                                                                            : "CallHistoryIcon")

    width: 18
    height: 18
    onInkChanged: requestPaint()
    onEntryTypeChanged: requestPaint()
    onDirectionChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        ctx.strokeStyle = ink
        ctx.fillStyle = ink
        ctx.lineWidth = 1.8
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        if (entryType === 2) {
            ctx.arc(4.5, 10, 3, 0, 2 * Math.PI)
            ctx.moveTo(16.5, 10)
            ctx.arc(13.5, 10, 3, 0, 2 * Math.PI)
            ctx.moveTo(4.5, 13)
            ctx.lineTo(13.5, 13)
            ctx.stroke()
        } else if (entryType === 1) {
            ctx.moveTo(3, 3)
            ctx.lineTo(15, 3)
            ctx.quadraticCurveTo(16, 3, 16, 4)
            ctx.lineTo(16, 11)
            ctx.quadraticCurveTo(16, 12, 15, 12)
            ctx.lineTo(8, 12)
            ctx.lineTo(4, 15.5)
            ctx.lineTo(4, 12)
            ctx.lineTo(3, 12)
            ctx.quadraticCurveTo(2, 12, 2, 11)
            ctx.lineTo(2, 4)
            ctx.quadraticCurveTo(2, 3, 3, 3)
            ctx.stroke()
        } else if (direction === 1) {
            ctx.moveTo(4, 14)
            ctx.lineTo(14, 4)
            ctx.moveTo(7, 4)
            ctx.lineTo(14, 4)
            ctx.lineTo(14, 11)
            ctx.stroke()
        } else {
            ctx.moveTo(14, 4)
            ctx.lineTo(4, 14)
            ctx.moveTo(4, 7)
            ctx.lineTo(4, 14)
            ctx.lineTo(11, 14)
            ctx.stroke()
        }
    }
}
