import QtQuick 2.5

// One display or application of the share selector: its picture and name. Resting the pointer
// on it shows its preview; a click, Return, Enter or Space chooses it.
Item {
    id: cell

    property QtObject target: null
    property bool selectable: true
    property bool selected: false
    property alias thumbnail: picture.source
    property string title: ""

    signal chosen()

    width: 85
    height: 85
    opacity: selectable ? 1.0 : 0.2
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.onPressAction: cell.chosen()

    Keys.onReturnPressed: cell.chosen()
    Keys.onEnterPressed: cell.chosen()
    Keys.onSpacePressed: cell.chosen()

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 4
        color: cell.selected ? newZorvStyle.getColor("HighlightBackground")
                             : (hover.containsMouse ? newZorvStyle.getColor("HoverBackground") : "transparent")
        border.width: cell.activeFocus ? 2 : 0
        border.color: newZorvStyle.getColor("SelectedIconBar")
    }

    Image {
        id: picture
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        height: 44
        sourceSize.width: 128
        sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        cache: false
    }

    Text {
        anchors.top: picture.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        text: cell.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        color: cell.selected ? newZorvStyle.getColor("HighlightText") : newZorvStyle.getColor("PrimaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
    }

    Timer {
        id: rest
        interval: 700
        onTriggered: rootWindow.showTooltip(cell.target)
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        onEntered: rest.restart()
        onPositionChanged: rest.restart()
        onExited: {
            rest.stop()
            rootWindow.hideTooltip()
        }
        onClicked: {
            cell.forceActiveFocus()
            cell.chosen()
        }
    }
}
