import QtQuick 2.5
import Kelvandor 2.0
import ".."

// The setup of a conference-room device (rootWindow: QML::ConferenceRoom::ConferenceRoomAdminUi):
// one page at a time, with the steps beside the pages after the sign-in.
Rectangle {
    id: root

    readonly property int page: rootWindow.currentPage
    // The calendar's sign-in is part of the calendar step.
    readonly property int step: page === ConferenceRoomAdminUi.GoogleSigninPage ? ConferenceRoomAdminUi.ConnectWithCalendarPage
                                                                              : page
    readonly property bool navigating: page >= ConferenceRoomAdminUi.ConnectWithCalendarPage
                                       && page <= ConferenceRoomAdminUi.ExitPage
    readonly property int margin: sizeHelper.getSize(SizeHelper.LargeMargin)

    width: sizeHelper.getSize(SizeHelper.SetupWindowWidth)
    height: sizeHelper.getSize(SizeHelper.SetupWindowHeight)
    color: newZorvStyle.getColor("conferenceRoomBackground")

    function pageFile(p) {
        switch (p) {
        case ConferenceRoomAdminUi.LoginPage: return "CRSetupSigninView.qml"
        case ConferenceRoomAdminUi.EulaPage: return "CRSetupEulaView.qml"
        case ConferenceRoomAdminUi.ConnectWithCalendarPage: return "CRSetupConnectWithCalendarView.qml"
        case ConferenceRoomAdminUi.GoogleSigninPage: return "CRSetupCalendarAuthView.qml"
        case ConferenceRoomAdminUi.CalendarSelectionPage: return "CRSetupCalendarSelectionView.qml"
        case ConferenceRoomAdminUi.LanguageSelectionPage: return "CRSetupLanguageView.qml"
        case ConferenceRoomAdminUi.SessionBehaviorPage: return "CRSetupSessionBehaviorView.qml"
        case ConferenceRoomAdminUi.ExitPage: return "CRSetupExitView.qml"
        default: return ""
        }
    }

    Rectangle {
        id: navigation
        objectName: "setupNavigation"
        visible: root.navigating
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: visible ? sizeHelper.getSize(SizeHelper.SetupNavigationPaneWidth) : 0
        color: newZorvStyle.getColor("conferenceRoomSetupDarkBackground")

        Column {
            anchors.fill: parent
            anchors.margins: root.margin
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            Repeater {
                model: [
                    { page: ConferenceRoomAdminUi.ConnectWithCalendarPage, title: qsTr("Calendar") },
                    { page: ConferenceRoomAdminUi.CalendarSelectionPage, title: qsTr("Room calendar") },
                    { page: ConferenceRoomAdminUi.LanguageSelectionPage, title: qsTr("Language") },
                    { page: ConferenceRoomAdminUi.SessionBehaviorPage, title: qsTr("Session behavior") },
                    { page: ConferenceRoomAdminUi.ExitPage, title: qsTr("Finish") }
                ]

                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData.title + rootWindow.languageChangeProperty
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: sizeHelper.getSize(SizeHelper.SetupSmallTextFontSize)
                    font.bold: modelData.page === root.step
                    color: modelData.page === root.step ? newZorvStyle.getColor("conferenceRoomHighlightText")
                           : modelData.page < root.step ? newZorvStyle.getColor("conferenceRoomWhiteText")
                           : newZorvStyle.getColor("conferenceRoomRecentsLabel")
                }
            }
        }

        Text {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: root.margin
            textFormat: Text.PlainText
            text: qsTr("Version %1").arg(rootWindow.versionNumber) + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.SetupVersionTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }
    }

    // A page taller than a small display's window scrolls instead of running under the buttons.
    Flickable {
        id: pageArea
        anchors.top: parent.top
        anchors.left: navigation.right
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: root.margin
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: pageLoader.height

        Loader {
            id: pageLoader
            objectName: "setupPage"
            width: pageArea.width
            height: Math.max(pageArea.height, item ? item.implicitHeight : 0)
            source: root.pageFile(root.page)
            focus: true
        }
    }

    Row {
        id: buttons
        visible: root.navigating
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: root.margin
        height: visible ? implicitHeight : 0
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        CRTextButton {
            objectName: "setupBackButton"
            visible: root.page !== ConferenceRoomAdminUi.ConnectWithCalendarPage
            text: qsTr("Back") + rootWindow.languageChangeProperty
            onClicked: rootWindow.previousClicked()
        }

        CRTextButton {
            objectName: "setupNextButton"
            primary: true
            // The calendar's sign-in page goes on by itself once connected.
            visible: root.page !== ConferenceRoomAdminUi.GoogleSigninPage
            enabled: root.page !== ConferenceRoomAdminUi.CalendarSelectionPage || rootWindow.roomCalendarChosen
            text: (root.page === ConferenceRoomAdminUi.ExitPage ? qsTr("Finish") : qsTr("Next"))
                  + rootWindow.languageChangeProperty
            onClicked: rootWindow.nextClicked()
        }
    }

    Rectangle {
        objectName: "setupOverlay"
        anchors.fill: parent
        visible: rootWindow.pendingExit || rootWindow.calendarManager.calendarListLoadingFailed
        color: newZorvStyle.getColor("conferenceRoomTransparentBg")
        opacity: 0.85

        MouseArea {
            anchors.fill: parent
        }

        Column {
            anchors.centerIn: parent
            width: parent.width / 2
            spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

            CRSetupText {
                objectName: "setupOverlayText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: (rootWindow.pendingExit ? qsTr("Finishing the calendar connection...")
                       : qsTr("The room's calendars could not be loaded."))
                      + rootWindow.languageChangeProperty
            }

            CRTextButton {
                objectName: "setupReconnectCalendarButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !rootWindow.pendingExit
                text: qsTr("Connect again") + rootWindow.languageChangeProperty
                onClicked: {
                    rootWindow.calendarManager.disconnectCalendar()
                    rootWindow.currentPage = ConferenceRoomAdminUi.ConnectWithCalendarPage
                }
            }
        }
    }
}
