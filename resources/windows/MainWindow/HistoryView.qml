import QtQuick 2.5
import Kelvandor.Controls 2.0
import Kelvandor 2.0
import Kelvandor.Utils 2.0

// Calls, chats and voicemail, newest first.
ListView {
    id: root

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    // Listed from the first time the history is shown: a window that opens on the contacts makes
    // no rows for a view nobody looks at.
    property bool shown: false
    onVisibleChanged: if (visible) shown = true
    Component.onCompleted: shown = visible
    model: shown ? proxyTimelineModel : null
    currentIndex: -1
    activeFocusOnTab: true
    // A new model moves the view's current row to the first; the selection says where it is.
    onModelChanged: currentIndex = timelineSelectionHandler ? timelineSelectionHandler.currentIndex : -1

    readonly property int rowHeight: 56
    // The rows a page key moves by: as many as the view shows.
    readonly property int pageRows: Math.max(1, Math.floor(height / rowHeight))

    function durationText(seconds) {
        if (seconds <= 0)
            return ""
        // A time of day that long after midnight, which the helper reads as a length.
        return qmlHelper.formatHistoryEntryDuration(new Date(2000, 0, 1, 0, 0, seconds))
    }

    delegate: Rectangle {
        id: row
        width: root.width
        height: root.rowHeight
        color: model.selected ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.14)
             : rowMouse.containsMouse ? Colors.alpha(newZorvStyle.getColor("HighlightBackground"), 0.06)
             : newZorvStyle.getColor("ContentBackground")

        readonly property bool missed: model.direction === 2 && model.entryType === 0
        readonly property bool unreadChat: model.isNew && model.entryType === TimelineEntry.Chat

        Avatar {
            id: avatar
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            initials: model.initials
            name: model.displayName
            avatarId: model.avatar
            showPhoto: profilePictureHelper !== null && profilePictureHelper.showProfilePictures !== 0
        }

        // Calls show their status, voicemail its kind; chats have a drawn bubble.
        readonly property string statusImage: model.entryType === TimelineEntry.Call
                                              ? qmlHelper.getTimelineStatusImageSource(model.entry)
                                              : model.entryType === TimelineEntry.Voicemail
                                                ? qmlHelper.getVoicemailTypeIndicatorImage(model.entry) : ""

        Item {
            id: kind
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18

            Image {
                objectName: "historyStatusImage"
                anchors.centerIn: parent
                width: 16
                height: 16
                sourceSize.width: 32
                sourceSize.height: 32
                source: row.statusImage
                visible: row.statusImage.length > 0
            }

            HistoryIcon {
                anchors.fill: parent
                visible: row.statusImage.length === 0
                entryType: model.entryType
                direction: model.direction
            }
        }

        // A video message is watched over the whole screen.
        readonly property bool video: model.entryType === TimelineEntry.Voicemail && model.entry !== null
                                      && model.entry.videoMessage && model.entry.mediaPath.length > 0

        Column {
            id: details
            anchors.left: kind.right
            anchors.leftMargin: 8
            anchors.right: watch.visible ? watch.left : unreadMark.visible ? unreadMark.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                objectName: "historyEntryName"
                width: parent.width
                textFormat: Text.PlainText
                // A caller who withheld the number reads as "Private" or "Unavailable", not by the service's name.
                text: qmlHelper.formatPhoneNumber(qmlHelper.getNameToDisplay(model.displayName.length > 0
                      ? model.displayName : (model.phoneNumber.length > 0 ? model.phoneNumber : model.imAddress)))
                      + rootWindow.languageChangeProperty
                elide: Text.ElideRight
                color: newZorvStyle.getColor(row.missed ? "AccentMissedCalls" : "PrimaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                font.weight: model.isNew ? Font.DemiBold : Font.Medium
            }

            Row {
                spacing: 10

                // Where the row is short, the time gives way: the kind and the length stay whole.
                Text {
                    objectName: "historyEntryTime"
                    width: Math.min(implicitWidth, details.width
                                    - (subTypeText.visible ? subTypeText.implicitWidth + parent.spacing : 0)
                                    - (durationText.visible ? durationText.implicitWidth + parent.spacing : 0))
                    elide: Text.ElideRight
                    visible: width > 24
                    textFormat: Text.PlainText
                    text: qmlHelper.formatHistoryEntryTime(model.time) + rootWindow.languageChangeProperty
                    color: newZorvStyle.getColor("SecondaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                }

                Text {
                    id: subTypeText
                    textFormat: Text.PlainText
                    text: model.entryType === TimelineEntry.Voicemail && model.entry !== null
                          ? qmlHelper.getHistoryEntrySubTypeString(model.entry.subType) + rootWindow.languageChangeProperty
                          : ""
                    // Beside Watch the kind goes without saying.
                    visible: text.length > 0 && !row.video
                    color: newZorvStyle.getColor("TertiaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                }

                Text {
                    id: durationText
                    objectName: "historyEntryDuration"
                    textFormat: Text.PlainText
                    text: root.durationText(model.duration)
                    visible: text.length > 0
                    color: newZorvStyle.getColor("TertiaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                }
            }
        }

        // A chat with messages the user has not seen yet.
        Rectangle {
            id: unreadMark
            objectName: "historyUnreadMark"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            visible: row.unreadChat && !watch.visible
            color: newZorvStyle.getColor("AccentUnread")
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 60
            height: 1
            color: newZorvStyle.getColor("Separators")
        }

        MouseArea {
            id: rowMouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: {
                root.forceActiveFocus()
                // A right click keeps a selection it lands in, so that its menu acts on all of it.
                if (mouse.button !== Qt.RightButton || !model.selected)
                    timelineSelectionHandler.select(index, mouse.button === Qt.RightButton ? Qt.NoModifier : mouse.modifiers)
                if (mouse.button === Qt.RightButton)
                    root.openCurrentMenu()
            }
            onDoubleClicked: rootWindow.triggerDefaultAction()
        }

        Button {
            id: watch
            objectName: "historyWatchVideoButton"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(72, compactWidth)
            height: 28
            visible: row.video
            primary: false
            theme: newZorvStyle
            text: qsTr("Watch") + rootWindow.languageChangeProperty
            onClicked: {
                fullScreenVideo.entry = model.entry
                model.entry.markRead()
                fullScreenVideo.enterFullScreen(true)
            }
        }
    }

    FullScreenVideo {
        id: fullScreenVideo
        objectName: "voicemailFullScreenVideo"
        onExitFullScreen: root.forceActiveFocus()
    }

    // The selection handler decides where a key lands; the view only keeps that row in sight.
    Connections {
        target: timelineSelectionHandler
        function onCurrentIndexChanged() {
            root.currentIndex = timelineSelectionHandler.currentIndex
            if (root.currentIndex < 0)
                return
            // Rows laid out by the first move can shift the origin: the second one lands exactly.
            root.positionViewAtIndex(root.currentIndex, ListView.Contain)
            root.forceLayout()
            root.positionViewAtIndex(root.currentIndex, ListView.Contain)
        }
    }

    Keys.onUpPressed: rootWindow.moveSelection(true, false, true)
    Keys.onDownPressed: rootWindow.moveSelection(false, false, true)
    // As a double click: a chat entry opens its chat, any other calls back.
    Keys.onReturnPressed: rootWindow.triggerDefaultAction()
    Keys.onEnterPressed: rootWindow.triggerDefaultAction()
    Keys.onPressed: {
        switch (event.key) {
        case Qt.Key_PageUp: rootWindow.moveSelectionBy(-pageRows, false, true); break
        case Qt.Key_PageDown: rootWindow.moveSelectionBy(pageRows, false, true); break
        case Qt.Key_Home: rootWindow.selectFirst(false, true); break
        case Qt.Key_End: rootWindow.selectLast(false, true); break
        case Qt.Key_Menu: openCurrentMenu(); break
        case Qt.Key_Delete: rootWindow.handleVoicemailDeleteKeyAction(event.key); break
        case Qt.Key_F10:
            if (!(event.modifiers & Qt.ShiftModifier))
                return
            openCurrentMenu()
            break
        default: return
        }
        event.accepted = true
    }

    // The selected entries' menu; it offers "Mark as Viewed" while any of them is new.
    function openCurrentMenu() {
        if (timelineSelectionHandler.currentIndex >= 0)
            menuHandler.showPopupMenu(true, timelineSelectionHandler.selectionHasAnyMissedEntries())
    }

    Text {
        anchors.top: parent.top
        anchors.topMargin: 60
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.count === 0
        text: qsTr("No history yet") + rootWindow.languageChangeProperty
        color: newZorvStyle.getColor("TertiaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
    }

    FocusRing {
        parent: root
        theme: newZorvStyle
        spread: -2
    }

    ScrollBar {
        objectName: "historyScrollBar"
        parent: root
        anchors.top: root.top
        anchors.bottom: root.bottom
        anchors.right: root.right
        flickable: root
        theme: newZorvStyle
    }
}
