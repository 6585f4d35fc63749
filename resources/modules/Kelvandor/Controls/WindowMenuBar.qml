import QtQuick 2.5

// The menu bar at the top of a window, in the theme's colours. It keeps the window it sits in
// (hostWindow) told whether it has the keys, and gives them back when the window says the bar lost
// them. The window's root still forwards the keys no item took, with windowKeyPressed(event): only
// the root sees them.
ModelMenuBar {
    id: root

    // A var, so that the colours are read again whenever the theme's change.
    property var theme: null
    property QtObject hostWindow: null
    // A line under the headers, for a window whose content has no edge of its own there.
    property bool separatorVisible: false

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }

    implicitHeight: headersHeight + (separator.visible ? separator.height : 0)

    backgroundColor: colorOf("DropdownBackground")
    borderColor: colorOf("Separators")
    textColor: colorOf("DropdownText")
    highlightColor: colorOf("HighlightBackground")
    highlightTextColor: colorOf("HighlightText")
    disabledTextColor: colorOf("DimmedText")
    font.family: theme ? theme.fontFamily : ""
    availableArea: hostWindow ? hostWindow.availableGeometry : Qt.rect(0, 0, 0, 0)
    font.pixelSize: theme ? theme.fontSizes.body : 0

    Connections {
        target: root.hostWindow
        function onMenuBarFocusOut(reason) { root.focusOut(reason) }
    }

    Binding { target: root.hostWindow; property: "altPressed"; value: root.altPressed }

    Rectangle {
        id: separator
        objectName: "menuBarSeparator"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        visible: root.separatorVisible
        color: root.borderColor
    }
}
