import QtQuick 2.5
import Kelvandor.Styles 2.0

// A text that acts when clicked, underlined while pointed at or focused.
Text {
    id: root
    textFormat: Text.PlainText

    property var theme: null
    property QtObject style: LinkStyle { theme: root.theme }
    readonly property bool hovered: mouse.containsMouse

    signal clicked()

    activeFocusOnTab: true
    font.family: style.fontFamily
    font.pixelSize: style.fontSize("body")
    font.underline: enabled && (hovered || activeFocus)
    color: !enabled ? style.disabledText : (hovered || activeFocus) ? style.hovered : style.text

    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    MouseArea {
        id: mouse
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()
}
