import QtQuick 2.5

// A menu text such as "&File" drawn as plain text: the ampersand goes, "&&" reads "&", and the
// letter after a single ampersand is underlined while underline is true. Texts can hold other
// people's names, so nothing in them is read as markup.
Row {
    id: root

    property string text
    property bool underline: false
    property color color
    property font font

    // The text before the mnemonic letter, the letter, and the rest.
    readonly property var __parts: root.split(root.text)

    baselineOffset: before.baselineOffset

    function split(text) {
        var parts = ["", "", ""]
        var part = 0
        for (var i = 0; i < text.length; ++i) {
            var c = text.charAt(i)
            if (c === "&" && i + 1 < text.length) {
                c = text.charAt(++i)
                if (c !== "&" && part === 0) {
                    parts[1] = c
                    part = 2
                    continue
                }
            }
            parts[part] += c
        }
        return parts
    }

    Text {
        id: before
        textFormat: Text.PlainText
        text: root.__parts[0]
        color: root.color
        font: root.font
    }

    Text {
        textFormat: Text.PlainText
        text: root.__parts[1]
        color: root.color
        font.family: root.font.family
        font.pixelSize: root.font.pixelSize > 0 ? root.font.pixelSize : before.font.pixelSize
        font.bold: root.font.bold
        font.italic: root.font.italic
        font.underline: root.underline
    }

    Text {
        textFormat: Text.PlainText
        text: root.__parts[2]
        color: root.color
        font: root.font
    }
}
