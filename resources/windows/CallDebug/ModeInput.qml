import QtQuick 2.12
import Kelvandor.Controls 2.0

// A number input of an audio processing mode: Return, Enter or Apply hands the text to apply()
// and clears the field.
Row {
    id: input

    property string name
    signal apply(int value)

    height: 22
    spacing: 6

    function commit() {
        if (field.text === "")
            return
        var value = parseInt(field.text, 10)
        field.focus = false
        field.text = ""
        if (!isNaN(value))
            input.apply(value)
    }

    Text {
        width: 130
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: input.name
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
        color: newZorvStyle.getColor("PrimaryContentText")
    }

    TextField {
        id: field
        objectName: "modeField" + input.name
        width: 70
        height: parent.height
        theme: newZorvStyle
        inputMethodHints: Qt.ImhDigitsOnly
        onAccepted: input.commit()
    }

    Button {
        objectName: "modeApply" + input.name
        height: parent.height
        width: Math.max(60, compactWidth)
        visible: field.activeFocus
        theme: newZorvStyle
        text: qsTr("Apply") + rootWindow.languageChangeProperty
        onClicked: input.commit()
    }
}
