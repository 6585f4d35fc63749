import QtQuick 2.5
import Kelvandor.Styles 2.0

// A push button: filled for the main action of a form, outlined for the others.
Rectangle {
    id: root

    property alias text: label.text
    property bool primary: true
    property var theme: null
    property QtObject style: ButtonStyle { theme: root.theme }

    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed || __keyPressed
    property bool __keyPressed: false

    signal clicked()

    implicitWidth: Math.max(label.implicitWidth + 40, 96)
    // The least width that still shows the whole text, for a row short of room.
    readonly property real compactWidth: label.implicitWidth + 24
    implicitHeight: 36
    radius: 4
    activeFocusOnTab: true

    color: !enabled ? style.disabledBackground
         : primary ? (pressed ? style.primaryPressed : hovered ? style.primaryHovered : style.primaryBackground)
         : (pressed ? style.secondaryPressed : hovered ? style.secondaryHovered : style.secondaryBackground)
    border.width: primary ? 0 : 1
    border.color: enabled ? style.secondaryBorder : style.disabledBorder

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 16)
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("bodyLarge")
        font.weight: Font.Medium
        color: !root.enabled ? root.style.disabledText
             : root.primary ? root.style.primaryText : root.style.secondaryText
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: root.radius + 3
        color: "transparent"
        border.width: 2
        border.color: root.style.focusRing
        visible: root.activeFocus
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Keys.onPressed: {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat) {
            root.__keyPressed = true
            event.accepted = true
        }
    }
    Keys.onReleased: {
        if (event.key === Qt.Key_Space && !event.isAutoRepeat && root.__keyPressed) {
            root.__keyPressed = false
            event.accepted = true
            root.clicked()
        }
    }
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
