import QtQuick 2.5
import QtMultimedia 5.15 as Multimedia
import Kelvandor.Controls 2.0

// A video voicemail over the whole screen. Space plays and pauses; a double click, Escape or the
// end of the message leave, handing the position back to the message.
Rectangle {
    id: root
    objectName: "fullScreenVideoRoot"
    width: 640
    height: 400
    color: newZorvStyle.getColor("CallBackground")
    focus: true

    readonly property bool playing: player.playbackState === Multimedia.MediaPlayer.PlayingState

    // As the history lists the message's length.
    function timeText(milliseconds) {
        return qmlHelper.formatDurationinMsecs(Math.max(0, milliseconds))
    }

    function togglePlayback() {
        if (root.playing)
            player.pause()
        else
            player.play()
    }

    // Also the window's answer to a close request.
    function leaveFullScreen() {
        if (!rootWindow.visible)
            return
        var wasPlaying = root.playing
        if (wasPlaying)
            player.pause()
        var atEnd = player.status === Multimedia.MediaPlayer.EndOfMedia
        rootWindow.setMediaPosition(atEnd ? player.duration : player.position)
        rootWindow.exitFullScreenAndHide(wasPlaying, atEnd || (player.duration > 0 && player.position >= player.duration))
    }

    Multimedia.Video {
        id: player
        objectName: "fullScreenVideoPlayer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: controls.top
        source: mediaSource
        muted: rootWindow.mediaMuted
        volume: rootWindow.mediaVolume
        onStopped: {
            if (player.status === Multimedia.MediaPlayer.EndOfMedia)
                root.leaveFullScreen()
        }
    }

    MouseArea {
        anchors.fill: player
        onClicked: root.forceActiveFocus()
        onDoubleClicked: root.leaveFullScreen()
    }

    Rectangle {
        id: controls
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56
        color: newZorvStyle.getColor("CallBackground")

        Button {
            id: playButton
            objectName: "fullScreenPlayButton"
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            primary: true
            theme: newZorvStyle
            enabled: player.source.toString().length > 0
            text: (root.playing ? qsTr("Pause") : qsTr("Play")) + rootWindow.languageChangeProperty
            onClicked: root.togglePlayback()
        }

        Text {
            objectName: "fullScreenPosition"
            anchors.left: playButton.right
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.timeText(player.position) + " / " + root.timeText(player.duration)
            color: newZorvStyle.getColor("CallBackgroundText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
        }

        Button {
            objectName: "fullScreenExitButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            primary: false
            theme: newZorvStyle
            text: qsTr("Exit Full Screen") + rootWindow.languageChangeProperty
            onClicked: root.leaveFullScreen()
        }
    }

    Connections {
        target: rootWindow
        function onMediaPositionChanged(mediaPosition) {
            player.seek(mediaPosition)
        }
        function onPlayMedia() {
            player.play()
        }
        function onVisibleChanged() {
            if (rootWindow.visible)
                root.forceActiveFocus()
        }
    }

    Keys.onEscapePressed: root.leaveFullScreen()
    Keys.onSpacePressed: root.togglePlayback()
}
