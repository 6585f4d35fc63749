#pragma once

// The Services page of the signed-in preferences as a user works it: the page opened from the
// menu bar, its drawn controls clicked and chosen from with the mouse and keys.

#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"

#include <QRegularExpression>

namespace ServicesRoad {

using namespace TestSupport::Preferences;

// The drawn control once it shows.
inline QQuickItem* shown(const QString& name, SettingsItemTextId::Value textId)
{
    QQuickItem* found = nullptr;
    return QTest::qWaitFor([&] { return (found = control(name, textId)) != nullptr; }) ? found : nullptr;
}

// The drawn controls of that name and text id, in the order they show on the page.
inline QList<QQuickItem*> shownAll(const QString& name, SettingsItemTextId::Value textId)
{
    QList<QQuickItem*> found;
    TestSupport::collect(rootItem(), name, found);
    QList<QQuickItem*> matching;
    for (QQuickItem* item : found) {
        if (item->property("settingsTextId").toInt() == textId && item->isVisible() && item->width() > 0)
            matching.append(item);
    }
    std::sort(matching.begin(), matching.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return matching;
}

// What the QML engine reported about the preferences' controls.
inline QStringList preferencesWarnings(const QStringList& seen)
{
    static const QRegularExpression controls(QStringLiteral("/(Settings\\w*|PreferencesView)\\.qml"));
    return seen.filter(controls);
}

inline bool openServices()
{
    return openFromMenu() && choosePage(Utils::Settings::SettingsPageType::Services);
}

} // namespace ServicesRoad
