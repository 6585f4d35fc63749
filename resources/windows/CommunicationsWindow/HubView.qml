import QtQuick 2.5
import QtWebEngine 1.10

// The hub's page. It receives the session's context document as a message each time the document
// changes, addressed to the hub's own origin so that no other site loaded in the view can read it.
// The view stays on the hub's host: a link elsewhere opens in the user's browser.
WebEngineView {
    id: view
    objectName: "hubWebView"

    property QtObject uiData: null
    property QtObject loader: null
    property bool pageFailed: false
    // The first load after an address change announces the document even when it is unchanged.
    property bool firstLoad: true

    url: loader !== null ? loader.url : ""
    onUrlChanged: firstLoad = true

    profile: WebEngineProfile {
        storageName: "Hub"
        offTheRecord: true
        // The sites learn which program asks, as from the program's other requests.
        httpUserAgent: qmlHelper.createWebEngineUserAgent(WebEngine.defaultProfile.httpUserAgent)
    }

    function isWebAddress(url) {
        var text = url.toString()
        return text.indexOf("https://") === 0 || text.indexOf("http://") === 0
    }

    function postContext() {
        if (uiData === null || loader === null || loading)
            return
        var json = uiData.contextualJson
        var origin = loader.origin
        if (json === "" || origin === "")
            return
        // The document and the origin travel as string literals, never as code.
        runJavaScript("window.postMessage(" + JSON.stringify(json) + ", " + JSON.stringify(origin) + ");")
    }

    onLoadingChanged: {
        if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
            pageFailed = false
            if (uiData !== null) {
                var notify = firstLoad
                firstLoad = false
                uiData.initializeHubJson(notify)
            }
        } else if (loadRequest.status === WebEngineView.LoadFailedStatus) {
            pageFailed = true
        }
    }

    onNavigationRequested: {
        // A hub link is a command for the program, never a page: the one the user clicks is relayed.
        if (request.url.toString().indexOf("hub:") === 0) {
            request.action = WebEngineNavigationRequest.IgnoreRequest
            if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
                qmlHelper.customHubUrlClicked(request.url.toString())
            return
        }
        if (!isWebAddress(request.url)) {
            request.action = WebEngineNavigationRequest.IgnoreRequest
            return
        }
        // Frames inside the page may show other sites; the page itself stays the hub's.
        if (!request.isMainFrame || (loader !== null && loader.staysInView(request.url)))
            return
        request.action = WebEngineNavigationRequest.IgnoreRequest
        // Only what the user clicked goes to the browser, never where a script or a redirect leads.
        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
            qmlHelper.openLink(request.url)
    }

    // Links that want a window of their own go to the user's browser.
    onNewViewRequested: {
        if (isWebAddress(request.requestedUrl))
            qmlHelper.openLink(request.requestedUrl)
    }

    Connections {
        target: view.uiData
        function onContextualJsonChanged() { view.postContext() }
        // A page loaded again has lost what it was told: it is told again.
        function onReloadComponent() {
            view.firstLoad = true
            view.reload()
        }
    }
}
