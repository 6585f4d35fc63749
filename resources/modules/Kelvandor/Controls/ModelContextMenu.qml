import QtQuick 2.5
import QtQml 2.2

// A window's context menu: draws the model that the window was handed (window.menuModel) when
// the window asks for it (openQmlMenu), at the point given or, for a null point, at the mouse.
// A model that is replaced or destroyed takes the drawn menu with it; a closed menu tells the
// window, which lets go of what it built for it. Sits, without size, at the window's corner, so
// that points are the window's own and clicks go past it.
Item {
    id: root

    // The QML window (rootWindow) whose menus this draws.
    property QtObject window: null

    property color backgroundColor
    property color borderColor
    property color textColor
    property color highlightColor
    property color highlightTextColor
    property color disabledTextColor
    property font font

    // The menu drawn now, or null.
    readonly property QtObject menu: loader.item

    function open(pos) {
        loader.active = true
        var menu = loader.item
        if (menu === null)
            return
        menu.__visualItem = root
        if (pos.x > 0 || pos.y > 0) {
            menu.__popup(Qt.rect(pos.x, pos.y, 0, 0), -1)
        } else {
            menu.popup()
        }
    }

    // Taken away by the window rather than closed by the user: nothing to report.
    function close() {
        root.__closing = true
        // The popup outlives the menu object unless the menu is closed first.
        if (loader.item !== null && loader.item.__popupVisible)
            loader.item.__dismissAndDestroy()
        loader.active = false
        root.__closing = false
    }

    property bool __closing: false

    Loader {
        id: loader
        active: false
        sourceComponent: ModelMenu {
            objectName: "contextMenu"
            menuModel: root.window !== null ? root.window.menuModel : null
            // Opened with a click or the menu key alike: the letters that pick are shown.
            underlineMnemonics: true
            backgroundColor: root.backgroundColor
            borderColor: root.borderColor
            textColor: root.textColor
            highlightColor: root.highlightColor
            highlightTextColor: root.highlightTextColor
            disabledTextColor: root.disabledTextColor
            font: root.font
            onAboutToHide: {
                if (root.window !== null && !root.__closing)
                    root.window.qmlMenuClosed()
            }
        }
    }

    Connections {
        target: root.window
        function onMenuModelChanged() { root.close() }
        function onOpenQmlMenu(pos) { root.open(pos) }
    }
}
