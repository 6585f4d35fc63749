import QtQuick 2.5
import Kelvandor.Controls 2.0

// The monitored team lines (rootWindow: QML::BlfWindow). The window is at least as tall as ten
// and a half rows, or all of them when there are fewer.
Rectangle {
    id: root

    readonly property int rowHeight: 26
    readonly property real minimumHeight: rowHeight * Math.max(1, Math.min(lines.count, 10.5))

    // The list grew: the window's limits follow.
    function itemCountChanged() {
        rootWindow.resizeWindow()
    }

    width: 250
    height: 200
    color: newZorvStyle.getColor("ContentBackground")

    onMinimumHeightChanged: rootWindow.resizeWindow()
    // A ringing line's caller takes a line more: the window makes room rather than scroll.
    readonly property int linesHeight: Math.ceil(lines.contentHeight)
    onLinesHeightChanged: rootWindow.fitLines(linesHeight)

    Accessible.role: Accessible.List
    Accessible.name: qsTr("Team Telephony") + rootWindow.languageChangeProperty
    Accessible.description: rootWindow.ringingAccessibleText

    ListView {
        id: lines
        objectName: "blfList"
        anchors.fill: parent
        anchors.rightMargin: linesScroll.overflows ? 8 : 0
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        model: blfSelectionModel

        delegate: BlfRow {
            width: lines.width
            baseHeight: root.rowHeight
            line: model.contact
            selected: model.selected === true
            last: index === lines.count - 1
            onPressed: blfSelectionHandler.select(index, modifiers)
        }

        Keys.onUpPressed: rootWindow.moveSelection(true)
        Keys.onDownPressed: rootWindow.moveSelection(false)
        // The menu key opens the selected line's menu, as a right click on it does.
        Keys.onPressed: {
            if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                var chosen = blfSelectionHandler.selection
                if (chosen.length === 1)
                    rootWindow.menuHandler.showBlfContactMenu(chosen[0])
                event.accepted = true
            }
        }
    }

    ScrollBar {
        id: linesScroll
        objectName: "blfScrollBar"
        anchors.right: parent.right
        anchors.top: lines.top
        anchors.bottom: lines.bottom
        flickable: lines
        theme: newZorvStyle
    }
}
