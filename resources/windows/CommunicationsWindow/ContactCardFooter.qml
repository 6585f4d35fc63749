import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The contact card's commands: add a new contact; edit, remove or fill in from the directory a
// kept one; save or drop the edits.
Item {
    id: footer

    property QtObject card: null
    // Some field of the card holds a value, so there is something to add.
    property bool hasValues: false

    signal addRequested()

    readonly property int mode: card !== null ? card.mode : ContactCardModes.None
    readonly property QtObject addAction: card !== null ? card.action(20) : null
    readonly property bool temporary: card !== null && card.temporaryContact
    readonly property bool showAdd: mode === ContactCardModes.AddMode
                                    || (temporary && addAction !== null && addAction.enabled)

    implicitHeight: visible ? buttons.height + 20 : 0
    visible: buttons.width > 0

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: newZorvStyle.getColor("Separators")
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Button {
            objectName: "contactCardImportButton"
            visible: footer.mode === ContactCardModes.ViewMode && footer.card.importFromDirectoryPossible
            primary: false
            theme: newZorvStyle
            text: qsTr("Import from Directory") + rootWindow.languageChangeProperty
            onClicked: footer.card.importFromDirectory()
        }
        Button {
            objectName: "contactCardDeleteButton"
            visible: footer.mode === ContactCardModes.ViewMode && !footer.temporary
            primary: false
            theme: newZorvStyle
            text: qsTr("Delete") + rootWindow.languageChangeProperty
            onClicked: footer.card.deleteContact()
        }
        Button {
            objectName: "contactCardEditButton"
            visible: footer.mode === ContactCardModes.ViewMode && !footer.temporary
            theme: newZorvStyle
            text: qsTr("Edit") + rootWindow.languageChangeProperty
            onClicked: footer.card.mode = ContactCardModes.EditMode
        }
        Button {
            objectName: "contactCardCancelButton"
            visible: footer.mode === ContactCardModes.EditMode
            primary: false
            theme: newZorvStyle
            text: qsTr("Cancel") + rootWindow.languageChangeProperty
            onClicked: footer.card.cancelEdit()
        }
        Button {
            objectName: "contactCardSaveButton"
            visible: footer.mode === ContactCardModes.EditMode
            theme: newZorvStyle
            text: qsTr("Save") + rootWindow.languageChangeProperty
            onClicked: footer.card.saveDetails()
        }
        Button {
            objectName: "contactCardAddButton"
            visible: footer.showAdd
            enabled: footer.mode !== ContactCardModes.AddMode || footer.hasValues
            theme: newZorvStyle
            text: qsTr("Add Contact") + rootWindow.languageChangeProperty
            onClicked: footer.addRequested()
        }
    }
}
