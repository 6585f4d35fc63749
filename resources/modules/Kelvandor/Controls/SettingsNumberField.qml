import QtQuick 2.5
import Kelvandor.Styles 2.0

// A phone-number field of the call settings: it shows the owner's number, reports the edited text
// once editing finishes and, through its clear button, an empty text. The owner's answer (the
// stored number, or the old one when the server refuses) is what the field then shows.
TextField {
    id: root

    property string number: ""
    property int settingsTextId: -1

    signal committed(string text)

    text: number
    rightInset: clear.visible ? clear.width : 0

    function commit(value) {
        root.committed(value)
        root.text = Qt.binding(function() { return root.number })
    }

    Connections {
        target: root.textInput
        function onEditingFinished() {
            if (!root.readOnly && root.text !== root.number)
                root.commit(root.text)
        }
    }

    Text {
        id: clear
        objectName: "settingsNumberClear"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        horizontalAlignment: Text.AlignHCenter
        visible: !root.readOnly && root.enabled && root.text !== ""
        textFormat: Text.PlainText
        text: "\u2715"
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("small")
        color: clearMouse.containsMouse ? root.style.text : root.style.indicator
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Clear")
        MouseArea {
            id: clearMouse
            anchors.fill: parent
            anchors.margins: -4
            hoverEnabled: true
            cursorShape: Qt.ArrowCursor
            onClicked: {
                root.text = ""
                root.commit("")
            }
        }
    }
}
