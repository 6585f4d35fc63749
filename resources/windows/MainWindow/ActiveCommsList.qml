import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import Kelvandor.Utils 2.0

// The user's running calls and chats above the contacts: who with, where each stands, and the
// controls of a call. A row is selected like a contact; double-click or Return shows its session.
ListView {
    id: root

    // The rows shown before the list scrolls.
    property int maximumRows: 3

    // The platform's numbers of the session's window actions.
    readonly property int endAction: 0
    readonly property int muteAction: 2
    readonly property int holdAction: 3
    readonly property int transferAction: 5
    readonly property int conferenceAction: 7
    readonly property int parkAction: 8
    readonly property int showAction: 21

    // The call states the rows tell apart; the platform's variants of one state read alike.
    function isCalling(state) { return state === 1 || state === 11 }
    function isRinging(state) { return state === 2 || state === 12 }
    function isConnected(state) { return state === 3 || state === 5 }
    function isHeld(state) { return state >= 7 && state <= 10 }

    // What a drag of contacts from the contact list carries, and that of a running communication.
    readonly property string contactFormat: "application/zorv.contact"
    readonly property string activeFormat: "application/zorv.activecomm.contact"
    // Files dragged in from outside; they carry no one to add.
    readonly property string fileFormat: "text/uri-list"

    // The time that call durations count to; ticks while a call is listed.
    property double now: Date.now()

    readonly property int rowHeight: 44
    readonly property int buttonsHeight: 32

    implicitHeight: Math.min(contentHeight, maximumRows * (rowHeight + buttonsHeight))
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    model: activeModel
    currentIndex: -1
    keyNavigationWraps: false
    activeFocusOnTab: true

    Timer {
        interval: 1000
        repeat: true
        running: root.visible && root.count > 0
        triggeredOnStart: true
        onTriggered: root.now = Date.now()
    }

    function select(index, modifiers) {
        root.currentIndex = index
        activeSelectionHandler.select(index, modifiers)
        // The other lists let go of their rows.
        focusHelper.activeCommsItemSelected()
    }

    function showSession(session) {
        var show = session ? menuHandler.getCommsWindowAction(session, root.showAction) : null
        if (show !== null)
            show.trigger()
    }

    delegate: Item {
        id: row
        objectName: "activeCommRow"
        width: root.width
        height: root.rowHeight + (row.hasCall ? root.buttonsHeight : 0)

        readonly property QtObject session: model.session
        readonly property QtObject call: session ? session.call : null
        readonly property int callState: call !== null ? call.callState : -1
        readonly property bool hasCall: call !== null && callState > 0 && callState !== 4
        readonly property bool executiveCall: call !== null && call.isExecutiveCall === true

        // The session's window action; read again as the session changes, since its UI object,
        // which owns the actions, may come after the row.
        function action(id) {
            row.callState
            model.state
            return row.session ? menuHandler.getCommsWindowAction(row.session, id) : null
        }
        readonly property QtObject holdAction: hasCall ? action(root.holdAction) : null
        readonly property QtObject muteAction: hasCall ? action(root.muteAction) : null
        readonly property QtObject transferAction: hasCall ? action(root.transferAction) : null
        readonly property QtObject conferenceAction: hasCall ? action(root.conferenceAction) : null
        readonly property QtObject parkAction: hasCall ? action(root.parkAction) : null

        readonly property string stateText: {
            var language = rootWindow.languageChangeProperty
            if (row.hasCall) {
                if (root.isCalling(callState))
                    return qsTr("Calling…") + language
                if (root.isRinging(callState))
                    return (row.call.incoming ? qsTr("Incoming call") : qsTr("Ringing")) + language
                if (root.isHeld(callState))
                    return qsTr("On hold") + language
                if (root.isConnected(callState)) {
                    var start = row.call.startTime
                    var started = start && !isNaN(start.getTime()) ? start.getTime() : root.now
                    return qsTr("Active · %1").arg(Durations.elapsed(started, root.now)) + language
                }
            }
            if (session && session.chatActive)
                return qsTr("Chat") + language
            return ""
        }

        readonly property color stateColor: root.isHeld(callState) ? newZorvStyle.getColor("SymbolicOrange")
                                          : root.isConnected(callState) ? newZorvStyle.getColor("CallIndicator")
                                          : newZorvStyle.getColor("SecondaryContentText")

        function openMenuBelow(anchor) {
            if (!model.selected)
                root.select(index, Qt.NoModifier)
            var at = anchor.mapToItem(null, 0, anchor.height)
            menuHandler.showActiveCommsPopupMenu(true, Qt.point(at.x, at.y))
        }

        Accessible.role: Accessible.ListItem
        Accessible.name: model.displayName + ", " + row.stateText

        Rectangle {
            anchors.fill: parent
            color: model.selected ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.14)
                 : rowMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.06)
                 : newZorvStyle.getColor("ContentBackground")
        }

        Rectangle {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 3
            color: newZorvStyle.getColor("HighlightBackground")
            visible: model.selected === true
        }

        // Presses, clicks and drags of the row: a drag carries the selected communications and
        // contacts, the row pressed among them.
        DragArea {
            id: rowMouse
            objectName: "activeCommMouse"
            anchors.fill: parent
            hoverEnabled: true
            acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
            mimeType: root.activeFormat
            // The press selected the row already; the click must not select it again.
            property bool selectedByPress: false
            onPressed: {
                root.forceActiveFocus()
                selectedByPress = button === Qt.LeftButton && !model.selected
                if (selectedByPress)
                    root.select(index, modifiers)
                data = activeCommsDragDropHandler.mergeSelections(activeSelectionHandler.selectionAsString(),
                                                                  selectionHandler.selectionAsString())
                // The drag image names the people the drag carries.
                contacts = Selections.union([activeSelectionHandler.selectionAsContacts(), selectionHandler.selection])
            }
            onClicked: {
                // A right click keeps a selection it lands in, so that its menu acts on all of it.
                if (!selectedByPress && (button !== Qt.RightButton || !model.selected))
                    root.select(index, button === Qt.RightButton ? Qt.NoModifier : modifiers)
                if (button === Qt.RightButton)
                    menuHandler.showActiveCommsPopupMenu()
            }
            onDoubleClicked: root.showSession(row.session)
        }

        // Contacts and communications dragged here join the call, or take it over, as the user
        // answers. A broadcast takes no one, nor does a chat where group chats are off.
        DropArea {
            id: drop
            objectName: "activeCommDropArea"
            property bool allowed: false
            property bool withContacts: false
            anchors.fill: parent
            keys: [root.activeFormat, root.contactFormat, root.fileFormat]
            enabled: row.session !== null
                     && (rootWindow.groupChatEnabled || !row.session.chatActive)
                     && !(row.session.chat !== null && row.session.chat.broadcast === true)

            // The ids of the dragged communications when there are any, else of the contacts; a
            // file drag carries none.
            function draggedIds(event) {
                withContacts = selectionHandler.selectionAsString() !== ""
                               || event.formats.indexOf(root.contactFormat) >= 0
                var actives = event.getDataAsString(root.activeFormat)
                return actives !== "" ? actives : event.getDataAsString(root.contactFormat)
            }

            onEntered: {
                var ids = draggedIds(drag)
                allowed = activeCommsDragDropHandler.checkDropAllowed(row.session, ids, withContacts)
                drag.accepted = allowed
            }
            onExited: allowed = false
            onDropped: {
                var ids = draggedIds(drop)
                if (allowed && activeCommsDragDropHandler.checkDropAllowed(row.session, ids, withContacts)) {
                    activeCommsDragDropHandler.handleDropOnActiveComm(row.session, ids, withContacts)
                    drop.accept(Qt.CopyAction)
                    rootWindow.clearSearchField()
                }
                allowed = false
            }
        }

        Rectangle {
            objectName: "activeCommDropFeedback"
            anchors.fill: parent
            color: "transparent"
            border.width: 2
            border.color: newZorvStyle.getColor("HighlightBackground")
            visible: drop.allowed && drop.containsDrag
        }

        Avatar {
            id: avatar
            anchors.left: parent.left
            anchors.leftMargin: 12
            y: (root.rowHeight - height) / 2
            width: 28
            height: 28
            initials: model.initials
            name: model.displayName
            avatarId: model.contact ? model.contact.avatar : ""
            showPhoto: profilePictureHelper !== null && profilePictureHelper.showProfilePictures !== 0
            ringColor: newZorvStyle.getColor("ContentBackground")
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.right: moreButton.left
            anchors.rightMargin: 8
            y: (root.rowHeight - height) / 2
            spacing: 1

            Text {
                objectName: "activeCommName"
                width: parent.width
                textFormat: Text.PlainText
                text: model.displayName
                elide: Text.ElideRight
                color: newZorvStyle.getColor("PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
                font.weight: Font.Medium
            }

            Text {
                objectName: "activeCommState"
                width: parent.width
                textFormat: Text.PlainText
                text: row.stateText + rootWindow.languageChangeProperty
                elide: Text.ElideRight
                color: row.stateColor
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }
        }

        ActiveCommButton {
            id: moreButton
            objectName: "activeCommMoreButton"
            anchors.right: parent.right
            anchors.rightMargin: 10
            y: (root.rowHeight - height) / 2
            glyph: "more"
            label: qsTr("More") + rootWindow.languageChangeProperty
            onClicked: row.openMenuBelow(moreButton)
        }

        // The controls of the call, beneath its name.
        Row {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            y: root.rowHeight - 6
            spacing: 6
            visible: row.hasCall

            ActiveCommButton {
                objectName: "activeCommHoldButton"
                glyph: "hold"
                visible: row.holdAction !== null && row.holdAction.visible
                enabled: row.holdAction !== null && row.holdAction.enabled
                checked: row.holdAction !== null && row.holdAction.checkable ? row.holdAction.checked
                                                                              : root.isHeld(row.callState)
                label: qsTr("Hold") + rootWindow.languageChangeProperty
                onClicked: row.holdAction.trigger()
            }
            ActiveCommButton {
                objectName: "activeCommMuteButton"
                glyph: "mic"
                visible: row.muteAction !== null && row.muteAction.visible
                enabled: row.muteAction !== null && row.muteAction.enabled
                checked: row.muteAction !== null && row.muteAction.checkable ? row.muteAction.checked
                                                                              : row.call !== null && row.call.microphoneMuted === true
                label: qsTr("Mute") + rootWindow.languageChangeProperty
                onClicked: row.muteAction.trigger()
            }
            ActiveCommButton {
                id: transferButton
                objectName: "activeCommTransferButton"
                glyph: "transfer"
                // An assistant's call of an executive goes back through the executive's own choices.
                visible: row.executiveCall || (row.transferAction !== null && row.transferAction.visible
                                               && menuHandler.getButtonEnabled(root.transferAction))
                enabled: row.executiveCall || (row.transferAction !== null && row.transferAction.enabled)
                label: qsTr("Transfer") + rootWindow.languageChangeProperty
                onClicked: {
                    if (row.executiveCall)
                        menuHandler.showExecutiveCallTransferMenu(row.session)
                    else
                        row.transferAction.trigger()
                }
            }
            ActiveCommButton {
                objectName: "activeCommConferenceButton"
                glyph: "add"
                visible: row.conferenceAction !== null && row.conferenceAction.visible
                         && menuHandler.getButtonEnabled(root.conferenceAction)
                enabled: row.conferenceAction !== null && row.conferenceAction.enabled
                label: qsTr("Conference") + rootWindow.languageChangeProperty
                onClicked: row.conferenceAction.trigger()
            }
            ActiveCommButton {
                objectName: "activeCommParkButton"
                glyph: "park"
                visible: row.parkAction !== null && row.parkAction.visible
                         && menuHandler.getButtonEnabled(root.parkAction)
                enabled: row.parkAction !== null && row.parkAction.enabled
                label: qsTr("Park") + rootWindow.languageChangeProperty
                onClicked: row.parkAction.trigger()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: newZorvStyle.getColor("Separators")
        }

        FocusRing {
            theme: newZorvStyle
            spread: -2
            visible: root.activeFocus && row.ListView.isCurrentItem
        }
    }

    // The list holds the keys before any row is current.
    FocusRing {
        parent: root
        theme: newZorvStyle
        spread: -2
        visible: root.activeFocus && root.currentItem === null
    }

    Keys.onReturnPressed: root.showSession(root.currentItem ? root.currentItem.session : null)
    Keys.onEnterPressed: root.showSession(root.currentItem ? root.currentItem.session : null)
    Keys.onUpPressed: {
        if (root.currentIndex > 0)
            root.select(root.currentIndex - 1, Qt.NoModifier)
    }
    Keys.onDownPressed: {
        if (root.currentIndex < root.count - 1)
            root.select(root.currentIndex + 1, Qt.NoModifier)
    }

    QmlClipboardAdapter {
        id: clipboard
    }

    Keys.onPressed: {
        // Digits pasted on a running call go to it as tones.
        if (event.matches(StandardKey.Paste)) {
            var row = root.currentItem
            if (row && row.hasCall)
                row.call.sendDtmf(clipboard.getDialpadText())
            event.accepted = true
            return
        }
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            if (root.currentItem)
                menuHandler.showActiveCommsPopupMenu()
            event.accepted = true
        }
    }

    ScrollBar {
        parent: root
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.right: root.right
        flickable: root
        theme: newZorvStyle
    }
}
