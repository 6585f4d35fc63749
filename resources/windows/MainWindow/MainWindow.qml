import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0
import "../CommunicationsWindow"
import "History"

// The signed-in window. rootWindow (QML::MainWindow) owns the models; this file lays out the
// user's own header, the search, the left pane of views and the view shown.
Rectangle {
    id: root

    width: 288
    height: 504
    color: newZorvStyle.getColor("ContentBackground")

    readonly property var theme: newZorvStyle

    // Sessions shown as tabs sit to the right of the left area; the window widens for them.
    readonly property QtObject tabsModel: rootWindow.tabbedCommunicationsModel
    readonly property bool hasTabs: tabsModel !== null && tabsModel.count > 0
    property bool __tabsShown: false
    // Voice messages waiting; set by the window as the service counts them.
    property int voiceMailMessagesCount: 0

    // The window widens for the first tab and narrows after the last; its C++ side decides how far.
    function updateWidthForTabs() {
        if (hasTabs === __tabsShown)
            return
        __tabsShown = hasTabs
        rootWindow.windowLayout.showTabs(hasTabs)
    }

    Connections {
        target: root.tabsModel
        function onCountChanged() { root.updateWidthForTabs() }
    }

    onWidthChanged: {
        // A tab that comes or goes first changes the size limits; the widths follow the user only
        // once the window shows what the model holds.
        var rows = tabsModel ? tabsModel.rowCount() : 0
        if (__tabsShown && rows > 0)
            rootWindow.communicationAreaWidth = width - rootWindow.leftAreaWidth
        else if (!__tabsShown && rows === 0 && rootWindow.visible)
            rootWindow.leftAreaWidth = width
    }

    // Called by the window.
    function windowResized() {
    }

    function setSearchFieldFocused() {
        searchField.forceActiveFocus()
    }

    function clearSearchField() {
        searchField.text = ""
    }

    // A hub link asked for the hub's own page.
    function activateHubView() {
        rootWindow.showHub()
    }

    // The control of the left area the keyboard was last on, a running call's controls aside (they
    // go with the call): the keys go back there when what held them went away, such as a call's tab.
    property Item __keyboardPlace: null

    function holdsItem(area, item) {
        for (var at = item; at; at = at.parent) {
            if (at === area)
                return true
        }
        return false
    }

    // The keys are nowhere a person can see or use them.
    function keysLost() {
        var item = rootWindow.activeFocusItem
        return item === null || item === root || item === root.parent || !item.visible
    }

    function restoreKeyboardPlace() {
        if (!rootWindow.active || !keysLost())
            return
        var place = __keyboardPlace
        if (place !== null && place.visible)
            place.forceActiveFocus()
        else
            searchField.forceActiveFocus()
    }

    Connections {
        target: rootWindow
        function onActiveFocusItemChanged() {
            var item = rootWindow.activeFocusItem
            if (root.holdsItem(leftArea, item) && !root.holdsItem(activeCommsList, item))
                root.__keyboardPlace = item
            else if (root.keysLost())
                Qt.callLater(root.restoreKeyboardPlace)
        }
        function onActiveChanged() { Qt.callLater(root.restoreKeyboardPlace) }
    }

    Component.onCompleted: {
        rootWindow.windowLayout.applyMinimumSize()
        leftPane.showLastView()
        updateWidthForTabs()
        // Typing searches at once; Down goes on into the results.
        searchField.forceActiveFocus()
    }

    // Keys that no item took reach the menu bar, which watches Alt.
    Keys.onPressed: menuBar.windowKeyPressed(event)

    WindowMenuBar {
        id: menuBar
        objectName: "menuBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        theme: root.theme
        hostWindow: rootWindow
        menuModel: menuBarHandler.menuModel
        windowContext: menuBarHandler.windowContext
    }

    Item {
        id: leftArea
        objectName: "leftArea"
        anchors.top: menuBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: rootWindow.windowLayout.leftAreaWidth(root.hasTabs, rootWindow.leftAreaWidth, root.width)

        ErrorInfo {
            id: errorInfo
            objectName: "errorInfo"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
        }

        BannerView {
            id: banner
            anchors.top: errorInfo.bottom
            anchors.left: parent.left
            anchors.right: parent.right
        }

        OwnContactHeader {
            id: header
            objectName: "ownContactHeader"
            anchors.top: banner.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            onChoosePresence: {
                var at = anchor.mapToItem(root, 0, anchor.height + 6)
                presenceChooser.openAt(at.x, at.y)
            }
        }

        Rectangle {
            id: searchBar
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 48
            color: newZorvStyle.getColor("PrimaryBackground")

            TextField {
                id: searchField
                objectName: "searchField"
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.topMargin: 2
                anchors.bottomMargin: 10
                theme: root.theme
                actionsHandler: rootWindow.textFieldActionsHandler
                placeholderText: qsTr("Search or dial") + rootWindow.languageChangeProperty
                rightInset: clearButton.visible ? 18 : 0

                onTextChanged: {
                    // The directory and rooms views filter themselves by the text; other views give
                    // way to the search results.
                    if (text.length > 0 && activeView.state !== "contactsView" && activeView.state !== "directoryView"
                            && activeView.state !== "roomsView")
                        activeView.state = "contactsView"
                    rootWindow.searchTextChanged(text)
                }
                onAccepted: rootWindow.triggerDefaultAction(text, true)

                Keys.onEscapePressed: text = ""
                Keys.onDownPressed: {
                    rootWindow.selectFirstItem()
                    contactList.forceActiveFocus()
                }
                Keys.onPressed: {
                    if (event.key === Qt.Key_Menu
                            || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                        openMenu()
                        event.accepted = true
                    }
                }

                function openMenu() {
                    var edit = menuHandler.textFieldActionsHandler
                    edit.setEnabled(true, searchField.textInput)
                    edit.selectedText = searchField.textInput.selectedText
                    menuHandler.openSearchFieldMenu()
                }

                MouseArea {
                    objectName: "searchFieldMenuArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onClicked: searchField.openMenu()
                }

                FocusRing {
                    target: searchField.textInput
                    theme: root.theme
                    radius: 6
                }
            }

            Canvas {
                id: clearButton
                objectName: "clearSearch"
                anchors.right: searchField.right
                anchors.rightMargin: 10
                anchors.verticalCenter: searchField.verticalCenter
                width: 14
                height: 14
                visible: searchField.text.length > 0
                opacity: clearMouse.containsMouse ? 1 : 0.6
                readonly property color ink: newZorvStyle.getColor("SecondaryContentText")
                onInkChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = ink
                    ctx.lineWidth = 1.6
                    ctx.beginPath()
                    ctx.moveTo(3, 3)
                    ctx.lineTo(11, 11)
                    ctx.moveTo(11, 3)
                    ctx.lineTo(3, 11)
                    ctx.stroke()
                }
                function clear() {
                    searchField.text = ""
                    searchField.forceActiveFocus()
                }

                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Clear Search") + rootWindow.languageChangeProperty
                Accessible.onPressAction: clear()

                activeFocusOnTab: visible
                Keys.onPressed: {
                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        clear()
                        event.accepted = true
                    }
                }

                FocusRing {
                    theme: root.theme
                    spread: 3
                    radius: 3
                }

                MouseArea {
                    id: clearMouse
                    anchors.fill: parent
                    anchors.margins: -4
                    hoverEnabled: true
                    onClicked: clearButton.clear()
                }
            }
        }

        // A typed number or address is offered for a call above the search results.
        Rectangle {
            id: typedNumberOffer
            objectName: "typedNumberOffer"
            anchors.top: searchBar.bottom
            anchors.left: leftPane.right
            anchors.right: parent.right
            height: visible ? 36 : 0
            visible: rootWindow.typedNumber.length > 0 && searchField.text.length > 0
            color: offerMouse.containsMouse ? newZorvStyle.getColor("HoverBackground")
                                            : newZorvStyle.getColor("ContentBackground")

            Accessible.role: Accessible.Button
            Accessible.name: offerText.text
            Accessible.onPressAction: rootWindow.triggerDefaultAction(searchField.text, true)

            activeFocusOnTab: visible
            Keys.onReturnPressed: rootWindow.triggerDefaultAction(searchField.text, true)
            Keys.onEnterPressed: rootWindow.triggerDefaultAction(searchField.text, true)
            Keys.onSpacePressed: rootWindow.triggerDefaultAction(searchField.text, true)

            FocusRing {
                theme: root.theme
                spread: -2
            }

            Text {
                id: offerText
                objectName: "typedNumberOfferText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: qsTr("Call %1").arg(rootWindow.typedNumber) + rootWindow.languageChangeProperty
                color: newZorvStyle.getColor("HighlightBackground")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                font.weight: Font.Medium
            }

            MouseArea {
                id: offerMouse
                anchors.fill: parent
                hoverEnabled: true
                onClicked: rootWindow.triggerDefaultAction(searchField.text, true)
            }
        }

        // Why the typed number was not called.
        Text {
            id: dialNotice
            objectName: "dialNotice"
            anchors.top: typedNumberOffer.bottom
            anchors.left: leftPane.right
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            height: visible ? implicitHeight + 8 : 0
            visible: rootWindow.dialNotice.length > 0
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            text: rootWindow.dialNotice
            color: newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        LeftPane {
            id: leftPane
            anchors.top: searchBar.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            activeView: activeView
            callSettingsMenuOpen: contextMenu.menu !== null && contextMenu.menu.__popupVisible
                                  && rootWindow.callSettingsToolbarHelper !== null
                                  && rootWindow.menuModel === rootWindow.callSettingsToolbarHelper.menuModel
        }

        Item {
            id: activeView
            objectName: "activeView"
            anchors.top: dialNotice.bottom
            anchors.bottom: parent.bottom
            anchors.left: leftPane.right
            anchors.right: parent.right
            state: "contactsView"

            states: [
                State { name: "contactsView" },
                State { name: "roomsView" },
                State { name: "callHistoryView" },
                State { name: "chatHistoryView" },
                State { name: "directoryView" },
                State { name: "dialpadView" },
                State { name: "webButtonView" },
                State { name: "hubView" },
                State { name: "settingsView" }
            ]

            Text {
                id: viewTitle
                objectName: "viewTitle"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 12
                anchors.rightMargin: settingsBack.visible ? settingsBack.width + 16 : 12
                // A title longer than the column (French Chat History) takes a second line.
                height: visible ? Math.max(34, implicitHeight + 10) : 0
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                visible: text.length > 0
                textFormat: Text.PlainText
                text: {
                    switch (activeView.state) {
                    case "callHistoryView": return qsTr("Call History") + rootWindow.languageChangeProperty
                    case "chatHistoryView": return qsTr("Chat History") + rootWindow.languageChangeProperty
                    case "directoryView": return qsTr("Directory") + rootWindow.languageChangeProperty
                    case "roomsView": return qsTr("Rooms") + rootWindow.languageChangeProperty
                    case "webButtonView": return qsTr("Web Links") + rootWindow.languageChangeProperty
                    case "hubView": return qmlHelper.getHubTranslation(true) + rootWindow.languageChangeProperty
                    case "settingsView": return qsTr("Options") + rootWindow.languageChangeProperty
                    }
                    return ""
                }
                color: newZorvStyle.getColor("Headers")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.emphasis
                font.weight: Font.DemiBold
            }

            Button {
                id: settingsBack
                objectName: "settingsBackButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: viewTitle.verticalCenter
                height: 26
                visible: activeView.state === "settingsView"
                primary: false
                theme: root.theme
                text: qsTr("Back") + rootWindow.languageChangeProperty
                onClicked: rootWindow.closeSettings()
            }

            // What a view says while it has nothing to show.
            Text {
                objectName: "emptyViewText"
                anchors.top: viewTitle.bottom
                anchors.topMargin: 40
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 48
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: text.length > 0
                textFormat: Text.PlainText
                text: {
                    switch (activeView.state) {
                    case "roomsView":
                        return roomsView.count > 0 ? "" : qsTr("You have no rooms.") + rootWindow.languageChangeProperty
                    case "hubView":
                        return hubView.visible ? "" : qsTr("The hub is not available.") + rootWindow.languageChangeProperty
                    }
                    return ""
                }
                color: newZorvStyle.getColor("TertiaryContentText")
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
            }

            Button {
                id: addRoomButton
                objectName: "addRoomButton"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: viewTitle.verticalCenter
                height: 26
                visible: activeView.state === "roomsView"
                primary: false
                theme: root.theme
                text: qsTr("Add") + rootWindow.languageChangeProperty
                onClicked: menuHandler.showAddMenu()
            }

            RoomsView {
                id: roomsView
                objectName: "roomsView"
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: activeView.state === "roomsView" && chatRoomsFilter !== null
            }

            // The running calls and chats stay in sight above the contacts.
            ActiveCommsList {
                id: activeCommsList
                objectName: "activeCommsList"
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: visible ? implicitHeight : 0
                visible: activeView.state === "contactsView" && count > 0
            }

            // A running communication picked in its list takes the selection from the rooms list.
            Connections {
                target: focusHelper
                function onFocusItemChanged() { roomsView.currentIndex = -1 }
            }

            ContactList {
                id: contactList
                objectName: "contactList"
                anchors.top: activeCommsList.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: activeView.state === "contactsView" || activeView.state === "directoryView"
            }

            // The call history lists the entries of one tab, the chat history the chats, however the
            // view was reached.
            Connections {
                target: activeView
                function onStateChanged() {
                    var filter = rootWindow.timelinefilterflag
                    if (activeView.state === "chatHistoryView" && filter !== TimelineFilter.Chats)
                        rootWindow.setTimelineFilter(TimelineFilter.Chats)
                    else if (activeView.state === "callHistoryView" && filter !== TimelineFilter.Call
                             && filter !== TimelineFilter.VoiceMail)
                        rootWindow.setFilterForTimelineTab(0)
                }
            }

            HistoryTabs {
                id: historyTabs
                objectName: "historyTabs"
                voiceMailCount: root.voiceMailMessagesCount
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                // One list needs no choice.
                visible: activeView.state === "callHistoryView" && count > 1
            }

            HistoryView {
                id: historyView
                objectName: "historyView"
                anchors.top: historyTabs.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: activeView.state === "callHistoryView" || activeView.state === "chatHistoryView"
            }

            HubPane {
                id: hubView
                objectName: "hubView"
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                loader: rootWindow.hubUrlLoader
                visible: activeView.state === "hubView" && rootWindow.hubEnabled && loader !== null
            }

            WebButtonView {
                id: webButtonView
                objectName: "webButtonView"
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: activeView.state === "webButtonView"
            }

            DialpadView {
                id: dialpad
                objectName: "dialpadView"
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: activeView.state === "dialpadView"
                onVisibleChanged: {
                    if (visible)
                        forceActiveFocus()
                }
            }

            Loader {
                objectName: "settingsView"
                anchors.top: viewTitle.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                active: activeView.state === "settingsView"
                onLoaded: item.preferences.forceActiveFocus()
                Keys.onEscapePressed: rootWindow.closeSettings()
                sourceComponent: SettingsView {
                    model: rootWindow.settingsModel
                    theme: newZorvStyle
                }
            }
        }

        Rectangle {
            anchors.top: searchBar.bottom
            anchors.left: leftPane.right
            anchors.right: parent.right
            height: 4
            gradient: Gradient {
                GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.10) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0) }
            }
        }

        // A window's tab dropped here becomes the first tab.
        DropArea {
            anchors.fill: parent
            enabled: !root.hasTabs
            keys: ["zorv/communication-tab"]
            onDropped: drop.accept(Qt.MoveAction)
        }
    }

    Rectangle {
        id: areaSeparator
        anchors.top: menuBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: leftArea.right
        width: 1
        visible: root.hasTabs
        color: newZorvStyle.getColor("Separators")
    }

    // The sessions shown as tabs: the bar, and below it the current session.
    Item {
        id: communicationArea
        objectName: "communicationArea"
        anchors.top: menuBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: areaSeparator.right
        anchors.right: parent.right
        visible: root.hasTabs

        Rectangle {
            id: tabBar
            objectName: "tabBar"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 34
            clip: true
            color: newZorvStyle.getColor("UnselectedTabBackground")

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: newZorvStyle.getColor("Separators")
            }

            Row {
                id: tabRow
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                // One title too long for its tab gives every tab the smaller size.
                // Counts the tabs made and gone, for the binding below to see them.
                property int tabChanges: 0
                readonly property bool smallTitles: {
                    var changes = tabChanges
                    for (var i = 0; i < tabRepeater.count; ++i) {
                        var tab = tabRepeater.itemAt(i)
                        if (tab && tab.titleTooLong)
                            return true
                    }
                    return false
                }

                Repeater {
                    id: tabRepeater
                    model: root.tabsModel
                    onItemAdded: ++tabRow.tabChanges
                    onItemRemoved: ++tabRow.tabChanges
                    CommunicationTab {
                        objectName: "communicationTab"
                        // A tab grows to its whole title while the bar has room for it.
                        width: Math.max(110, Math.min(Math.max(220, wholeTitleWidth),
                                                      tabBar.width / Math.max(1, tabRepeater.count)))
                        uiData: commsSessionUiData
                        smallTitle: tabRow.smallTitles
                        tabModel: root.tabsModel
                        tabIndex: index
                        onCloseRequested: {
                            if (commsSessionUiData)
                                commsSessionUiData.closeUi()
                        }
                    }
                }
            }

            // The empty part of the bar: a tab dropped here goes last.
            DropArea {
                anchors.left: tabRow.right
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                keys: ["zorv/communication-tab"]
                onDropped: drop.accept(Qt.MoveAction)
            }
        }

        Item {
            id: sessionArea
            anchors.top: tabBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            Repeater {
                model: root.tabsModel
                Loader {
                    objectName: "tabContent"
                    anchors.fill: parent
                    readonly property bool current: commsSessionUiData !== null && commsSessionUiData.isActiveTab
                    // A tab's session is built the first time it is shown and kept from then on.
                    property bool shown: false
                    onCurrentChanged: if (current) shown = true
                    // Where the keys were when the tab came, and how often the user had pressed a key or
                    // the mouse by then: the call takes the keys only from there, and only if the user
                    // did nothing since.
                    property Item keysAtOpen: null
                    property int inputAtOpen: -1
                    Component.onCompleted: {
                        shown = current
                        keysAtOpen = rootWindow.activeFocusItem
                        inputAtOpen = rootWindow.userInputCount()
                    }
                    visible: current
                    active: current || shown
                    asynchronous: true
                    source: "../CommunicationsWindow/CommunicationUi.qml"
                    // A call started from a list takes the keys, so that Space ends it at once; the
                    // search keeps them for what the user types next, and so does wherever the user
                    // put them while the call was built.
                    onLoaded: {
                        if (current && rootWindow.active && keysAtOpen !== null
                                && rootWindow.activeFocusItem === keysAtOpen && rootWindow.userInputCount() === inputAtOpen
                                && !root.holdsItem(searchBar, keysAtOpen))
                            item.takeKeys()
                    }
                }
            }
        }
    }

    PresenceChooser {
        id: presenceChooser
        anchors.fill: parent
        z: 10
        onVisibleChanged: {
            if (!visible)
                Qt.callLater(root.restoreKeyboardPlace)
        }
    }

    // The context menus that rootWindow.openMenu hands over, drawn like the menu bar's.
    ModelContextMenu {
        id: contextMenu
        objectName: "contextMenuHost"
        window: rootWindow
        backgroundColor: newZorvStyle.getColor("DropdownBackground")
        borderColor: newZorvStyle.getColor("Separators")
        textColor: newZorvStyle.getColor("DropdownText")
        highlightColor: newZorvStyle.getColor("HighlightBackground")
        highlightTextColor: newZorvStyle.getColor("HighlightText")
        disabledTextColor: newZorvStyle.getColor("DimmedText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: newZorvStyle.fontSizes.body
    }
}
