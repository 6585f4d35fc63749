// The availability rules of the Services page.
#include "services_page_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Menu/session_state_watcher_enabler.h"
#include "Utils/Settings/Helpers/server_error_text.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_section.h"

#include <Orq/Models/PresenceRules.h>
#include <Orq/Services/PresenceRulesData.h>
#include <Orq/Services/PresenceRulesHandler.h>

#include <QRegExp>

namespace Utils {
namespace Settings {

namespace {

using Orq::Services::PresenceRulesData;
using Orq::Services::PresenceRulesHandler;
using Id = SettingsItemTextId;

// The item ids of one availability state's rule.
struct RuleIds
{
    // Compared with the number from PresenceRulesData::state(); idsOfState finds the row by it.
    Orq::Presence::IMPState state;
    Id::Value group;
    Id::Value noRule;
    Id::Value forward;
    // Also the key under which m_ForwardToNumbers keeps the number entered for this state.
    Id::Value number;
    Id::Value silent;
};

// No id occurs twice, which lets ruleItem tell an item's kind without knowing the state. A further
// state needs more than a row: its title goes into presenceRulesDescription, and its number id
// into getText and setText.
const RuleIds KRuleIds[] = {
    {Orq::Presence::IMPStateAvailable, Id::PresenceRuleAvailable, Id::PresenceRuleAvailableNoRules,
        Id::PresenceRuleAvailableForwardTo, Id::PresenceRuleAvailableForwardToSetNumber,
        Id::PresenceRuleAvailableSilentAlertMode},
    {Orq::Presence::IMPStateAway, Id::PresenceRuleAway, Id::PresenceRuleAwayNoRules, Id::PresenceRuleAwayForwardTo,
        Id::PresenceRuleAwayForwardToSetNumber, Id::PresenceRuleAwaySilentAlertMode},
    {Orq::Presence::IMPStateBusy, Id::PresenceRuleBusy, Id::PresenceRuleBusyNoRules, Id::PresenceRuleBusyForwardTo,
        Id::PresenceRuleBusyForwardToSetNumber, Id::PresenceRuleBusySilentAlertMode},
    {Orq::Presence::IMPStateOffline, Id::PresenceRuleOffline, Id::PresenceRuleOfflineNoRules,
        Id::PresenceRuleOfflineForwardTo, Id::PresenceRuleOfflineForwardToSetNumber,
        Id::PresenceRuleOfflineSilentAlertMode},
};

// Null for a state that has no row, so callers test or assert the result.
const RuleIds* idsOfState(int state)
{
    for (const RuleIds& ids : KRuleIds) {
        if (ids.state == state)
            return &ids;
    }
    return nullptr;
}

// The kind of an item id within its rule: which of the fields of RuleIds it is.
enum class RuleItem { None, Group, NoRule, Forward, Number, Silent };

// Gives the same kind for the matching items of all four states. None stands for an id outside the
// table, by which presenceRulesDescription knows that the item belongs to another section.
RuleItem ruleItem(Id::Value textId)
{
    for (const RuleIds& ids : KRuleIds) {
        if (textId == ids.group)
            return RuleItem::Group;
        if (textId == ids.noRule)
            return RuleItem::NoRule;
        if (textId == ids.forward)
            return RuleItem::Forward;
        if (textId == ids.number)
            return RuleItem::Number;
        if (textId == ids.silent)
            return RuleItem::Silent;
    }
    return RuleItem::None;
}

bool checkedForRule(Id::Value textId, int action)
{
    switch (ruleItem(textId)) {
    case RuleItem::NoRule:
        // OtherAction has no radio button of its own and is shown as no rule. Each of the four
        // actions named here thus checks one button of a group: SilentAlertMode gives false,
        // false, true for no rule, forward and silent.
        return action == PresenceRulesData::NoAction || action == PresenceRulesData::OtherAction;
    case RuleItem::Forward:
        return action == PresenceRulesData::ForwardToNumber;
    case RuleItem::Silent:
        return action == PresenceRulesData::SilentAlertMode;
    default:
        return false;
    }
}

// An address of the sip, sips or tel scheme, or a dial string of digits, "*", "#" and "-".
const QRegExp KForwardNumberValidator(
    QStringLiteral("(^(sip|sips|tel):([a-zA-Z0-9@.+;=\\-]*)|[+]?[\\d*#-])*"), Qt::CaseSensitive, QRegExp::RegExp);

} // namespace

QList<SettingsItemTextId::Value> ServicesPageHandler::presenceRuleStateToSubItemTextIds(int state)
{
    // Built once, on the first call. The order within a list is the order in which
    // addPresenceRuleGroup lays out the radio buttons.
    static const QHash<int, QList<Id::Value>> lists = [] {
        QHash<int, QList<Id::Value>> built;
        for (const RuleIds& ids : KRuleIds)
            built.insert(ids.state, {ids.noRule, ids.forward, ids.silent});
        return built;
    }();
    const auto found = lists.constFind(state);
    // A state outside the table trips the check and gives an empty list, so callers that loop over
    // it do nothing.
    if (found == lists.constEnd()) {
        APP_CHECK(false);
        return {};
    }
    return *found;
}

void ServicesPageHandler::populatePresenceRules(SettingsSection* section, QObject* itemParent)
{
    m_PresenceRulesHandler = new PresenceRulesHandler(m_Session, this);
    CHECKED_CONNECT(m_PresenceRulesHandler.data(), &PresenceRulesHandler::transactionStateChanged, this,
        &ServicesPageHandler::presenceRulesTransactionStateChanged);
    // Queued because presenceRulesTransactionStateChanged emits this signal while the handler is
    // still reporting its last transaction. The new request starts after that report has returned
    // to the event loop.
    CHECKED_CONNECT(this, &ServicesPageHandler::requestPresenceRules, m_PresenceRulesHandler.data(),
        &PresenceRulesHandler::requestPresenceRules, Qt::QueuedConnection);
    // The groups below are built from the model's list before the server has answered; the
    // Received state later brings its rules into the same items.
    m_PresenceRulesHandler->resetModel();
    auto* model = qobject_cast<Orq::Models::PresenceRules*>(m_PresenceRulesHandler->getModel());
    APP_ASSERT(model);

    auto* column = new SettingsItem(SettingsItemType::Column, this, Id::PresenceRulesHelpText, itemParent);
    m_PresenceRulesColumn = column;
    column->setEnabled(m_XmppStateEnabler && m_XmppStateEnabler->isSessionEnabled());
    if (m_XmppStateEnabler)
        m_XmppStateEnabler->connectObject(column);
    // Connected after the column has got its first state, so building the page sends no request.
    // Later the rules are fetched again when the column becomes enabled; when it is disabled the
    // slot returns early.
    CHECKED_CONNECT(column, &SettingsItem::enabledChanged, this, &ServicesPageHandler::sendPresenceRulesRequest);
    section->addItem(column);
    column->addChildItem(new SettingsItem(SettingsItemType::Label, this, Id::PresenceRulesHelpText, itemParent));

    for (PresenceRulesData* rule : model->list())
        addPresenceRuleGroup(rule, itemParent);
}

void ServicesPageHandler::addPresenceRuleGroup(PresenceRulesData* rule, QObject* itemParent)
{
    const QList<Id::Value> radioIds = presenceRuleStateToSubItemTextIds(rule->state());
    const int action = rule->action();
    const RuleIds* ids = idsOfState(rule->state());
    APP_CHECK(ids);
    auto* group = new SettingsItem(
        SettingsItemType::RadioButtonGroup, this, ids ? ids->group : Id::PresenceRulesHelpText, itemParent);
    m_PresenceRulesColumn->addChildItem(group);

    for (Id::Value radioId : radioIds) {
        const bool forward = ruleItem(radioId) == RuleItem::Forward;
        auto* radio = new SettingsItem(
            forward ? SettingsItemType::RadioButtonWithEdit : SettingsItemType::RadioButton, this, radioId, group);
        // Filed by id for both directions: a received rule finds its items through it, and
        // presenceRuleChanged finds the id of the item that changed.
        m_PresenceRuleItems.insert(radioId, radio);
        const bool checked = checkedForRule(radioId, action);
        if (forward && ids) {
            auto* number = new SettingsItem(SettingsItemType::InputField, this, ids->number, radio);
            // The number can be edited while its radio button is on; the connection to onChanged
            // below keeps it so.
            number->setEnabled(checked);
            // A field counts as on, so that a change of its number is sent.
            number->setOn(true);
            // Set before valueChanged is connected, so filling in the rule's number does not count
            // as an edit.
            number->setValue(rule->param());
            number->setValidatorRegExp(KForwardNumberValidator);
            CHECKED_CONNECT(number, &SettingsItem::valueChanged, this, &ServicesPageHandler::presenceRuleChanged);
            radio->addChildItem(number);
            m_PresenceRuleItems.insert(ids->number, number);
            CHECKED_CONNECT(radio, &SettingsItem::onChanged, number, &SettingsItem::setEnabled);
        }
        // Stands between the two connections to onChanged: a change made here still reaches the
        // number field, connected above, but not presenceRuleChanged, connected below. Moved
        // further down, building the page could look like a choice by the user.
        radio->setOn(checked);
        CHECKED_CONNECT(radio, &SettingsItem::onChanged, this, &ServicesPageHandler::presenceRuleChanged);
        group->addChildItem(radio);
    }
}

void ServicesPageHandler::sendPresenceRulesRequest()
{
    // Called on activation and when the column's enabled state changes, in either order, so the
    // conditions are tested here: an active page, a column that is there and enabled, and a
    // handler.
    if (!m_Active || !m_PresenceRulesColumn || !m_PresenceRulesColumn->isEnabled() || !m_PresenceRulesHandler)
        return;
    // Busy from here until Received or Failed. Meanwhile presenceRuleChanged ignores the items.
    m_PresenceRulesColumn->setWaiting(true);
    m_PresenceRulesHandler->requestPresenceRules();
}

void ServicesPageHandler::presenceRulesTransactionStateChanged()
{
    if (!m_PresenceRulesColumn || !m_PresenceRulesHandler)
        return;
    auto* model = qobject_cast<Orq::Models::PresenceRules*>(m_PresenceRulesHandler->getModel());
    switch (m_PresenceRulesHandler->transactionState()) {
    // The column stays busy after a successful store: the rules are requested again, and the
    // Received that follows ends the waiting with what the server now holds.
    case PresenceRulesHandler::Stored:
        m_PresenceRulesStoring = false;
        m_PresenceRulesColumn->setErrorTextId(Id::NoError);
        emit requestPresenceRules();
        break;
    case PresenceRulesHandler::Received:
        // A model of another type gives an empty list, so the loop is skipped but the waiting
        // below still ends.
        for (PresenceRulesData* rule : model ? model->list() : QList<PresenceRulesData*>()) {
            const RuleIds* ids = idsOfState(rule->state());
            for (Id::Value radioId : presenceRuleStateToSubItemTextIds(rule->state())) {
                if (ruleItem(radioId) == RuleItem::Forward && ids) {
                    if (SettingsItem* number = m_PresenceRuleItems.value(ids->number)) {
                        number->setValue(rule->param());
                        // Number field and radio button point to the same rule object. The entries
                        // are renewed with each answer, and presenceRuleChanged has no rule to
                        // change before the first one.
                        m_PresenceRuleData.insert(number, rule);
                    }
                }
                if (SettingsItem* radio = m_PresenceRuleItems.value(radioId)) {
                    radio->setOn(checkedForRule(radioId, rule->action()));
                    m_PresenceRuleData.insert(radio, rule);
                }
            }
        }
        // Must come after the loop. Setting the items above can raise their change signals, and
        // the busy state is what keeps presenceRuleChanged from sending the received rules back.
        m_PresenceRulesColumn->setWaiting(false);
        break;
    case PresenceRulesHandler::Failed:
        // Shown rather than left busy: the user sees that the change did not take, and the
        // items go back to what the server holds.
        m_PresenceRulesColumn->setErrorTextId(Id::PresenceRulesUpdateFailed);
        // After a failed store the rules are fetched again and the column stays busy. The flag is
        // cleared first: should that fetch fail too, the other branch ends the waiting instead of
        // asking on and on. Received leaves the error text in place; Stored clears it.
        if (m_PresenceRulesStoring) {
            m_PresenceRulesStoring = false;
            emit requestPresenceRules();
        } else {
            m_PresenceRulesColumn->setWaiting(false);
        }
        break;
    default:
        break;
    }
}

void ServicesPageHandler::presenceRuleChanged()
{
    if (m_PresenceRulesColumn && m_PresenceRulesColumn->isWaiting()) {
        APP_LOG(2) << "Not going to send rules since we are applying received rules";
        return;
    }
    // The item is known just as the sender of the signal, so this slot works through a connection;
    // in a plain call sender() would be null and the assertion would fail.
    auto* item = qobject_cast<SettingsItem*>(sender());
    APP_ASSERT(item);
    if (!item->isOn()) {
        APP_LOG(2) << "item is not on so we don't need to change anything since some other item was set on and we "
                      "handle that";
        return;
    }
    // A search by value through at most sixteen entries: three radio buttons and a number for each
    // of four states.
    const Id::Value textId = m_PresenceRuleItems.key(item, Id::None);
    // Null before the first Received, and also when the rule object has been deleted since, as the
    // map holds QPointers. There is then nothing to change.
    PresenceRulesData* rule = m_PresenceRuleData.value(item);
    if (!rule)
        return;
    const RuleIds* ids = idsOfState(rule->state());
    APP_ASSERT(ids);
    // Taken from what setText has stored, not from the item, since the sender may be a radio
    // button.
    const QString number = m_ForwardToNumbers.value(ids->number);

    int action = PresenceRulesData::NoAction;
    bool send = true;
    switch (ruleItem(textId)) {
    case RuleItem::NoRule:
        action = PresenceRulesData::NoAction;
        break;
    case RuleItem::Silent:
        action = PresenceRulesData::SilentAlertMode;
        break;
    case RuleItem::Forward:
    case RuleItem::Number:
        action = PresenceRulesData::ForwardToNumber;
        // Forwarding without a number is held back. Choosing "Forward to" with an empty field
        // sends nothing; once "123" is entered, the number field calls this slot and the rule goes
        // out with action and number together.
        send = !number.isEmpty();
        break;
    default:
        APP_ASSERT(false);
    }
    // A choice that changes nothing is not sent: a rule that already forwards to "123" stays
    // untouched when the same number comes again. A change of either action or number is enough.
    if (send && (action != rule->action() || rule->param() != number)) {
        m_PresenceRulesColumn->setWaiting(true);
        // The action is set before hasParam is asked, so the answer is given with the new action
        // in place.
        rule->setAction(action);
        if (rule->hasParam())
            rule->setParam(number);
        // Set before the call, so that a failure reported while it still runs already counts as a
        // failed store and brings the server's rules back.
        m_PresenceRulesStoring = true;
        m_PresenceRulesHandler->setPresenceRules();
        return;
    }
    APP_LOG(2) << "no action was set, possibly enabled forward to number but there is no number yet";
}

QString ServicesPageHandler::presenceRulesDescription(const SettingsItem& item, bool& known) const
{
    // True unless the last default takes it back. The column can so return an empty text and still
    // end the search in getDescriptionText.
    known = true;
    switch (item.getTextId()) {
    case Id::PresenceRulesHelpText:
        // The column's text is drawn by its label.
        if (item.getType() == SettingsItemType::Column)
            return QString();
        return tr("You can choose actions to trigger when your availability changes. These automatic changes will "
                  "only happen if you have not set these actions manually elsewhere.");
    case Id::PresenceRuleAvailable:
        return tr("Available");
    case Id::PresenceRuleAway:
        return tr("Away");
    case Id::PresenceRuleBusy:
        return tr("Busy");
    case Id::PresenceRuleOffline:
        return tr("Offline");
    default:
        break;
    }
    // The items within a group read the same for all four states, so their kind is enough; the
    // titles above differ by state.
    switch (ruleItem(item.getTextId())) {
    case RuleItem::NoRule:
        return tr("No rules");
    case RuleItem::Forward:
        return tr("Forward to");
    case RuleItem::Number:
        return tr("Set number");
    case RuleItem::Silent:
        return tr("Silent alert mode");
    default:
        known = false;
        return QString();
    }
}

// Serves the whole page, so the publishing error of the queues is answered here beside that of the
// rules.
QString ServicesPageHandler::getErrorText(const SettingsItem& item, bool quiet) const
{
    switch (item.getErrorTextId()) {
    case Id::PresenceRulesUpdateFailed: {
        if (!m_PresenceRulesHandler)
            return QString();
        // getError fills code and text by reference and returns the kind of error. The code goes
        // into the generic text handed over last: 503 gives "Error Code: 503".
        int code = 0;
        QString text;
        const int kind = m_PresenceRulesHandler->getError(code, text);
        return serverErrorText(
            kind, text, tr("Error Code: %1", "ERROR DESCRIPTION GENERIC NETWORK ERROR with Error Code: %1").arg(code));
    }
    case Id::QueuesPublishFailed:
        return tr("Error: There was an error saving your changes. Please try again later or contact your system "
                  "administrator",
            "ERROR");
    default:
        textIdAssertion(quiet, Q_FUNC_INFO, item.getErrorTextId());
        return QString();
    }
}

} // namespace Settings
} // namespace Utils
