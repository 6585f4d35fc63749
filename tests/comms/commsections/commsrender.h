#pragma once

// Reads the entries of one section of a session's Communication menu as the user sees them: in
// menu order, hidden ones left out, a greyed one marked "!", a checked one "*".

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QMap>
#include <QStringList>

namespace TestSupport {

inline QString entryText(Utils::Menu::MenuItem* entry)
{
    QString line = entry->getText();
    if (entry->isChecked())
        line.prepend(QLatin1Char('*'));
    if (!entry->isEnabled())
        line.prepend(QLatin1Char('!'));
    return line;
}

inline Utils::MenuBarHandler* menuBarOf(Utils::CommunicationSessionUiData* uiData)
{
    return uiData ? qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler()) : nullptr;
}

// The shown entries of the Communication menu that the nested layout of the context made, in
// menu order.
inline QString renderContext(Utils::CommunicationSessionUiData* uiData, Utils::MenuBar::Context::Value context)
{
    Utils::MenuBarHandler* bar = menuBarOf(uiData);
    Utils::Menu::MenuItem* menu = bar ? bar->getMenuItem(Utils::MenuBar::MenuId::ECommunication) : nullptr;
    if (!menu || !menu->getMenuModel())
        return QStringLiteral("<no Communication menu>");
    QMap<int, Utils::Menu::MenuItem*> shown;
    const Utils::MenuBarLayout layout(bar->getWindowContext(), context);
    for (const Utils::MenuBar::LayoutItem& item : layout.getActionItems(true)) {
        if (item.getType() != Utils::MenuBar::ItemType::EORQAction)
            continue;
        Utils::Menu::MenuItem* entry = bar->getMenuItem(static_cast<Orq::Actions::ActionIds::Id>(item.getId()));
        const int row = entry ? menu->getMenuModel()->indexOf(entry) : -1;
        if (row >= 0 && entry->isVisible())
            shown.insert(row, entry);
    }
    QStringList lines;
    for (Utils::Menu::MenuItem* entry : qAsConst(shown))
        lines << entryText(entry);
    return lines.join(QLatin1Char('|'));
}

// The shown entries of a submenu.
inline QString renderMenu(Utils::Menu::MenuModel* model)
{
    if (!model)
        return QStringLiteral("<no menu>");
    QStringList lines;
    for (Utils::Menu::MenuItem* entry : model->getItems()) {
        if (entry->isVisible() && !entry->isSeparator())
            lines << entryText(entry);
    }
    return lines.join(QLatin1Char('|'));
}

} // namespace TestSupport
