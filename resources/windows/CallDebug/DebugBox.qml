import QtQuick 2.12

// A framed group of the debug window: a title and one line per value, its label and the value.
// A line with a description shows it as a tooltip while the pointer is over the line.
Rectangle {
    id: box

    property string title
    // Each line: {label, value, description (optional)}.
    property var lines: []
    property var toolTip: null
    default property alias extra: extraContent.data

    readonly property int titleSize: newZorvStyle.fontSizes.emphasis
    readonly property int lineSize: newZorvStyle.fontSizes.body

    implicitHeight: column.height + 16
    color: newZorvStyle.getColor("ContentBackground")
    border.width: 1
    border.color: newZorvStyle.getColor("Separators")

    Column {
        id: column
        x: 8
        y: 8
        width: box.width - 16
        spacing: 2

        Text {
            objectName: "debugBoxTitle"
            width: parent.width
            textFormat: Text.PlainText
            text: box.title
            font.family: newZorvStyle.fontFamily
            font.pixelSize: box.titleSize
            font.weight: Font.Medium
            color: newZorvStyle.getColor("Headers")
        }

        Repeater {
            model: box.lines
            delegate: Text {
                objectName: "debugLine"
                width: column.width
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: modelData.label + ": " + modelData.value
                font.family: newZorvStyle.fontFamily
                font.pixelSize: box.lineSize
                color: newZorvStyle.getColor("PrimaryContentText")

                MouseArea {
                    anchors.fill: parent
                    enabled: modelData.description !== undefined && box.toolTip !== null
                    hoverEnabled: enabled
                    onContainsMouseChanged: {
                        if (containsMouse)
                            box.toolTip.showToolTip(modelData.description)
                        else
                            box.toolTip.hideToolTip()
                    }
                }
            }
        }

        Column {
            id: extraContent
            width: parent.width
            spacing: 4
        }
    }
}
