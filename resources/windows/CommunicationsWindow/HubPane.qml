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

    // The page is wanted while the pane is open on an address it can reach.
    readonly property bool pageWanted: visible && loader !== null && loader.url.toString() !== "" && !offline
    // The web view, while the page is made.
    property Item page: null

    onPageWantedChanged: updatePage()
    Component.onCompleted: updatePage()

    // The web view is made whole in one call, never by a loader: a loader opened while the scene
    // around it is still being built builds its item over later frames, and closing the pane or the
    // session meanwhile would destroy a web view that never completed, which the web engine does
    // not survive. Its file is read only then: the web engine it imports loads with it, so a window
    // whose hub never opens never loads the engine.
    function updatePage() {
        if (pageWanted && page === null) {
            var made = Qt.createComponent("HubView.qml").createObject(pageHost, {
                "uiData": Qt.binding(function() { return pane.uiData }),
                "loader": Qt.binding(function() { return pane.loader })
            })
            made.anchors.fill = pageHost
            made.pageFailedChanged.connect(function() { pane.pageFailed = made.pageFailed })
            page = made
        } else if (!pageWanted && page !== null) {
            page.destroy()
            page = null
        }
    }

    Item {
        id: pageHost
        objectName: "hubPage"
        anchors.fill: parent
        anchors.leftMargin: 1
        visible: !pane.pageFailed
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
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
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
                else if (pane.page !== null)
                    pane.page.reload()
            }
        }
    }
}
