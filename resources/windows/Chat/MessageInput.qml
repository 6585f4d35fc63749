import QtQuick 2.12
import QtQuick.Window 2.12
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import Kelvandor.Utils 2.0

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
    // The smileys the user can pick: rows with "decoration" (its fileName is the picture) and
    // "smileyText" (the codes, separated by blanks).
    property QtObject smileys: null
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

    // Tells assistive technology of each message as it comes or goes, while the keyboard stays in
    // the field: a screen reader reads the alert's new name.
    Item {
        id: announcer
        objectName: "messageAnnouncer"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: ""

        function say(text) {
            // The same words again are still news.
            Accessible.name = ""
            Accessible.name = text
        }
    }
    Connections {
        target: input.draftKeeper
        ignoreUnknownSignals: true
        function onIncomingMessage(message, sender) {
            announcer.say(qsTr("%1 says: %2").arg(input.draftKeeper.displayNameOf(sender)).arg(message))
        }
        function onOutgoingMessage(message) { announcer.say(qsTr("You said: %1").arg(message)) }
        function onIncomingFTMessage(sender, fileName, fileSize) {
            announcer.say(qsTr("%1 sends you the file %2").arg(input.draftKeeper.displayNameOf(sender)).arg(fileName))
        }
    }

    // Puts the keyboard in the field, so what the user types next goes into the message.
    function takeFocus() { field.forceActiveFocus() }

    // The smiley's first code goes in at the cursor, and the user writes on.
    function insertSmiley(codes) {
        var code = codes.split(" ")[0]
        if (code.length > 0)
            field.insert(field.cursorPosition, code)
        smileyPicker.visible = false
        field.forceActiveFocus()
    }

    Flickable {
        id: scroller
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: smileyButton.left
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

    Rectangle {
        id: smileyButton
        objectName: "smileyButton"
        anchors.right: sendButton.left
        anchors.rightMargin: 6
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: visible ? 24 : 0
        height: 24
        radius: 4
        visible: input.smileys !== null && input.smileys.rowCount() > 0
        color: smileyMouse.containsMouse || smileyPicker.visible
               ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.12) : "transparent"

        Accessible.role: Accessible.ButtonDropDown
        Accessible.name: qsTr("Smileys") + rootWindow.languageChangeProperty
        Accessible.onPressAction: smileyPicker.visible = !smileyPicker.visible

        Image {
            anchors.centerIn: parent
            width: 16
            height: 16
            source: "qrc:/smileys/happy.png"
        }
        MouseArea {
            id: smileyMouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: smileyPicker.visible = !smileyPicker.visible
        }
    }

    Rectangle {
        id: smileyPicker
        objectName: "smileyPicker"
        readonly property int columns: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.top
        anchors.bottomMargin: 4
        width: columns * 24 + 12
        height: Math.min(smileyGrid.contentHeight, 5 * 24) + 12
        visible: false
        z: 10
        radius: 6
        color: newZorvStyle.getColor("ContentBackground")
        border.width: 1
        border.color: newZorvStyle.getColor("Separators")

        onVisibleChanged: if (visible) smileyGrid.forceActiveFocus()

        GridView {
            id: smileyGrid
            objectName: "smileyGrid"
            anchors.fill: parent
            anchors.margins: 6
            cellWidth: 24
            cellHeight: 24
            clip: true
            model: input.smileys
            keyNavigationWraps: true
            Keys.onReturnPressed: if (currentItem) input.insertSmiley(currentItem.codes)
            Keys.onEnterPressed: if (currentItem) input.insertSmiley(currentItem.codes)
            Keys.onEscapePressed: {
                smileyPicker.visible = false
                field.forceActiveFocus()
            }
            highlight: Rectangle {
                radius: 4
                color: Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.16)
            }
            highlightMoveDuration: 0

            delegate: Item {
                objectName: "smileyCell"
                readonly property string codes: model.smileyText
                width: 24
                height: 24
                Image {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    source: model.decoration.fileName
                }
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: smileyGrid.currentIndex = index
                    onClicked: input.insertSmiley(parent.codes)
                }
            }
        }
    }

    // A press anywhere else in the window closes the picker, and still acts where it lands.
    OutsideItemPressArea {
        id: outsidePress
        parent: input.Window.contentItem
        anchors.fill: parent
        visible: smileyPicker.visible
        item: smileyPicker
        onPressOutsideItem: {
            // The smiley button toggles the picker itself.
            var onButton = smileyButton.mapFromItem(outsidePress, pos.x, pos.y)
            if (!smileyButton.contains(Qt.point(onButton.x, onButton.y)))
                smileyPicker.visible = false
        }
        onWindowDeactivated: smileyPicker.visible = false
    }

    Button {
        id: sendButton
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        implicitWidth: Math.max(72, compactWidth)
        height: 28
        theme: newZorvStyle
        text: qsTr("Send") + rootWindow.languageChangeProperty
        enabled: input.canSend
        activeFocusOnTab: enabled
        onClicked: input.send()
    }
}
