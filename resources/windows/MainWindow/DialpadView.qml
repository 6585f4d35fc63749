import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Utils 2.0

// Keys for a number and the call buttons. Return uses the default button.
FocusScope {
    id: root

    property alias number: numberInput.text
    // Four rows of keys share what the number field and the call buttons leave.
    readonly property int keySize: Math.max(34, Math.min(60, Math.floor((height - 6 - 44 - 1 - 3 * 8 - 48 - 3 * 10 - 12) / 4)))

    function press(key) {
        numberInput.insert(numberInput.cursorPosition, key)
        numberInput.forceActiveFocus()
    }

    function call(actionId) {
        var text = numberInput.text.trim()
        if (text.length === 0) {
            numberInput.text = rootWindow.lastDialedNumber
            return
        }
        rootWindow.setDialpadLastDialedNumber(text)
        if (actionsProvider !== null && actionId >= 0)
            actionsProvider.triggerAction(actionId)
    }

    // The action of the button drawn as default, else of the first one; -1 without buttons.
    function defaultActionId() {
        for (var i = 0; i < callButtonRepeater.count; ++i) {
            var button = callButtonRepeater.itemAt(i)
            if (button !== null && button.isDefault)
                return button.actionId
        }
        var first = callButtonRepeater.itemAt(0)
        return first !== null ? first.actionId : -1
    }

    Connections {
        target: rootWindow
        function onDialpadText(text) { numberInput.text = text }
    }

    QmlClipboardAdapter {
        id: clipboard
    }

    // A pasted number keeps what a dial pad can send; outside a call its words become pauses.
    function paste() {
        var text = clipboard.getDialpadText(true, !rootWindow.hasActiveCalls)
        if (numberInput.selectedText.length > 0)
            numberInput.remove(numberInput.selectionStart, numberInput.selectionEnd)
        numberInput.insert(numberInput.cursorPosition, text)
    }

    Rectangle {
        anchors.fill: parent
        color: newZorvStyle.getColor("ContentBackground")
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 232)
        spacing: 10

        Item {
            width: parent.width
            height: 44

            TextInput {
                id: numberInput
                objectName: "dialpadNumber"
                anchors.left: parent.left
                anchors.right: backspace.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: TextInput.AlignHCenter
                focus: true
                clip: true
                selectByMouse: true
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.display
                validator: RegExpValidator { regExp: /[0-9+*#,]*/ }
                onAccepted: root.call(root.defaultActionId())
                Keys.onPressed: {
                    if (event.matches(StandardKey.Paste)) {
                        root.paste()
                        event.accepted = true
                    }
                }
            }

            Canvas {
                id: backspace
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 20
                visible: numberInput.text.length > 0
                opacity: backMouse.containsMouse ? 1 : 0.7
                readonly property color ink: newZorvStyle.getColor("SecondaryContentText")
                onInkChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = ink
                    ctx.lineWidth = 1.6
                    ctx.lineJoin = "round"
                    ctx.beginPath()
                    ctx.moveTo(9, 2)
                    ctx.lineTo(26, 2)
                    ctx.lineTo(26, 18)
                    ctx.lineTo(9, 18)
                    ctx.lineTo(2, 10)
                    ctx.closePath()
                    ctx.moveTo(13, 6.5)
                    ctx.lineTo(20, 13.5)
                    ctx.moveTo(20, 6.5)
                    ctx.lineTo(13, 13.5)
                    ctx.stroke()
                }
                MouseArea {
                    id: backMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: numberInput.remove(numberInput.text.length - 1, numberInput.text.length)
                    onPressAndHold: numberInput.text = ""
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: newZorvStyle.getColor("Separators")
        }

        Grid {
            id: keys
            columns: 3
            columnSpacing: Math.round(root.keySize * 0.3)
            rowSpacing: 8
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: [["1", ""], ["2", "ABC"], ["3", "DEF"], ["4", "GHI"], ["5", "JKL"], ["6", "MNO"],
                        ["7", "PQRS"], ["8", "TUV"], ["9", "WXYZ"], ["*", ""], ["0", "+"], ["#", ""]]

                delegate: Rectangle {
                    objectName: "dialpadKey" + modelData[0]
                    width: root.keySize
                    height: root.keySize
                    radius: width / 2
                    color: keyMouse.pressed ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.22)
                         : keyMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.1)
                         : newZorvStyle.getColor("DisabledBackground")

                    Column {
                        anchors.centerIn: parent
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: modelData[0]
                            color: newZorvStyle.getColor("PrimaryContentText")
                            font.family: newZorvStyle.fontFamily
                            font.pixelSize: Math.round(root.keySize * 0.37)
                        }
                        // The voicemail mark on 1, where the service gives a voicemail number.
                        Image {
                            objectName: "dialpadVoicemailMark"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 14
                            height: 14
                            sourceSize.width: 28
                            sourceSize.height: 28
                            source: visible ? "qrc:/windows/MainWindow/History/vm_audio.png" : ""
                            visible: modelData[0] === "1" && rootWindow.configXml !== null
                                     && rootWindow.configXml.voiceMailEnabled && root.keySize >= 48
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            textFormat: Text.PlainText
                            text: modelData[1]
                            visible: text.length > 0 && root.keySize >= 48
                            color: newZorvStyle.getColor("TertiaryContentText")
                            font.family: newZorvStyle.fontFamily
                            font.pixelSize: newZorvStyle.fontSizes.tiny
                            font.letterSpacing: 1
                        }
                    }

                    MouseArea {
                        id: keyMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.press(modelData[0])
                        onPressAndHold: {
                            if (modelData[0] === "0")
                                root.press("+")
                        }
                    }
                }
            }
        }

        Row {
            id: callButtons
            objectName: "dialpadCallButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 48
            spacing: 8

            Repeater {
                id: callButtonRepeater
                model: dialpadButtonsModel

                delegate: Rectangle {
                    id: callButton
                    objectName: "dialpadCall" + model.actionId
                    readonly property int actionId: model.actionId
                    readonly property bool isDefault: model.isDefaultAction
                    readonly property bool large: isDefault || callButtonRepeater.count === 2
                    readonly property string iconBase: actionId === 4 ? "qrc:/windows/MainWindow/Dialpad/call"
                                                     : actionId === 5 ? "qrc:/windows/MainWindow/Dialpad/videocall"
                                                     : large ? "qrc:/windows/MainWindow/Dialpad/vek_call_large"
                                                             : "qrc:/windows/MainWindow/Dialpad/vek_call"
                    anchors.verticalCenter: parent.verticalCenter
                    width: large ? 100 : 39
                    height: large ? 48 : 34
                    radius: height / 2
                    enabled: !rootWindow.hasActiveCalls
                    opacity: enabled ? (callMouse.containsMouse ? 0.9 : 1) : 0.4
                    color: newZorvStyle.getColor(callMouse.pressed ? "PrimaryBackground" : "CallIndicator")

                    Accessible.role: Accessible.Button
                    Accessible.name: model.text + rootWindow.languageChangeProperty

                    Image {
                        anchors.centerIn: parent
                        width: callButton.large ? 24 : 20
                        height: width
                        sourceSize.width: 48
                        sourceSize.height: 48
                        smooth: true
                        source: callButton.iconBase
                                + (callMouse.pressed ? (callMouse.containsMouse ? "_active_hover" : "_active")
                                                     : (callMouse.containsMouse ? "_hover" : "_normal")) + ".png"
                    }

                    MouseArea {
                        id: callMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: root.call(callButton.actionId)
                    }
                }
            }
        }
    }
}
