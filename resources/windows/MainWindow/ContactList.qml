import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import Kelvandor.Utils 2.0

// The grouped contacts, and the search results in the same form: group headers that open and
// close, and a row per contact with picture, presence and status.
ListView {
    id: root

    // The number of rows that are contacts (the headers aside).
    readonly property bool searching: rootWindow.isSearchView

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    model: contactModel
    currentIndex: -1
    keyNavigationWraps: false
    activeFocusOnTab: true

    // What a drag of contacts carries.
    readonly property string contactFormat: "application/zorv.contact"

    // The platform's id of the action that calls a contact.
    readonly property int callActionId: 4
    // The call of the selected people; the service may let this computer place none.
    readonly property QtObject callAction: actionsProvider !== null ? actionsProvider.getActionById(callActionId) : null

    // How long the pointer rests on a contact before its hover card shows.
    property int hoverCardDelay: 600

    // The rows a page key moves by: as many contact rows as the view shows.
    readonly property int pageRows: Math.max(1, Math.floor(height / 52))

    delegate: Item {
        id: row
        width: root.width
        height: model.isGroupHeader ? 30 : 52

        readonly property bool header: model.isGroupHeader
        readonly property QtObject headerGroup: header && model.group ? model.group : null
        // A header the keys stopped on: it cannot be selected, so it shows the keyboard's place itself.
        readonly property bool keyboardOnHeader: header && ListView.isCurrentItem && root.activeFocus

        function openContextMenu() {
            if (row.header)
                menuHandler.popupGroupMenu(model.group)
            else
                menuHandler.showPopupMenu()
        }

        // Only the part a row shows is made: a header's or a contact's, each a tree of its own.
        Loader {
            anchors.fill: parent
            active: row.header
            sourceComponent: headerPart
        }

        Loader {
            anchors.fill: parent
            active: !row.header
            sourceComponent: contactPart
        }

        // Group header.
        Component {
            id: headerPart
            Rectangle {
                anchors.fill: parent
                color: row.keyboardOnHeader
                       ? Colors.mix(newZorvStyle.getColor("DisabledBackground"),
                                    newZorvStyle.getColor("HighlightBackground"), 0.18)
                       : newZorvStyle.getColor("DisabledBackground")

                Rectangle {
                    objectName: "groupHeaderFocus"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 3
                    color: newZorvStyle.getColor("HighlightBackground")
                    visible: row.keyboardOnHeader
                }

                Canvas {
                    id: chevron
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    rotation: model.isOpen ? 90 : 0
                    visible: row.header
                    readonly property color ink: newZorvStyle.getColor("SecondaryContentText")
                    onInkChanged: requestPaint()
                    onPaint: {
                        var ctx = getContext("2d")
                        ctx.reset()
                        ctx.strokeStyle = ink
                        ctx.lineWidth = 1.6
                        ctx.beginPath()
                        ctx.moveTo(3, 1.5)
                        ctx.lineTo(7, 5)
                        ctx.lineTo(3, 8.5)
                        ctx.stroke()
                    }
                }

                Text {
                    objectName: "groupHeaderName"
                    anchors.left: chevron.right
                    anchors.leftMargin: 8
                    anchors.right: busy.visible ? busy.left : counts.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: {
                        if (!row.header)
                            return ""
                        // The built-in groups' names are the program's own, in the user's language; read
                        // here, the model's name brings a renamed group's new name.
                        var name = model.displayName
                        return (model.group ? qmlHelper.getGroupName(model.group) : name) + rootWindow.languageChangeProperty
                    }
                    elide: Text.ElideRight
                    color: newZorvStyle.getColor("Headers")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    font.weight: Font.DemiBold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.4
                }

                // A directory group whose search still runs says so beside its counts.
                Text {
                    id: busy
                    objectName: "groupSearching"
                    anchors.right: counts.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    visible: row.header && !!model.group && model.group.searching === true
                    text: visible ? qsTr("Searching…") + rootWindow.languageChangeProperty : ""
                    color: newZorvStyle.getColor("TertiaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                    font.italic: true
                }

                Text {
                    id: counts
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.header ? model.onlineCount + "/" + model.memberCount : ""
                    color: newZorvStyle.getColor("TertiaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                }

                MouseArea {
                    objectName: "groupHeaderMouse"
                    anchors.fill: parent
                    enabled: row.header
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton)
                            row.openContextMenu()
                        else if (model.group)
                            model.group.isOpen = !model.group.isOpen
                    }
                }

                // Contacts dragged from the list onto a group of the user's join it.
                DropArea {
                    id: groupDrop
                    objectName: "groupDropArea"
                    readonly property QtObject group: row.header ? model.group : null
                    anchors.fill: parent
                    enabled: group !== null && rootWindow.canDropContactsOnGroup(group)
                    keys: [root.contactFormat]
                    onDropped: {
                        var ids = drop.getDataAsString(root.contactFormat)
                        if (ids.length === 0)
                            return
                        rootWindow.dropContactsOnGroup(ids, groupDrop.group)
                        drop.accept(Qt.CopyAction)
                    }
                }

                Rectangle {
                    objectName: "groupDropFeedback"
                    anchors.fill: parent
                    color: "transparent"
                    border.width: 2
                    border.color: newZorvStyle.getColor("HighlightBackground")
                    visible: groupDrop.containsDrag
                }
            }
        }

        // Contact.
        Component {
            id: contactPart
            Rectangle {
                anchors.fill: parent
                color: model.selected ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.14)
                     : contactMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.06)
                     : newZorvStyle.getColor("ContentBackground")

                Rectangle {
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 3
                    color: newZorvStyle.getColor("HighlightBackground")
                    visible: !row.header && model.selected === true
                }

                Avatar {
                    id: avatar
                    objectName: "contactAvatar"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    initials: row.header ? "" : model.initials
                    name: row.header ? "" : model.displayName
                    avatarId: row.header ? "" : model.avatar
                    showPhoto: profilePictureHelper !== null && profilePictureHelper.showProfilePictures !== 0
                    // Without the service the known states are stale: the dots grey out.
                    presenceState: row.header ? -1 : (rootWindow.connectionLost ? 0 : model.presenceState)
                    ringColor: parent.color
                }

                Column {
                    anchors.left: avatar.right
                    anchors.leftMargin: 12
                    anchors.right: callButton.visible ? callButton.left : parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        text: row.header ? "" : qmlHelper.formatPhoneNumber(model.displayName)
                        elide: Text.ElideRight
                        color: newZorvStyle.getColor("PrimaryContentText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                        font.weight: Font.Medium
                    }

                    Text {
                        objectName: "contactStatusLine"
                        width: parent.width
                        textFormat: Text.PlainText
                        text: row.header ? "" : row.statusLine
                        visible: text.length > 0
                        elide: Text.ElideRight
                        color: newZorvStyle.getColor("SecondaryContentText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.small
                    }
                }

                // Presses, clicks and drags of the row: a drag carries the selected communications and
                // contacts, the row pressed among them.
                DragArea {
                    id: contactMouse
                    objectName: "contactDragArea"
                    anchors.fill: parent
                    visible: !row.header
                    hoverEnabled: true
                    acceptedMouseButtons: Qt.LeftButton | Qt.RightButton
                    mimeType: root.contactFormat
                    // The press selected the row already; the click must not select it again.
                    property bool selectedByPress: false
                    // The card waits for the pointer to rest; a list that moves under a resting pointer
                    // brings up no card.
                    onPointerMoved: {
                        if (!row.header)
                            hoverCard.restart()
                    }
                    onContainsMouseChanged: {
                        if (!containsMouse) {
                            hoverCard.stop()
                            rootWindow.hideContactMouseOver()
                        }
                    }
                    onPressed: {
                        hoverCard.stop()
                        selectedByPress = button === Qt.LeftButton && !model.selected
                        if (selectedByPress)
                            selectionHandler.select(index, modifiers)
                        data = activeCommsDragDropHandler.mergeSelections(activeSelectionHandler.selectionAsString(),
                                                                          selectionHandler.selectionAsString())
                        // The drag image names the people the drag carries.
                        contacts = Selections.union([activeSelectionHandler.selectionAsContacts(), selectionHandler.selection])
                    }
                    onClicked: {
                        root.forceActiveFocus()
                        // A right click keeps a selection it lands in, so that its menu acts on all of it.
                        if (!selectedByPress && (button !== Qt.RightButton || !model.selected))
                            selectionHandler.select(index, button === Qt.RightButton ? Qt.NoModifier : modifiers)
                        if (button === Qt.RightButton)
                            row.openContextMenu()
                    }
                    onDoubleClicked: rootWindow.triggerDefaultAction()
                }

                Timer {
                    id: hoverCard
                    objectName: "hoverCardTimer"
                    interval: root.hoverCardDelay
                    onTriggered: {
                        if (contactMouse.containsMouse)
                            rootWindow.showContactMouseOver(model.contact)
                    }
                }

                // The selected contact is called from its row.
                Rectangle {
                    id: callButton
                    objectName: "contactCallButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 28
                    radius: height / 2
                    visible: !row.header && model.selected === true && root.callAction !== null && root.callAction.visible
                    color: newZorvStyle.getColor(callMouse.pressed ? "PrimaryBackground" : "CallIndicator")
                    opacity: callMouse.containsMouse ? 0.9 : 1

                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Call") + rootWindow.languageChangeProperty
                    Accessible.onPressAction: actionsProvider.triggerAction(root.callActionId)

                    activeFocusOnTab: visible
                    Keys.onPressed: {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            actionsProvider.triggerAction(root.callActionId)
                            event.accepted = true
                        }
                    }

                    FocusRing {
                        theme: newZorvStyle
                        radius: height / 2
                    }

                    Image {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        sourceSize.width: 48
                        sourceSize.height: 48
                        smooth: true
                        source: "qrc:/windows/MainWindow/Dialpad/call"
                                + (callMouse.pressed ? (callMouse.containsMouse ? "_active_hover" : "_active")
                                                     : (callMouse.containsMouse ? "_hover" : "_normal")) + ".png"
                    }

                    MouseArea {
                        id: callMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: actionsProvider.triggerAction(root.callActionId)
                    }
                }
            }
        }

        readonly property string statusLine: {
            if (row.header)
                return ""
            if (model.statusText.length > 0)
                return model.statusText
            return (presenceHelper !== null ? presenceHelper.availabilityDisplayText(model.presenceState) : "")
                   + rootWindow.languageChangeProperty
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: row.header ? 0 : 60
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

    // The selection handler decides where a key lands; the view only keeps that row in sight.
    Connections {
        target: selectionHandler
        function onCurrentIndexChanged() {
            root.currentIndex = selectionHandler.currentIndex
            if (root.currentIndex < 0)
                return
            // Rows laid out by the first move can shift the origin: the second one lands exactly.
            root.positionViewAtIndex(root.currentIndex, ListView.Contain)
            root.forceLayout()
            root.positionViewAtIndex(root.currentIndex, ListView.Contain)
        }
    }

    Keys.onUpPressed: rootWindow.moveSelection(true)
    Keys.onDownPressed: rootWindow.moveSelection(false)
    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_PageUp: rootWindow.moveSelectionBy(-pageRows); break
        case Qt.Key_PageDown: rootWindow.moveSelectionBy(pageRows); break
        case Qt.Key_Home: rootWindow.selectFirst(); break
        case Qt.Key_End: rootWindow.selectLast(); break
        case Qt.Key_Menu: openCurrentMenu(); break
        // As the menu's entry: its question waits until the key has been handled.
        case Qt.Key_Delete: Qt.callLater(rootWindow.triggerDeleteAction, event.key); break
        case Qt.Key_F10:
            if (!(event.modifiers & Qt.ShiftModifier))
                return
            openCurrentMenu()
            break
        default: return
        }
        event.accepted = true
    }

    // The menu key opens the menu of the row the keyboard is on.
    function openCurrentMenu() {
        if (root.currentItem)
            root.currentItem.openContextMenu()
    }

    // Return on a person acts on them; on a group's header it opens or closes the group, as a click does.
    function activateCurrent() {
        var group = root.currentItem !== null && root.currentItem.header ? root.currentItem.headerGroup : null
        if (group)
            group.isOpen = !group.isOpen
        else
            rootWindow.triggerDefaultAction()
    }

    Keys.onReturnPressed: activateCurrent()
    Keys.onEnterPressed: activateCurrent()

    Text {
        objectName: "noMatches"
        anchors.top: parent.top
        anchors.topMargin: 60
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: root.searching && root.count <= 1
        text: qsTr("No contacts match your search") + rootWindow.languageChangeProperty
        color: newZorvStyle.getColor("TertiaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
    }

    // An empty list says so and how to fill it, rather than showing a blank pane.
    Column {
        objectName: "noContacts"
        anchors.top: parent.top
        anchors.topMargin: 60
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        spacing: 8
        visible: !root.searching && root.count === 0

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("No contacts yet") + rootWindow.languageChangeProperty
            color: newZorvStyle.getColor("TertiaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Type a name above to find people in the directory and add them.")
                  + rootWindow.languageChangeProperty
            color: newZorvStyle.getColor("TertiaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
        }
    }

    ScrollBar {
        objectName: "contactScrollBar"
        parent: root
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.right: root.right
        flickable: root
        theme: newZorvStyle
    }
}
