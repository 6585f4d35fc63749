#pragma once

// Walks a window's menu bar as the user sees it and lists the entries that are shown and
// enabled but run nothing, and those that the user must find enabled in the state walked but are
// greyed or hidden. An entry runs something when its triggered() or deferredTrigger() has
// a receiver besides the menu model and the entry itself, when it mirrors a QAction that has one,
// when the model that lists it has a listener of its own for its triggered(MenuItem*), or when it
// opens a submenu (whose entries are walked in turn).

#include "quickitems.h"
#include "sceneturns.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace TestSupport {

// How many connections a signal has; QObject keeps the count to itself and its subclasses. A member
// pointer named through a subclass reaches it on any QObject without pretending the object is one.
struct SignalPeek : QObject
{
    static int receiverCount(const QObject* object, const char* signal)
    {
        return (object->*(&SignalPeek::receivers))(signal);
    }
};

// The connections every entry of a model has of its own: the model hears triggered(), and the
// entry turns deferredTrigger() into trigger().
const int KOwnTriggeredReceivers = 1;
const int KOwnDeferredTriggerReceivers = 1;

// Whether the model's triggered(MenuItem*) has a listener of its own. Every menu that lists the
// model's owner entry hears that entry's triggered() and passes the model's triggered() up; those
// pass-ups are not listeners. Anyone else who hears the owner's triggered() is counted as a pass-up
// too, which can only make the walk stricter.
inline bool modelHeard(Utils::Menu::MenuModel* model)
{
    auto* owner = qobject_cast<Utils::Menu::MenuItem*>(model->parent());
    const int passUps
        = owner && owner->getMenuModel() == model ? SignalPeek::receiverCount(owner, SIGNAL(triggered(bool))) : 0;
    return SignalPeek::receiverCount(model, SIGNAL(triggered(Utils::Menu::MenuItem*))) > passUps;
}

// Whether picking the entry, listed by model, reaches anything but the menus that list it: a
// receiver of its own signals, the QAction it mirrors, or a listener of the model that hears each
// of its entries (a chooser that tells the entries apart by their data).
inline bool served(Utils::Menu::MenuItem* entry, Utils::Menu::MenuModel* model = nullptr)
{
    const auto* adapter = entry->findChild<Utils::Menu::MenuItemAdapter*>(QString(), Qt::FindDirectChildrenOnly);
    if (adapter && adapter->action())
        return SignalPeek::receiverCount(adapter->action(), SIGNAL(triggered(bool))) > 0;
    return SignalPeek::receiverCount(entry, SIGNAL(triggered(bool))) > KOwnTriggeredReceivers
        || SignalPeek::receiverCount(entry, SIGNAL(deferredTrigger())) > KOwnDeferredTriggerReceivers
        || (model && modelHeard(model));
}

inline bool shownIn(Utils::Menu::MenuItem* entry, uint windowContext)
{
    return entry->isVisible() && (entry->getVisibilityContext() & windowContext) != 0;
}

// The entries of the model and its submenus that are shown and enabled and run nothing, as
// "Menu/Entry" paths.
inline void collectDead(Utils::Menu::MenuModel* model, uint windowContext, const QString& path, QStringList& dead)
{
    for (Utils::Menu::MenuItem* entry : model->getItems()) {
        if (!shownIn(entry, windowContext) || !entry->isEnabled())
            continue;
        const QString here = path + QLatin1Char('/') + entry->getText();
        if (entry->itemType() == Utils::Menu::ItemType::EMenu) {
            collectDead(entry->getMenuModel(), windowContext, here, dead);
        } else if (entry->itemType() == Utils::Menu::ItemType::EPlain && !served(entry, model)) {
            dead << here;
        }
    }
}

// Every shown entry of the model and its submenus with its path, for tables that find an entry
// by what the user reads.
inline Utils::Menu::MenuItem* findShown(
    Utils::Menu::MenuModel* model, uint windowContext, const QString& text, QString* path = nullptr)
{
    for (Utils::Menu::MenuItem* entry : model->getItems()) {
        if (!shownIn(entry, windowContext))
            continue;
        if (entry->getText() == text) {
            if (path)
                *path = entry->getText();
            return entry;
        }
        if (entry->itemType() == Utils::Menu::ItemType::EMenu) {
            if (Utils::Menu::MenuItem* found = findShown(entry->getMenuModel(), windowContext, text, path)) {
                if (path)
                    *path = entry->getText() + QLatin1Char('/') + *path;
                return found;
            }
        }
    }
    return nullptr;
}

// The open menu popups of the application.
inline QList<QWindow*> openPopups()
{
    QList<QWindow*> popups;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && QByteArray(window->metaObject()->className()).contains("MenuPopupWindow"))
            popups << window;
    }
    return popups;
}

// The headers of a drawn menu bar, one per row of its model.
inline QList<QQuickItem*> menuBarHeaders(QQuickItem* bar)
{
    QList<QQuickItem*> found;
    for (int index = 0;; ++index) {
        QQuickItem* header = findItem(bar, QStringLiteral("menuBarHeader%1").arg(index));
        if (!header)
            return found;
        found << header;
    }
}

// Whether the scene point lies on a shown scroll arrow of a drawn menu under item: while the
// pointer rests on one, the menu scrolls a step at a time.
inline bool onMenuScrollArrow(QQuickItem* item, const QPointF& scene)
{
    if (!item || !item->isVisible())
        return false;
    if (QByteArray(item->metaObject()->className()).startsWith("MenuContentScroller")
        && item->contains(item->mapFromScene(scene)))
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(
        children.cbegin(), children.cend(), [&scene](QQuickItem* child) { return onMenuScrollArrow(child, scene); });
}

// A click in the middle of the item, where it is now. The pointer comes there first, as a hand
// brings it: a drawn menu picks the entry under the pointer, which a press alone does not set when
// the pointer already rests where a previous menu was clicked.
// A menu taller than the screen scrolls while the pointer rests on its top or bottom arrow (where
// the pointer of the last click may lie when it opens): the pointer follows the entry until the
// entry stays under it, clear of the arrows. An arrow's first step is a queued call; its next ones
// come while the pointer stays, until the entry has left the arrow or the arrow has gone at the
// menu's end.
inline void clickNow(QQuickWindow* window, QQuickItem* item)
{
    // The middle of what the menu's clipped list leaves of the entry: the last entry above a
    // scroll arrow shows only in part. An entry scrolled out of the list is reached over the arrow
    // on its side, just past the list's edge.
    const auto centre = [item] {
        const QRectF whole = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QRectF list;
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (up->clip()) {
                const QRectF area = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
                list = list.isNull() ? area : list & area;
            }
        }
        const QRectF shown = list.isNull() ? whole : whole & list;
        if (!shown.isEmpty())
            return shown.center().toPoint();
        const qreal y = whole.top() >= list.bottom() ? list.bottom() + 2 : list.top() - 2;
        return QPointF(whole.center().x(), y).toPoint();
    };
    const auto onArrow = [window](const QPoint& at) { return onMenuScrollArrow(window->contentItem(), at); };
    const int KMaxSteps = 20;
    QPoint at = centre();
    QTest::mouseMove(window, QPoint(0, at.y()));
    for (int step = 0; step < KMaxSteps; ++step) {
        QTest::mouseMove(window, at);
        QCoreApplication::processEvents();
        const bool settled = !onArrow(at) || QTest::qWaitFor([&] { return centre() != at || !onArrow(at); });
        if (!settled || (centre() == at && !onArrow(at)))
            break;
        at = centre();
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre());
}

// Escape as the user presses it in an open menu. The menu closes and goes on the press, so
// the release is the window's that is in front then.
inline void pressEscape(QWindow* popup)
{
    QTest::keyPress(popup, Qt::Key_Escape);
    if (QWindow* front = QGuiApplication::focusWindow())
        QTest::keyRelease(front, Qt::Key_Escape);
}

// Escape on the innermost open menu until none is open; false when one stays open.
inline bool closeMenus()
{
    for (int i = 0; i < 5 && !openPopups().isEmpty(); ++i) {
        pressEscape(openPopups().last());
        QCoreApplication::processEvents();
    }
    return QTest::qWaitFor([] { return openPopups().isEmpty(); });
}

// The drawn entries of an open menu, in the order of its model's rows.
inline QList<QObject*> drawnEntries(QObject* menu)
{
    QQmlListReference items(menu, "items");
    QList<QObject*> result;
    for (int i = 0; i < items.count(); ++i)
        result << items.at(i);
    return result;
}

// The texts of the visible drawn entries of an open menu, without their mnemonic marks.
inline QStringList shownEntryTexts(QObject* menu)
{
    QStringList texts;
    for (QObject* entry : drawnEntries(menu)) {
        if (entry->property("visible").toBool())
            texts << entry->property("text").toString().remove(QLatin1Char('&'));
    }
    return texts;
}

// The shown scroll arrow of a drawn menu under item that points that way (Qt::UpArrow or
// Qt::DownArrow), or null.
inline QQuickItem* menuScrollArrow(QQuickItem* item, int direction)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (QByteArray(item->metaObject()->className()).startsWith("MenuContentScroller")
        && item->property("direction").toInt() == direction)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* arrow = menuScrollArrow(child, direction))
            return arrow;
    }
    return nullptr;
}

// Whether the list that draws a menu has taken in the drawn entry. The list makes the rows past
// its end ahead, a piece at a time between frames; a row made but not taken in yet stands at the
// top of the list, over its first entry, where a click picks that entry instead.
inline bool placedInList(QQuickItem* entry)
{
    QQuickItem* content = entry->parentItem();
    QQuickItem* list = content ? content->parentItem() : nullptr;
    if (!list || !list->inherits("QQuickItemView"))
        return true;
    QQuickItem* there = nullptr;
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, there),
        Q_ARG(qreal, entry->x() + entry->width() / 2), Q_ARG(qreal, entry->y() + entry->height() / 2));
    return there == entry;
}

// The drawn item of an open menu's row once it is shown where its list places it, or null. A menu
// taller than the screen draws only the rows near what its list shows: the pointer rests on the
// menu's down arrow, as the user's does, until the row is drawn or the menu has no further rows.
inline QQuickItem* shownEntryVisual(QObject* menu, int row)
{
    const auto created = [menu, row]() -> QQuickItem* {
        QObject* drawn = menu ? drawnEntries(menu).value(row) : nullptr;
        return drawn ? drawn->property("__visualItem").value<QQuickItem*>() : nullptr;
    };
    const auto visual = [&created]() -> QQuickItem* {
        QQuickItem* item = created();
        return item && item->window() && item->isVisible() && item->height() > 0 && placedInList(item) ? item : nullptr;
    };
    auto* content = menu ? menu->property("__contentItem").value<QQuickItem*>() : nullptr;
    QQuickWindow* popup = content ? content->window() : nullptr;
    if (!popup || !QTest::qWaitForWindowExposed(popup) || !nextFrame(popup))
        return nullptr;
    if (created())
        return QTest::qWaitFor([&] { return visual() != nullptr; }) ? visual() : nullptr;
    QQuickItem* down = menuScrollArrow(popup->contentItem(), Qt::DownArrow);
    if (!down)
        return nullptr;
    QTest::mouseMove(popup, down->mapToScene(QPointF(down->width() / 2, down->height() / 2)).toPoint());
    // A time-out leaves the row undrawn, which the caller sees.
    (void)QTest::qWaitFor([&] { return visual() || !down->isVisible(); });
    return visual();
}

inline QQuickItem* menuBarOf(QQuickWindow* window)
{
    return findItem(window->contentItem(), QStringLiteral("menuBar"));
}

// Opens, with the mouse, the menu of the bar's top entry; its drawn menu, or null. A window that
// has just come up may still draw its bar anew, taking a header and its menu along: the user
// then clicks the new header.
inline QObject* openBarMenu(QQuickWindow* window, Utils::Menu::MenuItem* top)
{
    const int KAttempts = 5;
    for (int attempt = 0; attempt < KAttempts; ++attempt) {
        // The click brings the window in front, as the user's does.
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window))
            continue;
        QQuickItem* bar = menuBarOf(window);
        auto* model
            = bar ? qobject_cast<Utils::Menu::MenuModel*>(bar->property("menuModel").value<QObject*>()) : nullptr;
        const QPointer<QQuickItem> header
            = model ? findItem(bar, QStringLiteral("menuBarHeader%1").arg(model->indexOf(top))) : nullptr;
        if (!header || !waitUntilReachable(window, header.data(), [header] {
                return header ? QPointF(header->width() / 2, header->height() / 2) : QPointF();
            }))
            continue;
        clickNow(window, header);
        const QPointer<QObject> menu = header ? header->property("menu").value<QObject*>() : nullptr;
        if (QTest::qWaitFor([menu] { return !menu || menu->property("__popupVisible").toBool(); }) && menu)
            return menu;
    }
    return nullptr;
}

// Opens the top menu of the window's bar that holds the entry and clicks the entry, as the user
// picks it; true once the menu closed after the click. A bar drawn anew while its menu opens
// takes the menu along before the entry can be clicked: the user then opens it again.
inline bool clickBarEntry(QQuickWindow* window, Utils::Menu::MenuItem* entry)
{
    auto* model = qobject_cast<Utils::Menu::MenuModel*>(entry->parent());
    auto* top = model ? qobject_cast<Utils::Menu::MenuItem*>(model->parent()) : nullptr;
    if (!top)
        return false;
    const int KAttempts = 3;
    for (int attempt = 0; attempt < KAttempts; ++attempt) {
        const QPointer<QObject> menu = openBarMenu(window, top);
        const QPointer<QQuickItem> visual = menu ? shownEntryVisual(menu, model->indexOf(entry)) : nullptr;
        if (!visual)
            continue;
        if (!visual || !menu || !menu->property("__popupVisible").toBool())
            continue;
        clickNow(visual->window(), visual);
        return QTest::qWaitFor([menu] { return !menu || !menu->property("__popupVisible").toBool(); });
    }
    return false;
}

// Clicks the entry of the window's drawn context menu whose model entry is entry, as the user
// picks it; true once the menu closed after the click.
inline bool clickContextMenuEntry(QQuickWindow* window, Utils::Menu::MenuItem* entry)
{
    auto* model = qobject_cast<Utils::Menu::MenuModel*>(entry->parent());
    QQuickItem* host = findItem(window->contentItem(), QStringLiteral("contextMenuHost"));
    const QPointer<QObject> menu = host ? host->property("menu").value<QObject*>() : nullptr;
    if (!model || !menu || !QTest::qWaitFor([menu] { return menu && menu->property("__popupVisible").toBool(); }))
        return false;
    QQuickItem* visual = shownEntryVisual(menu, model->indexOf(entry));
    if (!visual)
        return false;
    clickNow(visual->window(), visual);
    return QTest::qWaitFor([menu] { return !menu || !menu->property("__popupVisible").toBool(); });
}

namespace Walk {

// The states a bar is walked in; a signed-in user's bars are walked in one or more of them.
enum State : unsigned { SignedIn = 1, InACall = 2, InAConference = 4, InARoom = 8 };
// The main window's bar, or a communication's.
enum Bar { MainBar, SessionBar };
// An entry of the bars' own vocabulary (MenuBar::ActionId), or one that mirrors an application command.
enum Kind { BarAction, AppCommand };

struct MustBeEnabled
{
    Bar bar;
    unsigned states;
    Kind kind;
    int id;
};

// What the demo accounts' configuration offers and the user must find enabled, by bar and state.
const MustBeEnabled KMustBeEnabled[] = {
    {MainBar, SignedIn, BarAction, Utils::MenuBar::ActionId::EChangeProfilePhoto},
    {MainBar, SignedIn, BarAction, Utils::MenuBar::ActionId::EClearProfilePhoto},
    {MainBar, SignedIn, BarAction, Utils::MenuBar::ActionId::EOpenMyRoom},
    {MainBar, SignedIn, BarAction, Utils::MenuBar::ActionId::ECopyMyRoomInvitation},
    {MainBar, SignedIn, AppCommand, Providers::ActionCallCenter},
    {MainBar, SignedIn, AppCommand, Providers::ActionCopyGuestJoinLink},
    {MainBar, SignedIn, AppCommand, Providers::ActionResetGuestJoinLink},
    {MainBar, SignedIn, AppCommand, Providers::ActionPullCall},
    {MainBar, SignedIn, AppCommand, Providers::ActionRetrieveParkedCall},
    {SessionBar, InACall | InAConference, BarAction, Utils::MenuBar::ActionId::EMuteMicrophone},
    {SessionBar, InACall, BarAction, Utils::MenuBar::ActionId::ESendFile},
    {SessionBar, InAConference, BarAction, Utils::MenuBar::ActionId::ELockAudioConference},
    {SessionBar, InAConference, BarAction, Utils::MenuBar::ActionId::EMuteAllParticipants},
    {SessionBar, InAConference, BarAction, Utils::MenuBar::ActionId::EUnmuteAllParticipants},
    {SessionBar, InAConference, BarAction, Utils::MenuBar::ActionId::EDismissAllParticipants},
};

// The entry of the bar's tree, submenus included, that mirrors the application's action, or null.
inline Utils::Menu::MenuItem* entryOfAction(Utils::Menu::MenuModel* bar, const QAction* action)
{
    if (!action)
        return nullptr;
    const QList<Utils::Menu::MenuItemAdapter*> adapters = bar->findChildren<Utils::Menu::MenuItemAdapter*>();
    for (Utils::Menu::MenuItemAdapter* adapter : adapters) {
        if (adapter->action() == action)
            return qobject_cast<Utils::Menu::MenuItem*>(adapter->parent());
    }
    return nullptr;
}

// The entry of the bar's tree that stands for the row, or null.
inline Utils::Menu::MenuItem* entryFor(Utils::MenuBarHandler* store, const MustBeEnabled& row)
{
    if (row.kind == BarAction)
        return store->getMenuItem(static_cast<Utils::MenuBar::ActionId::Value>(row.id));
    Providers::MenuActionProvider* provider
        = Application::instance() ? Application::instance()->getMenuActionProvider() : nullptr;
    return entryOfAction(store->getMenuModel(), provider ? provider->getAction(row.id) : nullptr);
}

// Whether the user reaches the entry: it and every menu that holds it up to the bar are shown and
// enabled.
inline bool reachable(Utils::Menu::MenuItem* entry, Utils::Menu::MenuModel* bar, uint windowContext)
{
    for (Utils::Menu::MenuItem* at = entry; at;) {
        if (!shownIn(at, windowContext) || !at->isEnabled())
            return false;
        auto* model = qobject_cast<Utils::Menu::MenuModel*>(at->parent());
        if (!model || model == bar)
            return model == bar;
        at = qobject_cast<Utils::Menu::MenuItem*>(model->parent());
    }
    return false;
}

// The rows of the table for the bar in the states that it holds but that the user cannot reach.
inline QStringList unreachable(Utils::MenuBarHandler* store, unsigned states)
{
    const Bar bar = store->getCommsUiData() ? SessionBar : MainBar;
    QStringList missing;
    for (const MustBeEnabled& row : KMustBeEnabled) {
        if (row.bar != bar || (row.states & states) == 0)
            continue;
        Utils::Menu::MenuItem* entry = entryFor(store, row);
        if (!entry || !reachable(entry, store->getMenuModel(), store->getWindowContext()))
            missing << (entry ? entry->getText()
                              : (row.kind == BarAction ? QStringLiteral("bar action %1") : QStringLiteral("command %1"))
                                    .arg(row.id));
    }
    return missing;
}

} // namespace Walk

// Opens every menu of the window's bar with the mouse, closes it with Escape, and fails the
// running test when an entry of one is shown, enabled and runs nothing, or when an entry that the
// table wants enabled in one of the states is not. A window whose bar is hidden has nothing to walk.
inline void walkMenuBar(QQuickWindow* window, const QString& state, unsigned states = Walk::SignedIn)
{
    QQuickItem* bar = menuBarOf(window);
    QVERIFY(bar);
    if (!bar->isVisible())
        return;
    const uint context = bar->property("windowContext").toUInt();
    auto* model = qobject_cast<Utils::Menu::MenuModel*>(bar->property("menuModel").value<QObject*>());
    QVERIFY(model);

    QStringList dead;
    int opened = 0;
    const QList<QQuickItem*> found = menuBarHeaders(bar);
    QCOMPARE(found.size(), model->rowCount());
    for (int row = 0; row < found.size(); ++row) {
        Utils::Menu::MenuItem* entry = model->getItemAt(row);
        QQuickItem* header = found.at(row);
        if (!header->isVisible() || !entry->isEnabled())
            continue;
        QVERIFY2(
            waitUntilReachable(window, header, [header] { return QPointF(header->width() / 2, header->height() / 2); }),
            qPrintable(entry->getText()));
        clickNow(window, header);
        if (entry->itemType() != Utils::Menu::ItemType::EMenu)
            continue;
        auto* menu = header->property("menu").value<QObject*>();
        QVERIFY(menu);
        QTRY_VERIFY2(menu->property("__popupVisible").toBool(), qPrintable(entry->getText()));
        ++opened;
        collectDead(entry->getMenuModel(), context, entry->getText(), dead);

        const QList<QWindow*> popups = openPopups();
        QCOMPARE(popups.size(), 1);
        pressEscape(popups.first());
        QTRY_VERIFY(!menu->property("__popupVisible").toBool());
        // A pointer resting on the header rightly lights it again; off the window, nothing may.
        QTest::mouseMove(window, QPoint(header->width() / 2, -5));
        QTRY_VERIFY2(!header->property("active").toBool(), qPrintable(entry->getText()));
    }
    QVERIFY(opened > 0);
    QVERIFY2(dead.isEmpty(),
        qPrintable(state + QStringLiteral(": shown, enabled and running nothing: ") + dead.join(QStringLiteral(", "))));
    auto* store = qobject_cast<Utils::MenuBarHandler*>(model->parent());
    QVERIFY(store);
    const QStringList greyed = Walk::unreachable(store, states);
    QVERIFY2(greyed.isEmpty(),
        qPrintable(state + QStringLiteral(": greyed or hidden but offered: ") + greyed.join(QStringLiteral(", "))));
}

} // namespace TestSupport
