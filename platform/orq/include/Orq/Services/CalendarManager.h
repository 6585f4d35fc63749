#pragma once

#include <QObject>
#include <QStringList>

class QTimer;

namespace Orq {
namespace Services {

// The room's calendar account. Signing in to an Exchange account first looks the account's server
// up (autodiscovery), then lists the account's calendars, from which the room's is chosen.
// The simulated Exchange service knows the demo accounts: "<name>@demo.quorvandel.example" with the
// password <name>.
class CalendarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool exchangeAutodiscoveryCheckRunning READ isExchangeAutodiscoveryCheckRunning NOTIFY
            exchangeAutodiscoveryCheckRunningChanged)
    Q_PROPERTY(bool calendarListLoadingFailed READ calendarListLoadingFailed NOTIFY calendarListLoadingFailedChanged)
    Q_PROPERTY(QStringList calendars READ calendars NOTIFY calendarsChanged)
    Q_PROPERTY(QString authenticationError READ authenticationError NOTIFY authenticationErrorChanged)

public:
    explicit CalendarManager(QObject* parent = nullptr);

    bool isAuthenticated() const { return m_Authenticated; }
    bool isCalendarAuthenticated() const { return m_Authenticated; }
    bool isExchangeAutodiscoveryCheckRunning() const { return m_AutodiscoveryRunning; }
    bool calendarListLoadingFailed() const { return m_ListFailed; }
    QStringList calendars() const { return m_Calendars; }
    QString authenticationError() const { return m_AuthenticationError; }

    // Starts the sign-in; the outcome arrives as isAuthenticatedChanged or authenticationErrorChanged.
    Q_INVOKABLE void connectExchange(const QString& email, const QString& password);
    Q_INVOKABLE void disconnectCalendar();

    // Drivers of the simulated service.
    void setStepDelay(int milliseconds) { m_StepDelay = milliseconds; }
    // The next calendar list cannot be loaded.
    void setCalendarListFails(bool fails) { m_ListFails = fails; }

signals:
    void isAuthenticatedChanged();
    void exchangeAutodiscoveryCheckRunningChanged(bool running);
    void calendarListLoadingFailedChanged();
    void calendarsChanged();
    void authenticationErrorChanged();

private:
    void finishAutodiscovery();
    void setAutodiscoveryRunning(bool running);

    QTimer* m_Timer;
    int m_StepDelay = 500;
    bool m_Authenticated = false;
    bool m_AutodiscoveryRunning = false;
    bool m_ListFailed = false;
    bool m_ListFails = false;
    QString m_Email;
    QString m_Password;
    QStringList m_Calendars;
    QString m_AuthenticationError;
};

} // namespace Services
} // namespace Orq
