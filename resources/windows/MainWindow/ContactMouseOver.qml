import QtQuick 2.5

// The hover card of a contact or a conference participant: picture, name, availability and note,
// number, and (with Ctrl held when it opened) the chat address; below them the ways to reach the
// person. Everything the person or the service wrote is shown as plain text.
MouseArea {
    id: card
    objectName: "contactMouseOverCard"

    readonly property int padding: 14
    // The buttons in the order the card shows them: call, call from the desk phone, video call,
    // chat, contact information.
    readonly property var buttonOrder: [4, 6, 5, 3, 18]
    readonly property int joinRoomAction: 8

    // Read straight from the window: a contact the service deletes reads as null there at once.
    readonly property string name: rootWindow.contact && rootWindow.contact.displayName.length > 0
                                   ? rootWindow.contact.displayName
                                   : qsTr("Unknown") + rootWindow.languageChangeProperty
    readonly property string availability: {
        if (!rootWindow.contact || presenceHelper === null)
            return ""
        return presenceHelper.availabilityDisplayText(rootWindow.contact.presenceState) + rootWindow.languageChangeProperty
    }

    function glyphOf(actionId) {
        switch (actionId) {
        case 3: return "chat"
        case 5: return "video"
        case 6: return "deskphone"
        case 18: return "profile"
        }
        return "call"
    }

    // The card steps aside before the action opens what it opens.
    function trigger(actionId) {
        rootWindow.hide()
        rootWindow.actionsProvider.triggerAction(actionId)
    }

    // Wider when the ways to reach the person need it, so that every caption shows whole.
    width: Math.max(304, actions.width + 2 * padding)
    height: content.height + 2 * padding
    hoverEnabled: true
    // A right click meant for the row under the card goes to that row, which opens its menu.
    acceptedButtons: Qt.RightButton
    onClicked: rootWindow.passRightClick(Qt.point(mouse.x, mouse.y))
    onExited: rootWindow.hideMouseOver()

    Rectangle {
        anchors.fill: parent
        color: newZorvStyle.getColor("ContentBackground")
        border.width: 1
        border.color: newZorvStyle.getColor("Separators")
    }

    Column {
        id: content
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(avatar.height, facts.height)

            Avatar {
                id: avatar
                width: 52
                height: 52
                name: card.name
                initials: rootWindow.contact ? rootWindow.contact.initials : ""
                avatarId: rootWindow.contact ? rootWindow.contact.avatar : ""
                showPhoto: profilePictureHelper !== null && profilePictureHelper.showProfilePictures !== 0
                presenceState: rootWindow.contact && presenceHelper !== null ? rootWindow.contact.presenceState : -1
            }

            Column {
                id: facts
                anchors.left: avatar.right
                anchors.leftMargin: 12
                anchors.right: joinRoom.width > 0 ? joinRoom.left : parent.right
                anchors.rightMargin: joinRoom.width > 0 ? 6 : 0
                spacing: 3

                Text {
                    objectName: "contactMouseOverName"
                    width: parent.width
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    text: card.name
                    color: newZorvStyle.getColor("PrimaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.subtitle
                    font.weight: Font.DemiBold
                }

                Row {
                    spacing: 6
                    visible: card.availability.length > 0

                    PresenceDot {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9
                        height: 9
                        presenceState: rootWindow.contact ? rootWindow.contact.presenceState : 0
                    }

                    Text {
                        objectName: "contactMouseOverAvailability"
                        textFormat: Text.PlainText
                        text: card.availability
                        color: newZorvStyle.getColor("SecondaryContentText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.body
                    }
                }

                Text {
                    objectName: "contactMouseOverNote"
                    width: parent.width
                    visible: text.length > 0
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: rootWindow.contact ? rootWindow.contact.statusText : ""
                    color: newZorvStyle.getColor("SecondaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    font.italic: true
                }
            }

            // Joining the person's room, where they have one to join.
            Row {
                id: joinRoom
                anchors.right: parent.right
                anchors.top: parent.top

                Repeater {
                    model: rootWindow.actionsProvider

                    Loader {
                        active: model.actionId === card.joinRoomAction && model.visible && model.enabled
                        visible: active
                        sourceComponent: ContactMouseOverButton {
                            objectName: "contactMouseOverJoinRoom"
                            glyph: "room"
                            label: model.text
                            onClicked: card.trigger(model.actionId)
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 3
            visible: number.shown || address.shown

            Text {
                id: number
                objectName: "contactMouseOverNumber"
                readonly property bool shown: rootWindow.contact !== null && rootWindow.contact.phoneNumber.length > 0
                width: parent.width
                visible: shown
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: shown ? qsTr("Phone: %1").arg(qmlHelper.formatPhoneNumber(rootWindow.contact.phoneNumber)) + rootWindow.languageChangeProperty : ""
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
            }

            Text {
                id: address
                objectName: "contactMouseOverAddress"
                readonly property bool shown: rootWindow.isExtended && rootWindow.contact !== null
                                              && rootWindow.contact.imAddress.length > 0
                width: parent.width
                visible: shown
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: shown ? qsTr("IM: %1").arg(rootWindow.contact.imAddress) + rootWindow.languageChangeProperty : ""
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: newZorvStyle.getColor("Separators")
            visible: actions.width > 0
        }

        Row {
            id: actions
            objectName: "contactMouseOverActions"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            Repeater {
                model: card.buttonOrder

                Repeater {
                    id: slot
                    readonly property int wanted: modelData
                    model: rootWindow.actionsProvider

                    Loader {
                        active: model.actionId === slot.wanted && model.visible
                        visible: active
                        sourceComponent: ContactMouseOverButton {
                            objectName: "contactMouseOverAction" + model.actionId
                            glyph: card.glyphOf(model.actionId)
                            label: model.text
                            enabled: model.enabled
                            onClicked: card.trigger(model.actionId)
                        }
                    }
                }
            }
        }
    }
}
