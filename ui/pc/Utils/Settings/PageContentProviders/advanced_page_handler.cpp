#include "advanced_page_handler.h"

#include "Dialogs/message_window.h"
#include "Utils/Settings/Items/proxy_selection_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/app_logging.h"
#include "application.h"
#include "libqml/window/qml_window.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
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
        connect(this, SIGNAL(enableBasicLogging(bool)), app, SLOT(enableBasicLogging(bool)));
        connect(this, SIGNAL(enableAdvancedLogging(bool)), app, SLOT(enableAdvancedLogging(bool)));
        connect(this, SIGNAL(clearAllLogs()), app, SLOT(deleteLogFiles()));
        connect(this, SIGNAL(openLogsFolder()), app, SLOT(openLogFolder()));
    }
}

AdvancedPageHandler::~AdvancedPageHandler() = default;

void AdvancedPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(section);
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
    case SettingsSectionType::Cookies:
        break;
    default:
        APP_CHECK(false);
        break;
    }
}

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
    CHECKED_CONNECT(basic, &SettingsItem::onChanged, advanced, [advanced](bool on) {
        if (!on)
            advanced->setOn(false);
    });

    Orq::Sessions::SessionManagerBase* session = m_Session.data();
    if (session && SettingsPage::configurationValue(session, 404)) {
        Orq::Settings store(Orq::Settings::ApplicationSettings);
        const bool hubEnabled = store.value(KHubServiceKey, SettingsPage::configurationValue(session, 394)).toBool();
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
    APP_ASSERT(m_Session);
    // The platform's built-in address needs no showing; a provisioned one is shown, never edited.
    if (!Orq::Settings::KDefaultDmUrl.isEmpty())
        return;
    section->addItem(new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::DMUrl, itemParent));
    auto* url = new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::DMUrl, itemParent);
    url->setReadOnly(true);
    section->addItem(url);
}

void AdvancedPageHandler::clearAllLogsConfirmation()
{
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
        return tr("Configuration URL");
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
    textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
    return QString();
}

QString AdvancedPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    if (item.getTextId() == SettingsItemTextId::DMUrl)
        return Orq::Settings(Orq::Settings::ApplicationSettings).value(KDmConfigFileKey, QString()).toString();
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QString();
}

bool AdvancedPageHandler::setText(const SettingsItem& item, const QString& text)
{
    Q_UNUSED(text)
    // The configuration address belongs to the login window.
    if (item.getTextId() != SettingsItemTextId::DMUrl)
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
    return false;
}

QStringList AdvancedPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
