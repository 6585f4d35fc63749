import QtQuick 2.5

// The icon of a presence state code: its colour says available, away or busy, its mark where the
// person is (on the mobile, at the desk phone, in a call or a meeting). The user's own state has
// icons of its own. A state without an icon draws nothing.
Rectangle {
    id: root

    property int presenceState: 0
    property bool ownPresence: false
    property color ringColor: "transparent"
    readonly property string iconSource: qmlHelper.getPresenceIcon(presenceState, ownPresence)

    radius: width / 2
    border.width: Math.max(2, Math.round(width / 6))
    border.color: iconSource !== "" ? ringColor : "transparent"
    color: border.color

    Image {
        objectName: "presenceIcon"
        anchors.fill: parent
        anchors.margins: root.border.width
        source: root.iconSource
        sourceSize.width: 32
        sourceSize.height: 32
        smooth: true
        mipmap: true
    }
}
