import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The narrow column of view buttons. Each button shows the view of its type; the view the user
// picks last is remembered by the buttons model.
Rectangle {
    id: root

    // The item whose state names the shown view.
    property Item activeView: null
    // The window shows the call services' quick menu.
    property bool callSettingsMenuOpen: false
    readonly property var viewNames: ["contactsView", "roomsView", "callHistoryView", "chatHistoryView",
                                      "dialpadView", "directoryView", "webButtonView", "hubView", "settingsView"]

    // The bar beside the shown view's button: the theme's selection colour, as a selection is
    // drawn elsewhere, since red reads as an alert.
    readonly property color activeMarkerColor: newZorvStyle.getColor("HighlightBackground")

    width: 40
    color: newZorvStyle.getColor("TertiaryBackground")

    function showButtonView(type) {
        if (type < 0 || type >= viewNames.length || activeView === null)
            return
        activeView.state = viewNames[type]
        if (rootWindow.leftpaneButtonsModel !== null)
            rootWindow.leftpaneButtonsModel.lastActiveView = type
    }

    // The menus some view buttons carry: the contact list's sorting, the histories' marking.
    function openButtonMenu(type) {
        if (type === LeftPaneButtonsModel.ContactsButton)
            menuHandler.showContactsMenu()
        else if (type === LeftPaneButtonsModel.CallHistoryButton)
            menuHandler.showCallHistoryMenu()
        else if (type === LeftPaneButtonsModel.ChatHistoryButton)
            menuHandler.showChatHistoryMenu()
    }

    // What a history button's badge counts: missed calls with new voicemail, or missed chats.
    function unreadCount(type) {
        if (badgeHandler === null)
            return 0
        if (type === LeftPaneButtonsModel.CallHistoryButton)
            return badgeHandler.missedCallCount + badgeHandler.voicemailCount
        if (type === LeftPaneButtonsModel.ChatHistoryButton)
            return badgeHandler.missedChatCount
        return 0
    }

    // The web button opens a direct link that cannot show inside the window at once, without a view.
    readonly property QtObject webHandler: rootWindow.webButtonHandler
    readonly property QtObject webHelper: rootWindow.webButtonUiHelper

    function webLinkOpensOutside() {
        return webHandler !== null && webHandler.ready && webHandler.direct
                && !(webHandler.targetMain && webHelper.delegatesLocallyAllowed(webHandler.configUrl))
    }

    function webButtonToolTip() {
        if (webHandler === null)
            return ""
        return webHandler.tooltip.length > 0 ? webHandler.tooltip : webHelper.getTooltip(webHandler.error)
    }

    function buttonClicked(type) {
        if (type === LeftPaneButtonsModel.WebButton && webLinkOpensOutside())
            webHelper.handleLink(webHandler.configUrl, false)
        else
            showButtonView(type)
    }

    // A web view that has nothing to show inside the window gives way to the configured default.
    function leaveWebViewWithoutPage() {
        var buttons = rootWindow.leftpaneButtonsModel
        if (buttons === null || webHandler === null || !webHandler.ready
                || buttons.lastActiveView !== LeftPaneButtonsModel.WebButton)
            return
        if (!webLinkOpensOutside() && webHandler.error === 0)
            return
        var name = buttons.getConfDefaultButtonAsString()
        var type = buttons.confNameToButtonType(name)
        showButtonView(name.length === 0 || type === LeftPaneButtonsModel.WebButton ? LeftPaneButtonsModel.ContactsButton
                                                                                    : type)
    }

    Connections {
        target: root.webHandler
        function onReadyChanged() { root.leaveWebViewWithoutPage() }
    }

    // A view button the keys reach in a short window scrolls into sight.
    function keepInSight(button) {
        var top = button.mapToItem(buttons, 0, 0).y + buttons.y
        if (top < buttonsView.contentY)
            buttonsView.contentY = top
        else if (top + button.height > buttonsView.contentY + buttonsView.height)
            buttonsView.contentY = top + button.height - buttonsView.height
    }

    function showLastView() {
        showButtonView(rootWindow.leftpaneButtonsModel !== null ? rootWindow.leftpaneButtonsModel.lastActiveView : 0)
    }

    // One tooltip for the pane: the button under the pointer names itself.
    ToolTip {
        id: paneToolTip
        objectName: "leftPaneToolTip"
    }

    // A short window packs the view buttons closer before it makes them scroll: at the first start's
    // height all of them show.
    readonly property int viewButtonHeight: {
        var shown = viewButtons.count + (roomsButton.visible ? 1 : 0)
        if (shown === 0)
            return 38
        return Math.max(28, Math.min(38, Math.floor((buttonsView.height - 6) / shown) - buttons.spacing))
    }

    // Whether the view buttons, packed closest, still need more than the room above the foot's.
    readonly property int overflowArrowHeight: 14
    readonly property bool buttonsOverflow: {
        var shown = viewButtons.count + (roomsButton.visible ? 1 : 0)
        return shown * (28 + buttons.spacing) - buttons.spacing + 6 > bottomButtons.y - 4
    }

    // An arrow above and below the view buttons that do not fit: each scrolls the hidden ones into
    // sight, and is dimmed once there are none on its side.
    Repeater {
        model: root.buttonsOverflow ? 2 : 0

        delegate: Item {
            id: arrow
            readonly property bool below: index === 1
            readonly property bool more: below ? !buttonsView.atYEnd : !buttonsView.atYBeginning
            objectName: below ? "leftPaneMoreBelow" : "leftPaneMoreAbove"
            x: 0
            y: below ? buttonsView.y + buttonsView.height : 0
            width: root.width
            height: root.overflowArrowHeight

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                radius: 4
                color: newZorvStyle.getColor("HoverBackground")
                opacity: arrowMouse.containsMouse && arrow.more ? 0.25 : 0
            }

            Canvas {
                anchors.centerIn: parent
                width: 14
                height: 8
                opacity: arrow.more ? 0.65 : 0.2
                readonly property color ink: newZorvStyle.getColor("NavIcon")
                readonly property bool down: arrow.below
                onInkChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = ink
                    ctx.lineWidth = 2
                    ctx.lineCap = "round"
                    ctx.beginPath()
                    ctx.moveTo(2, down ? 2 : 6)
                    ctx.lineTo(7, down ? 6 : 2)
                    ctx.lineTo(12, down ? 2 : 6)
                    ctx.stroke()
                }
            }

            MouseArea {
                id: arrowMouse
                anchors.fill: parent
                hoverEnabled: true
                enabled: arrow.more
                onClicked: buttonsView.contentY = arrow.below ? buttonsView.contentHeight - buttonsView.height : 0
            }
        }
    }

    // In a short window the view buttons scroll rather than run under the foot's.
    Flickable {
        id: buttonsView
        objectName: "leftPaneButtonsView"
        anchors.top: parent.top
        anchors.topMargin: root.buttonsOverflow ? root.overflowArrowHeight : 0
        anchors.bottom: bottomButtons.top
        anchors.bottomMargin: 4 + (root.buttonsOverflow ? root.overflowArrowHeight : 0)
        anchors.left: parent.left
        anchors.right: parent.right
        contentHeight: buttons.height + 6
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        // A taller window shows the buttons scrolled out of sight again.
        function keepInBounds() {
            contentY = Math.max(0, Math.min(contentY, contentHeight - height))
        }
        onHeightChanged: keepInBounds()
        onContentHeightChanged: keepInBounds()

        Column {
            id: buttons
            objectName: "leftPaneButtons"
            y: 6
            x: (buttonsView.width - width) / 2
            spacing: 4

            Repeater {
                id: viewButtons
                model: rootWindow.leftpaneButtonsSorted

                delegate: Item {
                    id: button
                    objectName: "leftPaneButton" + model.buttonType
                    width: 32
                    height: root.viewButtonHeight

                    readonly property bool active: root.activeView !== null
                                                   && root.activeView.state === root.viewNames[model.buttonType]
                    readonly property string iconBase: model.display
                    readonly property string toolTip: {
                        if (model.buttonType === LeftPaneButtonsModel.WebButton)
                            return root.webButtonToolTip() + rootWindow.languageChangeProperty
                        return rootWindow.leftpaneButtonsModel !== null
                                ? rootWindow.leftpaneButtonsModel.getToolTip(model.buttonType) + rootWindow.languageChangeProperty
                                : ""
                    }

                    Accessible.role: Accessible.Button
                    Accessible.name: toolTip
                    Accessible.onPressAction: root.buttonClicked(model.buttonType)

                    activeFocusOnTab: true
                    onActiveFocusChanged: if (activeFocus) root.keepInSight(button)
                    Keys.onPressed: {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            root.buttonClicked(model.buttonType)
                        else if (event.key === Qt.Key_Menu
                                 || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier)))
                            root.openButtonMenu(model.buttonType)
                        else
                            return
                        event.accepted = true
                    }

                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        color: newZorvStyle.getColor(button.active ? "PrimaryBackground" : "HoverBackground")
                        opacity: button.active ? 1 : (buttonMouse.containsMouse ? 0.25 : 0)
                    }

                    FocusRing {
                        theme: newZorvStyle
                        spread: 0
                        radius: 4
                    }

                    Rectangle {
                        objectName: "leftPaneActiveMarker"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.leftMargin: -4
                        width: 3
                        height: 20
                        radius: 1
                        color: root.activeMarkerColor
                        visible: button.active
                    }

                    Image {
                        anchors.centerIn: parent
                        width: 22
                        height: 22
                        sourceSize.width: 44
                        sourceSize.height: 44
                        smooth: true
                        source: button.iconBase.length === 0 ? ""
                                : button.iconBase + (button.active ? (buttonMouse.containsMouse ? "_active_hover" : "_active")
                                                                   : (buttonMouse.containsMouse ? "_hover" : "_normal")) + ".png"
                    }

                    Rectangle {
                        id: unreadBadge
                        objectName: "leftPaneBadge" + model.buttonType
                        readonly property int count: root.unreadCount(model.buttonType)
                        readonly property string label: count > 9 ? "9+" : String(count)
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.rightMargin: -2
                        anchors.topMargin: 2
                        width: Math.max(height, unreadLabel.implicitWidth + 6)
                        height: 14
                        radius: 7
                        color: newZorvStyle.getColor("BadgeBackground")
                        visible: count > 0

                        Text {
                            id: unreadLabel
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: unreadBadge.label
                            color: newZorvStyle.getColor("BadgeText")
                            font.family: newZorvStyle.fontFamily
                            font.pixelSize: newZorvStyle.fontSizes.tiny
                            font.weight: Font.DemiBold
                        }
                    }

                    MouseArea {
                        id: buttonMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            if (mouse.button === Qt.RightButton)
                                root.openButtonMenu(model.buttonType)
                            else
                                root.buttonClicked(model.buttonType)
                        }
                        onContainsMouseChanged: {
                            if (containsMouse)
                                paneToolTip.showToolTip(button.toolTip)
                            else
                                paneToolTip.hideToolTip()
                        }
                    }
                }
            }

            // The chat rooms have no button of the model: it is there while the service has a room server
            // and offers the user chat and its rooms.
            Item {
                id: roomsButton
                objectName: "leftPaneRoomsButton"
                width: 32
                height: root.viewButtonHeight
                visible: chatRoomsFilter !== null && rootWindow.configXml !== null && rootWindow.configXml.chatEnabled
                         && rootWindow.configXml.projectRoomsEnabled

                readonly property bool active: root.activeView !== null && root.activeView.state === "roomsView"
                readonly property string toolTip: qsTr("Rooms") + rootWindow.languageChangeProperty

                Accessible.role: Accessible.Button
                Accessible.name: toolTip
                Accessible.onPressAction: rootWindow.showRoomsList()

                activeFocusOnTab: visible
                onActiveFocusChanged: if (activeFocus) root.keepInSight(roomsButton)
                Keys.onPressed: {
                    if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        rootWindow.showRoomsList()
                        event.accepted = true
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: newZorvStyle.getColor(roomsButton.active ? "PrimaryBackground" : "HoverBackground")
                    opacity: roomsButton.active ? 1 : (roomsMouse.containsMouse ? 0.25 : 0)
                }

                FocusRing {
                    theme: newZorvStyle
                    spread: 0
                    radius: 4
                }

                Rectangle {
                    objectName: "leftPaneActiveMarker"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: -4
                    width: 3
                    height: 20
                    radius: 1
                    color: root.activeMarkerColor
                    visible: roomsButton.active
                }

                Image {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    sourceSize.width: 44
                    sourceSize.height: 44
                    smooth: true
                    source: "qrc:/windows/MainWindow/lp_rooms"
                            + (roomsButton.active ? (roomsMouse.containsMouse ? "_active_hover" : "_active")
                                                  : (roomsMouse.containsMouse ? "_hover" : "_normal")) + ".png"
                }

                MouseArea {
                    id: roomsMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: rootWindow.showRoomsList()
                    onContainsMouseChanged: {
                        if (containsMouse)
                            paneToolTip.showToolTip(roomsButton.toolTip)
                        else
                            paneToolTip.hideToolTip()
                    }
                }
            }
        }
    }

    // Kept at the foot of the pane; a hidden one leaves no gap.
    Column {
        id: bottomButtons
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        // The user's own meeting room: there when the service gives the user one, usable once the
        // service has it ready; a click opens its menu (join, invitations), the tooltip gives the
        // dial-in data.
        Item {
            id: myRoomButton
            objectName: "myRoomButton"
            width: 32
            height: 38
            visible: rootWindow.hasMyRoom
            enabled: rootWindow.myRoomReady
            readonly property string toolTip: {
                // Read again once the room is ready: its data comes with it.
                var ready = rootWindow.myRoomReady
                var info = rootWindow.getMyRoomToolTip().trim()
                return (info.length > 0 ? info : qsTr("My Room")) + rootWindow.languageChangeProperty
            }

            Accessible.role: Accessible.Button
            Accessible.name: toolTip

            function openMenu() {
                menuHandler.showMyRoomMenu(true)
            }

            activeFocusOnTab: visible && enabled
            Keys.onPressed: {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Menu) {
                    openMenu()
                    event.accepted = true
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: newZorvStyle.getColor("HoverBackground")
                opacity: myRoomMouse.containsMouse ? 0.25 : 0
            }

            FocusRing {
                theme: newZorvStyle
                spread: 0
                radius: 4
            }

            // Three heads around a table.
            Canvas {
                anchors.centerIn: parent
                width: 22
                height: 22
                // The drawn icons take the shade of the pane's own: the navigation colour, dimmed.
                opacity: myRoomButton.enabled ? 0.65 : 0.3
                readonly property color ink: newZorvStyle.getColor("NavIcon")
                onInkChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.fillStyle = ink
                    ctx.strokeStyle = ink
                    ctx.lineWidth = 2
                    ctx.beginPath()
                    ctx.arc(5, 7, 2.5, 0, 2 * Math.PI)
                    ctx.arc(11, 5, 2.5, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.beginPath()
                    ctx.arc(17, 7, 2.5, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.fillRect(2, 13, 18, 3)
                    ctx.fillRect(4, 16, 2, 4)
                    ctx.fillRect(16, 16, 2, 4)
                }
            }

            MouseArea {
                id: myRoomMouse
                objectName: "myRoomMouse"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: myRoomButton.openMenu()
                onContainsMouseChanged: {
                    if (containsMouse)
                        paneToolTip.showToolTip(myRoomButton.toolTip)
                    else
                        paneToolTip.hideToolTip()
                }
            }
        }

        // The user's call services: a click opens their quick menu, a badge shows while calls are
        // kept away from the user, the tooltip names the services that are on.
        Item {
            id: callSettingsButton
            objectName: "callSettingsButton"
            width: 32
            height: 38
            readonly property QtObject helper: rootWindow.callSettingsToolbarHelper
            visible: helper !== null && helper.toolbarEnabled
            enabled: helper !== null && !helper.sessionOffline
            // The quick menu of the services is open.
            readonly property bool menuOpen: root.callSettingsMenuOpen
            readonly property bool badgeShown: helper !== null
                                               && (helper.callForwardAlwaysActive || helper.doNotDisturbActive
                                                   || helper.remoteOfficeActive
                                                   || (helper.voiceMessagingActive && helper.noAnswerNumberOfRingsAreInvalid))
            readonly property string toolTip: {
                if (helper === null)
                    return ""
                // Read again whenever a service changes.
                var watched = [helper.doNotDisturbActive, helper.callForwardAlwaysActive, helper.remoteOfficeActive,
                               helper.hideNumberActive, helper.voiceMessagingActive, helper.noAnswerNumberOfRingsAreInvalid]
                var services = helper.getCallSettingsTooltip()
                var own = qsTr("Call Settings") + rootWindow.languageChangeProperty
                return services.length > 0 ? own + "\n" + services : own
            }

            Accessible.role: Accessible.Button
            Accessible.name: toolTip

            function openMenu() {
                var at = callSettingsButton.mapToItem(null, callSettingsButton.width, 0)
                rootWindow.openMenu(null, Qt.point(at.x, at.y), false, helper.menuModel)
            }

            activeFocusOnTab: visible
            Keys.onPressed: {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Menu) {
                    openMenu()
                    event.accepted = true
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: newZorvStyle.getColor("HoverBackground")
                opacity: callSettingsMouse.containsMouse ? 0.25 : 0
            }

            FocusRing {
                theme: newZorvStyle
                spread: 0
                radius: 4
            }

            // A handset with the dial of a setting beside it.
            Canvas {
                id: callSettingsIcon
                anchors.centerIn: parent
                width: 22
                height: 22
                // The drawn icons take the shade of the pane's own: the navigation colour, dimmed.
                opacity: callSettingsButton.enabled ? 0.65 : 0.3
                readonly property color ink: newZorvStyle.getColor("NavIcon")
                onInkChanged: requestPaint()
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.strokeStyle = ink
                    ctx.fillStyle = ink
                    ctx.lineWidth = 2
                    ctx.lineCap = "round"
                    ctx.beginPath()
                    ctx.moveTo(4, 3)
                    ctx.quadraticCurveTo(1, 10, 8, 17)
                    ctx.quadraticCurveTo(13, 21, 17, 18)
                    ctx.stroke()
                    ctx.fillRect(2, 2, 5, 3)
                    ctx.fillRect(15, 16, 3, 5)
                    ctx.lineWidth = 1.5
                    ctx.beginPath()
                    ctx.arc(16, 6, 3, 0, 2 * Math.PI)
                    ctx.stroke()
                }
            }

            // A warning triangle with a bar: calls do not reach the user as usual.
            Image {
                id: callSettingsBadge
                objectName: "callSettingsBadge"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: 3
                anchors.rightMargin: 1
                width: 14
                height: 14
                sourceSize.width: 18
                sourceSize.height: 18
                source: callSettingsButton.menuOpen || callSettingsMouse.pressed ? "image://badge/infoBadge"
                                                                                 : "image://badge/infoBadgeActive"
                visible: callSettingsButton.badgeShown

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: parent.height / 8
                    textFormat: Text.PlainText
                    text: "-"
                    color: newZorvStyle.getColor("BadgeText")
                    font.family: newZorvStyle.fontFamily
                    font.pixelSize: newZorvStyle.fontSizes.small
                    font.weight: Font.Bold
                }
            }

            MouseArea {
                id: callSettingsMouse
                objectName: "callSettingsMouse"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: callSettingsButton.openMenu()
                onContainsMouseChanged: {
                    if (containsMouse)
                        paneToolTip.showToolTip(callSettingsButton.toolTip)
                    else
                        paneToolTip.hideToolTip()
                }
            }
        }

        // The options have no button of their own; while they are shown the pane marks them here.
        Item {
            id: settingsMarker
            objectName: "leftPaneSettingsMarker"
            width: 32
            height: 38
            visible: root.activeView !== null && root.activeView.state === "settingsView"

            Accessible.role: Accessible.StaticText
            Accessible.name: rootWindow.leftpaneButtonsModel !== null
                             ? rootWindow.leftpaneButtonsModel.getToolTip(LeftPaneButtonsModel.SettingsButton)
                               + rootWindow.languageChangeProperty
                             : ""

            Rectangle {
                anchors.fill: parent
                radius: 4
                color: newZorvStyle.getColor("ContentBackground")
            }

            Rectangle {
                objectName: "leftPaneActiveMarker"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: -4
                width: 3
                height: 20
                radius: 1
                color: root.activeMarkerColor
            }

            Image {
                anchors.centerIn: parent
                width: 22
                height: 22
                sourceSize.width: 44
                sourceSize.height: 44
                smooth: true
                source: "qrc:/windows/MainWindow/settings_general_list_active.png"
            }
        }
    }
}
