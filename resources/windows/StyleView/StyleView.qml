import QtQuick 2.5
import QtQuick.Controls 1.4 as QC
import Kelvandor.Controls 2.0

// The developer's theme editor. rootWindow (QML::StyleView) says whether the font row shows and
// runs the file dialogs; every change goes straight to the theme, which every window follows.
Rectangle {
    id: root

    width: 420
    height: 560
    color: newZorvStyle.getColor("ContentBackground")

    readonly property var theme: newZorvStyle
    readonly property string fontFamily: newZorvStyle.fontFamily
    readonly property color primaryText: newZorvStyle.getColor("PrimaryContentText")
    readonly property color frameColor: newZorvStyle.getColor("Separators")
    readonly property int level: levelSelector.currentIndex
    property var names: newZorvStyle.colorNames(level)
    // Bumped whenever the theme's colours change, so that every row reads its colour again.
    property int revision: 0

    Connections {
        target: newZorvStyle
        function onColorsChanged() { root.revision++ }
    }

    // The colour as the rows show it: without an alpha pair.
    function colorText(name) {
        var text = String(newZorvStyle.getColor(name))
        return text.length === 9 ? "#" + text.substr(3) : text
    }

    // Moves to the next or previous row, wrapping around, and then hands the edited row's text
    // to the theme when it changed.
    function leaveRow(row, step) {
        var count = colorList.count
        if (count === 0)
            return
        colorList.currentIndex = (row.rowIndex + step + count) % count
        colorList.positionViewAtIndex(colorList.currentIndex, ListView.Contain)
        if (colorList.currentItem)
            colorList.currentItem.focusField()
        if (row.editedText !== row.shownColor)
            newZorvStyle.changeColor(row.colorName, row.editedText)
        row.refresh()
    }

    QC.ComboBox {
        id: levelSelector
        objectName: "levelSelector"
        focus: true
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 10
        width: 160
        model: [qsTr("Basic") + rootWindow.languageChangeProperty,
                qsTr("Standard") + rootWindow.languageChangeProperty,
                qsTr("Advanced") + rootWindow.languageChangeProperty]
    }

    Rectangle {
        id: listFrame
        anchors.top: levelSelector.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: fontRow.top
        anchors.margins: 10
        anchors.bottomMargin: 6
        color: "transparent"
        border.width: 1
        border.color: root.frameColor

        ListView {
            id: colorList
            objectName: "colorList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: root.names
            keyNavigationWraps: true
            highlightFollowsCurrentItem: true

            delegate: Item {
                id: row

                readonly property int rowIndex: index
                readonly property string colorName: modelData
                property string shownColor: (root.revision, root.colorText(modelData))
                readonly property string editedText: field.text

                function focusField() { field.forceActiveFocus() }
                function refresh() { field.text = root.colorText(row.colorName) }

                objectName: "colorRow_" + modelData
                width: colorList.width
                height: 22

                Connections {
                    target: root
                    function onRevisionChanged() { row.refresh() }
                }

                Text {
                    objectName: "colorName"
                    anchors.left: parent.left
                    anchors.leftMargin: 6
                    anchors.right: swatch.left
                    anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.colorName
                    elide: Text.ElideRight
                    font.family: root.fontFamily
                    font.bold: /^group[0-9]_/.test(row.colorName)
                    color: root.primaryText
                }

                Rectangle {
                    id: swatch
                    objectName: "swatch"
                    anchors.right: field.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 50
                    height: 16
                    color: (root.revision, newZorvStyle.getColor(row.colorName))
                    border.width: 1
                    border.color: root.primaryText
                }

                TextField {
                    id: field
                    objectName: "colorField"
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 20
                    theme: root.theme
                    text: row.shownColor
                    onActiveFocusChanged: {
                        if (activeFocus)
                            colorList.currentIndex = row.rowIndex
                    }
                    Keys.onPressed: {
                        switch (event.key) {
                        case Qt.Key_Tab:
                        case Qt.Key_Enter:
                        case Qt.Key_Return:
                        case Qt.Key_Down:
                            root.leaveRow(row, 1)
                            event.accepted = true
                            break
                        case Qt.Key_Backtab:
                        case Qt.Key_Up:
                            root.leaveRow(row, -1)
                            event.accepted = true
                            break
                        }
                    }
                }
            }

        }

        ScrollBar {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 1
            flickable: colorList
            theme: root.theme
        }
    }

    Item {
        id: fontRow
        objectName: "fontRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: visible ? 6 : 0
        height: rootWindow.fontSelectorVisible ? 28 : 0
        visible: rootWindow.fontSelectorVisible

        Text {
            id: fontLabel
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.StyledText
            text: "<b>" + qsTr("Font name") + rootWindow.languageChangeProperty + "</b>"
            font.family: root.fontFamily
            color: root.primaryText
        }

        TextField {
            id: fontField
            objectName: "fontField"
            anchors.left: fontLabel.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 24
            theme: root.theme
            text: root.fontFamily
            Keys.onPressed: {
                switch (event.key) {
                case Qt.Key_Tab:
                case Qt.Key_Backtab:
                case Qt.Key_Enter:
                case Qt.Key_Return:
                case Qt.Key_Up:
                case Qt.Key_Down:
                    newZorvStyle.fontFamily = fontField.text
                    event.accepted = true
                    break
                }
            }
        }
    }

    Flow {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 6

        Button {
            objectName: "randomizeButton"
            primary: false
            theme: root.theme
            text: qsTr("Randomize all") + rootWindow.languageChangeProperty
            onClicked: newZorvStyle.randomizeAll(root.level)
        }
        Button {
            objectName: "invertButton"
            primary: false
            theme: root.theme
            text: qsTr("Invert all") + rootWindow.languageChangeProperty
            onClicked: newZorvStyle.invertAll(root.level)
        }
        Button {
            objectName: "defaultsButton"
            primary: false
            theme: root.theme
            text: qsTr("Defaults") + rootWindow.languageChangeProperty
            onClicked: newZorvStyle.setDefaults(root.level)
        }
        Button {
            objectName: "importButton"
            primary: false
            theme: root.theme
            text: qsTr("Import") + rootWindow.languageChangeProperty
            onClicked: rootWindow.chooseImportFile(root.level)
        }
        Button {
            objectName: "exportButton"
            theme: root.theme
            text: qsTr("Export") + rootWindow.languageChangeProperty
            onClicked: rootWindow.chooseExportFile(root.level)
        }
    }
}
