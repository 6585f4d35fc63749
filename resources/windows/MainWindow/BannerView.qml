import QtQuick 2.5
import QtWebEngine 1.10

// The web banner the service configures above the main window's lists. The session's configuration
// flags decide whether it shows; without a banner it takes no room and no web view is made.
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
        sourceComponent: WebEngineView {
            objectName: "bannerWebView"
            url: banner.loader !== null ? banner.loader.url : ""
            backgroundColor: newZorvStyle.getColor("ContentBackground")
            profile: WebEngineProfile {
                storageName: "Banner"
                offTheRecord: true
            }

            function isWebAddress(url) {
                var text = url.toString()
                return text.indexOf("https://") === 0 || text.indexOf("http://") === 0
            }

            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadSucceededStatus)
                    page.failed = false
                else if (loadRequest.status === WebEngineView.LoadFailedStatus)
                    page.failed = true
            }

            // The banner stays on its own site: what the user clicks elsewhere opens in the browser.
            onNavigationRequested: {
                if (!isWebAddress(request.url)) {
                    request.action = WebEngineNavigationRequest.IgnoreRequest
                    return
                }
                if (!request.isMainFrame || banner.loader.staysInView(request.url))
                    return
                request.action = WebEngineNavigationRequest.IgnoreRequest
                if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
                    Qt.openUrlExternally(request.url)
            }

            onNewViewRequested: {
                if (isWebAddress(request.requestedUrl))
                    Qt.openUrlExternally(request.requestedUrl)
            }
        }
    }
}
