import QtQuick 2.5
import QtWebEngine 1.10

// The hub's page. It receives the session's context document as a message each time the document
// changes, addressed to the hub's own origin so that no other site loaded in the view can read it.
ProviderWebView {
    id: view
    objectName: "hubWebView"

    property QtObject uiData: null
    property bool pageFailed: false
    // The first load after an address change announces the document even when it is unchanged.
    property bool firstLoad: true

    onUrlChanged: firstLoad = true

    storageName: "Hub"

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
