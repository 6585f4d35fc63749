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
        y: root.overflows
           ? Math.max(0, Math.min(root.travel, root.flickable.visibleArea.yPosition
                                               / (1.0 - root.flickable.visibleArea.heightRatio) * root.travel))
           : 0
        color: pointer.pressed ? root.style.handlePressed : pointer.containsMouse ? root.style.handleHovered
                                                                              : root.style.handle
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        // Where in the handle the press took it, so that a drag does not make the handle jump.
        property real grab: 0
        onPressed: {
            grab = mouse.y >= handle.y && mouse.y <= handle.y + handle.height ? mouse.y - handle.y : handle.height / 2
            scrollTo(mouse.y)
        }
        onPositionChanged: {
            if (pressed)
                scrollTo(mouse.y)
        }

        function scrollTo(y) {
            var view = root.flickable
            if (!view || root.travel <= 0)
                return
            var ratio = Math.max(0, Math.min(1, (y - grab) / root.travel))
            view.contentY = view.originY + ratio * (view.contentHeight - view.height)
        }
    }
}
