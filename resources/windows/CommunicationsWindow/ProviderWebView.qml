import QtQuick 2.5
import QtWebEngine 1.10

// A page of the service provider: the hub, beside a conversation or as a view of the main window, and
// the banner above the main window's lists. The page stays on its own site: a hub link the user
// clicks is a command for the program, and a link elsewhere opens in the user's browser.
WebEngineView {
    id: page

    // Where the page comes from and which of its links stay in the view.
    property QtObject loader: null
    // The name of the page's own store, apart from every other page's.
    property string storageName: ""

    url: loader !== null ? loader.url : ""
    profile: WebEngineProfile {
        storageName: page.storageName
        offTheRecord: true
        // The sites learn which program asks, as from the program's other requests.
        httpUserAgent: qmlHelper.createWebEngineUserAgent(WebEngine.defaultProfile.httpUserAgent)
    }

    function isWebAddress(url) {
        var text = url.toString()
        return text.indexOf("https://") === 0 || text.indexOf("http://") === 0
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
        // Frames inside the page may show other sites; the page itself stays the provider's.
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
}
