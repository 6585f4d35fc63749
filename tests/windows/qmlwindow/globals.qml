import QtQuick 2.5

Rectangle {
    id: root
    width: 300.9
    height: 200.5
    color: newZorvStyle.getColor("PrimaryBackground")

    property bool onTop: rootWindow.alwaysOnTop
    property bool full: isFullscreen
    property bool hasHelper: qmlHelper !== null
    property bool hasView: rootView === rootWindow
    property bool hasModel: menuModel === null
    property bool alt: altPressed
    property bool hasHandler: textFieldActionsHandler === null
    property string title: qsTr("Participants") + rootWindow.languageChangeProperty
    property string fromContext: typeof ownProperty === "undefined" ? "" : ownProperty.objectName

    Text {
        anchors.centerIn: parent
        text: root.title
        font.family: newZorvStyle.fontFamily
        color: newZorvStyle.getColor("PrimaryText")
    }
}
