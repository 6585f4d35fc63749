import QtQuick 2.5
import Kelvandor 2.0
import Kelvandor.Styles 2.0

// One settings item, drawn by the control of its type. Nested items (groups, columns, side by
// side) load this file again for each child, so any depth of nesting works.
Item {
    id: root

    property QtObject settingsItem: null
    property var theme: null
    property QtObject style: TextFieldStyle { theme: root.theme }

    readonly property int type: settingsItem ? settingsItem.type : -1
    readonly property string description: settingsItem ? settingsItem.description : ""
    readonly property string errorText: settingsItem ? settingsItem.errorText : ""
    readonly property var children_: settingsItem ? settingsItem.childItems : []
    readonly property int textId: settingsItem ? settingsItem.textId : SettingsItemTextId.Invalid
    // The ring counts a rings drop-down offers: none, or two to twenty.
    readonly property var ringCounts: ["0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
                                       "16", "17", "18", "19", "20"]
    readonly property bool ringsDropDown: type === SettingsItemType.NumberOfRingsDropDown
    // Whether a drop-down list of this item or of one under it is open.
    property bool ownPopupOpen: false
    property int openChildPopups: 0
    readonly property bool popupOpen: ownPopupOpen || openChildPopups > 0
    // The least width the control shows itself in whole (a drop-down its longest entry); 0: any.
    readonly property real minimumWidth: body.item && body.item.minimumWidth !== undefined ? body.item.minimumWidth : 0
    // A button beside other controls keeps its whole label, and the others narrow for it.
    readonly property bool keepsWhole: body.item !== null && body.item.keepsWhole === true

    implicitHeight: body.height + (error.visible ? error.height + 2 : 0)
    enabled: settingsItem ? settingsItem.enabled : false
    opacity: enabled ? 1.0 : 0.6

    function chooseComponent(type) {
        switch (type) {
        case SettingsItemType.Switch: return switchComponent
        case SettingsItemType.Checkbox: return checkboxComponent
        case SettingsItemType.RadioButtonGroup: return radioGroupComponent
        case SettingsItemType.RadioButton: return radioComponent
        case SettingsItemType.RadioButtonWithEdit: return radioWithChildComponent
        case SettingsItemType.RadioButtonWithCheckBox: return radioWithChildComponent
        case SettingsItemType.RadioButtonWithEditOnSeparateLine: return radioWithChildComponent
        case SettingsItemType.LevelIndicator: return levelComponent
        case SettingsItemType.SelectableLabel: return selectableLabelComponent
        case SettingsItemType.DropDown: return dropDownComponent
        case SettingsItemType.NumberOfRingsDropDown: return dropDownComponent
        case SettingsItemType.Button: return buttonComponent
        case SettingsItemType.ButtonSecondary: return buttonComponent
        case SettingsItemType.Link: return linkComponent
        case SettingsItemType.InputField: return inputComponent
        case SettingsItemType.PasswordInputField: return inputComponent
        case SettingsItemType.SideBySideItems: return sideBySideComponent
        case SettingsItemType.Column: return columnComponent
        case SettingsItemType.SwitchWithColumn: return switchWithColumnComponent
        case SettingsItemType.ProxySelection: return proxyComponent
        case SettingsItemType.CallForwarding: return callForwardingComponent
        case SettingsItemType.SimultaneousRingDetail: return ringNumberComponent
        case SettingsItemType.MorvessantAnywhereLocation: return anywhereLocationComponent
        case SettingsItemType.Credentials: return credentialsComponent
        case SettingsItemType.ShortcutInputField: return null
        default: return labelComponent
        }
    }

    // The control that takes the keyboard focus when the item is activated.
    function focusControl() {
        var control = body.item
        if (control && control.focusTarget !== undefined && control.focusTarget)
            control = control.focusTarget
        if (control)
            control.forceActiveFocus()
    }

    Connections {
        target: root.settingsItem
        function onActivated() { root.focusControl() }
        function onOpenFileDialog(title, path, nameFilters) {
            fileDialog.setSource("SettingsFileDialog.qml", { settingsItem: root.settingsItem, title: title,
                                     folder: path, nameFilters: nameFilters })
            if (fileDialog.item)
                fileDialog.item.open()
        }
    }

    // Made on the first request only: most items never ask for a file.
    Loader {
        id: fileDialog
        objectName: "settingsFileDialogLoader"
    }

    Loader {
        id: body
        width: root.width
        sourceComponent: root.settingsItem ? root.chooseComponent(root.type) : null
    }

    Column {
        id: error
        anchors.top: body.bottom
        anchors.topMargin: 2
        width: root.width
        visible: root.errorText !== ""

        Text {
            objectName: "settingsErrorText"
            readonly property int settingsTextId: root.textId
            width: parent.width
            textFormat: Text.PlainText
            text: root.errorText
            wrapMode: Text.WordWrap
            activeFocusOnTab: visible
            font.family: root.style.fontFamily
            font.pixelSize: root.style.fontSize("small")
            color: root.theme ? root.theme.getColor("ErrorText") : "transparent"
        }

        Link {
            objectName: "settingsErrorResetLink"
            visible: root.settingsItem ? root.settingsItem.useErrorResetLink : false
            theme: root.theme
            text: qsTr("Reset")
            onClicked: root.settingsItem.errorResetLinkClicked()
        }
    }

    // A server operation runs: the veil takes the clicks.
    Rectangle {
        anchors.fill: body
        visible: root.settingsItem ? root.settingsItem.waiting && (root.type !== SettingsItemType.Column
                                                                   || root.children_.length > 0) : false
        color: root.theme ? root.theme.getColor("ContentBackground") : "transparent"
        opacity: 0.7
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
        }
        BusyIndicator {
            anchors.centerIn: parent
            width: 20
            height: 20
            theme: root.theme
        }
    }

    // Children of nested items, one delegate each.
    Component {
        id: childrenColumn
        Column {
            spacing: 8
            Repeater {
                model: root.children_
                delegate: Loader {
                    width: parent.width
                    // An open drop-down list lies over the items that follow.
                    readonly property bool popupOpen: item ? item.popupOpen : false
                    z: popupOpen ? 1 : 0
                    onPopupOpenChanged: root.openChildPopups += popupOpen ? 1 : -1
                    Component.onCompleted: setSource("SettingsItemDelegate.qml",
                                                     { settingsItem: modelData, theme: root.theme })
                }
            }
        }
    }

    Component {
        id: switchComponent
        SettingsSwitch {
            objectName: "settingsSwitch"
            readonly property int settingsTextId: root.textId
            text: root.description
            checked: root.settingsItem.on
            theme: root.theme
            onToggled: root.settingsItem.on = checked
        }
    }

    Component {
        id: switchWithColumnComponent
        Column {
            spacing: 8
            readonly property Item focusTarget: columnSwitch
            SettingsSwitch {
                id: columnSwitch
                objectName: "settingsSwitch"
                readonly property int settingsTextId: root.textId
                width: parent.width
                text: root.description
                checked: root.settingsItem.on
                theme: root.theme
                onToggled: root.settingsItem.on = checked
            }
            Loader {
                x: 16
                width: parent.width - x
                active: root.children_.length > 0
                visible: active && root.settingsItem.on
                sourceComponent: childrenColumn
            }
        }
    }

    Component {
        id: checkboxComponent
        CheckBox {
            objectName: "settingsCheckBox"
            readonly property int settingsTextId: root.textId
            text: root.description
            checked: root.settingsItem.on
            theme: root.theme
            onToggled: root.settingsItem.on = checked
        }
    }

    Component {
        id: radioComponent
        SettingsRadioButton {
            objectName: "settingsRadioButton"
            readonly property int settingsTextId: root.textId
            text: root.description
            checked: root.settingsItem.on
            theme: root.theme
            onChosen: root.settingsItem.on = true
        }
    }

    // A group caption over its radio buttons; choosing one clears the others.
    Component {
        id: radioGroupComponent
        Column {
            spacing: 4
            Item {
                width: parent.width
                height: 1
                visible: root.textId === SettingsItemTextId.WhenAMessageArrives
            }
            Text {
                objectName: "settingsRadioGroupCaption"
                readonly property int settingsTextId: root.textId
                width: parent.width
                visible: text !== ""
                activeFocusOnTab: visible
                textFormat: Text.PlainText
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("bodyLarge")
                color: root.style.text
            }
            Repeater {
                model: root.children_
                delegate: Loader {
                    width: parent.width
                    Component.onCompleted: setSource("SettingsItemDelegate.qml",
                                                     { settingsItem: modelData, theme: root.theme })
                    Connections {
                        target: modelData
                        function onOnChanged(on) {
                            if (!on)
                                return
                            for (var i = 0; i < root.children_.length; ++i) {
                                if (root.children_[i] !== modelData)
                                    root.children_[i].on = false
                            }
                        }
                    }
                }
            }
        }
    }

    // A radio button with its own first child beside or under it: a text field or a check box.
    Component {
        id: radioWithChildComponent
        Column {
            id: radioWithChild
            readonly property Item focusTarget: radio
            readonly property QtObject child: root.children_.length > 0 ? root.children_[0] : null
            readonly property bool separateLine: root.type === SettingsItemType.RadioButtonWithEditOnSeparateLine
            readonly property bool withCheckBox: root.type === SettingsItemType.RadioButtonWithCheckBox
            // A field too narrow beside its radio for its placeholder goes under it.
            readonly property bool fieldBelow: separateLine || (child !== null && !withCheckBox
                && placeholderMetrics.width + 24 > width - Math.min(radio.implicitWidth, width / 2) - 8)
            spacing: 4
            TextMetrics {
                id: placeholderMetrics
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("bodyLarge")
                text: radioWithChild.child !== null ? radioWithChild.child.description : ""
            }
            Row {
                width: parent.width
                spacing: 8
                SettingsRadioButton {
                    id: radio
                    objectName: "settingsRadioButton"
                    readonly property int settingsTextId: root.textId
                    width: radioWithChild.fieldBelow || radioWithChild.withCheckBox ? parent.width : Math.min(implicitWidth, parent.width / 2)
                    text: root.description
                    checked: root.settingsItem.on
                    theme: root.theme
                    onChosen: root.settingsItem.on = true
                }
                Loader {
                    width: parent.width - radio.width - parent.spacing
                    active: !radioWithChild.fieldBelow && !radioWithChild.withCheckBox && radioWithChild.child !== null
                    visible: active
                    sourceComponent: childField
                }
            }
            // A check box goes under its radio: beside it, its text would be cut in a narrow window.
            Loader {
                x: 24
                width: parent.width - x
                active: (radioWithChild.fieldBelow || radioWithChild.withCheckBox) && radioWithChild.child !== null
                visible: active
                sourceComponent: radioWithChild.withCheckBox ? childCheckBox : childField
            }
            // The field's own complaint sits under it, as every other field's does.
            Text {
                objectName: "settingsErrorText"
                readonly property int settingsTextId: radioWithChild.child !== null ? radioWithChild.child.textId : -1
                x: 24
                width: parent.width - x
                visible: text !== ""
                textFormat: Text.PlainText
                text: radioWithChild.child !== null ? radioWithChild.child.errorText : ""
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("small")
                color: root.theme ? root.theme.getColor("ErrorText") : "transparent"
            }
            Component {
                id: childField
                TextField {
                    objectName: "settingsInputField"
                    readonly property int settingsTextId: radioWithChild.child.textId
                    theme: root.theme
                    enabled: root.settingsItem.on && radioWithChild.child.enabled
                    readOnly: radioWithChild.child.readOnly
                    placeholderText: radioWithChild.child.description
                    text: radioWithChild.child.value
                    Component.onCompleted: textInput.validator = childValidator
                    SpaceRemoverRegExpValidator {
                        id: childValidator
                        regExp: radioWithChild.child.validatorRegExp
                    }
                    Connections {
                        target: textInput
                        function onEditingFinished() {
                            if (readOnly)
                                return
                            radioWithChild.child.value = text
                            // The server may refuse the text and send back what it holds.
                            text = Qt.binding(function() { return radioWithChild.child.value })
                        }
                    }
                }
            }
            Component {
                id: childCheckBox
                CheckBox {
                    objectName: "settingsCheckBox"
                    readonly property int settingsTextId: radioWithChild.child.textId
                    theme: root.theme
                    enabled: root.settingsItem.on && radioWithChild.child.enabled
                    text: radioWithChild.child.description
                    checked: radioWithChild.child.on
                    onToggled: radioWithChild.child.on = checked
                }
            }
        }
    }

    Component {
        id: levelComponent
        SettingsLevelIndicator {
            objectName: "settingsLevelIndicator"
            text: root.description
            level: root.settingsItem.level
            theme: root.theme
        }
    }

    Component {
        id: selectableLabelComponent
        TextEdit {
            objectName: "settingsSelectableLabel"
            readonly property int settingsTextId: root.textId
            visible: text !== ""
            height: visible ? implicitHeight : 0
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            activeFocusOnTab: visible
            textFormat: TextEdit.PlainText
            text: root.description
            wrapMode: TextEdit.Wrap
            font.family: root.style.fontFamily
            font.pixelSize: root.style.fontSize("bodyLarge")
            color: root.style.text
            selectionColor: root.style.selection
            selectedTextColor: root.style.selectedText
        }
    }

    Component {
        id: columnComponent
        Column {
            spacing: 4
            Text {
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("bodyLarge")
                color: root.style.text
            }
            Loader {
                width: parent.width
                sourceComponent: childrenColumn
            }
        }
    }

    Component {
        id: sideBySideComponent
        // Not "row": the repeater's delegates see a model role of that name. Children that do not fit
        // side by side in a language's longer words go below each other.
        Flow {
            id: sideRow
            readonly property int count: root.children_.length
            readonly property real room: Math.max(0, width - spacing * Math.max(0, count - 1))
            // Counts the children's changes, which itemAt() does not tell the bindings of.
            property int revision: 0
            spacing: 8

            // A child whose share is less than it needs takes what it needs; the others share the rest.
            // A button keeps its whole label first: what would not fit beside it is a drop-down's or a
            // field's, which show their text in a narrower width too.
            function widthOf(index) {
                if (sideRow.revision < 0)
                    return 0
                var kept = 0
                var needs = 0
                for (var k = 0; k < sides.count; ++k) {
                    var keeper = sides.itemAt(k)
                    if (keeper === null)
                        continue
                    needs += keeper.needed
                    if (keeper.keepsWhole)
                        kept += keeper.needed
                }
                var own = sides.itemAt(index)
                if (own === null)
                    return 0
                // Below each other: each control at the width it needs, the others at the whole width.
                if (needs > sideRow.room)
                    return own.keepsWhole ? Math.min(own.needed, sideRow.width) : sideRow.width
                var rest = Math.max(0, sideRow.room - kept)
                var fixed = 0
                var sharing = 0
                for (var i = 0; i < sides.count; ++i) {
                    var side = sides.itemAt(i)
                    if (side === null || side.keepsWhole)
                        continue
                    if (side.needed > side.ratio * sideRow.room)
                        fixed += Math.min(side.needed, rest)
                    else
                        sharing += side.ratio
                }
                if (own.keepsWhole)
                    return Math.min(own.needed, sideRow.room)
                if (own.needed > own.ratio * sideRow.room)
                    return Math.min(own.needed, rest)
                return sharing > 0 ? Math.max(0, (rest - fixed) * own.ratio / sharing) : 0
            }

            Repeater {
                id: sides
                model: root.children_
                delegate: Loader {
                    readonly property real ratio: modelData.widthRatio > 0 && modelData.widthRatio < 1
                                                  ? modelData.widthRatio : 1 / Math.max(1, sideRow.count)
                    readonly property real needed: item !== null && item.minimumWidth !== undefined ? item.minimumWidth : 0
                    readonly property bool keepsWhole: item !== null && item.keepsWhole === true
                    width: sideRow.widthOf(index)
                    onNeededChanged: sideRow.revision++
                    onKeepsWholeChanged: sideRow.revision++
                    onRatioChanged: sideRow.revision++
                    onLoaded: sideRow.revision++
                    Component.onCompleted: setSource("SettingsItemDelegate.qml",
                                                     { settingsItem: modelData, theme: root.theme })
                }
            }
        }
    }

    Component {
        id: dropDownComponent
        Column {
            readonly property Item focusTarget: dropDown
            readonly property real minimumWidth: dropDown.fullWidth
            spacing: 4
            Text {
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("bodyLarge")
                color: root.style.text
            }
            SettingsDropDown {
                id: dropDown
                objectName: "settingsDropDown"
                readonly property int settingsTextId: root.textId
                width: parent.width
                theme: root.theme
                model: root.ringsDropDown ? root.ringCounts : root.settingsItem.values
                // A count the list does not offer shows no choice.
                currentText: !root.ringsDropDown || root.ringCounts.indexOf(root.settingsItem.value) >= 0
                             ? root.settingsItem.value : ""
                onActivated: root.settingsItem.value = text
                onPopupVisibleChanged: root.ownPopupOpen = popupVisible
            }
        }
    }

    Component {
        id: buttonComponent
        Item {
            implicitHeight: button.implicitHeight
            readonly property Item focusTarget: button
            // Beside another control the button keeps its whole label.
            readonly property real minimumWidth: button.compactWidth
            readonly property bool keepsWhole: true
            Button {
                id: button
                objectName: "settingsButton"
                readonly property int settingsTextId: root.textId
                // A narrow column of a side-by-side row gets the button no wider than itself.
                width: Math.min(implicitWidth, parent.width)
                primary: root.type === SettingsItemType.Button
                theme: root.theme
                text: root.description
                onClicked: root.settingsItem.clicked()
            }
        }
    }

    Component {
        id: linkComponent
        Item {
            implicitHeight: link.implicitHeight
            readonly property Item focusTarget: link
            Link {
                id: link
                objectName: "settingsLink"
                readonly property int settingsTextId: root.textId
                anchors.horizontalCenter: root.textId === SettingsItemTextId.LinkHub ? parent.horizontalCenter
                                                                                    : undefined
                font.pixelSize: root.style.fontSize(root.textId === SettingsItemTextId.HighlightCallServicesLinkText
                                                     ? "emphasis" : "body")
                theme: root.theme
                text: root.description
                onClicked: root.settingsItem.clicked()
            }
        }
    }

    // A text field shows the value with the description as placeholder; a password field shows its
    // caption above and reports every keystroke as the edited text.
    Component {
        id: inputComponent
        Column {
            readonly property Item focusTarget: field
            readonly property bool password: root.type === SettingsItemType.PasswordInputField
            spacing: 4
            visible: !(root.settingsItem.readOnly && root.settingsItem.value === "")
            height: visible ? implicitHeight : 0
            // A placeholder goes once the field holds a value: the caption stays above it.
            Text {
                objectName: "settingsInputLabel"
                readonly property int settingsTextId: root.textId
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                text: root.description
                wrapMode: Text.WordWrap
                font.family: root.style.fontFamily
                font.pixelSize: root.style.fontSize("bodyLarge")
                color: root.style.text
            }
            TextField {
                id: field
                objectName: "settingsInputField"
                readonly property int settingsTextId: root.textId
                width: parent.width
                theme: root.theme
                echoMode: parent.password ? TextInput.Password : TextInput.Normal
                readOnly: root.settingsItem.readOnly
                text: root.settingsItem.value
                Component.onCompleted: {
                    if (!parent.password)
                        textInput.validator = fieldValidator
                }
                SpaceRemoverRegExpValidator {
                    id: fieldValidator
                    regExp: root.settingsItem.validatorRegExp
                }
                onTextChanged: {
                    if (parent.password && root.settingsItem.editedText !== text)
                        root.settingsItem.editedText = text
                }
                Connections {
                    target: field.textInput
                    function onEditingFinished() {
                        if (field.readOnly)
                            return
                        root.settingsItem.value = field.text
                        // The item may answer another text, and later clear the field.
                        field.text = Qt.binding(function() { return root.settingsItem.value })
                    }
                }
            }
        }
    }

    Component {
        id: proxyComponent
        SettingsProxySelection {
            settingsItem: root.settingsItem
            theme: root.theme
        }
    }

    Component {
        id: callForwardingComponent
        SettingsCallForwarding {
            settingsItem: root.settingsItem
            theme: root.theme
        }
    }

    Component {
        id: ringNumberComponent
        SettingsRingNumber {
            settingsItem: root.settingsItem
            theme: root.theme
        }
    }

    Component {
        id: anywhereLocationComponent
        SettingsAnywhereLocation {
            settingsItem: root.settingsItem
            theme: root.theme
        }
    }

    Component {
        id: credentialsComponent
        SettingsCredentials {
            settingsItem: root.settingsItem
            theme: root.theme
        }
    }

    Component {
        id: labelComponent
        Text {
            id: label
            objectName: "settingsLabel"
            readonly property int settingsTextId: root.textId
            visible: text !== ""
            height: visible ? implicitHeight : 0
            horizontalAlignment: root.textId === SettingsItemTextId.LinkHubDesc ? Text.AlignHCenter : Text.AlignLeft
            textFormat: Text.PlainText
            // A queue's id is read as a whole: it is shortened on its line, never broken inside a
            // word. Other long words break where they must rather than run over what stands beside.
            readonly property bool oneLinePerEntry: root.textId === SettingsItemTextId.QueuesLineName
            readonly property var lines: root.description.split("\n")
            text: oneLinePerEntry ? [firstLine.elidedText].concat(lines.slice(1)).join("\n") : root.description
            wrapMode: oneLinePerEntry ? Text.NoWrap : Text.WrapAtWordBoundaryOrAnywhere
            TextMetrics {
                id: firstLine
                font: label.font
                elide: Qt.ElideRight
                elideWidth: label.width
                text: label.oneLinePerEntry ? label.lines[0] : ""
            }
            font.family: root.style.fontFamily
            font.pixelSize: root.style.fontSize("bodyLarge")
            color: root.style.text
        }
    }
}
