/*
 * Keeps the password expiry notice: whether one is up, the days it reports and when it was last
 * dismissed.
 */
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
    // The days are stored even while a notice is up, but the signal marks only its appearance:
    // going from 5 days to 4 emits nothing.
    m_ExpiryDays = days;
    if (m_HasExpiryNotification)
        return;
    m_HasExpiryNotification = true;
    emit expiryNotificationChanged(true);
}

void VekCredentialsControl::storeNotificationCancelledTimeStamp()
{
    // UTC keeps the moment independent of the local time zone. The notice itself stays up until
    // removeExpiryNotification().
    m_CancelledTimeStamp = QDateTime::currentDateTimeUtc();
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
