import QtQuick 2.5
import QtQuick.Dialogs 1.3

// Picks one existing file for a settings item; the item hears of it through fileSelected.
FileDialog {
    id: root

    property QtObject settingsItem: null

    selectExisting: true
    selectMultiple: false
    selectFolder: false
    onAccepted: {
        if (settingsItem)
            settingsItem.fileSelected(fileUrl)
    }
}
