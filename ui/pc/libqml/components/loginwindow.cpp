/*
 * Runs the sign-in form: it fills name, password and choices from the settings and the credentials
 * store, and hands them on through a signal when the user signs in. The server address is always
 * filled in before the user, because the list of names and the stored password depend on it. The
 * two choices are tied to settings values in both directions. The session's state is translated
 * into the form's own login states, and a closed session refills and shows the form again unless
 * the application is quitting.
 */
#include "libqml/components/loginwindow.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"

#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/SettingsValue.h>

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QMetaEnum>

namespace QML {

using Orq::Utils::Credentials::CredentialsData;
using Orq::Utils::Credentials::CredentialsManager;
using Orq::Utils::Credentials::UserCredentials;

const char* const LoginWindow::KQmlUrl = "qrc:/windows/LoginWindow/LoginWindow.qml";
const char* const LoginWindow::KAutologinKey = "login/autologin";
const char* const LoginWindow::KSavePasswordKey = "login/savepassword";
const char* const LoginWindow::KDmConfigFileKey = "defaults/dm_config_file";

namespace {

// Nothing here reads these two keys any more; initLoginUser() removes them from the settings.
const char* const KObsoleteUsernameKey = "login/username";
const char* const KObsoleteDisplaynameKey = "login/displayname";
const char* const KHelpContext = "loginWindow";
const QSize KLoginWindowSize(285, 445);

QString settingsKey(const char* name)
{
    return QString::fromLatin1(name);
}

bool storedBool(const char* name)
{
    return Application::readBool(Orq::Settings(Orq::Settings::ApplicationSettings).value(settingsKey(name)), false);
}

void storeValue(const char* name, const QVariant& value)
{
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(settingsKey(name), value);
}

// "QML::LoginWindow::LoginState(SigningIn)", or the number in place of the key it lacks.
QString stateText(int state)
{
    const QMetaEnum states = QMetaEnum::fromType<LoginWindow::LoginState>();
    const char* name = states.valueToKey(state);
    return QStringLiteral("%1::%2(%3)")
        .arg(QLatin1String(states.scope()), QLatin1String(states.enumName()),
            name ? QString::fromLatin1(name) : QString::number(state));
}

} // namespace

LoginWindow::LoginWindow(CredentialsManager* manager, QObject* settingsModel, QWindow* parent)
    : Window(false, false, parent)
    , m_CredentialsManager(manager)
    , m_SettingsModel(settingsModel)
{
    setWindowTitle(QCoreApplication::applicationName());
    // The form has one size: the window system offers no maximise button for it.
    setFlags((flags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
        & ~Qt::WindowMaximizeButtonHint);

    // Created ahead of the menu bar handler, which takes it as an argument.
    Utils::TextFieldActionsHandler* textFieldActions = setTextFieldActionsHandler(nullptr);

    Application* app = Application::instance();
    m_MenuBarHandler = new Utils::MenuBarHandler(Utils::MenuBarLayout(Utils::MenuBar::WindowContext::ELoginWindow),
        app ? app->getMenuActionProvider() : nullptr, textFieldActions, this);
    m_MenuBarHandler->createActions();
    // Has to be set before loadQml(), so that the scene finds the name when it is first evaluated.
    setContextProperty(QStringLiteral("menuBarHandler"), m_MenuBarHandler);

    const bool savePassword = storedBool(KSavePasswordKey);
    const bool autologin = storedBool(KAutologinKey);

    // Every change of a choice is stored at once, and a change made elsewhere reaches the form.
    m_RememberPasswordValue = new Orq::Utils::SettingsValueBool(
        Orq::Settings::ApplicationSettings, settingsKey(KSavePasswordKey), savePassword, nullptr, this);
    m_AutoSigninValue = new Orq::Utils::SettingsValueBool(
        Orq::Settings::ApplicationSettings, settingsKey(KAutologinKey), autologin, nullptr, this);
    // These four connections form a circle: a setter emits its change, the settings value takes
    // it, and its valueChanged may call the setter again. The equality test at the top of each
    // setter ends the round, so it must stay.
    CHECKED_CONNECT(
        m_RememberPasswordValue, &Orq::Utils::SettingsValueBool::valueChanged, this, &LoginWindow::setRememberPassword);
    CHECKED_CONNECT(m_AutoSigninValue, &Orq::Utils::SettingsValueBool::valueChanged, this, &LoginWindow::setAutologin);
    CHECKED_CONNECT(
        this, &LoginWindow::rememberPasswordChanged, m_RememberPasswordValue, &Orq::Utils::SettingsValueBool::setValue);
    CHECKED_CONNECT(this, &LoginWindow::autologinChanged, m_AutoSigninValue, &Orq::Utils::SettingsValueBool::setValue);

    CHECKED_CONNECT(this, &QWindow::activeChanged, this, &LoginWindow::onActiveChanged);
}

LoginWindow::~LoginWindow() = default;

// Window

bool LoginWindow::handleClose()
{
    emit windowClosed();
    return true;
}

// The height grows with the form but does not go below 445: a form height of 500 gives 285 x 500,
// one of 400 leaves 285 x 445. The maximum is the same size, which fixes the window's size.
QSize LoginWindow::minimumWindowSize() const
{
    return KLoginWindowSize.expandedTo(QSize(0, m_FormHeight));
}

void LoginWindow::setFormHeight(int height)
{
    if (height == m_FormHeight)
        return;
    m_FormHeight = height;
    emit formHeightChanged();
    // Comes after m_FormHeight is stored, since the size methods compute from it.
    setMinMaxSizes();
}

QSize LoginWindow::maximumWindowSize() const
{
    return minimumWindowSize();
}

bool LoginWindow::onDesktopVisibleChanged(bool desktopVisible)
{
    const bool updated = Window::onDesktopVisibleChanged(desktopVisible);
    // Message windows are raised only when the base class reports an update, so that they do not
    // stay behind this window.
    if (updated) {
        if (Application* app = Application::instance())
            app->raiseMessageWindows();
    }
    return updated;
}

// With the settings panel open, the active page's own context wins. If the model, the page or its
// context is missing, the form's general context is used.
QString LoginWindow::helpContext() const
{
    if (m_SettingsVisible) {
        if (auto* model = qobject_cast<Utils::Settings::SettingsModel*>(m_SettingsModel.data())) {
            if (const Utils::Settings::SettingsPage* page = model->getActivePage()) {
                const QString context = page->getHelpContext();
                if (!context.isEmpty())
                    return context;
            }
        }
    }
    return settingsKey(KHelpContext);
}

// Loading and showing

bool LoginWindow::loadQml()
{
    qDebug() << "Loading QML";
    if (!loadQML(settingsKey(KQmlUrl), true))
        return false;
    // The address goes first: initLoginUser() filters both the names and the password by it.
    initVekAddress();
    initLoginUser();
    return true;
}

// Brings a form that is already loaded up to date, in the same order as loadQml(), and then takes
// over the client's current state. The session argument is not used by sessionStateChange(), so
// null will do.
void LoginWindow::resume(Orq::Sessions::SessionManagerBase::State clientState)
{
    initVekAddress();
    initLoginUser();
    sessionStateChange(nullptr, clientState);
}

// A built-in address hides the field and takes precedence over a stored one. Without it the field
// is shown with the stored address, which may be empty.
void LoginWindow::initVekAddress()
{
    if (!Orq::Settings::KDefaultDmUrl.isEmpty()) {
        setShowVekField(false);
        setVekAddress(Orq::Settings::KDefaultDmUrl);
    } else {
        setShowVekField(true);
        setVekAddress(
            Orq::Settings(Orq::Settings::ApplicationSettings).value(settingsKey(KDmConfigFileKey)).toString());
    }
}

void LoginWindow::initLoginUser()
{
    APP_ASSERT(m_CredentialsManager);

    updateUsernames();

    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    settings.remove(settingsKey(KObsoleteUsernameKey));
    settings.remove(settingsKey(KObsoleteDisplaynameKey));

    // The last user when the store still has that user's credentials, else the one before.
    CredentialsManager* manager = m_CredentialsManager;
    // Only the success of the lookups matters; the credentials they put here are not read. If both
    // fail, the name stays empty and the form starts blank.
    UserCredentials found;
    QString name;
    if (manager->getCredentials(Orq::Settings::getLoginUsername(manager, true, false), found))
        name = Orq::Settings::getLoginUsername(manager, false, false);
    else if (manager->getCredentials(Orq::Settings::getLoginUsername(manager, true, true), found))
        name = Orq::Settings::getLoginUsername(manager, false, true);

    // Must precede the password and the choices, because a changed name clears all of them.
    setUsername(name);
    QString candidate = storedPassword(name);
    setAutologin(storedBool(KAutologinKey));
    // Remembering needs both a password that was found and the stored choice. If the choice is on
    // but no password fits this server, it comes out as false and the password field stays empty.
    const bool remember = !candidate.isEmpty() && storedBool(KSavePasswordKey);
    setRememberPassword(remember);
    if (!remember)
        candidate.clear();
    setPassword(candidate);
}

// Lists the display names stored for the current address. An empty address gives an empty list,
// and the signal is sent even when the list comes out the same.
void LoginWindow::updateUsernames()
{
    m_Usernames.clear();
    QList<UserCredentials> all;
    if (m_CredentialsManager && m_CredentialsManager->getCredentials(all) && !m_VekAddress.isEmpty()) {
        for (const UserCredentials& credentials : qAsConst(all)) {
            if (!credentials.hasCredentials(Orq::Utils::Credentials::VEK))
                continue;
            const CredentialsData data = credentials.getCredentials(Orq::Utils::Credentials::VEK);
            // The addresses are compared as plain text, so another spelling of the same server
            // does not match.
            if (data.getDmUrl() == m_VekAddress)
                m_Usernames << data.getDisplayname();
        }
        m_Usernames.removeDuplicates();
        m_Usernames.sort(Qt::CaseSensitive);
    }
    emit usernamesChanged();
}

QString LoginWindow::storedPassword(const QString& username) const
{
    if (username.isEmpty() || !m_CredentialsManager)
        return QString();
    QString fullUri = username;
    // Changes its argument in place, which is why it works on a copy of the name.
    CredentialsManager::toFullUri(fullUri);
    UserCredentials credentials;
    if (!m_CredentialsManager->getCredentials(fullUri, credentials))
        return QString();
    // An entry without an address, or a form without one, matches any server. Only two addresses
    // that are both filled in and differ hold the password back.
    const CredentialsData data = credentials.getCredentials(Orq::Utils::Credentials::VEK);
    // A password kept for another server is not offered for this one.
    if (data.getDmUrl().isEmpty() || m_VekAddress.isEmpty() || data.getDmUrl() == m_VekAddress)
        return data.getPassword();
    return QString();
}

void LoginWindow::showWindow(bool autoSignin, bool noRaise)
{
    showNormal();
    if (!noRaise)
        raise();
    // Reads the password again if the form still shows the last user, so one stored since the form
    // was filled appears.
    if (m_CredentialsManager && Orq::Settings::getLoginUsername(m_CredentialsManager, false, false) == m_Username
        && storedBool(KSavePasswordKey))
        setPassword(storedPassword(m_Username));
    // Takes three things together: the caller's wish, the user's choice and a password in the
    // form.
    if (autoSignin && m_AutologinChecked && !m_Password.isEmpty())
        signin();
}

void LoginWindow::setPreferencesAction(QAction* action)
{
    m_PreferencesAction = action;
    emit showPreferencesLinkChanged();
}

void LoginWindow::triggerPreferencesAction()
{
    if (m_PreferencesAction)
        m_PreferencesAction->activate(QAction::Trigger);
}

// Properties

void LoginWindow::setUsername(const QString& username)
{
    // Compared trimmed: a blank typed after the name is no other user and keeps the password.
    const QString trimmed = username.trimmed();
    // With "ann" in the form, "ann " trims to the same name and changes nothing, while "anna" goes
    // on and clears the rest.
    if (trimmed == m_Username)
        return;
    m_Username = trimmed;
    // A password and choices belong to one user. Going through the setters passes the cleared
    // choices on to the settings values too, and usernameChanged comes last, so its receivers
    // already find the form cleared.
    setPassword(QString());
    setRememberPassword(false);
    setAutologin(false);
    emit usernameChanged();
}

void LoginWindow::setPassword(const QString& password)
{
    if (password == m_Password)
        return;
    m_Password = password;
    emit passwordChanged();
}

void LoginWindow::setAutologin(bool checked)
{
    if (checked == m_AutologinChecked)
        return;
    m_AutologinChecked = checked;
    emit autologinChanged(checked);
}

void LoginWindow::setRememberPassword(bool checked)
{
    if (checked == m_RememberPasswordChecked)
        return;
    m_RememberPasswordChecked = checked;
    emit rememberPasswordChanged(checked);
}

void LoginWindow::setShowVekField(bool show)
{
    if (show == m_ShowVekField)
        return;
    m_ShowVekField = show;
    emit showVekFieldChanged();
}

void LoginWindow::setVekAddress(const QString& address)
{
    const QString trimmed = address.trimmed();
    if (trimmed == m_VekAddress)
        return;
    m_VekAddress = trimmed;
    emit vekAddressChanged();
    // Runs after m_VekAddress is set, because the list is filtered by the new address.
    updateUsernames();
}

QString LoginWindow::versionInfo() const
{
    return tr("Version: %1").arg(QStringLiteral(SOFTPHONE_VERSION));
}

bool LoginWindow::showHelpLink() const
{
    return !Orq::Settings::KHelpFileUrl.isEmpty();
}

bool LoginWindow::getShowPwHelpLink() const
{
    const QString url = Orq::Settings::KForgotPasswordUrl.trimmed();
    APP_LOG(0) << "Pwd help link: " << url;
    return !url.isEmpty();
}

void LoginWindow::setSettingsVisible(bool visible)
{
    if (visible == m_SettingsVisible)
        return;
    m_SettingsVisible = visible;
    emit settingsVisibleChanged(visible);
}

// Signing in and out

void LoginWindow::sessionStateChange(Orq::Sessions::SessionManagerBase*, Orq::Sessions::SessionManagerBase::State state)
{
    // The ranges rest on the numeric order of the session's states, so a state inserted there
    // shifts them. For example, 2 gives DetectingProxy, 7 gives SigningIn, and 0 or 16 falls to
    // SignedOut.
    const int number = int(state);
    if (number == 1 || number == 2)
        setLoginState(DetectingProxy);
    else if (number >= 3 && number <= 13)
        setLoginState(SigningIn);
    else if (number == 14)
        setLoginState(SignedIn);
    else if (number == 15)
        setLoginState(SigningOut);
    else
        setLoginState(SignedOut);
}

void LoginWindow::setLoginState(int state)
{
    if (state == m_LoginState)
        return;
    APP_LOG(2) << "Changing login state from " << stateText(m_LoginState) << " to " << stateText(state);
    m_LoginState = state;
    emit loginStateChanged();
}

// The choices and the address are stored before the request goes out, so they are kept even if the
// sign-in then fails.
void LoginWindow::signin()
{
    APP_LOG(2) << "Sign in requested in the login window";
    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    settings.setValue(settingsKey(KAutologinKey), m_AutologinChecked);
    settings.setValue(settingsKey(KSavePasswordKey), m_RememberPasswordChecked);
    storeSignedInAddress(m_VekAddress);
    proceedSignin();
}

void LoginWindow::storeSignedInAddress(const QString& address)
{
    // A built-in server is not the user's to change, and a cleared field means the default server:
    // an address left from before would come back at the next start.
    if (!Orq::Settings::KDefaultDmUrl.isEmpty())
        return;
    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    if (address.trimmed().isEmpty())
        settings.remove(settingsKey(KDmConfigFileKey));
    else
        settings.setValue(settingsKey(KDmConfigFileKey), address.trimmed());
}

void LoginWindow::proceedSignin()
{
    APP_LOG(2) << "Signing in as " << m_Username;
    // This is the signal, not the method of the same name: the three arguments select it.
    emit signin(m_Username, m_Password, m_VekAddress);
}

void LoginWindow::cbSessionOpened()
{
    if (m_RememberPasswordChecked || !m_CredentialsManager)
        return;
    // The user asked not to keep the password: the stored entry drops it.
    UserCredentials credentials;
    // Starts empty and is replaced by the stored entry if there is one, so the entry's other
    // fields survive the update. Without an entry, only the name, the flag and the address are
    // filled in.
    CredentialsData data;
    if (m_CredentialsManager->getCredentials(m_Username, credentials))
        data = credentials.getCredentials(Orq::Utils::Credentials::VEK);
    if (data.getUsername().isEmpty())
        data.setUsername(m_Username);
    data.setSavePassword(false);
    data.setDmUrl(m_VekAddress);
    credentials.setCredentials(Orq::Utils::Credentials::VEK, data);
    m_CredentialsManager->updateCredentials(credentials);
}

void LoginWindow::cbSessionClosed()
{
    // While quitting, the form must not be filled and shown again.
    if (m_Quitting)
        return;
    initVekAddress();
    initLoginUser();
    // No automatic sign-in here: otherwise a user who has just signed out could be signed straight
    // back in. The window is shown without being raised.
    showWindow(false, true);
}

void LoginWindow::cbActionSignout()
{
    APP_LOG(2) << "Sign out requested; login window shows the sign-out";
    // Set here at once instead of waiting for the session to report its state.
    setLoginState(SigningOut);
    show();
}

void LoginWindow::cbActionQuit(bool checkSavePassword)
{
    APP_LOG(2) << "Quit requested; login window shows the sign-out";
    setLoginState(SigningOut);
    // With no password in the form there is nothing to remember, so the stored choice is turned
    // off.
    if (checkSavePassword && m_Password.isEmpty())
        storeValue(KSavePasswordKey, false);
    // Tells cbSessionClosed(), which may follow, to leave the form alone.
    m_Quitting = true;
    show();
}

// Autologin needs a remembered password, so a changed setting is taken over only when the form has
// one and the choice to keep it is on.
void LoginWindow::preferencesChanged()
{
    if (!m_Password.isEmpty() && m_RememberPasswordChecked)
        setAutologin(storedBool(KAutologinKey));
}

// Settings panel and links

void LoginWindow::showSettings()
{
    // The panel opens only while signed out; any other state is logged and changes nothing.
    if (m_LoginState != SignedOut) {
        APP_LOG(4) << "trying to open settings when not logged out";
        return;
    }
    APP_LOG(2) << "show settings in login window";
    setSettingsVisible(true);
}

void LoginWindow::hideSettings()
{
    APP_LOG(2) << "hide settings in login window";
    setSettingsVisible(false);
}

void LoginWindow::showPwHelp()
{
    const QUrl url = Utils::StringHelper::passwordHelpUrl();
    APP_LOG(2) << "Opening pw help link: " << url.toString();
    Utils::LinkOpener::open(url);
}

} // namespace QML
