import QtQuick 2.5
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// A popup menu (or submenu) drawn from a menu model. Entries are shown while their visibility
// context shares a bit with windowContext, and keep their shortcut only while their window context
// does. Picking an entry asks it to trigger later, from the event loop.
Menu {
    id: root

    property QtObject menuModel: null
    property int windowContext: -1

    property color backgroundColor: root.__palette.window
    property color borderColor: root.__palette.mid
    property color textColor: root.__palette.windowText
    property color highlightColor: root.__palette.highlight
    property color highlightTextColor: root.__palette.highlightedText
    property color disabledTextColor: root.__disabledPalette.windowText
    property font font

    // The kinds an entry is drawn as (its itemType). Not named __menu: the controls' own menu
    // content finds its menu by that name, and a number there broke every menu's opening.
    readonly property int __kindPlain: 0
    readonly property int __kindLabel: 1
    readonly property int __kindSeparator: 2
    readonly property int __kindMenu: 3

    // The area, in screen coordinates, that the screen the menu opens on leaves for windows (the
    // host window's screen). Left null, the menu reckons with the smallest screen.
    property rect availableArea: Qt.rect(0, 0, 0, 0)

    // The padding above and below the entries, and the height of a separator and of a scroll arrow,
    // as the style below draws them.
    readonly property int __verticalPadding: 8
    readonly property int __separatorHeight: 9
    readonly property int __scrollArrowHeight: 16

    // The height of the screen the menu opens on that it may take, frame included.
    function __screenRoom() {
        if (root.availableArea.height > 0)
            return root.availableArea.height
        var height = -1
        var screens = Qt.application.screens
        for (var i = 0; i < screens.length; ++i) {
            var available = screens[i].desktopAvailableHeight
            height = height < 0 ? available : Math.min(height, available)
        }
        // Without a screen to ask, the height of a small one.
        return Math.max(124, height < 0 ? 600 : height)
    }

    // An entry's row as the style draws it: its label, the label's margin and the row's own.
    property Item __rowProbe: MnemonicLabel { text: "Xg"; font: root.font }
    function __rowHeight() {
        return Math.round(root.__rowProbe.implicitHeight + 8 + 4)
    }

    // The height of the whole menu with every entry shown in this window, frame included.
    function naturalHeight() {
        var height = root.__verticalPadding
        var row = root.__rowHeight()
        for (var i = 0; i < root.items.length; ++i) {
            var entry = root.items[i]
            if (entry.visible)
                height += entry.type === MenuItemType.Separator ? root.__separatorHeight : row
        }
        return height
    }

    // What the entries may take when the menu has room pixels of screen. A menu that fits gets
    // more than it needs: the drawn list counts entries hidden from this window too, and would
    // otherwise lay scroll arrows over a menu that has room for all it shows.
    function __entriesHeightFor(room) {
        var entries = room - root.__verticalPadding
        if (root.naturalHeight() <= room)
            return Math.max(entries, (root.items.length + 2) * root.__rowHeight() * 2 + 2 * root.__scrollArrowHeight)
        return Math.max(root.__rowHeight() + 2 * root.__scrollArrowHeight, entries)
    }

    // What the entries may take this time the menu is open; set as it opens (a window with
    // hundreds of submenus must not weigh each of them before it is wanted).
    property real __entriesHeight: 576
    // The opener placed the menu and set its height; otherwise it may take its whole screen.
    property bool __placed: false

    // Opens the menu below item, or above it when it does not fit below and there is more room
    // above; it scrolls only when it fits on neither side.
    function openBeside(item) {
        var area = root.availableArea
        var top = item.mapToGlobal(0, 0).y
        var below = area.height > 0 ? area.y + area.height - (top + item.height) : root.__screenRoom()
        var above = area.height > 0 ? top - area.y : 0
        var natural = root.naturalHeight()
        root.__placed = true
        if (natural > below && above > below) {
            var height = Math.min(natural, above)
            root.__entriesHeight = root.__entriesHeightFor(height)
            root.__popup(Qt.rect(0, -height, 0, 0), -1)
        } else {
            root.__entriesHeight = root.__entriesHeightFor(below)
            root.__popup(Qt.rect(0, item.height, 0, 0), -1)
        }
    }

    property SystemPalette __palette: SystemPalette { colorGroup: SystemPalette.Active }
    property SystemPalette __disabledPalette: SystemPalette { colorGroup: SystemPalette.Disabled }

    // Whether every entry underlines its mnemonic letter (a menu opened from the keyboard);
    // otherwise the letters show while Alt is held in the open menu.
    property bool underlineMnemonics: false

    style: MenuStyle {
        id: menuStyle

        font: root.font
        padding { top: 4; bottom: 4; left: 1; right: 2 }
        // A menu taller than its room scrolls; left to grow past the screen, the popup window
        // resizes itself without end on being clamped.
        __maxPopupHeight: root.__entriesHeight
        submenuOverlap: 2
        __backgroundColor: root.backgroundColor
        __borderColor: root.borderColor
        __labelColor: root.textColor
        __selectedBackgroundColor: root.highlightColor
        __selectedLabelColor: root.highlightTextColor
        __disabledLabelColor: root.disabledTextColor
        __leftLabelMargin: 24
        __rightLabelMargin: 16

        // A border, and a darker edge below and to the right that lifts the menu off the window.
        frame: Rectangle {
            color: root.backgroundColor
            border.width: 1
            border.color: root.borderColor

            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: 2
                width: 1
                color: Qt.darker(root.borderColor, 1.6)
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 2
                height: 1
                color: Qt.darker(root.borderColor, 1.6)
            }
        }

        // A strip tall enough to rest the pointer on, with the arrow of the way the menu scrolls.
        scrollIndicator: Item {
            implicitHeight: 16

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: styleData.scrollerDirection === Qt.UpArrow ? "\u25b4" : "\u25be"
                font: root.font
                color: root.textColor
            }
        }

        itemDelegate.background: Rectangle {
            visible: styleData.selected && styleData.enabled
            color: root.highlightColor
        }

        itemDelegate.label: Item {
            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight + 8
            width: implicitWidth
            height: implicitHeight
            baselineOffset: label.y + label.baselineOffset

            MnemonicLabel {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: styleData.text
                underline: root.underlineMnemonics || styleData.underlineMnemonic
                color: __currentTextColor
                font: root.font
            }
        }

        itemDelegate.shortcut: Text {
            textFormat: Text.PlainText
            text: styleData.shortcut
            font: root.font
            color: __currentTextColor
        }

        itemDelegate.submenuIndicator: Text {
            textFormat: Text.PlainText
            text: "\u25b8"
            font: root.font
            color: __currentTextColor
        }

        itemDelegate.checkmarkIndicator: Text {
            textFormat: Text.PlainText
            x: 2
            text: styleData.checked ? "\u2713" : ""
            font: root.font
            color: __currentTextColor
        }

        separator: Item {
            implicitHeight: 9

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 4
                anchors.rightMargin: 4
                height: 1
                color: root.borderColor
            }
        }
    }

    function __shows(entry) {
        return entry !== null && entry.visible && (entry.visibilityContext & root.windowContext) !== 0
    }

    function __shortcutOf(entry) {
        return entry !== null && (entry.windowContext & root.windowContext) !== 0 ? entry.shortcutText : ""
    }

    function __indexOf(drawn) {
        for (var i = 0; i < root.items.length; ++i) {
            if (root.items[i] === drawn)
                return i
        }
        return -1
    }

    // Rows that moved are drawn again in the model's order, once the model is done.
    function __redraw() {
        var i
        for (i = 0; i < root.__entries.count; ++i)
            root.__entries.objectAt(i).erase()
        for (i = 0; i < root.__entries.count; ++i)
            root.__entries.objectAt(i).draw(i)
    }

    // A submenu makes its entries when the menu holding it opens (it is sized and placed as it
    // opens itself, so they must be there by then), or at once where one of them, or of its own
    // submenus, has a shortcut (a shortcut works only while its entry is made); once made, they
    // stay. Most submenus are never opened, and a window with hundreds of entries (a submenu per
    // contact group) would otherwise make them all before its first frame.
    property bool __wanted: true
    readonly property bool __shortcutsInside: root.menuModel !== null && root.menuModel.hasShortcuts
    readonly property bool __makesEntries: root.__wanted || root.__shortcutsInside
    on__ShortcutsInsideChanged: {
        if (root.__shortcutsInside)
            root.__wanted = true
    }
    onAboutToShow: {
        for (var i = 0; i < root.items.length; ++i) {
            if (root.items[i].__wanted === false)
                root.items[i].__wanted = true
        }
        // A submenu or context menu is moved up within its screen as far as it must.
        if (!root.__placed)
            root.__entriesHeight = root.__entriesHeightFor(root.__screenRoom())
    }
    onAboutToHide: root.__placed = false

    property Instantiator __entries: Instantiator {
        model: root.__makesEntries ? root.menuModel : null
        delegate: root.__entryComponent
        onObjectAdded: object.draw(index)
        onObjectRemoved: object.erase()
    }

    property QtObject __watchedModel: null

    function __watchMoves() {
        if (root.__watchedModel !== null)
            root.__watchedModel.rowsMoved.disconnect(root, root.__redrawLater)
        root.__watchedModel = root.menuModel
        if (root.menuModel !== null)
            root.menuModel.rowsMoved.connect(root, root.__redrawLater)
    }

    function __redrawLater() {
        Qt.callLater(root.__redraw)
    }

    onMenuModelChanged: root.__watchMoves()
    Component.onCompleted: root.__watchMoves()

    // One row: draws its entry as the kind it is now, in place, and again when the kind changes.
    property Component __entryComponent: Component {
        QtObject {
            id: row

            property QtObject entry: model.menuItem
            property QtObject drawn: null
            readonly property int kind: entry !== null ? entry.itemType : -1

            onKindChanged: {
                if (row.drawn === null)
                    return
                var at = root.__indexOf(row.drawn)
                row.erase()
                row.draw(at)
            }

            function draw(at) {
                if (row.entry === null)
                    return
                var component = row.kind === root.__kindSeparator ? separatorComponent
                              : row.kind === root.__kindLabel ? labelComponent
                              : row.kind === root.__kindMenu ? Qt.createComponent(Qt.resolvedUrl("ModelMenu.qml"))
                              : plainComponent
                var properties = row.kind === root.__kindMenu ? {
                    "__wanted": false,
                    "title": Qt.binding(function() { return row.entry !== null ? row.entry.text : "" }),
                    "enabled": Qt.binding(function() { return row.entry !== null && row.entry.enabled }),
                    "visible": Qt.binding(function() { return root.__shows(row.entry) }),
                    "iconSource": Qt.binding(function() { return row.entry !== null ? row.entry.iconSource : "" }),
                    "menuModel": Qt.binding(function() { return row.entry !== null ? row.entry.menuModel : null }),
                    "windowContext": Qt.binding(function() { return root.windowContext }),
                    "availableArea": Qt.binding(function() { return root.availableArea }),
                    "underlineMnemonics": Qt.binding(function() { return root.underlineMnemonics }),
                    "backgroundColor": Qt.binding(function() { return root.backgroundColor }),
                    "borderColor": Qt.binding(function() { return root.borderColor }),
                    "textColor": Qt.binding(function() { return root.textColor }),
                    "highlightColor": Qt.binding(function() { return root.highlightColor }),
                    "highlightTextColor": Qt.binding(function() { return root.highlightTextColor }),
                    "disabledTextColor": Qt.binding(function() { return root.disabledTextColor }),
                    "font": Qt.binding(function() { return root.font })
                } : {}
                row.drawn = component.createObject(row, properties)
                root.insertItem(at, row.drawn)
            }

            function erase() {
                if (row.drawn === null)
                    return
                root.removeItem(row.drawn)
                row.drawn.destroy()
                row.drawn = null
            }

            property Component plainComponent: Component {
                MenuItem {
                    text: row.entry !== null ? row.entry.text : ""
                    enabled: row.entry !== null && row.entry.enabled
                    visible: root.__shows(row.entry)
                    checkable: row.entry !== null && row.entry.checkable
                    checked: row.entry !== null && row.entry.checked
                    iconSource: row.entry !== null ? row.entry.iconSource : ""
                    shortcut: root.__shortcutOf(row.entry)
                    onTriggered: {
                        if (row.entry !== null)
                            row.entry.deferredTrigger()
                    }
                }
            }

            property Component labelComponent: Component {
                MenuItem {
                    text: row.entry !== null ? row.entry.text : ""
                    enabled: false
                    visible: root.__shows(row.entry)
                }
            }

            property Component separatorComponent: Component {
                MenuSeparator {
                    visible: root.__shows(row.entry)
                }
            }
        }
    }
}
