import QtQuick 2.12

// An information line between the messages, with a "Read more..." link where it has one.
Item {
    id: delegate
    objectName: "infoMessageDelegate"

    property var rowModel: null
    property QtObject sessionUiData: null

    height: column.height + 8

    function readMore() {
        if (delegate.sessionUiData)
            delegate.sessionUiData.showProhibitedExtensionsClicked()
    }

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
            // The link's own area takes the click: the list under the line would take a press
            // that the text lets go by.
            MouseArea {
                objectName: "readMoreArea"
                anchors.centerIn: parent
                width: parent.contentWidth
                height: parent.contentHeight
                cursorShape: Qt.PointingHandCursor
                onClicked: delegate.readMore()
            }
        }
    }
}
