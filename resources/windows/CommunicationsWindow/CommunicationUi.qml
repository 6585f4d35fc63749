import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import "../MainWindow"

// The content of one session, in its own window or in a tab of the main window: the call when
// there is one, the chat beside it (or alone), and a header naming the session when there is no
// call to name it.
Item {
    id: root
    objectName: "communicationUi"
    // Both hosts build the scene over several frames and put it on screen before its bindings run,
    // when every part of it still shows (a one-to-one call's empty participant list, the contact
    // pickers over the call); it shows once they have.
    visible: false
    Component.onCompleted: visible = true

    // Both hosts give the scene the session's UI object under this name.
    property QtObject uiData: commsSessionUiData

    readonly property SessionFacts facts: SessionFacts { uiData: root.uiData }
    readonly property bool showCall: facts.hasCall
    readonly property bool showChat: facts.hasChat
    readonly property int chatWidth: uiData ? uiData.rightPaneWidth : 248
    // A room or group chat without a call lists its people beside the chat.
    readonly property bool showRoomPeople: !showCall && showChat && uiData !== null && uiData.group === true
    // The contact card: the whole scene of a session that carries nothing else, else a pane on
    // the right while the information pane is open (a group's card is its participant's).
    readonly property QtObject cardData: uiData !== null ? uiData.contactCardData : null
    readonly property bool sessionEmpty: !showCall && !showChat
    readonly property bool showCard: cardData !== null && cardData.mode !== ContactCardModes.None
                                     && (sessionEmpty || uiData.infoPaneVisible || uiData.group === true)
    readonly property int cardWidth: showCard ? (sessionEmpty ? width : paneBesideChat(360)) : 0
    // The hub beside the session while the user has it open; the card wins the right side.
    readonly property bool showHub: uiData !== null && uiData.hubEnabled === true && uiData.hubVisible === true && !showCard
                                    && !sessionEmpty
    readonly property int hubWidth: showHub ? paneBesideChat(340) : 0
    // What the panes on the right take.
    readonly property int sideWidth: cardWidth + hubWidth
    // The chat is never narrower than this, beside a call or the panes on the right.
    readonly property int chatMinimumWidth: 200
    // A pane on the right takes up to half the scene, and never the chat's minimum.
    function paneBesideChat(wanted) {
        return Math.max(0, Math.min(wanted, width / 2, width - chatMinimumWidth))
    }
    // A room's people narrow, then give way, before the chat goes below its minimum; they come back
    // once the card or the hub closes or the window widens.
    readonly property int roomPeopleWidth: {
        var room = Math.min(270, width - sideWidth - chatMinimumWidth)
        return showRoomPeople && room >= 160 ? room : 0
    }

    // The session's menus: the entry that ends another participant's share is named here.
    Binding {
        target: root.uiData && root.uiData.menuBarHandler
                ? root.uiData.menuBarHandler.getMenuItem(MenuBarActionId.EStopParticipantShare) : null
        property: "text"
        value: qsTr("End Participant's Share", "In ../Sharing/ menu") + rootWindow.languageChangeProperty
    }

    // The keys go to the call's first control; a chat keeps them where they are.
    function takeKeys() {
        if (showCall)
            callView.takeKeys()
    }

    implicitWidth: 603
    implicitHeight: 400
    // The hosts' asynchronous loaders size the scene once all inside it is built (the rows of its
    // lists too), long after it shows: a host resized meanwhile (the main window widening for its
    // first tab) would leave the scene laid out, and taking clicks, at the old size. Anchors keep
    // the last size when the scene leaves its host on the way out, so a closing scene is not resized.
    anchors.fill: parent

    // A chat without a call: who it is with.
    Rectangle {
        id: header
        objectName: "sessionHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: root.sideWidth
        height: root.showCall ? 0 : 60
        visible: !root.showCall && !(root.sessionEmpty && root.showCard)
        color: newZorvStyle.getColor("ContentBackground")

        // The hub's button stands in the header's corner while the header shows.
        readonly property bool hubInHeader: visible && hubToggle.visible
        // Short of room for the name, the buttons shrink to their text first, then the picture goes.
        readonly property real nameWanted: Math.min(headerTitle.implicitWidth, 160)
        readonly property bool compact: roomForName(64, inviteButton.implicitWidth, hubToggle.implicitWidth) < nameWanted
        readonly property bool showAvatar: roomForName(64, inviteButton.compactWidth, hubToggle.compactWidth)
                                           >= Math.min(nameWanted, 120)

        // What the name gets beside the picture (left) and the buttons at these widths.
        function roomForName(left, inviteWidth, hubWidth) {
            return width - left - 14 - (inviteButton.visible ? inviteWidth + 8 : 0) - (hubInHeader ? hubWidth + 8 : 0)
        }

        Avatar {
            id: headerAvatar
            objectName: "sessionHeaderAvatar"
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showAvatar
            width: visible ? 38 : 0
            height: 38
            name: root.facts.title
            initials: root.facts.initials
            avatarId: root.facts.avatarId
            showPhoto: root.facts.showPhoto
        }

        Text {
            id: headerTitle
            objectName: "sessionHeaderTitle"
            anchors.left: headerAvatar.right
            anchors.leftMargin: header.showAvatar ? 12 : 0
            anchors.right: inviteButton.visible ? inviteButton.left : parent.right
            anchors.rightMargin: inviteButton.visible ? 8 : 14 + (header.hubInHeader ? hubToggle.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: shareLine.visible ? -shareLine.height / 2 : 0
            textFormat: Text.PlainText
            text: root.facts.title
            elide: Text.ElideRight
            color: newZorvStyle.getColor("Headers")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.title
            font.weight: Font.DemiBold
        }

        // The user's own share, or why it or a moderator's request failed.
        Text {
            id: shareLine
            objectName: "sessionShareStatus"
            readonly property string errorText: root.uiData === null ? ""
                                                : (root.uiData.yrmError !== "" ? root.uiData.yrmError
                                                                               : root.uiData.meetMeError)
            readonly property bool error: errorText !== ""
            anchors.left: headerTitle.left
            anchors.right: headerTitle.right
            anchors.top: headerTitle.bottom
            visible: text !== ""
            text: root.uiData === null ? "" : (error ? errorText : root.uiData.shareStatus)
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: error ? newZorvStyle.getColor("ErrorText") : newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
        }

        // People join a room the user may invite into from here.
        Button {
            id: inviteButton
            objectName: "roomInviteButton"
            anchors.right: parent.right
            anchors.rightMargin: 14 + (header.hubInHeader ? hubToggle.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            width: header.compact ? compactWidth : implicitWidth
            height: 28
            visible: root.uiData !== null && root.uiData.roomInviteAllowed === true
            primary: false
            theme: newZorvStyle
            text: qsTr("Invite") + rootWindow.languageChangeProperty
            onClicked: root.uiData.addParticipantsTriggered()
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: newZorvStyle.getColor("Separators")
        }
    }

    CallView {
        id: callView
        objectName: "callView"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.right: root.showChat ? chatPane.left : parent.right
        anchors.rightMargin: root.showChat ? 0 : root.sideWidth
        visible: root.showCall
        facts: root.facts
        topInset: hubToggle.visible ? hubToggle.y + hubToggle.height : 0
    }

    ChatPane {
        id: chatPane
        objectName: "chatPane"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.right: roomPeople.visible ? roomPeople.left : parent.right
        anchors.rightMargin: roomPeople.visible ? 0 : root.sideWidth
        width: root.showCall ? Math.min(root.chatWidth, (root.width - root.sideWidth) / 2)
                             : root.width - root.sideWidth - roomPeople.width
        visible: root.showChat
        showHeader: root.showCall
        facts: root.facts

        // The user sets the chat's width beside a call by dragging its left edge.
        MouseArea {
            objectName: "chatSplitter"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.leftMargin: -3
            width: 6
            visible: root.showCall
            cursorShape: Qt.SplitHCursor
            property real pressX: 0
            property int startWidth: 0
            onPressed: {
                pressX = mapToItem(root, mouse.x, 0).x
                startWidth = root.chatWidth
            }
            onPositionChanged: {
                if (!pressed || !root.uiData)
                    return
                var moved = pressX - mapToItem(root, mouse.x, 0).x
                root.uiData.rightPaneWidth = Math.max(root.chatMinimumWidth, Math.min(root.width - 260, startWidth + moved))
            }
        }
    }

    Rectangle {
        id: roomPeople
        objectName: "roomParticipants"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: root.sideWidth
        width: root.roomPeopleWidth
        visible: width > 0
        color: newZorvStyle.getColor("ContentBackground")

        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: 1
            color: newZorvStyle.getColor("Separators")
        }

        Flickable {
            anchors.fill: parent
            anchors.margins: 5
            contentHeight: roomList.height
            clip: true

            ParticipantList {
                id: roomList
                objectName: "roomParticipantList"
                uiData: root.uiData
                showOwnRow: true
                rowWidth: roomPeople.width - 10
                textColor: newZorvStyle.getColor("Headers")
            }
        }
    }

    // Whom to invite into the room, over its chat.
    ContactPicker {
        objectName: "roomInvitePicker"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 1
        visible: !root.showCall && root.uiData !== null && root.uiData.roomInviteAllowed === true
                 && root.uiData.addParticipantsVisible === true
        uiData: root.uiData
        title: qsTr("Invite to Room") + rootWindow.languageChangeProperty
        onPicked: root.uiData.addParticipant(address, contactId)
        onClosed: root.uiData.closeContactList()
    }

    ContactCard {
        objectName: "contactCard"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: root.cardWidth
        visible: root.showCard
        uiData: root.uiData

        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: root.sessionEmpty ? 0 : 1
            color: newZorvStyle.getColor("Separators")
        }
    }

    HubPane {
        objectName: "hubPane"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: root.hubWidth
        visible: root.showHub
        uiData: root.uiData
    }

    // Opens and closes the hub; it sits in the corner of the conversation beside the hub.
    Button {
        id: hubToggle
        objectName: "hubToggleButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: root.sideWidth + 14
        anchors.topMargin: 16
        z: 1
        width: header.hubInHeader && header.compact ? compactWidth : implicitWidth
        height: 28
        visible: root.uiData !== null && root.uiData.hubEnabled === true && !root.showCard && !root.sessionEmpty
        primary: false
        theme: newZorvStyle
        text: (root.showHub ? qsTr("Hide Hub") : qmlHelper.getHubTranslation(true)) + rootWindow.languageChangeProperty
        onClicked: root.uiData.hubVisible = !root.uiData.hubVisible
    }

    // Above the call and the chat so the whole scene takes contacts; it takes no clicks, and file
    // drops pass through to the chat.
    ContactDropArea {
        anchors.fill: parent
        uiData: root.uiData
    }
}
