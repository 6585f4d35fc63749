import QtQuick 2.5
import QtWebEngine 1.10

// The hub's page. It receives the session's context document as a message each time the document
// changes; the page may navigate on the web only.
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
    }

    function isWebAddress(url) {
        var text = url.toString()
        return text.indexOf("https://") === 0 || text.indexOf("http://") === 0
    }

    function postContext() {
        if (uiData === null || loading)
            return
        var json = uiData.contextualJson
        if (json === "")
            return
        // The document travels as a string literal, never as code.
        runJavaScript("window.postMessage(" + JSON.stringify(json) + ", \"*\");")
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
        if (!isWebAddress(request.url))
            request.action = WebEngineNavigationRequest.IgnoreRequest
    }

    // Links that want a window of their own go to the user's browser.
    onNewViewRequested: {
        if (isWebAddress(request.requestedUrl))
            Qt.openUrlExternally(request.requestedUrl)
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
