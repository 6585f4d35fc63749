import QtQuick 2.5
import Kelvandor.Controls 2.0
import Kelvandor.Utils 2.0

// A small round control of an active communication's row. The glyph is drawn, so it takes the
// theme's colours: "hold", "mic", "transfer", "add", "park" or "more". A checked button (held,
// muted) is filled.
Item {
    id: button

    property string glyph: "more"
    property string label
    property bool checked: false

    signal clicked()

    implicitWidth: 26
    implicitHeight: 26
    opacity: enabled ? 1 : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.checkable: true
    Accessible.checked: button.checked
    Accessible.onPressAction: button.clicked()

    activeFocusOnTab: visible && enabled
    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            button.clicked()
            event.accepted = true
        }
    }

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        readonly property color accent: newZorvStyle.getColor("HighlightBackground")
        color: button.checked ? (area.containsMouse ? Qt.lighter(accent, 1.12) : accent)
             : area.pressed ? Colors.alpha(accent, 0.28)
             : area.containsMouse ? Colors.alpha(accent, 0.14) : "transparent"
        border.width: button.checked ? 0 : 1
        border.color: newZorvStyle.getColor("Separators")

        Canvas {
            id: picture
            anchors.centerIn: parent
            width: 16
            height: 16
            readonly property color ink: button.checked ? newZorvStyle.getColor("HighlightText")
                                                        : newZorvStyle.getColor("SecondaryContentText")
            readonly property string shape: button.glyph
            readonly property bool crossed: button.checked && button.glyph === "mic"
            onInkChanged: requestPaint()
            onShapeChanged: requestPaint()
            onCrossedChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = ink
                ctx.strokeStyle = ink
                // The call view's glyphs, drawn smaller.
                ctx.scale(width / 24, height / 24)
                CallGlyphs.draw(ctx, shape, crossed)
            }
        }
    }

    FocusRing {
        theme: newZorvStyle
        radius: width / 2
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
