#pragma once

// The Media page of the signed-in preferences as a user reaches it: its items, their drawn controls,
// and the page list and drop-downs worked with the mouse and keys.

#include "../common/demosession.h"
#include "../common/quickitems.h"

#include "Utils/Settings/PageContentProviders/media_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Settings.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace MediaPage {

using TestSupport::Demo::app;
using Utils::Settings::MediaPageHandler;
using Utils::Settings::SettingsItem;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;

inline Orq::Settings userStore()
{
    return Orq::Settings(Orq::Settings::UserSettings, app()->currentSession()->userLocalData());
}

inline Orq::MediaEngine::IMediaHandlerAudio* audio()
{
    return app()->currentSession()->callController()->GetMediaHandlerAudio();
}

inline Orq::MediaEngine::IMediaHandlerVideo* video()
{
    return Orq::MediaEngine::MediaHandlerBase::m_This->GetMediaHandlerVideo();
}

inline QQuickWindow* window()
{
    return app()->getMainWindow();
}

inline QQuickItem* rootItem()
{
    return qobject_cast<QQuickItem*>(app()->getMainWindow()->rootObject());
}

inline Utils::Settings::SettingsPage* mediaPage()
{
    return app()->settingsModel()->findPage(SettingsPageType::Media);
}

inline MediaPageHandler* handler()
{
    Utils::Settings::SettingsPage* page = mediaPage();
    return page ? qobject_cast<MediaPageHandler*>(page->getContentProvider()) : nullptr;
}

inline SettingsItem* findIn(const QList<SettingsItem*>& items, SettingsItemTextId::Value textId)
{
    for (SettingsItem* item : items) {
        if (item->getTextId() == textId)
            return item;
        if (SettingsItem* child = findIn(item->childItemList(), textId))
            return child;
    }
    return nullptr;
}

inline SettingsItem* mediaItem(SettingsItemTextId::Value textId)
{
    if (!mediaPage())
        return nullptr;
    for (Utils::Settings::SettingsSection* section : mediaPage()->getSections()) {
        if (SettingsItem* item = findIn(section->getItemsList(), textId))
            return item;
    }
    return nullptr;
}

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
        return item->isVisible() && !area.isEmpty() && window()->contentItem()->boundingRect().contains(area);
    };
    if (!QTest::qWaitFor(shown))
        return false;
    const QPointF centre(item->width() / 2, item->height() / 2);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(centre).toPoint());
    return true;
}

// The control of that name drawn for the item with that text id.
inline QQuickItem* control(const QString& name, SettingsItemTextId::Value textId)
{
    QList<QQuickItem*> found;
    TestSupport::collect(rootItem(), name, found);
    for (QQuickItem* item : found) {
        if (item->property("settingsTextId").toInt() == textId && item->isVisible() && item->width() > 0)
            return item;
    }
    return nullptr;
}

// Picks a page from the preferences' page list, as a user does.
inline bool choosePage(SettingsPageType::Value type)
{
    QAbstractItemModel* model = app()->settingsModel();
    int row = -1;
    for (int i = 0; i < model->rowCount(); ++i) {
        if (model->index(i, 0).data(Utils::Settings::SettingsModel::TypeRole).toInt() == type)
            row = i;
    }
    QList<QQuickItem*> selectors;
    TestSupport::collect(rootItem(), QStringLiteral("pageSelector"), selectors);
    QList<QQuickItem*> lists;
    TestSupport::collect(rootItem(), QStringLiteral("pageList"), lists);

    if (row < 0 || selectors.isEmpty() || lists.isEmpty() || !clickOn(selectors.first()))
        return false;

    QQuickItem* list = lists.first();
    const auto open = [list, row] { return list->isVisible() && list->height() > 30 * row; };
    // A click that only closed a list left open by an earlier visit opens it again.
    if (!QTest::qWaitFor(open, 1000) && (!clickOn(selectors.first()) || !QTest::qWaitFor(open)))
        return false;
    const QPointF at(list->width() / 2, 1 + 30 * row + 15);
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, list->mapToScene(at).toPoint());
    return QTest::qWaitFor([type] { return app()->settingsModel()->activePageType() == type; });
}

// The preferences as the menu opens them, then the Media page from the page list.
inline bool openMediaPage()
{
    app()->openPreferences(SettingsPageType::General);
    QObject* loader = rootItem()->findChild<QObject*>(QStringLiteral("settingsView"));
    if (!loader || !QTest::qWaitFor([loader] { return loader->property("status").toInt() == 1; }))
        return false;
    return choosePage(SettingsPageType::Media);
}

// Chooses an entry of a drop-down with the keyboard, as far down or up as it is.
inline bool chooseEntry(QQuickItem* box, const QString& text)
{
    if (!box)
        return false;
    if (!clickOn(box) || !box->property("popupVisible").toBool())
        return false;
    QVariant current;
    QVariant wanted;
    QMetaObject::invokeMethod(
        box, "indexOf", Q_RETURN_ARG(QVariant, current), Q_ARG(QVariant, box->property("currentText")));
    QMetaObject::invokeMethod(box, "indexOf", Q_RETURN_ARG(QVariant, wanted), Q_ARG(QVariant, text));
    if (wanted.toInt() < 0)
        return false;
    const int steps = wanted.toInt() - qMax(0, current.toInt());
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(window(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(window(), Qt::Key_Return);
    return box->property("currentText").toString() == text;
}

} // namespace MediaPage
