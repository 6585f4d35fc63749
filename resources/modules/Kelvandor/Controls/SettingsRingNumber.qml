import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// One number that rings along, or the row for a new one, with its answer confirmation when the
// service offers it.
Row {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    readonly property Item focusTarget: field

    spacing: 8

    SettingsNumberField {
        id: field
        objectName: "ringNumberField"
        settingsTextId: root.settingsItem.textId
        width: confirmation.visible ? root.width - confirmation.width - root.spacing : root.width
        theme: root.theme
        placeholderText: qsTr("Set number")
        number: root.settingsItem.phoneNumber
        onCommitted: root.settingsItem.phoneNumber = text
    }

    CheckBox {
        id: confirmation
        objectName: "ringAnswerConfirmation"
        readonly property int settingsTextId: root.settingsItem.textId
        anchors.verticalCenter: parent.verticalCenter
        visible: root.settingsItem.showAnswerConfirmation
        theme: root.theme
        text: qsTr("Answer confirmation required")
        checked: root.settingsItem.answerConfirmation
        onToggled: root.settingsItem.answerConfirmation = checked
    }
}
