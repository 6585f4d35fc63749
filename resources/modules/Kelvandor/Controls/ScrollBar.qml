import QtQuick 2.5
import Kelvandor.Styles 2.0

// The vertical scroll bar of a list or page: shown while its content is taller than the view.
// The handle can be dragged; a press beside it moves the view there. Anchor it to the right edge
// of the view it scrolls (a sibling, or a child given the view itself as parent).
Item {
    id: root

    property Flickable flickable: null
    property var theme: null
    property QtObject style: ScrollBarStyle { theme: root.theme }

    readonly property bool overflows: flickable !== null && flickable.visibleArea.heightRatio < 1.0
    readonly property bool active: pointer.containsMouse || pointer.pressed
    // The user holds the handle or the track.
    readonly property alias pressed: pointer.pressed
    readonly property real travel: height - handle.height
    // Where the view's position puts the handle.
    readonly property real restingY: overflows ? Math.max(0, Math.min(travel, flickable.visibleArea.yPosition
                                                                      / (1.0 - flickable.visibleArea.heightRatio) * travel))
                                               : 0

    width: style.hoveredThickness + 2 * style.margin
    visible: overflows

    Rectangle {
        anchors.right: parent.right
        anchors.rightMargin: root.style.margin
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: handle.width
        radius: width / 2
        color: root.style.track
        visible: root.active
    }

    Rectangle {
        id: handle
        objectName: "scrollBarHandle"
        anchors.right: parent.right
        anchors.rightMargin: root.style.margin
        width: root.active ? root.style.hoveredThickness : root.style.thickness
        radius: width / 2
        height: root.flickable ? Math.min(root.height, Math.max(root.style.minimumHandleLength,
                                                                root.flickable.visibleArea.heightRatio * root.height)) : 0
        // Held under the pointer while dragged: a long list refines its estimated height as it
        // makes rows, which would move the handle away from the pointer.
        y: pointer.pressed ? pointer.ratio * root.travel : root.restingY
        color: pointer.pressed ? root.style.handlePressed : pointer.containsMouse ? root.style.handleHovered
                                                                              : root.style.handle
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        // Inside the list it scrolls, the list would take the drag over and flick the other way.
        preventStealing: true
        // Where in the handle the press took it, so that a drag does not make the handle jump.
        property real grab: 0
        // Where along the track the pointer holds the handle.
        property real ratio: 0
        onPressed: {
            var top = root.restingY
            grab = mouse.y >= top && mouse.y <= top + handle.height ? mouse.y - top : handle.height / 2
            scrollTo(mouse.y, true)
        }
        onPositionChanged: {
            if (pressed)
                scrollTo(mouse.y, false)
        }

        function scrollTo(y, jump) {
            var view = root.flickable
            if (!view || root.travel <= 0)
                return
            var next = Math.max(0, Math.min(1, (y - grab) / root.travel))
            var target = view.originY + next * (view.contentHeight - view.height)
            // The estimate may have shifted since the last move: the list never goes against the pointer.
            if (jump || next === 0 || next === 1 || (next > ratio) === (target > view.contentY))
                view.contentY = target
            ratio = next
        }
    }
}
