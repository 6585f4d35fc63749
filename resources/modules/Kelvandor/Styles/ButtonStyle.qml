import QtQuick 2.5
import Kelvandor.Utils 2.0

// Colours and font of the buttons, read from the theme given.
QtObject {
    // A var, because the window hands the same theme object over again whenever its colours
    // change, and only a var property passes that on to the colours below.
    property var theme: null

    readonly property string fontFamily: theme ? theme.fontFamily : ""

    // A text size of the theme by its name (newZorvStyle.fontSizes); 0, which a font ignores, until
    // the theme is given.
    function fontSize(name) {
        return theme ? theme.fontSizes[name] : 0
    }

    readonly property color primaryBackground: colorOf("PrimaryButton")
    readonly property color primaryText: colorOf("PrimaryButtonReverse")
    readonly property color primaryHovered: Colors.mix(primaryBackground, shade, 0.12)
    readonly property color primaryPressed: Colors.mix(primaryBackground, shade, 0.25)

    readonly property color secondaryBackground: colorOf("LoginBackground")
    readonly property color secondaryText: colorOf("PrimaryButton")
    readonly property color secondaryBorder: colorOf("PrimaryButton")
    readonly property color secondaryHovered: Colors.alpha(colorOf("PrimaryButton"), 0.08)
    readonly property color secondaryPressed: Colors.alpha(colorOf("PrimaryButton"), 0.16)

    readonly property color disabledBackground: colorOf("DisabledBackground")
    readonly property color disabledText: colorOf("DimmedText")
    readonly property color disabledBorder: colorOf("Separators")
    readonly property color focusRing: colorOf("FocusRing")

    readonly property color shade: colorOf("HoverBackground")

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }
}
