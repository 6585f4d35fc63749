import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// One anywhere location: its active flag and number, and on demand its description and options;
// the entry row for a new location shows the number field alone.
Column {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    property bool expanded: false
    readonly property Item focusTarget: field

    spacing: 6

    Row {
        width: parent.width
        spacing: 8

        CheckBox {
            id: active
            objectName: "locationActive"
            readonly property int settingsTextId: root.settingsItem.textId
            anchors.verticalCenter: parent.verticalCenter
            visible: root.settingsItem.allowExpansion
            theme: root.theme
            checked: root.settingsItem.active
            onToggled: root.settingsItem.active = checked
            Accessible.name: qsTr("Active")
        }

        SettingsNumberField {
            id: field
            objectName: "locationNumberField"
            settingsTextId: root.settingsItem.textId
            width: parent.width - (active.visible ? active.width + parent.spacing : 0)
                   - (expand.visible ? expand.width + parent.spacing : 0)
            theme: root.theme
            placeholderText: qsTr("Add number")
            number: root.settingsItem.phoneNumber
            onCommitted: root.settingsItem.phoneNumber = text
        }

        Button {
            id: expand
            objectName: "locationExpand"
            readonly property int settingsTextId: root.settingsItem.textId
            anchors.verticalCenter: parent.verticalCenter
            visible: root.settingsItem.allowExpansion
            width: 36
            primary: false
            theme: root.theme
            text: root.expanded ? "-" : "+"
            Accessible.name: root.expanded ? qsTr("Hide details") : qsTr("Show details")
            onClicked: root.expanded = !root.expanded
        }
    }

    Text {
        objectName: "locationDescriptionText"
        x: field.x
        width: parent.width - x
        visible: !root.expanded && text !== ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        text: root.settingsItem.description
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("body")
        color: root.style.indicator
    }

    Column {
        x: field.x
        width: parent.width - x
        spacing: 6
        visible: root.expanded

        SettingsNumberField {
            objectName: "locationDescriptionField"
            settingsTextId: root.settingsItem.textId
            width: parent.width
            theme: root.theme
            placeholderText: qsTr("Set Description")
            number: root.settingsItem.description
            onCommitted: root.settingsItem.description = text
        }

        CheckBox {
            objectName: "locationDontDivert"
            width: parent.width
            theme: root.theme
            text: qsTr("Do not Divert Calls (e.g. Do not Forward)")
            checked: root.settingsItem.dontDivertCalls
            onToggled: root.settingsItem.dontDivertCalls = checked
        }

        CheckBox {
            objectName: "locationAnswerConfirmation"
            width: parent.width
            theme: root.theme
            text: qsTr("Answer Confirmation")
            checked: root.settingsItem.answerConfirmation
            onToggled: root.settingsItem.answerConfirmation = checked
        }

        CheckBox {
            objectName: "locationCallControl"
            width: parent.width
            theme: root.theme
            text: qsTr("Call Control")
            checked: root.settingsItem.callControl
            onToggled: root.settingsItem.callControl = checked
        }
    }
}
