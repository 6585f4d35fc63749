import QtQuick 2.5
import Kelvandor.Controls 2.0

// The signed-in user: picture, name and availability. A click on the availability opens the
// choice of states when the session publishes presence.
Rectangle {
    id: root

    readonly property QtObject own: rootWindow.ownContact
    readonly property QtObject config: rootWindow.configXml
    readonly property bool canChoose: presenceHelper !== null && config !== null && config.presenceEnabled
    readonly property bool connectionLost: rootWindow.connectionLost
    readonly property int presence: connectionLost ? 0
                                  : presenceHelper !== null ? presenceHelper.ownPresenceState
                                  : (own !== null ? own.presenceState : 0)

    signal choosePresence(Item anchor)

    height: 60
    color: newZorvStyle.getColor("PrimaryBackground")

    // The own contact's menu (profile photo) on a right click.
    MouseArea {
        objectName: "ownContactMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: menuHandler.showOwnContactMenu(false)
    }

    Avatar {
        id: avatar
        objectName: "ownAvatar"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        initials: root.own !== null ? root.own.initials : ""
        name: root.own !== null ? root.own.displayName : ""
        // The user's own photo is a picture file of its own.
        source: root.own !== null && profilePictureHelper !== null && profilePictureHelper.showProfilePictures !== 0
                ? root.own.avatar : ""
        presenceState: root.presence
        ownPresence: true
        ringColor: root.color
    }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: locationButton.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3

        Text {
            objectName: "ownName"
            width: parent.width
            textFormat: Text.PlainText
            text: root.own !== null ? root.own.displayName : ""
            elide: Text.ElideRight
            color: newZorvStyle.getColor("PrimaryText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.subtitle
            font.weight: Font.DemiBold
        }

        Item {
            id: presenceLine
            objectName: "presenceSelector"
            width: Math.min(parent.width, presenceText.implicitWidth + (root.canChoose ? 16 : 0))
            height: presenceText.implicitHeight + 2

            Accessible.role: root.canChoose ? Accessible.ButtonMenu : Accessible.StaticText
            Accessible.name: presenceText.text

            activeFocusOnTab: root.canChoose
            Keys.onPressed: {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        || event.key === Qt.Key_Down || event.key === Qt.Key_Menu) {
                    root.choosePresence(presenceLine)
                    event.accepted = true
                }
            }

            FocusRing {
                theme: newZorvStyle
                spread: 4
            }

            Text {
                id: presenceText
                objectName: "ownPresenceText"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - (root.canChoose ? 16 : 0))
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: {
                    var language = rootWindow.languageChangeProperty
                    if (root.connectionLost)
                        return qsTr("No connection") + language
                    var word = presenceHelper !== null ? presenceHelper.availabilityText(root.presence) : ""
                    var status = root.own !== null ? root.own.statusText : ""
                    var first = presenceHelper !== null ? presenceHelper.availabilityDisplayText(root.presence) : ""
                    if (status.length > 0 && status.toLowerCase() !== word)
                        return (first.length > 0 ? first + " - " + status : status) + language
                    return first + language
                }
                color: newZorvStyle.getColor("SecondaryText")
                opacity: presenceMouse.containsMouse ? 1 : 0.85
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
            }

            DropDownArrow {
                objectName: "presenceArrow"
                anchors.left: presenceText.right
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                visible: root.canChoose
                color: newZorvStyle.getColor("SecondaryText")
            }

            MouseArea {
                id: presenceMouse
                anchors.fill: parent
                anchors.margins: -4
                enabled: root.canChoose
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.choosePresence(presenceLine)
            }
        }
    }

    // The location the presence carries: a click opens "My Location".
    Item {
        id: locationButton
        objectName: "locationButton"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 28 : 0
        height: 28
        visible: root.canChoose && root.config.locationEnabled

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("My Location") + rootWindow.languageChangeProperty
        Accessible.onPressAction: presenceHelper.showLocationPublish()

        activeFocusOnTab: visible
        Keys.onPressed: {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                presenceHelper.showLocationPublish()
                event.accepted = true
            }
        }

        FocusRing {
            theme: newZorvStyle
            spread: 0
        }

        Canvas {
            anchors.centerIn: parent
            width: 14
            height: 18
            readonly property color ink: locationMouse.containsMouse ? newZorvStyle.getColor("PrimaryText")
                                                                     : newZorvStyle.getColor("SecondaryText")
            onInkChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = ink
                ctx.lineWidth = 1.5
                ctx.beginPath()
                ctx.moveTo(7, 17)
                ctx.bezierCurveTo(2, 11, 1, 9, 1, 7)
                ctx.arc(7, 7, 6, Math.PI, 0, false)
                ctx.bezierCurveTo(13, 9, 12, 11, 7, 17)
                ctx.stroke()
                ctx.beginPath()
                ctx.arc(7, 7, 2.2, 0, 2 * Math.PI, false)
                ctx.stroke()
            }
        }

        MouseArea {
            id: locationMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: presenceHelper.showLocationPublish()
        }
    }
}
