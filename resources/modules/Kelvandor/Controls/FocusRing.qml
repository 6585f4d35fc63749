import QtQuick 2.5

// Where the keyboard is: a ring in the theme's focus colour around the item it is drawn in, while
// that item (or the one given) has the keyboard focus. Fills its parent, a little outside it.
Rectangle {
    id: root

    property Item target: parent
    property var theme: null
    // How far outside the item the ring runs; negative draws it inside.
    property real spread: 2

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -spread
    color: "transparent"
    border.width: 2
    border.color: theme ? theme.getColor("FocusRing") : "transparent"
    visible: target !== null && target.activeFocus
}
