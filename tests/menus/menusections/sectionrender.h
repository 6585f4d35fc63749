#pragma once

// Reads a menu section the way the user sees it: the shown entries of one layout context of a
// store, in layout order, one line each. A greyed entry starts with "!", a checked one with "*",
// and an entry that opens a submenu lists the submenu's shown entries after " > ". Headings are
// never picked, so they carry no mark.

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <QStringList>

namespace TestSupport {

inline QString entryLine(Utils::Menu::MenuItem* entry)
{
    QString line = entry->getText();
    if (entry->isChecked())
        line.prepend(QLatin1Char('*'));
    if (!entry->isEnabled() && entry->itemType() != Utils::Menu::ItemType::ELabel)
        line.prepend(QLatin1Char('!'));
    if (Utils::Menu::MenuModel* sub = entry->getMenuModel()) {
        QStringList subLines;
        for (Utils::Menu::MenuItem* subEntry : sub->getItems()) {
            if (subEntry->isVisible() && !subEntry->isSeparator())
                subLines << entryLine(subEntry);
        }
        if (!subLines.isEmpty())
            line += QStringLiteral(" > ") + subLines.join(QStringLiteral(" | "));
    }
    return line;
}

inline Utils::Menu::MenuItem* sectionEntry(const Utils::MenuActionStore* store, const Utils::MenuBar::LayoutItem& item)
{
    using namespace Utils::MenuBar;
    switch (item.getType()) {
    case ItemType::EORQAction:
        return store->getMenuItem(static_cast<Orq::Actions::ActionIds::Id>(item.getId()));
    case ItemType::EMenuBarAction:
        return store->getMenuItem(static_cast<ActionId::Value>(item.getId()));
    case ItemType::EMenu:
        return store->getMenuItem(static_cast<MenuId::Value>(item.getId()));
    case ItemType::EText:
        return store->getMenuItem(static_cast<TextId::Value>(item.getId()));
    default:
        return nullptr;
    }
}

inline void renderItems(
    const Utils::MenuActionStore* store, const QList<Utils::MenuBar::LayoutItem>& items, QStringList& lines)
{
    for (const Utils::MenuBar::LayoutItem& item : items) {
        // The section's own menus (Profile) are read through: their entries follow in order.
        if (item.getType() == Utils::MenuBar::ItemType::EMenu && !item.getSubItems().isEmpty()) {
            renderItems(store, item.getSubItems(), lines);
            continue;
        }
        Utils::Menu::MenuItem* entry = sectionEntry(store, item);
        if (entry && entry->isVisible() && !entry->isSeparator())
            lines << entryLine(entry);
    }
}

// The shown entries of the context's section, in layout order.
inline QStringList renderSection(const Utils::MenuActionStore* store, uint windowContext, int context)
{
    const Utils::MenuBarLayout layout(windowContext, static_cast<Utils::MenuBar::Context::Value>(context));
    QStringList lines;
    renderItems(store, layout.getSubItems(), lines);
    return lines;
}

} // namespace TestSupport
