/*
 * Simulates an Exchange calendar sign-in for demo accounts. connectExchange clears the earlier
 * state and starts a one-shot timer, and finishAutodiscovery then decides the outcome from the
 * stored email and password. Results are kept in members and announced by signals, and
 * disconnectCalendar can cancel a running attempt by stopping the timer.
 */
#include <Orq/Services/CalendarManager.h>

#include "orqlog.h"

#include <QTimer>

namespace Orq {
namespace Services {

namespace {

const char* const KDemoDomain = "@demo.quorvandel.example";

} // namespace

CalendarManager::CalendarManager(QObject* parent)
    : QObject(parent)
    , m_Timer(new QTimer(this))
{
    m_Timer->setSingleShot(true);
    connect(m_Timer, &QTimer::timeout, this, &CalendarManager::finishAutodiscovery);
}

void CalendarManager::connectExchange(const QString& email, const QString& password)
{
    if (m_AutodiscoveryRunning) {
        ORQ_LOG(3) << "A calendar sign-in runs already";
        return;
    }
    // Drops the previous account's calendars and sign-in first, so a failed attempt leaves the
    // manager signed out. The old error is not cleared there, hence the separate clear below.
    disconnectCalendar();
    m_Email = email.trimmed();
    m_Password = password;
    m_AuthenticationError.clear();
    emit authenticationErrorChanged();
    ORQ_LOG(2) << "Exchange autodiscovery for " << m_Email;
    setAutodiscoveryRunning(true);
    m_Timer->start(m_StepDelay);
}

void CalendarManager::disconnectCalendar()
{
    // Without the stop, a pending timeout would still sign in after the disconnect. Signals go out
    // only for state that really changes, so a second call is silent.
    m_Timer->stop();
    setAutodiscoveryRunning(false);
    if (m_ListFailed) {
        m_ListFailed = false;
        emit calendarListLoadingFailedChanged();
    }
    if (!m_Calendars.isEmpty()) {
        m_Calendars.clear();
        emit calendarsChanged();
    }
    if (m_Authenticated) {
        m_Authenticated = false;
        emit isAuthenticatedChanged();
    }
}

void CalendarManager::finishAutodiscovery()
{
    // For an email that starts with "room1@" the name is "room1", and the demo server accepts just
    // that as the password. An empty name counts as unknown.
    const QString name = m_Email.section(QLatin1Char('@'), 0, 0);
    const bool known = m_Email.endsWith(QLatin1String(KDemoDomain)) && !name.isEmpty();
    if (!known) {
        m_AuthenticationError = tr("No Exchange server was found for %1.").arg(m_Email);
    } else if (m_Password != name) {
        m_AuthenticationError = tr("The Exchange server refused the user name or password.");
    } else {
        m_Authenticated = true;
        // A failed list still leaves the user authenticated, but with no calendars.
        m_ListFailed = m_ListFails;
        m_Calendars = m_ListFailed
            ? QStringList()
            : QStringList{tr("Harbour room (2nd floor)"), tr("Summit room (5th floor)"), tr("Board room"), name};
    }
    ORQ_LOG(2) << "Exchange sign-in of " << m_Email << (m_Authenticated ? " succeeded" : " failed");
    setAutodiscoveryRunning(false);
    // connectExchange emptied the error, so text here means that this attempt failed. On success
    // all members are set before the first signal, so a listener to any of them reads a consistent
    // state.
    if (!m_AuthenticationError.isEmpty()) {
        emit authenticationErrorChanged();
        return;
    }
    emit calendarListLoadingFailedChanged();
    emit calendarsChanged();
    emit isAuthenticatedChanged();
}

void CalendarManager::setAutodiscoveryRunning(bool running)
{
    if (m_AutodiscoveryRunning == running)
        return;
    m_AutodiscoveryRunning = running;
    emit exchangeAutodiscoveryCheckRunningChanged(running);
}

} // namespace Services
} // namespace Orq
