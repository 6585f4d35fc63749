import QtQuick 2.5
import Kelvandor 2.0
import ".."

// The room signs in to its calendar account; the setup goes on by itself once it is connected.
Column {
    id: root

    readonly property QtObject calendar: rootWindow.calendarManager

    function submit() {
        if (!connectButton.enabled)
            return
        calendar.connectExchange(email.text, calendarPassword.text)
    }

    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

    Connections {
        target: root.calendar
        function onIsAuthenticatedChanged() {
            if (root.calendar.authenticated)
                rootWindow.nextClicked()
        }
    }

    CRSetupTitle {
        width: parent.width
        text: qsTr("Sign in to the calendar") + rootWindow.languageChangeProperty
    }

    CRSetupText {
        width: parent.width
        text: qsTr("The Microsoft Exchange account whose calendars hold the room's meetings.")
              + rootWindow.languageChangeProperty
    }

    CRSetupTextField {
        id: email
        objectName: "setupCalendarEmail"
        width: parent.width
        label: qsTr("Email address") + rootWindow.languageChangeProperty
        input.focus: true
        input.enabled: !root.calendar.exchangeAutodiscoveryCheckRunning
        onAccepted: calendarPassword.input.forceActiveFocus()
    }

    CRSetupTextField {
        id: calendarPassword
        objectName: "setupCalendarPassword"
        width: parent.width
        label: qsTr("Password") + rootWindow.languageChangeProperty
        echoMode: TextInput.Password
        input.enabled: !root.calendar.exchangeAutodiscoveryCheckRunning
        onAccepted: root.submit()
    }

    // The answer beside the button, where a small window still shows it.
    Row {
        width: parent.width
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        CRTextButton {
            id: connectButton
            objectName: "setupCalendarConnectButton"
            primary: true
            enabled: email.text.trim() !== "" && calendarPassword.text !== ""
                     && !root.calendar.exchangeAutodiscoveryCheckRunning
            text: qsTr("Sign In") + rootWindow.languageChangeProperty
            onClicked: root.submit()
        }

        CRSetupText {
            objectName: "setupCalendarStatus"
            width: parent.width - connectButton.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            error: !root.calendar.exchangeAutodiscoveryCheckRunning && root.calendar.authenticationError !== ""
            text: (root.calendar.exchangeAutodiscoveryCheckRunning ? qsTr("Looking for the server...")
                   : root.calendar.authenticationError !== "" ? root.calendar.authenticationError
                   : root.calendar.authenticated ? qsTr("Connected.") : "")
                  + rootWindow.languageChangeProperty
        }
    }
}
