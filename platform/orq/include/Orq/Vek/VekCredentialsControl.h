#pragma once

#include <Orq/Vek/VekErrorInfo.h>

#include <QDateTime>
#include <QObject>

namespace Orq {
namespace Vek {

// The session's side of the server account's password expiry: whether an expiry notice is
// pending, and when the user last dismissed one (the service waits before reminding again).
class VekCredentialsControl : public QObject
{
    Q_OBJECT
public:
    explicit VekCredentialsControl(QObject* parent = nullptr);

    bool hasExpiryNotification() const { return m_HasExpiryNotification; }
    // Days until the password expires, as announced with the pending notice.
    int expiryDays() const { return m_ExpiryDays; }
    // The same days; negative once the password has expired.
    int getDaysToPasswordExpiry() const { return m_ExpiryDays; }
    // Invalid until the user dismissed a notice.
    QDateTime notificationCancelledTimeStamp() const { return m_CancelledTimeStamp; }

    // Driver: the service announces that the password expires in the given number of days.
    void setExpiryNotification(int days);
    // Driver: the server answered a change of the password; a new password no longer expires.
    void reportPasswordChange(bool success, const Orq::Vek::VekErrorInfo& error);

public slots:
    void storeNotificationCancelledTimeStamp();
    void removeExpiryNotification();

signals:
    void expiryNotificationChanged(bool pending);
    // Every announcement of the service, pending before or not.
    void notifyCredentialsExpiry();
    // The user asked to update the password, which expires in days.
    void credentialsUpdateNeeded(int days);
    void notificationCancelledTimeStampChanged(const QDateTime& timeStamp);
    // The server's answer to a change of the password, whoever asked for it.
    void passwordChangeResult(bool success, const Orq::Vek::VekErrorInfo& error);

private:
    bool m_HasExpiryNotification = false;
    int m_ExpiryDays = 0;
    QDateTime m_CancelledTimeStamp;
};

} // namespace Vek
} // namespace Orq
