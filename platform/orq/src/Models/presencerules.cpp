/*
 * Keeps presence rules, shows them as a list model and exchanges them with a simulated server.
 * PresenceRulesHandler turns the model's rules into requests and the answers back into rule
 * values. The server queues each request and answers later, from a timer or on demand, so a caller
 * learns the outcome from transactionStateChanged() and getError(), not from a return value. A
 * fetch fills in only rules already in the model, which resetModel() makes.
 */
#include <Orq/Models/PresenceRules.h>
#include <Orq/Services/PresenceRulesData.h>
#include <Orq/Services/PresenceRulesHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/PresenceRulesServer.h>

#include <QTimer>

#include "orqlog.h"

namespace Orq {

namespace Services {

PresenceRulesData::PresenceRulesData(
    Presence::IMPState state, PresenceAction action, const QString& param, QObject* parent)
    : QObject(parent)
    , m_State(state)
    , m_Action(action)
    , m_Param(param)
{
}

// A number outside the range from NoAction to OtherAction becomes OtherAction, so the cast never
// makes a value beyond that range.
void PresenceRulesData::setAction(int action)
{
    m_Action = action >= NoAction && action <= OtherAction ? PresenceAction(action) : OtherAction;
}

namespace {

const Presence::IMPState KRuleStates[]
    = {Presence::IMPStateAvailable, Presence::IMPStateAway, Presence::IMPStateBusy, Presence::IMPStateOffline};

} // namespace

PresenceRulesHandler::PresenceRulesHandler(Sessions::SessionManagerBase* session, QObject* parent)
    : QObject(parent)
    , m_Server(session ? session->presenceRulesServer() : nullptr)
    , m_Model(new Models::PresenceRules(this))
{
}

PresenceRulesHandler::~PresenceRulesHandler() = default;

// Makes new rule objects with the model as parent; setList() then schedules the former ones for
// deletion, so pointers to them must not be kept past this call.
void PresenceRulesHandler::resetModel()
{
    QList<PresenceRulesData*> rules;
    for (Presence::IMPState state : KRuleStates)
        rules.append(new PresenceRulesData(state, PresenceRulesData::NoAction, QString(), m_Model));
    m_Model->setList(rules);
}

QAbstractItemModel* PresenceRulesHandler::getModel() const
{
    return m_Model;
}

int PresenceRulesHandler::getError(int& code, QString& text) const
{
    code = m_ErrorCode;
    text = m_ErrorText;
    return m_ErrorKind;
}

void PresenceRulesHandler::requestPresenceRules()
{
    if (!m_Server) {
        fail(Simulation::PresenceRulesServer::KErrorNetwork, 0, QString());
        return;
    }
    setTransactionState(InProgress);
    m_Server->fetch(this, [this](const Simulation::PresenceRulesServer::Answer& answer) {
        if (answer.errorKind) {
            fail(answer.errorKind, answer.errorCode, answer.errorText);
            return;
        }
        // The rule objects stay the same, so that whoever holds one sees the received values.
        for (const Simulation::PresenceRule& received : answer.rules) {
            // Matched by state: a received state the model lacks is dropped, and a rule the answer
            // does not mention keeps its values.
            for (PresenceRulesData* rule : m_Model->list()) {
                if (rule->state() == received.state) {
                    rule->setAction(received.action);
                    rule->setParam(received.param);
                }
            }
        }
        // Setting the same list again resets the model, so views read the new values; no rule is
        // deleted, since each is in the new list too.
        m_Model->setList(m_Model->list());
        setTransactionState(Received);
    });
}

void PresenceRulesHandler::setPresenceRules()
{
    if (!m_Server) {
        fail(Simulation::PresenceRulesServer::KErrorNetwork, 0, QString());
        return;
    }
    // Copied now, so edits made while the request waits do not reach it.
    QList<Simulation::PresenceRule> rules;
    for (const PresenceRulesData* rule : m_Model->list())
        rules.append({rule->state(), rule->action(), rule->param()});
    setTransactionState(InProgress);
    m_Server->store(rules, this, [this](const Simulation::PresenceRulesServer::Answer& answer) {
        if (answer.errorKind) {
            fail(answer.errorKind, answer.errorCode, answer.errorText);
            return;
        }
        m_ErrorKind = 0;
        m_ErrorCode = 0;
        m_ErrorText.clear();
        setTransactionState(Stored);
    });
}

void PresenceRulesHandler::setTransactionState(TransactionState state)
{
    m_TransactionState = state;
    emit transactionStateChanged();
}

// Stores the error before the state changes, so that a listener to transactionStateChanged() reads
// the right values from getError().
void PresenceRulesHandler::fail(int kind, int code, const QString& text)
{
    ORQ_LOG(3) << "Presence rules transaction failed: " << kind << " " << code << " " << text;
    m_ErrorKind = kind;
    m_ErrorCode = code;
    m_ErrorText = text;
    setTransactionState(Failed);
}

} // namespace Services

namespace Models {

// Replaces the former rules and disposes of those not given again. deleteLater() leaves a dropped
// rule alive until control returns to the event loop, for code that is still using it.
void PresenceRules::setList(const QList<Services::PresenceRulesData*>& rules)
{
    beginResetModel();
    for (Services::PresenceRulesData* old : qAsConst(m_Rules)) {
        if (!rules.contains(old))
            old->deleteLater();
    }
    m_Rules = rules;
    endResetModel();
}

int PresenceRules::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Rules.size();
}

QVariant PresenceRules::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Services::PresenceRulesData* rule = m_Rules.at(index.row());
    switch (role) {
    case StateRole:
        return int(rule->state());
    case ActionRole:
        return int(rule->action());
    case ParamRole:
        return rule->param();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PresenceRules::roleNames() const
{
    return {{StateRole, "state"}, {ActionRole, "action"}, {ParamRole, "param"}};
}

} // namespace Models

namespace Simulation {

PresenceRulesServer::PresenceRulesServer(QObject* parent)
    : QObject(parent)
{
}

PresenceRule PresenceRulesServer::rule(int state) const
{
    for (const PresenceRule& rule : m_Rules) {
        if (rule.state == state)
            return rule;
    }
    return PresenceRule{state, 0, QString()};
}

bool PresenceRulesServer::answerPendingRequests()
{
    if (m_Pending.isEmpty())
        return false;
    answer();
    return true;
}

// Applies to a single request: answer() clears m_FailKind after using it. That request's work is
// not run, so its counter stays and nothing is stored. Kind 0 means no failure.
void PresenceRulesServer::failNextRequest(int kind, int code, const QString& text)
{
    m_FailKind = kind;
    m_FailCode = code;
    m_FailText = text;
}

void PresenceRulesServer::fetch(QObject* context, Callback callback)
{
    queue(
        context,
        [this] {
            // Runs when the request is answered, so the fetch sees rules from a store queued
            // before it.
            ++m_FetchCount;
            Answer answer;
            answer.rules = m_Rules;
            return answer;
        },
        std::move(callback));
}

void PresenceRulesServer::store(const QList<PresenceRule>& rules, QObject* context, Callback callback)
{
    queue(
        context,
        [this, rules] {
            ++m_StoreCount;
            Answer answer;
            // All rules are checked before the first is kept, so a refused request changes no
            // rule.
            for (const PresenceRule& rule : rules) {
                // A forward without a number would send the calls nowhere.
                if (rule.action == 1 && rule.param.trimmed().isEmpty()) {
                    answer.errorKind = KErrorServer;
                    answer.errorCode = 4105;
                    answer.errorText = QStringLiteral("A forward-to number is required.");
                    return answer;
                }
            }
            for (const PresenceRule& rule : rules) {
                bool known = false;
                // A rule replaces the kept one of the same state, else it is added, so rules for
                // states not sent stay as they were.
                for (PresenceRule& kept : m_Rules) {
                    if (kept.state == rule.state) {
                        kept = rule;
                        known = true;
                    }
                }
                if (!known)
                    m_Rules.append(rule);
            }
            emit rulesStored();
            return answer;
        },
        std::move(callback));
}

// With a negative delay nothing happens until answerPendingRequests(). Otherwise one timer serves
// all requests waiting when it fires: with a delay of 50 ms, requests at 0 and 30 ms are both
// answered at about 50 ms.
void PresenceRulesServer::queue(QObject* context, std::function<Answer()> work, Callback callback)
{
    m_Pending.append({context, std::move(work), std::move(callback)});
    if (m_AnswerDelay >= 0 && !m_AnswerScheduled) {
        m_AnswerScheduled = true;
        QTimer::singleShot(m_AnswerDelay, this, [this] {
            m_AnswerScheduled = false;
            answer();
        });
    }
}

void PresenceRulesServer::answer()
{
    // Taken out of m_Pending first, because a callback may queue a new request; that one waits for
    // the next round.
    const QList<Pending> pending = m_Pending;
    m_Pending.clear();
    for (const Pending& request : pending) {
        Answer answer;
        if (m_FailKind) {
            answer.errorKind = m_FailKind;
            answer.errorCode = m_FailCode;
            answer.errorText = m_FailText;
            m_FailKind = 0;
        } else {
            answer = request.work();
        }
        if (request.context)
            request.callback(answer);
    }
}

} // namespace Simulation
} // namespace Orq
