import QtQuick 2.12

// The conversation of one session: the messages in time order, grouped by sender and day under
// date separators, the typing notice and the input field. Delegates exist only for rows on screen.
Item {
    id: chatView
    objectName: "chatViewRoot"

    property QtObject sessionUiData: typeof commsSessionUiData !== "undefined" ? commsSessionUiData : null
    property QtObject messageModel: sessionUiData ? sessionUiData.messageModel : null
    readonly property QtObject sourceModel: messageModel ? messageModel.sourceModel : null
    readonly property QtObject session: sessionUiData ? sessionUiData.session : null
    // The session's chat, where the user's messages go.
    property QtObject chat: session ? session.chat : null
    readonly property QtObject selectionHelper: sessionUiData && sessionUiData.textSelectionHelper !== undefined
                                                ? sessionUiData.textSelectionHelper : null
    readonly property bool groupChat: chat ? chat.groupChat : false
    readonly property alias messageList: messageList

    ListView {
        id: messageList
        objectName: "messageList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: statusLine.top
        clip: true
        model: chatView.messageModel
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        // Opens at the newest message.
        verticalLayoutDirection: ListView.TopToBottom
        readonly property bool atEnd: contentHeight <= height || atYEnd

        section.property: "dateString"
        section.criteria: ViewSection.FullString
        section.delegate: DateSeparator {
            width: messageList.width
            text: section
        }

        delegate: Loader {
            id: rowLoader
            width: messageList.width
            readonly property int row: index
            readonly property var rowModel: model
            sourceComponent: {
                switch (model.itemType) {
                case 0: return chatComponent
                case 1: return infoComponent
                case 2: return transferComponent
                default: return historyComponent
                }
            }
        }

        // Follows the newest message until the user scrolls away from the end.
        property bool followEnd: true
        function keepAtEnd() { if (followEnd) positionViewAtEnd() }
        onMovementEnded: followEnd = atYEnd
        onCountChanged: Qt.callLater(keepAtEnd)
        onHeightChanged: Qt.callLater(keepAtEnd)
        // Rows get their real heights only as they are built, which moves the end after each jump
        // to it; the view goes after it on the next turn until it stays put.
        onContentHeightChanged: if (followEnd && !moving) endFollower.restart()
        Timer {
            id: endFollower
            interval: 0
            onTriggered: if (messageList.followEnd && !messageList.moving && !messageList.atYEnd)
                             messageList.positionViewAtEnd()
        }
        onModelChanged: { followEnd = true; Qt.callLater(keepAtEnd) }
    }

    Component {
        id: chatComponent
        ChatMessageDelegate {
            rowIndex: parent ? parent.row : -1
            rowModel: parent ? parent.rowModel : null
            showSender: chatView.groupChat
            selectionHelper: chatView.selectionHelper
        }
    }
    Component {
        id: infoComponent
        InfoMessageDelegate {
            rowModel: parent ? parent.rowModel : null
            sessionUiData: chatView.sessionUiData
        }
    }
    Component {
        id: transferComponent
        FileTransferDelegate {
            rowModel: parent ? parent.rowModel : null
            sourceModel: chatView.sourceModel
        }
    }
    Component {
        id: historyComponent
        HistorySelection {
            sourceModel: chatView.sourceModel
            sessionUiData: chatView.sessionUiData
        }
    }

    Connections {
        target: chatView.sourceModel
        ignoreUnknownSignals: true
        function onOutgoingMessage() {
            messageList.followEnd = true
            messageList.positionViewAtEnd()
        }
    }

    // The typing notice, or the count of messages below the visible part.
    Item {
        id: statusLine
        objectName: "statusLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: input.top
        height: 22
        readonly property string typing: chatView.sourceModel ? chatView.sourceModel.typingNotification : ""
        readonly property int unread: chatView.sourceModel ? chatView.sourceModel.unreadMessageCount : 0

        Text {
            objectName: "typingNotice"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: statusLine.typing !== ""
            text: statusLine.typing
            textFormat: Text.PlainText
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 11
            font.italic: true
        }

        Text {
            objectName: "unreadBadge"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: statusLine.typing === "" && statusLine.unread > 0 && !messageList.atEnd
            text: (statusLine.unread > 9 ? "9+" : statusLine.unread) + "  <a href=\"#end\">"
                  + qsTr("Scroll down to see new messages") + rootWindow.languageChangeProperty + "</a>"
            textFormat: Text.StyledText
            linkColor: newZorvStyle.getColor("HighlightBackground")
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 11
            onLinkActivated: {
                messageList.followEnd = true
                messageList.positionViewAtEnd()
            }
        }
    }

    MessageInput {
        id: input
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        chat: chatView.chat
        draftKeeper: chatView.sourceModel
        maxLength: chatView.sourceModel ? chatView.sourceModel.maxMessageLength : 0
    }

    // Select All of the edit menu: every message's whole text.
    Connections {
        target: chatView.selectionHelper
        ignoreUnknownSignals: true
        function onSelectAllClicked() {
            if (!chatView.messageModel)
                return
            chatView.selectionHelper.clearSelection()
            chatView.selectionHelper.setSelections(chatView.messageModel.getWholeSelection())
        }
    }
}
