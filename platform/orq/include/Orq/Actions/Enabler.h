#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Actions {

// A switch that enables or disables the actions that follow it.
class Enabler : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enable)
public:
    explicit Enabler(bool enabled = true, QObject* parent = nullptr);

    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled);

signals:
    void enable(const Orq::Actions::Enabler* enabler);

private:
    bool m_Enabled;
};

// Enables the call services and knows their feature access codes, which the service configures.
class CallServicesEnabler : public Enabler
{
    Q_OBJECT
public:
    explicit CallServicesEnabler(QObject* parent = nullptr)
        : Enabler(true, parent)
    {
    }
    // What the user dials to take back a parked call, and to pull a call from another device;
    // empty when the service has none.
    QString getRetrieveCallParkCode() const { return m_RetrieveCallParkCode; }
    QString getCallPullCode() const { return m_CallPullCode; }
    // Drivers of the simulated service.
    void setRetrieveCallParkCode(const QString& code) { m_RetrieveCallParkCode = code; }
    void setCallPullCode(const QString& code) { m_CallPullCode = code; }

private:
    QString m_RetrieveCallParkCode;
    QString m_CallPullCode;
};

// Enabled while the system has a default mail application.
class DefaultEmailAppEnabler : public Enabler
{
    Q_OBJECT
public:
    explicit DefaultEmailAppEnabler(QObject* parent = nullptr)
        : Enabler(false, parent)
    {
    }
    void setDefaultMailApp(bool present)
    {
        const bool changed = present != isEnabled();
        setEnabled(present);
        if (changed)
            emit hasDefaultMailAppChanged(present);
    }
    bool isDefaultMailAppSet() const { return isEnabled(); }

signals:
    void hasDefaultMailAppChanged(bool present);
};

// Enabled while another communication session may start: the controller holds fewer sessions
// than the limit. A session that arrives while the limit is reached takes the count over it; the
// watcher names that session, and the receiver decides which session gives way.
class CommsSessionWatcherEnabler : public Enabler
{
    Q_OBJECT
public:
    explicit CommsSessionWatcherEnabler(QObject* parent = nullptr);

    // Follows controller (null stops following; the enabler is then enabled).
    void watch(Controllers::CommsSessionController* controller);
    int limit() const { return m_Limit; }
    void setLimit(int limit);

signals:
    void commsSessionsLimitExceeded(Orq::Controllers::CommunicationSession* arriving);

private:
    void update();
    void onSessionCreated(Controllers::CommunicationSession* session);
    int count() const;

    QPointer<Controllers::CommsSessionController> m_Controller;
    int m_Limit = 10;
};

} // namespace Actions
} // namespace Orq
