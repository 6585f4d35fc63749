import QtQuick 2.5
import Kelvandor 2.0

// The floating preview of the target the pointer rests on in the share selector.
Rectangle {
    id: root
    objectName: "shareSelectorTooltip"

    readonly property QtObject target: rootWindow.previewTarget
    readonly property string targetName: target !== null ? target.name : ""
    readonly property string applicationName: target !== null && target.applicationName !== undefined
                                              ? target.applicationName : ""
    property bool loading: false
    property bool failed: false

    width: 400
    height: image.imageLoaded ? 350 : names.height + 20
    color: newZorvStyle.getColor("ContentBackground")
    border.width: 1
    border.color: newZorvStyle.getColor("Separators")

    function load() {
        loading = target !== null
        failed = false
        if (target === null)
            return
        // A single window has no scraping target of its own: its id names it.
        if (target.windowId !== undefined)
            image.loadWindowImage(target.windowId)
        else if (target.type === ScrapingObject.Application)
            image.loadApplicationImage(target.scrapingTarget)
        else
            image.loadDisplayImage(target.scrapingTarget)
    }

    onTargetChanged: load()
    Component.onCompleted: load()

    Column {
        id: names
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 4

        Text {
            width: parent.width
            visible: text !== ""
            text: root.applicationName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            font.weight: Font.Medium
        }
        Text {
            width: parent.width
            text: root.targetName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
        }
        Text {
            objectName: "tooltipStatus"
            width: parent.width
            visible: root.loading || root.failed
            text: (root.failed ? (rootWindow.isAeroSupported && !rootWindow.isAeroEnabled
                                  ? qsTr("%1 cannot be shared because the application window is minimized, not compatible with application share or Aero is disabled on your Windows 7. Try to expand the application window, select display to share or enable Aero.")
                                  : qsTr("%1 cannot be shared because the application window is minimized or not compatible with application share. Try to expand the application window or select display to share.")).arg(root.targetName)
                               : qsTr("Loading Preview")) + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.failed ? newZorvStyle.getColor("ErrorText") : newZorvStyle.getColor("TertiaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
        }
    }

    FutureImage {
        id: image
        anchors.top: names.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        visible: imageLoaded
        onLoadingSuccess: root.loading = false
        onLoadingFailed: {
            root.loading = false
            root.failed = true
        }
    }
}
