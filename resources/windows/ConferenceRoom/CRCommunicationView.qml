import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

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
        id: details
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
                objectName: "resumeButton"
                visible: rootWindow.meetingHeld
                primary: true
                text: qsTr("Resume") + rootWindow.languageChangeProperty
                onClicked: rootWindow.resumeMeeting()
            }

            CRTextButton {
                objectName: "hangUpButton"
                text: (rootWindow.meetingRinging ? qsTr("Decline") : qsTr("Hang up")) + rootWindow.languageChangeProperty
                onClicked: rootWindow.endMeeting()
            }
        }

        Text {
            objectName: "heldCall"
            width: parent.width
            visible: rootWindow.heldCallTitle !== ""
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: qsTr("On hold: %1").arg(rootWindow.heldCallTitle) + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }

        // Who takes part in the meeting's conference: photo and name as the room's contacts know them.
        Flow {
            objectName: "meetingParticipants"
            width: parent.width
            visible: rootWindow.meetingParticipants.length > 0
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            Repeater {
                model: rootWindow.meetingParticipants

                Row {
                    id: participant
                    readonly property var helper: rootWindow.commsSessionUiHelper
                    readonly property string name: (helper ? helper.getDisplayNameFromJid(modelData) : "") || modelData
                    readonly property string avatarId: helper ? helper.getAvatarIdFromJid(modelData) : ""
                    spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

                    Rectangle {
                        width: sizeHelper.getSize(SizeHelper.ParticipantDelegateIconHeight)
                        height: width
                        radius: width / 2
                        color: newZorvStyle.getColor("conferenceRoomButtonActive")

                        Text {
                            anchors.centerIn: parent
                            visible: !photo.ready
                            textFormat: Text.PlainText
                            text: participant.name.charAt(0).toUpperCase()
                            font.family: newZorvStyle.fontFamily
                            font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewNormalTextFontSize)
                            color: newZorvStyle.getColor("conferenceRoomWhiteText")
                        }

                        RoundPhoto {
                            id: photo
                            objectName: "meetingParticipantPhoto"
                            anchors.fill: parent
                            source: participant.avatarId !== "" ? "image://avatars/" + participant.avatarId : ""
                        }
                    }

                    Text {
                        objectName: "meetingParticipantName"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: participant.name
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewNormalTextFontSize)
                        color: newZorvStyle.getColor("conferenceRoomWhiteText")
                    }
                }
            }
        }

        // A second call rings beside the meeting, which keeps its own controls.
        Rectangle {
            objectName: "waitingCall"
            visible: rootWindow.waitingCallActive
            width: parent.width
            height: waitingContent.height + 2 * sizeHelper.getSize(SizeHelper.MediumMargin)
            radius: sizeHelper.getSize(SizeHelper.SessionButtonsBackgroundRadius)
            color: newZorvStyle.getColor("conferenceRoomBackground")
            border.width: sizeHelper.getSize(SizeHelper.DividerLineHeight)
            border.color: newZorvStyle.getColor("conferenceRoomButtonActive")

            Column {
                id: waitingContent
                anchors.centerIn: parent
                width: parent.width - 2 * sizeHelper.getSize(SizeHelper.MediumMargin)
                spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

                Text {
                    objectName: "waitingCallTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: qsTr("Incoming call: %1").arg(rootWindow.waitingCallTitle) + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewCallDetailsTextFontSize)
                    color: newZorvStyle.getColor("conferenceRoomWhiteText")
                }

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: qsTr("Answering puts the current call on hold.") + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.CommsViewNormalTextFontSize)
                    color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

                    CRTextButton {
                        objectName: "waitingAnswerButton"
                        primary: true
                        text: qsTr("Answer") + rootWindow.languageChangeProperty
                        onClicked: rootWindow.answerWaitingCall()
                    }

                    CRTextButton {
                        objectName: "waitingDeclineButton"
                        text: qsTr("Decline") + rootWindow.languageChangeProperty
                        onClicked: rootWindow.declineWaitingCall()
                    }
                }
            }
        }
    }

    // What a participant of the meeting shares, below the meeting's controls.
    Rectangle {
        objectName: "meetingShareArea"
        anchors.top: details.bottom
        anchors.topMargin: sizeHelper.getSize(SizeHelper.LargeMargin)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: sizeHelper.getSize(SizeHelper.LargeMargin)
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * sizeHelper.getSize(SizeHelper.LargeMargin)
        visible: rootWindow.meetingShare !== null
        color: newZorvStyle.getColor("conferenceRoomBackground")

        ViewShareYrm {
            objectName: "meetingShareView"
            anchors.fill: parent
            backgroundColor: newZorvStyle.getColor("conferenceRoomBackground")
            webcollab: rootWindow.meetingShare
            Component.onCompleted: resizeViewShare(width, height)
            onWidthChanged: resizeViewShare(width, height)
            onHeightChanged: resizeViewShare(width, height)
        }
    }
}
