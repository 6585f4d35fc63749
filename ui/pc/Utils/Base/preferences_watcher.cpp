#include "Utils/Base/preferences_watcher.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Settings.h>

#include <QDebug>

namespace Preferences {

Watcher::Watcher(QObject* parent)
    : QObject(parent)
{
}

Watcher* Watcher::create(QObject* parent)
{
    auto* watcher = new WatcherImpl(parent);
    CHECKED_CONNECT(Orq::Settings::getNotifier(), &Orq::SettingsNotifier::settingsChanged, watcher, &Watcher::changed);
    return watcher;
}

WatcherImpl::WatcherImpl(QObject* parent)
    : Watcher(parent)
{
    // Queued, so that consumers never re-read settings from inside the store's notification and
    // a burst of writes is announced once.
    CHECKED_CONNECT(this, &WatcherImpl::scheduleChanged, this, &WatcherImpl::scheduledChange, Qt::QueuedConnection);
}

void WatcherImpl::qualityDetectionEnabled()
{
    qDebug() << "Quality Detection Enabled";
    emit dynamicProfileEnabled();
}

void WatcherImpl::changed()
{
    qDebug() << "settings updated";
    m_Pending = true;
    emit scheduleChanged();
}

void WatcherImpl::scheduledChange()
{
    if (!m_Pending)
        return;
    m_Pending = false;
    emit preferencesChanged(true);
}

} // namespace Preferences
