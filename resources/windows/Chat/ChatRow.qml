import QtQuick 2.12

// One row of the conversation: its content, under the date when the row is the first of its day.
// The content is made with the row, and the row's height follows it by bindings, so the list
// places the row at its height as soon as it is made.
Item {
    id: rowItem
    property int row: -1
    property var rowModel: null
    // The row's content: the message, information line, transfer or history links.
    default property alias contentData: body.data
    readonly property Item content: body.children.length > 0 ? body.children[0] : null

    height: body.y + body.height

    DateSeparator {
        id: dateSeparator
        objectName: "dateSeparator"
        width: rowItem.width
        readonly property bool shown: rowItem.rowModel !== null && rowItem.rowModel.isFirstOfDay === true
        visible: shown
        text: shown ? rowItem.rowModel.dateString : ""
    }
    Item {
        id: body
        y: dateSeparator.shown ? dateSeparator.height : 0
        width: rowItem.width
        height: rowItem.content ? rowItem.content.height : 0
    }
}
