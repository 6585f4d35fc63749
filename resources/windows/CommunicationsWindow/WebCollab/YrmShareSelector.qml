import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// "Share": what to share in the session, a display, an application or a single window, with a live
// preview of the chosen one. Start Sharing starts the share, or asks the session's owner for the right to share.
Rectangle {
    id: root
    objectName: "shareSelector"

    readonly property QtObject session: rootWindow.session
    readonly property QtObject webcollab: session ? session.webcollab : null
    readonly property QtObject handler: session ? session.yrmHandler : null
    readonly property QtObject windowModel: webcollab ? webcollab.windowModel : null
    property QtObject selected: null
    readonly property bool sharingDisabled: session !== null && session.isGroup && !session.isSessionOwner
                                            && handler !== null && !handler.isParticipantShareEnabled

    width: 653
    height: 560
    color: newZorvStyle.getColor("ContentBackground")
    focus: true

    Component.onCompleted: {
        if (webcollab === null)
            return
        if (!webcollab.canStart)
            webcollab.setDefaultScraper()
        webcollab.setAero(false)
        selected = webcollab.currentScraper
    }

    Connections {
        target: root.webcollab
        function onCurrentScraperChanged() { root.selected = root.webcollab.currentScraper }
    }

    onSelectedChanged: if (selected !== null) preview.loadFromScraper(selected)

    function choose(scraper) {
        if (windowModel !== null)
            windowModel.unSelectWindows()
        selected = scraper
    }

    // A single window is shared through the window model's scraper, which takes the chosen window
    // once sharing starts; until then the preview shows the window itself.
    function chooseWindow(windowId) {
        windowModel.unSelectWindows()
        windowModel.selectWindow(windowId, true)
        selected = windowModel.windowScraper
        preview.loadWindowImage(windowId)
    }

    function start() {
        if (!startButton.enabled || selected === null)
            return
        webcollab.currentScraper = selected
        if (windowModel !== null && selected === windowModel.windowScraper)
            windowModel.setWindowsForScraping()
        console.log("Scraper being shared is: " + selected.name)
        if (handler.isSessionOwner)
            handler.startShare()
        else
            handler.requestSharePass()
        rootWindow.accepted()
    }

    function cancel() {
        rootWindow.reEnableAero()
        if (windowModel !== null) {
            windowModel.rollBackWindowSelection()
            if (webcollab.currentScraper === windowModel.windowScraper)
                windowModel.setWindowsForScraping()
        }
        rootWindow.cancelled()
    }

    function displayName(scraper) {
        return scraper.useStaticName ? qsTr("Display %1").arg(scraper.name) + rootWindow.languageChangeProperty
                                     : scraper.name
    }

    Keys.onEscapePressed: cancel()

    Column {
        id: content
        anchors.fill: parent
        anchors.margins: 10
        anchors.bottomMargin: 50
        spacing: 8
        visible: !root.sharingDisabled

        Text {
            text: qsTr("Preview") + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            font.weight: Font.Medium
        }

        Rectangle {
            width: parent.width
            height: 185
            color: newZorvStyle.getColor("CallBackground")

            FutureImage {
                id: preview
                objectName: "sharePreview"
                anchors.fill: parent
                anchors.margins: 4
                reloadInterval: 400
            }
            Text {
                anchors.centerIn: parent
                visible: !preview.imageLoaded
                text: qsTr("Loading Preview") + rootWindow.languageChangeProperty
                textFormat: Text.PlainText
                color: newZorvStyle.getColor("CallBackgroundText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            }
        }

        Text {
            text: qsTr("Select Display or Application") + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            font.weight: Font.Medium
        }

        Row {
            width: parent.width
            height: 95
            spacing: 10

            GridView {
                id: displays
                objectName: "displayGrid"
                readonly property bool single: count <= 1
                width: single ? 85 : 170
                height: parent.height
                cellWidth: 85
                cellHeight: 85
                clip: true
                interactive: false
                model: root.webcollab ? root.webcollab.displayScraperModel : null
                delegate: TargetCell {
                    objectName: "displayCell"
                    target: scrapingObject
                    selectable: true
                    thumbnail: "image://previews/displays/" + scrapingObject.scrapingTarget
                    title: root.displayName(scrapingObject)
                    selected: root.selected === scrapingObject
                    Accessible.name: qsTr("Share display: %1 %2").arg(title)
                                     .arg(selected ? qsTr("Selected") : "") + rootWindow.languageChangeProperty
                    onChosen: root.choose(scrapingObject)
                }
            }

            Rectangle {
                width: 1
                height: parent.height
                color: newZorvStyle.getColor("Separators")
            }

            Item {
                width: parent.width - displays.width - 21
                height: parent.height

                GridView {
                    id: applications
                    objectName: "applicationGrid"
                    anchors.fill: parent
                    cellWidth: 60
                    cellHeight: 85
                    clip: true
                    model: root.webcollab ? root.webcollab.applicationScraperModel : null
                    delegate: TargetCell {
                        id: appCell
                        objectName: "applicationCell"
                        width: 60
                        target: scrapingObject
                        selectable: false
                        thumbnail: "image://previews/appicons/" + scrapingObject.scrapingTarget
                        title: scrapingObject.name
                        selected: root.selected === scrapingObject
                        Accessible.name: qsTr("Share application: %1 %2").arg(title)
                                         .arg(selected ? qsTr("Selected") : "") + rootWindow.languageChangeProperty
                        onChosen: {
                            if (selectable)
                                root.choose(scrapingObject)
                            else
                                rootWindow.showTooltip(scrapingObject)
                        }

                        // Only an application whose picture can be taken can be shared.
                        FutureImage {
                            id: probe
                            visible: false
                            width: 1
                            height: 1
                            Component.onCompleted: loadApplicationImage(scrapingObject.scrapingTarget)
                            onLoadingSuccess: appCell.selectable = true
                            onLoadingFailed: {
                                appCell.selectable = false
                                if (root.selected === scrapingObject)
                                    root.webcollab.setDefaultScraper()
                            }
                        }
                    }
                }

                Text {
                    anchors.fill: parent
                    anchors.margins: 6
                    visible: applications.count === 0
                    text: qsTr("You can also select to share only a single app. Launch one now to see that option here.")
                          + rootWindow.languageChangeProperty
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: newZorvStyle.getColor("SecondaryContentText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.body
                }
            }
        }

        Text {
            text: qsTr("Or a Single Window") + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            color: newZorvStyle.getColor("PrimaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            font.weight: Font.Medium
        }

        GridView {
            id: windows
            objectName: "windowGrid"
            width: parent.width
            height: 95
            cellWidth: 85
            cellHeight: 85
            clip: true
            flow: GridView.FlowTopToBottom
            model: root.windowModel
            delegate: TargetCell {
                objectName: "windowCell"
                target: windowInformation
                selectable: true
                thumbnail: "image://previews/windows/" + windowInformation.windowId
                title: windowInformation.name
                selected: model.selected && root.windowModel !== null && root.selected === root.windowModel.windowScraper
                Accessible.name: qsTr("Share window: %1 %2").arg(title)
                                 .arg(selected ? qsTr("Selected") : "") + rootWindow.languageChangeProperty
                onChosen: root.chooseWindow(windowInformation.windowId)
            }

            Text {
                anchors.fill: parent
                anchors.margins: 6
                visible: windows.count === 0
                text: qsTr("No window can be shared on its own now.") + rootWindow.languageChangeProperty
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.body
            }
        }

        Text {
            width: parent.width
            text: qsTr("Note: Minimized windows cannot be shared. Re-open window to select it.")
                  + rootWindow.languageChangeProperty
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: newZorvStyle.getColor("TertiaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.body
        }
    }

    Text {
        objectName: "sharingDisabledText"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.sharingDisabled
        text: qsTr("Owner has disabled sharing for participants. Sharing is view only.") + rootWindow.languageChangeProperty
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: newZorvStyle.getColor("ErrorText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 10

        Button {
            id: startButton
            objectName: "startSharingButton"
            width: Math.max(100, implicitWidth)
            height: 30
            theme: newZorvStyle
            text: qsTr("Start Sharing") + rootWindow.languageChangeProperty
            enabled: root.webcollab !== null && root.webcollab.canStart && !root.sharingDisabled
                     && root.selected !== null
            onClicked: root.start()
        }
        Button {
            objectName: "cancelSharingButton"
            width: Math.max(100, implicitWidth)
            height: 30
            theme: newZorvStyle
            primary: false
            text: qsTr("Cancel") + rootWindow.languageChangeProperty
            onClicked: root.cancel()
        }
    }
}
