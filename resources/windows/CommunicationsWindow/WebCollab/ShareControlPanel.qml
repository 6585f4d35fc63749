import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// "Share Controls": floats on top while the user shares. Dragged anywhere, resized by the handle
// in its bottom-right corner; its size is kept for the next share.
Rectangle {
    id: container
    objectName: "shareControlPanel"

    readonly property QtObject session: rootWindow.session
    readonly property QtObject webcollab: session ? session.webcollab : null
    readonly property QtObject yrmHandler: session ? session.yrmHandler : null
    readonly property int shareState: webcollab ? webcollab.state : 0
    readonly property bool sharing: shareState === WebcollabNew.Sharing
    // Something is shared, running or paused: there is a picture of it.
    readonly property bool shared: sharing || shareState === WebcollabNew.SharePaused
    readonly property bool preparing: webcollab !== null && webcollab.preparingShare
    readonly property bool previewShown: webcollab !== null && webcollab.previewEnabled
    readonly property bool controlsEnabled: yrmHandler !== null && !yrmHandler.isActive
                                            && shareState !== WebcollabNew.Reconnecting && !preparing
    property size previousSize: rootWindow.getPreviousSize()

    width: 250
    height: 240
    color: newZorvStyle.getColor("ContentBackground")
    border.width: 1
    border.color: newZorvStyle.getColor("Separators")

    readonly property int margin: 10
    readonly property int spacing: 6
    // Without the preview the panel is as tall as what it shows; with it, the preview takes what
    // the user's size leaves.
    readonly property real heightWithoutPreview: header.height + controls.height + 2 * margin + spacing

    function applySize(requested) {
        var bounded = rootWindow.boundedSize(requested, previewShown)
        width = bounded.width
        height = previewShown ? Math.max(bounded.height, heightWithoutPreview + 2 * spacing) : heightWithoutPreview
    }

    onHeightWithoutPreviewChanged: {
        if (!previewShown)
            height = heightWithoutPreview
    }

    Component.onCompleted: {
        if (previewShown && previousSize.width > 0 && previousSize.height > 0)
            applySize(previousSize)
        else
            applySize(Qt.size(0, 0))
    }

    function togglePause() {
        if (sharing)
            webcollab.stopShare()
        else if (yrmHandler.isSessionOwner)
            yrmHandler.startShare()
        else
            yrmHandler.requestSharePass()
    }

    function togglePreview() {
        var remembered = previousSize
        previousSize = Qt.size(width, height)
        webcollab.previewEnabled = !webcollab.previewEnabled
        applySize(remembered.width > 0 ? remembered : Qt.size(0, 0))
        rootWindow.ensurePanelFitsScreen(Qt.size(width, height))
    }

    // Dragging anywhere moves the panel.
    MouseArea {
        property point pressedAt
        anchors.fill: parent
        onPressed: pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: rootWindow.moveBy(mouse.x - pressedAt.x, mouse.y - pressedAt.y)
    }

    Column {
        id: header
        x: container.margin
        y: container.margin
        width: parent.width - 2 * container.margin
        spacing: container.spacing

        Text {
            objectName: "shareStatus"
            width: parent.width
            text: (container.shareState === WebcollabNew.SharePaused ? qsTr("Sharing Paused")
                   : container.sharing ? qsTr("Now Sharing") : qsTr("Preparing...")) + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            font.weight: Font.Medium
        }
        Text {
            width: parent.width
            text: qsTr("to %1").arg(rootWindow.sessionTitle) + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
        }
    }

    Rectangle {
        objectName: "sharePreviewFrame"
        anchors.top: header.bottom
        anchors.topMargin: container.spacing
        anchors.bottom: controls.top
        anchors.bottomMargin: container.spacing
        anchors.left: header.left
        anchors.right: header.right
        visible: container.previewShown && height > 0
        color: newZorvStyle.getColor("CallBackground")

        Image {
            objectName: "sharePreviewImage"
            anchors.fill: parent
            anchors.margins: 2
            cache: false
            fillMode: Image.PreserveAspectFit
            source: container.webcollab !== null && container.previewShown && container.shared
                    ? "image://previews/sharepreview/" + encodeURIComponent(container.webcollab.shareId) + "/"
                      + container.webcollab.sharePreviewId
                    : ""
        }
        MouseArea {
            anchors.fill: parent
            enabled: !container.preparing
            onClicked: container.togglePause()
        }
    }

    // The buttons keep to the bottom edge; the longest captions get a row of their own.
    Column {
        id: controls
        objectName: "shareControls"
        anchors.left: header.left
        anchors.right: header.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: container.margin
        spacing: container.spacing

        Row {
            spacing: container.spacing

            Button {
                objectName: "pauseShareButton"
                width: (controls.width - container.spacing) / 2
                height: 26
                theme: newZorvStyle
                primary: false
                enabled: container.controlsEnabled
                text: (container.sharing ? qsTr("Pause Sharing") : qsTr("Resume Sharing")) + rootWindow.languageChangeProperty
                onClicked: container.togglePause()
            }
            Button {
                objectName: "stopShareButton"
                width: (controls.width - container.spacing) / 2
                height: 26
                theme: newZorvStyle
                enabled: container.controlsEnabled
                text: qsTr("Stop Sharing") + rootWindow.languageChangeProperty
                onClicked: container.webcollab.stop()
            }
        }
        Button {
            objectName: "switchShareButton"
            width: controls.width
            height: 26
            theme: newZorvStyle
            primary: false
            enabled: container.controlsEnabled
            text: qsTr("Switch Which App to Share") + rootWindow.languageChangeProperty
            onClicked: rootWindow.showShareSelector()
        }
        Button {
            objectName: "previewShareButton"
            width: controls.width
            height: 26
            theme: newZorvStyle
            primary: false
            enabled: !container.preparing
            text: (container.previewShown ? qsTr("Hide Preview") : qsTr("Preview")) + rootWindow.languageChangeProperty
            onClicked: container.togglePreview()
        }
        Button {
            objectName: "muteShareButton"
            width: controls.width
            height: 26
            theme: newZorvStyle
            primary: false
            visible: rootWindow.muteAvailable
            enabled: rootWindow.callConnected && !container.preparing
            text: (rootWindow.microphoneMuted ? qsTr("Unmute Microphone") : qsTr("Mute Microphone"))
                  + rootWindow.languageChangeProperty
            onClicked: rootWindow.toggleMicrophone()
        }
    }

    // The resize handle.
    Rectangle {
        objectName: "resizeHandle"
        width: 12
        height: 12
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: newZorvStyle.getColor("Separators")

        MouseArea {
            property point pressedAt
            anchors.fill: parent
            cursorShape: Qt.SizeFDiagCursor
            onPressed: pressedAt = Qt.point(mouse.x, mouse.y)
            onPositionChanged: container.applySize(Qt.size(container.width + mouse.x - pressedAt.x,
                                                           container.height + mouse.y - pressedAt.y))
        }
    }
}
