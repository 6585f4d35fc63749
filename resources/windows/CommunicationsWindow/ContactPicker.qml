import QtQuick 2.5
import Kelvandor 2.0

// A contact picker over the call: a search field and the matching contacts. Choosing a contact
// (click, or Enter on the highlighted row) hands it to picked; Enter when no contact matches hands
// on the typed address itself, without a contact (-1). Escape or the close button closes.
Rectangle {
    id: picker

    property QtObject uiData: null
    property string title: ""
    // Enter on the empty field hands on the empty text (-1) rather than the highlighted row.
    property bool acceptsEmpty: false
    // Shown in the empty search field.
    property string hint: ""
    // Handing a call on: the highlighted row offers "Transfer Now" (picked) and talking to the
    // contact first (consulted), as the account allows; Enter takes the first one offered.
    property bool offersTransfer: false
    property bool canTransferNow: true
    property bool canTalkFirst: false
    signal picked(int contactId, string address)
    signal consulted(int contactId, string address)
    signal closed()

    color: newZorvStyle.getColor("CallBackground")

    onVisibleChanged: {
        if (visible) {
            search.text = ""
            search.forceActiveFocus()
        }
    }

    function choose(contactId, address) {
        if (!picker.offersTransfer || picker.canTransferNow)
            picker.picked(contactId, address)
        else if (picker.canTalkFirst)
            picker.consulted(contactId, address)
    }

    function pick(index) {
        var row = list.itemAtIndex(index)
        if (picker.acceptsEmpty && search.text.trim() === "")
            picker.picked(-1, "")
        else if (row)
            picker.choose(row.contactId, row.address)
        else if (list.count === 0 && search.text.trim() !== "")
            picker.choose(-1, search.text.trim())
    }

    Keys.onEscapePressed: picker.closed()

    QmlClipboardAdapter {
        id: clipboard
    }

    // A number or a sip:, sips: or tel: address copied from a document pastes as the call dials it,
    // without its blanks and brackets; any other text, such as a name, as it is.
    function paste() {
        var text = clipboard.getText()
        var target = clipboard.getPhoneNumberOrTelUri()
        // Only an address keeps its colon; a number is all digits and the signs of a number.
        var address = target.indexOf(":") >= 0 || (target !== "" && !/[^0-9+*#\s().\-]/.test(text))
        search.remove(search.selectionStart, search.selectionEnd)
        search.insert(search.cursorPosition, address ? target : text)
    }

    Text {
        id: heading
        objectName: "pickerTitle"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: closeButton.left
        anchors.margins: 14
        textFormat: Text.PlainText
        text: picker.title
        elide: Text.ElideRight
        color: newZorvStyle.getColor("CallBackgroundText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.title
        font.weight: Font.Medium
    }

    Text {
        id: closeButton
        objectName: "pickerClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        textFormat: Text.PlainText
        text: "\u2715"
        color: newZorvStyle.getColor("CallBackgroundText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.title
        MouseArea {
            anchors.fill: parent
            anchors.margins: -6
            onClicked: picker.closed()
        }
    }

    Rectangle {
        id: field
        anchors.top: heading.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 14
        height: 30
        radius: 4
        color: newZorvStyle.getColor("ContentBackground")

        Text {
            objectName: "pickerHint"
            anchors.fill: search
            verticalAlignment: Text.AlignVCenter
            visible: search.text === ""
            textFormat: Text.PlainText
            text: picker.hint
            elide: Text.ElideRight
            color: newZorvStyle.getColor("SecondaryContentText")
            font: search.font
        }

        TextInput {
            id: search
            objectName: "pickerSearch"
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            verticalAlignment: TextInput.AlignVCenter
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            clip: true
            onTextChanged: {
                if (picker.uiData)
                    picker.uiData.searchTextChanged(text)
                list.currentIndex = 0
            }
            Keys.onDownPressed: list.incrementCurrentIndex()
            Keys.onUpPressed: list.decrementCurrentIndex()
            Keys.onReturnPressed: picker.pick(list.currentIndex)
            Keys.onEnterPressed: picker.pick(list.currentIndex)
            Keys.onEscapePressed: picker.closed()
            Keys.onPressed: {
                if (event.matches(StandardKey.Paste)) {
                    picker.paste()
                    event.accepted = true
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "pickerList"
        anchors.top: field.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: picker.uiData ? picker.uiData.contactModel : null
        highlightMoveDuration: 0

        delegate: Rectangle {
            id: row
            objectName: "pickerRow"
            readonly property bool header: model.isGroupHeader === true
            readonly property int contactId: model.contact ? model.contact.id : -1
            readonly property string address: model.imAddress !== undefined && model.imAddress !== ""
                                              ? model.imAddress : (model.phoneNumber !== undefined ? model.phoneNumber : "")
            readonly property string name: model.displayName !== undefined ? model.displayName : ""
            width: ListView.view.width
            height: header ? 0 : 34
            visible: !header
            // A light wash over the dark call background: the hover shade is meant for light panes.
            color: ListView.isCurrentItem || rowMouse.containsMouse ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
            // The name with what the user typed marked in it, then where the contact is called.
            Text {
                id: rowName
                objectName: "pickerRowName"
                anchors.left: parent.left
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                readonly property real room: (transferChoices.visible ? transferChoices.x : row.width) - x - 8
                width: Math.min(Math.ceil(nameMetrics.advanceWidth(row.name)) + 2, callUri.text !== "" ? room * 0.6 : room)
                // Escaped but for the marks.
                textFormat: Text.RichText
                text: qmlHelper.modifyStyle(row.name, search.text.trim(), "font-weight:bold", font.family,
                                            font.pixelSize, width)
                color: newZorvStyle.getColor("CallBackgroundText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                FontMetrics {
                    id: nameMetrics
                    font: rowName.font
                }
            }
            Text {
                id: callUri
                objectName: "pickerRowCallUri"
                anchors.left: rowName.right
                anchors.leftMargin: 10
                anchors.right: transferChoices.visible ? transferChoices.left : parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: model.contact ? qmlHelper.getCallNumberPrefix(model.contact) + model.contact.callUri : ""
                color: newZorvStyle.getColor("CallBackgroundText")
                opacity: 0.7
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
            }
            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: picker.choose(row.contactId, row.address)
            }
            Row {
                id: transferChoices
                anchors.right: parent.right
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                visible: picker.offersTransfer && (row.ListView.isCurrentItem || rowMouse.containsMouse)
                PickerChoice {
                    objectName: "transferNowChoice"
                    visible: picker.canTransferNow
                    text: qsTr("Transfer Now") + rootWindow.languageChangeProperty
                    onClicked: picker.picked(row.contactId, row.address)
                }
                PickerChoice {
                    objectName: "talkFirstChoice"
                    visible: picker.canTalkFirst
                    text: qsTr("Talk First") + rootWindow.languageChangeProperty
                    onClicked: picker.consulted(row.contactId, row.address)
                }
            }
        }
    }
}
