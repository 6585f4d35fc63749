/*
 * Builds the switch, the checkbox and the list of numbers that ring along, and passes the user's
 * changes to the controller. The list is rebuilt as a whole from the controller's data after a
 * reported success or failure. An empty entry row at its end takes the next number; while an added
 * number waits for its answer, m_SimultaneousRingAddPending keeps a rebuild from offering another
 * entry row.
 */
#include "incomingcalls.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Settings/Items/simultaneous_ring_detail_item.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>

// The simultaneous-ring part of the incoming-calls page: the numbers that ring with this phone.

namespace Utils {
namespace Settings {

using Orq::Configuration::ConfigId;
using Orq::Controllers::SimultaneousRingController;
using Orq::Controllers::SimultaneousRingDetail;
using Orq::Controllers::SimultaneousRingDetailList;

namespace {

// The page lets the user list up to this many simultaneous-ring numbers.
const int KMaxSimultaneousRingItems = 10;

} // namespace

// The column and the controller must be set before this runs.
void IncomingCallsHandler::addSimultaneuosRingItems()
{
    APP_ASSERT(m_SimultaneousRingColumn && m_SimultaneousRingController);
    m_SimultaneousRingSwitch = new SettingsItem(
        SettingsItemType::SwitchWithColumn, this, SettingsItemTextId::SimultaneousRing, m_SimultaneousRingColumn);
    // Set before the connection, so showing the stored state does not run
    // simultaneousRingSwitchChanged() and send it back.
    m_SimultaneousRingSwitch->setOn(m_SimultaneousRingController->getActive());
    CHECKED_CONNECT(
        m_SimultaneousRingSwitch, &SettingsItem::onChanged, this, &IncomingCallsHandler::simultaneousRingSwitchChanged);
    CHECKED_CONNECT(m_SimultaneousRingController, &SimultaneousRingController::activeChanged, m_SimultaneousRingSwitch,
        &SettingsItem::setOn);

    m_SimultaneousRingSwitch->addChildItem(new SettingsItem(
        SettingsItemType::Label, this, SettingsItemTextId::SimultaneousRingHelpText, m_SimultaneousRingSwitch));

    auto* doNotRing = new SettingsItem(SettingsItemType::Checkbox, this,
        SettingsItemTextId::SimultaneousRingDontRingWhenOnACall, m_SimultaneousRingSwitch);
    // Same order as for the switch: the value first, then the connections in both directions.
    doNotRing->setOn(m_SimultaneousRingController->getDoNotRing());
    CHECKED_CONNECT(
        doNotRing, &SettingsItem::onChanged, m_SimultaneousRingController, &SimultaneousRingController::setDoNotRing);
    CHECKED_CONNECT(
        m_SimultaneousRingController, &SimultaneousRingController::doNotRingChanged, doNotRing, &SettingsItem::setOn);
    m_SimultaneousRingSwitch->addChildItem(doNotRing);

    // Has to exist before addSimultaneousRingDetails(), which asserts on it.
    m_SimultaneousRingNumbersColumn
        = new SettingsItem(SettingsItemType::Column, this, SettingsItemTextId::None, m_SimultaneousRingSwitch);
    m_SimultaneousRingSwitch->addChildItem(m_SimultaneousRingNumbersColumn);
    addSimultaneousRingDetails();
    m_SimultaneousRingColumn->addChildItem(m_SimultaneousRingSwitch);
}

// Deletes the rows and makes them anew, so callers need not know which number changed.
void IncomingCallsHandler::addSimultaneousRingDetails()
{
    APP_ASSERT(m_SimultaneousRingController && m_SimultaneousRingNumbersColumn);
    m_SimultaneousRingNumbersColumn->deleteChildItems();
    const bool showAnswerConfirmation
        = SettingsPage::configurationValue(m_Session, ConfigId::SimultaneousRingAnswerConfirmation);
    if (auto* list = qobject_cast<SimultaneousRingDetailList*>(m_SimultaneousRingController->getLocations())) {
        for (SimultaneousRingDetail* detail : list->getList()) {
            // A detail without a number gets no row and so does not count towards the maximum.
            if (detail->getPhoneNumber().isEmpty())
                continue;
            m_SimultaneousRingNumbersColumn->addChildItem(new SimultaneousRingDetailItem(detail, showAnswerConfirmation,
                this, SettingsItemTextId::SimultaneousRingDetail, m_SimultaneousRingNumbersColumn));
        }
    }
    // The limit is checked against the numbers just listed: with 9 of them the entry row becomes
    // the tenth row, with 10 there is none.
    if (!m_SimultaneousRingAddPending
        && m_SimultaneousRingNumbersColumn->childItemList().size() < KMaxSimultaneousRingItems) {
        // The null detail sets the entry row apart: no listed number stands behind it.
        auto* entry = new SimultaneousRingDetailItem(nullptr, showAnswerConfirmation, this,
            SettingsItemTextId::SimultaneousRingDetail, m_SimultaneousRingNumbersColumn);
        CHECKED_CONNECT(entry, &SimultaneousRingDetailItem::phoneNumberChanged, this,
            &IncomingCallsHandler::addNewSimultaneousRingDetail);
        m_SimultaneousRingNumbersColumn->addChildItem(entry);
    }
}

void IncomingCallsHandler::addNewSimultaneousRingDetail(const QString& phoneNumber)
{
    // An empty number returns before the pending flag is set, so the entry row is not withheld for
    // a request that was not made.
    if (phoneNumber.isEmpty() || !m_SimultaneousRingSwitch || !m_SimultaneousRingController)
        return;
    // Read before the number is added and written back after it, so adding a number leaves the
    // switch as the user had it.
    const bool on = m_SimultaneousRingSwitch->isOn();
    // Set before the call, so a rebuild during it brings no second entry row. Both result slots
    // reset it.
    m_SimultaneousRingAddPending = true;
    m_SimultaneousRingController->addNewLocation(phoneNumber, true);
    m_SimultaneousRingController->setActive(on);
}

// The entry row counts as a child too: alone it makes 1 and nothing is sent, while one number and
// the entry row make 2 and ringing is turned on.
void IncomingCallsHandler::simultaneousRingSwitchChanged(bool on)
{
    if (!m_SimultaneousRingNumbersColumn || !m_SimultaneousRingController)
        return;
    // With no number listed there is nothing to ring along.
    if (!on)
        m_SimultaneousRingController->setActive(false);
    else if (m_SimultaneousRingNumbersColumn->childItemList().size() >= 2)
        m_SimultaneousRingController->setActive(true);
}

void IncomingCallsHandler::simultaneousRingOperationSucceeded()
{
    // Reset before the rebuild, which would otherwise leave out the entry row.
    m_SimultaneousRingAddPending = false;
    addSimultaneousRingDetails();
    if (m_SimultaneousRingColumn)
        m_SimultaneousRingColumn->setErrorTextId(SettingsItemTextId::NoError);
}

void IncomingCallsHandler::simultaneousRingOperationFailed(
    Orq::Vek::VekCallback::Error error, Orq::Vek::VekErrorInfo info)
{
    // Kept before the error id is set below, so a text built from these members describes this
    // failure.
    m_SimultaneousRingErrorType = error;
    m_SimultaneousRingErrorCode = info.code;
    m_SimultaneousRingErrorText = info.message;
    // A refused number is not coming; the entry row comes back so the user can correct it.
    m_SimultaneousRingAddPending = false;
    addSimultaneousRingDetails();
    if (m_SimultaneousRingColumn)
        m_SimultaneousRingColumn->setErrorTextId(SettingsItemTextId::SimultaneousRingError);
}

// Anywhere locations.

} // namespace Settings
} // namespace Utils
