import QtQuick 2.5
import Kelvandor 2.0

// The room's own calendar among those of the calendar account.
Column {
    id: root

    property string chosen: confRoomHelper.value(5) || ""

    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)

    CRSetupTitle {
        width: parent.width
        text: qsTr("Choose the room's calendar") + rootWindow.languageChangeProperty
    }

    CRSetupText {
        width: parent.width
        visible: !rootWindow.calendarManager.authenticated
        error: true
        text: qsTr("Connect with a calendar first.") + rootWindow.languageChangeProperty
    }

    Repeater {
        model: rootWindow.calendarManager.calendars

        CRSetupChoice {
            objectName: "setupCalendar" + index
            width: root.width
            text: modelData
            chosen: root.chosen === modelData
            onClicked: {
                confRoomHelper.setValue(5, modelData, true)
                root.chosen = modelData
            }
        }
    }
}
