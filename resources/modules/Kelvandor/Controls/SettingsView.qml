import QtQuick 2.5

// The preferences inside a window's view area. Made when the view is shown and destroyed when it
// is left, so that the pages learn when they are on screen.
Rectangle {
    id: root

    property QtObject model: null
    property var theme: null
    readonly property alias preferences: preferences

    color: theme ? theme.getColor("LoginBackground") : "transparent"

    PreferencesView {
        id: preferences
        objectName: "preferencesView"
        anchors.fill: parent
        focus: true
        model: root.model
        theme: root.theme
    }
}
