import QtQuick 2.5
import Kelvandor 2.0

// The narrow column of view buttons. Each button shows the view of its type; the view the user
// picks last is remembered by the buttons model.
Rectangle {
    id: root

    // The item whose state names the shown view.
    property Item activeView: null
    readonly property var viewNames: ["contactsView", "roomsView", "callHistoryView", "chatHistoryView",
                                      "dialpadView", "directoryView", "webButtonView", "hubView", "settingsView"]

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

    function showLastView() {
        showButtonView(rootWindow.leftpaneButtonsModel !== null ? rootWindow.leftpaneButtonsModel.lastActiveView : 0)
    }

    // One tooltip for the pane: the button under the pointer names itself.
    ToolTip {
        id: paneToolTip
        objectName: "leftPaneToolTip"
    }

    // The user's call services: a click opens their quick menu, a badge shows while calls are
    // kept away from the user, the tooltip names the services that are on.
    Item {
        id: callSettingsButton
        objectName: "callSettingsButton"
        anchors.bottom: settingsMarker.top
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32
        height: 38
        readonly property QtObject helper: rootWindow.callSettingsToolbarHelper
        visible: helper !== null && helper.toolbarEnabled
        enabled: helper !== null && !helper.sessionOffline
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
            opacity: callSettingsMouse.containsMouse || callSettingsButton.activeFocus ? 0.25 : 0
        }

        // A handset with the dial of a setting beside it.
        Canvas {
            id: callSettingsIcon
            anchors.centerIn: parent
            width: 22
            height: 22
            opacity: callSettingsButton.enabled ? 1 : 0.4
            readonly property color ink: newZorvStyle.getColor("SecondaryContentText")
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

        Rectangle {
            objectName: "callSettingsBadge"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 5
            anchors.rightMargin: 3
            width: 9
            height: 9
            radius: 4.5
            color: newZorvStyle.getColor("BadgeBackground")
            border.color: newZorvStyle.getColor("BadgeText")
            border.width: 1
            visible: callSettingsButton.badgeShown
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
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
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
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: -4
            width: 3
            height: 20
            radius: 1
            color: newZorvStyle.getColor("SelectedIconBar")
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

    Column {
        id: buttons
        objectName: "leftPaneButtons"
        anchors.top: parent.top
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Repeater {
            model: rootWindow.leftpaneButtonsSorted

            delegate: Item {
                id: button
                objectName: "leftPaneButton" + model.buttonType
                width: 32
                height: 38

                readonly property bool active: root.activeView !== null
                                               && root.activeView.state === root.viewNames[model.buttonType]
                readonly property string iconBase: model.display
                readonly property string toolTip: rootWindow.leftpaneButtonsModel !== null
                                                  ? rootWindow.leftpaneButtonsModel.getToolTip(model.buttonType)
                                                    + rootWindow.languageChangeProperty
                                                  : ""

                Accessible.role: Accessible.Button
                Accessible.name: toolTip

                Rectangle {
                    anchors.fill: parent
                    radius: 4
                    color: newZorvStyle.getColor(button.active ? "PrimaryBackground" : "HoverBackground")
                    opacity: button.active ? 1 : (buttonMouse.containsMouse ? 0.25 : 0)
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.leftMargin: -4
                    width: 3
                    height: 20
                    radius: 1
                    color: newZorvStyle.getColor("SelectedIconBar")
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

                MouseArea {
                    id: buttonMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onClicked: {
                        if (mouse.button === Qt.RightButton)
                            root.openButtonMenu(model.buttonType)
                        else
                            root.showButtonView(model.buttonType)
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
    }
}
