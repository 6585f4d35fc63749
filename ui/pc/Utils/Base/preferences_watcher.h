#pragma once

#include <QObject>

namespace Preferences {

// The one signal of the program that settings have changed.
class Watcher : public QObject
{
    Q_OBJECT
public:
    // A watcher already following the settings store.
    static Watcher* create(QObject* parent);

signals:
    void preferencesChanged(bool changedByUser);
    void dynamicProfileEnabled();

public slots:
    virtual void changed() = 0;
    virtual void qualityDetectionEnabled() = 0;

protected:
    explicit Watcher(QObject* parent);
};

class WatcherImpl : public Watcher
{
    Q_OBJECT
public:
    explicit WatcherImpl(QObject* parent);

signals:
    void scheduleChanged();

public slots:
    void qualityDetectionEnabled() override;
    void changed() override;

private slots:
    void scheduledChange();

private:
    // A change waits to be announced.
    bool m_Pending = true;
};

} // namespace Preferences
