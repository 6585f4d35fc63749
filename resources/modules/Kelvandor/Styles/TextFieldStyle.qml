import QtQuick 2.5
import Kelvandor.Utils 2.0

// Colours and font of the text fields and of the editable combo box with its list.
QtObject {
    // A var: see ButtonStyle.
    property var theme: null

    readonly property string fontFamily: theme ? theme.fontFamily : ""

    // A text size of the theme by its name (newZorvStyle.fontSizes); 0, which a font ignores, until
    // the theme is given.
    function fontSize(name) {
        return theme ? theme.fontSizes[name] : 0
    }

    readonly property color background: colorOf("LoginBackground")
    readonly property color border: colorOf("OutlineInputField")
    readonly property color focusBorder: colorOf("PrimaryButton")
    readonly property color text: colorOf("PrimaryContentText")
    readonly property color placeholder: colorOf("TertiaryContentText")
    readonly property color selection: colorOf("HighlightBackground")
    readonly property color selectedText: colorOf("HighlightText")
    readonly property color disabledBackground: colorOf("DisabledBackground")
    readonly property color disabledText: colorOf("DimmedText")
    readonly property color indicator: colorOf("SecondaryContentText")

    readonly property color listBackground: colorOf("ContentBackground")
    readonly property color listBorder: colorOf("Separators")
    readonly property color listText: colorOf("PrimaryContentText")
    readonly property color listHovered: Colors.alpha(colorOf("HighlightBackground"), 0.1)
    readonly property color listCurrent: Colors.alpha(colorOf("HighlightBackground"), 0.18)

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }
}
