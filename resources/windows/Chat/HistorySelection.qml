import QtQuick 2.12
import Kelvandor 2.0

// The history links above the conversation: how far back to show, and deleting the history. Their
// rows stay centred as the window narrows and they wrap.
Item {
    id: history
    objectName: "historySelection"

    property QtObject sourceModel: null
    property QtObject sessionUiData: null
    readonly property int currentAge: sourceModel ? sourceModel.currentHistoryAge : -1
    // Ages of the model's history; 0 stands for deleting it.
    readonly property var links: {
        var language = rootWindow.languageChangeProperty
        return [
            { age: 1, label: qsTr("Yesterday") + language },
            { age: 2, label: qsTr("Last Week") + language },
            { age: 3, label: qsTr("Last Month") + language },
            { age: 4, label: qsTr("All History") + language },
            { age: 0, label: qsTr("Delete History") + language }
        ]
    }

    height: flow.implicitHeight + 12

    function choose(age) {
        if (age === 0) {
            if (sessionUiData && typeof sessionUiData.deleteChatHistory === "function")
                sessionUiData.deleteChatHistory()
        } else if (sourceModel) {
            sourceModel.currentHistoryAge = age
        }
    }

    CenteredFlow {
        id: flow
        objectName: "historyLinks"
        x: 12
        y: 6
        width: parent.width - 24
        // Room for the dot between two links.
        spacing: 18

        Repeater {
            id: linkRepeater
            model: history.links
            delegate: Item {
                id: linkRow
                width: link.implicitWidth
                height: link.implicitHeight
                readonly property Item previous: index > 0 ? linkRepeater.itemAt(index - 1) : null

                // In the gap before the link, and only between links of one line: a wrapped line
                // starts with its link.
                Text {
                    objectName: "historySeparator"
                    x: -(flow.spacing + width) / 2
                    visible: linkRow.previous !== null && linkRow.previous.y === linkRow.y
                    text: "\u00B7"
                    textFormat: Text.PlainText
                    color: newZorvStyle.getColor("SecondaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                }
                Text {
                    id: link
                    objectName: "historyLink"
                    readonly property int age: modelData.age
                    text: modelData.label
                    textFormat: Text.PlainText
                    color: newZorvStyle.getColor("HighlightBackground")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                    font.bold: age !== 0 && age === history.currentAge
                    font.underline: linkMouse.containsMouse

                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: history.choose(age)

                    MouseArea {
                        id: linkMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: history.choose(parent.age)
                    }
                }
            }
        }
    }
}
