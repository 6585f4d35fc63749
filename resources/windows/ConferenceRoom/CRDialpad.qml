import QtQuick 2.5
import Kelvandor 2.0

// The room's dialpad: a number typed or tapped in, and the call to it.
Column {
    id: root

    property alias number: input.text

    function callNumber() {
        if (rootWindow.dial(input.text))
            input.text = ""
    }

    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)
    // Keys typed on the room's keyboard go to the number whenever the dialpad is on screen, and
    // never while it is not (during a call, behind the screen saver).
    onVisibleChanged: {
        if (visible)
            input.forceActiveFocus()
        else
            input.focus = false
    }

    Rectangle {
        width: keys.width
        height: sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight)
        radius: sizeHelper.getSize(SizeHelper.TinyMargin)
        color: newZorvStyle.getColor("conferenceRoomDialpadButtonNormal")
        border.width: input.activeFocus ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
        border.color: newZorvStyle.getColor("conferenceRoomSetupFocusedLink")

        TextInput {
            id: input
            objectName: "dialpadInput"
            anchors.fill: parent
            anchors.leftMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            anchors.rightMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignHCenter
            clip: true
            activeFocusOnTab: true
            selectByMouse: true
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomWhiteText")
            selectionColor: newZorvStyle.getColor("conferenceRoomTextSelection")
            onAccepted: root.callNumber()
        }

        Text {
            anchors.centerIn: parent
            visible: input.text === ""
            textFormat: Text.PlainText
            text: qsTr("Enter a number or address") + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }
    }

    Grid {
        id: keys
        columns: 3
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]

            CRTextButton {
                objectName: "dialpadKey" + modelData
                width: sizeHelper.getSize(SizeHelper.DialpadButtonWidth)
                height: sizeHelper.getSize(SizeHelper.ButtonHeight)
                activeFocusOnTab: false
                fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                text: modelData
                onClicked: input.insert(input.cursorPosition, modelData)
            }
        }
    }

    CRTextButton {
        objectName: "dialpadCallButton"
        width: keys.width
        primary: true
        enabled: rootWindow.commsSessionController !== null && input.text.trim() !== ""
        text: qsTr("Call") + rootWindow.languageChangeProperty
        onClicked: root.callNumber()
    }
}
