import QtQuick 2.5
import Kelvandor.Controls 2.0
import Kelvandor 2.0
import Kelvandor.Utils 2.0

// The user's own meeting room, then the chat rooms of the room server, filtered by the search text. A
// double click or Enter joins a room; its menu joins, edits or deletes it.
ListView {
    id: root

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: chatRoomsFilter
    currentIndex: -1
    activeFocusOnTab: true

    readonly property int rowHeight: 48

    function select(row) {
        currentIndex = row
        rootWindow.roomsSelectionChanged(row)
    }

    function join(row) {
        if (row >= 0 && chatRoomsFilter !== null)
            menuHandler.joinChatRoom(chatRoomsFilter.roomJid(row))
    }

    function openMenu(row) {
        if (row < 0 || chatRoomsFilter === null)
            return
        menuHandler.showChatRoomMenu(chatRoomsFilter.roomJid(row), chatRoomsFilter.roomName(row))
    }

    // The user's own meeting room heads the list: a double click joins it, its menu (a right click or
    // the menu key on it) joins it and hands out its invitations.
    header: Rectangle {
        id: myRoom
        objectName: "myRoomRow"
        width: root.width
        height: rootWindow.hasMyRoom ? root.rowHeight : 0
        visible: rootWindow.hasMyRoom
        enabled: rootWindow.myRoomReady
        color: myRoomMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.06)
                                         : newZorvStyle.getColor("ContentBackground")
        activeFocusOnTab: visible && enabled
        Accessible.role: Accessible.ListItem
        Accessible.name: myRoomName.text

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            opacity: myRoom.enabled ? 1 : 0.5

            Text {
                id: myRoomName
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("My Room") + rootWindow.languageChangeProperty
                elide: Text.ElideRight
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                font.weight: Font.Medium
            }

            Text {
                width: parent.width
                textFormat: Text.PlainText
                text: qsTr("Your own meeting room") + rootWindow.languageChangeProperty
                elide: Text.ElideRight
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 14
            height: 1
            color: newZorvStyle.getColor("Separators")
        }

        MouseArea {
            id: myRoomMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                myRoom.forceActiveFocus()
                if (mouse.button === Qt.RightButton)
                    menuHandler.showMyRoomMenu()
            }
            onDoubleClicked: {
                if (mouse.button === Qt.LeftButton)
                    menuHandler.startMyRoom()
            }
        }

        Keys.onReturnPressed: menuHandler.startMyRoom()
        Keys.onEnterPressed: menuHandler.startMyRoom()
        Keys.onPressed: {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                menuHandler.showMyRoomMenu()
                event.accepted = true
            }
        }
    }

    delegate: Rectangle {
        id: row
        objectName: "roomRow"
        width: root.width
        height: root.rowHeight
        color: ListView.isCurrentItem ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.14)
             : rowMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.06)
             : newZorvStyle.getColor("ContentBackground")

        readonly property string roomName: model.roomName
        readonly property string roomJid: model.roomJid

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                objectName: "roomName"
                width: parent.width
                textFormat: Text.PlainText
                // The room's owner chose the name and the subject: one line each, whatever they typed.
                text: qmlHelper.stripWhiteSpaceChars(model.roomName)
                elide: Text.ElideRight
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                font.weight: Font.Medium
            }

            Text {
                objectName: "roomDetails"
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: {
                    var kind = model.membersOnly ? qsTr("Private Room") : qsTr("Public Room")
                    if (model.passwordProtected)
                        kind += " · " + qsTr("Password")
                    var subject = qmlHelper.stripWhiteSpaceChars(model.subject)
                    return (subject.length > 0 ? kind + " · " + subject : kind)
                           + rootWindow.languageChangeProperty
                }
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 14
            height: 1
            color: newZorvStyle.getColor("Separators")
        }

        MouseArea {
            id: rowMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                root.forceActiveFocus()
                root.select(index)
                if (mouse.button === Qt.RightButton)
                    root.openMenu(index)
            }
            onDoubleClicked: {
                if (mouse.button === Qt.LeftButton)
                    root.join(index)
            }
        }
    }

    Keys.onUpPressed: select(Math.max(0, currentIndex - 1))
    Keys.onDownPressed: select(Math.min(count - 1, currentIndex + 1))
    Keys.onReturnPressed: join(currentIndex)
    Keys.onEnterPressed: join(currentIndex)
    Keys.onPressed: {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            openMenu(currentIndex)
            event.accepted = true
        }
    }

    FocusRing {
        parent: root
        theme: newZorvStyle
        spread: -2
    }

    ScrollBar {
        parent: root
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.right: root.right
        flickable: root
        theme: newZorvStyle
    }
}
