import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Utils 2.0
import "../MainWindow"

// The call of a session: who it is with, where the call stands and how long it runs, and the
// controls. While an incoming call rings the controls are answer and decline.
Rectangle {
    id: view

    property SessionFacts facts
    // What the scene lays over the top of the view (the hub's button): the caller's name stays below it.
    property real topInset: 0

    color: newZorvStyle.getColor("CallBackground")

    // Participants other than the user, listed once the call is a conference; one-to-one calls
    // show the session's title instead.
    readonly property bool showParticipants: participantList.count > 0

    // Call time, counted from the call's own start: a view made later (the call moved between tab
    // and window) shows the same time.
    property double now: Date.now()
    readonly property bool connectedOrHeld: facts.connected || facts.onHold
    onConnectedOrHeldChanged: now = Date.now()

    Timer {
        interval: 1000
        repeat: true
        running: view.connectedOrHeld && view.visible
        triggeredOnStart: true
        onTriggered: view.now = Date.now()
    }

    readonly property bool keypadShown: facts.uiData !== null && facts.uiData.dialpadVisible && facts.hasCall

    // The call's video goes to the items of this view; a view made later (the call moved between
    // tab and window) takes it over.
    readonly property QtObject call: facts.uiData !== null && facts.uiData.session ? facts.uiData.session.call : null
    readonly property bool videoRunning: facts.uiData !== null && facts.uiData.videoRunning === true
    function attachVideo() {
        if (!call || facts.uiData === null || !facts.uiData.commsSessionUiHelper)
            return
        facts.uiData.commsSessionUiHelper.setVideoRenderer(false, remoteVideo, call)
        facts.uiData.commsSessionUiHelper.setVideoRenderer(true, ownVideo, call)
    }
    onCallChanged: attachVideo()
    onVideoRunningChanged: if (videoRunning) attachVideo()
    Component.onCompleted: attachVideo()

    // The button a person wants first: Answer while the call rings, else End.
    function takeKeys() {
        if (facts.ringing)
            answerButton.takeKeys()
        else if (hangUpButton.visible)
            hangUpButton.takeKeys()
    }

    function duration() {
        return Durations.elapsed(facts.callStartTime > 0 ? facts.callStartTime : now, now)
    }

    FontMetrics {
        id: titleLine
        font: callTitle.font
    }
    TextMetrics {
        id: titleWidth
        font: callTitle.font
        text: facts.title
    }

    Item {
        id: stage
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: controls.top

        // With the keypad open the caller's name, state and time move above it, without the picture.
        Column {
            id: who
            anchors.horizontalCenter: parent.horizontalCenter
            y: view.keypadShown ? view.topInset + 12
                                : Math.max(view.topInset + who.margin, Math.round((parent.height - height) / 2) - 8)
            spacing: 8

            // A short stage drops the picture first, then scrolls the participants: the column never
            // runs over the tab bar above or under the controls below.
            readonly property int margin: 8
            readonly property int pictureSize: 104
            readonly property real room: parent.height - 2 * margin - view.topInset
            readonly property real textHeight: callTitle.height + spacing + stateRow.height
            readonly property real listWanted: view.showParticipants ? participantList.height + spacing : 0
            readonly property bool pictureFits: pictureSize + spacing + textHeight + listWanted <= room
            readonly property real listRoom: Math.max(0, room - textHeight - spacing
                                                         - (pictureFits ? pictureSize + spacing : 0))

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "callPicture"
                width: who.pictureSize
                height: who.pictureSize
                visible: !view.keypadShown && who.pictureFits

                // Rings pulse outwards while the call is being set up or rings.
                Repeater {
                    model: 2
                    Rectangle {
                        anchors.centerIn: parent
                        width: 96
                        height: 96
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: newZorvStyle.getColor("CallIndicator")
                        opacity: 0
                        visible: facts.ringing || facts.calling
                        SequentialAnimation on scale {
                            running: facts.ringing || facts.calling
                            loops: Animation.Infinite
                            PauseAnimation { duration: index * 700 }
                            NumberAnimation { from: 1; to: 1.45; duration: 1400 }
                        }
                        SequentialAnimation on opacity {
                            running: facts.ringing || facts.calling
                            loops: Animation.Infinite
                            PauseAnimation { duration: index * 700 }
                            NumberAnimation { from: 0.8; to: 0; duration: 1400 }
                        }
                    }
                }

                Avatar {
                    objectName: "callAvatar"
                    anchors.centerIn: parent
                    width: 96
                    height: 96
                    name: facts.title
                    initials: facts.initials
                    avatarId: facts.avatarId
                    showPhoto: facts.showPhoto
                    ringColor: newZorvStyle.getColor("CallBackground")
                }
            }

            // A long title (a call on an executive's behalf) takes more lines rather than losing its end.
            Text {
                id: callTitle
                objectName: "callTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(Math.ceil(titleWidth.advanceWidth), view.width - 40)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: Math.max(1, Math.min(3, Math.floor((who.room - stateRow.height - who.spacing)
                                                                     / titleLine.height)))
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: facts.title
                color: newZorvStyle.getColor("CallBackgroundText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.headingLarge
                font.weight: Font.Medium
            }

            Row {
                id: stateRow
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8
                    height: 8
                    radius: 4
                    color: facts.onHold ? newZorvStyle.getColor("SymbolicOrange")
                                        : (facts.connected ? newZorvStyle.getColor("CallIndicator")
                                                           : newZorvStyle.getColor("SymbolicGray"))
                }

                Text {
                    objectName: "callState"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: facts.callStateText + rootWindow.languageChangeProperty
                    color: newZorvStyle.getColor("CallBackgroundText")
                    opacity: 0.85
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                }

                Text {
                    objectName: "callDuration"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: view.connectedOrHeld
                    textFormat: Text.PlainText
                    text: "\u00b7  " + view.duration()
                    color: newZorvStyle.getColor("CallBackgroundText")
                    opacity: 0.85
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                }
            }

            Flickable {
                objectName: "participantScroll"
                anchors.horizontalCenter: parent.horizontalCenter
                width: participantList.width
                height: Math.min(participantList.height, who.listRoom)
                contentWidth: width
                contentHeight: participantList.height
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                visible: view.showParticipants && !view.keypadShown

                ParticipantList {
                    id: participantList
                    objectName: "participants"
                    uiData: facts.uiData
                }
            }
        }

        DialPad {
            objectName: "dialPad"
            anchors.top: who.bottom
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
            // A short window shrinks the pad rather than letting it run under the controls.
            transformOrigin: Item.Top
            scale: Math.min(1, Math.max(0.5, (parent.height - y - 6) / height))
            visible: view.keypadShown
            onKeyPressed: facts.sendDtmf(key)
        }
    }

    // The far end's video over the stage, the user's own in a corner of it.
    Rectangle {
        id: videoArea
        objectName: "videoArea"
        anchors.fill: stage
        visible: view.videoRunning && remoteVideo.showingVideo
        color: newZorvStyle.getColor("CallBackground")

        Video {
            id: remoteVideo
            objectName: "remoteVideo"
            anchors.centerIn: parent
            readonly property real ratio: videoAspectRatio > 0 ? videoAspectRatio : 4 / 3
            width: Math.min(parent.width, parent.height * ratio)
            height: width / ratio
        }

        Rectangle {
            anchors.fill: ownVideo
            anchors.margins: -1
            visible: ownVideo.visible
            color: newZorvStyle.getColor("Separators")
        }

        Video {
            id: ownVideo
            objectName: "ownVideo"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            readonly property real ratio: videoAspectRatio > 0 ? videoAspectRatio : 4 / 3
            width: Math.round(Math.min(parent.width / 4, 200))
            height: width / ratio
            visible: showingVideo && facts.uiData !== null && facts.uiData.showOwnVideo
        }

        Text {
            objectName: "videoTitle"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 12
            width: Math.min(implicitWidth, parent.width - 24)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: facts.title
            style: Text.Outline
            styleColor: newZorvStyle.getColor("CallBackground")
            color: newZorvStyle.getColor("CallBackgroundText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.subtitle
            font.weight: Font.Medium
        }
    }

    // A recording call says so in the corner of the stage, over the video too.
    readonly property int recordingState: call !== null && call.callRecordingState !== undefined
                                          ? call.callRecordingState : -1
    readonly property int recordingRunning: 1
    readonly property int recordingPaused: 2
    Rectangle {
        id: recordingIndicator
        objectName: "recordingIndicator"
        anchors.top: stage.top
        anchors.right: stage.right
        anchors.margins: 12
        z: 1
        visible: facts.hasCall && (view.recordingState === view.recordingRunning
                                   || view.recordingState === view.recordingPaused)
        width: recordingRow.width + 20
        height: recordingRow.height + 8
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.3)
        Accessible.role: Accessible.StaticText
        Accessible.name: recordingText.text

        Row {
            id: recordingRow
            anchors.centerIn: parent
            spacing: 6

            Rectangle {
                objectName: "recordingDot"
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 10
                radius: 5
                color: view.recordingState === view.recordingRunning ? newZorvStyle.getColor("SymbolicRed")
                                                                      : newZorvStyle.getColor("SymbolicGray")
            }
            Text {
                id: recordingText
                objectName: "recordingText"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: (view.recordingState === view.recordingRunning ? qsTr("Recording")
                                                                      : qsTr("Recording paused"))
                      + rootWindow.languageChangeProperty
                color: newZorvStyle.getColor("CallBackgroundText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
                font.weight: Font.Medium
            }
        }
    }

    // The contact pickers of the call: whom to add, whom to hand the call to, where to park it.
    ContactPicker {
        id: picker
        objectName: "contactPicker"
        readonly property bool adding: facts.uiData !== null && facts.uiData.addParticipantsVisible === true
        readonly property bool transferring: facts.uiData !== null && facts.uiData.callTransferVisible === true
        readonly property bool parking: facts.uiData !== null && facts.uiData.callParkVisible === true
        readonly property int transferType: facts.uiData !== null && facts.uiData.configXML
                                            ? facts.uiData.configXML.callTransferType : ConfigXML.NoCT
        anchors.fill: stage
        z: 1
        visible: facts.hasCall && (adding || transferring || parking)
        uiData: facts.uiData
        // Parking takes an extension typed as digits; Enter on an empty field parks at the user's own.
        acceptsEmpty: parking
        offersTransfer: transferring
        canTransferNow: transferType === ConfigXML.BlindCT || transferType === ConfigXML.FullCT
        canTalkFirst: transferType === ConfigXML.TalkFirstCT || transferType === ConfigXML.FullCT
        title: (adding ? qsTr("Add to Call") : transferring ? qsTr("Transfer Call To") : qsTr("Park Call At"))
               + rootWindow.languageChangeProperty
        hint: (parking ? qsTr("Extension or name; Enter parks the call at your own extension")
                       : qsTr("Name or number")) + rootWindow.languageChangeProperty
        onPicked: {
            if (adding)
                facts.uiData.addParticipant(address, contactId)
            else if (transferring)
                facts.uiData.transferCallTo(address, contactId)
            else
                facts.uiData.parkCallAt(address, contactId)
        }
        onConsulted: facts.uiData.consultCallTo(address, contactId)
        onClosed: facts.uiData.closeContactList()
    }

    // What another participant shares, over the stage while it runs.
    Rectangle {
        id: shareArea
        objectName: "receivedShareArea"
        readonly property QtObject share: facts.uiData !== null ? facts.uiData.receivedShare : null
        anchors.fill: stage
        visible: facts.uiData !== null && facts.uiData.receivingShare
        color: newZorvStyle.getColor("CallBackground")
        z: 2

        ViewShareYrm {
            id: shareView
            objectName: "receivedShareView"
            anchors.fill: parent
            backgroundColor: newZorvStyle.getColor("CallBackground")
            webcollab: shareArea.share
            Component.onCompleted: resizeViewShare(width, height)
            onShareStarted: if (facts.uiData !== null) facts.uiData.handleShareChanged(true)
            onWidthChanged: resizeViewShare(width, height)
            onHeightChanged: resizeViewShare(width, height)
        }
    }

    Text {
        objectName: "shareErrorText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: controls.top
        anchors.margins: 8
        z: 3
        visible: text !== ""
        text: facts.uiData !== null ? facts.uiData.yrmError : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: newZorvStyle.getColor("ErrorText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
    }

    Rectangle {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // A view too narrow for the controls in one row takes them in more, at their own size; only a
        // video too narrow for two rows draws them smaller.
        height: Math.max(104, callControls.height * callControls.scale + 24)
        color: Qt.rgba(0, 0, 0, 0.18)

        // Ringing: answer or decline.
        Row {
            objectName: "answerControls"
            anchors.centerIn: parent
            spacing: 32
            visible: facts.ringing

            CallControlButton {
                objectName: "declineButton"
                glyph: "hangup"
                label: qsTr("Decline") + rootWindow.languageChangeProperty
                fillColor: newZorvStyle.getColor("SymbolicRed")
                glyphColor: newZorvStyle.getColor("CallButtonReverse")
                onClicked: facts.decline()
            }
            CallControlButton {
                id: answerButton
                objectName: "answerButton"
                glyph: "answer"
                label: qsTr("Answer") + rootWindow.languageChangeProperty
                fillColor: newZorvStyle.getColor("SymbolicGreen")
                glyphColor: newZorvStyle.getColor("CallButtonReverse")
                onClicked: facts.answer()
            }
        }

        Flow {
            id: callControls
            objectName: "callControls"
            anchors.centerIn: parent
            readonly property real available: Math.max(0, parent.width - 16)
            // A video keeps its stage: there the controls take two rows at most.
            width: Math.min(oneRowWidth, view.videoRunning ? Math.max(available, twoRowWidth) : available)
            scale: width > 0 ? Math.min(1, available / width) : 1
            spacing: 4
            visible: !facts.ringing

            // The width of every shown control side by side.
            readonly property real oneRowWidth: {
                var total = 0
                var shown = 0
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible) {
                        total += children[i].width
                        ++shown
                    }
                }
                return total + Math.max(0, shown - 1) * spacing
            }
            // Room for the wider half of the shown controls.
            readonly property real twoRowWidth: {
                var widths = []
                for (var i = 0; i < children.length; ++i) {
                    if (children[i].visible)
                        widths.push(children[i].width)
                }
                var half = Math.ceil(widths.length / 2)
                var widest = 0
                for (var start = 0; start + half <= widths.length; start += widths.length - half) {
                    var row = 0
                    for (var j = start; j < start + half; ++j)
                        row += widths[j]
                    widest = Math.max(widest, row + (half - 1) * spacing)
                    if (widths.length - half === 0)
                        break
                }
                return widest
            }

            readonly property QtObject muteAction: facts.hasCall ? facts.action(2) : null
            readonly property QtObject holdAction: facts.hasCall ? facts.action(3) : null
            readonly property QtObject endAction: facts.action(0)
            readonly property QtObject addAction: facts.hasCall ? facts.action(7) : null
            readonly property QtObject transferAction: facts.hasCall ? facts.action(5) : null
            readonly property QtObject parkAction: facts.hasCall ? facts.action(8) : null
            // The account's configuration decides which of the add, transfer and park buttons exist.
            readonly property QtObject config: facts.uiData !== null && facts.uiData.configXML
                                               ? facts.uiData.configXML : null

            CallControlButton {
                objectName: "muteButton"
                glyph: "mic"
                visible: parent.muteAction !== null && parent.muteAction.visible
                enabled: parent.muteAction !== null && parent.muteAction.enabled
                checked: parent.muteAction !== null && parent.muteAction.checkable ? parent.muteAction.checked
                                                                                    : facts.microphoneMuted
                label: facts.actionLabel(parent.muteAction, "") + rootWindow.languageChangeProperty
                onClicked: if (parent.muteAction !== null) parent.muteAction.trigger()
            }
            // The computer's sound output, which the call is heard through.
            CallControlButton {
                objectName: "speakerButton"
                glyph: "speaker"
                readonly property QtObject volume: facts.hasCall && facts.uiData !== null
                                                   ? facts.uiData.mediaVolumeHelper : null
                visible: volume !== null
                checked: volume !== null && volume.systemMute
                label: (checked ? qsTr("Unmute Speaker") : qsTr("Mute Speaker")) + rootWindow.languageChangeProperty
                onClicked: volume.setSystemMute(!volume.systemMute)
            }
            CallControlButton {
                objectName: "holdButton"
                glyph: "hold"
                visible: parent.holdAction !== null && parent.holdAction.visible
                enabled: parent.holdAction !== null && parent.holdAction.enabled
                checked: parent.holdAction !== null && parent.holdAction.checkable ? parent.holdAction.checked
                                                                                    : facts.onHold
                label: facts.actionLabel(parent.holdAction, "") + rootWindow.languageChangeProperty
                onClicked: if (parent.holdAction !== null) parent.holdAction.trigger()
            }
            CallControlButton {
                objectName: "dialpadButton"
                glyph: "dialpad"
                visible: facts.hasCall && facts.uiData !== null
                enabled: facts.connected
                checked: facts.uiData !== null && facts.uiData.dialpadVisible
                label: qsTr("Keypad") + rootWindow.languageChangeProperty
                onClicked: facts.uiData.dialpadVisible = !facts.uiData.dialpadVisible
            }
            CallControlButton {
                objectName: "addParticipantButton"
                glyph: "add"
                visible: parent.addAction !== null && parent.addAction.visible && parent.config !== null
                         && parent.config.conferenceButtonEnabled
                enabled: parent.addAction !== null && parent.addAction.enabled
                checked: facts.uiData !== null && facts.uiData.addParticipantsVisible === true
                label: qsTr("Add") + rootWindow.languageChangeProperty
                onClicked: parent.addAction.trigger()
            }
            CallControlButton {
                objectName: "transferButton"
                glyph: "transfer"
                visible: parent.transferAction !== null && parent.transferAction.visible && parent.config !== null
                         && parent.config.transferButtonEnabled && parent.config.callTransferType !== ConfigXML.NoCT
                enabled: parent.transferAction !== null && parent.transferAction.enabled
                checked: facts.uiData !== null && facts.uiData.callTransferVisible === true
                label: qsTr("Transfer") + rootWindow.languageChangeProperty
                onClicked: parent.transferAction.trigger()
            }
            // A call made to talk to someone before handing another call on to them.
            CallControlButton {
                objectName: "completeTransferButton"
                glyph: "transfer"
                visible: facts.uiData !== null && facts.uiData.callTransferButtonVisible === true
                label: qsTr("Complete Transfer") + rootWindow.languageChangeProperty
                onClicked: facts.uiData.completeTransfer()
            }
            CallControlButton {
                objectName: "parkButton"
                glyph: "park"
                visible: parent.parkAction !== null && parent.parkAction.visible && parent.config !== null
                         && parent.config.callParkButtonEnabled
                enabled: parent.parkAction !== null && parent.parkAction.enabled
                checked: facts.uiData !== null && facts.uiData.callParkVisible === true
                label: qsTr("Park") + rootWindow.languageChangeProperty
                onClicked: parent.parkAction.trigger()
            }
            CallControlButton {
                objectName: "shareButton"
                glyph: "share"
                visible: facts.hasCall && facts.uiData !== null
                enabled: facts.uiData !== null && facts.uiData.shareAvailable
                label: qsTr("Share") + rootWindow.languageChangeProperty
                onClicked: facts.uiData.openYrmTargetSelector()
            }
            CallControlButton {
                id: callMenuButton
                objectName: "callMenuButton"
                glyph: "more"
                visible: facts.hasCall && facts.uiData !== null
                label: qsTr("More") + rootWindow.languageChangeProperty
                onClicked: {
                    var at = callMenuButton.mapToItem(null, 0, callMenuButton.height)
                    facts.uiData.showCallMenu(Qt.point(at.x, at.y))
                }
            }
            CallControlButton {
                id: hangUpButton
                objectName: "hangUpButton"
                glyph: "hangup"
                // Its label may be "End communications": the long word needs more than a common slot, or
                // it is drawn smaller than the labels beside it.
                slotWidth: 100
                visible: parent.endAction !== null && parent.endAction.visible
                enabled: parent.endAction !== null && parent.endAction.enabled
                label: facts.actionLabel(parent.endAction, qsTr("End")) + rootWindow.languageChangeProperty
                fillColor: newZorvStyle.getColor("SymbolicRed")
                glyphColor: newZorvStyle.getColor("CallButtonReverse")
                onClicked: if (parent.endAction !== null) parent.endAction.trigger()
            }
        }
    }
}
