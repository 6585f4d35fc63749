import QtQuick 2.5
import Kelvandor 2.0
import ".."

// Whether the room shows the meetings of an Exchange calendar, and the account that reads it.
Column {
    id: root

    readonly property bool exchange: calendarType === 1
    property int calendarType: confRoomHelper.getCalendarType()

    function choose(type) {
        confRoomHelper.setValue(4, type, true)
        calendarType = type
        if (type === 0)
            rootWindow.calendarManager.disconnectCalendar()
    }

    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

    CRSetupTitle {
        width: parent.width
        text: qsTr("Connect with a calendar") + rootWindow.languageChangeProperty
    }

    CRSetupText {
        width: parent.width
        text: qsTr("With a calendar the room shows its meetings and joins them with one touch.")
              + rootWindow.languageChangeProperty
    }

    CRSetupChoice {
        objectName: "setupNoCalendar"
        width: parent.width
        chosen: !root.exchange
        text: qsTr("No calendar") + rootWindow.languageChangeProperty
        onClicked: root.choose(0)
    }

    CRSetupChoice {
        objectName: "setupExchangeCalendar"
        width: parent.width
        chosen: root.exchange
        text: qsTr("Microsoft Exchange") + rootWindow.languageChangeProperty
        onClicked: root.choose(1)
    }

    CRSetupTextField {
        id: email
        objectName: "setupCalendarEmail"
        visible: root.exchange
        width: parent.width
        label: qsTr("Email address") + rootWindow.languageChangeProperty
        onAccepted: calendarPassword.input.forceActiveFocus()
    }

    CRSetupTextField {
        id: calendarPassword
        objectName: "setupCalendarPassword"
        visible: root.exchange
        width: parent.width
        label: qsTr("Password") + rootWindow.languageChangeProperty
        echoMode: TextInput.Password
        onAccepted: connectButton.clicked()
    }

    Row {
        visible: root.exchange
        spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

        CRTextButton {
            id: connectButton
            objectName: "setupCalendarConnectButton"
            enabled: email.text.trim() !== "" && calendarPassword.text !== ""
                     && !rootWindow.calendarManager.exchangeAutodiscoveryCheckRunning
            text: qsTr("Connect") + rootWindow.languageChangeProperty
            onClicked: rootWindow.calendarManager.connectExchange(email.text, calendarPassword.text)
        }

        CRSetupText {
            objectName: "setupCalendarStatus"
            anchors.verticalCenter: parent.verticalCenter
            error: rootWindow.calendarManager.authenticationError !== ""
            text: (rootWindow.calendarManager.exchangeAutodiscoveryCheckRunning ? qsTr("Looking for the server...")
                   : rootWindow.calendarManager.authenticationError !== "" ? rootWindow.calendarManager.authenticationError
                   : rootWindow.calendarManager.authenticated ? qsTr("Connected.") : "")
                  + rootWindow.languageChangeProperty
        }
    }
}
