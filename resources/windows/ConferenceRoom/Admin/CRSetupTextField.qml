import QtQuick 2.5
import Kelvandor 2.0

// A labelled one-line entry of the setup pages.
Column {
    id: root

    property alias label: caption.text
    property alias text: input.text
    property alias echoMode: input.echoMode
    property alias input: input

    signal accepted()

    spacing: sizeHelper.getSize(SizeHelper.TinyMargin)

    Text {
        id: caption
        textFormat: Text.PlainText
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
        // The recents grey is made for the dark side pane; on the page it would barely show.
        color: newZorvStyle.getColor("conferenceRoomWhiteText")
        opacity: 0.7
    }

    Rectangle {
        width: root.width
        height: sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight)
        radius: sizeHelper.getSize(SizeHelper.TinyMargin)
        color: newZorvStyle.getColor("conferenceRoomDialpadButtonNormal")
        border.width: input.activeFocus ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
        border.color: newZorvStyle.getColor("conferenceRoomSetupFocusedLink")

        TextInput {
            id: input
            objectName: root.objectName + "Input"
            anchors.fill: parent
            anchors.leftMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            anchors.rightMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            activeFocusOnTab: true
            selectByMouse: true
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomWhiteText")
            selectionColor: newZorvStyle.getColor("conferenceRoomTextSelection")
            onAccepted: root.accepted()
        }
    }
}
