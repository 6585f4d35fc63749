import QtQuick 2.5
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Window 2.2

// A window's menu bar drawn from a menu model: one header per top entry, each opening its
// submenu as a popup. Entries follow the same window-context rules as in ModelMenu. Headers that
// do not fit the bar's width move, in order, into a menu behind a button at the bar's end.
Rectangle {
    id: root

    property QtObject menuModel: null
    property int windowContext: -1

    property color backgroundColor: palette.window
    property color borderColor: palette.mid
    property color textColor: palette.windowText
    property color highlightColor: palette.highlight
    property color highlightTextColor: palette.highlightedText
    property color disabledTextColor: disabledPalette.windowText
    property font font
    property int padding: 6
    // The area of the host window's screen that its menus open inside; null for unknown.
    property rect availableArea: Qt.rect(0, 0, 0, 0)

    readonly property int __kindMenu: 3
    readonly property int __kindSeparator: 2

    // What the headers take, without anything a derived bar draws below them.
    readonly property real headersHeight: headers.implicitHeight

    implicitHeight: headersHeight
    implicitWidth: root.__allHeadersWidth
    color: root.backgroundColor

    SystemPalette { id: palette; colorGroup: SystemPalette.Active }
    SystemPalette { id: disabledPalette; colorGroup: SystemPalette.Disabled }

    // The keyboard state of the bar, entered by a press and release of Alt alone: the mnemonic
    // letters are underlined, one header is lit, and the bar has the keys (Left and Right move,
    // Down, Return or a header's letter open its menu, Escape or Alt leave). Opening a menu, a
    // click in the window or the window losing the focus leave it too.
    property bool altPressed: false

    // The header lit from the keyboard, or -1.
    property int __keyIndex: -1
    // Alt is down and no other key came since.
    property bool __altAlone: false
    // The bar took the keys on a press of Alt, to see what comes before its release (an item
    // such as a text field would take the release itself).
    property bool __holding: false
    // The item that had the keys before the bar took them.
    property Item __focusBefore: null

    activeFocusOnTab: false

    // A key press that the window's items let pass; the window's root forwards it.
    function windowKeyPressed(event) {
        if (event.key !== Qt.Key_Alt || event.isAutoRepeat || root.altPressed || root.__holding || !root.visible)
            return
        root.__focusBefore = root.Window.activeFocusItem
        root.__holding = true
        root.__altAlone = true
        root.forceActiveFocus()
        event.accepted = true
    }

    function enterKeyboard() {
        var first = root.__nextHeader(-1, 1)
        if (first < 0) {
            root.leaveKeyboard(true)
            return
        }
        if (!root.__holding)
            root.__focusBefore = root.Window.activeFocusItem
        root.__holding = false
        root.__keyIndex = first
        root.altPressed = true
        root.forceActiveFocus()
    }

    // Leaves the keyboard state; the keys go back where they were when asked to and the bar
    // still has them.
    function leaveKeyboard(restoreFocus) {
        var before = root.__focusBefore
        root.__focusBefore = null
        root.__keyIndex = -1
        root.__altAlone = false
        root.__holding = false
        root.altPressed = false
        if (restoreFocus && root.activeFocus && before !== null)
            before.forceActiveFocus()
    }

    // The window tells that the bar lost the keys (a click in the window, the window inactive).
    function focusOut(reason) {
        if (root.altPressed || root.__holding)
            root.leaveKeyboard(true)
    }

    // The next header from index in the direction, round the bar, that the keyboard reaches.
    function __nextHeader(index, step) {
        var count = headerRepeater.count
        for (var i = 1; i <= count; ++i) {
            var at = ((index + step * i) % count + count) % count
            var header = headerRepeater.itemAt(at)
            if (header !== null && header.keyReachable)
                return at
        }
        return -1
    }

    function __openHeader(index) {
        var header = headerRepeater.itemAt(index)
        if (header === null)
            return
        root.leaveKeyboard(true)
        header.open(true)
    }

    // Opens the header whose letter the text is, in the bar or behind the overflow button; false
    // when none has it.
    function openByMnemonic(text) {
        if (text === "")
            return false
        var letter = text.toUpperCase()
        var i
        var header
        for (i = 0; i < headerRepeater.count; ++i) {
            header = headerRepeater.itemAt(i)
            if (header !== null && header.keyReachable && header.mnemonic === letter) {
                root.__openHeader(i)
                return true
            }
        }
        for (i = 0; i < headerRepeater.count; ++i) {
            header = headerRepeater.itemAt(i)
            if (header !== null && header.overflowReachable && header.mnemonic === letter) {
                root.leaveKeyboard(true)
                header.openFromOverflow()
                return true
            }
        }
        return false
    }

    // Left and Right in an open menu that it did not take itself open the menu beside it, round
    // the bar, the overflow button's menu last while it shows.
    function __openBeside(step) {
        var count = headerRepeater.count
        var from = overflowMenu.__popupVisible ? count : -1
        var leaving = overflowMenu
        for (var i = 0; i < count && from < 0; ++i) {
            var open = headerRepeater.itemAt(i)
            if (open !== null && open.menu.__popupVisible) {
                from = open.openOverflowed ? count : i
                leaving = open.menu
            }
        }
        if (from < 0)
            return false
        for (i = 1; i <= count; ++i) {
            var at = ((from + step * i) % (count + 1) + count + 1) % (count + 1)
            var header = headerRepeater.itemAt(at)
            if (at === count ? !overflowButton.visible : header === null || !header.isMenu || !header.keyReachable)
                continue
            // Not while the leaving menu still delivers the key that closes it.
            Qt.callLater(root.__switchMenu, leaving, at)
            return true
        }
        return false
    }

    function __switchMenu(leaving, at) {
        leaving.__dismissAndDestroy()
        if (at === headerRepeater.count)
            overflowButton.open(true)
        else
            root.__openHeader(at)
    }

    // What the bar's menus pass on of the keys: the menus find it as their parent's content.
    Item {
        id: openMenuKeys
        // The menus' own underlining follows their underlineMnemonics, not a held Alt here.
        readonly property bool altPressed: false
        Keys.onLeftPressed: event.accepted = root.__openBeside(-1)
        Keys.onRightPressed: event.accepted = root.__openBeside(1)
    }

    Keys.onPressed: {
        if (!root.altPressed && !root.__holding)
            return
        event.accepted = true
        if (!root.altPressed) {
            // Alt held with another key: a header's letter opens its menu, anything else is no
            // tap of Alt.
            if (event.key !== Qt.Key_Alt) {
                root.__altAlone = false
                root.openByMnemonic(event.text)
            }
            return
        }
        switch (event.key) {
        case Qt.Key_Alt:
            root.__altAlone = !event.isAutoRepeat
            break
        case Qt.Key_Left:
            root.__keyIndex = root.__nextHeader(root.__keyIndex, -1)
            break
        case Qt.Key_Right:
            root.__keyIndex = root.__nextHeader(root.__keyIndex, 1)
            break
        case Qt.Key_Down:
        case Qt.Key_Up:
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            root.__openHeader(root.__keyIndex)
            break
        case Qt.Key_Escape:
            root.leaveKeyboard(true)
            break
        default:
            root.__altAlone = false
            root.openByMnemonic(event.text)
            break
        }
    }

    Keys.onReleased: {
        if (event.key !== Qt.Key_Alt || (!root.altPressed && !root.__holding))
            return
        event.accepted = true
        var tap = root.__altAlone
        root.__altAlone = false
        if (root.altPressed) {
            if (tap)
                root.leaveKeyboard(true)
        } else if (tap) {
            root.enterKeyboard()
        } else {
            root.leaveKeyboard(true)
        }
    }

    // Top entries the bar shows at all (visible, not a separator, meant for this window).
    function shows(entry) {
        return entry !== null && entry.visible && entry.itemType !== root.__kindSeparator
                && (entry.visibilityContext & root.windowContext) !== 0
    }

    // The width the headers up to (not including) index take, and all of them together.
    function widthBefore(index) {
        var sum = 0
        for (var i = 0; i < index && i < headerRepeater.count; ++i) {
            var header = headerRepeater.itemAt(i)
            if (header !== null)
                sum += header.naturalWidth
        }
        return sum
    }

    readonly property real __allHeadersWidth: widthBefore(headerRepeater.count)
    readonly property bool __overflows: __allHeadersWidth > root.width
    // What the headers may take: all of the bar, less the overflow button while some do not fit.
    readonly property real __headersLimit: __overflows ? root.width - overflowButton.naturalWidth : root.width

    Row {
        id: headers

        Repeater {
            id: headerRepeater
            model: root.menuModel

            delegate: Rectangle {
                id: header
                objectName: "menuBarHeader" + index

                readonly property QtObject entry: model.menuItem
                readonly property alias menu: popup
                readonly property bool isMenu: entry !== null && entry.itemType === root.__kindMenu
                readonly property real naturalWidth: root.shows(entry) ? label.implicitWidth + 2 * root.padding : 0
                // Headers that do not fit are reached through the overflow button instead.
                readonly property bool fits: root.widthBefore(index) + naturalWidth <= root.__headersLimit
                // Hover as the pointer last moved over the header; a closing popup takes it away,
                // since the pointer left the bar for the popup without the bar hearing of it.
                property bool hovered: false
                readonly property bool active: entry !== null && entry.enabled
                                               && (hovered || popup.__popupVisible || root.__keyIndex === index)
                // The letter that picks the header from the keyboard, upper case; empty for none.
                readonly property string mnemonic: label.__parts[1].toUpperCase()
                // Reached from the keyboard: shown, enabled and in the bar rather than behind the
                // overflow button.
                readonly property bool keyReachable: visible && entry !== null && entry.enabled
                // A menu that did not fit the bar, reached by its letter below the overflow button.
                readonly property bool overflowReachable: !fits && isMenu && root.shows(entry) && entry.enabled
                                                          && overflowButton.visible
                // The menu is open below the overflow button rather than below its own header.
                property bool openOverflowed: false

                // From the keyboard, the menu underlines its letters.
                function open(fromKeyboard) {
                    if (header.isMenu) {
                        popup.underlineMnemonics = fromKeyboard === true
                        popup.__visualItem = header
                        popup.openBeside(header)
                    } else {
                        header.entry.deferredTrigger()
                    }
                }

                function openFromOverflow() {
                    header.openOverflowed = true
                    popup.underlineMnemonics = true
                    popup.__visualItem = overflowButton
                    popup.openBeside(overflowButton)
                }

                visible: root.shows(entry) && fits
                width: visible ? naturalWidth : 0
                height: label.implicitHeight + root.padding
                color: active ? root.highlightColor : root.backgroundColor

                MnemonicLabel {
                    id: label
                    anchors.centerIn: parent
                    text: header.entry !== null ? header.entry.text : ""
                    underline: root.altPressed
                    font: root.font
                    color: header.entry === null || !header.entry.enabled ? root.disabledTextColor
                         : header.active ? root.highlightTextColor : root.textColor
                }

                MouseArea {
                    id: mouse
                    anchors.fill: parent
                    hoverEnabled: true
                    enabled: header.entry !== null && header.entry.enabled
                    onEntered: header.hovered = true
                    onExited: header.hovered = false
                    onClicked: header.open()
                }

                ModelMenu {
                    id: popup
                    __parentContentItem: openMenuKeys
                    // A menu lives in one place at a time, so its entries' shortcuts are never
                    // registered twice (an ambiguous shortcut runs nothing).
                    menuModel: header.isMenu && (header.fits || header.openOverflowed) ? header.entry.menuModel : null
                    windowContext: root.windowContext
                    availableArea: root.availableArea
                    backgroundColor: root.backgroundColor
                    borderColor: root.borderColor
                    textColor: root.textColor
                    highlightColor: root.highlightColor
                    highlightTextColor: root.highlightTextColor
                    disabledTextColor: root.disabledTextColor
                    font: root.font
                    onPopupVisibleChanged: {
                        if (!popup.__popupVisible) {
                            header.hovered = false
                            header.openOverflowed = false
                        }
                    }
                }
            }
        }
    }

    // The menus whose headers do not fit, as submenus of one menu at the bar's end.
    Rectangle {
        id: overflowButton
        objectName: "menuBarOverflow"

        readonly property real naturalWidth: overflowLabel.implicitWidth + 2 * root.padding
        property bool hovered: false
        readonly property bool active: hovered || overflowMenu.__popupVisible

        anchors.right: parent.right
        visible: root.__overflows
        width: naturalWidth
        height: overflowLabel.implicitHeight + root.padding
        color: active ? root.highlightColor : root.backgroundColor

        Text {
            id: overflowLabel
            anchors.centerIn: parent
            text: "\u00bb"
            font: root.font
            color: overflowButton.active ? root.highlightTextColor : root.textColor
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: overflowButton.hovered = true
            onExited: overflowButton.hovered = false
            onClicked: overflowButton.open(false)
        }

        function open(fromKeyboard) {
            overflowMenu.underlineMnemonics = fromKeyboard
            overflowMenu.__visualItem = overflowButton
            overflowMenu.openBeside(overflowButton)
        }

        ModelMenu {
            id: overflowMenu
            objectName: "menuBarOverflowMenu"
            __parentContentItem: openMenuKeys
            windowContext: root.windowContext
            availableArea: root.availableArea
            backgroundColor: root.backgroundColor
            borderColor: root.borderColor
            textColor: root.textColor
            highlightColor: root.highlightColor
            highlightTextColor: root.highlightTextColor
            disabledTextColor: root.disabledTextColor
            font: root.font
            onPopupVisibleChanged: {
                if (!overflowMenu.__popupVisible)
                    overflowButton.hovered = false
            }
        }

        Instantiator {
            model: root.menuModel
            delegate: ModelMenu {
                readonly property QtObject entry: model.menuItem
                readonly property QtObject header: headerRepeater.count > index ? headerRepeater.itemAt(index) : null
                title: entry !== null ? entry.text : ""
                enabled: entry !== null && entry.enabled
                visible: entry !== null && entry.itemType === root.__kindMenu && root.shows(entry)
                         && header !== null && !header.fits
                menuModel: entry !== null && entry.itemType === root.__kindMenu && header !== null && !header.fits
                           ? entry.menuModel : null
                windowContext: root.windowContext
                availableArea: root.availableArea
                backgroundColor: root.backgroundColor
                borderColor: root.borderColor
                textColor: root.textColor
                highlightColor: root.highlightColor
                highlightTextColor: root.highlightTextColor
                disabledTextColor: root.disabledTextColor
                font: root.font
            }
            onObjectAdded: overflowMenu.insertItem(index, object)
            onObjectRemoved: overflowMenu.removeItem(object)
        }
    }
}
