import QtQuick 2.12

// The history links above the conversation: how far back to show, and deleting the history.
Item {
    id: history
    objectName: "historySelection"

    property QtObject sourceModel: null
    property QtObject sessionUiData: null
    readonly property int currentAge: sourceModel ? sourceModel.currentHistoryAge : -1

    height: row.height + 12

    function link(age, label) {
        var text = "<a href=\"" + age + "\">" + label + "</a>"
        return age === currentAge ? "<b>" + text + "</b>" : text
    }

    Text {
        id: row
        objectName: "historyLinks"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: Math.min(implicitWidth, parent.width - 24)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.StyledText
        linkColor: newZorvStyle.getColor("HighlightBackground")
        color: newZorvStyle.getColor("SecondaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.small
        text: [history.link(1, qsTr("Yesterday")), history.link(2, qsTr("Last Week")),
               history.link(3, qsTr("Last Month")), history.link(4, qsTr("All History")),
               "<a href=\"delete\">" + qsTr("Delete History") + "</a>"].join("  |  ") + rootWindow.languageChangeProperty
        onLinkActivated: {
            if (link === "delete") {
                if (history.sessionUiData && typeof history.sessionUiData.deleteChatHistory === "function")
                    history.sessionUiData.deleteChatHistory()
                return
            }
            if (history.sourceModel)
                history.sourceModel.currentHistoryAge = parseInt(link)
        }
    }
}
