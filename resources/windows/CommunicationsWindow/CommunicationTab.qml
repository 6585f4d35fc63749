import QtQuick 2.5

// The tab of one session: in the main window's tab bar, or alone at the top of the session's own
// window. Tabs are dragged between the two; the tab bar's tabs also take drops.
Item {
    id: tab

    property QtObject uiData: null
    property QtObject tabModel: null
    // The tab's place in the main window's bar; -1 for the tab of a communications window.
    property int tabIndex: -1
    property bool inCommsWindow: false
    property bool current: uiData !== null && (inCommsWindow || uiData.isActiveTab)

    readonly property SessionFacts facts: SessionFacts { uiData: tab.uiData }
    // Whom a running call is with, as a drag of the call names it; -1 without a running call.
    readonly property QtObject callContact: uiData !== null && uiData.session && uiData.session.contact
                                            ? uiData.session.contact : null
    readonly property int callContactId: callContact !== null && (facts.connected || facts.onHold)
                                         ? callContact.id : -1

    signal closeRequested()

    // The title at the body's size needs more than its line.
    readonly property bool titleTooLong: titleFit.advanceWidth > title.width
    // Set by a bar whose tabs share the smaller size, so that no tab's title stands out.
    property bool smallTitle: titleTooLong

    implicitWidth: 200
    // The width that shows the whole title on one line, with the state dot and the close button beside it.
    readonly property real wholeTitleWidth: Math.ceil(titleFit.advanceWidth) + (stateDot.visible ? 28 : 12) + 32
    implicitHeight: 34
    width: implicitWidth
    height: implicitHeight

    Accessible.role: Accessible.PageTab
    Accessible.name: facts.title

    // The tab's context menu, at a point of the tab.
    function openMenu(x, y) {
        if (!tab.uiData)
            return
        var at = tab.mapToItem(null, x, y)
        tab.uiData.showTabPopupMenu(Qt.point(at.x, at.y))
    }

    activeFocusOnTab: true
    Keys.onPressed: {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            tab.openMenu(0, tab.height)
            event.accepted = true
        }
    }

    Item {
        id: face
        objectName: "tabFace"
        width: tab.width
        height: tab.height

        Drag.active: dragArea.drag.active
        Drag.dragType: Drag.Automatic
        // A copy is a running call handed to whoever took the drop (a team line); a move places the tab.
        Drag.supportedActions: Qt.MoveAction | Qt.CopyAction
        Drag.proposedAction: Qt.MoveAction
        Drag.mimeData: {
            var data = {
                "zorv/communication-tab": String(tab.inCommsWindow ? -1 : tab.tabIndex),
                "zorv/overridden-drop-action": String(tab.inCommsWindow ? Qt.IgnoreAction : Qt.MoveAction)
            }
            if (tab.callContactId >= 0)
                data["application/zorv.activecomm.contact"] = String(tab.callContactId)
            return data
        }
        Drag.onDragStarted: {
            if (tab.tabModel)
                tab.tabModel.setDraggedUiData(tab.uiData)
        }
        Drag.onDragFinished: tab.dragFinished(dropAction)

        Behavior on x { enabled: !dragArea.drag.active; NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

        Rectangle {
            anchors.fill: parent
            color: tab.current ? newZorvStyle.getColor("ContentBackground")
                               : (dragArea.containsMouse ? Qt.darker(newZorvStyle.getColor("UnselectedTabBackground"), 1.04)
                                                         : newZorvStyle.getColor("UnselectedTabBackground"))
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            visible: tab.current
            color: newZorvStyle.getColor("SelectedTab")
        }

        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            width: 1
            visible: !tab.current && !tab.inCommsWindow
            color: newZorvStyle.getColor("Separators")
        }

        // What the session carries: green while a call runs, orange on hold, pulsing while it rings.
        Rectangle {
            id: stateDot
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            visible: tab.facts.hasCall
            color: tab.facts.onHold ? newZorvStyle.getColor("SymbolicOrange")
                                    : (tab.facts.connected ? newZorvStyle.getColor("CallIndicator")
                                                           : newZorvStyle.getColor("SymbolicGray"))
            SequentialAnimation on opacity {
                running: tab.facts.ringing || tab.facts.calling
                loops: Animation.Infinite
                NumberAnimation { to: 0.2; duration: 500 }
                NumberAnimation { to: 1; duration: 500 }
                onRunningChanged: if (!running) stateDot.opacity = 1
            }
        }

        Text {
            id: title
            objectName: "tabTitle"
            anchors.left: stateDot.visible ? stateDot.right : parent.left
            anchors.leftMargin: stateDot.visible ? 8 : 12
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            // A title too long for one line (a call on an executive's behalf) takes two smaller ones,
            // so that its end, whom the call is for, stays readable.
            readonly property bool twoLines: tab.smallTitle
            text: tab.facts.title
            wrapMode: twoLines ? Text.Wrap : Text.NoWrap
            maximumLineCount: twoLines ? 2 : 1
            lineHeight: 0.95
            elide: Text.ElideRight
            color: tab.current ? newZorvStyle.getColor("Headers") : newZorvStyle.getColor("SecondaryContentText")
            font.family: newZorvStyle.fontFamily
            font.pixelSize: twoLines ? newZorvStyle.fontSizes.small : newZorvStyle.fontSizes.bodyLarge
            font.weight: tab.current ? Font.DemiBold : Font.Normal

            TextMetrics {
                id: titleFit
                font.family: newZorvStyle.fontFamily
                font.pixelSize: newZorvStyle.fontSizes.bodyLarge
                font.weight: tab.current ? Font.DemiBold : Font.Normal
                text: tab.facts.title
            }
        }
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton
        drag.target: face
        drag.axis: Drag.XAndYAxis
        drag.threshold: 8
        onPressed: {
            face.grabToImage(function (result) { face.Drag.imageSource = result.url })
            if (!tab.inCommsWindow && tab.tabModel)
                tab.tabModel.setCurrentIndex(tab.tabIndex)
        }
        onReleased: face.x = 0
    }

    MouseArea {
        objectName: "tabMenuArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: tab.openMenu(mouse.x, mouse.y)
    }

    MouseArea {
        id: closeButton
        objectName: "tabCloseButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        visible: tab.current || dragArea.containsMouse || containsMouse
        Accessible.role: Accessible.Button
        Accessible.name: (tab.inCommsWindow ? qsTr("Close Window") : qsTr("Close Tab")) + rootWindow.languageChangeProperty
        onClicked: tab.closeRequested()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: newZorvStyle.getColor("HoverBackground")
            opacity: closeButton.pressed ? 0.16 : (closeButton.containsMouse ? 0.08 : 0)
        }

        Repeater {
            model: [45, -45]
            Rectangle {
                anchors.centerIn: parent
                width: 10
                height: 1.6
                radius: 1
                rotation: modelData
                antialiasing: true
                color: newZorvStyle.getColor("SecondaryContentText")
            }
        }
    }

    // Drops of other tabs: on the left half the dragged tab goes before this one, else after.
    DropArea {
        anchors.fill: parent
        enabled: !tab.inCommsWindow
        keys: ["zorv/communication-tab"]
        onDropped: {
            if (tab.tabModel)
                tab.tabModel.setDragTargetUiData(tab.uiData, drop.x < width / 2)
            drop.accept(Qt.MoveAction)
        }
    }

    function dragFinished(dropAction) {
        face.x = 0
        face.y = 0
        if (!tab.tabModel)
            return
        if (dropAction === Qt.CopyAction) {
            // The call went to whoever took it; the tab stays where it is.
            tab.tabModel.setDraggedUiData(null)
        } else if (dropAction !== Qt.MoveAction && !tab.inCommsWindow) {
            // Dropped outside the bar: the session gets a window of its own.
            tab.tabModel.setDraggedUiData(null)
            if (tab.uiData)
                tab.uiData.detachTab()
        } else if (dropAction !== Qt.IgnoreAction) {
            tab.tabModel.finalizeDragAsync()
        } else {
            tab.tabModel.setDraggedUiData(null)
        }
    }
}
