import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The window of one session: its menu bar, its single tab and, below, the session itself, loaded
// once the window is up.
Rectangle {
    id: root

    width: 603
    height: 436
    color: newZorvStyle.getColor("ContentBackground")

    readonly property QtObject menuHandler: commsSessionUiData && commsSessionUiData.menuBarHandler
                                            ? commsSessionUiData.menuBarHandler : null

    // Keys that no item took reach the menu bar, which watches Alt.
    Keys.onPressed: menuBar.windowKeyPressed(event)

    WindowMenuBar {
        id: menuBar
        objectName: "menuBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        theme: newZorvStyle
        hostWindow: rootWindow
        visible: root.menuHandler !== null
        height: visible ? implicitHeight : 0
        menuModel: root.menuHandler ? root.menuHandler.menuModel : null
        windowContext: root.menuHandler ? root.menuHandler.windowContext : -1
    }

    Rectangle {
        id: tabBar
        objectName: "tabBar"
        anchors.top: menuBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 34
        color: newZorvStyle.getColor("UnselectedTabBackground")

        CommunicationTab {
            id: tab
            objectName: "sessionTab"
            anchors.left: parent.left
            width: Math.min(240, parent.width)
            uiData: commsSessionUiData
            tabModel: tabbedCommunicationsModel
            inCommsWindow: true
            onCloseRequested: rootWindow.close()
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: newZorvStyle.getColor("Separators")
            z: -1
        }
    }

    Loader {
        id: content
        objectName: "communicationUiLoader"
        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        asynchronous: true
        source: "CommunicationUi.qml"
    }

    // The context menus that rootWindow.openMenu hands over, drawn like the menu bar's.
    ModelContextMenu {
        id: contextMenu
        objectName: "contextMenuHost"
        window: rootWindow
        backgroundColor: newZorvStyle.getColor("DropdownBackground")
        borderColor: newZorvStyle.getColor("Separators")
        textColor: newZorvStyle.getColor("DropdownText")
        highlightColor: newZorvStyle.getColor("HighlightBackground")
        highlightTextColor: newZorvStyle.getColor("HighlightText")
        disabledTextColor: newZorvStyle.getColor("DimmedText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
    }
}
