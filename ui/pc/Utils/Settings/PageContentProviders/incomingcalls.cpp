/*
 * Builds one settings page of incoming-call services and keeps its items in step with the
 * session's service objects. populateSection comes first: it takes the call settings handler from
 * the session, creates an item for each service the handler knows, and leaves two empty columns
 * for simultaneous ring and the anywhere locations. Those columns are filled later, when the
 * handler reports servicesReady and callSettingsServicesReady fetches the two controllers.
 * Captions, error texts and field contents are not stored in the items but looked up here by text
 * id. The web-pop address is the exception to the server traffic, as it lives in the user's local
 * settings.
 */
#include "incomingcalls.h"

#include "call_service_items.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Settings/Items/call_forwarding_item.h"
#include "Utils/Settings/Items/morvessant_anywhere_location_item.h"
#include "Utils/Settings/Items/simultaneous_ring_detail_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/CallSettingsObject.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/URLValidator.h>

#include <QUrl>

namespace Utils {
namespace Settings {

using Orq::Configuration::ConfigId;
using Orq::Controllers::MorvessantAnywhereController;
using Orq::Controllers::QYRLocation;
using Orq::Controllers::QYRLocationList;
using Orq::Controllers::SimultaneousRingController;
using Orq::Controllers::SimultaneousRingDetail;
using Orq::Controllers::SimultaneousRingDetailList;
using Orq::Services::CallSettingsObject;

namespace {

// Read by getText and written by webpopURLChanged. Changing the key would make addresses already
// stored unreachable.
const QString KWebpopUrlKey = QStringLiteral("webpop/url");
const int KNetworkErrorKind = 5;

// Ties a forwarding service to the caption and error ids of its row. A new kind also needs its ids
// in getDescriptionText, getErrorText and getCallSettingsObjectForTextId, since those are separate
// switches and do not read this table.
struct ForwardingKind
{
    CallSettingsObject::Type type;
    SettingsItemTextId::Value textId;
    SettingsItemTextId::Value errorTextId;
};

// In the order of the group.
const ForwardingKind KForwardingKinds[] = {
    {CallSettingsObject::CallForwardingAlways, SettingsItemTextId::CallForwardingAlways,
        SettingsItemTextId::CallForwardingAlwaysError},
    {CallSettingsObject::CallForwardingBusy, SettingsItemTextId::CallForwardingWhenBusy,
        SettingsItemTextId::CallForwardingWhenBusyError},
    {CallSettingsObject::CallForwardingNoAnswer, SettingsItemTextId::CallForwardingWhenUnaswered,
        SettingsItemTextId::CallForwardingWhenUnasweredError},
    {CallSettingsObject::CallForwardingNotReachable, SettingsItemTextId::CallForwardingWhenUnreachable,
        SettingsItemTextId::CallForwardingWhenUnreachableError},
};

bool config(const Orq::Sessions::SessionManagerBase* session, ConfigId::Id id)
{
    return SettingsPage::configurationValue(session, id);
}

// Busy while the controller waits for the server; the column may be gone by then.
template <typename Controller> void bindColumnWaiting(Controller* controller, SettingsItem* column)
{
    // The column is the context object of the connection, so Qt drops the connection when the
    // column is destroyed and the lambda cannot run on a dangling pointer.
    QObject::connect(controller, &Controller::doneChanged, column, [column](bool done) { column->setWaiting(!done); });
    // doneChanged reports only later changes, so a request already running at this moment has to
    // be read from the controller directly.
    column->setWaiting(!controller->isDone());
}

} // namespace

IncomingCallsHandler::IncomingCallsHandler(QObject* parent)
    : PageContentProvider(parent)
{
}

IncomingCallsHandler::~IncomingCallsHandler()
{
    // If the pending location has already been destroyed elsewhere, the QPointer holds null and
    // the delete does nothing.
    delete m_PendingMorvessantAnywhereLocation.data();
}

// Asks the server for fresh values each time the page becomes active; leaving the page sends
// nothing. The results come back through the signals connected in populateSection and
// callSettingsServicesReady.
void IncomingCallsHandler::activate(bool active)
{
    if (!active)
        return;
    if (m_CallSettingsHandler)
        m_CallSettingsHandler->fetchAllServicesContents();
    // Both controllers are null until callSettingsServicesReady has run, so an activation before
    // that refreshes only the call settings handler.
    if (m_SimultaneousRingController)
        m_SimultaneousRingController->fetchServiceStatus();
    if (m_MorvessantAnywhereController)
        m_MorvessantAnywhereController->fetchServiceStatus();
}

void IncomingCallsHandler::populateSection(
    SettingsSection* section, Orq::Sessions::SessionManagerBase* session, QObject* itemParent)
{
    APP_ASSERT(session && session->getCallSettingsHandler());
    // Filling the page again for the same session keeps the existing enabler. A different session
    // is expected only while no enabler exists, so one handler object serves one session.
    if (session != m_Session) {
        m_Session = session;
        APP_CHECK(!m_NetworkEnabler);
        // Must exist before any item is created below, because the switches and the service
        // columns are handed to it as they are built.
        m_NetworkEnabler = new SessionStateWatcherEnabler(m_Session, SessionStateWatcherEnabler::EVekSession, this);
    }
    APP_ASSERT(section && section->getType() == SettingsSectionType::IncomingCalls);

    m_CallSettingsHandler = session->getCallSettingsHandler();
    // populateSection may run more than once with the same handler. Without the unique connection
    // each servicesReady would then rebuild the columns several times. A repeated connect returns
    // an invalid connection, which is no failure here.
    QObject::connect(m_CallSettingsHandler.data(), &Orq::Services::CallSettingsHandler::servicesReady, this,
        &IncomingCallsHandler::callSettingsServicesReady, Qt::UniqueConnection);

    // Adds a plain on/off service, or nothing when the handler has no object for it, so a service
    // the user lacks leaves no dead switch on the page.
    const auto addSwitch = [this, section, itemParent](CallSettingsObject::Type type, SettingsItemTextId::Value textId,
                               SettingsItemTextId::Value errorTextId) {
        if (CallSettingsObject* object = m_CallSettingsHandler->getCallSettingsObject(type)) {
            SettingsItem* item = createServiceSwitch(object, textId, errorTextId, itemParent);
            m_NetworkEnabler->connectObject(item);
            section->addItem(item);
        }
    };
    addSwitch(
        CallSettingsObject::DoNotDisturb, SettingsItemTextId::DoNotDisturb, SettingsItemTextId::DoNotDisturbError);
    addSwitch(CallSettingsObject::AnonymousCallRejection, SettingsItemTextId::AnonymousCallRejection,
        SettingsItemTextId::AnonymousCallRejectionError);

    // One flag out of the four is enough to create the whole group. Which rows it gets is decided
    // in addCallForwardingItems by the service objects present, not by the flags.
    if (config(session, ConfigId::CallForwardingSettings1) || config(session, ConfigId::CallForwardingSettings2)
        || config(session, ConfigId::CallForwardingSettings4) || config(session, ConfigId::CallForwardingSettings3))
        addCallForwardingItems(section, itemParent);

    // The column goes into the section empty to hold its place between the neighbouring items;
    // callSettingsServicesReady fills it once the controller is known.
    if (SettingsItem* column = createServiceColumn(SettingsItemTextId::SimultaneousRing, itemParent)) {
        m_SimultaneousRingColumn = column;
        section->addItem(column);
    }

    if (CallSettingsObject* remoteOffice
        = m_CallSettingsHandler->getCallSettingsObject(CallSettingsObject::RemoteOffice)) {
        // Built by hand rather than through addSwitch because this switch needs a help text and a
        // number field as children, which have to be attached to the item.
        SettingsItem* item = createServiceSwitch(
            remoteOffice, SettingsItemTextId::RemoteOffice, SettingsItemTextId::RemoteOfficeError, itemParent);
        item->addChildItem(
            new SettingsItem(SettingsItemType::Label, this, SettingsItemTextId::RemoteOfficeHelpText, item));
        auto* number
            = new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::RemoteOfficeNumber, item);
        // Bound both ways: an edit in the field goes to the service object, and a number that
        // changes in the object comes back to the field.
        CHECKED_CONNECT(number, &SettingsItem::valueChanged, remoteOffice, &CallSettingsObject::setRemoteOfficeNumber);
        CHECKED_CONNECT(remoteOffice, &CallSettingsObject::remoteOfficeNumberChanged, number, &SettingsItem::setValue);
        item->addChildItem(number);
        m_NetworkEnabler->connectObject(item);
        section->addItem(item);
    }

    addSwitch(CallSettingsObject::CallWaiting, SettingsItemTextId::CallWaiting, SettingsItemTextId::CallWaitingError);

    if (SettingsItem* column = createServiceColumn(SettingsItemTextId::MorvessantAnywhere, itemParent)) {
        m_MorvessantAnywhereColumn = column;
        section->addItem(column);
    }

    // Unlike the service items, this switch is not handed to m_NetworkEnabler, as its address is
    // kept in local settings and needs no server.
    if (config(session, ConfigId::WebPop)) {
        m_WebpopSwitch
            = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::WebpopSwitch, itemParent);
        m_WebpopUrlField
            = new SettingsItem(SettingsItemType::InputField, this, SettingsItemTextId::WebpopURL, m_WebpopSwitch);
        // Without the right to edit, the field is still shown but disabled, and getText returns an
        // empty string for it.
        m_WebpopUrlField->setEnabled(config(session, ConfigId::WebPopAddressEditable));
        m_WebpopSwitch->addChildItem(m_WebpopUrlField);
        section->addItem(m_WebpopSwitch);
    }
}

// Returns an empty, captionless column for one of the two services that have their own controller,
// or null when the handler has no such service. The presence argument only selects the service:
// SimultaneousRing picks that one and any other value picks the anywhere locations, so a third
// service needs a new case here.
SettingsItem* IncomingCallsHandler::createServiceColumn(SettingsItemTextId::Value presence, QObject* itemParent)
{
    const CallSettingsObject::Type type = presence == SettingsItemTextId::SimultaneousRing
        ? CallSettingsObject::SimultaneousRing
        : CallSettingsObject::MorvessantAnywhere;
    CallSettingsObject* object = m_CallSettingsHandler->getCallSettingsObject(type);
    if (!object)
        return nullptr;
    auto* column = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, itemParent);
    // The column goes when its service object goes. The QPointer members that refer to it then
    // turn null, which is why callSettingsServicesReady tests them.
    CHECKED_CONNECT(object, &QObject::destroyed, column, &QObject::deleteLater);
    m_NetworkEnabler->connectObject(column);
    return column;
}

// The error id passed in must be handled by both getErrorText and getCallSettingsObjectForTextId;
// otherwise a failure of the service would show no text.
SettingsItem* IncomingCallsHandler::createServiceSwitch(CallSettingsObject* object, SettingsItemTextId::Value textId,
    SettingsItemTextId::Value errorTextId, QObject* itemParent)
{
    auto* item = new SettingsItem(SettingsItemType::SwitchWithColumn, this, textId, itemParent);
    bindCallServiceSwitch(object, item, errorTextId);
    return item;
}

void IncomingCallsHandler::addCallForwardingItems(SettingsSection* section, QObject* itemParent)
{
    m_CallForwardingSwitch
        = new SettingsItem(SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::CallForwarding, itemParent);
    CHECKED_CONNECT(
        m_CallForwardingSwitch, &SettingsItem::onChanged, this, &IncomingCallsHandler::callForwardingSwitchChanged);
    // Kinds without a service object are skipped, so the group may hold fewer rows than the table.
    for (const ForwardingKind& kind : KForwardingKinds) {
        CallSettingsObject* object = m_CallSettingsHandler->getCallSettingsObject(kind.type);
        if (!object)
            continue;
        // Queued: the group follows once the object has finished changing.
        CHECKED_CONNECT(object, &CallSettingsObject::activeChanged, this,
            &IncomingCallsHandler::callForwardingActiveChanged, Qt::QueuedConnection);
        // The row is a QObject child of the group switch, so it is destroyed together with the
        // group.
        auto* item = new CallForwardingItem(object, this, kind.textId, m_CallForwardingSwitch);
        item->setUseErrorResetLink(true);
        CHECKED_CONNECT(
            item, &SettingsItem::errorResetLinkClicked, this, &IncomingCallsHandler::callForwardingErrorResetClicked);
        // Only requests and errors are bound here; the row works on the service object itself,
        // which it received in its constructor.
        bindCallServiceRequest(object, item, kind.errorTextId);
        m_CallForwardingSwitch->addChildItem(item);
    }
    callForwardingSwitchChildItemsChanged();
    if (!m_CallForwardingSwitch)
        return;
    // Connected after the loop, so adding the rows above does not call the slot once per row.
    CHECKED_CONNECT(m_CallForwardingSwitch, &SettingsItem::childItemsChanged, this,
        &IncomingCallsHandler::callForwardingSwitchChildItemsChanged);
    m_NetworkEnabler->connectObject(m_CallForwardingSwitch);
    section->addItem(m_CallForwardingSwitch);
}

// Gives the caption of an item by its text id. Every id used on this page needs a case, even one
// without a caption, because an unlisted id ends in the assertion; quiet is passed on to it.
QString IncomingCallsHandler::getDescriptionText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    // The columns made by createServiceColumn carry this id.
    case SettingsItemTextId::None:
    case SettingsItemTextId::SimultaneousRingDetail:
    // The locations column has no caption; a location row shows its own description.
    case SettingsItemTextId::MorvessantAnywhereLocation:
        return QString();
    case SettingsItemTextId::DoNotDisturb:
        return tr("Do Not Disturb");
    case SettingsItemTextId::AnonymousCallRejection:
        return tr("Anonymous Call Rejection");
    case SettingsItemTextId::CallForwarding:
        return tr("Call Forwarding");
    case SettingsItemTextId::CallForwardingAlways:
        return tr("Always");
    case SettingsItemTextId::CallForwardingWhenBusy:
        return tr("When Busy");
    case SettingsItemTextId::CallForwardingWhenUnaswered:
        return tr("When No Answer");
    case SettingsItemTextId::CallForwardingWhenUnreachable:
        return tr("When Not Reachable");
    case SettingsItemTextId::SimultaneousRing:
        return tr("Simultaneous Ring");
    case SettingsItemTextId::SimultaneousRingHelpText:
        return tr("Ring multiple devices at the same time for incoming calls.");
    case SettingsItemTextId::SimultaneousRingDontRingWhenOnACall:
        return tr("Do not ring when on a call");
    case SettingsItemTextId::RemoteOffice:
        return tr("Remote Office");
    case SettingsItemTextId::RemoteOfficeHelpText:
        return tr("Make calls from a remote phone and have it appear from your business line. In addition any "
                  "incoming calls to your business line will ring on this remote phone.");
    case SettingsItemTextId::RemoteOfficeNumber:
        return tr("Set number");
    case SettingsItemTextId::CallWaiting:
        return tr("Call Waiting");
    case SettingsItemTextId::MorvessantAnywhere:
        return tr("Morvessant Anywhere");
    case SettingsItemTextId::MorvessantAnywhereHelpText:
        return tr("Use your selected phones (“Locations”) as an extension of your business phone number and dial "
                  "plan.");
    case SettingsItemTextId::MorvessantAnywhereAlertAllLocationsClickToDial:
        return tr("Alert all enabled locations for Click-to-Dial");
    case SettingsItemTextId::WebpopSwitch:
        return tr("More Information");
    case SettingsItemTextId::WebpopURL:
        return tr("Enter URL");
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// For example, kind 5 with code 503 and the text "Busy" gives "Busy", a line break and "Error
// Code: 503" in the untranslated program. For any other kind both code and text are ignored.
QString IncomingCallsHandler::composeErrorText(int kind, int code, const QString& text)
{
    if (kind == KNetworkErrorKind) {
        // Both values go into one arg call, which replaces the markers in a single pass. With two
        // chained calls, a "%2" inside the server's text would be taken for a marker.
        return QStringLiteral("%1\n%2").arg(
            text, tr("Error Code: %1", "ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1").arg(code));
    }
    return StringHelper::vekErrorText(kind);
}

// Selects by the item's error id, not its text id: the item only remembers which error it shows,
// and the wording is put together here on each call.
QString IncomingCallsHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    const SettingsItemTextId::Value errorTextId = item.getErrorTextId();
    switch (errorTextId) {
    case SettingsItemTextId::NoError:
        return QString();
    case SettingsItemTextId::DoNotDisturbError:
    case SettingsItemTextId::AnonymousCallRejectionError:
    case SettingsItemTextId::CallForwardingAlwaysError:
    case SettingsItemTextId::CallForwardingWhenBusyError:
    case SettingsItemTextId::CallForwardingWhenUnasweredError:
    case SettingsItemTextId::CallForwardingWhenUnreachableError:
    case SettingsItemTextId::RemoteOfficeError:
    case SettingsItemTextId::CallWaitingError: {
        const CallSettingsObject* object = getCallSettingsObjectForTextId(errorTextId);
        if (!object)
            return QString();
        int code = 0;
        QString text;
        // getError returns the kind and fills code and text by reference. The service object holds
        // its own last error, so the page keeps no copy for these services.
        const int kind = object->getError(code, text);
        return composeErrorText(kind, code, text);
    }
    case SettingsItemTextId::SimultaneousRingError:
        // The errors of the two controller services come from members of the page, since there is
        // no call settings object to ask in this branch.
        return composeErrorText(m_SimultaneousRingErrorType, m_SimultaneousRingErrorCode, m_SimultaneousRingErrorText);
    case SettingsItemTextId::MorvessantAnywhereError:
        return composeErrorText(
            m_MorvessantAnywhereErrorType, m_MorvessantAnywhereErrorCode, m_MorvessantAnywhereErrorText);
    // Set by webpopURLChanged when the typed address does not pass the check.
    case SettingsItemTextId::WebpopError:
        return tr("The URL entered is not a valid URL.\nPlease verify the URL with your service provider", "ERROR");
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, errorTextId);
        return QString();
    }
}

// Only the two input fields of this page have text. Both are read from their source on each call:
// the number from the service object, the address from the user's settings.
QString IncomingCallsHandler::getText(const SettingsItem& item, bool quiet) const
{
    switch (item.getTextId()) {
    case SettingsItemTextId::RemoteOfficeNumber: {
        const CallSettingsObject* object = getCallSettingsObjectForTextId(SettingsItemTextId::RemoteOfficeNumber);
        return object ? object->getRemoteOfficeNumber() : QString();
    }
    case SettingsItemTextId::WebpopURL:
        if (!m_Session || !config(m_Session, ConfigId::WebPopAddressEditable))
            return QString();
        return Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData())
            .value(KWebpopUrlKey, QVariant())
            .toString();
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
        return QString();
    }
}

// True means that the id belongs to this page, not that the text was valid or reached the server:
// an invalid web address also returns true and is reported through the error on the switch.
bool IncomingCallsHandler::setText(const SettingsItem& item, const QString& text)
{
    switch (item.getTextId()) {
    case SettingsItemTextId::RemoteOfficeNumber:
        if (CallSettingsObject* object = getCallSettingsObjectForTextId(SettingsItemTextId::RemoteOfficeNumber))
            object->setRemoteOfficeNumber(text);
        return true;
    case SettingsItemTextId::WebpopURL:
        webpopURLChanged(text);
        return true;
    default:
        textIdAssertion(false, Q_FUNC_INFO, item.getTextId());
        return false;
    }
}

// No item on this page offers a list of values, so any call ends in the assertion and returns an
// empty list.
QStringList IncomingCallsHandler::getValues(const SettingsItem& item, bool quiet) const
{
    textIdAssertion(quiet, Q_FUNC_INFO, item.getTextId());
    return QStringList();
}

// Maps caption and error ids to the service object behind them, so a row and its error lead to the
// same object. Returns null when the handler is gone, when the id belongs to no simple service, or
// when the handler has no such object; callers must test the result.
CallSettingsObject* IncomingCallsHandler::getCallSettingsObjectForTextId(SettingsItemTextId::Value textId) const
{
    APP_ASSERT_RETURN(m_CallSettingsHandler, nullptr);
    int type = 0;
    switch (textId) {
    case SettingsItemTextId::DoNotDisturb:
    case SettingsItemTextId::DoNotDisturbError:
        type = CallSettingsObject::DoNotDisturb;
        break;
    case SettingsItemTextId::AnonymousCallRejectionError:
        type = CallSettingsObject::AnonymousCallRejection;
        break;
    case SettingsItemTextId::CallForwardingAlways:
    case SettingsItemTextId::CallForwardingAlwaysError:
        type = CallSettingsObject::CallForwardingAlways;
        break;
    case SettingsItemTextId::CallForwardingWhenBusy:
    case SettingsItemTextId::CallForwardingWhenBusyError:
        type = CallSettingsObject::CallForwardingBusy;
        break;
    case SettingsItemTextId::CallForwardingWhenUnaswered:
    case SettingsItemTextId::CallForwardingWhenUnasweredError:
        type = CallSettingsObject::CallForwardingNoAnswer;
        break;
    case SettingsItemTextId::CallForwardingWhenUnreachable:
    case SettingsItemTextId::CallForwardingWhenUnreachableError:
        type = CallSettingsObject::CallForwardingNotReachable;
        break;
    case SettingsItemTextId::RemoteOffice:
    case SettingsItemTextId::RemoteOfficeNumber:
    case SettingsItemTextId::RemoteOfficeError:
        type = CallSettingsObject::RemoteOffice;
        break;
    // Only the error id is listed, as getErrorText is the one caller that asks for this service.
    case SettingsItemTextId::CallWaitingError:
        type = CallSettingsObject::CallWaiting;
        break;
    default:
        return nullptr;
    }
    return m_CallSettingsHandler->getCallSettingsObject(type);
}

void IncomingCallsHandler::webpopURLChanged(const QString& text)
{
    // Outer blanks are removed before both the check and the storing. An entry of three spaces
    // becomes empty, counts as valid, clears the error and is stored as an empty address.
    const QString trimmed = text.trimmed();
    const bool valid = trimmed.isEmpty() || Orq::Utils::URLValidator::validateURL(QUrl(trimmed, QUrl::TolerantMode));
    if (m_WebpopSwitch)
        m_WebpopSwitch->setErrorTextId(valid ? SettingsItemTextId::NoError : SettingsItemTextId::WebpopError);
    // Stored as typed even when invalid: the error tells the user, the text stays to be corrected.
    if (m_Session)
        Orq::Settings(Orq::Settings::UserSettings, m_Session->userLocalData()).setValue(KWebpopUrlKey, trimmed);
}

// Runs on each servicesReady, so it must be repeatable. Each block follows the same order: drop
// the old connections, delete the old children, bind the waiting state, connect, then add the
// items.
void IncomingCallsHandler::callSettingsServicesReady()
{
    APP_ASSERT(m_Session);
    // Fetched anew each time and possibly null; activate relies on this member being set here.
    m_SimultaneousRingController = SimultaneousRingController::ofSession(m_Session);
    // Each report of the services builds the blocks anew, never a second copy beside the first.
    if (m_SimultaneousRingController && m_SimultaneousRingColumn) {
        // Removes every connection from the controller to this page. Without it a second report
        // would connect the slots again and each would run twice per signal.
        QObject::disconnect(m_SimultaneousRingController, nullptr, this, nullptr);
        m_SimultaneousRingColumn->deleteChildItems();
        bindColumnWaiting(m_SimultaneousRingController.data(), m_SimultaneousRingColumn);
        CHECKED_CONNECT(m_SimultaneousRingController, &SimultaneousRingController::serviceStatusReady, this,
            &IncomingCallsHandler::simultaneousRingOperationSucceeded);
        CHECKED_CONNECT(m_SimultaneousRingController, &SimultaneousRingController::operationFailed, this,
            &IncomingCallsHandler::simultaneousRingOperationFailed);
        addSimultaneuosRingItems();
    }
    m_MorvessantAnywhereController = MorvessantAnywhereController::ofSession(m_Session);
    if (m_MorvessantAnywhereController && m_MorvessantAnywhereColumn) {
        MorvessantAnywhereController* controller = m_MorvessantAnywhereController;
        // Touches only connections whose receiver is the page, so those that other objects hold on
        // the controller stay in place.
        QObject::disconnect(controller, nullptr, this, nullptr);
        m_MorvessantAnywhereColumn->deleteChildItems();
        bindColumnWaiting(controller, m_MorvessantAnywhereColumn);
        CHECKED_CONNECT(controller, &MorvessantAnywhereController::serviceStatusReady, this,
            &IncomingCallsHandler::addMorvessantAnywhereLocations);
        CHECKED_CONNECT(controller, &MorvessantAnywhereController::newLocationAdded, this,
            &IncomingCallsHandler::newMorvessantAnywhereLocationAdded);
        CHECKED_CONNECT(controller, &MorvessantAnywhereController::locationDeleted, this,
            &IncomingCallsHandler::morvessantAnywhereLocationRemoved);
        CHECKED_CONNECT(controller, &MorvessantAnywhereController::detailsReady, this,
            &IncomingCallsHandler::morvessantAnywhereLocationDetailsChanged);
        CHECKED_CONNECT(controller, &MorvessantAnywhereController::operationSucceeded, this,
            &IncomingCallsHandler::morvessantAnywhereOperationSucceeded);
        CHECKED_CONNECT(controller, &MorvessantAnywhereController::operationFailed, this,
            &IncomingCallsHandler::morvessantAnywhereOperationFailed);
        addMorvessantAnywhereItems();
    }
}

// Call forwarding.

void IncomingCallsHandler::callForwardingSwitchChanged(bool on)
{
    if (!m_CallSettingsHandler)
        return;
    for (const ForwardingKind& kind : KForwardingKinds) {
        if (on) {
            // The group opens on the server's current values.
            m_CallSettingsHandler->fetchServiceContent(kind.type);
        } else if (CallSettingsObject* object = m_CallSettingsHandler->getCallSettingsObject(kind.type)) {
            object->setActive(false);
        }
    }
}

// Opens the group when any forwarding is active, but never closes it. With the switch off and only
// "When Busy" active, the result is on. With the switch on and no kind active it stays on, so a
// user who has just opened the group to set it up does not see it shut.
void IncomingCallsHandler::callForwardingActiveChanged()
{
    if (!m_CallForwardingSwitch)
        return;
    bool on = m_CallForwardingSwitch->isOn();
    for (const ForwardingKind& kind : KForwardingKinds) {
        const CallSettingsObject* object
            = m_CallSettingsHandler ? m_CallSettingsHandler->getCallSettingsObject(kind.type) : nullptr;
        on = on || (object && object->getActive());
    }
    // Opening the group by itself sends nothing to the server.
    QObject::disconnect(
        m_CallForwardingSwitch, &SettingsItem::onChanged, this, &IncomingCallsHandler::callForwardingSwitchChanged);
    m_CallForwardingSwitch->setOn(on);
    // Has to follow setOn on every path; without it the user's next click on the switch would no
    // longer reach the services.
    CHECKED_CONNECT(
        m_CallForwardingSwitch, &SettingsItem::onChanged, this, &IncomingCallsHandler::callForwardingSwitchChanged);
}

void IncomingCallsHandler::callForwardingErrorResetClicked()
{
    // sender() is valid only while a signal is being delivered, so this slot must stay connected
    // to the row's signal and not be called directly. The cast gives null for any other kind of
    // sender.
    auto* item = qobject_cast<CallForwardingItem*>(sender());
    if (!item || !item->getCallSettingsObject() || !m_CallSettingsHandler)
        return;
    // Fetching only this row's service replaces the refused entry with the server's value and
    // leaves the other rows alone.
    m_CallSettingsHandler->fetchServiceContent(item->getCallSettingsObject()->getType());
}

void IncomingCallsHandler::callForwardingSwitchChildItemsChanged()
{
    // deleteLater rather than delete, because this slot can run inside a signal of the very switch
    // it removes.
    if (m_CallForwardingSwitch && m_CallForwardingSwitch->childItemList().isEmpty())
        m_CallForwardingSwitch->deleteLater();
}

// Simultaneous ring.

} // namespace Settings
} // namespace Utils
