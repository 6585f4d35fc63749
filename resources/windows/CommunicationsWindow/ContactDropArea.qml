import QtQuick 2.5

// Contacts dragged from a contact list and dropped on a session join it; the scene is outlined
// while such a drag hovers over a session that takes people in.
DropArea {
    id: root
    objectName: "contactDropArea"

    property QtObject uiData: null
    readonly property string contactFormat: "application/zorv.contact"

    keys: [contactFormat]
    enabled: uiData !== null && uiData.contactsDroppable
    onEntered: drag.accepted = drag.formats.indexOf(root.contactFormat) >= 0
    onDropped: {
        var ids = drop.getDataAsString(root.contactFormat)
        if (ids.length === 0)
            return
        root.uiData.handleDroppedContacts(ids)
        drop.accept(Qt.CopyAction)
    }

    Rectangle {
        objectName: "contactDropFeedback"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: newZorvStyle.getColor("CallIndicator")
        visible: root.containsDrag
    }
}
