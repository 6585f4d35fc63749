#pragma once

#include "libqml/window/qml_window.h"

#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QStringList>

class QAbstractListModel;
class QAction;

namespace Orq {
namespace Utils {
class SettingsValueBool;
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
} // namespace Orq

namespace Utils {
class MenuBarHandler;
}

namespace QML {

// The window of the signed-out state. The QML draws the form; this class keeps its state, reads
// the stored users from the credentials manager and the two sign-in choices from the settings
// store, and follows the client's progress while signing in and out.
class LoginWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QStringList usernames READ usernames NOTIFY usernamesChanged)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool autologinChecked READ autologinChecked WRITE setAutologin NOTIFY autologinChanged)
    Q_PROPERTY(bool rememberPasswordChecked READ rememberPasswordChecked WRITE setRememberPassword NOTIFY
            rememberPasswordChanged)
    Q_PROPERTY(bool showVekField READ showVekField NOTIFY showVekFieldChanged)
    Q_PROPERTY(QString vekAddress READ vekAddress WRITE setVekAddress NOTIFY vekAddressChanged)
    Q_PROPERTY(QString versionInfo READ versionInfo CONSTANT)
    Q_PROPERTY(bool showHelpLink READ showHelpLink NOTIFY showHelpLinkChanged)
    Q_PROPERTY(bool showPreferencesLink READ showPreferencesLink NOTIFY showPreferencesLinkChanged)
    Q_PROPERTY(bool showPwHelpLink READ getShowPwHelpLink CONSTANT)
    Q_PROPERTY(int loginState READ loginState NOTIFY loginStateChanged)
    // The height the form needs in the language shown; the window grows to hold it.
    Q_PROPERTY(int formHeight READ formHeight WRITE setFormHeight NOTIFY formHeightChanged)
    Q_PROPERTY(bool settingsVisible READ settingsVisible WRITE setSettingsVisible NOTIFY settingsVisibleChanged)
    Q_PROPERTY(QObject* settingsModel READ settingsModel CONSTANT)
    Q_PROPERTY(QAbstractListModel* certificateDataModel READ certificateDataModel CONSTANT)
    Q_PROPERTY(QString certificateId READ certificateId WRITE setCertificateId NOTIFY certificateIdChanged)
    Q_PROPERTY(bool usePIVLogin READ usePIVLogin CONSTANT)
    Q_PROPERTY(bool pivForcedLogout READ pivForcedLogout NOTIFY pivForcedLogoutChanged)
    Q_PROPERTY(int pivSmartCardState READ pivSmartCardState NOTIFY pivSmartCardStateChanged)

public:
    enum LoginState { SignedOut = 0, DetectingProxy = 1, SigningIn = 2, SignedIn = 3, SigningOut = 4 };
    Q_ENUM(LoginState)
    enum PivSmartCardState { Card_None = 0, Card_In = 1, Card_Out = 2 };
    Q_ENUM(PivSmartCardState)

    static const char* const KQmlUrl;
    static const char* const KAutologinKey;
    static const char* const KSavePasswordKey;
    static const char* const KDmConfigFileKey;

    LoginWindow(Orq::Utils::Credentials::CredentialsManager* manager, QObject* settingsModel, QWindow* parent);
    ~LoginWindow() override;

    bool handleClose() override;
    QSize minimumWindowSize() const override;
    QSize maximumWindowSize() const override;
    QString helpContext() const override;

    bool loadQml();
    // A window kept hidden through a session comes back as a new one would be: with the stored user,
    // in the client's state, which it could not hear meanwhile.
    void resume(Orq::Sessions::SessionManagerBase::State clientState);
    // Shows the window, fills in the stored password of the last user when it is kept, and signs
    // in at once when asked to and the stored state allows it.
    void showWindow(bool autoSignin, bool noRaise);
    void setPreferencesAction(QAction* action);

    QStringList usernames() const { return m_Usernames; }
    QString username() const { return m_Username; }
    void setUsername(const QString& username);
    QString password() const { return m_Password; }
    void setPassword(const QString& password);
    bool autologinChecked() const { return m_AutologinChecked; }
    void setAutologin(bool checked);
    bool rememberPasswordChecked() const { return m_RememberPasswordChecked; }
    void setRememberPassword(bool checked);
    bool showVekField() const { return m_ShowVekField; }
    QString vekAddress() const { return m_VekAddress; }
    void setVekAddress(const QString& address);
    // The server address offered at the next start; empty for the default server.
    static void storeSignedInAddress(const QString& address);
    QString versionInfo() const;
    bool showHelpLink() const;
    bool showPreferencesLink() const { return !m_PreferencesAction.isNull(); }
    bool getShowPwHelpLink() const;
    int loginState() const { return m_LoginState; }
    bool settingsVisible() const { return m_SettingsVisible; }
    void setSettingsVisible(bool visible);
    QObject* settingsModel() const { return m_SettingsModel; }
    int formHeight() const { return m_FormHeight; }
    void setFormHeight(int height);

    // Sign-in by certificate or smart card is not offered: these keep that branch of the form off.
    QAbstractListModel* certificateDataModel() const { return nullptr; }
    QString certificateId() const { return QString(); }
    void setCertificateId(const QString&) { }
    bool usePIVLogin() const { return false; }
    bool pivForcedLogout() const { return false; }
    int pivSmartCardState() const { return Card_None; }

    Q_INVOKABLE void triggerPreferencesAction();

signals:
    void formHeightChanged();
    void usernamesChanged();
    void usernameChanged();
    void passwordChanged();
    void autologinChanged(bool checked);
    void rememberPasswordChanged(bool checked);
    void showVekFieldChanged();
    void vekAddressChanged();
    void showHelpLinkChanged();
    void showPreferencesLinkChanged();
    void loginStateChanged();
    void settingsVisibleChanged(bool visible);
    void certificateIdChanged();
    void pivForcedLogoutChanged();
    void pivSmartCardStateChanged();
    void signin(QString username, QString password, QString vekAddress = QString());
    void signoutClicked();
    void showHelpClicked();
    void windowClosed();

public slots:
    void sessionStateChange(Orq::Sessions::SessionManagerBase* session, Orq::Sessions::SessionManagerBase::State state);
    void signin();
    void showPwHelp();
    void cbSessionOpened();
    void cbSessionClosed();
    void cbActionSignout();
    void cbActionQuit(bool checkSavePassword = false);
    void preferencesChanged();
    void showSettings();
    void hideSettings();
    bool onDesktopVisibleChanged(bool desktopVisible) override;

private:
    void initVekAddress();
    void initLoginUser();
    void updateUsernames();
    QString storedPassword(const QString& username) const;
    void setShowVekField(bool show);
    void setLoginState(int state);
    void proceedSignin();

    QString m_Username;
    QString m_Password;
    bool m_AutologinChecked = false;
    bool m_RememberPasswordChecked = false;
    bool m_ShowVekField = false;
    bool m_Quitting = false;
    QString m_VekAddress;
    QStringList m_Usernames;
    // Owned by the platform client, which may go first when the application ends.
    QPointer<Orq::Utils::Credentials::CredentialsManager> m_CredentialsManager;
    QPointer<QAction> m_PreferencesAction;
    int m_LoginState = SignedOut;
    bool m_SettingsVisible = false;
    QPointer<QObject> m_SettingsModel;
    int m_FormHeight = 0;

    Utils::MenuBarHandler* m_MenuBarHandler = nullptr;
    Orq::Utils::SettingsValueBool* m_RememberPasswordValue = nullptr;
    Orq::Utils::SettingsValueBool* m_AutoSigninValue = nullptr;
};

} // namespace QML
