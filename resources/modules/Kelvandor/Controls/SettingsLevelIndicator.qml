import QtQuick 2.5
import Kelvandor.Styles 2.0

// A caption over a bar that shows a level from 0 to maximum (the microphone's loudest sample).
Column {
    id: root

    property alias text: caption.text
    property int level: 0
    property int maximum: 32768
    property var theme: null
    property QtObject style: CheckBoxStyle { theme: root.theme }
    readonly property real fraction: Math.max(0, Math.min(1, level / maximum))

    spacing: 4

    Accessible.role: Accessible.ProgressBar
    Accessible.name: text

    Text {
        id: caption
        width: parent.width
        visible: text !== ""
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("bodyLarge")
        color: root.style.text
    }

    Rectangle {
        id: track
        objectName: "levelTrack"
        width: parent.width
        height: 8
        radius: height / 2
        color: root.style.disabledBox

        Rectangle {
            objectName: "levelBar"
            width: parent.width * root.fraction
            height: parent.height
            radius: parent.radius
            color: root.style.checkedBox
        }
    }
}
