#pragma once

// The preferences of the signed-in main window as a user reaches them: opened from the menu bar,
// a page picked from the page list, the drawn control of an item found and clicked where it shows.

#include "demosession.h"
#include "menuwalk.h"
#include "quickitems.h"
#include "roadfixture.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Settings/settings_model.h"
#include "libqml/window/main_window.h"

#include <QAbstractItemModel>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>

namespace TestSupport {
namespace Preferences {

using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;

using Road::mainWindow;
using Road::rootItem;

// A click in the middle of a control once it is in view. The main window's drop area lies over its left
// pane without taking clicks, so the shared reachability check cannot see through it; Qt's own
// delivery does, which is what a user's click meets.
inline bool clickOn(QQuickItem* item)
{
    if (!item)
        return false;
    // Focus scrolls the preferences to the control, as a Tab would.
    item->forceActiveFocus();
    const auto shown = [item] {
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return item->isVisible() && !area.isEmpty() && mainWindow()->contentItem()->boundingRect().contains(area);
    };
    if (!QTest::qWaitFor(shown))
        return false;
    const QPointF centre(item->width() / 2, item->height() / 2);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre).toPoint());
    return true;
}

// The control of that name drawn for the item with that text id.
inline QQuickItem* control(const QString& name, SettingsItemTextId::Value textId)
{
    QList<QQuickItem*> found;
    collect(rootItem(), name, found);
    for (QQuickItem* item : found) {
        if (item->property("settingsTextId").toInt() == textId && item->isVisible() && item->width() > 0)
            return item;
    }
    return nullptr;
}

// Picks a page from the preferences' page list, as a user does.
inline bool choosePage(SettingsPageType::Value type)
{
    QAbstractItemModel* model = Demo::app()->settingsModel();
    int row = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i, 0).data(Utils::Settings::SettingsModel::TypeRole).toInt() == type)
            row = i;
    }
    QList<QQuickItem*> selectors;
    collect(rootItem(), QStringLiteral("pageSelector"), selectors);
    QList<QQuickItem*> lists;
    collect(rootItem(), QStringLiteral("pageList"), lists);

    if (row < 0 || selectors.isEmpty() || lists.isEmpty() || !clickOn(selectors.first()))
        return false;

    QQuickItem* list = lists.first();
    const auto open = [list, row] { return list->isVisible() && list->height() > 30 * row; };
    // A click that only closed a list left open by an earlier visit opens it again.
    if (!QTest::qWaitFor(open, 1000) && (!clickOn(selectors.first()) || !QTest::qWaitFor(open)))
        return false;
    const QPointF at(list->width() / 2, 1 + 30 * row + 15);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, list->mapToScene(at).toPoint());
    return QTest::qWaitFor([type] { return Demo::app()->settingsModel()->activePageType() == type; });
}

// The preferences opened from the "Options..." entry of the menu bar, as the user picks it.
inline bool openFromMenu()
{
    QML::MainWindow* main = Demo::app()->getMainWindow();
    Utils::MenuBarHandler* bar = main ? main->getMenuBarHandler() : nullptr;
    Utils::Menu::MenuItem* top = bar ? bar->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName) : nullptr;
    const uint mainWindowContext = 2;
    Utils::Menu::MenuItem* options
        = top ? findShown(top->getMenuModel(), mainWindowContext, QStringLiteral("&Options...")) : nullptr;
    if (!options || !clickBarEntry(main, options))
        return false;
    QObject* loader = rootItem()->findChild<QObject*>(QStringLiteral("settingsView"));
    return loader && QTest::qWaitFor([loader] { return loader->property("status").toInt() == 1; });
}

// Opens the drop-down with a click and moves to the entry with the arrow keys, as a user does.
inline bool choose(QQuickItem* item, const QString& text)
{
    // The page may draw its controls anew (fresh data from the service) while the user chooses.
    const QPointer<QQuickItem> dropDown = item;
    if (!dropDown)
        return false;
    const QStringList entries = dropDown->property("model").toStringList();
    const int from = entries.indexOf(dropDown->property("currentText").toString());
    const int to = entries.indexOf(text);
    if (to < 0 || !clickOn(dropDown)
        || !QTest::qWaitFor([dropDown] { return dropDown && dropDown->property("popupVisible").toBool(); }))
        return false;
    const int steps = to - qMax(0, from);
    for (int step = 0; step < qAbs(steps); ++step)
        QTest::keyClick(mainWindow(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    return true;
}

} // namespace Preferences
} // namespace TestSupport
