import QtQuick 2.5
import Kelvandor 2.0

// The room while nobody uses it: a dark screen with the time, which moves now and then so that
// nothing burns into the display. Any touch or key brings the room back.
Rectangle {
    id: root

    property date now: new Date()
    property int step: 0

    color: newZorvStyle.getColor("conferenceRoomBlackBackground")

    Timer {
        interval: 1000
        running: root.visible
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            root.now = new Date()
            if (root.now.getSeconds() === 0)
                root.step = (root.step + 1) % 4
        }
    }

    Column {
        objectName: "screensaverClock"
        x: (root.step % 2 === 0 ? 0.2 : 0.7) * (root.width - width)
        y: (root.step < 2 ? 0.3 : 0.6) * (root.height - height)
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: Qt.formatTime(root.now, Qt.DefaultLocaleShortDate)
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 2 * sizeHelper.getSize(SizeHelper.CommsViewLargeTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            textFormat: Text.PlainText
            text: rootWindow.roomName
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }
    }
}
