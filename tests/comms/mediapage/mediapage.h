#pragma once

// The Media page of the signed-in preferences as a user reaches it: its items, their drawn controls,
// and the page list and drop-downs worked with the mouse and keys.

#include "../../common/demosession.h"
#include "../../common/preferencesroad.h"

#include "Utils/Settings/PageContentProviders/media_page_handler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/MediaEngine/CallController.h>
#include <Orq/MediaEngine/IMediaHandlerVideo.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Settings.h>

#include <QMetaObject>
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

using TestSupport::Preferences::mainWindow;
using TestSupport::Preferences::rootItem;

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

using TestSupport::Preferences::choosePage;
using TestSupport::Preferences::clickOn;
using TestSupport::Preferences::control;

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
    const auto indexOf = [box](const QVariant& entry) {
        QVariant index;
        QMetaObject::invokeMethod(box, "indexOf", Q_RETURN_ARG(QVariant, index), Q_ARG(QVariant, entry));
        return index.toInt();
    };
    // The devices are listed as the sound server answers, which may come after the page shows.
    if (!QTest::qWaitFor([&] { return indexOf(text) >= 0; }))
        return false;
    if (!clickOn(box) || !QTest::qWaitFor([box] { return box->property("popupVisible").toBool(); }))
        return false;
    const int current = indexOf(box->property("currentText"));
    const int wanted = indexOf(text);
    const int steps = wanted - qMax(0, current);
    for (int i = 0; i < qAbs(steps); ++i)
        QTest::keyClick(mainWindow(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(mainWindow(), Qt::Key_Return);
    return box->property("currentText").toString() == text;
}

} // namespace MediaPage
