import QtQuick 2.5
import Kelvandor 2.0

// The meeting in progress: who it is with, how far it has come, and its controls.
Item {
    id: root

    property date now: new Date()

    function elapsed() {
        if (!rootWindow.meetingConnected || isNaN(rootWindow.meetingStartTime.getTime()))
            return ""
        var seconds = Math.max(0, Math.floor((now.getTime() - rootWindow.meetingStartTime.getTime()) / 1000))
        var minutes = Math.floor(seconds / 60)
        var hours = Math.floor(minutes / 60)
        var pad = function(n) { return (n < 10 ? "0" : "") + n }
        return (hours > 0 ? hours + ":" + pad(minutes % 60) : minutes) + ":" + pad(seconds % 60)
    }

    Timer {
        interval: 1000
        running: root.visible && rootWindow.meetingConnected
        repeat: true
        triggeredOnStart: true
        onTriggered: root.now = new Date()
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: sizeHelper.getSize(SizeHelper.AudioCallDetailsTopMargin)
        anchors.horizontalCenter: parent.horizontalCenter
        width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        Text {
            objectName: "meetingTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: rootWindow.meetingTitle
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewLargeTextFontSize)
            font.bold: true
            color: newZorvStyle.getColor("conferenceRoomWhiteText")
        }

        Text {
            objectName: "meetingStatus"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: rootWindow.meetingStatus
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewCallDetailsTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomHighlightText")
        }

        Text {
            objectName: "meetingDuration"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: root.elapsed()
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }

        Text {
            objectName: "meetingAudioDeviceError"
            width: parent.width
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: rootWindow.audioDeviceErrorMessage
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomErrorText")
        }

        Item {
            width: parent.width
            height: sizeHelper.getSize(SizeHelper.LargeMargin)
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            CRTextButton {
                objectName: "answerButton"
                visible: rootWindow.meetingRinging
                primary: true
                text: qsTr("Answer") + rootWindow.languageChangeProperty
                onClicked: rootWindow.answerMeeting()
            }

            CRTextButton {
                objectName: "muteButton"
                visible: rootWindow.meetingConnected
                text: (rootWindow.microphoneMuted ? qsTr("Unmute") : qsTr("Mute")) + rootWindow.languageChangeProperty
                onClicked: rootWindow.toggleMicrophone()
            }

            CRTextButton {
                objectName: "hangUpButton"
                text: (rootWindow.meetingRinging ? qsTr("Decline") : qsTr("Hang up")) + rootWindow.languageChangeProperty
                onClicked: rootWindow.endMeeting()
            }
        }
    }
}
