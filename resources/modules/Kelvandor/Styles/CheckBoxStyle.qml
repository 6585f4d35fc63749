import QtQuick 2.5

// Colours and font of the check boxes.
QtObject {
    // A var: see ButtonStyle.
    property var theme: null

    readonly property string fontFamily: theme ? theme.fontFamily : ""

    // A text size of the theme by its name (newZorvStyle.fontSizes); 0, which a font ignores, until
    // the theme is given.
    function fontSize(name) {
        return theme ? theme.fontSizes[name] : 0
    }

    readonly property color box: colorOf("LoginBackground")
    readonly property color boxBorder: colorOf("OutlineInputField")
    readonly property color checkedBox: colorOf("PrimaryButton")
    readonly property color tick: colorOf("LoginCheckBox")
    readonly property color text: colorOf("LoginText")
    readonly property color disabledText: colorOf("DimmedText")
    readonly property color disabledBox: colorOf("DisabledBackground")
    readonly property color focusRing: colorOf("FocusRing")
    // A disabled switch keeps the colours of its state, faded: it still tells on from off, and its
    // label stays readable.
    readonly property real disabledTrackOpacity: 0.45
    readonly property real disabledLabelOpacity: 0.75

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }
}
