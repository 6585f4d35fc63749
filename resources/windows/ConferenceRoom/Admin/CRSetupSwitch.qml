import QtQuick 2.5
import Kelvandor 2.0

// An on/off setting with its explanation.
Item {
    id: root

    property alias text: label.text
    property bool checked: false

    signal toggled(bool checked)

    height: Math.max(label.implicitHeight, track.height)
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked

    Keys.onSpacePressed: root.toggled(!root.checked)

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: track.left
        anchors.rightMargin: sizeHelper.getSize(SizeHelper.MediumMargin)
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
        color: newZorvStyle.getColor("conferenceRoomWhiteText")
    }

    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: sizeHelper.getSize(SizeHelper.SetupSwitchWidth)
        height: sizeHelper.getSize(SizeHelper.SetupSwitchHeight)
        radius: height / 2
        color: root.checked ? newZorvStyle.getColor("conferenceRoomButtonActive")
                            : newZorvStyle.getColor("conferenceRoomScrollBar")
        border.width: root.activeFocus ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
        border.color: newZorvStyle.getColor("conferenceRoomButtonStroke")

        Rectangle {
            width: parent.height
            height: parent.height
            radius: height / 2
            x: root.checked ? parent.width - width : 0
            color: newZorvStyle.getColor("conferenceRoomWhiteBackground")
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.toggled(!root.checked)
    }
}
