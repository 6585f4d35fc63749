/*
 * Builds a menu of quick call settings and keeps it in step with the services behind it. The
 * constructor creates the top-level entries that the configuration allows, mostly hidden;
 * callSettingsHandlerReady later links them to their services, fills the submenus and shows what
 * is available. Clicks go to the service or controller, whose change signals come back to update
 * check marks and texts, while configure entries emit openCallSettings. Submenus are addressed by
 * position and by a type property, so the order in which entries are added matters to retranslate
 * and callSettingsObjectReady. Session state reaches the entries through the shared
 * m_SessionEnabler.
 */
#include "Utils/Calls/call_settings_toolbar_helper.h"

#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QEvent>

namespace Utils {

namespace {

using Config = Orq::Configuration::ConfigId;
using Service = Orq::Services::CallSettingsObject;
using Menu::MenuItem;
using Menu::MenuModel;
using Orq::Controllers::MorvessantAnywhereController;
using Orq::Controllers::QYRLocation;
using Orq::Controllers::SimultaneousRingController;
using Orq::Controllers::SimultaneousRingDetail;

// Dynamic property that holds the service type on a forwarding entry. callSettingsObjectReady
// finds the entry by it and retranslate picks the text from it; an entry without the property
// reads as 0.
const char KIdProperty[] = "id";

// The forwarding kinds in menu order, each with the configuration value that offers it.
const struct
{
    // Read in the constructor to decide whether the kind goes into m_CallForwardingTypes.
    Config::Id config;
    // Passed to getCallSettingsObject and stored on the menu entry under KIdProperty.
    int type;
} KForwardingKinds[] = {
    {Config::QuickForwardAlways, Service::CallForwardingAlways},
    {Config::QuickForwardBusy, Service::CallForwardingBusy},
    {Config::QuickForwardNoAnswer, Service::CallForwardingNoAnswer},
    {Config::QuickForwardNotReachable, Service::CallForwardingNotReachable},
};

// Any of these makes the Incoming Calls page worth opening, and these the Outgoing Calls page.
const int KIncomingCallsTypes[] = {Service::DoNotDisturb, Service::CallForwardingAlways, Service::CallForwardingBusy,
    Service::CallForwardingNotReachable, Service::CallForwardingNoAnswer, Service::RemoteOffice,
    Service::MorvessantAnywhere, Service::SimultaneousRing, Service::CallWaiting, Service::AnonymousCallRejection};
const int KOutgoingCallsTypes[] = {Service::HideNumber, Service::AutomaticCallback};

// The object of a row of a service's list of phones.
template <typename Object> Object* rowObject(const QAbstractItemModel* model, int row, int role)
{
    // A row without an object, or with one of another class, gives null through qobject_cast, so
    // callers must test the result.
    return qobject_cast<Object*>(model->data(model->index(row, 0), role).value<QObject*>());
}

} // namespace

// Decides from the configuration which top-level entries exist at all. An entry that is not
// offered keeps a null pointer, which is why the other methods test the pointers before use.
// Without a session or configuration the menu stays empty and nothing is connected.
CallSettingsToolbarHelper::CallSettingsToolbarHelper(Orq::Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_SessionEnabler(new AggregationEnabler(this, true))
    , m_MenuModel(new MenuModel(this, uint(-1)))
    , m_SessionManager(session)
{
    Orq::Services::CallSettingsHandler* callSettingsHandler = handler();
    Orq::Services::VoicemailSettingsHandler* voicemail = voicemailHandler();
    // Voicemail is handled apart from the call settings below, so its signals are relayed even
    // when no call settings handler exists. The settings are requested only when the configuration
    // offers voicemail.
    if (session && session->configuration() && voicemail && configValue(Config::VoicemailSettings)) {
        voicemail->fetchSettings();
        CHECKED_CONNECT(voicemail, &Orq::Services::VoicemailSettingsHandler::activeChanged, this,
            &CallSettingsToolbarHelper::voiceMessagingActiveChanged);
        CHECKED_CONNECT(voicemail, &Orq::Services::VoicemailSettingsHandler::noAnswerNumberOfRingsChanged, this,
            &CallSettingsToolbarHelper::noAnswerNumberOfRingsAreInvalidChanged);
    }
    if (session && session->configuration() && callSettingsHandler) {
        m_ShowCallsPagesItems = configValue(Config::CallSettingsCommandsHidden);
        const bool remoteOffice = configValue(Config::QuickRemoteOffice);
        const bool forwarding = configValue(Config::QuickCallForwarding);
        const bool doNotDisturb = configValue(Config::QuickDoNotDisturb);
        const bool hideNumber = configValue(Config::QuickHideNumber);

        // From here on entries are only created; they stay hidden until callSettingsHandlerReady
        // finds the service behind them.
        if (doNotDisturb) {
            m_DoNotDisturbItem = createHiddenEntry(tr("Do Not Disturb"));
            m_DoNotDisturbItem->setShortcut(KeyboardShortcuts::getShortcut(KeyboardShortcuts::sDoNotDisturb));
        }
        if (forwarding) {
            for (const auto& kind : KForwardingKinds) {
                if (configValue(kind.config))
                    m_CallForwardingTypes << kind.type;
            }
            // The forwarding entry needs at least one offered kind. With only QuickForwardBusy and
            // QuickForwardNoAnswer on, the list holds those two types and the entry exists; with
            // none on, m_CallForwardingItem stays null.
            if (!m_CallForwardingTypes.isEmpty())
                m_CallForwardingItem = createHiddenEntry(QString());
        }
        if (remoteOffice)
            m_RemoteOfficeItem = createHiddenEntry(QString());
        if (configValue(Config::QuickAnywhere))
            m_MorvessantAnywhereItem = createHiddenEntry(QString());
        if (configValue(Config::QuickSimultaneousRing))
            m_SimultaneousRingItem = createHiddenEntry(QString());
        if (hideNumber)
            m_HideNumberItem = createHiddenEntry(tr("Block My Caller ID"));
        if (m_ShowCallsPagesItems) {
            m_IncomingCallsItem = m_MenuModel->createMenuItem(tr("Incoming Calls"));
            m_OutgoingCallsItem = m_MenuModel->createMenuItem(tr("Outgoing Calls"));
            // These two are not made by createEntry, so they have to be tied to the session state
            // here.
            m_SessionEnabler->aggregate(m_IncomingCallsItem->getAggregator());
            m_SessionEnabler->aggregate(m_OutgoingCallsItem->getAggregator());
            // A lambda cannot be used with Qt::UniqueConnection, which is no problem here because
            // the constructor connects once. The slots linked in callSettingsHandlerReady are
            // member functions for that reason.
            CHECKED_CONNECT(m_IncomingCallsItem.data(), &MenuItem::triggered, this, [this] {
                emit openCallSettings(Settings::SettingsPageType::IncomingCalls,
                    Settings::SettingsSectionType::IncomingCalls, Settings::SettingsItemTextId::Invalid);
            });
            CHECKED_CONNECT(m_OutgoingCallsItem.data(), &MenuItem::triggered, this, [this] {
                emit openCallSettings(Settings::SettingsPageType::OutgoingCalls,
                    Settings::SettingsSectionType::OutgoingCalls, Settings::SettingsItemTextId::Invalid);
            });
            m_MenuModel->addSeparator();
            m_MenuModel->addMenuItem(m_IncomingCallsItem);
            m_MenuModel->addMenuItem(m_OutgoingCallsItem);
        }

        // QuickCallSettings is the master switch, and at least one entry must be offered as well.
        // Forwarding is judged by its entry and not by its configuration value, so
        // QuickCallForwarding without any offered kind does not enable the toolbar.
        m_ToolbarEnabled = configValue(Config::QuickCallSettings)
            && (m_ShowCallsPagesItems || configValue(Config::QuickAnywhere) || remoteOffice
                || configValue(Config::QuickSimultaneousRing) || m_CallForwardingItem || doNotDisturb || hideNumber);

        CHECKED_CONNECT(callSettingsHandler, &Orq::Services::CallSettingsHandler::servicesReady, this,
            &CallSettingsToolbarHelper::callSettingsHandlerReady);
        CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
            &CallSettingsToolbarHelper::cbReconnectionStateChanged);
        // Sets the starting state from the session; later changes arrive through
        // sessionOfflineChanged, whose true means disabled.
        m_SessionEnabler->setEnabledBySender(session->isOnline(), this);
        CHECKED_CONNECT(this, &CallSettingsToolbarHelper::sessionOfflineChanged, m_SessionEnabler,
            &AggregationEnabler::setDisabled);

        // The services may have been reported before the connection above was made, and that
        // signal would be missed, so the slot is called directly.
        if (callSettingsHandler->isReady())
            callSettingsHandlerReady();
    }
    // Gives a text to the entries created above with an empty one.
    retranslate();
}

// Hands the top-level entries themselves to another menu, so later changes to their visibility,
// check marks and texts act on the same objects. Top-level entries are created only in the
// constructor, so nothing has to be added again when services become ready.
void CallSettingsToolbarHelper::addItemsToMenu(MenuModel* target)
{
    APP_ASSERT(target);
    for (MenuItem* item : m_MenuModel->getItems())
        target->addMenuItem(item, -1);
}

// Null without a session, so callers outside the ready path test the result.
Orq::Services::CallSettingsHandler* CallSettingsToolbarHelper::handler() const
{
    return m_SessionManager ? m_SessionManager->getCallSettingsHandler() : nullptr;
}

Orq::Services::VoicemailSettingsHandler* CallSettingsToolbarHelper::voicemailHandler() const
{
    return m_SessionManager ? m_SessionManager->getVoicemailSettingsHandler() : nullptr;
}

MorvessantAnywhereController* CallSettingsToolbarHelper::anywhereController() const
{
    return MorvessantAnywhereController::ofSession(m_SessionManager);
}

SimultaneousRingController* CallSettingsToolbarHelper::simultaneousRingController() const
{
    return SimultaneousRingController::ofSession(m_SessionManager);
}

// A missing session or configuration reads as false, which turns the feature off instead of
// failing.
bool CallSettingsToolbarHelper::configValue(Config::Id id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config && config->value(id).toBool();
}

// Creates an entry and ties it to m_SessionEnabler, but does not place it in the menu. The caller
// adds it with addMenuItem, and the moment of that call fixes its position.
MenuItem* CallSettingsToolbarHelper::createEntry(MenuModel* model, const QString& text, bool checkable)
{
    MenuItem* entry = model->createMenuItem(text);
    entry->setIsCheckable(checkable);
    m_SessionEnabler->aggregate(entry->getAggregator());
    return entry;
}

MenuItem* CallSettingsToolbarHelper::createHiddenEntry(const QString& text)
{
    MenuItem* entry = createEntry(m_MenuModel, text, true);
    // The visibility is set with this object as sender, and the later calls that show the entry
    // use the same sender, so they replace this value.
    entry->getAggregator()->setVisibleBySender(false, this);
    m_MenuModel->addMenuItem(entry);
    return entry;
}

// Runs on each servicesReady and possibly once from the constructor, so it must bear repetition.
// Links to long-lived services and controllers therefore use Qt::UniqueConnection, which refuses a
// second identical connection.
void CallSettingsToolbarHelper::callSettingsHandlerReady()
{
    Orq::Services::CallSettingsHandler* callSettingsHandler = handler();
    if (!callSettingsHandler)
        return;

    // The service can be absent even if the configuration offers it; the entry then stays hidden.
    if (configValue(Config::QuickDoNotDisturb) && m_DoNotDisturbItem) {
        if (Service* service = callSettingsHandler->getCallSettingsObject(Service::DoNotDisturb))
            linkToggle(m_DoNotDisturbItem, service, &CallSettingsToolbarHelper::doNotDisturbActiveChanged);
    }
    if (configValue(Config::QuickAnywhere)) {
        if (MorvessantAnywhereController* controller = anywhereController()) {
            // The locations may arrive after the services, so the menu is built now with what is
            // known and again at each status report.
            QObject::connect(controller, &MorvessantAnywhereController::serviceStatusReady, this,
                &CallSettingsToolbarHelper::rebuildMorvessantAnywhereMenu, Qt::UniqueConnection);
            rebuildMorvessantAnywhereMenu();
        }
    }
    if (configValue(Config::QuickRemoteOffice)) {
        // The constructor creates this entry under the same configuration value, so it is expected
        // to exist here.
        APP_ASSERT(m_RemoteOfficeItem);
        setUpRemoteOffice();
    }
    if (configValue(Config::QuickSimultaneousRing)) {
        if (SimultaneousRingController* controller = simultaneousRingController()) {
            QObject::connect(controller, &SimultaneousRingController::serviceStatusReady, this,
                &CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu, Qt::UniqueConnection);
            rebuildSimultaneousRingingMenu();
        }
    }
    // Without a forwarding entry (no kind offered) the services after it still get theirs.
    if (configValue(Config::QuickCallForwarding)) {
        if (m_CallForwardingItem)
            setUpCallForwarding();
        else
            APP_LOG(4) << "m_CallForwardingItem failed. Continuing with failed assertion";
    }
    if (configValue(Config::QuickHideNumber) && m_HideNumberItem) {
        if (Service* service = callSettingsHandler->getCallSettingsObject(Service::HideNumber))
            linkToggle(m_HideNumberItem, service, &CallSettingsToolbarHelper::hideNumberActiveChanged);
    }
    // Comes after the setup above but does not depend on it: it asks the handler directly which
    // services exist.
    voteCallsPagesItems();
    // Must come last, because the submenu entries made by the setup methods have no text until
    // now.
    retranslate();
}

// Couples an on/off entry with its service in both directions: a click sets the service, and the
// service's change sets the check mark. changed is the member of this class that is told of the
// new state as well.
void CallSettingsToolbarHelper::linkToggle(
    MenuItem* entry, Service* service, void (CallSettingsToolbarHelper::*changed)(bool))
{
    // The server reports its services again on every refresh: a second link would switch the
    // service twice for one click and announce each change twice.
    QObject::connect(service, &Service::activeChanged, this, changed, Qt::UniqueConnection);
    QObject::connect(service, &Service::activeChanged, entry, &MenuItem::setIsChecked, Qt::UniqueConnection);
    QObject::connect(entry, &MenuItem::triggered, service, &Service::setActive, Qt::UniqueConnection);
    // Replaces the hidden state set by createHiddenEntry now that there is a service to switch.
    entry->getAggregator()->setVisibleBySender(true, this);
}

// Fills the Remote Office submenu with a toggle, a separator and a configure entry. handler() is
// used without a test, so this may be called only where it is known to be non-null, as in
// callSettingsHandlerReady. The toggle must stay first and the configure entry last, since
// callSettingsObjectReady and retranslate fetch them by position.
void CallSettingsToolbarHelper::setUpRemoteOffice()
{
    MenuModel* submenu = m_RemoteOfficeItem->getCreateMenuModel(true);
    if (Service* service = handler()->getCallSettingsObject(Service::RemoteOffice)) {
        // Not checkable: the toggle shows the state through its text, Enable or Disable.
        MenuItem* toggle = createEntry(submenu, QString(), false);
        QObject::connect(service, &Service::doneChanged, this, &CallSettingsToolbarHelper::callSettingsObjectReady,
            Qt::UniqueConnection);
        QObject::connect(service, &Service::activeChanged, this, &CallSettingsToolbarHelper::remoteOfficeActiveChanged,
            Qt::UniqueConnection);
        // Goes through a slot of this class, which looks the service up at the time of the click
        // and inverts its state.
        CHECKED_CONNECT(toggle, &MenuItem::triggered, this, &CallSettingsToolbarHelper::remoteOfficeClicked);
        submenu->addMenuItem(toggle);
        submenu->addSeparator();
        MenuItem* configure = createEntry(submenu, QString(), false);
        CHECKED_CONNECT(
            configure, &MenuItem::triggered, this, &CallSettingsToolbarHelper::remoteOfficeConfigureClicked);
        submenu->addMenuItem(configure);
        // Remote Office cannot be switched without a number to use, so the toggle is disabled
        // until one is set; the configure entry stays available for entering it.
        toggle->getAggregator()->setEnabledBySender(!service->getRemoteOfficeNumber().isEmpty(), this);
    }
    // Without the service the submenu has no entries, and the top-level entry is hidden.
    m_RemoteOfficeItem->getAggregator()->setVisibleBySender(!submenu->isEmpty(false), this);
}

// Adds one checkable entry for each offered kind that has a service, then a separator and a
// configure entry. If Always and Busy are offered but only Always has a service, the submenu is
// Always, separator, Configure. It needs a non-null handler() and m_CallForwardingItem, both
// tested by callSettingsHandlerReady.
void CallSettingsToolbarHelper::setUpCallForwarding()
{
    MenuModel* submenu = m_CallForwardingItem->getCreateMenuModel(true);
    for (int type : qAsConst(m_CallForwardingTypes)) {
        Service* service = handler()->getCallSettingsObject(type);
        if (!service)
            continue;
        MenuItem* entry = createEntry(submenu, QString(), true);
        entry->getAggregator()->setEnabledBySender(false, this);
        // Must be set before retranslate runs, which chooses the entry's text by this type.
        entry->setProperty(KIdProperty, type);
        QObject::connect(service, &Service::doneChanged, this, &CallSettingsToolbarHelper::callSettingsObjectReady,
            Qt::UniqueConnection);
        // The entry is new, so these connections cannot exist yet and need no uniqueness check,
        // unlike the ones from the service to this object.
        CHECKED_CONNECT(service, &Service::activeChanged, entry, &MenuItem::setIsChecked);
        CHECKED_CONNECT(entry, &MenuItem::triggered, service, &Service::setActive);
        entry->setIsChecked(service->getActive());
        // Forwarding needs a target, so a kind without a phone number can be seen but not
        // switched. callSettingsObjectReady repeats this test when the service reports new data.
        entry->getAggregator()->setEnabledBySender(!service->getForwardToPhoneNumber().isEmpty(), this);
        if (type == Service::CallForwardingAlways)
            QObject::connect(service, &Service::activeChanged, this,
                &CallSettingsToolbarHelper::callForwardingAlwaysActiveChanged, Qt::UniqueConnection);
        // The ring count of this kind feeds getNoAnswerNumberOfRingsAreInvalid, so a change is
        // announced to whoever shows that warning.
        if (service->getType() == Service::CallForwardingNoAnswer)
            QObject::connect(service, &Service::numberOfRingsChanged, this,
                &CallSettingsToolbarHelper::noAnswerNumberOfRingsAreInvalidChanged, Qt::UniqueConnection);
        submenu->addMenuItem(entry);
    }
    // The separator and the configure entry make sense only below at least one kind; without them
    // the submenu stays empty and the parent entry is hidden below.
    if (!submenu->isEmpty(false)) {
        submenu->addSeparator();
        MenuItem* configure = createEntry(submenu, QString(), false);
        CHECKED_CONNECT(
            configure, &MenuItem::triggered, this, &CallSettingsToolbarHelper::callForwardingConfigureClicked);
        submenu->addMenuItem(configure);
    }
    m_CallForwardingItem->getAggregator()->setVisibleBySender(!submenu->isEmpty(false), this);
}

// Shows each page entry only if its page has something to offer. Called from
// callSettingsHandlerReady, which has already made sure that handler() is not null.
void CallSettingsToolbarHelper::voteCallsPagesItems()
{
    if (!m_ShowCallsPagesItems || !m_IncomingCallsItem || !m_OutgoingCallsItem)
        return;
    Orq::Services::CallSettingsHandler* callSettingsHandler = handler();
    // True as soon as one type in the range has a service object. For incoming calls, CallWaiting
    // alone is enough to show the page entry.
    const auto offers = [callSettingsHandler](const int* begin, const int* end) {
        return std::any_of(begin, end,
            [callSettingsHandler](int type) { return callSettingsHandler->getCallSettingsObject(type) != nullptr; });
    };
    m_IncomingCallsItem->getAggregator()->setVisibleBySender(
        offers(std::begin(KIncomingCallsTypes), std::end(KIncomingCallsTypes)), this);
    // Softphone or desk phone calls show the outgoing page even if neither listed service exists.
    m_OutgoingCallsItem->getAggregator()->setVisibleBySender(configValue(Config::SoftphoneCalls)
            || configValue(Config::DeskPhoneCalls)
            || offers(std::begin(KOutgoingCallsTypes), std::end(KOutgoingCallsTypes)),
        this);
}

// Refreshes the entries that belong to the reporting service. It serves both forwarding and Remote
// Office, so it tells them apart by the sender's type; a direct call has no sender and does
// nothing.
void CallSettingsToolbarHelper::callSettingsObjectReady()
{
    auto* service = qobject_cast<Service*>(sender());
    if (!service)
        return;
    const int type = service->getType();
    // A range test, so it relies on the forwarding kinds lying between these two values in the
    // service enumeration. A new kind outside the range would not be refreshed.
    if (type >= Service::CallForwardingAlways && type <= Service::CallForwardingNoAnswer) {
        if (!m_CallForwardingItem)
            return;
        if (MenuModel* submenu = m_CallForwardingItem->getMenuModel()) {
            for (MenuItem* entry : submenu->getItems()) {
                // The separator and the configure entry carry no type property and read as 0, so a
                // non-zero type passes over them.
                if (entry->property(KIdProperty).toInt() == type) {
                    entry->setIsChecked(service->getActive());
                    entry->getAggregator()->setEnabledBySender(!service->getForwardToPhoneNumber().isEmpty(), this);
                    break;
                }
            }
        }
        // Has to follow the loop: getCallForwardingActive reads the check marks that were just
        // updated.
        m_CallForwardingItem->setIsChecked(getCallForwardingActive());
    } else if (type == Service::RemoteOffice && m_RemoteOfficeItem) {
        MenuModel* submenu = m_RemoteOfficeItem->getMenuModel();
        const bool hasItems = submenu && !submenu->getItems().isEmpty();
        APP_ASSERT(hasItems);
        // Relies on setUpRemoteOffice having placed the toggle first.
        MenuItem* toggle = submenu->getItems().first();
        // The text names what a click will do, so an active service shows Disable.
        toggle->setText(service->getActive() ? tr("Disable") : tr("Enable"));
        toggle->getAggregator()->setEnabledBySender(!service->getRemoteOfficeNumber().isEmpty(), this);
        m_RemoteOfficeItem->setIsChecked(getRemoteOfficeActive());
    }
}

// Treats reconnecting as offline. The flag is stored before the signal goes out, so a slot that
// reads it during delivery sees the new value; m_SessionEnabler follows the same signal.
void CallSettingsToolbarHelper::cbReconnectionStateChanged(Orq::Sessions::SessionManagerBase*, bool reconnecting)
{
    m_SessionOffline = reconnecting;
    emit sessionOfflineChanged(reconnecting);
}

// Rebuilds the whole submenu from the location list, on a status report and whenever rows come or
// go. Without a controller or a list the cleared submenu stays empty, and the top-level entry is
// hidden at the end.
void CallSettingsToolbarHelper::rebuildMorvessantAnywhereMenu()
{
    APP_ASSERT(m_MorvessantAnywhereItem);
    MenuModel* submenu = m_MorvessantAnywhereItem->getCreateMenuModel(false);
    // Old entries have to go first, or each rebuild would append the locations again.
    submenu->clear();
    MorvessantAnywhereController* controller = anywhereController();
    if (QAbstractItemModel* locations = controller ? controller->getLocations() : nullptr) {
        // Once each, however often the menu is rebuilt.
        QObject::connect(locations, &QAbstractItemModel::rowsInserted, this,
            &CallSettingsToolbarHelper::rebuildMorvessantAnywhereMenu, Qt::UniqueConnection);
        QObject::connect(locations, &QAbstractItemModel::rowsRemoved, this,
            &CallSettingsToolbarHelper::rebuildMorvessantAnywhereMenu, Qt::UniqueConnection);
        for (int row = 0; row < locations->rowCount(); ++row) {
            QYRLocation* location = rowObject<QYRLocation>(locations, row, MorvessantAnywhereController::KLocationRole);
            if (!location)
                continue;
            const QString number = location->getPhoneNumber();
            const QString description = location->getDescription();
            // A location without a description shows its number, such as 100; with both parts it
            // shows Home (100). The two-argument arg() replaces both markers in one pass, so a %2
            // inside a description is left as it is.
            QString text;
            if (description.isEmpty())
                text = number;
            else if (!number.isEmpty())
                text = tr("%1 (%2)").arg(description, number);
            MenuItem* entry = createEntry(submenu, text, true);
            entry->setIsChecked(location->getActive());
            // Links the entry to its location, for the click slot and for locationChanged. It is
            // stored as QObject* because value<QObject*>() reads it back with that type.
            entry->setData(QVariant::fromValue<QObject*>(location));
            CHECKED_CONNECT(
                entry, &MenuItem::triggered, this, &CallSettingsToolbarHelper::morvessantAnywhereLocationClicked);
            // The location outlives the entries of one rebuild, so this link could already exist,
            // while the entry's own link above is new each time.
            QObject::connect(location, &QYRLocation::locationChanged, this,
                &CallSettingsToolbarHelper::morvessantAnywhereLocationChanged, Qt::UniqueConnection);
            submenu->addMenuItem(entry);
        }
        submenu->addSeparator();
        MenuItem* configure = createEntry(submenu, QString(), false);
        CHECKED_CONNECT(
            configure, &MenuItem::triggered, this, &CallSettingsToolbarHelper::morvessantAnywhereConfigureClicked);
        submenu->addMenuItem(configure);
        // Runs after the configure entry is added, because retranslate gives its text to whatever
        // entry is last.
        retranslate();
    }
    m_MorvessantAnywhereItem->getAggregator()->setVisibleBySender(!submenu->isEmpty(false), this);
    // The parent is checked if at least one location is active.
    m_MorvessantAnywhereItem->setIsChecked(getMorvessantAnywhereActive());
}

// Updates check marks in place when a location changes, without rebuilding the submenu. The entry
// is found by the location pointer kept in its data.
void CallSettingsToolbarHelper::morvessantAnywhereLocationChanged()
{
    APP_ASSERT(m_MorvessantAnywhereItem);
    auto* location = qobject_cast<QYRLocation*>(sender());
    if (MenuModel* submenu = m_MorvessantAnywhereItem->getMenuModel(); submenu && location) {
        for (MenuItem* entry : submenu->getItems()) {
            if (entry->getData().value<QObject*>() == location)
                entry->setIsChecked(location->getActive());
        }
    }
    // Recomputed over all locations, since switching one off leaves the parent checked while
    // another is still active.
    m_MorvessantAnywhereItem->setIsChecked(getMorvessantAnywhereActive());
}

// One slot serves all location entries: sender() gives the clicked entry and its data gives the
// location. The new state is the inverse of the location's own state, not of the entry's check
// mark.
void CallSettingsToolbarHelper::morvessantAnywhereLocationClicked()
{
    if (!anywhereController())
        return;
    auto* entry = qobject_cast<MenuItem*>(sender());
    if (auto* location = entry ? qobject_cast<QYRLocation*>(entry->getData().value<QObject*>()) : nullptr)
        location->setActive(!location->getActive());
}

// This and the other configure slots change no setting; they ask for the Incoming Calls page to be
// opened at the item concerned.
void CallSettingsToolbarHelper::morvessantAnywhereConfigureClicked()
{
    emit openCallSettings(Settings::SettingsPageType::IncomingCalls, Settings::SettingsSectionType::IncomingCalls,
        Settings::SettingsItemTextId::MorvessantAnywhere);
}

// Rebuilds the submenu as toggle, numbers, separator and configure entry. With the numbers 100, an
// empty one and 200, it holds the toggle, 100, 200, the separator and Configure. The toggle must
// be first and the configure entry last, because retranslate sets their texts by position.
void CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu()
{
    APP_ASSERT(m_SimultaneousRingItem);
    MenuModel* submenu = m_SimultaneousRingItem->getCreateMenuModel(false);
    submenu->clear();
    SimultaneousRingController* controller = simultaneousRingController();
    if (QAbstractItemModel* locations = controller ? controller->getLocations() : nullptr) {
        QObject::connect(locations, &QAbstractItemModel::rowsInserted, this,
            &CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu, Qt::UniqueConnection);
        QObject::connect(locations, &QAbstractItemModel::rowsRemoved, this,
            &CallSettingsToolbarHelper::rebuildSimultaneousRingingMenu, Qt::UniqueConnection);
        MenuItem* enabler = createEntry(submenu, QString(), false);
        CHECKED_CONNECT(
            enabler, &MenuItem::triggered, this, &CallSettingsToolbarHelper::simultaneousRingEnablerClicked);
        // Ringing other phones needs at least one number, so the toggle is disabled while all rows
        // are empty.
        enabler->getAggregator()->setEnabledBySender(hasSimultaneousRingNumbers(), this);
        submenu->addMenuItem(enabler);
        for (int row = 0; row < locations->rowCount(); ++row) {
            SimultaneousRingDetail* detail
                = rowObject<SimultaneousRingDetail>(locations, row, SimultaneousRingController::KDetailRole);
            // The same filter as in hasSimultaneousRingNumbers, so the toggle is enabled exactly
            // when a number is listed.
            if (!detail || detail->getPhoneNumber().isEmpty())
                continue;
            // The numbers only inform.
            MenuItem* entry = createEntry(submenu, detail->getPhoneNumber(), false);
            entry->getAggregator()->setEnabledBySender(false, this);
            entry->setData(QVariant::fromValue<QObject*>(detail));
            submenu->addMenuItem(entry);
        }
        submenu->addSeparator();
        MenuItem* configure = createEntry(submenu, QString(), false);
        CHECKED_CONNECT(
            configure, &MenuItem::triggered, this, &CallSettingsToolbarHelper::simultaneousRingConfigureClicked);
        submenu->addMenuItem(configure);
        // The toggle and the configure entry were created without text and get it here, once both
        // are in place.
        retranslate();
    }
    m_SimultaneousRingItem->getAggregator()->setVisibleBySender(!submenu->isEmpty(false), this);
    // Checked only if the controller is active and there is a number to ring.
    m_SimultaneousRingItem->setIsChecked(getSimultaneousRingActive());
}

void CallSettingsToolbarHelper::simultaneousRingConfigureClicked()
{
    emit openCallSettings(Settings::SettingsPageType::IncomingCalls, Settings::SettingsSectionType::IncomingCalls,
        Settings::SettingsItemTextId::SimultaneousRing);
}

// The toggle is not checkable, so the new state comes from inverting the controller's state. The
// submenu text follows at the next retranslate.
void CallSettingsToolbarHelper::simultaneousRingEnablerClicked()
{
    if (SimultaneousRingController* controller = simultaneousRingController())
        controller->setActive(!controller->getActive());
}

// Looks the service up at each click instead of keeping a pointer, and does nothing if it is no
// longer offered.
void CallSettingsToolbarHelper::remoteOfficeClicked()
{
    APP_ASSERT(m_SessionManager);
    Orq::Services::CallSettingsHandler* callSettingsHandler = handler();
    if (Service* service
        = callSettingsHandler ? callSettingsHandler->getCallSettingsObject(Service::RemoteOffice) : nullptr)
        service->setActive(!service->getActive());
}

void CallSettingsToolbarHelper::remoteOfficeConfigureClicked()
{
    emit openCallSettings(Settings::SettingsPageType::IncomingCalls, Settings::SettingsSectionType::IncomingCalls,
        Settings::SettingsItemTextId::RemoteOffice);
}

void CallSettingsToolbarHelper::callForwardingConfigureClicked()
{
    emit openCallSettings(Settings::SettingsPageType::IncomingCalls, Settings::SettingsSectionType::IncomingCalls,
        Settings::SettingsItemTextId::CallForwarding);
}

// Common to the simple getters below. A missing handler or service counts as inactive, so callers
// need no tests of their own.
bool CallSettingsToolbarHelper::serviceActive(int type) const
{
    APP_ASSERT_RETURN(m_SessionManager, false);
    Orq::Services::CallSettingsHandler* callSettingsHandler = handler();
    Service* service = callSettingsHandler ? callSettingsHandler->getCallSettingsObject(type) : nullptr;
    return service && service->getActive();
}

bool CallSettingsToolbarHelper::getRemoteOfficeActive() const
{
    return serviceActive(Service::RemoteOffice);
}

bool CallSettingsToolbarHelper::getCallForwardingAlwaysActive() const
{
    return serviceActive(Service::CallForwardingAlways);
}

bool CallSettingsToolbarHelper::getDoNotDisturbActive() const
{
    return serviceActive(Service::DoNotDisturb);
}

bool CallSettingsToolbarHelper::getHideNumberActive() const
{
    return serviceActive(Service::HideNumber);
}

// Asks the voicemail handler and not serviceActive, because voicemail is not one of the call
// settings objects.
bool CallSettingsToolbarHelper::getVoiceMessagingActive() const
{
    APP_ASSERT_RETURN(m_SessionManager, false);
    Orq::Services::VoicemailSettingsHandler* voicemail = voicemailHandler();
    return voicemail && voicemail->getActive();
}

// True if forwarding on no answer or voicemail has a ring count below 1. A count of 3 for
// forwarding and 0 for voicemail gives true, and 1 for both gives false. A source that does not
// exist is passed over, so with neither the answer is false.
bool CallSettingsToolbarHelper::getNoAnswerNumberOfRingsAreInvalid() const
{
    Orq::Services::CallSettingsHandler* callSettingsHandler = handler();
    Service* noAnswer
        = callSettingsHandler ? callSettingsHandler->getCallSettingsObject(Service::CallForwardingNoAnswer) : nullptr;
    if (noAnswer && noAnswer->getNumberOfRings() < 1)
        return true;
    Orq::Services::VoicemailSettingsHandler* voicemail = voicemailHandler();
    return voicemail && voicemail->getNoAnswerNumberOfRings() < 1;
}

// Reads the check marks in the submenu and not the services, so only kinds that have an entry
// count, and the marks must be current before the call. Before the submenu exists the answer is
// false.
bool CallSettingsToolbarHelper::getCallForwardingActive() const
{
    MenuModel* submenu = m_CallForwardingItem ? m_CallForwardingItem->getMenuModel() : nullptr;
    if (!submenu)
        return false;
    const QList<MenuItem*>& items = submenu->getItems();
    return std::any_of(items.cbegin(), items.cend(), [](MenuItem* entry) { return entry->isChecked(); });
}

// Anywhere has no single switch here: it counts as active as soon as one location is.
bool CallSettingsToolbarHelper::getMorvessantAnywhereActive() const
{
    MorvessantAnywhereController* controller = anywhereController();
    const QAbstractItemModel* locations = controller ? controller->getLocations() : nullptr;
    if (!locations)
        return false;
    for (int row = 0; row < locations->rowCount(); ++row) {
        QYRLocation* location = rowObject<QYRLocation>(locations, row, MorvessantAnywhereController::KLocationRole);
        if (location && location->getActive())
            return true;
    }
    return false;
}

// Decides whether the Simultaneous Ring toggle may be used and whether the feature counts as
// active. Rows with an empty number do not count.
bool CallSettingsToolbarHelper::hasSimultaneousRingNumbers() const
{
    SimultaneousRingController* controller = simultaneousRingController();
    const QAbstractItemModel* locations = controller ? controller->getLocations() : nullptr;
    if (!locations)
        return false;
    for (int row = 0; row < locations->rowCount(); ++row) {
        SimultaneousRingDetail* detail
            = rowObject<SimultaneousRingDetail>(locations, row, SimultaneousRingController::KDetailRole);
        if (detail && !detail->getPhoneNumber().isEmpty())
            return true;
    }
    return false;
}

// An active controller without any number reports false, since no other phone would ring.
bool CallSettingsToolbarHelper::getSimultaneousRingActive() const
{
    SimultaneousRingController* controller = simultaneousRingController();
    return controller && controller->getActive() && hasSimultaneousRingNumbers();
}

// Builds one line for each active feature, in the fixed order below. With Do Not Disturb and
// Remote Office active the result is two lines, "Do Not Disturb enabled" and "Remote Office
// enabled"; with nothing to report it is an empty string.
QString CallSettingsToolbarHelper::getCallSettingsTooltip()
{
    QStringList lines;
    // Translated once with the marker kept in place; each arg() call returns a new string and
    // leaves this one unchanged.
    const QString enabled = tr("%1 enabled");
    if (getDoNotDisturbActive())
        lines << enabled.arg(tr("Do Not Disturb"));
    if (getCallForwardingActive())
        lines << enabled.arg(tr("Call Forwarding"));
    if (getRemoteOfficeActive())
        lines << enabled.arg(tr("Remote Office"));
    if (getMorvessantAnywhereActive())
        lines << enabled.arg(tr("Morvessant Anywhere"));
    if (getSimultaneousRingActive())
        lines << enabled.arg(tr("Simultaneous Ring"));
    if (getHideNumberActive())
        lines << enabled.arg(tr("Block My Caller ID"));
    // The warning needs both conditions: an invalid ring count is not mentioned while voicemail is
    // off.
    if (getVoiceMessagingActive() && getNoAnswerNumberOfRingsAreInvalid())
        lines << tr("Calls will not be received, please check your call forwarding and voicemail settings.");
    return lines.join(QLatin1Char('\n'));
}

// Renews the texts on a language change and still passes the event on, so the base class handles
// it as usual.
bool CallSettingsToolbarHelper::event(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(e);
}

// Sets all texts again in the current language. It runs at the end of the constructor, after menus
// are filled and on a language change, so it must cope with entries that do not exist and submenus
// that are still empty.
void CallSettingsToolbarHelper::retranslate()
{
    if (m_DoNotDisturbItem)
        m_DoNotDisturbItem->setText(tr("Do Not Disturb"));
    if (m_MorvessantAnywhereItem) {
        m_MorvessantAnywhereItem->setText(tr("Morvessant Anywhere"));
        MenuModel* submenu = m_MorvessantAnywhereItem->getCreateMenuModel(false);
        // The tests for an empty list matter because first() and last() must not be called on one,
        // and submenus are empty until the services are ready.
        if (!submenu->getItems().isEmpty())
            submenu->getItems().last()->setText(tr("Configure"));
    }
    if (m_RemoteOfficeItem) {
        m_RemoteOfficeItem->setText(tr("Remote Office"));
        MenuModel* submenu = m_RemoteOfficeItem->getCreateMenuModel(false);
        if (!submenu->getItems().isEmpty()) {
            // The toggle text depends on state as well as language, so the service is asked again
            // here.
            submenu->getItems().first()->setText(getRemoteOfficeActive() ? tr("Disable") : tr("Enable"));
            submenu->getItems().last()->setText(tr("Configure"));
        }
    }
    if (m_SimultaneousRingItem) {
        m_SimultaneousRingItem->setText(tr("Simultaneous Ring"));
        MenuModel* submenu = m_SimultaneousRingItem->getCreateMenuModel(false);
        if (!submenu->getItems().isEmpty()) {
            // Without a controller the toggle keeps its old text, while the configure entry is
            // still translated.
            if (SimultaneousRingController* controller = simultaneousRingController())
                submenu->getItems().first()->setText(controller->getActive() ? tr("Disable") : tr("Enable"));
            submenu->getItems().last()->setText(tr("Configure"));
        }
    }
    if (m_CallForwardingItem) {
        m_CallForwardingItem->setText(tr("Call Forwarding"));
        MenuModel* submenu = m_CallForwardingItem->getCreateMenuModel(false);
        // Goes through a copy of the list, so the loop does not depend on the submenu's own list
        // staying unchanged.
        const QList<MenuItem*> items = submenu->getItems();
        for (MenuItem* entry : items) {
            // Entries without the type property give 0 and are meant for the default branch.
            switch (entry->property(KIdProperty).toInt()) {
            case Service::CallForwardingAlways:
                entry->setText(tr("Call Forward Always"));
                break;
            case Service::CallForwardingBusy:
                entry->setText(tr("Call Forward Busy"));
                break;
            case Service::CallForwardingNotReachable:
                entry->setText(tr("Call Forward Not Reachable"));
                break;
            case Service::CallForwardingNoAnswer:
                entry->setText(tr("Call Forward No Answer"));
                break;
            default:
                // Spares the separator and the configure entry, which have no type either.
                // deleteLater waits for the event loop, so the pointers in items stay valid for
                // the rest of this pass.
                if (!entry->isSeparator() && entry != items.last())
                    entry->deleteLater();
                break;
            }
        }
        // Set after the loop, because the configure entry is recognised only by being last.
        if (!items.isEmpty())
            items.last()->setText(tr("Configure"));
    }
    if (m_HideNumberItem)
        m_HideNumberItem->setText(tr("Block My Caller ID"));
    if (m_IncomingCallsItem)
        m_IncomingCallsItem->setText(tr("Incoming Calls"));
    if (m_OutgoingCallsItem)
        m_OutgoingCallsItem->setText(tr("Outgoing Calls"));
}

} // namespace Utils
