import QtQuick 2.5
import Kelvandor.Styles 2.0

// An on/off switch with its label. Like CheckBox, the owner keeps the state: a click asks for the
// other state through toggled.
Item {
    id: root

    property alias text: label.text
    property bool checked: false
    property var theme: null
    property QtObject style: CheckBoxStyle { theme: root.theme }

    signal toggled(bool checked)

    implicitWidth: track.width + 10 + label.implicitWidth
    implicitHeight: Math.max(track.height, label.implicitHeight) + 8
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: root.toggled(!root.checked)
    Accessible.onPressAction: root.toggled(!root.checked)

    Text {
        id: label
        objectName: "switchLabel"
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("bodyLarge")
        color: root.style.text
        opacity: root.enabled ? 1 : root.style.disabledLabelOpacity
    }

    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 20
        objectName: "switchTrack"
        radius: height / 2
        color: root.checked ? root.style.checkedBox : root.style.boxBorder
        opacity: root.enabled ? 1 : root.style.disabledTrackOpacity
    }

    // Beside the track, not in it: the faded track would take the knob with it, and a white knob on a
    // faded grey track is lost.
    Rectangle {
        objectName: "switchKnob"
        width: track.height - 4
        height: width
        radius: width / 2
        anchors.verticalCenter: track.verticalCenter
        x: track.x + (root.checked ? track.width - width - 2 : 2)
        color: root.style.tick
        border.width: root.enabled ? 0 : 1
        border.color: root.style.boxBorder
        Behavior on x { NumberAnimation { duration: 120 } }
    }

    Rectangle {
        anchors.fill: track
        anchors.margins: -3
        radius: track.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.style.focusRing
        visible: root.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            root.forceActiveFocus()
            root.toggled(!root.checked)
        }
    }

    Keys.onSpacePressed: root.toggled(!root.checked)
    Keys.onReturnPressed: root.toggled(!root.checked)
    Keys.onEnterPressed: root.toggled(!root.checked)
}
