import QtQuick 2.5
import Kelvandor.Controls 2.0

// The session's server connections: kind, state and server, with a button that stops a running
// connection or starts a stopped one. rootWindow is a QML::SessionDebugWindow.
Rectangle {
    id: root

    width: 480
    height: 140
    color: root.colour("ContentBackground")

    // The theme leaves the window's context as the window goes.
    function colour(name) {
        return newZorvStyle ? newZorvStyle.getColor(name) : "transparent"
    }

    readonly property string fontFamily: newZorvStyle ? newZorvStyle.fontFamily : ""
    readonly property color primaryText: root.colour("PrimaryContentText")
    readonly property color secondaryText: root.colour("SecondaryContentText")

    Text {
        id: header
        objectName: "sessionsHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        textFormat: Text.PlainText
        text: qsTr("Sessions: ") + rootWindow.languageChangeProperty + list.count
        font.family: root.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
        font.weight: Font.Medium
        color: root.primaryText
    }

    ListView {
        id: list
        objectName: "sessionList"
        anchors.top: header.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        clip: true
        spacing: 4
        model: rootWindow.sessionModel

        delegate: Item {
            objectName: "sessionRow" + index
            width: list.width
            height: 28

            Row {
                id: columns
                anchors.left: parent.left
                anchors.right: toggle.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Text {
                    objectName: "kind"
                    width: 76
                    textFormat: Text.PlainText
                    text: qsTr("Type: ") + rootWindow.languageChangeProperty + model.kind
                    font.family: root.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    color: root.primaryText
                }
                Text {
                    objectName: "state"
                    width: 116
                    textFormat: Text.PlainText
                    text: qsTr("State: ") + rootWindow.languageChangeProperty + model.stateText
                    font.family: root.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    color: root.primaryText
                }
                Text {
                    objectName: "host"
                    width: columns.width - 76 - 116 - 2 * columns.spacing
                    textFormat: Text.PlainText
                    text: qsTr("CurrentHost: ") + rootWindow.languageChangeProperty + model.currentHost
                    font.family: root.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                    color: root.secondaryText
                    elide: Text.ElideRight
                }
            }

            Button {
                id: toggle
                objectName: "toggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 24
                implicitWidth: Math.max(64, compactWidth)
                primary: false
                theme: newZorvStyle
                text: (model.running ? qsTr("Stop") : qsTr("Start")) + rootWindow.languageChangeProperty
                onClicked: {
                    if (model.running)
                        model.subSession.stop()
                    else
                        model.subSession.start()
                }
            }
        }
    }
}
