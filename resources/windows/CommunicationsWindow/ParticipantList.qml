import QtQuick 2.5
import "../MainWindow"

// The people of a conference call or a room: who joins, who is muted, who speaks. A right click or
// the menu key on a row opens what the user may do to that person; the user's own row, where shown,
// opens what the user may do to everyone.
Column {
    id: list

    property QtObject uiData: null
    property alias count: rows.count
    // Over a call's dark background by default.
    property color textColor: newZorvStyle.getColor("CallBackgroundText")
    property bool showOwnRow: false
    // The host narrows the rows to the room it has for them.
    property int rowWidth: 260

    spacing: 2

    // How long the pointer rests on a participant before the person's hover card shows.
    readonly property int hoverCardDelay: 600

    function openMenu(row) {
        if (!list.uiData || !row.participant)
            return
        var at = row.mapToItem(null, row.width / 2, row.height)
        list.uiData.showParticipantPopupMenu([row.participant], Qt.point(at.x, at.y))
    }

    Rectangle {
        id: ownRow
        objectName: "ownParticipantRow"
        visible: list.showOwnRow
        width: list.rowWidth
        height: 34
        color: "transparent"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.right: ownMore.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            text: qsTr("You") + rootWindow.languageChangeProperty
            color: list.textColor
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            font.weight: Font.DemiBold
        }

        Text {
            id: ownMore
            objectName: "ownParticipantMoreButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: "\u2026"
            color: list.textColor
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.title
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("More") + rootWindow.languageChangeProperty

            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                onClicked: {
                    var at = ownMore.mapToItem(null, 0, ownMore.height)
                    list.uiData.showOwnParticipantPopupMenu(Qt.point(at.x, at.y))
                }
            }
        }
    }

    Repeater {
        id: rows
        model: list.uiData && list.uiData.participants !== undefined ? list.uiData.participants : null

        Rectangle {
            id: row
            objectName: "participantRow"
            readonly property QtObject participant: model.participant
            readonly property string address: model.address
            readonly property string name: model.displayName
            readonly property bool joining: model.joining === true
            readonly property bool muted: model.muted === true
            readonly property bool speaking: model.speaking === true
            readonly property bool roomOwner: model.roomOwner === true
            readonly property bool moderator: model.moderator === true
            width: list.rowWidth
            height: 34
            radius: 4
            color: activeFocus || rowMouse.containsMouse ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
            border.width: activeFocus ? 1 : 0
            border.color: newZorvStyle.getColor("FocusRing")
            activeFocusOnTab: true

            Accessible.role: Accessible.ListItem
            Accessible.name: model.displayName

            Keys.onPressed: {
                if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                    list.openMenu(row)
                    event.accepted = true
                }
            }

            Avatar {
                id: avatar
                objectName: "participantAvatar"
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                name: model.displayName
                initials: model.initials
                avatarId: model.avatar
                showPhoto: list.uiData !== null && list.uiData.profilePictureHelper !== null
                           && list.uiData.profilePictureHelper.showProfilePictures !== 0
                ringColor: row.speaking ? newZorvStyle.getColor("CallIndicator") : newZorvStyle.getColor("CallBackground")
                opacity: row.joining ? 0.5 : 1
            }

            Text {
                objectName: "participantName"
                anchors.left: avatar.right
                anchors.leftMargin: 8
                anchors.right: state.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: model.displayName
                color: list.textColor
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            }

            Text {
                id: state
                objectName: "participantState"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                // What the call does to the person comes first; at rest, the person's rank in the room.
                text: (row.joining ? qsTr("Joining...") : row.muted ? qsTr("Muted") : row.speaking ? qsTr("Speaking")
                      : row.roomOwner ? qsTr("Owner") : row.moderator ? qsTr("Moderator") : "")
                      + rootWindow.languageChangeProperty
                color: list.textColor
                opacity: 0.75
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
            }

            Timer {
                id: hoverCard
                interval: list.hoverCardDelay
                onTriggered: {
                    if (list.uiData)
                        list.uiData.showParticipantMouseOver(row.participant)
                }
            }

            MouseArea {
                id: rowMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onContainsMouseChanged: {
                    if (containsMouse) {
                        hoverCard.restart()
                    } else {
                        hoverCard.stop()
                        if (list.uiData)
                            list.uiData.hideParticipantMouseOver()
                    }
                }
                onPressed: hoverCard.stop()
                onClicked: {
                    row.forceActiveFocus()
                    if (mouse.button === Qt.RightButton)
                        list.uiData.showParticipantPopupMenu([row.participant],
                                                             Qt.point(row.mapToItem(null, mouse.x, mouse.y).x,
                                                                      row.mapToItem(null, mouse.x, mouse.y).y))
                }
            }
        }
    }
}
