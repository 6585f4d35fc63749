import QtQuick 2.5
import QtWebEngine 1.10

// The banner's web page. A file of its own, so that the web engine loads only once a banner shows:
// the main window of an account without one never pays for it.
WebEngineView {
    id: view
    objectName: "bannerWebView"

    // The configuration's banner: where the page comes from and which of its links stay in it.
    property QtObject bannerLoader: null

    // The page finished loading; ok is false when it failed.
    signal loadFinished(bool ok)

    url: bannerLoader !== null ? bannerLoader.url : ""
    backgroundColor: newZorvStyle.getColor("ContentBackground")
    profile: WebEngineProfile {
        storageName: "Banner"
        offTheRecord: true
        // The sites learn which program asks, as from the program's other requests.
        httpUserAgent: qmlHelper.createWebEngineUserAgent(WebEngine.defaultProfile.httpUserAgent)
    }

    function isWebAddress(url) {
        var text = url.toString()
        return text.indexOf("https://") === 0 || text.indexOf("http://") === 0
    }

    onLoadingChanged: {
        if (loadRequest.status === WebEngineView.LoadSucceededStatus)
            view.loadFinished(true)
        else if (loadRequest.status === WebEngineView.LoadFailedStatus)
            view.loadFinished(false)
    }

    // The banner stays on its own site: what the user clicks elsewhere opens in the browser.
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
        if (!request.isMainFrame || (bannerLoader !== null && bannerLoader.staysInView(request.url)))
            return
        request.action = WebEngineNavigationRequest.IgnoreRequest
        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
            qmlHelper.openLink(request.url)
    }

    onNewViewRequested: {
        if (isWebAddress(request.requestedUrl))
            qmlHelper.openLink(request.requestedUrl)
    }
}
