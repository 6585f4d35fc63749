import QtQuick 2.5
import Kelvandor.Styles 2.0

// An editable combo box: a text field whose arrow (or the Down key) opens the list of offered
// texts below it; picking one puts it into the field. The list is drawn over what follows the
// box, so the box raises itself while the list is open.
FocusScope {
    id: root

    property alias editText: field.text
    property alias placeholderText: field.placeholderText
    property var model: []
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    property QtObject actionsHandler: null
    property int visibleRows: 5
    readonly property bool popupVisible: popup.visible
    readonly property int count: list.count

    signal accepted()
    signal activated(int index, string text)

    implicitWidth: 200
    implicitHeight: 36
    activeFocusOnTab: true
    z: popupVisible ? 100 : 0

    Accessible.role: Accessible.ComboBox
    Accessible.name: placeholderText

    function openPopup() {
        if (list.count === 0)
            return
        list.currentIndex = Math.max(0, indexOf(field.text))
        popup.visible = true
    }

    function closePopup() {
        popup.visible = false
    }

    function indexOf(text) {
        for (var i = 0; i < list.count; ++i) {
            if (String(textAt(i)) === text)
                return i
        }
        return -1
    }

    function textAt(index) {
        return root.model ? root.model[index] : ""
    }

    function choose(index) {
        var text = String(textAt(index))
        closePopup()
        field.text = text
        field.forceActiveFocus()
        root.activated(index, text)
    }

    onActiveFocusChanged: {
        if (!activeFocus)
            closePopup()
    }

    TextField {
        id: field
        anchors.fill: parent
        focus: true
        // The box itself is the stop in the tab chain.
        activeFocusOnTab: false
        theme: root.theme
        style: root.style
        actionsHandler: root.actionsHandler
        rightInset: arrow.visible ? arrow.width - 6 : 0
        onAccepted: {
            if (popup.visible && list.currentIndex >= 0)
                root.choose(list.currentIndex)
            else
                root.accepted()
        }

        Keys.onDownPressed: {
            if (!popup.visible)
                root.openPopup()
            else
                list.incrementCurrentIndex()
        }
        Keys.onUpPressed: {
            if (popup.visible)
                list.decrementCurrentIndex()
        }
        Keys.onEscapePressed: {
            if (popup.visible)
                root.closePopup()
            else
                event.accepted = false
        }
    }

    Item {
        id: arrow
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 30
        visible: list.count > 0

        DropDownArrow {
            id: chevron
            anchors.centerIn: parent
            open: popup.visible
            color: root.style.indicator
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (popup.visible) {
                    root.closePopup()
                } else {
                    field.forceActiveFocus()
                    root.openPopup()
                }
            }
        }
    }

    Rectangle {
        id: popup
        visible: false
        y: root.height + 2
        width: root.width
        height: Math.min(list.count, root.visibleRows) * 30 + 2
        radius: 4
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
            currentIndex: -1

            delegate: Rectangle {
                id: row
                width: list.width
                height: 30
                color: index === list.currentIndex ? root.style.listCurrent
                     : rowMouse.containsMouse ? root.style.listHovered : "transparent"

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: modelData
                    font.family: root.style.fontFamily
                    font.pixelSize: root.style.fontSize("bodyLarge")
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
