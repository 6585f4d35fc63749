import QtQuick 2.5
import Kelvandor.Controls 2.0

// A round picture of a person: the profile photo when there is one (and photos are shown), else the
// initials on a colour chosen by the name, with the presence dot at the lower right.
Item {
    id: root

    property string initials: ""
    property string name: ""
    // The person's avatar id; empty when they have no photo.
    property string avatarId: ""
    property bool showPhoto: true
    // The picture shown: the person's photo from the session's avatars, unless a window hands
    // a picture of its own (the user's own photo file).
    property string source: showPhoto && avatarId !== "" ? "image://avatars/" + avatarId : ""
    // A presence state code; negative hides the dot.
    property int presenceState: -1
    // The dot shows the user's own state.
    property bool ownPresence: false
    property color ringColor: newZorvStyle.getColor("ContentBackground")

    implicitWidth: 36
    implicitHeight: 36

    readonly property bool __hasLetter: /[^0-9+*#\s]/.test(initials)

    Rectangle {
        id: circle
        objectName: "avatarInitials"
        anchors.fill: parent
        radius: width / 2
        color: newZorvStyle.getColor(qmlHelper.avatarColorName(root.name.length > 0 ? root.name : root.initials))
        // A name whose colour is the backdrop's own (the header's, a call's) would leave the initials
        // floating: a ring draws the circle.
        border.width: Qt.colorEqual(color, root.ringColor) ? Math.max(1, Math.round(root.width / 24)) : 0
        border.color: newZorvStyle.getColor("PrimaryText")
        visible: !picture.ready

        Image {
            anchors.centerIn: parent
            width: Math.round(root.width * 0.56)
            height: width
            sourceSize.width: 48
            sourceSize.height: 48
            source: "qrc:/windows/MainWindow/lp_contacts_hover.png"
            visible: !root.__hasLetter
        }

        Text {
            anchors.centerIn: parent
            visible: root.__hasLetter
            textFormat: Text.PlainText
            text: root.initials
            color: newZorvStyle.getColor("PrimaryText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: Math.round(root.height * 0.38)
            font.weight: Font.DemiBold
        }
    }

    RoundPhoto {
        id: picture
        objectName: "avatarPhoto"
        anchors.fill: parent
        source: root.source
        visible: ready
    }

    PresenceDot {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -1
        anchors.bottomMargin: -1
        width: Math.max(10, Math.round(root.width * 0.32))
        height: width
        presenceState: root.presenceState
        ownPresence: root.ownPresence
        ringColor: root.ringColor
        visible: root.presenceState >= 0
    }
}
