import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import "../MainWindow"

// The contact card of a session: who the person is, the fields the service configures, and the
// commands that add, edit or remove the contact. Values others wrote are plain text.
Rectangle {
    id: root
    objectName: "contactCard"

    property QtObject uiData: null
    readonly property QtObject card: uiData !== null ? uiData.contactCardData : null
    readonly property QtObject contact: card !== null ? card.contact : null
    readonly property int labelWidth: 120
    readonly property int fontSize: newZorvStyle.fontSizes.bodyLarge

    // Every field that may be edited, into the contact.
    function writeFields() {
        for (var i = 0; i < fields.count; ++i) {
            var item = fields.itemAt(i)
            if (item)
                item.write()
        }
    }
    function readFields() {
        for (var i = 0; i < fields.count; ++i) {
            var item = fields.itemAt(i)
            if (item)
                item.read()
        }
    }
    // Whether some editable field holds a text, read again as the user types.
    function refreshValues() {
        for (var i = 0; i < fields.count; ++i) {
            var item = fields.itemAt(i)
            if (item && item.editable && item.typed.trim().length > 0) {
                footer.hasValues = true
                return
            }
        }
        footer.hasValues = false
    }

    // Scrolls the fields so that the item shows whole.
    function reveal(item) {
        var top = item.y
        var bottom = item.y + item.height
        if (top < scroller.contentY)
            scroller.contentY = top
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(bottom - scroller.height, Math.max(0, scroller.contentHeight - scroller.height))
    }

    color: newZorvStyle.getColor("ContentBackground")

    Connections {
        target: root.card
        function onSaveDetails() {
            root.writeFields()
            root.card.mode = ContactCardModes.ViewMode
        }
        function onCancelEdit() {
            root.readFields()
            root.card.mode = ContactCardModes.ViewMode
        }
    }

    Item {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 72

        Avatar {
            id: avatar
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            name: root.contact ? root.contact.displayName : ""
            initials: root.contact ? root.contact.initials : ""
            avatarId: root.contact ? root.contact.avatar : ""
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 12
            anchors.right: closeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                objectName: "contactCardName"
                width: parent.width
                textFormat: Text.PlainText
                text: {
                    if (root.card && root.card.mode === ContactCardModes.AddMode
                            && (!root.contact || root.contact.displayName.length === 0))
                        return qsTr("New Contact") + rootWindow.languageChangeProperty
                    return root.contact ? root.contact.displayName : ""
                }
                elide: Text.ElideRight
                color: newZorvStyle.getColor("Headers")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.title
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "contactCardSubtitle"
                width: parent.width
                textFormat: Text.PlainText
                visible: text.length > 0
                text: {
                    if (!root.card)
                        return ""
                    if (root.card.ownContactCard)
                        return qsTr("Your profile") + rootWindow.languageChangeProperty
                    if (root.card.mode === ContactCardModes.ReadOnlyMode)
                        return qsTr("Your contact list cannot be changed") + rootWindow.languageChangeProperty
                    return root.contact ? root.contact.title : ""
                }
                elide: Text.ElideRight
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: root.fontSize
            }
        }

        Text {
            id: closeButton
            objectName: "contactCardCloseButton"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2715"
            color: closeArea.containsMouse ? newZorvStyle.getColor("Headers")
                                           : newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.title
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close") + rootWindow.languageChangeProperty

            MouseArea {
                id: closeArea
                anchors.fill: parent
                anchors.margins: -6
                hoverEnabled: true
                onClicked: root.uiData.closeContactCard()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: newZorvStyle.getColor("Separators")
        }
    }

    Flickable {
        id: scroller
        objectName: "contactCardFields"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: 10
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: scroller.width - 10

            Repeater {
                id: fields
                model: root.card ? root.card.fieldsModel : null

                ContactCardField {
                    card: root.card
                    uiData: root.uiData
                    fieldType: model.fieldType
                    fieldName: model.fieldName
                    fieldEditable: model.fieldEditable
                    fieldGroup: model.fieldGroup
                    labelWidth: root.labelWidth
                    fontSize: root.fontSize
                    onFocused: root.reveal(this)
                    onTypedChanged: root.refreshValues()
                    onEditableChanged: root.refreshValues()
                }
            }
        }
    }

    ScrollBar {
        objectName: "contactCardScrollBar"
        anchors.top: scroller.top
        anchors.bottom: scroller.bottom
        anchors.right: parent.right
        flickable: scroller
        theme: newZorvStyle
    }

    ContactCardFooter {
        id: footer
        objectName: "contactCardFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: implicitHeight
        card: root.card
        hasValues: false
        onAddRequested: {
            root.writeFields()
            root.card.addContact()
        }
    }
}
