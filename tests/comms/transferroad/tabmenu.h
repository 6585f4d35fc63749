#pragma once

// The context menu of a session's tab in the main window: opened on the tab, its drawn entries
// clicked with the mouse, and its Transfer to submenu.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "libqml/window/main_window.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace TestSupport {
namespace TabMenu {

using Road::drawnItem;
using Road::mainWindow;
using Road::openSubmenu;
using Road::tabOf;

// The item of that name in the session's shown scene in the main window, shown or not.
inline QQuickItem* sceneItem(Utils::CommunicationSessionUiData* uiData, const QString& name)
{
    return findItem(Road::shownScene(mainWindow(), uiData), name);
}

// The context menu the window draws, once it is open.
inline QObject* openContextMenu()
{
    QQuickItem* host = findItem(mainWindow()->contentItem(), QStringLiteral("contextMenuHost"));
    const QPointer<QObject> menu = host ? host->property("menu").value<QObject*>() : nullptr;
    if (!menu || !QTest::qWaitFor([menu] { return menu && menu->property("__popupVisible").toBool(); }))
        return nullptr;
    return menu;
}

// The shown entry of the model with the text.
inline Utils::Menu::MenuItem* shownEntry(const Utils::Menu::MenuModel* model, const QString& text)
{
    for (Utils::Menu::MenuItem* entry : model ? model->getItems() : QList<Utils::Menu::MenuItem*>()) {
        if (entry->isVisible() && entry->getText() == text)
            return entry;
    }
    return nullptr;
}

// Opens the tab's context menu with the menu key, then the Transfer to submenu with the mouse; the
// open submenu and its model.
inline QObject* openTransferMenu(Utils::CommunicationSessionUiData* uiData, Utils::Menu::MenuModel*& model)
{
    QQuickItem* tab = tabOf(uiData);
    mainWindow()->requestActivate();
    if (!tab || !QTest::qWaitForWindowActive(mainWindow()))
        return nullptr;
    tab->forceActiveFocus();
    if (!QTest::qWaitFor([tab] { return tab->hasActiveFocus(); }))
        return nullptr;
    QTest::keyClick(mainWindow(), Qt::Key_Menu);
    QObject* menu = openContextMenu();
    Utils::Menu::MenuItem* transferTo = nullptr;
    if (!menu || !QTest::qWaitFor([&] { return (transferTo = shownEntry(mainWindow()->menuModel(), "Transfer to")); }))
        return nullptr;
    model = transferTo->getMenuModel();
    return model ? openSubmenu(menu, mainWindow()->menuModel()->indexOf(transferTo)) : nullptr;
}

} // namespace TabMenu
} // namespace TestSupport
