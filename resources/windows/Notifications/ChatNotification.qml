import QtQuick 2.5
import Kelvandor 2.0

// The toaster of an incoming chat message or file transfer: a click, or the chat icon, opens it.
CommunicationNotification {
    id: root

    readonly property bool fileTransfer: rootWindow.type === CommsNotification.FiletransferNotification
    readonly property bool groupChat: commsSessionUiData !== null && commsSessionUiData.group
    readonly property QtObject chat: session ? session.chat : null
    readonly property bool broadcast: chat !== null && chat.broadcast
    readonly property string sessionTitle: commsSessionUiData ? commsSessionUiData.title : ""
    readonly property string lastMessage: rootWindow.lastMessage

    readonly property string headerText: {
        if (broadcast)
            return rootWindow.commsSessionUiHelper ? rootWindow.commsSessionUiHelper.getFormCommunicationTitle(session)
                                                   : sessionTitle
        // The room's own title already says whose room it is; the header names the room's person.
        if (groupChat && session && session.myRoomSession)
            return qsTr("My Room (%1)").arg(rootWindow.peerName !== "" ? rootWindow.peerName : sessionTitle)
        if (groupChat)
            return qsTr("Group Chat (%1)").arg(sessionTitle)
        return rootWindow.peerName !== "" ? rootWindow.peerName : sessionTitle
    }
    readonly property string messageText: {
        if (fileTransfer)
            return qsTr("Incoming file transfer")
        if (chat && chat.reason !== "")
            return chat.reason
        if (session && session.webCollabActive && !groupChat)
            return qsTr("Click to view shared content.")
        return lastMessage
    }

    function accept() {
        if (commsSessionUiData)
            commsSessionUiData.chatNotificationAccepted()
    }

    avatar: "chat"
    initials: contact ? contact.initials : ""
    // The person's photo, unless the user has switched photos off.
    avatarId: contact && commsSessionUiData !== null && commsSessionUiData.profilePictureHelper !== null
              && commsSessionUiData.profilePictureHelper.showProfilePictures !== 0 ? contact.avatar : ""
    clickAccepts: true
    textRightInset: 16
    header: headerText + rootWindow.languageChangeProperty
    // The time the peer sent the message, which may be long before it reached the user.
    detail: (session ? qmlHelper.formatDateTime(session.lastMessageTime) : "") + rootWindow.languageChangeProperty
    message: messageText + rootWindow.languageChangeProperty
    accessibleName: (groupChat ? headerText : qsTr("New message from %1, %2").arg(headerText).arg(messageText))
                    + rootWindow.languageChangeProperty

    onNotificationClicked: accept()
    onIgnoreClicked: {
        if (commsSessionUiData)
            commsSessionUiData.chatNotificationIgnored()
    }

    Image {
        objectName: "chatIcon"
        width: 32
        height: 32
        source: "qrc:/windows/MainWindow/chat_normal.png"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Open chat") + rootWindow.languageChangeProperty
        Keys.onReturnPressed: root.accept()
        Keys.onEnterPressed: root.accept()

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onPressed: root.accept()
        }
    }
}
