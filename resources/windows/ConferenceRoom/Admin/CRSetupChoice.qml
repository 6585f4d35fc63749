import QtQuick 2.5
import Kelvandor 2.0

// One row of a list to choose from; the chosen row is marked.
Rectangle {
    id: root

    property alias text: label.text
    property bool chosen: false

    signal clicked()

    height: sizeHelper.getSize(SizeHelper.ParticipantDelegateHeight)
    radius: sizeHelper.getSize(SizeHelper.TinyMargin)
    activeFocusOnTab: true
    color: chosen ? newZorvStyle.getColor("conferenceRoomButtonActive")
                  : mouse.pressed ? newZorvStyle.getColor("conferenceRoomButtonPressed")
                                  : newZorvStyle.getColor("conferenceRoomButtonNormal")
    border.width: activeFocus ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
    border.color: newZorvStyle.getColor("conferenceRoomButtonStroke")

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: chosen

    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: sizeHelper.getSize(SizeHelper.MediumMargin)
        anchors.rightMargin: sizeHelper.getSize(SizeHelper.MediumMargin)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
        color: newZorvStyle.getColor("conferenceRoomWhiteText")
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
