#pragma once

#include "Utils/Settings/settings_vocabulary.h"
#include "Widgets/popupwindow.h"

#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Utils/Credentials/UserCredentials.h>

#include <QUrl>

#include <memory>

class QLineEdit;

namespace Ui {
class passwordChange;
}

namespace Dialogs {

// Tells the user that the server account's password is about to expire (and offers the
// preferences) or has expired (and changes it in place). The request itself is the platform's:
// the popup checks the input, shows the progress and the outcome, and hands the new credentials on.
class PasswordChangeNotification : public PopupWindow
{
    Q_OBJECT
public:
    enum State { Expiring = 0, Expired = 1, Sending = 2, Succeeded = 3, Failed = 4, NetworkError = 5 };

    // session: created while a session is open (a reminder) rather than during sign-in, where the
    // popup is application-modal.
    PasswordChangeNotification(const Orq::Utils::Credentials::UserCredentials& credentials,
        Orq::Utils::Credentials::Type credentialsType, bool session, bool alwaysOnTop, QWidget* parent);
    ~PasswordChangeNotification() override;

    void showPasswordExpiring();
    void showPasswordExpired();

    State state() const { return m_State; }
    Orq::Utils::Credentials::UserCredentials credentials() const { return m_Credentials; }

public slots:
    void okClicked();
    void onCancelled();
    void passwordChangeResult(bool succeeded, Orq::Vek::VekErrorInfo error);
    void pwdUpdateNetworkError();

signals:
    void saveCredentials(Orq::Utils::Credentials::UserCredentials credentials);
    void sendCredentials(QString oldp, QString newp);
    void pwdUpdateFailedOrCancelled(bool storeTimeStamp);
    void pwdUpdateFailedOrCancelled();
    void pwdUpdateSuccessful();
    void expiryNotifyCancelled();
    void openSettings(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Where "Forgot Password?" leads; empty for no link.
    virtual QUrl passwordHelpUrl() const;

private:
    void setState(State state);
    void setMessage(const QString& text);
    void showForgotPasswordLink();
    void clearFieldErrors();
    void showFieldError(QLineEdit* edit, const QString& warning);
    // The signals of leaving the popup; once, however many ways the close takes.
    void reportClosing();

    std::unique_ptr<Ui::passwordChange> m_Ui;
    QWidget* m_Content;
    Orq::Utils::Credentials::UserCredentials m_Credentials;
    Orq::Utils::Credentials::Type m_CredentialsType;
    State m_State = Expiring;
    bool m_Session;
    bool m_ClosingReported = false;
    const QString m_CheckPasswordText;
    const QString m_CannotBeEmptyText;
};

} // namespace Dialogs
