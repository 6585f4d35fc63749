import QtQuick 2.5

// The frame of a session's chat: a header and the conversation, which the chat views draw when
// they are part of the program. Without them the frame stays empty.
Rectangle {
    id: pane

    property SessionFacts facts
    // The chat view of the program, when it is there.
    readonly property string chatViewUrl: "qrc:/windows/Chat/ChatView.qml"
    readonly property bool chatViewAvailable: qmlHelper.checkResource(chatViewUrl)
    property bool showHeader: true

    color: newZorvStyle.getColor("ChatBackground")

    Rectangle {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: pane.showHeader ? 40 : 0
        visible: pane.showHeader
        color: newZorvStyle.getColor("ContentBackground")

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Chat") + rootWindow.languageChangeProperty
            elide: Text.ElideRight
            color: newZorvStyle.getColor("Headers")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.emphasis
            font.weight: Font.DemiBold
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: newZorvStyle.getColor("Separators")
        }
    }

    Loader {
        id: chatView
        objectName: "chatView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Built the first time the session has a chat, kept while the scene lives.
        property bool wanted: false
        readonly property bool hasChat: pane.facts !== null && pane.facts.hasChat
        onHasChatChanged: if (hasChat) wanted = true
        Component.onCompleted: wanted = hasChat
        active: pane.chatViewAvailable && wanted
        asynchronous: true
        source: active ? pane.chatViewUrl : ""
    }

    // The place of the conversation while there is no chat view.
    Item {
        objectName: "emptyChatFrame"
        anchors.fill: chatView
        visible: !pane.chatViewAvailable
    }
}
