#pragma once

#include <Orq/Simulation/AgentServices.h>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace Orq {
namespace Simulation {

// The server side of the user's presence rules: answers fetches and stores after a short delay,
// and refuses what a real server refuses.
class PresenceRulesServer : public QObject
{
    Q_OBJECT
public:
    // Kind of a refused store: the server's own text and code are given.
    static constexpr int KErrorServer = 5;
    // Kind of a request that did not reach the server.
    static constexpr int KErrorNetwork = 1;

    struct Answer
    {
        int errorKind = 0;
        int errorCode = 0;
        QString errorText;
        QList<PresenceRule> rules;
    };
    using Callback = std::function<void(const Answer&)>;

    explicit PresenceRulesServer(QObject* parent = nullptr);

    QList<PresenceRule> rules() const { return m_Rules; }
    PresenceRule rule(int state) const;
    // Driver: the rules changed elsewhere (a web portal).
    void setRules(const QList<PresenceRule>& rules) { m_Rules = rules; }
    // Milliseconds before an answer; -1 holds the answers until answerPendingRequests().
    void setAnswerDelay(int ms) { m_AnswerDelay = ms; }
    bool answerPendingRequests();
    // The next request is refused with this error.
    void failNextRequest(int kind, int code, const QString& text);
    int fetchCount() const { return m_FetchCount; }
    int storeCount() const { return m_StoreCount; }

    // The client's requests; callback runs with the answer, unless context is gone by then.
    void fetch(QObject* context, Callback callback);
    void store(const QList<PresenceRule>& rules, QObject* context, Callback callback);

signals:
    // The server accepted a store of the rules.
    void rulesStored();

private:
    void queue(QObject* context, std::function<Answer()> work, Callback callback);
    void answer();

    struct Pending
    {
        QPointer<QObject> context;
        std::function<Answer()> work;
        Callback callback;
    };
    QList<PresenceRule> m_Rules;
    QList<Pending> m_Pending;
    int m_AnswerDelay = 400;
    bool m_AnswerScheduled = false;
    int m_FailKind = 0;
    int m_FailCode = 0;
    QString m_FailText;
    int m_FetchCount = 0;
    int m_StoreCount = 0;
};

} // namespace Simulation
} // namespace Orq
