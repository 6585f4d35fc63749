import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// One settings item, drawn by the control of its type. Nested items (groups, columns, side by
// side) load this file again for each child, so any depth of nesting works.
Item {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }

    readonly property int type: settingsItem ? settingsItem.type : -1
    readonly property string description: settingsItem ? settingsItem.description : ""
    readonly property string errorText: settingsItem ? settingsItem.errorText : ""
    readonly property var children_: settingsItem ? settingsItem.childItems : []

    implicitHeight: body.height + (error.visible ? error.height + 2 : 0)
    enabled: settingsItem ? settingsItem.enabled : false
    opacity: enabled ? 1.0 : 0.6

    function chooseComponent(type) {
        switch (type) {
        case SettingsItemType.Switch: return switchComponent
        case SettingsItemType.Checkbox: return checkboxComponent
        case SettingsItemType.RadioButtonGroup: return columnComponent
        case SettingsItemType.RadioButton: return radioComponent
        case SettingsItemType.DropDown: return dropDownComponent
        case SettingsItemType.Button: return buttonComponent
        case SettingsItemType.ButtonSecondary: return buttonComponent
        case SettingsItemType.Link: return linkComponent
        case SettingsItemType.InputField: return inputComponent
        case SettingsItemType.PasswordInputField: return inputComponent
        case SettingsItemType.SideBySideItems: return sideBySideComponent
        case SettingsItemType.Column: return columnComponent
        case SettingsItemType.SwitchWithColumn: return switchWithColumnComponent
        default: return labelComponent
        }
    }

    Loader {
        id: body
        width: root.width
        sourceComponent: root.settingsItem ? root.chooseComponent(root.type) : null
    }

    Text {
        id: error
        anchors.top: body.bottom
        anchors.topMargin: 2
        width: root.width
        visible: root.errorText !== ""
        text: root.errorText
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: 11
        color: root.theme ? root.theme.getColor("ErrorText") : "transparent"
    }

    // Children of nested items, one delegate each.
    Component {
        id: childrenColumn
        Column {
            spacing: 8
            Repeater {
                model: root.children_
                delegate: Loader {
                    width: parent.width
                    Component.onCompleted: setSource("SettingsItemDelegate.qml",
                                                     { settingsItem: modelData, theme: root.theme })
                }
            }
        }
    }

    Component {
        id: switchComponent
        SettingsSwitch {
            objectName: "settingsSwitch"
            text: root.description
            checked: root.settingsItem.on
            theme: root.theme
            onToggled: root.settingsItem.on = checked
        }
    }

    Component {
        id: switchWithColumnComponent
        Column {
            spacing: 8
            SettingsSwitch {
                objectName: "settingsSwitch"
                width: parent.width
                text: root.description
                checked: root.settingsItem.on
                theme: root.theme
                onToggled: root.settingsItem.on = checked
            }
            Loader {
                x: 16
                width: parent.width - x
                active: root.children_.length > 0
                visible: active && root.settingsItem.on
                sourceComponent: childrenColumn
            }
        }
    }

    Component {
        id: checkboxComponent
        CheckBox {
            objectName: "settingsCheckBox"
            text: root.description
            checked: root.settingsItem.on
            theme: root.theme
            onToggled: root.settingsItem.on = checked
        }
    }

    Component {
        id: radioComponent
        SettingsRadioButton {
            objectName: "settingsRadioButton"
            text: root.description
            checked: root.settingsItem.on
            theme: root.theme
            onChosen: root.settingsItem.on = true
        }
    }

    Component {
        id: columnComponent
        Column {
            spacing: 4
            Text {
                width: parent.width
                visible: text !== ""
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: 13
                color: root.style.text
            }
            Loader {
                width: parent.width
                sourceComponent: childrenColumn
            }
        }
    }

    Component {
        id: sideBySideComponent
        Row {
            id: row
            spacing: 8
            Repeater {
                model: root.children_
                delegate: Loader {
                    width: (row.width - row.spacing * Math.max(0, root.children_.length - 1))
                           * (modelData.widthRatio > 0 && modelData.widthRatio < 1 ? modelData.widthRatio
                                                                                  : 1 / root.children_.length)
                    Component.onCompleted: setSource("SettingsItemDelegate.qml",
                                                     { settingsItem: modelData, theme: root.theme })
                }
            }
        }
    }

    Component {
        id: dropDownComponent
        Column {
            spacing: 4
            Text {
                width: parent.width
                visible: text !== ""
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: 13
                color: root.style.text
            }
            ComboBox {
                objectName: "settingsDropDown"
                width: parent.width
                theme: root.theme
                model: root.settingsItem.values
                editText: root.settingsItem.value
                onActivated: root.settingsItem.value = text
            }
        }
    }

    Component {
        id: buttonComponent
        Item {
            implicitHeight: button.implicitHeight
            Button {
                id: button
                objectName: "settingsButton"
                primary: root.type === SettingsItemType.Button
                theme: root.theme
                text: root.description
                onClicked: root.settingsItem.clicked()
            }
        }
    }

    Component {
        id: linkComponent
        Item {
            implicitHeight: link.implicitHeight
            Link {
                id: link
                objectName: "settingsLink"
                theme: root.theme
                text: root.description
                onClicked: root.settingsItem.clicked()
            }
        }
    }

    Component {
        id: inputComponent
        Column {
            spacing: 4
            Text {
                width: parent.width
                visible: text !== ""
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: 13
                color: root.style.text
            }
            TextField {
                objectName: "settingsInputField"
                width: parent.width
                theme: root.theme
                echoMode: root.type === SettingsItemType.PasswordInputField ? TextInput.Password : TextInput.Normal
                readOnly: root.settingsItem.readOnly
                text: root.settingsItem.editedText
                onTextChanged: if (root.settingsItem.editedText !== text) root.settingsItem.editedText = text
                onAccepted: root.settingsItem.value = text
            }
        }
    }

    Component {
        id: labelComponent
        Text {
            objectName: "settingsLabel"
            text: root.description
            wrapMode: Text.WordWrap
            font.family: root.style.fontFamily
            font.pixelSize: 13
            color: root.style.text
        }
    }
}
