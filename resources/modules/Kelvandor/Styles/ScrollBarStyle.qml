import QtQuick 2.5
import Kelvandor.Utils 2.0

// Colours and sizes of the scroll bars, read from the theme given.
QtObject {
    // A var: see ButtonStyle.
    property var theme: null

    readonly property color handle: colorOf("ScrollBar")
    readonly property color handleHovered: Colors.mix(handle, colorOf("HoverBackground"), 0.25)
    readonly property color handlePressed: Colors.mix(handle, colorOf("HoverBackground"), 0.45)
    readonly property color track: Colors.alpha(colorOf("Separators"), 0.5)

    // The bar's thickness, its gap to the view's edge, and the handle's least length.
    readonly property int thickness: 6
    readonly property int hoveredThickness: 8
    readonly property int margin: 2
    readonly property int minimumHandleLength: 24

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }
}
