import QtQuick 2.5
import Kelvandor.Styles 2.0

// A round choice of a group. The owner keeps the state; a click asks to be chosen.
Item {
    id: root

    property alias text: label.text
    property bool checked: false
    property var theme: null
    property QtObject style: CheckBoxStyle { theme: root.theme }

    signal chosen()

    implicitWidth: ring.width + 8 + label.implicitWidth
    implicitHeight: Math.max(ring.height, label.implicitHeight) + 6
    activeFocusOnTab: true

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: root.chosen()

    Rectangle {
        id: ring
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        radius: 8
        color: root.enabled ? root.style.box : root.style.disabledBox
        border.width: root.checked ? 5 : 1
        border.color: root.checked && root.enabled ? root.style.checkedBox : root.style.boxBorder
    }

    Rectangle {
        anchors.fill: ring
        anchors.margins: -3
        radius: ring.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.style.focusRing
        visible: root.activeFocus
    }

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.left: ring.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("bodyLarge")
        color: root.enabled ? root.style.text : root.style.disabledText
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.chosen()
    }

    Keys.onSpacePressed: root.chosen()
}
