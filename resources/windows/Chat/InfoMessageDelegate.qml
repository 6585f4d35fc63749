import QtQuick 2.12

// An information line between the messages, with a "Read more..." link where it has one.
Item {
    id: delegate
    objectName: "infoMessageDelegate"

    property var rowModel: null
    property QtObject sessionUiData: null

    // Stacked by bindings: the height is right as soon as the text is laid out.
    height: content.height + 8

    function readMore() {
        if (delegate.sessionUiData)
            delegate.sessionUiData.showProhibitedExtensionsClicked()
    }

    Item {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        y: 4
        height: readMoreLink.shown ? readMoreLink.y + readMoreLink.height : infoText.height

        Text {
            id: infoText
            objectName: "infoText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            text: delegate.rowModel && delegate.rowModel.display !== undefined ? delegate.rowModel.display : ""
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.small
        }
        Text {
            id: readMoreLink
            objectName: "readMoreLink"
            y: infoText.height
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            readonly property bool shown: delegate.rowModel ? delegate.rowModel.showReadMoreLink === true : false
            visible: shown
            textFormat: Text.StyledText
            text: "<a href=\"#readmore\">" + qsTr("Read more...") + rootWindow.languageChangeProperty + "</a>"
            linkColor: newZorvStyle.getColor("HighlightBackground")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.small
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
