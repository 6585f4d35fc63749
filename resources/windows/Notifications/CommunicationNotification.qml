import QtQuick 2.5

// The card every toaster shows: an avatar, a header, two lines of text, an Ignore button in the
// top-right corner and, below the text, whatever buttons the toaster adds.
Rectangle {
    id: card

    // The announced session (null once it is gone) and the person it is with, when the service knows them.
    readonly property var session: rootWindow.session
    readonly property var contact: session && session.contact ? session.contact : null

    property string header
    property string detail
    property string message
    // Which picture the avatar shows: "call", "chat" or "guest".
    property string avatar: "chat"
    property alias initials: avatarItem.initials
    // Whose initials they are; the header unless the toaster names someone else.
    property string avatarName: header
    property alias avatarId: avatarItem.avatarId
    // What a screen reader says of the toaster; the header unless a toaster says more.
    property string accessibleName: header
    // Room the text keeps free at its right, for a button beside it.
    property int textRightInset: 0
    // Chat toasters accept a click anywhere on the card.
    property bool clickAccepts: false
    default property alias buttons: buttonRow.data
    // Small buttons beside Ignore in the top-right corner.
    property alias cornerButtons: cornerRow.data
    readonly property int cornerButtonsWidth: cornerRow.width

    signal notificationClicked()
    signal ignoreClicked()

    // Every toaster is as wide as the others, so that a stack of them shares one left edge too.
    implicitWidth: 360
    // Tall enough for every line of text above the buttons (a call's auto-answer countdown adds one).
    implicitHeight: buttonRow.children.length > 0
                    ? Math.max(100, texts.y + texts.height + buttonRow.anchors.bottomMargin + buttonRow.height
                                    + buttonRow.anchors.bottomMargin)
                    : 100
    width: implicitWidth
    height: implicitHeight
    color: newZorvStyle.getColor("ToasterBackground")
    border.color: newZorvStyle.getColor("Separators")
    border.width: 2

    Accessible.role: Accessible.AlertMessage
    Accessible.name: card.accessibleName

    Binding {
        target: rootWindow
        property: "title"
        value: card.header
    }

    MouseArea {
        anchors.fill: parent
        enabled: card.clickAccepts
        cursorShape: card.clickAccepts ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.notificationClicked()
    }

    ToasterAvatar {
        id: avatarItem
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        kind: card.avatar
        name: card.avatarName
    }

    Column {
        id: texts
        anchors.left: avatarItem.right
        anchors.leftMargin: 12
        anchors.right: ignoreButton.left
        anchors.rightMargin: 4 + card.textRightInset
        // With buttons below, the text keeps to the top; alone, it sits in the middle.
        y: buttonRow.children.length > 0 ? 14 : Math.round((card.height - height) / 2)
        spacing: 3

        Text {
            id: headerText
            objectName: "toasterHeader"
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            text: card.header
            // A long name (a caller's for an executive, say) takes a second line rather than its end.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.subtitle
            font.weight: Font.Medium
            color: newZorvStyle.getColor("Headers")
        }

        Text {
            objectName: "toasterDetail"
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            text: card.detail
            elide: Text.ElideRight
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            color: newZorvStyle.getColor("ToasterText")
        }

        Text {
            objectName: "toasterMessage"
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            text: card.message
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
            color: newZorvStyle.getColor("ToasterText")
        }
    }

    Row {
        id: buttonRow
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        spacing: 8

        // The room right of the avatar; the shown buttons share it when they do not fit at full width.
        readonly property real room: card.width - anchors.rightMargin - (avatarItem.x + avatarItem.width + 12)
        readonly property int shownButtons: {
            var count = 0
            for (var i = 0; i < children.length; ++i)
                count += children[i].visible ? 1 : 0
            return count
        }
        readonly property real buttonWidth: shownButtons > 0 ? (room - spacing * (shownButtons - 1)) / shownButtons : room
    }

    Row {
        id: cornerRow
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.right: ignoreButton.left
        anchors.rightMargin: 4
        spacing: 4
    }

    MouseArea {
        id: ignoreButton
        objectName: "toasterIgnoreButton"
        width: 24
        height: 24
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.right: parent.right
        anchors.rightMargin: 6
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Ignore") + rootWindow.languageChangeProperty
        onClicked: card.ignoreClicked()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: newZorvStyle.getColor("HoverBackground")
            opacity: ignoreButton.pressed ? 0.16 : (ignoreButton.containsMouse ? 0.08 : 0)
        }

        Repeater {
            model: [45, -45]
            Rectangle {
                anchors.centerIn: parent
                width: 12
                height: 2
                radius: 1
                rotation: modelData
                antialiasing: true
                color: newZorvStyle.getColor("ToasterText")
            }
        }
    }
}
