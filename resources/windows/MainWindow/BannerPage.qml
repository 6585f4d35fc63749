import QtQuick 2.5
import QtWebEngine 1.10
import "../CommunicationsWindow"

// The banner's web page. A file of its own, so that the web engine loads only once a banner shows:
// the main window of an account without one never pays for it.
ProviderWebView {
    id: view
    objectName: "bannerWebView"

    // The page finished loading; ok is false when it failed.
    signal loadFinished(bool ok)

    backgroundColor: newZorvStyle.getColor("ContentBackground")
    storageName: "Banner"

    onLoadingChanged: {
        if (loadRequest.status === WebEngineView.LoadSucceededStatus)
            view.loadFinished(true)
        else if (loadRequest.status === WebEngineView.LoadFailedStatus)
            view.loadFinished(false)
    }
}
