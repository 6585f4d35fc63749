import QtQuick 2.12
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import Qt.labs.qmlmodels 1.0

// The conversation of one session: the messages in time order, grouped by sender and day under
// date separators, the typing notice and the input field. Delegates exist only for rows on screen.
Item {
    id: chatView
    objectName: "chatViewRoot"
    // A loader builds the view over several frames and puts it on screen before its bindings run;
    // it shows once they have (the input then holds the conversation's draft).
    visible: false
    Component.onCompleted: {
        visible = true
        built = true
    }
    // Rows made while the scene is still being built come later, without their heights.
    property bool built: false
    // A loader around the view that has not finished building what it loads, if any: the list
    // makes its rows once it has.
    property Item buildingLoader: null
    Connections {
        target: chatView.buildingLoader
        function onStatusChanged() { messageList.noteLaidOut() }
    }

    property QtObject sessionUiData: typeof commsSessionUiData !== "undefined" ? commsSessionUiData : null
    property QtObject messageModel: sessionUiData ? sessionUiData.messageModel : null
    readonly property QtObject sourceModel: messageModel ? messageModel.sourceModel : null
    readonly property QtObject session: sessionUiData ? sessionUiData.session : null
    // The session's chat, where the user's messages go.
    property QtObject chat: session ? session.chat : null
    readonly property QtObject selectionHelper: sessionUiData && sessionUiData.textSelectionHelper !== undefined
                                                ? sessionUiData.textSelectionHelper : null
    readonly property bool groupChat: chat ? chat.groupChat : false
    // The unread badge belongs to accounts whose chat history is kept in step across devices.
    readonly property bool imSync: sessionUiData !== null && sessionUiData.configXML
                                   ? sessionUiData.configXML.chatImSyncEnabled : false
    readonly property alias messageList: messageList
    // The window's Edit commands act on the selected messages while the list has the focus.
    readonly property QtObject editCommands: typeof rootWindow !== "undefined" && rootWindow
                                             ? rootWindow.textFieldActionsHandler : null
    // The conversation is in front of the user: its window is active and shows this session.
    readonly property bool inFront: visible && sessionUiData !== null && rootWindow.visible && rootWindow.active
                                    && (sessionUiData.uiShowMode === CommsUIDefs.ShownInWindow
                                        || (sessionUiData.uiShowMode === CommsUIDefs.ShownInTab
                                            && sessionUiData.isActiveTab))
    // A contact picker of the session (whom to invite, add or hand the call to) is open over it.
    readonly property bool pickerOpen: sessionUiData !== null && (sessionUiData.addParticipantsVisible === true
                                                                  || sessionUiData.callTransferVisible === true)
    // A conversation that comes in front is there to be written in, unless the user is choosing
    // someone in a picker over it: the picker keeps the keys, and the field has them once it closes.
    onInFrontChanged: {
        if (inFront && !pickerOpen)
            input.takeFocus()
        Qt.callLater(noteLastVisible)
    }
    onPickerOpenChanged: {
        if (inFront && !pickerOpen)
            input.takeFocus()
    }

    // Files dropped anywhere on the conversation are sent to the chat; the session refuses the
    // types the service does not allow. Beneath the rest, which takes no drops of its own.
    DropArea {
        id: fileDrop
        objectName: "chatDropArea"
        anchors.fill: parent
        enabled: chatView.sessionUiData !== null
        keys: ["text/uri-list"]
        onEntered: drag.accepted = drag.hasUrls
        onDropped: {
            if (!drop.hasUrls)
                return
            chatView.sessionUiData.handleDroppedFiles(drop.urls)
            drop.accept(Qt.CopyAction)
        }
    }

    // The rows newest first, laid out from the bottom up: the newest message is the view's origin,
    // so the view opens on it and stays on it while the rows above are built and measured.
    ListView {
        id: messageList
        objectName: "messageList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: statusLine.top
        clip: true
        // Rows are made once the list is on screen with its size, out of the scene's own building.
        // Rows made before (a list without its width yet, whose text would not wrap) would each seem
        // a few pixels tall, and the list would make rows, and ask for older messages, until it had
        // every one.
        model: laidOut && chatView.messageModel ? chatView.messageModel.newestFirst : null
        // Nor while a loader still builds the scene around the view: rows asked for then are built
        // in the loader's background work, a piece per frame, and are not made at once even when the
        // view needs them in sight; a flick then runs into rows not made yet and shows nothing.
        property bool laidOut: false
        function noteLaidOut() {
            if (laidOut || !visible || width <= 0 || height <= 0)
                return
            if (!chatView.built) {
                Qt.callLater(noteLaidOut)
                return
            }
            // Looked up here: a call queued before the view went away finds no functions of it any more.
            var building = null
            for (var up = chatView.parent; up && !building; up = up.parent) {
                if (up.item !== undefined && up.asynchronous !== undefined && up.status === Loader.Loading)
                    building = up
            }
            chatView.buildingLoader = building
            if (!building)
                laidOut = true
        }
        onWidthChanged: noteLaidOut()
        spacing: 2
        boundsBehavior: Flickable.StopAtBounds
        verticalLayoutDirection: ListView.BottomToTop
        // The newest row ends the content. Its bottom starts at the content's y 0, but older rows
        // measured anew (their heights were first guessed) can move the whole layout: the view shows
        // the newest row while its bottom edge is at the content's end, wherever that is now.
        // Handlers read the same from the view itself: the binding may not have seen the last move
        // yet, and a queued call may come after the view's functions are gone.
        readonly property bool showsNewest: contentY + height >= originY + contentHeight - 1
        // The view stays on the newest message until the user scrolls away from it.
        property bool following: true
        readonly property bool atEnd: contentHeight <= height || showsNewest
        // Only the user's own scrolling leaves the newest message: a drag here, the scroll bar, the wheel and the keys
        // below. The view also moves by itself, back inside its bounds after a new layout.
        onDraggingChanged: if (dragging) following = false
        onMovementEnded: {
            if (contentY + height >= originY + contentHeight - 1)
                following = true
            Qt.callLater(keepNewest)
        }

        // The row of the time-ordered model (what the selection is keyed by) of a row of the view.
        function orderedRow(index) { return index < 0 ? -1 : count - 1 - index }

        // Each kind of row is made whole, its content with it: the view places a row at the height it
        // has when made, and content made later (a loader inside a row made in the background makes
        // its item later still) would leave rows zero high, and the view would make rows, and ask for
        // older messages, until it had every one.
        delegate: DelegateChooser {
            role: "itemType"
            DelegateChoice {
                roleValue: 0
                ChatRow {
                    id: messageRow
                    width: messageList.width
                    row: messageList.orderedRow(index)
                    rowModel: model
                    ChatMessageDelegate {
                        width: messageRow.width
                        rowIndex: messageRow.row
                        rowModel: messageRow.rowModel
                        showSender: chatView.groupChat
                        selectionHelper: chatView.selectionHelper
                    }
                }
            }
            DelegateChoice {
                roleValue: 1
                ChatRow {
                    id: infoRow
                    width: messageList.width
                    row: messageList.orderedRow(index)
                    rowModel: model
                    InfoMessageDelegate {
                        width: infoRow.width
                        rowModel: infoRow.rowModel
                        sessionUiData: chatView.sessionUiData
                    }
                }
            }
            DelegateChoice {
                roleValue: 2
                ChatRow {
                    id: transferRow
                    width: messageList.width
                    row: messageList.orderedRow(index)
                    rowModel: model
                    FileTransferDelegate {
                        width: transferRow.width
                        rowModel: transferRow.rowModel
                        sourceModel: chatView.sourceModel
                    }
                }
            }
            // The history links, the oldest row.
            DelegateChoice {
                ChatRow {
                    id: historyRow
                    width: messageList.width
                    row: messageList.orderedRow(index)
                    rowModel: model
                    HistorySelection {
                        width: historyRow.width
                        sourceModel: chatView.sourceModel
                        sessionUiData: chatView.sessionUiData
                    }
                }
            }
        }

        // Back to the newest message, which new messages then keep in sight.
        function showNewest() {
            following = true
            positionViewAtBeginning()
        }
        // The view lays its rows out anew now and then (resized while hidden, older rows added) and
        // may then land away from the newest message; one that follows it goes back there.
        function keepNewest() {
            // Whether the newest row is laid out at the bottom of the view. A view that began its
            // layout from the oldest end can hold its origin in sight while its newest row lies out of it.
            function newestInSight() {
                if (messageList.count === 0)
                    return true
                var newest = messageList.itemAtIndex(0)
                var bottom = newest !== null ? newest.y + newest.height : NaN
                return bottom <= messageList.contentY + messageList.height + 1 && bottom > messageList.contentY
            }
            // Read here, not from the binding, which may not have seen the last move yet; a call
            // queued before the view went away finds no functions of it any more: the check lives here.
            if (following && !moving && (contentY + height < originY + contentHeight - 1 || !newestInSight())) {
                forceLayout()
                positionViewAtBeginning()
            }
        }
        // Resized while hidden, the view moves its origin but not its rows: shown again, it lays
        // itself out anew.
        onVisibleChanged: {
            noteLaidOut()
            if (visible && following)
                showNewest()
        }
        // A new model starts at its newest row: the view would otherwise start from where its last
        // layout left off, which for a view that had no rows may be the oldest end.
        onModelChanged: if (model) showNewest()
        onCountChanged: {
            Qt.callLater(keepNewest)
            Qt.callLater(chatView.noteLastVisible)
        }
        // Rows placed without a move (the first rows, rows added out of sight) may bring messages into sight.
        onContentHeightChanged: Qt.callLater(chatView.noteLastVisible)
        onHeightChanged: {
            noteLaidOut()
            Qt.callLater(keepNewest)
            Qt.callLater(chatView.noteLastVisible)
        }
        onContentYChanged: {
            // Read here, not from the binding, which may not have seen this change yet. While the
            // user scrolls, the first frames of a flick away may still lie at the newest end: only
            // where a movement ends says whether the view follows again.
            if (!moving) {
                if (contentY + height >= originY + contentHeight - 1)
                    following = true
                else if (following)
                    Qt.callLater(keepNewest)
            }
            Qt.callLater(chatView.noteLastVisible)
        }

        Keys.onPressed: {
            switch (event.key) {
            case Qt.Key_Up:
            case Qt.Key_Down:
            case Qt.Key_PageUp:
            case Qt.Key_PageDown:
            case Qt.Key_Home:
            case Qt.Key_End:
                following = false
                return
            }
            if (!chatView.selectionHelper)
                return
            if (event.matches(StandardKey.Copy)) {
                chatView.selectionHelper.copy()
                event.accepted = true
            } else if (event.matches(StandardKey.SelectAll)) {
                chatView.selectionHelper.selectAll()
                event.accepted = true
            }
        }
        onActiveFocusChanged: {
            if (chatView.editCommands && chatView.selectionHelper)
                chatView.editCommands.setEnabled(activeFocus, chatView.selectionHelper)
        }

        // Holds the keyboard for the list, and tells the platform's input methods what is selected
        // across the messages; keys go on to the list.
        TextSelectionFocusItem {
            id: selectionFocus
            objectName: "selectionFocus"
            selectedText: chatView.selectionHelper ? chatView.selectionHelper.selectedText : ""
        }
    }

    // What the user sees is read: the time of the newest row in sight goes to the model once it has
    // stayed there for a moment while the conversation is in front.
    property var lastVisibleTime: null
    // A call queued by the list may run while the view is being taken down (its tab became a
    // window), when the view's own functions are gone: the lookup stays inside this one.
    function noteLastVisible() {
        function lastVisibleRowTime() {
            var top = messageList.contentY
            for (var y = top + messageList.height - 1; y >= top; y -= 4) {
                var row = messageList.itemAt(0, y)
                if (row && row.rowModel && row.rowModel.timestamp)
                    return row.rowModel.timestamp
            }
            return null
        }
        if (!chatView.inFront || !chatView.sourceModel) {
            readTimer.stop()
            chatView.lastVisibleTime = null
            return
        }
        var time = lastVisibleRowTime()
        if (!time || (chatView.lastVisibleTime && chatView.lastVisibleTime.getTime() === time.getTime()))
            return
        chatView.lastVisibleTime = time
        readTimer.restart()
    }
    Timer {
        id: readTimer
        interval: 300
        onTriggered: {
            if (chatView.inFront && chatView.sourceModel && chatView.lastVisibleTime)
                chatView.sourceModel.lastVisibleDateChanged(chatView.lastVisibleTime)
        }
    }

    // Selecting across messages: a press starts the selection at the character under the pointer,
    // a drag extends it over the messages between; a click on a link opens it.
    MouseArea {
        id: selector
        objectName: "messageSelector"
        anchors.fill: messageList
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        cursorShape: overLink ? Qt.PointingHandCursor : Qt.IBeamCursor
        property bool overLink: false
        property int anchorRow: -1
        property int anchorPosition: -1
        property int firstRow: -1
        property int lastRow: -1
        property bool dragged: false

        // Rows here are those of the time-ordered model, top to bottom as the user reads them.
        // The chat message delegate of a row, when the row is a message on screen.
        function messageAt(row) {
            var shown = messageList.itemAtIndex(messageList.orderedRow(row))
            var content = shown ? shown.content : null
            return content && content.textItem !== undefined ? content : null
        }
        function rowAt(y) {
            var inside = Math.max(0, Math.min(messageList.height - 1, y))
            return messageList.orderedRow(messageList.indexAt(0, messageList.contentY + inside))
        }
        function extendTo(row, position) {
            var helper = chatView.selectionHelper
            var low = Math.min(anchorRow, row)
            var high = Math.max(anchorRow, row)
            var from = anchorRow < row ? anchorPosition : (anchorRow > row ? position : Math.min(anchorPosition, position))
            var to = anchorRow < row ? position : (anchorRow > row ? anchorPosition : Math.max(anchorPosition, position))
            for (var r = Math.min(low, firstRow); r <= Math.max(high, lastRow); ++r) {
                var message = messageAt(r)
                if (r < low || r > high) {
                    if (message)
                        message.selectRange(0, 0)
                    else if (helper.getSelection(r))
                        helper.deselectIndex(r)
                    continue
                }
                if (!message)
                    continue
                if (low === high)
                    message.selectRange(from, to)
                else if (r === low)
                    message.selectToEnd(from)
                else if (r === high)
                    message.selectRange(0, to)
                else
                    message.selectWhole()
                // A message the drag only touches at its edge takes no part.
                if (message.textItem.selectedText.length === 0 && helper.getSelection(r))
                    helper.deselectIndex(r)
            }
            firstRow = low
            lastRow = high
        }

        onPressed: {
            var row = rowAt(mouse.y)
            var message = row >= 0 ? messageAt(row) : null
            if (!message || !chatView.selectionHelper) {
                // History links, information lines and transfers take their own clicks.
                mouse.accepted = false
                return
            }
            selectionFocus.forceActiveFocus()
            chatView.selectionHelper.clearSelection()
            anchorRow = row
            anchorPosition = message.positionAt(selector, mouse.x, mouse.y)
            firstRow = row
            lastRow = row
            dragged = false
            chatView.selectionHelper.initSelection(row, anchorPosition)
        }
        onExited: overLink = false
        // The wheel scrolls the list underneath; the list no longer follows the newest message.
        onWheel: {
            messageList.following = false
            wheel.accepted = false
        }
        onPositionChanged: {
            var row = rowAt(mouse.y)
            var message = row >= 0 ? messageAt(row) : null
            if (!pressed) {
                overLink = message !== null && message.linkAt(selector, mouse.x, mouse.y).length > 0
                return
            }
            if (!message || anchorRow < 0)
                return
            dragged = true
            extendTo(row, message.positionAt(selector, mouse.x, mouse.y))
        }
        onReleased: {
            if (dragged || anchorRow < 0)
                return
            var message = messageAt(anchorRow)
            var link = message ? message.linkAt(selector, mouse.x, mouse.y) : ""
            if (link.length > 0)
                qmlHelper.openLink(link)
        }
        onDoubleClicked: {
            var row = rowAt(mouse.y)
            var message = row >= 0 ? messageAt(row) : null
            if (message)
                message.selectWord(message.positionAt(selector, mouse.x, mouse.y))
        }
    }

    // Over the selection area, so that its handle takes the pointer.
    ScrollBar {
        objectName: "messageScrollBar"
        anchors.top: messageList.top
        anchors.bottom: messageList.bottom
        anchors.right: messageList.right
        z: 1
        flickable: messageList
        theme: newZorvStyle
        // Like a drag of the list: the user leaves the newest message, or comes back to it.
        onPressedChanged: {
            if (pressed)
                messageList.following = false
            else if (messageList.showsNewest)
                messageList.following = true
        }
    }

    Connections {
        target: chatView.sourceModel
        ignoreUnknownSignals: true
        function onOutgoingMessage() { messageList.showNewest() }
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
            font.pixelSize: newZorvStyle.fontSizes.small
            font.italic: true
        }

        Text {
            objectName: "unreadBadge"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            visible: statusLine.typing === "" && statusLine.unread > 0 && !messageList.atEnd && chatView.imSync
            text: (statusLine.unread > 9 ? "9+" : statusLine.unread) + "  <a href=\"#end\">"
                  + qsTr("Scroll down to see new messages") + rootWindow.languageChangeProperty + "</a>"
            textFormat: Text.StyledText
            linkColor: newZorvStyle.getColor("HighlightBackground")
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.small
            onLinkActivated: messageList.showNewest()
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
        smileys: chatView.sourceModel && chatView.sourceModel.smileys ? chatView.sourceModel.smileys : null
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
        function onSelectedTextChanged() {
            var commands = chatView.editCommands
            if (commands && commands.checkContext(chatView.selectionHelper))
                commands.selectedText = chatView.selectionHelper.selectedText
        }
    }

    // Shows where dropped files go while a drag is over the conversation.
    Rectangle {
        anchors.fill: parent
        visible: fileDrop.containsDrag
        color: "transparent"
        border.width: 2
        border.color: newZorvStyle.getColor("HighlightBackground")
    }
}
