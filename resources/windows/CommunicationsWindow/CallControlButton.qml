import QtQuick 2.5
import Kelvandor.Utils 2.0

// A round call control with its label underneath. The glyph is drawn, so it takes the theme's
// colours: "mic", "hold", "dialpad", "hangup", "answer", "add", "transfer", "park", "share", "speaker" or "more".
Item {
    id: button

    property string glyph: "mic"
    property string label
    property bool checked: false
    // Red or green buttons (hang up, answer) carry their own colour; the others follow checked.
    property color fillColor: checked ? newZorvStyle.getColor("CallBackgroundText")
                                      : Qt.rgba(1, 1, 1, 0.14)
    property color glyphColor: checked ? newZorvStyle.getColor("CallBackground")
                                       : newZorvStyle.getColor("CallBackgroundText")
    property int diameter: 52
    // The room a button takes follows its label only where a word needs more: a label that changes
    // on a press (Mute, Unmute) would otherwise move every button of its row.
    property int slotWidth: 76

    signal clicked()

    function takeKeys() {
        area.forceActiveFocus()
    }

    onGlyphChanged: picture.requestPaint()
    onCheckedChanged: picture.requestPaint()

    width: Math.max(diameter, slotWidth, Math.ceil(widestWord))
    // A caption on two lines makes its row taller, so that the row below keeps its distance.
    height: diameter + captionGap + Math.max(captionLine.height, caption.height)
    opacity: enabled ? 1 : 0.4

    readonly property int captionGap: 6

    FontMetrics {
        id: captionLine
        font: caption.font
    }

    // The widest word of the label in the caption's font. Japanese and Chinese lines may break
    // between any two of their characters, which are words of their own here.
    readonly property real widestWord: {
        // advanceWidth() is a call, which a binding does not follow: naming the font measures again
        // once the theme's font is set.
        if (captionLine.font.family === "" || captionLine.font.pixelSize <= 0)
            return 0
        var widest = 0
        var words = label.split(/\s+|(?=[\u3040-\u30ff\u3400-\u9fff\uf900-\ufaff])/)
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, captionLine.advanceWidth(words[i]))
        return widest
    }

    Accessible.role: Accessible.Button
    Accessible.name: button.label
    Accessible.checkable: true
    Accessible.checked: button.checked

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.diameter
        height: width
        radius: width / 2
        // A button that cannot be pressed loses most of its colour too: a faded red still reads as "hang up now".
        color: !button.enabled ? qmlHelper.getSaturatedColor(button.fillColor, 0.3)
                               : area.pressed ? Qt.darker(button.fillColor, 1.3)
                                              : (area.containsMouse ? Qt.lighter(button.fillColor, 1.15) : button.fillColor)
        border.width: area.activeFocus ? 2 : 0
        border.color: newZorvStyle.getColor("FocusRing")

        Behavior on color { ColorAnimation { duration: 120 } }

        Canvas {
            id: picture
            anchors.centerIn: parent
            width: 24
            height: 24
            readonly property color ink: button.glyphColor
            onInkChanged: requestPaint()

            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = ink
                ctx.strokeStyle = ink
                CallGlyphs.draw(ctx, button.glyph, button.checked)
            }
        }
    }

    Text {
        id: caption
        objectName: "callControlCaption"
        anchors.top: disc.bottom
        anchors.topMargin: button.captionGap
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.width
        horizontalAlignment: Text.AlignHCenter
        // A long label takes more lines below the row rather than more room in it; a word
        // longer than the slot (German compounds) widens the button rather than being split, cut or
        // drawn too small to read.
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        text: button.label
        color: newZorvStyle.getColor("CallBackgroundText")
        opacity: 0.85
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
    }

    MouseArea {
        id: area
        anchors.fill: disc
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        activeFocusOnTab: true
        onClicked: button.clicked()
        Keys.onSpacePressed: button.clicked()
        Keys.onReturnPressed: button.clicked()
    }
}
