import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// One kind of call forwarding: its check box, the forward-to number under it and, for the kinds
// that count rings, the rings before it takes the call.
Column {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    readonly property Item focusTarget: check
    readonly property var ringChoices: ["0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                        "15", "16", "17", "18", "19", "20"]

    spacing: 6

    CheckBox {
        id: check
        objectName: "forwardingCheckBox"
        readonly property int settingsTextId: root.settingsItem.textId
        theme: root.theme
        text: root.settingsItem.description
        checked: root.settingsItem.active
        onToggled: root.settingsItem.active = checked
    }

    SettingsNumberField {
        objectName: "forwardingNumberField"
        settingsTextId: root.settingsItem.textId
        x: 24
        width: parent.width - x
        visible: !(readOnly && number === "")
        theme: root.theme
        readOnly: root.settingsItem.readOnly
        placeholderText: qsTr("Set number")
        number: root.settingsItem.forwardToPhoneNumber
        Component.onCompleted: textInput.validator = numberValidator
        SpaceRemoverRegExpValidator {
            id: numberValidator
            regExp: root.settingsItem.validatorRegExp
        }
        onCommitted: root.settingsItem.forwardToPhoneNumber = text
    }

    Row {
        x: 24
        width: parent.width - x
        spacing: 8
        visible: root.settingsItem.useNumberOfRings

        Text {
            width: parent.width - rings.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: qsTr("Number of rings before forwarding")
            font.family: root.style.fontFamily
            font.pixelSize: root.style.fontSize("body")
            color: root.style.text
        }

        SettingsDropDown {
            id: rings
            objectName: "forwardingRingsDropDown"
            readonly property int settingsTextId: root.settingsItem.textId
            width: 72
            theme: root.theme
            model: root.ringChoices
            currentText: root.ringChoices.indexOf(root.settingsItem.numberOfRings) >= 0
                         ? root.settingsItem.numberOfRings : ""
            onActivated: root.settingsItem.numberOfRings = text
        }
    }
}
