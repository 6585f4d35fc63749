import QtQuick 2.12

// One chat message: a bubble on the sender's side, rounded at the ends of its group, with the
// sender's name above the first message of a group in group chats.
Item {
    id: delegate
    objectName: "chatMessageDelegate"

    property int rowIndex: -1
    property var rowModel: null
    property bool showSender: false
    property QtObject selectionHelper: null

    readonly property bool outgoing: rowModel ? rowModel.direction === 0 : false
    readonly property bool firstOfGroup: rowModel ? rowModel.isFirstMessage : true
    readonly property bool lastOfGroup: rowModel ? rowModel.isLastMessage : true
    readonly property string messageText: rowModel && rowModel.display !== undefined ? rowModel.display : ""

    height: column.height + (lastOfGroup ? 6 : 0)

    Column {
        id: column
        anchors.left: delegate.outgoing ? undefined : parent.left
        anchors.right: delegate.outgoing ? parent.right : undefined
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        width: Math.min(bubbleText.implicitWidth + 20, delegate.width * 0.75)
        spacing: 2

        Text {
            objectName: "senderName"
            visible: delegate.showSender && delegate.firstOfGroup && !delegate.outgoing
            width: parent.width
            text: delegate.rowModel && delegate.rowModel.sender !== undefined ? delegate.rowModel.sender : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 11
        }

        Rectangle {
            id: bubble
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
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                // The formatter's own markup only: escaped text, links and the program's smileys.
                textFormat: TextEdit.RichText
                text: delegate.messageText
                color: delegate.outgoing ? newZorvStyle.getColor("HighlightText")
                                         : newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: 13
                onLinkActivated: Qt.openUrlExternally(link)
                onSelectedTextChanged: {
                    if (!delegate.selectionHelper || delegate.rowIndex < 0)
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
            objectName: "messageTime"
            visible: delegate.lastOfGroup
            anchors.right: delegate.outgoing ? parent.right : undefined
            text: delegate.rowModel && delegate.rowModel.timestamp
                  ? Qt.formatTime(delegate.rowModel.timestamp, Qt.locale().timeFormat(Locale.ShortFormat)) : ""
            textFormat: Text.PlainText
            color: newZorvStyle.getColor("TertiaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 10
        }
    }
}
