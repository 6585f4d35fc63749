import QtQuick 2.5
import Kelvandor 2.0

// How the room's meetings begin and end.
Column {
    id: root

    spacing: sizeHelper.getSize(SizeHelper.LargeMargin)

    CRSetupTitle {
        width: parent.width
        text: qsTr("Session behavior") + rootWindow.languageChangeProperty
    }

    CRSetupSwitch {
        id: autoAnswer
        objectName: "setupAutoAnswer"
        width: parent.width
        checked: confRoomHelper.value(7) === true
        text: qsTr("Answer incoming calls automatically") + rootWindow.languageChangeProperty
        onToggled: {
            confRoomHelper.setValue(7, checked, true)
            autoAnswer.checked = checked
        }
    }

    CRSetupSwitch {
        id: endWhenAlone
        objectName: "setupEndWhenAlone"
        width: parent.width
        checked: confRoomHelper.value(6) === true
        text: qsTr("End the meeting when the last participant leaves") + rootWindow.languageChangeProperty
        onToggled: {
            confRoomHelper.setValue(6, checked, true)
            endWhenAlone.checked = checked
        }
    }
}
