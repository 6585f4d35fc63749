import QtQuick 2.15

// Two text items that keep the edit commands on themselves the way the program's text controls do,
// and an item to move the focus to.
Item {
    width: 400
    height: 200

    TextInput {
        id: input
        objectName: "input"
        width: 200
        height: 30
        text: "hello world"

        onActiveFocusChanged: textFieldActionsHandler.setEnabled(activeFocus, input)
        onVisibleChanged: textFieldActionsHandler.setEnabled(visible && activeFocus, input)
        onSelectedTextChanged: {
            if (textFieldActionsHandler.checkContext(input))
                textFieldActionsHandler.selectedText = selectedText
        }
    }

    TextEdit {
        id: edit
        objectName: "edit"
        y: 40
        width: 200
        height: 60
        text: "hello world"

        onActiveFocusChanged: textFieldActionsHandler.setEnabled(activeFocus, edit)
        onVisibleChanged: textFieldActionsHandler.setEnabled(visible && activeFocus, edit)
        onSelectedTextChanged: {
            if (textFieldActionsHandler.checkContext(edit))
                textFieldActionsHandler.selectedText = selectedText
        }
    }

    Item {
        objectName: "elsewhere"
        y: 110
        width: 20
        height: 20
    }

    // A context that decides for itself what pasting means.
    QtObject {
        objectName: "pasteHandler"

        property bool handlingPaste: true
        property bool canPaste: false
        property string selectedText: ""
        property int handled: 0
        property int pasted: 0

        function handlePaste() { handled += 1 }
        function paste() { pasted += 1 }
    }
}
