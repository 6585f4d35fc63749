import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Controls 2.0

// The signed-in window. rootWindow (QML::MainWindow) owns the models; this file lays out the
// user's own header, the search, the left pane of views and the view shown.
Rectangle {
    id: root

    width: 288
    height: 504
    color: newZorvStyle.getColor("ContentBackground")

    readonly property var theme: newZorvStyle

    // Called by the window.
    function windowResized() {
    }

    function setSearchFieldFocused() {
        searchField.forceActiveFocus()
    }

    function clearSearchField() {
        searchField.text = ""
    }

    Component.onCompleted: {
        rootWindow.minimumWidth = 260
        rootWindow.minimumHeight = 380
        leftPane.showLastView()
    }

    ModelMenuBar {
        id: menuBar
        objectName: "menuBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        menuModel: menuBarHandler.menuModel
        windowContext: menuBarHandler.windowContext
        backgroundColor: newZorvStyle.getColor("DropdownBackground")
        borderColor: newZorvStyle.getColor("Separators")
        textColor: newZorvStyle.getColor("DropdownText")
        highlightColor: newZorvStyle.getColor("HighlightBackground")
        highlightTextColor: newZorvStyle.getColor("HighlightText")
        disabledTextColor: newZorvStyle.getColor("DimmedText")
        font.family: newZorvStyle.fontFamily
        font.pixelSize: 12
    }

    OwnContactHeader {
        id: header
        anchors.top: menuBar.bottom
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
                if (text.length > 0 && activeView.state !== "contactsView")
                    activeView.state = "contactsView"
                rootWindow.searchTextChanged(text)
            }
            onAccepted: rootWindow.triggerDefaultAction(text, true)

            Keys.onEscapePressed: text = ""
            Keys.onDownPressed: {
                rootWindow.selectFirst()
                contactList.forceActiveFocus()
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
            MouseArea {
                id: clearMouse
                anchors.fill: parent
                anchors.margins: -4
                hoverEnabled: true
                onClicked: {
                    searchField.text = ""
                    searchField.forceActiveFocus()
                }
            }
        }
    }

    LeftPane {
        id: leftPane
        anchors.top: searchBar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        activeView: activeView
    }

    Item {
        id: activeView
        objectName: "activeView"
        anchors.top: searchBar.bottom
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
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            height: visible ? 34 : 0
            verticalAlignment: Text.AlignVCenter
            visible: text.length > 0
            text: {
                switch (activeView.state) {
                case "callHistoryView": return qsTr("Call History") + rootWindow.languageChangeProperty
                case "chatHistoryView": return qsTr("Chat History") + rootWindow.languageChangeProperty
                }
                return ""
            }
            color: newZorvStyle.getColor("Headers")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: 14
            font.weight: Font.DemiBold
        }

        ContactList {
            id: contactList
            objectName: "contactList"
            anchors.fill: parent
            visible: activeView.state === "contactsView" || activeView.state === "directoryView"
        }

        HistoryView {
            id: historyView
            objectName: "historyView"
            anchors.top: viewTitle.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: activeView.state === "callHistoryView" || activeView.state === "chatHistoryView"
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

    PresenceChooser {
        id: presenceChooser
        anchors.fill: parent
        z: 10
    }
}
