/*
 * Builds the items of the general settings page section by section and answers their questions for
 * label, value, choices and error text. Simple switches are tied in both directions to a stored
 * boolean, while language, run-on-startup and password change have their own handling. Typed
 * passwords are held in members: setText fills them, checkAndUpdatePassword compares them and
 * emits updatePassword, and passwordChangeResult takes the answer. bindSession has to come before
 * the login section is filled, because that section tests the credentials manager and network
 * enabler it sets. Items are reached later through members that can be null, so most slots test
 * them first.
 */
#include "general_page_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"
#include "i18n.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/PasswordChange.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <Orq/Utils/KeyHelper.h>
#include <Orq/Utils/SettingsValue.h>
#include <Os/Registry.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Utils {
namespace Settings {

using Orq::Configuration::ConfigId;

namespace {

// Serves as the value name under the Run and approval keys and as the Name of the desktop entry. A
// changed text would no longer find entries that were registered under the old one.
const QString KAppName = QStringLiteral("Quorvandel Softphone");
const QString KUserRun = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
// Windows keeps the user's choice from the task manager here, apart from the Run entry itself. An
// entry can therefore exist and still not start.
const QString KUserApproved
    = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run");
const QString KMachineRun = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString KMachineMsConfig
    = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSConfig\\startupreg\\Tarnovessial");
const QString KMachineApproved = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32");

// Approval data of the task manager: a first byte of 0x00 or 0x02 lets the entry run.
bool isApproved(const QVariant& data)
{
    // Binary registry data is turned into hex so that the first two characters stand for the first
    // byte. Bytes 02 00 00 become "020000" and count as approved, 03 00 00 become "030000" and do
    // not. Empty data matches neither prefix and gives false.
    const QString text = data.type() == QVariant::ByteArray ? QString::fromLatin1(data.toByteArray().toHex())
                                                            : data.toString().toLower();
    return text.startsWith(QLatin1String("00")) || text.startsWith(QLatin1String("02"));
}

// The command that is written to the Run key. On Windows it is put together from the program's
// folder and a fixed file name, not taken from the running executable's own name.
QString programPath()
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/" + "Tarnovessial" + ".exe");
#else
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
#endif
}

// An autostart entry that the desktop does not skip (Hidden=true switches it off).
bool autostartEntryActive(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file counts as no entry, so callers need not test for existence
    // first.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        // Trimming removes the line end, which readLine leaves in place and which would make the
        // comparison fail.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.compare(QLatin1String("Hidden=true"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

// Tells whether a system-wide autostart folder holds an entry with our file name. Only its
// presence is tested; the content is not read.
bool machineAutostartEntry()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ConfigLocation);
    const QString own = QStandardPaths::writableLocation(QStandardPaths::ConfigLocation);
    // The standard locations include the user's own writable folder. Without this removal the
    // user's entry would be taken for a machine entry and would lock the switch.
    folders.removeAll(own);
    for (const QString& folder : folders) {
        if (QFileInfo::exists(folder + "/autostart/" + GeneralPageHandler::autostartFileName()))
            return true;
    }
    return false;
}

} // namespace

GeneralPageHandler::GeneralPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    // Registered under its full name so that Qt can copy the error info when passwordChangeResult
    // is delivered through a queued connection.
    qRegisterMetaType<Orq::Vek::VekErrorInfo>("Orq::Vek::VekErrorInfo");
    QObjectLanguageChange::registerObject(this);
}

GeneralPageHandler::~GeneralPageHandler() = default;

// Shared by the user's path and the system-wide lookup. The names must be equal, since a desktop
// entry in the user's autostart folder replaces a system one only if the file names match.
QString GeneralPageHandler::autostartFileName()
{
    return QStringLiteral("quorvandel-softphone.desktop");
}

QString GeneralPageHandler::userAutostartFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/autostart/" + autostartFileName();
}

void GeneralPageHandler::bindSession(Orq::Sessions::SessionManagerBase* session)
{
    // Null when the session offers no password change. The credentials manager then stays unset,
    // and the code that uses it has to cope with that.
    auto* change = Orq::Sessions::PasswordChange::of(session);
    // Every section is populated with the same session: bind once.
    if (!change || (m_NetworkEnabler && change->credentialsManager() == m_CredentialsManager))
        return;
    // Reached with an enabler already present only if a later session brings another credentials
    // manager. One handler serves one session.
    APP_CHECK(!m_NetworkEnabler);
    m_NetworkEnabler = new SessionStateWatcherEnabler(session, SessionStateWatcherEnabler::EVekSession, this);
    m_CredentialsManager = change->credentialsManager();
    m_SessionCredentials = session->credentialsManager();
    // The way out and the way back of a password change: our signal hands both passwords to the
    // session, and its answer arrives in passwordChangeResult.
    CHECKED_CONNECT(this, &GeneralPageHandler::updatePassword, change, &Orq::Sessions::PasswordChange::sendCredentials,
        Qt::UniqueConnection);
    CHECKED_CONNECT(change, &Orq::Sessions::PasswordChange::passwordChangeResult, this,
        &GeneralPageHandler::passwordChangeResult, Qt::UniqueConnection);
}

void GeneralPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(section);
    // Has to precede the switch below: populateLogin connects savePassword and the network enabler
    // only if they are already bound.
    bindSession(session);
    switch (section->getType()) {
    case SettingsSectionType::Language:
        populateLanguage(section, itemParent);
        break;
    case SettingsSectionType::Login:
        populateLogin(section, session, itemParent);
        break;
    case SettingsSectionType::Notifications:
        populateNotifications(section, session, itemParent);
        break;
    case SettingsSectionType::DeviceID:
        // The label needs no value of its own, because getDescriptionText returns the device key
        // as its text.
        section->addItem(
            new SettingsItem(SettingsItemType::SelectableLabel, this, SettingsItemTextId::DeviceId, itemParent));
        break;
    case SettingsSectionType::Accessibility:
        populateAccessibility(section, session, itemParent);
        break;
    default:
        APP_ASSERT(false);
    }
}

void GeneralPageHandler::populateLanguage(SettingsSection* section, QObject* itemParent)
{
    auto* item = new SettingsItem(SettingsItemType::DropDown, this, SettingsItemTextId::Languages, itemParent);
    CHECKED_CONNECT(item, &SettingsItem::valueChanged, this, &GeneralPageHandler::languageChanged);
    section->addItem(item);
    // The active language is stored as a code such as "en", whereas the drop-down works with
    // display names. The loop below finds the name for the code.
    const QString active
        = Orq::Settings(Orq::Settings::ApplicationSettings).value("settings/language/active", "en").toString();
    const auto& languages = I18N::availableLanguages();
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        // Only languages whose translation is among the program's resources are offered. If the
        // active one is left out, m_CurrentLanguage is not set here and getText falls back to the
        // first name.
        if (!QFile::exists(":/translations/ui_" + it.key() + ".qm"))
            continue;
        // Keyed by display name, the reverse of I18N's map, because the drop-down hands back names
        // and the settings need codes.
        m_Languages.insert(it.value(), it.key());
        if (it.key() == active)
            m_CurrentLanguage = it.value();
    }
}

void GeneralPageHandler::languageChanged(QString language)
{
    // An unknown name is ignored and the previous language stays. The name may already be current
    // here, because setText stores it too; the decision to go on is therefore made on the stored
    // code below.
    if (language != m_CurrentLanguage && m_Languages.contains(language))
        m_CurrentLanguage = language;
    QString code = m_Languages.value(m_CurrentLanguage);
    Orq::Settings store(Orq::Settings::ApplicationSettings);
    // Choosing the language that is already stored ends here, so nothing is written and no
    // translator is reloaded.
    if (store.value("settings/language/active", "en").toString() == code)
        return;
    store.setValue("settings/language/active", code);
    I18N::setInstallerLanguage(code);
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    APP_CHECK(app);
    if (!app)
        return;
    if (!I18N::availableLanguages().contains(code))
        code = "en";
    const QString dir = QStringLiteral(":/translations");
    // The program's own texts, Qt's texts and the custom texts have a slot each and are exchanged
    // together, so that no part stays in the former language. For "de" these are ui_de, qt_de and
    // ui_custom_de.
    app->setTranslator(0, "ui_" + code, dir);
    app->setTranslator(1, "qt_" + code, dir);
    app->setTranslator(2, "ui_custom_" + code, dir);
}

// Creates a switch that follows a stored boolean in both directions. With inverted set, the switch
// shows the opposite of the stored value, for keys that record a "don't ask" while the label says
// "ask". A null session is accepted; the settings are then opened without user data.
SettingsItem* GeneralPageHandler::addBoundSwitch(SettingsSection* section, Orq::Sessions::SessionManagerBase* session,
    QObject* itemParent, SettingsItemTextId::Value textId, int kind, const QString& key, bool defaultValue,
    bool inverted)
{
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    const bool stored
        = Orq::Settings(static_cast<Orq::Settings::SettingsType>(kind), session ? session->userLocalData() : nullptr)
              .value(key, defaultValue)
              .toBool();
    auto* value = new Orq::Utils::SettingsValueBool(kind, key, stored, session, this);
    // Set before the connections are made, so that showing the stored state does not write it
    // back.
    item->setOn(inverted ? !stored : stored);
    if (inverted) {
        // A stored true shows as off, and switching on writes false. Each lambda has the object it
        // touches as its context, so Qt drops the connection when that object is destroyed. This
        // matters because the value belongs to the handler and the item to itemParent, which may
        // live for different times.
        CHECKED_CONNECT(value, &Orq::Utils::SettingsValueBool::valueChanged, item, [item](bool v) { item->setOn(!v); });
        CHECKED_CONNECT(item, &SettingsItem::onChanged, value, [value](bool on) { value->setValue(!on); });
    } else {
        CHECKED_CONNECT(value, &Orq::Utils::SettingsValueBool::valueChanged, item, &SettingsItem::setOn);
        CHECKED_CONNECT(item, &SettingsItem::onChanged, value, &Orq::Utils::SettingsValueBool::setValue);
    }
    section->addItem(item);
    return item;
}

void GeneralPageHandler::populateLogin(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    auto* remember = addBoundSwitch(section, session, itemParent, SettingsItemTextId::RememberPassword,
        Orq::Settings::ApplicationSettings, "login/savepassword", false);
    // savePassword asserts a credentials manager, so it is connected only if bindSession found
    // one. The switch itself still stores its setting without it.
    if (m_CredentialsManager)
        CHECKED_CONNECT(remember, &SettingsItem::onChanged, this, &GeneralPageHandler::savePassword);

    auto* autoLogin = addBoundSwitch(section, session, itemParent, SettingsItemTextId::SignInAutomatically,
        Orq::Settings::ApplicationSettings, "login/autologin", false);
    autoLogin->setEnabled(remember->isOn());
    // Automatic sign-in needs the password, so it cannot outlive "Remember password".
    CHECKED_CONNECT(remember, &SettingsItem::onChanged, autoLogin, [autoLogin](bool on) {
        // Switching "Remember password" off also turns automatic sign-in off through its switch,
        // so the bound setting follows. Switching it on again only unlocks automatic sign-in and
        // does not bring back the former choice.
        autoLogin->setEnabled(on);
        if (!on)
            autoLogin->setOn(false);
    });

    // Not a bound switch: its state is read from the startup entries of the system, not from our
    // settings. The member must be set before setRunOnStartup, which asserts it.
    m_RunOnStartupItem
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::RunOnStartup, itemParent);
    setRunOnStartup();
    section->addItem(m_RunOnStartupItem);

    // Without this configuration the password items are never created and their members stay
    // unset, which is why the password slots test them.
    if (!session || !SettingsPage::configurationValue(session, ConfigId::PasswordUpdate))
        return;
    m_UpdatePasswordItem
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::UpdatePassword, itemParent);
    CHECKED_CONNECT(
        m_UpdatePasswordItem, &SettingsItem::onChanged, this, &GeneralPageHandler::passwordUpdateSwitchChanged);
    if (m_NetworkEnabler)
        m_NetworkEnabler->connectObject(m_UpdatePasswordItem);
    section->addItem(m_UpdatePasswordItem);

    // The password fields and the link are children of the update switch, both as objects and on
    // the page, so they are destroyed with it.
    m_CurrentPasswordItem = createPasswordField(SettingsItemTextId::CurrentPassword, m_UpdatePasswordItem);
    if (!Orq::Settings::KForgotPasswordUrl.trimmed().isEmpty()) {
        auto* link
            = new SettingsItem(SettingsItemType::Link, this, SettingsItemTextId::ForgotPassword, m_UpdatePasswordItem);
        CHECKED_CONNECT(link, &SettingsItem::clicked, this, &GeneralPageHandler::forgotPasswordClicked);
        m_UpdatePasswordItem->addChildItem(link);
    }
    m_NewPasswordItem = createPasswordField(SettingsItemTextId::NewPassword, m_UpdatePasswordItem);
    // This field and the next stay locked until checkPassword has seen the right current password.
    m_NewPasswordItem->setEnabled(false);
    m_VerifyNewPasswordItem = createPasswordField(SettingsItemTextId::VerifyNewPassword, m_UpdatePasswordItem);
    m_VerifyNewPasswordItem->setEnabled(false);
}

SettingsItem* GeneralPageHandler::createPasswordField(SettingsItemTextId::Value textId, SettingsItem* parentSwitch)
{
    auto* field = new SettingsItem(SettingsItemType::PasswordInputField, this, textId, parentSwitch);
    // The two signals do different work. Text still being edited only locks or unlocks fields in
    // checkPassword; a changed value runs the full check, which may send the update.
    CHECKED_CONNECT(field, &SettingsItem::editedTextChanged, this, &GeneralPageHandler::checkPassword);
    CHECKED_CONNECT(field, &SettingsItem::valueChanged, this, &GeneralPageHandler::checkAndUpdatePassword);
    parentSwitch->addChildItem(field);
    return field;
}

void GeneralPageHandler::populateNotifications(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(session);
    const int kind = Orq::Settings::UserSettings;
    addBoundSwitch(section, session, itemParent, SettingsItemTextId::AskBeforeDeletingContact, kind,
        "settings/confirmations/removeContact", true);
    if (SettingsPage::configurationValue(session, ConfigId::Chat))
        addBoundSwitch(section, session, itemParent, SettingsItemTextId::AskBeforeDeletingHistoryInformation, kind,
            "settings/confirmations/historyRecord", true);
    // The key stores "don't ask again", the opposite of the label, hence the inverted binding
    // given by the last argument.
    if (SettingsPage::configurationValue(session, ConfigId::Location))
        addBoundSwitch(section, session, itemParent, SettingsItemTextId::AskBeforePublishingLocation, kind,
            "presence/location_publish/dontAskAgain", true, true);
    // Either feature can have a communication to end, so one of them is enough to show the switch.
    if (SettingsPage::configurationValue(session, ConfigId::SoftphoneCalls)
        || SettingsPage::configurationValue(session, ConfigId::ScreenSharing))
        addBoundSwitch(section, session, itemParent, SettingsItemTextId::AskBeforeEndingCommunication, kind,
            "settings/confirmations/endCommunication", true);
    if (SettingsPage::configurationValue(session, ConfigId::SoftphoneCalls))
        addBoundSwitch(section, session, itemParent, SettingsItemTextId::AskBeforeHoldingCall, kind,
            "settings/confirmations/holdCall", true);
}

void GeneralPageHandler::populateAccessibility(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    const int kind = Orq::Settings::UserSettings;
    addBoundSwitch(section, session, itemParent, SettingsItemTextId::EnablePopupErrors, kind,
        "settings/accessibility/enablePopupErrors", false);
    addBoundSwitch(section, session, itemParent, SettingsItemTextId::EnableTooltips, kind,
        "settings/accessibility/enableTooltips", true);
}

void GeneralPageHandler::savePassword(bool on)
{
    APP_ASSERT(m_CredentialsManager);
    // The choice is set before the credentials are handed back, so that addCredentials runs under
    // the new choice. If the login user has no credentials, only the choice is recorded.
    m_CredentialsManager->setSavePassword(on);
    Orq::Utils::Credentials::UserCredentials credentials;
    if (m_CredentialsManager->getCredentials(m_CredentialsManager->getLoginUsername(true, false), credentials))
        m_CredentialsManager->addCredentials(credentials);
}

// Works out the switch from the startup entries of the system. An entry of the user goes first and
// leaves the switch changeable; a machine-wide entry without one locks it, since this handler
// writes only to the user's own places.
void GeneralPageHandler::setRunOnStartup()
{
    APP_ASSERT(m_RunOnStartupItem);
    const QString userRun = Os::Registry::value(KUserRun, KAppName).toString();
    const bool userEntry = !userRun.isEmpty() || autostartEntryActive(userAutostartFile());
    const bool machineEntry
        = !Os::Registry::value(KMachineRun, KAppName).toString().isEmpty() || machineAutostartEntry();
    bool on = userEntry || machineEntry;
    bool enabled = true;
    if (userEntry) {
        // An approval record outweighs the mere presence of the entry. A Run value with approval
        // data starting with 03 shows as off, yet can be switched on again.
        if (Os::Registry::contains(KUserApproved, KAppName))
            on = isApproved(Os::Registry::value(KUserApproved, KAppName));
    } else {
        if (machineEntry)
            enabled = false;
        else if (Os::Registry::value(KMachineMsConfig, "hkey").toString() == QLatin1String("HKLM"))
            enabled = false;
        if (Os::Registry::contains(KMachineApproved, KAppName))
            on = isApproved(Os::Registry::value(KMachineApproved, KAppName));
    }
    m_RunOnStartupItem->setOn(on);
    m_RunOnStartupItem->setEnabled(enabled);
    // Connected only now, so that showing the stored state writes nothing.
    CHECKED_CONNECT(m_RunOnStartupItem, &SettingsItem::onChanged, this, &GeneralPageHandler::runOnStartUpChanged);
}

void GeneralPageHandler::runOnStartUpChanged(bool on)
{
    // A locked switch reflects a machine-wide entry, so a change of its state must not touch the
    // user's entries.
    if (!m_RunOnStartupItem || !m_RunOnStartupItem->isEnabled())
        return;
    // Both forms of the user's entry are removed first in either case. For switching off, this is
    // all there is to do; for switching on, it clears the way for fresh entries with the present
    // path.
    Os::Registry::remove(KUserRun, KAppName);
    const QString desktopFile = userAutostartFile();
    QFile::remove(desktopFile);
    if (!on)
        return;
    // An old approval record that says "disabled" would keep the new Run entry from starting, so
    // it goes as well.
    Os::Registry::remove(KUserApproved, KAppName);
    Os::Registry::setValue(KUserRun, KAppName, programPath());
    // The autostart folder may not exist yet, and QSaveFile does not create folders.
    QDir().mkpath(QFileInfo(desktopFile).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves no half-written desktop entry behind.
    QSaveFile file(desktopFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        APP_LOG(4) << "Cannot write autostart entry " << desktopFile;
        return;
    }
    QString path = QCoreApplication::applicationFilePath();
    // Backslashes are doubled before quotes are escaped. In the other order, the backslash added
    // for a quote would itself be doubled and the quote would end the Exec string early.
    path.replace('\\', "\\\\").replace('"', "\\\"");
    // Both values go in with a single arg call, so a "%2" that happens to be in the path is not
    // taken for a placeholder.
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=\"%2\"\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(KAppName, path);
    file.write(entry.toUtf8());
    if (!file.commit())
        APP_LOG(4) << "Cannot write autostart entry " << desktopFile;
}

// Finds the password that a typed current password is compared with: first the one stored for the
// login user, then the one the session is using. The output is written only when the result is
// true.
bool GeneralPageHandler::storedPassword(QString& password) const
{
    Orq::Utils::Credentials::UserCredentials credentials;
    if (m_CredentialsManager
        && m_CredentialsManager->getCredentials(m_CredentialsManager->getLoginUsername(true, false), credentials)
        && credentials.hasCredentials(Orq::Utils::Credentials::VEK)
        && !credentials.getCredentials(Orq::Utils::Credentials::VEK).getPassword().isEmpty()) {
        password = credentials.getCredentials(Orq::Utils::Credentials::VEK).getPassword();
        return true;
    }
    // The store keeps no password the user did not have remembered; the session has the one it uses.
    Orq::Utils::Credentials::CredentialsData current;
    if (!m_SessionCredentials || !m_SessionCredentials->getCurrentCredentials(Orq::Utils::Credentials::VEK, current)
        || current.getPassword().isEmpty())
        return false;
    password = current.getPassword();
    return true;
}

void GeneralPageHandler::checkPassword()
{
    QString stored;
    // Compares the text being edited, not m_CurrentPassword, so that the new-password field
    // unlocks while the user is still typing. Without any known password it stays locked.
    const bool ok = m_CurrentPasswordItem && storedPassword(stored) && m_CurrentPasswordItem->getEditedText() == stored;
    if (m_NewPasswordItem)
        m_NewPasswordItem->setEnabled(ok);
    // Needs a new password as well. With the right current password and "abc" as the new one, the
    // field is open; emptying either of the two locks it again.
    if (m_VerifyNewPasswordItem)
        m_VerifyNewPasswordItem->setEnabled(ok && m_NewPasswordItem && !m_NewPasswordItem->getEditedText().isEmpty());
}

// Runs when the value of any password field changes and looks at all three stored values, whatever
// the order in which they were filled in. The update goes out once the current password is right
// and the new one is not empty and equals its repetition.
void GeneralPageHandler::checkAndUpdatePassword()
{
    // Also ends the calls that come from passwordUpdateSwitchChanged emptying the fields, as the
    // switch is off by then.
    if (!m_UpdatePasswordItem || !m_UpdatePasswordItem->isOn())
        return;
    QString stored;
    if (!storedPassword(stored))
        return;
    // The field whose change led here, or null on a direct call. It keeps "empty" and "different"
    // errors to the field just edited, so filling in the new password does not complain about a
    // repetition not yet typed.
    QObject* source = sender();
    bool ok = true;
    // An update is never sent without the current password: the server would have nothing to check.
    if (m_CurrentPassword.isEmpty()) {
        ok = false;
        if (m_CurrentPasswordItem)
            m_CurrentPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
    } else if (m_CurrentPassword != stored) {
        ok = false;
        if (m_CurrentPasswordItem)
            m_CurrentPasswordItem->setErrorTextId(SettingsItemTextId::CurrentPasswordWrong);
    } else if (m_CurrentPasswordItem) {
        m_CurrentPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
    }
    if (m_NewPassword.isEmpty()) {
        ok = false;
        if (source && source == m_NewPasswordItem && m_NewPasswordItem->isEnabled())
            m_NewPasswordItem->setErrorTextId(SettingsItemTextId::NewPasswordEmpty);
    } else if (m_NewPasswordItem) {
        m_NewPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
    }
    // Two empty values are equal too. The mismatch error is then cleared, but nothing is sent,
    // because the empty new password has already set ok to false.
    if (m_NewPassword == m_VerifyNewPassword) {
        if (m_VerifyNewPasswordItem)
            m_VerifyNewPasswordItem->setErrorTextId(SettingsItemTextId::NoError);
        if (ok) {
            // The waiting state, the cleared error and the sent password must be in place before
            // the signal. With a direct connection the answer could arrive before emit returns,
            // and these lines would then overwrite its result.
            m_UpdatePasswordItem->setWaiting(true);
            m_UpdatePasswordItem->setErrorTextId(SettingsItemTextId::NoError);
            m_PasswordUpdateErrorCode = 0;
            m_PasswordUpdateErrorText.clear();
            m_SentNewPassword = m_NewPassword;
            emit updatePassword(m_CurrentPassword, m_NewPassword);
        }
    } else if (source && source == m_VerifyNewPasswordItem && m_VerifyNewPasswordItem->isEnabled()) {
        m_VerifyNewPasswordItem->setErrorTextId(SettingsItemTextId::VerifyPasswordDifferentFromNewPassword);
    }
}

void GeneralPageHandler::passwordChangeResult(bool success, Orq::Vek::VekErrorInfo errorInfo)
{
    // Done for success and failure alike, otherwise the item would go on waiting after the answer.
    if (m_UpdatePasswordItem)
        m_UpdatePasswordItem->setWaiting(false);
    if (success) {
        // The server took the password that was sent; the fields may hold other text by now.
        if (!m_CredentialsManager || m_SentNewPassword.isEmpty())
            return;
        Orq::Utils::Credentials::UserCredentials credentials;
        // With no stored entry for this user there is nothing to bring up to date, and none is
        // created here.
        if (!m_CredentialsManager->getCredentials(m_CredentialsManager->getLoginUsername(true, false), credentials)
            || !credentials.hasCredentials(Orq::Utils::Credentials::VEK))
            return;
        // Changes a copy of the stored entry and puts it back, so that only the password differs
        // and its other data is kept.
        auto data = credentials.getCredentials(Orq::Utils::Credentials::VEK);
        data.setPassword(m_SentNewPassword);
        credentials.setCredentials(Orq::Utils::Credentials::VEK, data);
        m_CredentialsManager->updateCredentials(credentials);
        m_SentNewPassword.clear();
        return;
    }
    m_SentNewPassword.clear();
    if (!m_UpdatePasswordItem)
        return;
    // An item carries only an error id, so code and message are kept here for getErrorText. They
    // are set before the id, because setting it may make the page fetch the text at once.
    m_PasswordUpdateErrorCode = errorInfo.code;
    m_PasswordUpdateErrorText = errorInfo.message;
    // Re-set so that a second refusal with the same id still refreshes the shown text.
    m_UpdatePasswordItem->setErrorTextId(SettingsItemTextId::NoError);
    m_UpdatePasswordItem->setErrorTextId(SettingsItemTextId::PasswordUpdateFailed);
}

void GeneralPageHandler::passwordUpdateSwitchChanged(bool on)
{
    // Switching on changes nothing; the fields are empty from the start or from the last switching
    // off.
    if (on)
        return;
    APP_ASSERT(m_UpdatePasswordItem && m_CurrentPasswordItem && m_NewPasswordItem && m_VerifyNewPasswordItem);
    // Values are emptied before the errors are reset, so that an error raised while emptying does
    // not remain. No typed password stays in the fields once the switch is off.
    for (SettingsItem* field : {m_CurrentPasswordItem.data(), m_NewPasswordItem.data(), m_VerifyNewPasswordItem.data()})
        field->setValue(QString());
    for (SettingsItem* item : {m_CurrentPasswordItem.data(), m_NewPasswordItem.data(), m_VerifyNewPasswordItem.data(),
             m_UpdatePasswordItem.data()})
        item->setErrorTextId(SettingsItemTextId::NoError);
}

void GeneralPageHandler::forgotPasswordClicked()
{
    const QUrl url = StringHelper::passwordHelpUrl();
    APP_LOG(2) << "Opening pw help link: " << url.toString();
    LinkOpener::open(url);
}

// Gives the label of an item. The texts are translated at each call and not kept, so a call after
// a language change uses the new translators. An id that does not belong to this page is reported
// through textIdAssertion and gives an empty text.
QString GeneralPageHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::Languages:
        // The drop-down has no label here; the case is listed so that it does not end in the
        // assertion below.
        return QString();
    case SettingsItemTextId::SignInAutomatically:
        return tr("Sign in automatically");
    case SettingsItemTextId::RunOnStartup:
        return tr("Run this program when the system starts");
    case SettingsItemTextId::UpdatePassword:
        return tr("Update password");
    case SettingsItemTextId::CurrentPassword:
        return tr("Current password");
    case SettingsItemTextId::NewPassword:
        return tr("New password");
    case SettingsItemTextId::ForgotPassword:
        return tr("Forgot password?");
    case SettingsItemTextId::VerifyNewPassword:
        return tr("Verify new password");
    case SettingsItemTextId::RememberPassword:
        return tr("Remember password");
    case SettingsItemTextId::AskBeforeDeletingContact:
        return tr("Ask before deleting a contact");
    case SettingsItemTextId::AskBeforeDeletingHistoryInformation:
        return tr("Ask before deleting history information");
    case SettingsItemTextId::AskBeforePublishingLocation:
        return tr("Ask before publishing location information");
    case SettingsItemTextId::AskBeforeEndingCommunication:
        return tr("Ask before ending a communication");
    case SettingsItemTextId::AskBeforeHoldingCall:
        return tr("Ask to hold a call when starting a new call");
    case SettingsItemTextId::EnablePopupErrors:
        return tr("Enable pop-up errors");
    case SettingsItemTextId::EnableTooltips:
        return tr("Enable tooltips");
    case SettingsItemTextId::DeviceId:
        return Orq::Utils::KeyHelper::getDeviceLockKey();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString GeneralPageHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    switch (item.getErrorTextId()) {
    case SettingsItemTextId::NoError:
        return QString();
    case SettingsItemTextId::CurrentPasswordWrong:
        return tr("Current password isn't correct", "ERROR");
    case SettingsItemTextId::NewPasswordEmpty:
        return tr("New password can't be empty", "ERROR");
    case SettingsItemTextId::VerifyPasswordDifferentFromNewPassword:
        return tr("New passwords don't match", "ERROR");
    case SettingsItemTextId::PasswordUpdateFailed:
        // The message from the server comes first and the code on a line below: "Refused" with
        // code 12 gives "Refused" and then "Error Code: 12".
        return m_PasswordUpdateErrorText + "\n"
            + tr("Error Code: %1", "ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1")
                  .arg(m_PasswordUpdateErrorCode);
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
        return QString();
    }
}

QString GeneralPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::Languages:
        // The current name may be missing when the active language has no translation in the
        // resources. The first name in the map's sorted order is shown then, or nothing if no
        // language is offered.
        if (m_Languages.contains(m_CurrentLanguage))
            return m_CurrentLanguage;
        return m_Languages.isEmpty() ? QString() : m_Languages.firstKey();
    case SettingsItemTextId::CurrentPassword:
        return m_CurrentPassword;
    case SettingsItemTextId::NewPassword:
        return m_NewPassword;
    case SettingsItemTextId::VerifyNewPassword:
        return m_VerifyNewPassword;
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// Takes over a value from an item and returns whether it was accepted. Password texts go only into
// the members; checkAndUpdatePassword judges them later.
bool GeneralPageHandler::setText(const SettingsItem& item, const QString& text)
{
    QString* stored = nullptr;
    switch (item.getTextId()) {
    case SettingsItemTextId::Languages:
        // Only names from the drop-down's own list are taken, so a code such as "en" is refused
        // unless it is also a display name.
        if (!m_Languages.contains(text))
            return false;
        m_CurrentLanguage = text;
        return true;
    case SettingsItemTextId::CurrentPassword:
        stored = &m_CurrentPassword;
        break;
    case SettingsItemTextId::NewPassword:
        stored = &m_NewPassword;
        break;
    case SettingsItemTextId::VerifyNewPassword:
        stored = &m_VerifyNewPassword;
        break;
    default:
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
    // The same non-empty text again is no change and gives false. An empty text is accepted even
    // if the member is already empty, so emptying a field always counts as a change.
    if (text == *stored && !text.isEmpty())
        return false;
    *stored = text;
    return true;
}

QStringList GeneralPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    if (item.getTextId() == SettingsItemTextId::Languages)
        return m_Languages.keys();
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

QString GeneralPageHandler::getLanguageCode(const QString& text)
{
    // An unknown name gives an empty code, not a default language.
    return m_Languages.value(text);
}

} // namespace Settings
} // namespace Utils
