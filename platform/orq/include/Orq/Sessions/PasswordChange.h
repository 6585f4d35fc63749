#pragma once

#include <Orq/Vek/VekErrorInfo.h>

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils

namespace Sessions {

class SessionManagerBase;

// The sign-in password change of one session. Each sendCredentials is answered later by exactly
// one passwordChangeResult; in the simulated service a driver gives that answer (answer()).
class PasswordChange : public QObject
{
    Q_OBJECT
public:
    // The session's password change, made as the session's child on first use; null without a session.
    static PasswordChange* of(SessionManagerBase* session);

    // The manager that keeps the session user's credentials; sign-in (or a test) hands it over.
    Utils::Credentials::CredentialsManager* credentialsManager() const;
    void setCredentialsManager(Utils::Credentials::CredentialsManager* manager);

    // Requests sent and not answered yet.
    int pendingCount() const { return m_Pending; }
    const QString& lastCurrentPassword() const { return m_LastCurrent; }
    const QString& lastNewPassword() const { return m_LastNew; }

    // Driver: answers the oldest pending request; false when none is pending.
    bool answer(bool success, const Orq::Vek::VekErrorInfo& errorInfo = Orq::Vek::VekErrorInfo());

public slots:
    void sendCredentials(const QString& currentPassword, const QString& newPassword);

signals:
    void passwordChangeResult(bool success, Orq::Vek::VekErrorInfo errorInfo);
    // A request on its way to the server, which answers through answer().
    void credentialsSent(const QString& currentPassword, const QString& newPassword);

private:
    explicit PasswordChange(SessionManagerBase* session);

    QPointer<Utils::Credentials::CredentialsManager> m_CredentialsManager;
    int m_Pending = 0;
    QString m_LastCurrent;
    QString m_LastNew;
};

} // namespace Sessions
} // namespace Orq
