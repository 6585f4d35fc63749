/*
 * Tracks whether a password expiry notice is pending, and reports password changes and the
 * dismissal of the notice through signals.
 */
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include "orqlog.h"

namespace Orq {
namespace Vek {

VekCredentialsControl::VekCredentialsControl(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("VekCredentialsControl"));
}

void VekCredentialsControl::setExpiryNotification(int days)
{
    m_ExpiryDays = days;
    const bool wasPending = m_HasExpiryNotification;
    m_HasExpiryNotification = true;
    // With no notice pending, calls with 5 and then 4 days emit expiryNotificationChanged once but
    // notifyCredentialsExpiry twice.
    if (!wasPending)
        emit expiryNotificationChanged(true);
    emit notifyCredentialsExpiry();
}

void VekCredentialsControl::reportPasswordChange(bool success, const Orq::Vek::VekErrorInfo& error)
{
    // A failed change leaves a pending notice in place. On success the notice is gone before the
    // result is announced.
    if (success)
        removeExpiryNotification();
    emit passwordChangeResult(success, error);
}

void VekCredentialsControl::storeNotificationCancelledTimeStamp()
{
    // Taken in UTC and stored as milliseconds since the epoch, so a change of time zone does not
    // shift it. Without a session manager as parent it is kept in memory only.
    m_CancelledTimeStamp = QDateTime::currentDateTimeUtc();
    // The session's user settings keep it across sign-ins.
    if (auto* session = qobject_cast<Sessions::SessionManagerBase*>(parent())) {
        Settings settings(Settings::UserSettings, session->userLocalData());
        settings.setValue(
            QStringLiteral("settings/password/expiryNotification"), m_CancelledTimeStamp.toMSecsSinceEpoch());
    }
    ORQ_LOG(2) << "Password expiry notice dismissed at " << m_CancelledTimeStamp.toString(Qt::ISODate);
    emit notificationCancelledTimeStampChanged(m_CancelledTimeStamp);
}

void VekCredentialsControl::removeExpiryNotification()
{
    if (!m_HasExpiryNotification)
        return;
    m_HasExpiryNotification = false;
    emit expiryNotificationChanged(false);
}

} // namespace Vek
} // namespace Orq
