import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// One number that rings along, or the row for a new one, with its answer confirmation under it when
// the service offers it.
Column {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    readonly property Item focusTarget: field

    spacing: 4

    SettingsNumberField {
        id: field
        objectName: "ringNumberField"
        settingsTextId: root.settingsItem.textId
        width: root.width
        theme: root.theme
        placeholderText: qsTr("Set number")
        number: root.settingsItem.phoneNumber
        onCommitted: root.settingsItem.phoneNumber = text
    }

    CheckBox {
        objectName: "ringAnswerConfirmation"
        readonly property int settingsTextId: root.settingsItem.textId
        x: 4
        visible: root.settingsItem.showAnswerConfirmation
        theme: root.theme
        text: qsTr("Answer confirmation required")
        checked: root.settingsItem.answerConfirmation
        onToggled: root.settingsItem.answerConfirmation = checked
    }
}
