import QtQuick 2.12

// One file transfer: name, size and, once a received file is there, links to open it or its folder;
// a received file that could not be saved says so instead.
Item {
    id: delegate
    objectName: "fileTransferDelegate"

    property var rowModel: null
    property QtObject sourceModel: null

    readonly property bool incoming: rowModel ? rowModel.direction === 0 : false
    readonly property bool completed: rowModel ? rowModel.ftState === 12 : false
    readonly property bool failed: rowModel ? rowModel.ftState === 9 : false

    height: box.height + 6

    Rectangle {
        id: box
        anchors.left: delegate.incoming ? parent.left : undefined
        anchors.right: delegate.incoming ? undefined : parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        width: Math.min(delegate.width * 0.75, 280)
        height: content.height + 12
        radius: 8
        color: newZorvStyle.getColor("ContentBackground")
        border.color: newZorvStyle.getColor("Separators")

        // Stacked by bindings: the height is right as soon as the texts are laid out.
        Item {
            id: content
            x: 10
            y: 6
            width: parent.width - 20
            height: fileLinks.shown ? fileLinks.y + fileLinks.height
                                    : saveFailure.shown ? saveFailure.y + saveFailure.height
                                                        : fileSize.y + fileSize.height
            readonly property real spacing: 2

            Text {
                id: fileName
                objectName: "fileName"
                width: parent.width
                elide: Text.ElideMiddle
                textFormat: Text.PlainText
                text: delegate.rowModel && delegate.rowModel.fileName !== undefined ? delegate.rowModel.fileName : ""
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            }
            Text {
                id: fileSize
                objectName: "fileSize"
                y: fileName.height + content.spacing
                textFormat: Text.PlainText
                text: delegate.rowModel && delegate.rowModel.fileSize !== undefined
                      ? qmlHelper.formatSize(delegate.rowModel.fileSize) : ""
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }
            Text {
                id: saveFailure
                objectName: "saveFailure"
                y: fileSize.y + fileSize.height + content.spacing
                width: parent.width
                readonly property bool shown: delegate.incoming && delegate.failed
                visible: shown
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: qsTr("The file could not be saved.") + rootWindow.languageChangeProperty
                color: newZorvStyle.getColor("ErrorText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }
            Text {
                id: fileLinks
                objectName: "fileLinks"
                y: fileSize.y + fileSize.height + content.spacing
                readonly property bool shown: delegate.incoming && delegate.completed
                visible: shown
                textFormat: Text.StyledText
                text: "<a href=\"open\">" + qsTr("Open") + "</a>  <a href=\"folder\">" + qsTr("Show in folder")
                      + "</a>" + rootWindow.languageChangeProperty
                linkColor: newZorvStyle.getColor("HighlightBackground")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
                onLinkActivated: {
                    if (!delegate.sourceModel)
                        return
                    if (link === "open")
                        delegate.sourceModel.openFileClicked(delegate.rowModel.ftId)
                    else
                        delegate.sourceModel.showFileInFolderClicked(delegate.rowModel.ftId)
                }
            }
        }
    }
}
