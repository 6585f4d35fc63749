import QtQuick 2.5
import Kelvandor.Styles 2.0

// A check box with its label. Its owner keeps the state: a click asks for the other state through
// toggled, and checked follows whatever the owner binds it to.
Item {
    id: root

    property alias text: label.text
    property bool checked: false
    property var theme: null
    property QtObject style: CheckBoxStyle { theme: root.theme }

    signal toggled(bool checked)

    implicitWidth: box.width + 8 + label.implicitWidth
    implicitHeight: Math.max(box.height, label.implicitHeight)
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: root.toggled(!root.checked)
    Accessible.onPressAction: root.toggled(!root.checked)

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 3
        color: !root.enabled ? root.style.disabledBox : root.checked ? root.style.checkedBox : root.style.box
        border.width: root.checked && root.enabled ? 0 : 1
        border.color: root.style.boxBorder

        Canvas {
            id: tick
            anchors.fill: parent
            visible: root.checked
            property color strokeColor: root.style.tick
            onStrokeColorChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = 2
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                ctx.strokeStyle = strokeColor
                ctx.beginPath()
                ctx.moveTo(width * 0.25, height * 0.52)
                ctx.lineTo(width * 0.43, height * 0.7)
                ctx.lineTo(width * 0.76, height * 0.32)
                ctx.stroke()
            }
        }
    }

    Rectangle {
        anchors.fill: box
        anchors.margins: -3
        radius: box.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.style.focusRing
        visible: root.activeFocus
    }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.left: box.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        // A narrow window takes a second line rather than hiding the end of what the box is for.
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("body")
        color: root.enabled ? root.style.text : root.style.disabledText
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.toggled(!root.checked)
    }

    Keys.onSpacePressed: root.toggled(!root.checked)
}
