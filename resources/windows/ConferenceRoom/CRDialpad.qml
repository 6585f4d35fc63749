import QtQuick 2.5
import Kelvandor 2.0

// The room's dialpad: a number typed or tapped in, and the call to it; a name typed in searches
// the directory, and a person picked from the results is called.
Column {
    id: root

    property alias number: input.text
    readonly property var callAction: rootWindow.actionsProvider !== null
                                      ? rootWindow.actionsProvider.getActionById(Action.Call) : null
    readonly property var search: rootWindow.contactSearch
    readonly property bool searchShown: isName(input.text)

    // Anything but digits and the signs of a number is a name to look up.
    function isName(text) {
        return /[^0-9+*#\s().\-]/.test(text) && search !== null
                && text.trim().length >= Math.max(search.minimumSearchLength, 1)
    }

    function callNumber() {
        if (callAction === null || !callAction.enabled)
            return
        callAction.trigger()
        input.text = ""
    }

    function callPerson(address) {
        if (rootWindow.contactForDialpad === null || address === "")
            return
        rootWindow.contactForDialpad.workPhone = address
        callNumber()
    }

    function enter() {
        if (visible && rootWindow.actionsProvider !== null)
            rootWindow.onDialpadViewEntered()
    }

    spacing: sizeHelper.getSize(SizeHelper.MediumMargin)
    // Keys typed on the room's keyboard go to the number whenever the dialpad is on screen, and
    // never while it is not (during a call, behind the screen saver).
    onVisibleChanged: {
        if (visible) {
            enter()
            input.forceActiveFocus()
        } else {
            input.focus = false
        }
    }
    Component.onCompleted: enter()

    Connections {
        target: rootWindow
        function onActionsProviderChanged() { root.enter() }
        function onContactForDialpadChanged() { root.enter() }
    }

    Rectangle {
        width: keys.width
        height: sizeHelper.getSize(SizeHelper.DialpadInputFieldHeight)
        radius: sizeHelper.getSize(SizeHelper.TinyMargin)
        color: newZorvStyle.getColor("conferenceRoomDialpadButtonNormal")
        border.width: input.activeFocus ? sizeHelper.getSize(SizeHelper.FocusIndicatorWidth) : 0
        border.color: newZorvStyle.getColor("conferenceRoomSetupFocusedLink")

        TextInput {
            id: input
            objectName: "dialpadInput"
            anchors.fill: parent
            anchors.leftMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            anchors.rightMargin: sizeHelper.getSize(SizeHelper.SmallMargin)
            verticalAlignment: TextInput.AlignVCenter
            // Empty, the cursor waits at the start, before the hint, instead of blinking across it.
            horizontalAlignment: text === "" ? TextInput.AlignLeft : TextInput.AlignHCenter
            clip: true
            activeFocusOnTab: true
            selectByMouse: true
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomWhiteText")
            selectionColor: newZorvStyle.getColor("conferenceRoomTextSelection")
            onAccepted: {
                if (!root.searchShown)
                    root.callNumber()
            }
            onTextChanged: {
                const name = root.isName(text)
                if (rootWindow.contactForDialpad !== null)
                    rootWindow.contactForDialpad.workPhone = name ? "" : text.trim()
                rootWindow.searchContacts(name ? text.trim() : "")
            }
        }

        Text {
            objectName: "dialpadPlaceholder"
            // Within the field's margins, past the cursor: a longer hint in another language is drawn smaller.
            anchors.verticalCenter: parent.verticalCenter
            x: input.x + input.cursorRectangle.width + sizeHelper.getSize(SizeHelper.TinyMargin)
            width: input.x + input.width - x
            horizontalAlignment: Text.AlignLeft
            visible: input.text === ""
            textFormat: Text.PlainText
            text: qsTr("Enter a number or a name") + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.6)
            elide: Text.ElideRight
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }
    }

    Grid {
        id: keys
        visible: !root.searchShown
        columns: 3
        spacing: sizeHelper.getSize(SizeHelper.SmallMargin)

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"]

            CRTextButton {
                objectName: "dialpadKey" + modelData
                width: sizeHelper.getSize(SizeHelper.DialpadButtonWidth)
                height: sizeHelper.getSize(SizeHelper.ButtonHeight)
                activeFocusOnTab: false
                fontSize: sizeHelper.getSize(SizeHelper.MainViewNormalTextFontSize)
                text: modelData
                onClicked: input.insert(input.cursorPosition, modelData)
            }
        }
    }

    ListView {
        id: results
        objectName: "searchResults"
        visible: root.searchShown
        width: keys.width
        height: keys.height
        clip: true
        spacing: sizeHelper.getSize(SizeHelper.TinyMargin)
        model: visible ? rootWindow.contactSearchModel : null
        delegate: CRTextButton {
            objectName: "searchResult" + index
            width: results.width
            height: sizeHelper.getSize(SizeHelper.ParticipantDelegateHeight)
            activeFocusOnTab: false
            fontSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
            text: model.displayName
            onClicked: root.callPerson(model.phoneNumber !== "" ? model.phoneNumber : model.imAddress)
        }

        Text {
            objectName: "searchStatus"
            anchors.centerIn: parent
            visible: results.count === 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: (root.search !== null && root.search.searching ? qsTr("Searching...") : qsTr("No one found"))
                  + rootWindow.languageChangeProperty
            font.family: newZorvStyle.fontFamily
            font.pixelSize: sizeHelper.getSize(SizeHelper.SearchViewNormalTextFontSize)
            color: newZorvStyle.getColor("conferenceRoomRecentsLabel")
        }
    }

    CRTextButton {
        objectName: "dialpadCallButton"
        width: keys.width
        primary: true
        visible: !root.searchShown
        enabled: root.callAction !== null && root.callAction.enabled
        text: qsTr("Call") + rootWindow.languageChangeProperty
        onClicked: root.callNumber()
    }
}
