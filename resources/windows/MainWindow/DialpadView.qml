import QtQuick 2.5
import Kelvandor.Utils 2.0

// Keys for a number and the call button. Return calls as well.
FocusScope {
    id: root

    property alias number: numberInput.text
    // Four rows of keys and the call button share what the number field leaves.
    readonly property int keySize: Math.max(34, Math.min(60, Math.floor((height - 44 - 12 - 1 - 3 * 10 - 4 * 8 - 12) / 5)))

    function press(key) {
        numberInput.insert(numberInput.cursorPosition, key)
        numberInput.forceActiveFocus()
    }

    function call() {
        var text = numberInput.text.trim()
        if (text.length === 0) {
            numberInput.text = rootWindow.lastDialedNumber
            return
        }
        rootWindow.setDialpadLastDialedNumber(text)
        if (actionsProvider !== null)
            actionsProvider.triggerAction(4)
    }

    Connections {
        target: rootWindow
        function onDialpadText(text) { numberInput.text = text }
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
                font.pixelSize: 24
                validator: RegExpValidator { regExp: /[0-9+*#,]*/ }
                onAccepted: root.call()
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
                            text: modelData[0]
                            color: newZorvStyle.getColor("PrimaryContentText")
                            font.family: newZorvStyle.fontFamily
                            font.pixelSize: Math.round(root.keySize * 0.37)
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData[1]
                            visible: text.length > 0 && root.keySize >= 48
                            color: newZorvStyle.getColor("TertiaryContentText")
                            font.family: newZorvStyle.fontFamily
                            font.pixelSize: 9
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

        Rectangle {
            id: callButton
            objectName: "dialpadCall"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.keySize
            height: root.keySize
            radius: width / 2
            color: newZorvStyle.getColor(callMouse.pressed ? "PrimaryBackground" : "CallIndicator")
            opacity: callMouse.containsMouse ? 0.9 : 1

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Call") + rootWindow.languageChangeProperty

            Canvas {
                anchors.centerIn: parent
                width: 26
                height: 26
                scale: root.keySize / 60
                readonly property color ink: newZorvStyle.getColor("PrimaryText")
                onInkChanged: requestPaint()
                onPaint: {
                    // A handset.
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = ink
                    ctx.beginPath()
                    ctx.moveTo(6, 2)
                    ctx.quadraticCurveTo(8, 1, 9, 3)
                    ctx.lineTo(11, 7.5)
                    ctx.quadraticCurveTo(11.5, 9, 10, 10)
                    ctx.lineTo(8.5, 11)
                    ctx.quadraticCurveTo(10.5, 15.5, 15, 17.5)
                    ctx.lineTo(16, 16)
                    ctx.quadraticCurveTo(17, 14.5, 18.5, 15)
                    ctx.lineTo(23, 17)
                    ctx.quadraticCurveTo(25, 18, 24, 20)
                    ctx.lineTo(22.5, 23)
                    ctx.quadraticCurveTo(21, 25, 18, 24.5)
                    ctx.quadraticCurveTo(4, 20, 1.5, 8)
                    ctx.quadraticCurveTo(1, 5, 3, 3.5)
                    ctx.closePath()
                    ctx.fill()
                }
            }

            MouseArea {
                id: callMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.call()
            }
        }
    }
}
