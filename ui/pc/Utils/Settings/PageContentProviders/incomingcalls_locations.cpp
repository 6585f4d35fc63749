/*
 * Builds and runs the rows for the user's other phones: a switch that holds a help text, an
 * alert-all checkbox, a column of location rows and an entry row for a new number. Edits go from a
 * row through its signals to the controller, and signals of the locations bring changes back into
 * the rows. Changing a number takes two steps: a pending copy and a pointer to the replaced
 * location are kept until an added location or a failure is reported. Rows are matched to
 * locations by pointer, and the locations column has to exist before a location can be added.
 */
#include "incomingcalls.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/Items/morvessant_anywhere_location_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

// The anywhere part of the incoming-calls page: the user's other phones, each with its own settings.

namespace Utils {
namespace Settings {

using Orq::Controllers::MorvessantAnywhereController;
using Orq::Controllers::QYRLocation;
using Orq::Controllers::QYRLocationList;

// The column and the controller must be set before this runs. The switch is filled first and put
// into the page's column last.
void IncomingCallsHandler::addMorvessantAnywhereItems()
{
    APP_ASSERT(m_MorvessantAnywhereColumn && m_MorvessantAnywhereController);
    m_MorvessantAnywhereSwitch = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::MorvessantAnywhere, m_MorvessantAnywhereColumn);
    CHECKED_CONNECT(m_MorvessantAnywhereSwitch, &SettingsItem::onChanged, this,
        &IncomingCallsHandler::morvessantAnywhereSwitchChanged);

    m_MorvessantAnywhereSwitch->addChildItem(new SettingsItem(
        SettingsItemType::Label, this, SettingsItemTextId::MorvessantAnywhereHelpText, m_MorvessantAnywhereSwitch));

    auto* alertAll = new SettingsItem(SettingsItemType::Checkbox, this,
        SettingsItemTextId::MorvessantAnywhereAlertAllLocationsClickToDial, m_MorvessantAnywhereSwitch);
    // Set before the two connections below, so showing the stored value does not write it back to
    // the controller.
    alertAll->setOn(m_MorvessantAnywhereController->getAlertAll());
    CHECKED_CONNECT(
        alertAll, &SettingsItem::onChanged, m_MorvessantAnywhereController, &MorvessantAnywhereController::setAlertAll);
    CHECKED_CONNECT(
        m_MorvessantAnywhereController, &MorvessantAnywhereController::alertAllChanged, alertAll, &SettingsItem::setOn);
    m_MorvessantAnywhereSwitch->addChildItem(alertAll);

    // Has to exist before addMorvessantAnywhereLocations() runs, which asserts on it and fills it.
    m_MorvessantAnywhereLocationsColumn = new SettingsItem(
        SettingsItemType::Column, this, SettingsItemTextId::MorvessantAnywhereLocation, m_MorvessantAnywhereSwitch);
    m_MorvessantAnywhereSwitch->addChildItem(m_MorvessantAnywhereLocationsColumn);
    addMorvessantAnywhereLocations();

    // The entry row sits beside the locations column, not in it, so rebuilding or searching that
    // column leaves it alone.
    m_NewMorvessantAnywhereLocation = new MorvessantAnywhereLocationItem(
        this, SettingsItemTextId::MorvessantAnywhereLocation, m_MorvessantAnywhereSwitch);
    // Just the number sends something. The active state of this row is read at the moment a number
    // arrives.
    CHECKED_CONNECT(m_NewMorvessantAnywhereLocation, &MorvessantAnywhereLocationItem::phoneNumberChanged, this,
        &IncomingCallsHandler::addNewMorvessantAnywhereLocation);
    m_NewMorvessantAnywhereLocation->setAllowExpansion(false);
    m_MorvessantAnywhereSwitch->addChildItem(m_NewMorvessantAnywhereLocation);

    m_MorvessantAnywhereColumn->addChildItem(m_MorvessantAnywhereSwitch);
}

// Rebuilds the column from the controller's list. The old rows are deleted first, so a second call
// does not double them.
void IncomingCallsHandler::addMorvessantAnywhereLocations()
{
    APP_ASSERT(m_MorvessantAnywhereController && m_MorvessantAnywhereLocationsColumn);
    m_MorvessantAnywhereLocationsColumn->deleteChildItems();
    if (auto* list = qobject_cast<QYRLocationList*>(m_MorvessantAnywhereController->getLocations())) {
        for (QYRLocation* location : list->getList()) {
            // The row and its connection to locationChanged are made before the details are
            // fetched, so an answer finds a row to refresh.
            newMorvessantAnywhereLocationAdded(location);
            m_MorvessantAnywhereController->fetchLocationDetails(location);
        }
    }
    morvessantAnywhereLocationActiveChanged();
}

// Makes the row for a location, both while the column is filled and when a location is added
// later. Without a location or a column it does nothing.
void IncomingCallsHandler::newMorvessantAnywhereLocationAdded(QYRLocation* location)
{
    if (!location || !m_MorvessantAnywhereLocationsColumn)
        return;
    // Example: a row changed from 100 to 200 leaves a pending 200 and a replaced 100. When
    // location 200 arrives it takes the pending values and is saved, then 100 is removed.
    if (m_PendingMorvessantAnywhereLocation) {
        // A changed number was added as a new location: it takes over the old row's values.
        QYRLocation* pending = m_PendingMorvessantAnywhereLocation;
        location->setOnlyActive(pending->getActive());
        location->setPhoneNumber(pending->getPhoneNumber());
        location->setDescription(pending->getDescription());
        location->setUseDiversionInhibitor(pending->getUseDiversionInhibitor());
        location->setAnswerConfirmationRequired(pending->getAnswerConfirmationRequired());
        location->setMorvessantCallControl(pending->getMorvessantCallControl());
        delete pending;
        if (m_MorvessantAnywhereController) {
            m_MorvessantAnywhereController->saveLocationDetails(location, false, false);
            if (m_ReplacedMorvessantAnywhereLocation)
                m_MorvessantAnywhereController->removeLocation(m_ReplacedMorvessantAnywhereLocation);
        }
        // Cleared even without a controller, so a later answer cannot act on a replacement that is
        // over.
        m_ReplacedMorvessantAnywhereLocation = nullptr;
    } else if (m_NewMorvessantAnywhereLocation) {
        // No replacement is under way, so the entry row is emptied for the next number. Should
        // this emit phoneNumberChanged, addNewMorvessantAnywhereLocation() takes its empty branch
        // and adds nothing.
        m_NewMorvessantAnywhereLocation->setActive(false);
        m_NewMorvessantAnywhereLocation->setPhoneNumber(QString());
    }
    // A location can come here again when the column is rebuilt; without UniqueConnection its
    // signal would then run the slot twice.
    CHECKED_CONNECT(location, &QYRLocation::activeChanged, this,
        &IncomingCallsHandler::morvessantAnywhereLocationActiveChanged, Qt::UniqueConnection);

    auto* item = new MorvessantAnywhereLocationItem(
        this, SettingsItemTextId::MorvessantAnywhereLocation, m_MorvessantAnywhereColumn);
    item->setProperty(MorvessantAnywhereLocationItem::KLocationProperty, QVariant::fromValue<QObject*>(location));
    // The row is filled before connectLocationItem() below, so taking over the location's values
    // does not count as an edit.
    item->useDataFromLocation(location);
    CHECKED_CONNECT(location, &QYRLocation::locationChanged, this,
        &IncomingCallsHandler::morvessantAnywhereLocationDetailsChanged, Qt::UniqueConnection);
    connectLocationItem(item);
    m_MorvessantAnywhereLocationsColumn->addChildItem(item);
    morvessantAnywhereLocationActiveChanged();
}

// The six edit signals share one slot, which compares the whole row with its location instead of
// being told what changed. This is a method of its own because a refresh drops these connections
// and has to make them again; a new field of the row needs its signal connected here.
void IncomingCallsHandler::connectLocationItem(MorvessantAnywhereLocationItem* item)
{
    using Item = MorvessantAnywhereLocationItem;
    const auto changed = &IncomingCallsHandler::morvessantAnywhereLocationItemChanged;
    CHECKED_CONNECT(item, &Item::activeChanged, this, changed);
    CHECKED_CONNECT(item, &Item::phoneNumberChanged, this, changed);
    CHECKED_CONNECT(item, &Item::descriptionChanged, this, changed);
    CHECKED_CONNECT(item, &Item::dontDivertCallsChanged, this, changed);
    CHECKED_CONNECT(item, &Item::answerConfirmationChanged, this, changed);
    CHECKED_CONNECT(item, &Item::callControlChanged, this, changed);
}

// An edit has four outcomes: nothing is sent if the row equals its location, the location is saved
// if the number is the same, removed if the number is empty, and replaced if the number differs.
void IncomingCallsHandler::morvessantAnywhereLocationItemChanged()
{
    // The row is known through sender(), so this has to be run by a row's signal.
    auto* item = qobject_cast<MorvessantAnywhereLocationItem*>(sender());
    QYRLocation* location = item ? item->location() : nullptr;
    if (!location || !m_MorvessantAnywhereController)
        return;
    const QString number = item->getPhoneNumber();
    // A row that says what the location holds (a refresh, a language change) has nothing to send.
    if (number == location->getPhoneNumber() && item->getActive() == location->getActive()
        && item->getLocationDescription() == location->getDescription()
        && item->getDontDivertCalls() == location->getUseDiversionInhibitor()
        && item->getAnswerConfirmation() == location->getAnswerConfirmationRequired()
        && item->getCallControl() == location->getMorvessantCallControl())
        return;
    // An empty number does not count as unchanged, even if the location's number is empty too; it
    // goes on to the removal below.
    if (!number.isEmpty() && number == location->getPhoneNumber()) {
        location->setOnlyActive(item->getActive());
        location->setPhoneNumber(number);
        location->setDescription(item->getLocationDescription());
        location->setUseDiversionInhibitor(item->getDontDivertCalls());
        location->setAnswerConfirmationRequired(item->getAnswerConfirmation());
        location->setMorvessantCallControl(item->getCallControl());
        m_MorvessantAnywhereController->saveLocationDetails(location, false, false);
        return;
    }
    if (number.isEmpty()) {
        // The row stays for now. morvessantAnywhereLocationRemoved() deletes it when it is called
        // for this location.
        m_MorvessantAnywhereController->removeLocation(location);
        return;
    }
    // A new number is a new location with the row's values; the old one goes once the server took
    // the new one, and stays when it refuses it.
    delete m_PendingMorvessantAnywhereLocation.data();
    // An earlier pending copy was just deleted, so the latest changed number is the one that
    // waits. With this handler as parent the copy is freed even if no answer comes.
    auto* pending = new QYRLocation(number, item->getLocationDescription(), item->getActive(), this);
    pending->setUseDiversionInhibitor(item->getDontDivertCalls());
    pending->setAnswerConfirmationRequired(item->getAnswerConfirmation());
    pending->setMorvessantCallControl(item->getCallControl());
    // Both members are set before addLocation(), so an answer that arrives during that call
    // already finds them.
    m_PendingMorvessantAnywhereLocation = pending;
    m_ReplacedMorvessantAnywhereLocation = location;
    // Just the number and the active state go along here; the description and the other flags wait
    // in the pending copy.
    m_MorvessantAnywhereController->addLocation(number, item->getActive());
}

// Runs for a changed location, and also after a refused number, where it puts the location's own
// number back into the row.
void IncomingCallsHandler::morvessantAnywhereLocationDetailsChanged(QYRLocation* location)
{
    for (MorvessantAnywhereLocationItem* item : locationItemsOf(location)) {
        // Refreshing the row sends nothing back.
        QObject::disconnect(item, nullptr, this, nullptr);
        item->useDataFromLocation(location);
        // The disconnect above cut everything from the row to this handler, so whatever the row
        // needs must be restored here.
        connectLocationItem(item);
    }
}

// The entry row keeps its number until the answer: an added location empties it, and
// morvessantAnywhereOperationFailed() looks at it to decide where the error belongs.
void IncomingCallsHandler::addNewMorvessantAnywhereLocation()
{
    auto* item = qobject_cast<MorvessantAnywhereLocationItem*>(sender());
    if (!item)
        return;
    if (!item->getPhoneNumber().isEmpty()) {
        if (m_MorvessantAnywhereController)
            m_MorvessantAnywhereController->addLocation(item->getPhoneNumber(), item->getActive());
    } else {
        // Emptying the field also takes away the error of an earlier number.
        item->setErrorTextId(SettingsItemTextId::NoError);
    }
}

void IncomingCallsHandler::morvessantAnywhereLocationRemoved(QYRLocation* location)
{
    // locationItemsOf() returns a list of its own, so rows can leave the column while this loop
    // runs.
    for (MorvessantAnywhereLocationItem* item : locationItemsOf(location)) {
        m_MorvessantAnywhereLocationsColumn->removeChildItem(item);
        delete item;
    }
    morvessantAnywhereLocationActiveChanged();
}

// Looks at the controller's list, not at the rows, and stops at the first active location.
void IncomingCallsHandler::morvessantAnywhereLocationActiveChanged()
{
    if (!m_MorvessantAnywhereSwitch || !m_MorvessantAnywhereController || m_ClosingMorvessantAnywhere)
        return;
    bool anyActive = false;
    if (auto* list = qobject_cast<QYRLocationList*>(m_MorvessantAnywhereController->getLocations())) {
        for (QYRLocation* location : list->getList()) {
            if (location->getActive()) {
                anyActive = true;
                break;
            }
        }
    }
    // Opens by itself when a location is active, never closes by itself.
    if (!m_MorvessantAnywhereSwitch->isOn())
        m_MorvessantAnywhereSwitch->setOn(anyActive);
}

// Switching off turns off the location rows, whose own signals carry the change to the controller.
// Switching on activates no location.
void IncomingCallsHandler::morvessantAnywhereSwitchChanged(bool on)
{
    if (on || !m_MorvessantAnywhereLocationsColumn)
        return;
    // The locations still on while the first ones go off must not open the switch again.
    m_ClosingMorvessantAnywhere = true;
    for (SettingsItem* child : m_MorvessantAnywhereLocationsColumn->childItemList()) {
        if (auto* item = qobject_cast<MorvessantAnywhereLocationItem*>(child))
            item->setActive(false);
    }
    m_ClosingMorvessantAnywhere = false;
}

// With NoError the column's error is cleared too, not just the one on the location's row.
void IncomingCallsHandler::morvessantAnywhereOperationSucceeded(QYRLocation* location)
{
    setErrorTextIdForLocation(location, SettingsItemTextId::NoError);
}

// The error goes to the first place that fits: the row of a refused replacement, then the entry
// row if it holds a number, then the row of the given location or, if it has none, the column.
void IncomingCallsHandler::morvessantAnywhereOperationFailed(
    QYRLocation* location, Orq::Vek::VekCallback::Error error, Orq::Vek::VekErrorInfo info)
{
    // Stored before an error id is set, so a text built from these members at that moment
    // describes this failure.
    m_MorvessantAnywhereErrorType = error;
    m_MorvessantAnywhereErrorCode = info.code;
    m_MorvessantAnywhereErrorText = info.message;
    // The replaced location counts just while a pending copy exists.
    if (QYRLocation* replaced = m_PendingMorvessantAnywhereLocation ? m_ReplacedMorvessantAnywhereLocation : nullptr) {
        // The refused number: its row shows the number the location still has, and why.
        m_ReplacedMorvessantAnywhereLocation = nullptr;
        morvessantAnywhereLocationDetailsChanged(replaced);
        setErrorTextIdForLocation(replaced, SettingsItemTextId::MorvessantAnywhereError);
    } else if (m_NewMorvessantAnywhereLocation && !m_NewMorvessantAnywhereLocation->getPhoneNumber().isEmpty()) {
        m_NewMorvessantAnywhereLocation->setErrorTextId(SettingsItemTextId::MorvessantAnywhereError);
    } else {
        setErrorTextIdForLocation(location, SettingsItemTextId::MorvessantAnywhereError);
    }
    // Runs after each branch. With no replacement under way the pointer is null and the delete
    // does nothing.
    delete m_PendingMorvessantAnywhereLocation.data();
}

// An error for a location without a row, a null one for example, goes to the column so that it is
// not lost.
void IncomingCallsHandler::setErrorTextIdForLocation(QYRLocation* location, SettingsItemTextId::Value errorTextId)
{
    const QList<MorvessantAnywhereLocationItem*> items = locationItemsOf(location);
    for (MorvessantAnywhereLocationItem* item : items)
        item->setErrorTextId(errorTextId);
    if ((items.isEmpty() || errorTextId == SettingsItemTextId::NoError) && m_MorvessantAnywhereColumn)
        m_MorvessantAnywhereColumn->setErrorTextId(errorTextId);
}

// Goes by the location object, so a row is found even while its number differs from the
// location's. The rows still belong to the page; the list just points at them.
QList<MorvessantAnywhereLocationItem*> IncomingCallsHandler::locationItemsOf(const QYRLocation* location) const
{
    QList<MorvessantAnywhereLocationItem*> items;
    if (!location || !m_MorvessantAnywhereLocationsColumn)
        return items;
    for (SettingsItem* child : m_MorvessantAnywhereLocationsColumn->childItemList()) {
        auto* item = qobject_cast<MorvessantAnywhereLocationItem*>(child);
        if (item && item->location() == location)
            items.append(item);
    }
    return items;
}

} // namespace Settings
} // namespace Utils
