import QtQuick 2.5
import Kelvandor.Styles 2.0

// A one-line text field with a placeholder. Given the window's text-field actions handler, the
// window's Edit commands act on the field while it has the focus.
FocusScope {
    id: root

    property alias text: input.text
    property alias placeholderText: placeholder.text
    property alias echoMode: input.echoMode
    property alias readOnly: input.readOnly
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    readonly property alias textInput: input
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }
    property QtObject actionsHandler: null
    // False keeps the selection from the Edit commands, so that nothing can be copied out.
    property bool shareSelection: true
    // Room kept free on the right, for an indicator drawn over the field.
    property int rightInset: 0

    signal accepted()

    // The width that shows the whole placeholder.
    readonly property real placeholderWidth: Math.ceil(placeholder.implicitWidth) + input.anchors.leftMargin
                                             + input.anchors.rightMargin

    implicitWidth: 200
    implicitHeight: 36
    activeFocusOnTab: true

    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: root.enabled ? root.style.background : root.style.disabledBackground
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? root.style.focusBorder : root.style.border
    }

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10 + root.rightInset
        verticalAlignment: TextInput.AlignVCenter
        focus: true
        clip: true
        selectByMouse: true
        font.family: root.style.fontFamily
        font.pixelSize: root.style.fontSize("bodyLarge")
        color: root.enabled ? root.style.text : root.style.disabledText
        selectionColor: root.style.selection
        selectedTextColor: root.style.selectedText
        onAccepted: root.accepted()

        onActiveFocusChanged: {
            if (root.actionsHandler)
                root.actionsHandler.setEnabled(activeFocus, input)
        }
        onVisibleChanged: {
            if (root.actionsHandler)
                root.actionsHandler.setEnabled(visible && activeFocus, input)
        }
        onSelectedTextChanged: {
            if (root.actionsHandler && root.actionsHandler.checkContext(input))
                root.actionsHandler.selectedText = root.shareSelection ? selectedText : ""
        }
    }

    Text {
        id: placeholder
        textFormat: Text.PlainText
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        // A field too narrow for its placeholder on one line shows it on two, a little smaller.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: root.style.fontSize("small")
        elide: Text.ElideRight
        visible: input.text.length === 0
        font: input.font
        color: root.style.placeholder
    }
}
