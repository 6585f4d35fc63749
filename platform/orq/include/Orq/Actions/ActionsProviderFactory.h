#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace MediaEngine {
class DeviceWatcher;
}
namespace Actions {

class CallServicesEnabler;
class CommsSessionWatcherEnabler;
class DefaultEmailAppEnabler;
class Enabler;
class Provider;

// Makes the action providers of a session and holds the enablers they follow.
class ActionsProviderFactory : public QObject
{
    Q_OBJECT
public:
    ActionsProviderFactory(Sessions::SessionManagerBase* session, QObject* parent);

    // The caller owns the provider through parent.
    virtual Provider* createActionsProvider(QObject* parent, bool flag) const;
    // Null once the session is gone.
    Sessions::SessionManagerBase* getSession() const;
    CallServicesEnabler* getCallServicesEnabler() const;
    DefaultEmailAppEnabler* getDefaultEmailAppEnabler() const;
    CommsSessionWatcherEnabler* getCommsSessionWatcherEnabler() const;
    // The computer's media devices, read when first asked for; never null.
    MediaEngine::DeviceWatcher* getDeviceWatcher() const;

private:
    QPointer<Sessions::SessionManagerBase> m_Session;
    CallServicesEnabler* m_CallServicesEnabler;
    DefaultEmailAppEnabler* m_DefaultEmailAppEnabler;
    CommsSessionWatcherEnabler* m_CommsSessionWatcherEnabler;
    mutable MediaEngine::DeviceWatcher* m_DeviceWatcher = nullptr;
};

} // namespace Actions
} // namespace Orq
