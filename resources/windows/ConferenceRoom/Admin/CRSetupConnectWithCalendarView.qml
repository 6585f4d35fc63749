import QtQuick 2.5
import Kelvandor 2.0
import ".."

// Whether the room shows the meetings of an Exchange calendar; Next signs in to its account.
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

    CRSetupText {
        objectName: "setupCalendarAccount"
        visible: root.exchange && rootWindow.calendarManager.authenticated
        width: parent.width
        text: qsTr("Connected. Next chooses the room's calendar.") + rootWindow.languageChangeProperty
    }
}
