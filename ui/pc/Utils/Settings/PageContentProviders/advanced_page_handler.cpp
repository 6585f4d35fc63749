/*
 * Builds the items of the troubleshooting, proxy and credentials sections and answers for their
 * texts and edits. populateSection notes the session and hands over to a populate method, which
 * fills the items, connects them and adds them to the section. Switches and directory credentials
 * then save through signals, while the My Room fields go through getText and setText, backed by
 * four members that onMyRoomDataChanged refreshes. PINs are kept in the credential store and the
 * dial-in number in the user's settings. A session must be known before the credentials section is
 * filled.
 */
#include "advanced_page_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Settings/Items/proxy_selection_item.h"
#include "Utils/Settings/Items/settings_credential_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "application.h"
#include "libqml/window/qml_window.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <Orq/Utils/SettingsValue.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>

namespace Utils {
namespace Settings {

namespace {

const QString KBasicLoggingKey = QStringLiteral("settings/loggingenabled");
const QString KAdvancedLoggingKey = QStringLiteral("settings/advloggingenabled");
const QString KHubAnalyticsKey = QStringLiteral("settings/hub/hub_analytics_enabled");
const QString KHubServiceKey = QStringLiteral("settings/hub/hub_service_enabled");
const QString KDmConfigFileKey = QStringLiteral("defaults/dm_config_file");

using ConfigId = Orq::Configuration::ConfigId;
using CredentialsType = Orq::Utils::Credentials::Type;

// The My Room fields in the order they are shown, with their keys in the user's store.
struct MyRoomField
{
    SettingsItemTextId::Value textId;
    const char* key;
};
// The order counts twice: it is the order on the page, and populateMyRoom pairs each row by index
// with its announcements array. A field added here needs an entry there, a higher loop bound, a
// case in myRoomMember and, if it is a PIN, a place in isPin.
const MyRoomField KMyRoomFields[] = {
    {SettingsItemTextId::MyRoomDialInNumber, "security/myRoomDialInNumber"},
    {SettingsItemTextId::MyRoomHostPin, "security/myRoomHostPin"},
    {SettingsItemTextId::MyRoomPin1, "security/myRoomPin1"},
    {SettingsItemTextId::MyRoomPin2, "security/myRoomPin2"},
};

// A PIN is typed on a phone's keypad.
const QString KPinPattern = QStringLiteral("\\d*");

bool isPin(SettingsItemTextId::Value textId)
{
    return textId == SettingsItemTextId::MyRoomHostPin || textId == SettingsItemTextId::MyRoomPin1
        || textId == SettingsItemTextId::MyRoomPin2;
}

QString myRoomKey(SettingsItemTextId::Value textId)
{
    for (const MyRoomField& field : KMyRoomFields) {
        if (field.textId == textId)
            return QString::fromLatin1(field.key);
    }
    return QString();
}

// The PINs open the user's conference to whoever reads them: they are kept with the session's
// passwords.
Orq::Utils::Credentials::CredentialsManager* pinStore(const Orq::Sessions::SessionManagerBase& session)
{
    const Orq::Utils::Credentials::SessionCredentialsManager* credentials = session.credentialsManager();
    return credentials ? credentials->store() : nullptr;
}

// The field's value as kept; a PIN still in the settings from an earlier version moves to the
// credential store, and leaves the settings once the store has it.
QString readMyRoomField(Orq::Sessions::SessionManagerBase& session, SettingsItemTextId::Value textId)
{
    Orq::Settings store(Orq::Settings::UserSettings, session.userLocalData());
    const QString key = myRoomKey(textId);
    if (!isPin(textId))
        return store.value(key, QString()).toString();
    Orq::Utils::Credentials::CredentialsManager* secrets = pinStore(session);
    // A PIN left in the settings wins over the one in the credential store until it has moved. The
    // secret is filed under the user name and the settings key, which keeps users and the three
    // PINs apart.
    if (!store.contains(key))
        return secrets ? secrets->getSecret(session.userName(), key) : QString();
    const QString plain = store.value(key, QString()).toString();
    // The order keeps the PIN from being lost: the settings entry goes only after setSecret has
    // reported success. If that fails or there is no store, the entry stays, the PIN is still
    // returned, and the next read tries again.
    if (secrets && secrets->setSecret(session.userName(), key, plain)) {
        store.remove(key);
        APP_LOG(2) << "A My Room PIN moved from the settings to the credential store";
    }
    return plain;
}

bool writeMyRoomField(Orq::Sessions::SessionManagerBase& session, SettingsItemTextId::Value textId, const QString& text)
{
    Orq::Settings store(Orq::Settings::UserSettings, session.userLocalData());
    const QString key = myRoomKey(textId);
    if (!isPin(textId)) {
        store.setValue(key, text);
        return true;
    }
    Orq::Utils::Credentials::CredentialsManager* secrets = pinStore(session);
    // A PIN that cannot be kept is not put in the settings instead, where it would stand as plain
    // text. The log line reports the failure without the PIN.
    if (!secrets || !secrets->setSecret(session.userName(), key, text)) {
        APP_LOG(4) << "The credential store cannot keep a My Room PIN; it lasts until the program ends";
        return false;
    }
    return true;
}

bool focusWindowStaysOnTop()
{
    const auto* window = qobject_cast<const QML::Window*>(QGuiApplication::focusWindow());
    return window && window->alwaysOnTop();
}

} // namespace

AdvancedPageHandler::AdvancedPageHandler(QObject* parent)
    : PageContentProvider(parent)
{
    // Only the program's own application keeps log files.
    if (auto* app = qobject_cast<Application*>(QCoreApplication::instance())) {
        // With another application class none of these four signals is connected here, and a
        // request from the page ends in the signal.
        CHECKED_CONNECT(this, &AdvancedPageHandler::enableBasicLogging, app, &Application::enableBasicLogging);
        CHECKED_CONNECT(this, &AdvancedPageHandler::enableAdvancedLogging, app, &Application::enableAdvancedLogging);
        CHECKED_CONNECT(this, &AdvancedPageHandler::clearAllLogs, app, &Application::deleteLogFiles);
        CHECKED_CONNECT(this, &AdvancedPageHandler::openLogsFolder, app, &Application::openLogFolder);
    }
}

AdvancedPageHandler::~AdvancedPageHandler() = default;

void AdvancedPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(section);
    // The populate methods read m_Session instead of taking the session as an argument, so it has
    // to be current before the switch.
    if (session != m_Session.data())
        m_Session = session;
    switch (section->getType()) {
    case SettingsSectionType::Troubleshoot:
        populateTroubleshoot(section, itemParent);
        break;
    case SettingsSectionType::Proxy:
        section->addItem(new ProxySelectionItem(this, SettingsItemTextId::ProxyRestartText, itemParent));
        break;
    case SettingsSectionType::Credentials:
        populateCredentials(section, itemParent);
        break;
    // A known section for which this handler has no items; the case keeps it out of the check in
    // default.
    case SettingsSectionType::Cookies:
        break;
    default:
        APP_CHECK(false);
        break;
    }
}

// Makes one switch bound to a boolean in the application's settings. The stored value, or
// defaultValue when the key is missing, is set on the switch before anything is connected, so this
// first setting reaches no listener. Afterwards the switch and the SettingsValueBool follow each
// other in both directions.
SettingsItem* AdvancedPageHandler::addLoggingSwitch(SettingsSection* section, QObject* itemParent,
    SettingsItemTextId::Value textId, const QString& key, bool defaultValue)
{
    const bool on = Orq::Settings(Orq::Settings::ApplicationSettings).value(key, defaultValue).toBool();
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    item->setOn(on);
    auto* value
        = new Orq::Utils::SettingsValueBool(Orq::Settings::ApplicationSettings, key, on, m_Session.data(), this);
    // The store is written before the application hears of the change: it reads the key back.
    CHECKED_CONNECT(value, &Orq::Utils::SettingsValueBool::valueChanged, item, &SettingsItem::setOn);
    // Qt runs slots in the order they were connected, so callers connect their own slots to
    // onChanged after this method returns, as populateTroubleshoot does.
    CHECKED_CONNECT(item, &SettingsItem::onChanged, value, &Orq::Utils::SettingsValueBool::setValue);
    section->addItem(item);
    return item;
}

void AdvancedPageHandler::populateTroubleshoot(SettingsSection* section, QObject* itemParent)
{
    SettingsItem* basic
        = addLoggingSwitch(section, itemParent, SettingsItemTextId::EnableBasicLogging, KBasicLoggingKey, true);
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, this, &AdvancedPageHandler::enableBasicLogging);

    SettingsItem* advanced
        = addLoggingSwitch(section, itemParent, SettingsItemTextId::EnableAdvancedLogging, KAdvancedLoggingKey, false);
    advanced->setEnabled(basic->isOn());
    CHECKED_CONNECT(advanced, &SettingsItem::onChanged, this, &AdvancedPageHandler::enableAdvancedLogging);
    // Detailed logging adds to basic logging: it goes off with it and waits to be asked again.
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, advanced, &SettingsItem::setEnabled);
    // Example: with both on, turning basic off disables the second switch and then sets it off;
    // turning basic on again only enables it. Passing advanced as the context ends the connection
    // when that item is deleted, so the lambda never runs with a dangling pointer.
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, advanced, [advanced](bool on) {
        if (!on)
            advanced->setOn(false);
    });

    Orq::Sessions::SessionManagerBase* session = m_Session.data();
    // The analytics switch appears only with a session whose configuration allows it; otherwise
    // the page has no such row.
    if (session && SettingsPage::configurationValue(session, ConfigId::HubAnalytics)) {
        Orq::Settings store(Orq::Settings::ApplicationSettings);
        // The user's own hub choice counts first, and the configuration's is the fallback while
        // the key is missing. With the hub off, the analytics switch keeps its value and is only
        // disabled.
        const bool hubEnabled
            = store.value(KHubServiceKey, SettingsPage::configurationValue(session, ConfigId::Hub)).toBool();
        auto* analytics = new SettingsItem(
            SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::EnableHubAnalytics, itemParent);
        const bool on = store.value(KHubAnalyticsKey, true).toBool();
        analytics->setOn(on);
        analytics->setEnabled(hubEnabled);
        auto* analyticsValue = new Orq::Utils::SettingsValueBool(
            Orq::Settings::ApplicationSettings, KHubAnalyticsKey, on, session, this);
        CHECKED_CONNECT(analyticsValue, &Orq::Utils::SettingsValueBool::valueChanged, analytics, &SettingsItem::setOn);
        CHECKED_CONNECT(analytics, &SettingsItem::onChanged, analyticsValue, &Orq::Utils::SettingsValueBool::setValue);
        CHECKED_CONNECT(analyticsValue, &Orq::Utils::SettingsValueBool::valueChanged, session,
            &Orq::Sessions::SessionManagerBase::hubAnalyticsChanged);
        // Follows the hub switch of the Services page.
        auto* hubValue = new Orq::Utils::SettingsValueBool(
            Orq::Settings::ApplicationSettings, KHubServiceKey, hubEnabled, session, this);
        CHECKED_CONNECT(hubValue, &Orq::Utils::SettingsValueBool::valueChanged, analytics, &SettingsItem::setEnabled);
        section->addItem(analytics);
    }

    auto* openFolder = new SettingsItem(SettingsItemType::Button, this, SettingsItemTextId::OpenFolder, itemParent);
    CHECKED_CONNECT(openFolder, &SettingsItem::clicked, this, &AdvancedPageHandler::openLogsFolder);
    section->addItem(openFolder);

    auto* clearLogs
        = new SettingsItem(SettingsItemType::ButtonSecondary, this, SettingsItemTextId::ClearAllLogs, itemParent);
    CHECKED_CONNECT(clearLogs, &SettingsItem::clicked, this, &AdvancedPageHandler::clearAllLogsConfirmation);
    section->addItem(clearLogs);
}

void AdvancedPageHandler::populateCredentials(SettingsSection* section, QObject* itemParent)
{
    Orq::Sessions::SessionManagerBase* session = m_Session.data();
    // The code from here on uses the session without testing it for null.
    APP_ASSERT(session);
    CHECKED_CONNECT(this, &AdvancedPageHandler::credentialsChanged, session,
        &Orq::Sessions::SessionManagerBase::credentialsChanged);

    // The platform's built-in address needs no showing; a provisioned one is shown, never edited.
    const bool builtInDm = !Orq::Settings::KDefaultDmUrl.isEmpty();
    if (!builtInDm) {
        section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::DMUrl, itemParent));
        auto* url = new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::DMUrl, itemParent);
        url->setReadOnly(true);
        section->addItem(url);
    }

    Orq::Utils::Credentials::SessionCredentialsManager* manager = session->credentialsManager();
    const QList<CredentialsType> types = manager ? manager->availableTypes() : QList<CredentialsType>();
    const Orq::Configuration::Config* config = session->configuration();
    for (CredentialsType type : types) {
        Orq::Utils::Credentials::CredentialsData data;
        SettingsCredentialItem* item = nullptr;
        switch (type) {
        case Orq::Utils::Credentials::LDAP:
            // Provisioned directory credentials are the service's, not the user's.
            if (config && config->hasLdapCredentials())
                break;
            manager->getCurrentCredentials(type, data);
            item = new SettingsCredentialItem(this, SettingsItemTextId::LDAPCredentials, itemParent);
            // The item is filled before its signals are connected; the other way round, opening
            // the page would count as an edit and save the credentials again.
            item->setUsername(data.getUsername());
            item->setPassword(data.getPassword());
            CHECKED_CONNECT(
                item, &SettingsCredentialItem::usernameChanged, this, &AdvancedPageHandler::saveLdapCredentials);
            CHECKED_CONNECT(
                item, &SettingsCredentialItem::passwordChanged, this, &AdvancedPageHandler::saveLdapCredentials);
            break;
        case Orq::Utils::Credentials::SIP:
        case Orq::Utils::Credentials::XMPP:
        case Orq::Utils::Credentials::VEK: {
            if (builtInDm)
                break;
            // Indexed by the type itself, so the order must match the numeric values of SIP, XMPP
            // and VEK; otherwise an account would stand under another one's caption.
            static const SettingsItemTextId::Value KTextIds[] = {SettingsItemTextId::SIPCredentials,
                SettingsItemTextId::XMPPCredentials, SettingsItemTextId::VEKCredentials};
            manager->getCurrentCredentials(type, data);
            item = new SettingsCredentialItem(this, KTextIds[type], itemParent);
            item->setReadOnly(true);
            item->setUsername(data.getUsername());
            break;
        }
        }
        if (item)
            section->addItem(item);
    }

    // The controller is tested here because populateMyRoom connects to it without a test of its
    // own.
    if (session->myroomController() && !SettingsPage::configurationValue(session, ConfigId::MyRoomPinsPrivate))
        populateMyRoom(section, itemParent);
}

void AdvancedPageHandler::populateMyRoom(SettingsSection* section, QObject* itemParent)
{
    Orq::Sessions::SessionManagerBase* session = m_Session.data();
    // Loads the kept values into the members first, since getText answers from the members and not
    // from the stores. This read is also the moment when an old PIN moves out of the settings.
    for (const MyRoomField& field : KMyRoomFields)
        this->*myRoomMember(field.textId) = readMyRoomField(*session, field.textId);
    CHECKED_CONNECT(session->myroomController(), &Orq::MyRoom::Controller::conferenceDataChanged, this,
        &AdvancedPageHandler::onMyRoomDataChanged);

    section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::CallBridge, itemParent));
    const bool readOnly = SettingsPage::configurationValue(session, ConfigId::MyRoomDataReadOnly);
    using Announcement = void (AdvancedPageHandler::*)(QString);
    const Announcement announcements[]
        = {&AdvancedPageHandler::myRoomDialInNumberChanged, &AdvancedPageHandler::myRoomHostPinChanged,
            &AdvancedPageHandler::myRoomPin1Changed, &AdvancedPageHandler::myRoomPin2Changed};
    for (int i = 0; i < 4; ++i) {
        auto* item = new SettingsItem(SettingsItemType::InputField, this, KMyRoomFields[i].textId, itemParent);
        item->setReadOnly(readOnly);
        if (isPin(KMyRoomFields[i].textId)) {
            // The validator covers typing in the field; setText tests the same pattern again for
            // whatever text reaches it.
            item->setValidatorRegExp(QRegExp(KPinPattern));
            watchField(item);
        }
        CHECKED_CONNECT(this, announcements[i], item, &SettingsItem::valueChanged);
        section->addItem(item);
    }
}

// Takes over conference data from the controller: moderatorCode becomes the host PIN, conferenceId
// PIN 1 and securityPin PIN 2. Only the members change; nothing is written to the stores. Each
// member is set before its signal, so a field that asks getText in response gets the new value.
void AdvancedPageHandler::onMyRoomDataChanged(
    QString bridgeId, QString dialinNumber, QString conferenceId, QString moderatorCode, QString securityPin)
{
    Q_UNUSED(bridgeId)
    m_MyRoomDialInNumber = dialinNumber;
    emit myRoomDialInNumberChanged(m_MyRoomDialInNumber);
    m_MyRoomHostPin = moderatorCode;
    emit myRoomHostPinChanged(m_MyRoomHostPin);
    m_MyRoomPin1 = conferenceId;
    emit myRoomPin1Changed(m_MyRoomPin1);
    m_MyRoomPin2 = securityPin;
    emit myRoomPin2Changed(m_MyRoomPin2);
}

// Maps a text id to the member behind it, so that loading, reading and writing share one mapping.
// Null marks an id that is no My Room field, and getText and setText use it as their test.
// populateMyRoom applies the result unchecked, which is why each id in KMyRoomFields needs a case
// here.
QString AdvancedPageHandler::*AdvancedPageHandler::myRoomMember(SettingsItemTextId::Value textId)
{
    switch (textId) {
    case SettingsItemTextId::MyRoomDialInNumber:
        return &AdvancedPageHandler::m_MyRoomDialInNumber;
    case SettingsItemTextId::MyRoomHostPin:
        return &AdvancedPageHandler::m_MyRoomHostPin;
    case SettingsItemTextId::MyRoomPin1:
        return &AdvancedPageHandler::m_MyRoomPin1;
    case SettingsItemTextId::MyRoomPin2:
        return &AdvancedPageHandler::m_MyRoomPin2;
    default:
        return nullptr;
    }
}

int AdvancedPageHandler::minimumPinLength() const
{
    const Orq::Configuration::Config* config = m_Session ? m_Session->configuration() : nullptr;
    // Without a session or a configuration the minimum is 0, and no PIN counts as too short.
    return config ? config->value(ConfigId::MinimumPinLength).toInt() : 0;
}

void AdvancedPageHandler::saveLdapCredentials()
{
    // sender() names the item only while a slot runs in answer to its signal; called outside a
    // signal, the method finds null and does nothing.
    if (auto* item = qobject_cast<SettingsCredentialItem*>(sender()))
        updateCredentials(Orq::Utils::Credentials::LDAP, item);
}

// Replaces the name and password of one type within the user's whole set of credentials: the set
// is read, one entry exchanged and the full set handed back, so the other types stay as they were.
// The old entry is put aside first because credentialsChanged reports it along with the new set.
void AdvancedPageHandler::updateCredentials(Orq::Utils::Credentials::Type type, SettingsCredentialItem* item)
{
    APP_ASSERT(m_Session.data() && m_Session->credentialsManager());
    Orq::Utils::Credentials::SessionCredentialsManager* manager = m_Session->credentialsManager();
    Orq::Utils::Credentials::UserCredentials credentials;
    if (!manager->getCurrentCredentials(credentials))
        return;
    const Orq::Utils::Credentials::CredentialsData old = credentials.getCredentials(type);
    // A fresh record: what the old one held beyond the name and password belonged to the old name.
    Orq::Utils::Credentials::CredentialsData changed;
    changed.setUsername(item->getUsername());
    changed.setPassword(item->getPassword());
    // A password without a user name means nothing to the directory.
    if (changed.getUsername().isEmpty() && !changed.getPassword().isEmpty())
        return;
    // Example: with "a" and "b" stored, clearing the name first ends at the return above and saves
    // nothing; clearing the password as well then gets here and saves the empty pair. A name
    // without a password is saved too.
    credentials.setCredentials(type, changed);
    manager->addCredentials(credentials);
    emit credentialsChanged(credentials, old, type);
}

QString AdvancedPageHandler::textIdToCredentialsTypeName(SettingsItemTextId::Value textId)
{
    switch (textId) {
    case SettingsItemTextId::SIPCredentials:
        return Utils::StringHelper::credentialsTypeName(Orq::Utils::Credentials::SIP);
    case SettingsItemTextId::XMPPCredentials:
        return Utils::StringHelper::credentialsTypeName(Orq::Utils::Credentials::XMPP);
    case SettingsItemTextId::VEKCredentials:
        return Utils::StringHelper::credentialsTypeName(Orq::Utils::Credentials::VEK);
    case SettingsItemTextId::LDAPCredentials:
        return Utils::StringHelper::credentialsTypeName(Orq::Utils::Credentials::LDAP);
    default:
        APP_CHECK(false);
        return QString();
    }
}

void AdvancedPageHandler::clearAllLogsConfirmation()
{
    // The box does not block: the method returns while it is still open, and clearAllLogs goes out
    // only if messageAccepted arrives later.
    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(tr("Confirm Deletion"),
        tr("Delete all log files for this application?"), focusWindowStaysOnTop(), QDialogButtonBox::NoButton, false,
        true);
    box->addButton(tr("Cancel"), QDialogButtonBox::NoRole, true);
    box->addButton(tr("Delete Logs"), QDialogButtonBox::YesRole, false);
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageAccepted, this, &AdvancedPageHandler::clearAllLogs);
}

QString AdvancedPageHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::EnableBasicLogging:
        return tr("Basic Logging");
    case SettingsItemTextId::EnableAdvancedLogging:
        return tr("Detailed Logging");
    case SettingsItemTextId::EnableHubAnalytics:
        return tr("Send Analytics");
    case SettingsItemTextId::ClearAllLogs:
        return tr("Clear All Logs");
    case SettingsItemTextId::OpenFolder:
        return tr("Show Logs");
    case SettingsItemTextId::ProxyRestartText:
        return tr("Restart this application for changes to take effect.");
    case SettingsItemTextId::DMUrl:
        // Without an address the caption would stand over nothing.
        return getText(item, quiet).isEmpty() ? QString() : tr("Configuration URL");
    case SettingsItemTextId::SIPCredentials:
    case SettingsItemTextId::XMPPCredentials:
    case SettingsItemTextId::VEKCredentials:
    case SettingsItemTextId::LDAPCredentials:
        return textIdToCredentialsTypeName(item.getTextId());
    case SettingsItemTextId::CallBridge:
        return tr("Call bridge");
    case SettingsItemTextId::MyRoomDialInNumber:
        return tr("Phonenumber");
    case SettingsItemTextId::MyRoomHostPin:
        return tr("Moderator PIN");
    case SettingsItemTextId::MyRoomPin1:
        return tr("PIN 1");
    case SettingsItemTextId::MyRoomPin2:
        return tr("PIN 2");
    case SettingsItemTextId::ClearAllCookies:
        return tr("Clear All Cookies");
    case SettingsItemTextId::None:
        return QString();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

QString AdvancedPageHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    if (item.getErrorTextId() == SettingsItemTextId::PinTooShort)
        return tr("A PIN has at least %n digits.", nullptr, minimumPinLength());
    textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
    return QString();
}

QString AdvancedPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    if (item.getTextId() == SettingsItemTextId::DMUrl)
        return Orq::Settings(Orq::Settings::ApplicationSettings).value(KDmConfigFileKey, QString()).toString();
    QString refused;
    // A refused PIN comes before the kept one: the field goes on showing what was typed, while the
    // member and the credential store hold the last accepted value.
    if (refusedText(item.getTextId(), refused))
        return refused;
    if (QString AdvancedPageHandler::*field = myRoomMember(item.getTextId()))
        return this->*field;
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QString();
}

// True means the text was dealt with, not that it was stored: a PIN that judgeText turns down also
// returns true, with the member and the store unchanged. False is for a PIN with other characters
// than digits, for a missing session and for ids that cannot be edited here.
bool AdvancedPageHandler::setText(const SettingsItem& item, const QString& text)
{
    const SettingsItemTextId::Value textId = item.getTextId();
    if (QString AdvancedPageHandler::*field = myRoomMember(textId)) {
        // A PIN with anything but digits could never be dialled.
        if (isPin(textId) && !QRegExp(KPinPattern).exactMatch(text))
            return false;
        Orq::Sessions::SessionManagerBase* session = m_Session.data();
        if (!session)
            return false;
        // An empty PIN hands the choice back to the service; a short one the bridge would refuse.
        const bool tooShort = isPin(textId) && !text.isEmpty() && text.size() < minimumPinLength();
        // With a minimum of 6, "1234" has 4 digits and is judged PinTooShort, "" is let off the
        // length test, and "123456" passes. judgeText is called with NoError for those that pass,
        // so it hears of every PIN that gets this far.
        if (isPin(textId)
            && !judgeText(textId, text, tooShort ? SettingsItemTextId::PinTooShort : SettingsItemTextId::NoError))
            return true;
        // The member is set whatever the store then answers: a PIN that cannot be kept is still
        // shown from the member.
        this->*field = text;
        writeMyRoomField(*session, textId, text);
        return true;
    }
    // The configuration address belongs to the login window.
    if (textId != SettingsItemTextId::DMUrl)
        textIdAssertion(false, Q_FUNC_INFO, textId);
    return false;
}

QStringList AdvancedPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    // None of the items built above offers a list of values, so a request for one is treated like
    // an unknown id.
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
