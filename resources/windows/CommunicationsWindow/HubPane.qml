import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The hub: the service provider's page; beside a session, it is told what the user does there.
// The page is made only while the pane is open, so the web engine starts with the first hub shown.
Rectangle {
    id: pane

    // A session's pane tells the page about the session; the main window's hub view has no session
    // and sets the loader itself.
    property QtObject uiData: null
    property QtObject loader: uiData !== null && uiData.hubUrlLoader ? uiData.hubUrlLoader : null
    readonly property bool offline: loader !== null && !loader.networkAvailable
    readonly property bool failed: loader !== null && loader.state === UrlLoader.EFailed
    // The page itself could not be loaded.
    property bool pageFailed: false

    color: newZorvStyle.getColor("ContentBackground")

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 1
        color: newZorvStyle.getColor("Separators")
    }

    Loader {
        id: page
        objectName: "hubPage"
        anchors.fill: parent
        anchors.leftMargin: 1
        active: pane.visible && pane.loader !== null && pane.loader.url.toString() !== "" && !pane.offline
        visible: !pane.pageFailed
        source: "HubView.qml"
        onLoaded: {
            item.uiData = Qt.binding(function () { return pane.uiData })
            item.loader = Qt.binding(function () { return pane.loader })
        }
        Connections {
            target: page.item
            ignoreUnknownSignals: true
            function onPageFailedChanged() { pane.pageFailed = page.item.pageFailed }
        }
    }

    // Offline, a failed address or a failed page: say so and offer to try again.
    Column {
        objectName: "hubPlaceholder"
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 10
        visible: pane.offline || pane.failed || pane.pageFailed

        Text {
            objectName: "hubPlaceholderText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: (pane.offline ? qsTr("The hub is not available while the connection to the service is restored.")
                                : qsTr("The hub could not be loaded.")) + rootWindow.languageChangeProperty
            color: newZorvStyle.getColor("Headers")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 13
        }

        Link {
            objectName: "hubRetryLink"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !pane.offline
            theme: newZorvStyle
            text: qsTr("Try again") + rootWindow.languageChangeProperty
            onClicked: {
                pane.pageFailed = false
                if (pane.failed)
                    pane.loader.reload()
                else if (page.item)
                    page.item.reload()
            }
        }
    }
}
