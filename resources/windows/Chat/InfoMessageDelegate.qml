import QtQuick 2.12

// An information line between the messages, with a "Read more..." link where it has one.
Item {
    id: delegate
    objectName: "infoMessageDelegate"

    property var rowModel: null
    property QtObject sessionUiData: null

    height: column.height + 8

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        y: 4

        Text {
            objectName: "infoText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: delegate.rowModel && delegate.rowModel.display !== undefined ? delegate.rowModel.display : ""
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 11
        }
        Text {
            objectName: "readMoreLink"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: delegate.rowModel ? delegate.rowModel.showReadMoreLink === true : false
            textFormat: Text.StyledText
            text: "<a href=\"#readmore\">" + qsTr("Read more...") + rootWindow.languageChangeProperty + "</a>"
            linkColor: newZorvStyle.getColor("HighlightBackground")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 11
            onLinkActivated: {
                if (delegate.sessionUiData && typeof delegate.sessionUiData.showProhibitedExtensionsClicked === "function")
                    delegate.sessionUiData.showProhibitedExtensionsClicked()
            }
        }
    }
}
