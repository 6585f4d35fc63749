import QtQuick 2.5

// Colours of the busy indicator.
QtObject {
    // A var: see ButtonStyle.
    property var theme: null

    readonly property color arc: colorOf("PrimaryButton")
    readonly property color track: colorOf("Separators")

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }
}
