import QtQuick 2.5

// The web banner the service configures above the main window's lists. The session's configuration
// flags decide whether it shows; without a banner it takes no room, and neither a web view nor the web
// engine is made.
Item {
    id: banner
    objectName: "bannerView"

    readonly property QtObject config: rootWindow.configXml
    readonly property QtObject loader: config !== null ? config.bannerUrlLoader : null
    readonly property bool shown: loader !== null && config.showsBanner(loader.url, rootWindow.hubEnabled)
    // True once the page is on screen; a page that failed to load leaves the room to the lists.
    readonly property bool pageLoaded: page.item !== null && !page.item.loading && page.item.loadProgress === 100
        && !page.failed

    visible: shown && !page.failed
    height: visible ? config.bannerHeight : 0
    clip: true

    Loader {
        id: page
        property bool failed: false
        anchors.fill: parent
        active: banner.shown
        source: "BannerPage.qml"
    }

    Binding {
        target: page.item
        property: "loader"
        value: banner.loader
    }

    Connections {
        target: page.item
        ignoreUnknownSignals: true
        function onLoadFinished(ok) { page.failed = !ok }
    }
}
