// The call-centre agent state and queues of the Services page.
#include "services_page_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Services/CallCenterAgentHandler.h>
#include <Orq/Services/CallCenterAgentQueue.h>

namespace Utils {
namespace Settings {

namespace {

using Orq::Services::CallCenterAgentHandler;
using Orq::Services::CallCenterAgentQueue;
using Id = SettingsItemTextId;

// Dynamic property under which the items of a queue row carry their queue. addCallCenterAgentItems
// writes it and queueOf reads it, so both must use the same name.
const char KQueueProperty[] = "queue";
// Must match the "%1: %2" pattern of the reason keys, because uploadCallCenterDetails cuts a key
// at this text to separate state from reason.
const QString KReasonSeparator = QStringLiteral(": ");

} // namespace

// Returns null when the item carries no queue or when its queue has since been deleted, because
// the property holds a QPointer that clears itself. Callers have to check the result.
CallCenterAgentQueue* ServicesPageHandler::queueOf(const SettingsItem& item)
{
    const QVariant queue = item.property(KQueueProperty);
    return qobject_cast<CallCenterAgentQueue*>(queue.value<QPointer<CallCenterAgentQueue>>().data());
}

void ServicesPageHandler::populateQueues(SettingsSection* section, QObject* itemParent)
{
    m_CallCenterAgentHandler = m_Session->callCenterAgentHandler();
    CallCenterAgentHandler* handler = m_CallCenterAgentHandler;
    if (!handler)
        return;

    auto* column = new SettingsItem(SettingsItemType::Column, this, Id::ShowQueuesWindow, itemParent);
    m_QueuesColumn = column;
    // The starting state is set and the enabler attached before enabledChanged is connected, so
    // neither step triggers sendCallCenterAgentDetailsRequest. The first fetch comes from
    // callCenterServiceAssigned instead.
    column->setEnabled(m_NetworkEnabler && m_NetworkEnabler->isSessionEnabled());
    if (m_NetworkEnabler)
        m_NetworkEnabler->connectObject(column);
    CHECKED_CONNECT(
        column, &SettingsItem::enabledChanged, this, &ServicesPageHandler::sendCallCenterAgentDetailsRequest);
    section->addItem(column);
    column->setWaiting(true);

    // The answers are connected before the fetch further down, so none is missed. The list has to
    // arrive before the names, which are matched against it, and allQueueNamesReceived then builds
    // the items from both.
    CHECKED_CONNECT(
        handler, &CallCenterAgentHandler::callCenterQueuesParsed, this, &ServicesPageHandler::callCenterQueuesReceived);
    CHECKED_CONNECT(handler, &CallCenterAgentHandler::callCenterAgentQueueNameReceived, this,
        &ServicesPageHandler::callCenterQueueNameReceived);
    CHECKED_CONNECT(
        handler, &CallCenterAgentHandler::allQueueNamesReceived, this, &ServicesPageHandler::addCallCenterAgentItems);
    CHECKED_CONNECT(handler, &CallCenterAgentHandler::callCenterAgentDataPublished, this,
        &ServicesPageHandler::callCenterAgentDataPublished);
    // With the service already assigned there is nothing to wait for, so the slot is called
    // directly; otherwise the column stays waiting until the signal comes.
    if (handler->isServiceAssigned())
        callCenterServiceAssigned(true);
    else
        CHECKED_CONNECT(handler, &CallCenterAgentHandler::callCenterServiceAssigned, this,
            &ServicesPageHandler::callCenterServiceAssigned);
}

// With true this starts the fetch. With false, or when the handler is gone, the column is removed;
// deleteLater postpones that to the event loop, so callers further up the stack still find it
// intact.
void ServicesPageHandler::callCenterServiceAssigned(bool assigned)
{
    if (assigned && m_CallCenterAgentHandler) {
        m_CallCenterAgentHandler->fetchCallCenterAgentDetails();
        return;
    }
    if (m_QueuesColumn)
        m_QueuesColumn->deleteLater();
}

void ServicesPageHandler::sendCallCenterAgentDetailsRequest()
{
    // enabledChanged fires in both directions, so a column that has just been disabled stops here,
    // as does a page that is not active.
    if (!m_Active || !m_QueuesColumn || !m_QueuesColumn->isEnabled() || !m_CallCenterAgentHandler)
        return;
    m_QueuesColumn->setWaiting(true);
    m_CallCenterAgentHandler->fetchCallCenterAgentDetails();
}

void ServicesPageHandler::callCenterQueuesReceived(QList<CallCenterAgentQueue*> queues)
{
    // Deleting the old queues clears the QPointers held by rows still on display, so queueOf gives
    // null for them until addCallCenterAgentItems rebuilds the rows.
    qDeleteAll(m_Queues);
    m_Queues = queues;
    // Ours from now on, also when the service goes before the page.
    for (CallCenterAgentQueue* queue : qAsConst(m_Queues))
        queue->setParent(this);
}

void ServicesPageHandler::callCenterQueueNameReceived(QString queueServiceId, QString queueName)
{
    // The first queue with this service id takes the name; a name for an unknown id is dropped.
    for (CallCenterAgentQueue* queue : qAsConst(m_Queues)) {
        if (queue->getServiceUserId() == queueServiceId) {
            queue->setQueueName(queueName);
            return;
        }
    }
}

// Rebuilds the column from m_Queues and the handler's current state. It runs after every complete
// answer, so it must first remove what an earlier run added.
void ServicesPageHandler::addCallCenterAgentItems()
{
    SettingsItem* column = m_QueuesColumn;
    CallCenterAgentHandler* handler = m_CallCenterAgentHandler;
    APP_ASSERT(m_QueuesColumn && m_CallCenterAgentHandler);

    // The loop walks a copy of the list, so taking children out of the column does not disturb the
    // indexes.
    const QList<SettingsItem*> old = column->childItemList();
    for (int index = old.size() - 1; index >= 0; --index) {
        column->removeChildItem(old.at(index));
        delete old.at(index);
    }
    column->setErrorTextId(Id::NoError);

    if (!handler->getIsOnlyBasicAgent()) {
        // Has to come before the search below, since m_SelectedAgentState is an index into the
        // list rebuilt here.
        updateAgentStates();
        QString status = handler->getCurrentACDStatus();
        const QString code = handler->getCurrentACDUnavailableCode();
        // With a reason code the status is written like the keys from updateAgentStates, or the
        // search would not find it: status "Busy" with a code described as "Lunch" becomes "Busy:
        // Lunch".
        if (!code.isEmpty())
            status = QStringLiteral("%1: %2").arg(status, handler->getACDUnavailableCodes().value(code));
        for (int index = 0; index < m_AgentStates.size(); ++index) {
            if (m_AgentStates.at(index).key == status) {
                m_SelectedAgentState = index;
                break;
            }
        }
        auto* states = new SettingsItem(SettingsItemType::DropDown, this, Id::QueuesStates, column);
        CHECKED_CONNECT(states, &SettingsItem::valueChanged, this, &ServicesPageHandler::queuesStateChanged);
        column->addChildItem(states);
        auto* statusLabel = new SettingsItem(SettingsItemType::Label, this, Id::QueuesStatusText, column);
        // Signal to signal: when queuesStateChanged emits the new text, the label announces a
        // changed description without a slot in between.
        CHECKED_CONNECT(
            this, &ServicesPageHandler::queuesStatusChanged, statusLabel, &SettingsItem::descriptionChanged);
        column->addChildItem(statusLabel);
    }

    if (m_Queues.isEmpty()) {
        column->addChildItem(new SettingsItem(SettingsItemType::Label, this, Id::NoQueuesAssigned, column));
    } else {
        auto* container = new SettingsItem(SettingsItemType::Column, this, Id::None, column);
        for (CallCenterAgentQueue* queue : qAsConst(m_Queues)) {
            // The queue travels as a QPointer because callCenterQueuesReceived may delete it while
            // the row still exists.
            const QVariant queueProperty = QVariant::fromValue(QPointer<CallCenterAgentQueue>(queue));
            auto* row = new SettingsItem(SettingsItemType::SideBySideItems, this, Id::None, container);
            auto* name = new SettingsItem(SettingsItemType::Label, this, Id::QueuesLineName, row);
            name->setWidthRatio(0.7);
            name->setProperty(KQueueProperty, queueProperty);
            row->addChildItem(name);
            auto* membership = new SettingsItem(SettingsItemType::DropDown, this, Id::QueuesLineAvailability, row);
            membership->setWidthRatio(0.3);
            // A queue that does not allow logging off shows its membership but does not let the
            // user change it.
            membership->setEnabled(queue->getIsLogOffAllowed());
            membership->setProperty(KQueueProperty, queueProperty);
            // Changing one membership uploads the agent state and all queues together, as there is
            // no upload for a single queue here.
            CHECKED_CONNECT(
                membership, &SettingsItem::valueChanged, this, &ServicesPageHandler::uploadCallCenterDetails);
            row->addChildItem(membership);
            container->addChildItem(row);
        }
        column->addChildItem(container);
    }
    column->setWaiting(false);
}

// Rebuilds the choices; each entry holds a key for the server side, a translated label and a
// translated description. The order matters, because the selection is stored as an index.
void ServicesPageHandler::updateAgentStates()
{
    CallCenterAgentHandler* handler = m_CallCenterAgentHandler;
    APP_ASSERT(handler);
    m_AgentStates.clear();
    const QString unavailable = tr("Unavailable");
    m_AgentStates.append({CallCenterAgentHandler::sACDStateSignIn, tr("Sign-In"),
        tr("You have signed in, but are not yet ready to receive calls.")});
    m_AgentStates.append(
        {CallCenterAgentHandler::sACDStateAvailable, tr("Available"), tr("You are ready to receive calls.")});
    // When a reason is required the plain entry is left out, which shifts the rest: wrap-up moves
    // from index 3 to 2, sign-out from 4 to 3, and the reasons start at 4 instead of 5.
    if (!handler->getAgentUnavailableCodesRequired())
        m_AgentStates.append(
            {CallCenterAgentHandler::sACDStateUnavailable, unavailable, tr("You are not available to receive calls.")});
    m_AgentStates.append({CallCenterAgentHandler::sACDStateWrapUp, tr("Wrap-Up"),
        tr("You are wrapping up and not available to receive calls.")});
    m_AgentStates.append({CallCenterAgentHandler::sACDStateSignOut, tr("Sign-Out"),
        tr("You are signed out and will not receive calls.")});
    const QMap<QString, QString> reasons = handler->getACDUnavailableCodes();
    // Iterating a QMap yields its values, here the descriptions, sorted by their codes.
    for (const QString& reason : reasons) {
        // The key uses the untranslated state constant while label and description are translated,
        // so matching and uploading do not depend on the interface language.
        m_AgentStates.append({QStringLiteral("%1: %2").arg(CallCenterAgentHandler::sACDStateUnavailable, reason),
            tr("%1: %2").arg(unavailable, reason),
            tr("%1: %2").arg(tr("You are not available to receive calls"), reason)});
    }
}

QString ServicesPageHandler::statusDescription() const
{
    return m_SelectedAgentState >= 0 && m_SelectedAgentState < m_AgentStates.size()
        ? m_AgentStates.at(m_SelectedAgentState).description
        : QString();
}

// Reads m_SelectedAgentState, so the new index must be stored before valueChanged fires. The
// description changes at once, without waiting for the server's answer.
void ServicesPageHandler::queuesStateChanged()
{
    emit queuesStatusChanged(statusDescription());
    uploadCallCenterDetails();
}

// Splits the selected key into state and reason code and sends them with the whole queue list. The
// column waits until callCenterAgentDataPublished; with no valid selection, state and reason go
// out empty.
void ServicesPageHandler::uploadCallCenterDetails()
{
    CallCenterAgentHandler* handler = m_CallCenterAgentHandler;
    APP_ASSERT(m_CallCenterAgentHandler && m_QueuesColumn);
    m_QueuesColumn->setWaiting(true);
    QString state;
    QString reason;
    if (m_SelectedAgentState >= 0 && m_SelectedAgentState < m_AgentStates.size())
        state = m_AgentStates.at(m_SelectedAgentState).key;
    if (!state.isEmpty()) {
        // The first separator counts, so a description may itself contain one. For "Busy: Lunch"
        // the separator is at 4, the description starts at 4 + 2 = 6, and the state is the first 4
        // characters.
        const int separator = state.indexOf(KReasonSeparator);
        if (separator < 0) {
            if (state == CallCenterAgentHandler::sACDStateUnavailable)
                reason = handler->getDefaultUnavailableReason();
        } else {
            const QString description = state.mid(separator + KReasonSeparator.size());
            const QMap<QString, QString> codes = handler->getACDUnavailableCodes();
            // The key holds only the description, so the code is looked up backwards. If two codes
            // share a description, the lower one in map order is sent; if none matches, the reason
            // stays empty.
            for (auto code = codes.cbegin(); code != codes.cend(); ++code) {
                if (code.value() == description) {
                    reason = code.key();
                    break;
                }
            }
            state = state.left(separator);
        }
    }
    handler->putCallCenterAgentDetails(state, reason, m_Queues);
}

// Ends the wait on success and failure alike; a success also clears the error of an earlier failed
// upload.
void ServicesPageHandler::callCenterAgentDataPublished(bool success)
{
    APP_ASSERT(m_QueuesColumn);
    m_QueuesColumn->setWaiting(false);
    m_QueuesColumn->setErrorTextId(success ? Id::NoError : Id::QueuesPublishFailed);
}

QString ServicesPageHandler::queuesDescription(const SettingsItem& item, bool& known) const
{
    // Tells the caller whether the id belongs to the queue items, since an empty string is also a
    // valid answer for several of them.
    known = true;
    switch (item.getTextId()) {
    case Id::ShowQueuesWindow:
        // Shown as the column's caption it would read as a command; the section header names it.
        return QString();
    case Id::NoQueuesAssigned:
        return tr("No queues assigned");
    case Id::QueuesStates:
    case Id::QueuesLineAvailability:
        return QString();
    case Id::QueuesStatusText:
        return statusDescription();
    case Id::QueuesLineName: {
        const CallCenterAgentQueue* queue = queueOf(item);
        if (!queue)
            return QString();
        // Until callCenterQueueNameReceived has supplied a name, the service id stands in for it.
        const QString name = queue->getQueueName().isEmpty() ? queue->getServiceUserId() : queue->getQueueName();
        return name + QLatin1Char('\n') + Utils::StringHelper::phoneNumberText(queue->getPhoneNumber());
    }
    default:
        known = false;
        return QString();
    }
}

} // namespace Settings
} // namespace Utils
