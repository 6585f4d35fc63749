/*
 * Fills three kinds of settings section: Outlook switches, the seeding of the add-in policy, and a
 * live list of add-ins. populateSection picks the work by section type; the items it creates then
 * call back into getDescriptionText for their words. Outlook switches are tied to stored user
 * settings, while add-in switches act on connector objects taken from the controller's model. A
 * map from item to connector links the two sides: signal handlers and text lookups both go through
 * it, so an item must be entered there before its text or its switch can have any effect.
 */
#include "extensions_page_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QAbstractItemModel>

namespace Utils {
namespace Settings {

namespace {

// The two Outlook keys are read and written in the user's settings; the two API provider keys
// below belong to the application settings, which are opened without a user.
const QString KOutlookSearchKey = QStringLiteral("settings/outlook_search_enabled");
const QString KOutlookCalendarKey = QStringLiteral("settings/outlook_calendar_enabled");
const QString KApiProviderEnabledKey = QStringLiteral("settings/api_provider_enabled");
const QString KAllowConnectorsKey = QStringLiteral("settings/api_provider_allow_connectors");
const QString KFirstParty = QStringLiteral("first-party");
// The connector object in the rows of the connector model.
const int KConnectorRole = 350;

using ConfigId = Orq::Configuration::ConfigId;
using Orq::ApiProvider::ConnectorData;

// A stored value wins over the configuration, which is only the fallback for a missing key: with
// true configured and false stored the result is false. Without a session the fallback is false.
bool apiProviderEnabled(const Orq::Sessions::SessionManagerBase* session)
{
    const bool byDefault = session && SettingsPage::configurationValue(session, ConfigId::ApiProvider);
    return Orq::Settings(Orq::Settings::ApplicationSettings).value(KApiProviderEnabledKey, byDefault).toBool();
}

} // namespace

ExtensionsPageHandler::ExtensionsPageHandler(QObject* controller, QObject* parent)
    : PageContentProvider(parent)
    , m_ApiController(qobject_cast<Orq::ApiProvider::Controller*>(controller))
{
    // The cast gives null for a null controller or one of another class. The model then stays null
    // and the list of add-ins is not built.
    if (m_ApiController)
        m_ConnectorModel = m_ApiController->getModel(Orq::ApiProvider::Controller::AllConnectors);
}

ExtensionsPageHandler::~ExtensionsPageHandler() = default;

// The session may be null for the two extension sections, whose code checks for it; the contacts
// and calendars section asserts it.
void ExtensionsPageHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(section);
    switch (section->getType()) {
    case SettingsSectionType::ContactsAndCalendars:
        populateContactsAndCalendars(section, session, itemParent);
        break;
    // This section gets no items from here; populating it only prepares the stored policy.
    case SettingsSectionType::ExtensionSettings:
        seedConnectorPolicy(session);
        break;
    case SettingsSectionType::ManageExtensions:
        populateManageExtensions(section, session, itemParent);
        break;
    default:
        APP_CHECK(false);
        break;
    }
}

void ExtensionsPageHandler::populateContactsAndCalendars(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(session);
    // Without Outlook on this computer there is nothing to search or observe; features switched on
    // before it went stay listed, so that the user can switch them off.
    if (!session->outlookPlugin() && session->isOutlookAvailable())
        return;
    const Orq::Configuration::Config* config = session->configuration();
    APP_ASSERT(config);
    if (config->value(ConfigId::OutlookContactSearch).toBool())
        addOutlookSwitch(
            section, session, itemParent, SettingsItemTextId::EnableOutlookContactSearch, KOutlookSearchKey, false);
    // The calendar switch needs Presence configured as well as the calendar itself; contact search
    // depends on its own entry alone.
    if (config->value(ConfigId::OutlookCalendar).toBool() && config->value(ConfigId::Presence).toBool())
        addOutlookSwitch(
            section, session, itemParent, SettingsItemTextId::EnableOutlookCalendar, KOutlookCalendarKey, false);
}

// Adds a switch tied both ways to one stored user setting: a change of the switch is written to
// the store, and a change of the stored value moves the switch.
void ExtensionsPageHandler::addOutlookSwitch(SettingsSection* section, Orq::Sessions::SessionManagerBase* session,
    QObject* itemParent, SettingsItemTextId::Value textId, const QString& key, bool valueDefault)
{
    const bool on
        = Orq::Settings(Orq::Settings::UserSettings, session->userLocalData()).value(key, valueDefault).toBool();
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    // Set before the connections below, so that showing the stored state is not itself taken as a
    // change to be written.
    item->setOn(on);
    auto* value = new Orq::Utils::SettingsValueBool(Orq::Settings::UserSettings, key, on, session, this);
    CHECKED_CONNECT(value, &Orq::Utils::SettingsValueBool::valueChanged, item, &SettingsItem::setOn);
    CHECKED_CONNECT(item, &SettingsItem::onChanged, value, &Orq::Utils::SettingsValueBool::setValue);
    section->addItem(item);
}

void ExtensionsPageHandler::seedConnectorPolicy(const Orq::Sessions::SessionManagerBase* session)
{
    if (!apiProviderEnabled(session))
        return;
    // The first-party fallback fails the test for "all" below, so without a session or
    // configuration nothing is written.
    const QString policy = session && session->configuration()
        ? session->configuration()->value(ConfigId::ApiProviderConnectorPolicy).toString()
        : KFirstParty;
    // Only an empty entry is filled, so a choice already stored survives later visits. With policy
    // "all", an empty entry becomes "first-party", while any other stored text is kept.
    Orq::Settings store(Orq::Settings::ApplicationSettings);
    // A service that lets every add-in in still starts the user with the first-party ones.
    if (policy == QLatin1String("all") && store.value(KAllowConnectorsKey, QString()).toString().isEmpty())
        store.setValue(KAllowConnectorsKey, KFirstParty);
}

void ExtensionsPageHandler::populateManageExtensions(
    SettingsSection* section, const Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    if (!apiProviderEnabled(session) || !m_ConnectorModel)
        return;
    auto* help
        = new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::ManageExtensionsHelpText, itemParent);
    section->addItem(help);
    // The member must be set before rows are added, because extensionsAdded hangs its items below
    // it and the help text looks at its children.
    m_ConnectorListItem
        = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::ConnectorName, itemParent);
    section->addItem(m_ConnectorListItem);
    // The help tells whether any add-in is installed: it follows the list.
    CHECKED_CONNECT(m_ConnectorListItem.data(), &SettingsItem::childItemsChanged, help,
        [help] { emit help->descriptionChanged(help->getDescription(false)); });
    // Rows already in the model are added by a direct call, since rowsInserted reports only later
    // ones. Both ends of the range are inclusive: three rows give 0 to 2.
    const int rows = m_ConnectorModel->rowCount();
    if (rows > 0)
        extensionsAdded(QModelIndex(), 0, rows - 1);
    CHECKED_CONNECT(
        m_ConnectorModel.data(), &QAbstractItemModel::rowsInserted, this, &ExtensionsPageHandler::extensionsAdded);
}

// Runs for the initial rows and again for each later insertion. Each connector gets a switch below
// the list item, and that switch gets four labels as its own children.
void ExtensionsPageHandler::extensionsAdded(QModelIndex parent, int first, int last)
{
    Q_UNUSED(parent)
    if (!m_ConnectorModel)
        return;
    for (int row = first; row <= last; ++row) {
        // A row that holds no connector object yields null here and is skipped; the rest of the
        // range is still handled.
        auto* connector
            = qobject_cast<ConnectorData*>(m_ConnectorModel->index(row, 0).data(KConnectorRole).value<QObject*>());
        if (!connector || !m_ConnectorListItem)
            continue;
        CHECKED_CONNECT(connector, &ConnectorData::changed, this, &ExtensionsPageHandler::connectorChanged);
        auto* item = new SettingsItem(
            SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::ConnectorName, m_ConnectorListItem);
        // The switch has only two positions: any state other than Accepted shows as off. It is set
        // before onChanged is connected, so the initial display does not reach the connector as a
        // user's choice.
        item->setOn(connector->state() == ConnectorData::Accepted);
        CHECKED_CONNECT(item, &SettingsItem::onChanged, this, &ExtensionsPageHandler::extensionEnabledChanged);
        setConnectorOfItem(item, connector);
        // The items read the connector on every text: an uninstalled add-in takes them along.
        CHECKED_CONNECT(connector, &QObject::destroyed, item, &QObject::deleteLater);
        m_ConnectorListItem->addChildItem(item);
        for (SettingsItemTextId::Value textId :
            {SettingsItemTextId::ConnectorConnected, SettingsItemTextId::ConnectorVendor,
                SettingsItemTextId::ConnectorDescription, SettingsItemTextId::ConnectorVersion}) {
            // The label's parent is the switch item, so deleting the switch when its connector
            // goes deletes the four labels too.
            auto* detail = new SettingsItem(SettingsItemType::Label, this, textId, item);
            setConnectorOfItem(detail, connector);
            item->addChildItem(detail);
        }
    }
}

// Finds the connector through sender(), so it works only when run by an item's signal. Switching
// off stores Rejected; an item without a connector is ignored.
void ExtensionsPageHandler::extensionEnabledChanged(bool enabled)
{
    if (ConnectorData* connector = connectorForItem(sender()))
        connector->setState(enabled ? ConnectorData::Accepted : ConnectorData::Rejected);
}

void ExtensionsPageHandler::connectorChanged()
{
    auto* connector = qobject_cast<ConnectorData*>(sender());
    if (!connector || !m_ConnectorListItem)
        return;
    // Searches the switches for the one that belongs to the connector that sent the signal, and
    // stops at the first match.
    for (SettingsItem* item : m_ConnectorListItem->childItemList()) {
        if (connectorForItem(item) != connector)
            continue;
        // The labels hold no copy of the connector's data. Their text is computed again and
        // announced, so that a new version or connection state shows up.
        for (SettingsItem* detail : item->childItemList())
            emit detail->descriptionChanged(detail->getDescription(false));
        item->setOn(connector->state() == ConnectorData::Accepted);
        return;
    }
}

// Gives null for an object that was never entered in the map, such as the help label, so callers
// must check the result.
ConnectorData* ExtensionsPageHandler::connectorForItem(const QObject* item) const
{
    return m_ItemConnectors.value(item).data();
}

void ExtensionsPageHandler::setConnectorOfItem(SettingsItem* item, ConnectorData* connector)
{
    m_ItemConnectors.insert(item, connector);
    // By the time destroyed is emitted the item is partly torn down, so its pointer serves only as
    // a key. A leftover entry could hand this connector to an unrelated item created later at the
    // same address.
    CHECKED_CONNECT(item, &QObject::destroyed, this, [this](QObject* gone) { m_ItemConnectors.remove(gone); });
}

QString ExtensionsPageHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    // Null for the Outlook switches, the help label and the list item, which have no connector;
    // the cases below that use it allow for that.
    const ConnectorData* connector = connectorForItem(&item);
    // Puts the value into the translated pattern, so version "2.1" gives "Version: 2.1". Without a
    // connector the whole line is empty rather than a label with nothing after it.
    const auto detail = [connector](const QString& text, const QString& value) {
        return connector ? text.arg(value, 0, QLatin1Char(' ')) : QString();
    };
    switch (item.getTextId()) {
    case SettingsItemTextId::EnableOutlookContactSearch:
        return tr("Enable Outlook contact search");
    case SettingsItemTextId::EnableOutlookCalendar:
        return tr("Enable Outlook calendar");
    // Also gives the "no extensions" text while the list item does not exist yet, as when the help
    // is added ahead of it.
    case SettingsItemTextId::ManageExtensionsHelpText:
        return m_ConnectorListItem && !m_ConnectorListItem->childItemList().isEmpty()
            ? tr("Restart this application for changes to take effect.")
            : tr("You have no extensions installed.");
    // The list item shares this text id with the switches below it; having no connector, it gets
    // an empty description.
    case SettingsItemTextId::ConnectorName:
        // The add-in's own name, as it gives it.
        return connector ? connector->name() : QString();
    case SettingsItemTextId::ConnectorConnected:
        return detail(tr("Connected: %1"), connector && connector->connected() ? tr("Yes") : tr("No"));
    case SettingsItemTextId::ConnectorVendor:
        return detail(tr("Vendor Name: %1"), connector ? connector->vendor() : QString());
    case SettingsItemTextId::ConnectorDescription:
        return detail(tr("Description: %1"), connector ? connector->description() : QString());
    case SettingsItemTextId::ConnectorVersion:
        return detail(tr("Version: %1"), connector ? connector->version() : QString());
    case SettingsItemTextId::None:
        return QString();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// No item of this page is given an error text, so a request for one goes to the assertion, and the
// caller gets an empty string.
QString ExtensionsPageHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
    return QString();
}

QString ExtensionsPageHandler::getText(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QString();
}

// The page has no editable text: the result is false and nothing is stored. There is no quiet
// argument here, so the assertion is told false.
bool ExtensionsPageHandler::setText(const SettingsItem& item, const QString& text)
{
    Q_UNUSED(text)
    textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
    return false;
}

QStringList ExtensionsPageHandler::getValues(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

} // namespace Settings
} // namespace Utils
