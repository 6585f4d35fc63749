import QtQuick 2.5
import QtQuick.Window 2.2
import Kelvandor.Styles 2.0

// A turning arc on a faint ring, shown while something is under way.
Item {
    id: root

    property bool running: true
    property var theme: null
    property QtObject style: BusyIndicatorStyle { theme: root.theme }
    property int lineWidth: 3

    implicitWidth: 36
    implicitHeight: 36

    Accessible.role: Accessible.Animation

    Canvas {
        id: ring
        anchors.fill: parent
        property color arcColor: root.style.arc
        property color trackColor: root.style.track
        onArcColorChanged: requestPaint()
        onTrackColorChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var radius = Math.min(width, height) / 2 - root.lineWidth
            ctx.lineWidth = root.lineWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = trackColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, radius, 0, 2 * Math.PI)
            ctx.stroke()
            ctx.strokeStyle = arcColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, radius, -Math.PI / 2, Math.PI / 3)
            ctx.stroke()
        }

        // Not an animator: an animator stops only at its window's next frame, which a window hidden
        // meanwhile never draws, so it would turn on unseen for as long as the window is kept.
        RotationAnimation {
            target: ring
            property: "rotation"
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            // A window kept hidden or minimised still drives its animations at the screen's rate.
            running: root.running && root.visible && root.Window.visibility !== Window.Hidden
                     && root.Window.visibility !== Window.Minimized
        }
    }
}
