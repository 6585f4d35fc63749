#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Actions {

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
    Enabler* getCallServicesEnabler() const;
    DefaultEmailAppEnabler* getDefaultEmailAppEnabler() const;
    CommsSessionWatcherEnabler* getCommsSessionWatcherEnabler() const;

private:
    QPointer<Sessions::SessionManagerBase> m_Session;
    Enabler* m_CallServicesEnabler;
    DefaultEmailAppEnabler* m_DefaultEmailAppEnabler;
    CommsSessionWatcherEnabler* m_CommsSessionWatcherEnabler;
};

} // namespace Actions
} // namespace Orq
