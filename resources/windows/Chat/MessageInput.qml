import QtQuick 2.12
import Kelvandor.Controls 2.0

// The field the user writes in and its Send button. Enter sends; Ctrl, Alt or Shift with Enter
// starts a new line. The chat hears that the user types while the text changes, and no longer 10 s
// after the last change. The unsent text is kept by the conversation's model (its draft), so it
// outlives this item when the conversation moves between a tab and a window.
Rectangle {
    id: input
    objectName: "messageInput"

    property QtObject chat: null
    // The conversation's message model, keeper of the draft.
    property QtObject draftKeeper: null
    property int maxLength: 0
    property alias text: field.text
    readonly property bool canSend: input.chat !== null && field.text.trim().length > 0

    height: Math.min(Math.max(field.height, 36), 120) + 1
    color: newZorvStyle.getColor("ContentBackground")

    function send() {
        if (!input.canSend)
            return
        input.chat.sendMessage(field.text)
        field.text = ""
    }

    // A draft taken over from the keeper is not the user typing.
    property bool restoringDraft: false
    function restoreDraft() {
        if (!input.draftKeeper || input.draftKeeper.draft === field.text)
            return
        input.restoringDraft = true
        field.text = input.draftKeeper.draft
        field.cursorPosition = field.text.length
        input.restoringDraft = false
    }
    onDraftKeeperChanged: restoreDraft()
    Component.onCompleted: restoreDraft()
    Connections {
        target: input.draftKeeper
        function onDraftChanged() { input.restoreDraft() }
    }

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: newZorvStyle.getColor("Separators")
    }

    Timer {
        id: typingTimer
        interval: 10000
        onTriggered: if (input.chat) input.chat.isTyping = false
    }

    // Puts the keyboard in the field, so what the user types next goes into the message.
    function takeFocus() { field.forceActiveFocus() }

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: sendButton.left
        anchors.topMargin: 1
        anchors.leftMargin: 10
        anchors.rightMargin: 8
        contentWidth: width
        contentHeight: field.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: field
            objectName: "messageField"
            width: scroller.width
            topPadding: 9
            bottomPadding: 9
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            selectByMouse: true
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            onCursorRectangleChanged: {
                if (cursorRectangle.y < scroller.contentY)
                    scroller.contentY = cursorRectangle.y
                else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                    scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
            }
            onTextChanged: {
                if (input.maxLength > 0 && text.length > input.maxLength) {
                    text = text.substring(0, input.maxLength)
                    cursorPosition = text.length
                }
                if (input.draftKeeper)
                    input.draftKeeper.draft = text
                if (!input.chat || input.restoringDraft)
                    return
                if (text.length > 0) {
                    input.chat.isTyping = true
                    typingTimer.restart()
                } else {
                    input.chat.isTyping = false
                    typingTimer.stop()
                }
            }
            Keys.onPressed: {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                    return
                if (event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.ShiftModifier)) {
                    field.insert(field.cursorPosition, "\n")
                } else {
                    input.send()
                }
                event.accepted = true
            }

            Text {
                objectName: "placeholder"
                y: field.topPadding
                visible: field.text.length === 0 && !field.activeFocus
                text: qsTr("Type a message") + rootWindow.languageChangeProperty
                textFormat: Text.PlainText
                color: newZorvStyle.getColor("TertiaryContentText")
                font: field.font
            }
        }
    }

    Button {
        id: sendButton
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        implicitWidth: 72
        height: 28
        theme: newZorvStyle
        text: qsTr("Send") + rootWindow.languageChangeProperty
        enabled: input.canSend
        activeFocusOnTab: enabled
        onClicked: input.send()
    }
}
