import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// One labelled field of the contact card: the value as plain text, or a text field while the card
// adds or edits; beside a number, the chat address or the mail address, the ways to reach them.
Item {
    id: field

    property QtObject card: null
    property QtObject uiData: null
    property int fieldType: -1
    property string fieldName
    property bool fieldEditable: false
    property int fieldGroup: 0
    property int labelWidth: 120
    property int fontSize: newZorvStyle.fontSizes.bodyLarge

    readonly property QtObject contact: card ? card.contact : null
    readonly property string propertyName: card ? card.fieldProperty(fieldType) : ""
    readonly property string value: contact && propertyName.length > 0 && contact[propertyName] !== undefined
                                    ? contact[propertyName] : ""
    readonly property bool editing: card !== null && card.addOrEditMode
    readonly property bool phonetic: fieldType === FieldData.HiraganaFirstNameField
                                     || fieldType === FieldData.HiraganaLastNameField
    // A phonetic name shows only where it differs from the name itself.
    readonly property bool shown: editing || (value.length > 0 && !(phonetic && contact
                                   && value === (fieldType === FieldData.HiraganaFirstNameField
                                                 ? contact.firstName : contact.lastName)))
    readonly property bool editable: {
        if (!editing || !fieldEditable)
            return false
        // The chat address of a chat account is chosen once, when the contact is added.
        if (fieldType === FieldData.JidField && card.xmppEnabled)
            return card.mode === ContactCardModes.AddMode && contact !== null && contact.jid.length === 0
        return true
    }
    readonly property string typed: input.text
    // The ways to reach the person from this field, by action id.
    readonly property var actionIds: {
        if (editing)
            return []
        if (fieldGroup === FieldData.PhoneNumbersGroup)
            return [4, 6, 5]
        if (fieldType === FieldData.JidField && uiData !== null && !uiData.infoPaneVisible)
            return [3]
        if (fieldType === FieldData.EmailField)
            return [12]
        return []
    }

    // The text field took the keyboard focus: the card scrolls it into view.
    signal focused()

    // The text field's value into the contact, and back.
    function write() {
        if (contact && editable && input.text !== value)
            contact[propertyName] = input.text
    }
    function read() {
        input.text = value
    }

    width: parent ? parent.width : 300
    height: shown ? Math.max(row.height, 22) + 8 : 0
    visible: shown

    onEditingChanged: read()
    // What the contact holds changed underneath (the directory's data, a cleared address).
    onValueChanged: read()
    Component.onCompleted: read()

    Row {
        id: row
        y: 4
        width: parent.width
        spacing: 10

        Text {
            objectName: "contactCardFieldLabel"
            width: field.labelWidth
            height: Math.max(implicitHeight, valueBox.height)
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignRight
            textFormat: Text.PlainText
            text: field.fieldName
            elide: Text.ElideRight
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: field.fontSize
        }

        Item {
            id: valueBox
            width: field.width - field.labelWidth - row.spacing
            height: field.editing ? input.height : Math.max(valueText.implicitHeight, buttons.height)

            Text {
                id: valueText
                objectName: "contactCardFieldValue" + field.fieldType
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.rightMargin: buttons.width > 0 ? 8 : 0
                anchors.verticalCenter: parent.verticalCenter
                visible: !field.editing
                textFormat: Text.PlainText
                text: field.value
                wrapMode: Text.Wrap
                color: newZorvStyle.getColor("Headers")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: field.fontSize
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                visible: !field.editing

                Repeater {
                    model: field.actionIds

                    Button {
                        readonly property QtObject action: field.card ? field.card.action(modelData) : null
                        objectName: "contactCardAction" + modelData + "_" + field.fieldType
                        visible: action !== null && action.visible
                        enabled: action !== null && action.enabled
                        primary: false
                        theme: newZorvStyle
                        height: 24
                        // As wide as the caption needs ("Video Call"), never narrower than a short one's.
                        implicitWidth: Math.max(56, compactWidth)
                        text: action !== null ? action.text : ""
                        onClicked: field.card.actionsProvider.triggerAction(modelData)
                    }
                }
            }

            TextField {
                id: input
                objectName: "contactCardFieldInput" + field.fieldType
                width: parent.width
                height: 28
                visible: field.editing
                enabled: field.editable
                theme: newZorvStyle
                maximumLength: 100
                actionsHandler: textFieldActionsHandler
                // Pasted line breaks become blanks: each field holds one line.
                onTextChanged: {
                    var flat = input.text.replace(/\r/g, "").replace(/\n/g, " ")
                    if (flat !== input.text)
                        input.text = flat
                }
            }

            // Leaving a field the directory can be asked about, while adding: the directory is asked.
            Connections {
                target: input.textInput
                function onActiveFocusChanged() {
                    if (input.textInput.activeFocus)
                        field.focused()
                    if (input.textInput.activeFocus || !field.card || field.card.mode !== ContactCardModes.AddMode
                            || !field.card.syncingPossible)
                        return
                    var asks = field.fieldType === FieldData.EmailField
                            || field.fieldType === FieldData.WorkPhoneField
                            || field.fieldType === FieldData.ExtensionField
                            || (field.fieldType === FieldData.JidField && field.card.xmppEnabled)
                    if (!asks)
                        return
                    field.write()
                    field.card.trySyncing(field.fieldType)
                }
            }
        }
    }
}
