import QtQuick 2.5
import QtQuick.Window 2.2
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// The preferences: a selector of the model's pages above the sections of the active page. The
// model (Utils::Settings::SettingsModel) keeps which page is active; the view only asks for pages.
FocusScope {
    id: root

    property QtObject model: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }

    readonly property QtObject activePage: model ? model.activePage : null
    readonly property bool pageListOpen: pageList.visible

    readonly property int rowHeight: 30
    readonly property int maxVisibleRows: 10

    implicitWidth: 360
    implicitHeight: 480

    function colorOf(name) {
        return theme ? theme.getColor(name) : "transparent"
    }

    function choosePage(type) {
        closePageList()
        content.contentY = 0
        if (model)
            model.activatePage(type)
    }

    function openPageList() {
        if (pageListView.count > 0)
            pageList.visible = true
    }

    function closePageList() {
        pageList.visible = false
    }

    function stepPage(type) {
        if (type !== SettingsPageType.Invalid)
            choosePage(type)
    }

    // Brings a section into view when it asks for it: its top just below the view's top, or the
    // whole end of the content when the section is the last thing there.
    function showSection(section) {
        if (content.contentHeight <= content.height)
            return
        var end = content.contentHeight - content.height
        if (section.y + section.height < content.contentHeight)
            content.contentY = Math.max(0, Math.min(end, section.y - 5))
        if (content.contentHeight - section.y < content.height)
            content.contentY = end
    }

    Component.onCompleted: {
        if (model)
            model.activatePage(activePage ? activePage.type : SettingsPageType.General)
    }
    Component.onDestruction: {
        if (model)
            model.activatePage(SettingsPageType.Invalid)
    }

    function isInContent(item) {
        for (var candidate = item; candidate; candidate = candidate.parent) {
            if (candidate === content.contentItem)
                return true
        }
        return false
    }

    // Keeps the control with the keyboard focus 20 pixels clear of the top and 50 of the bottom.
    function keepInView(item) {
        if (!item || !isInContent(item))
            return
        var top = item.mapToItem(content.contentItem, 0, 0).y
        var bottom = top + item.height
        var y = content.contentY
        if (bottom + 50 > y + content.height)
            y = bottom + 50 - content.height
        if (top - 20 < y)
            y = top - 20
        content.contentY = Math.max(0, Math.min(y, content.contentHeight - content.height))
    }

    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            root.keepInView(root.Window.window.activeFocusItem)
        }
    }

    Keys.onPressed: {
        if (pageList.visible) {
            if (event.key === Qt.Key_Escape) {
                closePageList()
                event.accepted = true
            } else if (event.key === Qt.Key_Down) {
                pageListView.incrementCurrentIndex()
                event.accepted = true
            } else if (event.key === Qt.Key_Up) {
                pageListView.decrementCurrentIndex()
                event.accepted = true
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                if (pageListView.currentItem)
                    choosePage(pageListView.currentItem.pageType)
                event.accepted = true
            }
            return
        }
        if (!selector.activeFocus || !model)
            return
        if (event.key === Qt.Key_Down) {
            stepPage(model.nextPageType())
            event.accepted = true
        } else if (event.key === Qt.Key_Up) {
            stepPage(model.prevPageType())
            event.accepted = true
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            openPageList()
            event.accepted = true
        }
    }

    Rectangle {
        id: selector
        objectName: "pageSelector"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
        // A title that wraps in a narrow view keeps its lines inside.
        height: Math.max(40, selectorTitle.implicitHeight + 12)
        radius: 6
        focus: true
        activeFocusOnTab: true
        color: selectorMouse.containsMouse ? root.style.listHovered : root.style.background
        border.width: selector.activeFocus ? 2 : 1
        border.color: selector.activeFocus ? root.style.focusBorder : root.style.border

        Accessible.role: Accessible.ComboBox
        Accessible.name: selectorTitle.text

        readonly property string title: root.activePage ? root.activePage.title : ""

        Image {
            id: selectorIcon
            objectName: "pageSelectorIcon"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            source: root.activePage ? root.activePage.iconBase + "_normal.png" : ""
            visible: status === Image.Ready
        }

        Text {
            id: selectorTitle
            objectName: "pageSelectorTitle"
            anchors.left: selectorIcon.visible ? selectorIcon.right : parent.left
            anchors.leftMargin: selectorIcon.visible ? 10 : 14
            anchors.right: arrow.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: selector.title
            font.family: root.style.fontFamily
            font.pixelSize: root.style.fontSize("emphasis")
            font.weight: Font.Medium
            color: root.style.text
        }

        DropDownArrow {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            open: root.pageListOpen
            color: root.style.indicator
        }

        MouseArea {
            id: selectorMouse
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                selector.forceActiveFocus()
                if (root.pageListOpen)
                    root.closePageList()
                else
                    root.openPageList()
            }
        }
    }

    Flickable {
        id: content
        objectName: "preferencesContent"
        anchors.top: selector.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: sectionsColumn.height + 12
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sectionsColumn
            x: 12
            width: content.width - 24
            spacing: 10

            Repeater {
                model: root.activePage ? root.activePage.sections : []
                delegate: Rectangle {
                    id: sectionFrame
                    objectName: "settingsSection"
                    width: sectionsColumn.width
                    visible: modelData.visible
                    // A drop-down's open list reaches over the sections below, which are drawn later.
                    property int openPopups: 0
                    z: openPopups > 0 ? 1 : 0
                    height: visible ? sectionBody.height + 28 : 0
                    radius: 8
                    color: root.colorOf("ContentBackground")
                    border.width: 1
                    border.color: root.colorOf("Separators")

                    Connections {
                        target: modelData
                        function onActivated() {
                            var next = sectionFrame.nextItemInFocusChain(true)
                            if (next && root.isInContent(next))
                                next.forceActiveFocus()
                            root.showSection(sectionFrame)
                        }
                    }

                    Column {
                        id: sectionBody
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 10

                        Text {
                            width: parent.width
                            visible: text !== ""
                            textFormat: Text.PlainText
                            text: modelData.header
                            wrapMode: Text.WordWrap
                            font.family: root.style.fontFamily
                            font.pixelSize: root.style.fontSize("bodyLarge")
                            font.weight: Font.DemiBold
                            color: root.colorOf("SecondaryContentText")
                        }

                        Repeater {
                            model: modelData.items
                            delegate: SettingsItemDelegate {
                                width: sectionBody.width
                                settingsItem: modelData
                                theme: root.theme
                                z: popupOpen ? 1 : 0
                                onPopupOpenChanged: sectionFrame.openPopups += popupOpen ? 1 : -1
                            }
                        }
                    }
                }
            }
        }
    }

    ScrollBar {
        objectName: "preferencesScrollBar"
        anchors.top: content.top
        anchors.bottom: content.bottom
        anchors.right: content.right
        flickable: content
        theme: root.theme
    }

    // A press anywhere outside the list closes it, and still acts where it lands; the selector
    // toggles the list itself.
    OutsideItemPressArea {
        id: outsidePress
        parent: root.Window.contentItem
        anchors.fill: parent
        visible: root.pageListOpen
        item: pageList
        onPressOutsideItem: {
            var onSelector = selector.mapFromItem(outsidePress, pos.x, pos.y)
            if (!selector.contains(Qt.point(onSelector.x, onSelector.y)))
                root.closePageList()
        }
        onWindowDeactivated: root.closePageList()
    }

    Rectangle {
        id: pageList
        objectName: "pageList"
        anchors.top: selector.bottom
        anchors.topMargin: 4
        anchors.left: selector.left
        anchors.right: selector.right
        height: Math.min(pageListView.count, root.maxVisibleRows) * root.rowHeight + 2
        visible: false
        radius: 6
        color: root.style.listBackground
        border.width: 1
        border.color: root.style.listBorder

        onVisibleChanged: {
            if (!visible)
                return
            for (var i = 0; i < pageListView.count; ++i) {
                pageListView.currentIndex = i
                if (pageListView.currentItem && pageListView.currentItem.active)
                    break
            }
            pageListView.positionViewAtIndex(pageListView.currentIndex, ListView.Contain)
        }

        ListView {
            id: pageListView
            objectName: "pageListView"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: root.model
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0

            delegate: Rectangle {
                readonly property int pageType: model.type
                readonly property bool active: model.active
                width: pageListView.width
                height: root.rowHeight
                color: ListView.isCurrentItem || rowMouse.containsMouse ? root.style.listHovered : "transparent"

                Image {
                    id: rowIcon
                    objectName: "pageListIcon"
                    anchors.left: parent.left
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    sourceSize: Qt.size(36, 36)
                    source: model.iconBase + (parent.active ? "_list_active.png" : "_list_normal.png")
                }

                Text {
                    objectName: "pageListTitle"
                    anchors.left: rowIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    text: model.title
                    font.family: root.style.fontFamily
                    font.pixelSize: root.style.fontSize("bodyLarge")
                    font.weight: parent.active ? Font.DemiBold : Font.Normal
                    color: parent.active ? root.style.focusBorder : root.style.listText
                }

                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: root.choosePage(parent.pageType)
                }
            }
        }
    }
}
