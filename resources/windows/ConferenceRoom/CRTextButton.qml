import QtQuick 2.5
import Kelvandor 2.0

// A text button of the conference-room windows, sized for a room display.
Rectangle {
    id: root

    property alias text: label.text
    // The main action of a page stands out in the accent colour.
    property bool primary: false
    property int fontSize: sizeHelper.getSize(SizeHelper.TextButtonFontSize)
    readonly property bool pressed: mouse.pressed

    signal clicked()

    implicitHeight: sizeHelper.getSize(SizeHelper.TextButtonHeight)
    implicitWidth: Math.max(label.implicitWidth + 2 * sizeHelper.getSize(SizeHelper.LargeMargin),
                            sizeHelper.getSize(SizeHelper.WideButtonWidth))
    radius: sizeHelper.getSize(SizeHelper.SmallMargin)
    activeFocusOnTab: true
    opacity: enabled ? 1.0 : 0.4
    color: pressed ? newZorvStyle.getColor("conferenceRoomButtonPressed")
                   : primary ? newZorvStyle.getColor("conferenceRoomButtonActive")
                             : newZorvStyle.getColor("conferenceRoomUploadLogsButtonNormal")
    border.width: activeFocus ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
    border.color: newZorvStyle.getColor("conferenceRoomButtonStroke")

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * sizeHelper.getSize(SizeHelper.SmallMargin))
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        font.family: newZorvStyle.fontFamily
        font.pixelSize: root.fontSize
        color: newZorvStyle.getColor("conferenceRoomWhiteText")
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        enabled: root.enabled
        onClicked: root.clicked()
    }
}
