import QtQuick 2.5

// Colours and font of the text links.
QtObject {
    // A var: see ButtonStyle.
    property var theme: null

    readonly property string fontFamily: theme ? theme.fontFamily : ""

    // A text size of the theme by its name (newZorvStyle.fontSizes); 0, which a font ignores, until
    // the theme is given.
    function fontSize(name) {
        return theme ? theme.fontSizes[name] : 0
    }

    readonly property color text: colorOf("LoginBottomText")
    readonly property color hovered: colorOf("LoginBottomTextSelected")
    readonly property color disabledText: colorOf("DimmedText")

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }
}
