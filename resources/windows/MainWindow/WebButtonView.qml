import QtQuick 2.15
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The web button's view: the configured page inside the window, or the groups of links the server
// gives, opened with a double click (or Return) where each link is meant to open.
FocusScope {
    id: root

    readonly property QtObject handler: rootWindow.webButtonHandler
    readonly property QtObject helper: rootWindow.webButtonUiHelper
    readonly property bool ready: handler !== null && handler.ready
    readonly property bool direct: ready && handler.direct
    // The direct link opens inside the window: the view is its page.
    readonly property bool directPage: direct && handler.targetMain && helper.delegatesLocallyAllowed(handler.configUrl)
                                       && !helper.isZorv(handler.configUrl)
    // A link of the list that opened inside the window; Back returns to the list.
    property bool listPageShown: false
    readonly property bool pageShown: directPage || listPageShown

    function openDirect() {
        if (direct)
            helper.handleLink(handler.configUrl, handler.targetMain && helper.delegatesLocallyAllowed(handler.configUrl))
    }

    function openLink(url, targetMain) {
        var inWindow = targetMain && helper.delegatesLocallyAllowed(url)
        helper.handleLink(url, inWindow)
        if (inWindow && !helper.isZorv(url))
            listPageShown = true
    }

    function reload() {
        if (helper.isLoginTokenRequired(helper.unresolvedUrl))
            helper.handleLink(helper.unresolvedUrl, true)
        else if (page.item !== null)
            page.item.reload()
    }

    onVisibleChanged: {
        if (visible && directPage)
            openDirect()
    }
    onDirectPageChanged: {
        if (visible && directPage)
            openDirect()
    }

    Text {
        objectName: "webButtonStatus"
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        visible: text.length > 0
        textFormat: Text.PlainText
        text: {
            var language = rootWindow.languageChangeProperty
            if (root.handler === null)
                return qsTr("No web links are set up.") + language
            if (!root.ready)
                return qsTr("Loading web links…") + language
            if (root.handler.error !== 0)
                return root.helper.getTooltip(root.handler.error) + language
            if (root.direct && !root.directPage)
                return qsTr("The web link opens outside this window.") + language
            return ""
        }
        color: newZorvStyle.getColor("TertiaryContentText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
    }

    ListView {
        id: links
        objectName: "webLinksList"
        anchors.fill: parent
        clip: true
        focus: true
        visible: root.ready && !root.direct && !root.pageShown
        keyNavigationWraps: false
        model: root.ready ? root.handler.linkGroups : null
        currentIndex: -1

        delegate: Column {
            id: group
            width: links.width
            readonly property string groupName: model.name
            readonly property var groupLinks: model.linkList

            Text {
                width: parent.width
                leftPadding: 12
                topPadding: 8
                bottomPadding: 4
                textFormat: Text.PlainText
                text: group.groupName
                elide: Text.ElideRight
                color: newZorvStyle.getColor("SecondaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.small
                font.weight: Font.DemiBold
            }

            Repeater {
                model: group.groupLinks
                delegate: Rectangle {
                    id: link
                    objectName: "webLink_" + modelData.name
                    width: group.width
                    height: 30
                    readonly property string url: modelData.url
                    readonly property bool targetMain: modelData.targetMain
                    color: linkMouse.containsMouse || activeFocus ? newZorvStyle.getColor("HighlightBackground")
                                                                  : "transparent"
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Link
                    Accessible.name: modelData.name
                    Keys.onReturnPressed: root.openLink(url, targetMain)

                    Text {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 24
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData.name
                        elide: Text.ElideRight
                        color: newZorvStyle.getColor("PrimaryContentText")
                        font.family: newZorvStyle.fontFamily
                        font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                    }

                    MouseArea {
                        id: linkMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: link.forceActiveFocus()
                        onDoubleClicked: root.openLink(link.url, link.targetMain)
                    }
                }
            }
        }
    }

    Item {
        id: pageBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.pageShown ? 32 : 0
        visible: root.pageShown

        Button {
            objectName: "webLinksBackButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 24
            visible: root.listPageShown
            primary: false
            theme: newZorvStyle
            text: qsTr("Back") + rootWindow.languageChangeProperty
            onClicked: root.listPageShown = false
        }

        Button {
            objectName: "webLinksReloadButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 24
            primary: false
            theme: newZorvStyle
            text: qsTr("Reload") + rootWindow.languageChangeProperty
            onClicked: root.reload()
        }
    }

    // The web engine loads only once a page is to be shown.
    Loader {
        id: page
        objectName: "webButtonPage"
        anchors.top: pageBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: root.pageShown && root.helper !== null && root.helper.url.length > 0
        visible: root.pageShown
        source: "WebButtonPage.qml"
    }
}
