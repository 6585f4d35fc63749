/*
 * Passes a request to change the password on as a signal and lets an answer through only while a
 * request is waiting.
 */
#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

namespace Orq {
namespace Sessions {

PasswordChange::PasswordChange(SessionManagerBase* session)
    : QObject(session)
{
    setObjectName(QStringLiteral("PasswordChange"));
    // Registered by name so that the result signal can also cross a queued connection.
    qRegisterMetaType<Orq::Vek::VekErrorInfo>("Orq::Vek::VekErrorInfo");
}

// Gives each session one shared instance, found among its direct children or created as one; a
// null session gives null.
PasswordChange* PasswordChange::of(SessionManagerBase* session)
{
    if (!session)
        return nullptr;
    auto* existing = session->findChild<PasswordChange*>(QString(), Qt::FindDirectChildrenOnly);
    return existing ? existing : new PasswordChange(session);
}

Utils::Credentials::CredentialsManager* PasswordChange::credentialsManager() const
{
    return m_CredentialsManager;
}

void PasswordChange::setCredentialsManager(Utils::Credentials::CredentialsManager* manager)
{
    m_CredentialsManager = manager;
}

void PasswordChange::sendCredentials(const QString& currentPassword, const QString& newPassword)
{
    ++m_Pending;
    m_LastCurrent = currentPassword;
    m_LastNew = newPassword;
    emit credentialsSent(currentPassword, newPassword);
}

// Requests are only counted, not told apart: two sent allow two answers, and a third returns false
// without a signal.
bool PasswordChange::answer(bool success, const Orq::Vek::VekErrorInfo& errorInfo)
{
    if (m_Pending == 0)
        return false;
    --m_Pending;
    emit passwordChangeResult(success, errorInfo);
    return true;
}

} // namespace Sessions
} // namespace Orq
