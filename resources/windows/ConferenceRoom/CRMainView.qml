import QtQuick 2.5
import Kelvandor 2.0

// The room at rest: its name and number, the time, its meetings of today, what keeps it from
// working, and the dialpad once the room is signed in.
Item {
    id: root

    property date now: new Date()

    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: root.now = new Date()
    }

    Row {
        anchors.top: parent.top
        anchors.topMargin: sizeHelper.getSize(SizeHelper.MainViewContentVerticalMargin)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)

        Column {
            id: content
            width: sizeHelper.getSize(SizeHelper.MainViewContentAreaWidth)
            spacing: sizeHelper.getSize(SizeHelper.MainViewBoxSpacing)

            Text {
                objectName: "clock"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Qt.formatTime(root.now, Qt.DefaultLocaleShortDate)
                font.family: newZorvStyle.fontFamily
                font.pixelSize: 2 * sizeHelper.getSize(SizeHelper.CommsViewLargeTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomWhiteText")
            }

            Text {
                objectName: "date"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Qt.formatDate(root.now, Qt.DefaultLocaleLongDate)
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
            }

            Item {
                width: parent.width
                height: sizeHelper.getSize(SizeHelper.LargeMargin)
            }

            Text {
                objectName: "roomName"
                visible: text !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: rootWindow.roomName
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewLargeTextFontSize)
                font.bold: true
                color: newZorvStyle.getColor("conferenceRoomWhiteText")
            }

            Text {
                objectName: "roomPhoneNumber"
                visible: text !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: rootWindow.roomPhoneNumber
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomHighlightText")
            }

            Text {
                objectName: "signInError"
                visible: text !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: rootWindow.sessionError
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomErrorText")
            }

            Text {
                objectName: "offlineNotice"
                visible: rootWindow.sessionOffline
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("Reconnecting...") + rootWindow.languageChangeProperty
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
            }

            Text {
                objectName: "audioDeviceError"
                visible: text !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: rootWindow.audioDeviceErrorMessage
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomErrorText")
            }

            Text {
                objectName: "calendarNotice"
                visible: rootWindow.calendarAuthenticationFailed
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("The room could not sign in to its calendar, so its meetings are not shown. Please contact your administrator.")
                      + rootWindow.languageChangeProperty
                font.family: newZorvStyle.fontFamily
                font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                color: newZorvStyle.getColor("conferenceRoomErrorText")
            }

            CRMeetingList {
                objectName: "meetings"
                visible: rootWindow.calendarIntegrationEnabled && rootWindow.calendarEventModel !== null
                         && !rootWindow.calendarAuthenticationFailed
                width: parent.width
            }
        }

        CRDialpad {
            objectName: "dialpad"
            visible: rootWindow.commsSessionController !== null
        }
    }

    // The organisation's logo, where its branding brings one.
    Image {
        objectName: "brandingLogo"
        visible: status === Image.Ready
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)
        anchors.topMargin: sizeHelper.getSize(SizeHelper.VerticalSideMargin)
        width: sizeHelper.getSize(SizeHelper.LogoSize)
        height: width
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        cache: false
        sourceSize.width: width
        sourceSize.height: height
        source: rootWindow.brandingHandler.logoUrl
    }

    Text {
        objectName: "version"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: sizeHelper.getSize(SizeHelper.HorizontalSideMargin)
        anchors.bottomMargin: sizeHelper.getSize(SizeHelper.VerticalSideMargin)
        textFormat: Text.PlainText
        text: qsTr("Version %1").arg(rootWindow.appVersion) + rootWindow.languageChangeProperty
        font.family: newZorvStyle.fontFamily
        font.pixelSize: sizeHelper.getSize(SizeHelper.SetupVersionTextFontSize)
        color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
    }
}
