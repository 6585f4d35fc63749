import QtQuick 2.5
import QtWebEngine 1.10

// The page of a web link shown inside the main window; its cookies and cache outlive the session.
WebEngineView {
    id: view
    objectName: "webButtonWebView"
    url: rootWindow.webButtonUiHelper !== null ? rootWindow.webButtonUiHelper.url : ""
    profile: WebEngineProfile {
        storageName: "WebButton"
        offTheRecord: false
        persistentStoragePath: rootWindow.webCachePath
        cachePath: rootWindow.webCachePath
        persistentCookiesPolicy: WebEngineProfile.AllowPersistentCookies
        // The sites learn which program asks, as from the program's other requests.
        httpUserAgent: qmlHelper.createWebEngineUserAgent(WebEngine.defaultProfile.httpUserAgent)
    }

    // A link of the program's own scheme is for the program, never a page: the one the user clicks
    // is handed on to join what it names.
    onNavigationRequested: {
        var helper = rootWindow.webButtonUiHelper
        if (helper === null || !helper.isZorv(request.url.toString()))
            return
        request.action = WebEngineNavigationRequest.IgnoreRequest
        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation)
            helper.zorvLinkClicked(request.url.toString())
    }
}
