import QtQuick 2.5
import Kelvandor.Controls 2.0
import Kelvandor.Utils 2.0

// The four states the user can publish and the status message shown beside them, as a small popup.
Item {
    id: root

    readonly property var choices: [12, 7, 19, 2]

    function openAt(x, y) {
        // Kept inside the window when a language's longer placeholder widens it.
        panel.x = Math.max(0, Math.min(x, width - panel.width - 4))
        panel.y = y
        statusField.text = presenceHelper !== null ? presenceHelper.ownStatusText : ""
        visible = true
        panel.forceActiveFocus()
    }

    function publishStatus() {
        if (presenceHelper !== null)
            presenceHelper.setOwnStatusText(statusField.text)
        visible = false
    }

    visible: false

    MouseArea {
        anchors.fill: parent
        onClicked: root.visible = false
    }

    Rectangle {
        id: panel
        objectName: "presenceChooser"
        // Wide enough for the status field's whole placeholder in every language.
        width: Math.max(180, statusField.placeholderWidth + 2 * statusField.anchors.margins)
        height: list.height + statusField.height + 16
        radius: 4
        color: newZorvStyle.getColor("ContentBackground")
        border.width: 1
        border.color: newZorvStyle.getColor("Separators")

        Keys.onEscapePressed: root.visible = false

        Column {
            id: list
            anchors.top: parent.top
            anchors.topMargin: 4
            width: parent.width

            Repeater {
                model: root.choices

                delegate: Rectangle {
                    objectName: "presenceChoice" + modelData
                    width: list.width
                    height: 32
                    color: choiceMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.1)
                                                     : "transparent"

                    readonly property bool current: presenceHelper !== null
                                                    && presenceHelper.ownPresenceState === modelData

                    PresenceDot {
                        id: dot
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        border.width: 0
                        presenceState: modelData
                    }

                    Text {
                        objectName: "presenceChoiceText"
                        anchors.left: dot.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: (presenceHelper !== null ? presenceHelper.availabilityDisplayText(modelData) : "")
                              + rootWindow.languageChangeProperty
                        color: newZorvStyle.getColor("PrimaryContentText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                        font.weight: parent.current ? Font.DemiBold : Font.Normal
                    }

                    MouseArea {
                        id: choiceMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            root.visible = false
                            if (presenceHelper !== null)
                                presenceHelper.setOwnPresence(modelData)
                        }
                    }
                }
            }
        }

        // Return publishes the typed message, Escape leaves it as it was.
        TextField {
            id: statusField
            objectName: "statusMessageField"
            anchors.top: list.bottom
            anchors.topMargin: 4
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            height: 30
            theme: newZorvStyle
            actionsHandler: rootWindow.textFieldActionsHandler
            maximumLength: 200
            placeholderText: qsTr("Type a status message") + rootWindow.languageChangeProperty
            onAccepted: root.publishStatus()
            Keys.onEscapePressed: root.visible = false
        }
    }
}
