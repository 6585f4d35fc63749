import QtQuick 2.5
import Kelvandor.Styles 2.0

// The user name and password of one account. settingsItem is a SettingsCredentialItem: a read-only
// account shows its user name alone; an editable one writes the user name and the password when
// their editing ends. A password belongs to its user name: changing the name drops it.
Column {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    readonly property int settingsTextId: settingsItem ? settingsItem.textId : -1
    readonly property Item focusTarget: usernameField

    spacing: 4

    Text {
        width: root.width
        visible: text !== ""
        textFormat: Text.PlainText
        text: root.settingsItem ? root.settingsItem.description : ""
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("bodyLarge")
        color: root.style.text
    }

    TextField {
        id: usernameField
        objectName: "credentialsUsernameField"
        readonly property int settingsTextId: root.settingsTextId
        width: root.width
        theme: root.theme
        placeholderText: qsTr("Username")
        readOnly: root.settingsItem ? root.settingsItem.readOnly : true
        text: root.settingsItem ? root.settingsItem.username : ""
        onTextChanged: {
            // A long name shown read-only starts at its beginning, not at its domain's end.
            if (readOnly)
                textInput.cursorPosition = 0
            if (root.settingsItem && !readOnly && text !== root.settingsItem.username)
                root.settingsItem.password = ""
        }
        Connections {
            target: usernameField.textInput
            function onEditingFinished() {
                if (usernameField.readOnly)
                    return
                root.settingsItem.username = usernameField.text
                usernameField.text = Qt.binding(function() { return root.settingsItem.username })
            }
        }
    }

    PasswordField {
        id: passwordField
        objectName: "credentialsPasswordField"
        readonly property int settingsTextId: root.settingsTextId
        width: root.width
        visible: !usernameField.readOnly
        enabled: usernameField.text !== ""
        theme: root.theme
        placeholderText: qsTr("Password")
        text: root.settingsItem ? root.settingsItem.password : ""
        Connections {
            target: passwordField.textInput
            function onEditingFinished() {
                root.settingsItem.password = passwordField.text
                passwordField.text = Qt.binding(function() { return root.settingsItem.password })
            }
        }
        Connections {
            target: root.settingsItem
            // A dropped password leaves the field, also while the user types elsewhere.
            function onPasswordChanged(password) {
                passwordField.text = Qt.binding(function() { return root.settingsItem.password })
            }
        }
    }
}
