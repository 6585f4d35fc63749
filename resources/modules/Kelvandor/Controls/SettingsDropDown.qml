import QtQuick 2.5
import Kelvandor.Styles 2.0

// A drop-down that only offers its entries: the box shows the current text, a click (or Space,
// Return, Down) opens the list, choosing an entry reports it through activated. The owner keeps
// the current text; the list is drawn over what follows, so the box raises itself while open.
FocusScope {
    id: root

    property string currentText: ""
    property var model: []
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    property int visibleRows: 6
    readonly property bool popupVisible: popup.visible
    readonly property int count: list.count
    // The width that shows the longest entry whole beside the arrow.
    readonly property real fullWidth: Math.ceil(entryWidths.implicitWidth) + 42

    signal activated(int index, string text)

    implicitWidth: 200
    // A choice longer than a narrow view's drop-down takes a second line rather than being cut.
    implicitHeight: Math.max(34, Math.ceil(shownChoice.implicitHeight) + 14)
    activeFocusOnTab: true
    z: popupVisible ? 100 : 0

    Accessible.role: Accessible.ComboBox
    Accessible.name: currentText

    function indexOf(text) {
        for (var i = 0; i < list.count; ++i) {
            if (String(root.model[i]) === text)
                return i
        }
        return -1
    }

    function openPopup() {
        if (list.count === 0)
            return
        list.currentIndex = Math.max(0, indexOf(root.currentText))
        popup.visible = true
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }

    function closePopup() {
        popup.visible = false
    }

    function choose(index) {
        closePopup()
        root.forceActiveFocus()
        if (index >= 0 && index < list.count)
            root.activated(index, String(root.model[index]))
    }

    onActiveFocusChanged: {
        if (!activeFocus)
            closePopup()
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (popup.visible)
                choose(list.currentIndex)
            else
                openPopup()
            event.accepted = true
        } else if (event.key === Qt.Key_Down) {
            if (popup.visible)
                list.incrementCurrentIndex()
            else
                openPopup()
            event.accepted = true
        } else if (event.key === Qt.Key_Up && popup.visible) {
            list.decrementCurrentIndex()
            event.accepted = true
        } else if (event.key === Qt.Key_Escape && popup.visible) {
            closePopup()
            event.accepted = true
        }
    }

    Rectangle {
        id: box
        anchors.fill: parent
        radius: 6
        color: root.enabled ? root.style.background : root.style.disabledBackground
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? root.style.focusBorder : root.style.border

        Text {
            id: shownChoice
            objectName: "dropDownText"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.right: chevron.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.currentText
            font.family: root.style.fontFamily
            font.pixelSize: root.style.fontSize("bodyLarge")
            color: root.enabled ? root.style.text : root.style.disabledText
        }

        DropDownArrow {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            open: popup.visible
            color: root.style.indicator
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                root.forceActiveFocus()
                if (popup.visible)
                    root.closePopup()
                else
                    root.openPopup()
            }
        }
    }

    // Measures the entries; never drawn.
    Column {
        id: entryWidths
        opacity: 0
        enabled: false
        Repeater {
            model: root.model
            Text {
                textFormat: Text.PlainText
                text: modelData
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("bodyLarge")
            }
        }
    }

    Rectangle {
        id: popup
        objectName: "dropDownList"
        visible: false
        y: root.height + 2
        width: root.width
        height: Math.min(list.count, root.visibleRows) * 30 + 2
        radius: 6
        color: root.style.listBackground
        border.width: 1
        border.color: root.style.listBorder

        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: root.model
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            currentIndex: -1

            delegate: Rectangle {
                width: list.width
                height: 30
                color: index === list.currentIndex ? root.style.listCurrent
                     : rowMouse.containsMouse ? root.style.listHovered : "transparent"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData
                    font.family: root.style.fontFamily
                    font.pixelSize: root.style.fontSize("bodyLarge")
                    font.weight: modelData === root.currentText ? Font.DemiBold : Font.Normal
                    color: root.style.listText
                }

                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.choose(index)
                }
            }
        }
    }
}
