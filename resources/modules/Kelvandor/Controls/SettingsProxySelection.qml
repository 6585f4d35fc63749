import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// How the program reaches the network. settingsItem is a ProxySelectionItem: the radio buttons
// write its choice, the four fields write its servers and ports when editing ends.
Column {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    readonly property int settingsTextId: settingsItem ? settingsItem.textId : -1

    // The item announces no change of its own choice: the group keeps what was chosen.
    property int choice: !settingsItem ? 0 : settingsItem.clientProxy ? 2 : settingsItem.systemProxy ? 1 : 0
    readonly property bool clientProxy: choice === 2

    spacing: 8

    function choose(kind) {
        choice = kind
        if (kind === 0)
            settingsItem.noProxy = true
        else if (kind === 1)
            settingsItem.systemProxy = true
        else
            settingsItem.clientProxy = true
    }

    Text {
        width: root.width
        visible: text !== ""
        textFormat: Text.PlainText
        text: root.settingsItem ? root.settingsItem.description : ""
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("body")
        color: root.style.indicator
    }

    Repeater {
        model: [qsTr("No proxy"), qsTr("Use system proxy"), qsTr("Use client proxy")]
        delegate: SettingsRadioButton {
            objectName: "proxyChoice"
            readonly property int settingsTextId: root.settingsTextId
            width: root.width
            text: modelData
            checked: root.choice === index
            theme: root.theme
            onChosen: {
                root.choose(index)
                if (index === 2)
                    server.forceActiveFocus()
            }
            Keys.onReturnPressed: root.choose(index)
            Keys.onEnterPressed: root.choose(index)
        }
    }

    // One server with its port per row: three quarters and one quarter of the width, or each on a
    // line of its own where a placeholder would not show whole beside the other.
    Repeater {
        model: [
            { server: "server", port: "port", placeholder: qsTr("Web Proxy Server") },
            { server: "secureServer", port: "securePort", placeholder: qsTr("Secure Web Proxy Server") }
        ]
        delegate: Flow {
            id: fields
            width: root.width
            spacing: 8
            enabled: root.clientProxy
            opacity: enabled ? 1.0 : 0.3
            readonly property bool sideBySide: serverField.placeholderWidth <= (width - spacing) * 0.75
                                               && portField.placeholderWidth <= (width - spacing) * 0.25

            TextField {
                id: serverField
                objectName: "proxyServerField"
                readonly property int settingsTextId: root.settingsTextId
                width: fields.sideBySide ? (fields.width - fields.spacing) * 0.75 : fields.width
                theme: root.theme
                placeholderText: modelData.placeholder
                text: root.settingsItem[modelData.server]
                Component.onCompleted: {
                    textInput.validator = serverValidator
                    if (index === 0)
                        server.target = serverField
                }
                // Blanks typed or pasted into an address or port are dropped.
                SpaceRemoverRegExpValidator {
                    id: serverValidator
                    regExp: root.settingsItem.validatorRegExp
                }
                Connections {
                    target: serverField.textInput
                    function onEditingFinished() {
                        root.settingsItem[modelData.server] = serverField.text
                        serverField.text = Qt.binding(function() { return root.settingsItem[modelData.server] })
                    }
                }
            }

            TextField {
                id: portField
                objectName: "proxyPortField"
                readonly property int settingsTextId: root.settingsTextId
                width: fields.sideBySide ? (fields.width - fields.spacing) * 0.25
                                         : Math.min(fields.width, Math.max(fields.width / 4, placeholderWidth))
                theme: root.theme
                placeholderText: qsTr("Port")
                text: root.settingsItem[modelData.port]
                inputMethodHints: Qt.ImhDigitsOnly
                Component.onCompleted: textInput.validator = portValidator
                SpaceRemoverRegExpValidator {
                    id: portValidator
                    regExp: root.settingsItem.portValidatorRegExp
                }
                Connections {
                    target: portField.textInput
                    function onEditingFinished() {
                        root.settingsItem[modelData.port] = portField.text
                        portField.text = Qt.binding(function() { return root.settingsItem[modelData.port] })
                    }
                }
            }
        }
    }

    // The first server field, for "Use client proxy".
    QtObject {
        id: server
        property Item target: null
        function forceActiveFocus() {
            if (target)
                target.forceActiveFocus()
        }
    }
}
