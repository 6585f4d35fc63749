import QtQuick 2.12
import Kelvandor 2.0

// One chat message: a bubble on the sender's side, rounded at the ends of its group, with the
// sender's name above the first message of a group in group chats.
Item {
    id: delegate
    objectName: "chatMessageDelegate"

    property int rowIndex: -1
    property var rowModel: null
    property bool showSender: false
    property QtObject selectionHelper: null

    readonly property bool outgoing: rowModel ? rowModel.direction === Message.Outgoing : false
    readonly property bool firstOfGroup: rowModel ? rowModel.isFirstMessage : true
    readonly property bool lastOfGroup: rowModel ? rowModel.isLastMessage : true
    readonly property string messageText: rowModel && rowModel.display !== undefined ? rowModel.display : ""
    readonly property color linkColor: outgoing ? newZorvStyle.getColor("PrimaryText")
                                                : newZorvStyle.getColor("PrimaryContentText")
    readonly property alias textItem: bubbleText
    // True while the highlight follows the helper, so that it is not reported back as a new selection.
    property bool following: false

    // A screen reader reads the words of the bubble, not the markup that draws them.
    Accessible.role: Accessible.StaticText
    Accessible.name: qmlHelper.toPlainText(messageText)

    // The character under a point of the item given, and the link there, if any.
    function positionAt(item, x, y) {
        var p = item.mapToItem(bubbleText, x, y)
        return bubbleText.positionAt(p.x, p.y)
    }
    function linkAt(item, x, y) {
        var p = item.mapToItem(bubbleText, x, y)
        return bubbleText.linkAt(p.x, p.y)
    }
    function selectRange(from, to) {
        if (from === to)
            bubbleText.deselect()
        else
            bubbleText.select(from, to)
    }
    function selectToEnd(from) { selectRange(from, bubbleText.length) }
    function selectWord(position) {
        bubbleText.cursorPosition = position
        bubbleText.selectWord()
    }
    function selectWhole() { bubbleText.selectAll() }

    // The highlight shows what the helper holds for this row: Select All, a selection cleared by a
    // new press, and rows scrolled back into sight.
    function followHelper() {
        if (!selectionHelper || rowIndex < 0)
            return
        var selection = selectionHelper.getSelection(rowIndex)
        following = true
        if (!selection || selection.selectionStart < 0)
            bubbleText.deselect()
        else if (rowModel && selection.selectionStart === 0 && selection.selection === rowModel.plainText)
            bubbleText.selectAll()
        else if (bubbleText.selectionStart !== selection.selectionStart
                 || bubbleText.selectionEnd !== selection.selectionEnd)
            bubbleText.select(selection.selectionStart, selection.selectionEnd)
        following = false
    }
    Connections {
        target: delegate.selectionHelper
        function onSelectedTextChanged() { delegate.followHelper() }
    }
    Component.onCompleted: followHelper()

    // The parts stack by bindings, so that the height is right as soon as the text is laid out.
    height: content.height + (lastOfGroup ? 6 : 0)

    Item {
        id: content
        anchors.left: delegate.outgoing ? undefined : parent.left
        anchors.right: delegate.outgoing ? parent.right : undefined
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        width: Math.min(bubbleText.implicitWidth + 20, delegate.width * 0.75)
        // From the rules, not from the parts' visible, which is false while any item above is hidden.
        height: delegate.lastOfGroup ? messageTime.y + messageTime.height : bubble.y + bubble.height
        readonly property real spacing: 2

        Text {
            id: senderName
            objectName: "senderName"
            readonly property bool shown: delegate.showSender && delegate.firstOfGroup && !delegate.outgoing
            visible: shown
            width: parent.width
            text: delegate.rowModel && delegate.rowModel.sender !== undefined ? delegate.rowModel.sender : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.small
        }

        Rectangle {
            id: bubble
            y: senderName.shown ? senderName.height + content.spacing : 0
            width: parent.width
            height: bubbleText.height + 12
            radius: delegate.firstOfGroup || delegate.lastOfGroup ? 8 : 3
            color: delegate.outgoing ? newZorvStyle.getColor("HighlightBackground")
                                     : newZorvStyle.getColor("ContentBackground")

            TextEdit {
                id: bubbleText
                objectName: "messageText"
                x: 10
                y: 6
                width: parent.width - 20
                readOnly: true
                // The chat view drives the selection across messages; the text takes no mouse itself.
                selectByMouse: false
                activeFocusOnPress: false
                persistentSelection: true
                wrapMode: TextEdit.Wrap
                // The formatter's own markup only: escaped text, links and the program's smileys.
                textFormat: TextEdit.RichText
                text: "<style>a:link { color: " + delegate.linkColor + "; }</style>"
                      + delegate.messageText.replace(/  /g, "&nbsp;&nbsp;")
                color: delegate.outgoing ? newZorvStyle.getColor("HighlightText")
                                         : newZorvStyle.getColor("PrimaryContentText")
                selectionColor: delegate.outgoing ? newZorvStyle.getColor("ContentBackground")
                                                  : newZorvStyle.getColor("HighlightBackground")
                selectedTextColor: delegate.outgoing ? newZorvStyle.getColor("PrimaryContentText")
                                                     : newZorvStyle.getColor("HighlightText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                onLinkActivated: qmlHelper.openLink(link)
                onSelectedTextChanged: {
                    if (delegate.following || !delegate.selectionHelper || delegate.rowIndex < 0)
                        return
                    if (selectedText.length === 0)
                        delegate.selectionHelper.deselectIndex(delegate.rowIndex)
                    else
                        delegate.selectionHelper.updateSelection(delegate.rowIndex, selectedText, selectionStart,
                                                                 selectionEnd, delegate.rowModel.sender,
                                                                 delegate.rowModel.timestamp)
                }
            }
        }

        Text {
            id: messageTime
            objectName: "messageTime"
            y: bubble.y + bubble.height + content.spacing
            visible: delegate.lastOfGroup
            anchors.right: delegate.outgoing ? parent.right : undefined
            text: delegate.rowModel && delegate.rowModel.timestamp
                  ? qmlHelper.formatTime(delegate.rowModel.timestamp) : ""
            textFormat: Text.PlainText
            color: newZorvStyle.getColor("TertiaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.caption
        }
    }
}
