import QtQuick 2.5
import Kelvandor.Controls 2.0

// The XMPP traffic of the session, newest at the bottom, with filters for noisy stanzas and an
// input that injects a stanza as sent or received. rootWindow is a QML::XmppDebugConsole; what
// a row shows comes from rootWindow.row.
Rectangle {
    id: root

    width: 800
    height: 600
    color: root.colour("ContentBackground")

    // The scene's requests to inject the field's text.
    signal sendData(string text)
    signal receiveData(string text)

    // Rows beyond this drop the oldest, so that a long session does not grow without bound.
    readonly property int maximumRows: 5000
    // The theme leaves the window's context as the window goes.
    function colour(name) {
        return newZorvStyle ? newZorvStyle.getColor(name) : "transparent"
    }

    readonly property string fontFamily: newZorvStyle ? newZorvStyle.fontFamily : ""
    readonly property color primaryText: root.colour("PrimaryContentText")

    function colorOf(kind) {
        if (kind === "received")
            return root.colour("SymbolicRed")
        if (kind === "sent")
            return root.colour("AccentText")
        return root.primaryText
    }

    ListModel { id: traffic }

    Connections {
        target: rootWindow
        function onTrafficUpdate(message_type, text) {
            var row = rootWindow.row(message_type, text)
            if (traffic.count >= root.maximumRows)
                traffic.remove(0)
            traffic.append(row)
            list.positionViewAtEnd()
        }
    }

    Shortcut {
        sequence: "Ctrl+Shift+C"
        onActivated: {
            traffic.clear()
            list.currentIndex = -1
        }
    }
    Shortcut {
        sequence: "Ctrl+Shift+T"
        onActivated: list.positionViewAtBeginning()
    }
    Shortcut {
        sequence: "Ctrl+Shift+B"
        onActivated: list.positionViewAtEnd()
    }
    Shortcut {
        sequence: "Ctrl+Shift+W"
        onActivated: rootWindow.close()
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        height: 24

        Text {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTr("Debug Console") + rootWindow.languageChangeProperty
            font.family: root.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.subtitle
            font.weight: Font.Medium
            color: root.primaryText
        }
        Text {
            objectName: "errorLabel"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width / 2)
            elide: Text.ElideRight
            visible: text !== ""
            textFormat: Text.PlainText
            text: rootWindow.errorText
            font.family: root.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            color: root.colour("ErrorText")
        }
    }

    Rectangle {
        anchors.fill: list
        anchors.margins: -1
        color: "transparent"
        border.width: 1
        border.color: root.colour("Separators")
    }

    ListView {
        id: list
        objectName: "trafficList"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: filters.top
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 8
        clip: true
        currentIndex: -1
        model: traffic
        boundsBehavior: Flickable.StopAtBounds

        delegate: Rectangle {
            id: rowItem
            objectName: "trafficRow" + index
            width: list.width
            height: rowText.implicitHeight + 6
            readonly property bool selected: ListView.isCurrentItem
            readonly property string rawText: model.raw
            color: selected ? root.colour("HighlightBackground") : "transparent"

            Text {
                id: rowText
                objectName: "rowText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                // Sent and received stanzas as an indented tree.
                text: model.prefix + (model.kind === "other" ? model.text : qmlHelper.formatXmlToTree(model.text).trim())
                font.family: "monospace"
                font.pixelSize: newZorvStyle.fontSizes.body
                color: rowItem.selected ? root.colour("HighlightText") : root.colorOf(model.kind)
            }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (mouse.button === Qt.RightButton)
                        input.text = rowItem.rawText
                    else
                        list.currentIndex = index
                }
            }
        }

    }

    ScrollBar {
        anchors.right: list.right
        anchors.top: list.top
        anchors.bottom: list.bottom
        flickable: list
        theme: newZorvStyle
    }

    Flow {
        id: filters
        objectName: "filters"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: inputRow.top
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 8
        spacing: 16

        Repeater {
            model: rootWindow.filterNames
            delegate: CheckBox {
                objectName: "filter" + index
                theme: newZorvStyle
                text: modelData
                checked: rootWindow.filterStates[index] === true
                onToggled: rootWindow.setFilterEnabled(index, checked)
            }
        }

        CheckBox {
            objectName: "keepOnTop"
            theme: newZorvStyle
            text: qsTr("Keep window top most") + rootWindow.languageChangeProperty
            checked: rootWindow.alwaysOnTop
            onToggled: rootWindow.setAlwaysOnTop(checked)
        }
    }

    Row {
        id: inputRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        height: 36
        spacing: 8

        TextField {
            id: input
            objectName: "stanzaInput"
            width: inputRow.width - 4 * inputRow.spacing - send.width - receive.width - script.width - close.width
            height: parent.height
            theme: newZorvStyle
            actionsHandler: textFieldActionsHandler
            placeholderText: qsTr("Stanza") + rootWindow.languageChangeProperty
        }
        Button {
            id: send
            objectName: "sendButton"
            theme: newZorvStyle
            enabled: rootWindow.ready
            text: qsTr("Send") + rootWindow.languageChangeProperty
            onClicked: root.sendData(input.text)
        }
        Button {
            id: receive
            objectName: "receiveButton"
            theme: newZorvStyle
            primary: false
            enabled: rootWindow.ready
            text: qsTr("Receive") + rootWindow.languageChangeProperty
            onClicked: root.receiveData(input.text)
        }
        Button {
            id: script
            objectName: "runScriptButton"
            theme: newZorvStyle
            primary: false
            enabled: rootWindow.ready
            text: qsTr("Run script") + rootWindow.languageChangeProperty
            onClicked: rootWindow.chooseScript()
        }
        Button {
            id: close
            objectName: "closeButton"
            theme: newZorvStyle
            primary: false
            text: qsTr("Close") + rootWindow.languageChangeProperty
            onClicked: rootWindow.close()
        }
    }
}
