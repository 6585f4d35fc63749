import QtQuick 2.5
import Kelvandor 2.0

// The keypad of a running call: the keys typed show above it, and each is announced with
// keyPressed, clicked or typed while the pad has the keyboard. Pasted, the clipboard's digits go
// as one sequence.
Rectangle {
    id: pad

    property string typed: ""

    signal keyPressed(string key)

    width: 228
    height: keys.y + keys.height + 14
    radius: 10
    color: Qt.rgba(0, 0, 0, 0.28)

    function press(key) {
        typed = (typed + key).slice(-24)
        keyPressed(key)
    }

    // Shown, the pad takes the keyboard from wherever it was (the search field, a list), also when
    // a view of the call opens with it shown.
    onVisibleChanged: if (visible) forceActiveFocus()
    Component.onCompleted: if (visible) forceActiveFocus()
    QmlClipboardAdapter {
        id: clipboard
    }

    Keys.onPressed: {
        if (event.matches(StandardKey.Paste)) {
            var pasted = clipboard.getDialpadText()
            if (pasted.length > 0)
                press(pasted)
            event.accepted = true
            return
        }
        var allowed = "0123456789*#"
        if (event.text.length === 1 && allowed.indexOf(event.text) >= 0) {
            press(event.text)
            event.accepted = true
        }
    }

    Text {
        id: display
        objectName: "dialpadDisplay"
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        height: 26
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
        textFormat: Text.PlainText
        text: pad.typed
        color: newZorvStyle.getColor("CallBackgroundText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.heading
        font.letterSpacing: 2
    }

    Grid {
        id: keys
        anchors.top: display.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 3
        spacing: 10

        Repeater {
            model: [["1", ""], ["2", "ABC"], ["3", "DEF"], ["4", "GHI"], ["5", "JKL"], ["6", "MNO"],
                    ["7", "PQRS"], ["8", "TUV"], ["9", "WXYZ"], ["*", ""], ["0", "+"], ["#", ""]]

            Rectangle {
                width: 56
                height: 44
                radius: 22
                color: keyArea.pressed ? Qt.rgba(1, 1, 1, 0.30)
                                       : (keyArea.containsMouse ? Qt.rgba(1, 1, 1, 0.20) : Qt.rgba(1, 1, 1, 0.12))
                Accessible.role: Accessible.Button
                Accessible.name: modelData[0]

                Column {
                    anchors.centerIn: parent
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        textFormat: Text.PlainText
                        text: modelData[0]
                        color: newZorvStyle.getColor("CallBackgroundText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.titleLarge
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: text.length > 0
                        textFormat: Text.PlainText
                        text: modelData[1]
                        color: newZorvStyle.getColor("CallBackgroundText")
                        opacity: 0.6
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.micro
                        font.letterSpacing: 1
                    }
                }

                MouseArea {
                    id: keyArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: pad.press(modelData[0])
                }
            }
        }
    }
}
