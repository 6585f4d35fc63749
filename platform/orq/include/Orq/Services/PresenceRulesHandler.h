#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractItemModel;

namespace Orq {
namespace Models {
class PresenceRules;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Simulation {
class PresenceRulesServer;
}
namespace Services {

// Fetches and stores the user's presence rules. One transaction runs at a time; its progress is
// announced with transactionStateChanged.
class PresenceRulesHandler : public QObject
{
    Q_OBJECT
public:
    enum TransactionState : int {
        Idle = 0,
        InProgress = 1,
        // The server took the rules; they are to be fetched again to see what it made of them.
        Stored = 2,
        Failed = 3,
        Received = 4,
    };
    Q_ENUM(TransactionState)

    PresenceRulesHandler(Sessions::SessionManagerBase* session, QObject* parent);
    ~PresenceRulesHandler() override;

    int transactionState() const { return m_TransactionState; }
    // One rule per availability state, all without action, until the server's are received.
    void resetModel();
    QAbstractItemModel* getModel() const;
    // The kind of the last failed transaction, 0 after a successful one; code and text as the
    // server gave them.
    int getError(int& code, QString& text) const;

public slots:
    void requestPresenceRules();
    // Sends the rules of the model as they stand.
    void setPresenceRules();

signals:
    void transactionStateChanged();

private:
    void setTransactionState(TransactionState state);
    void fail(int kind, int code, const QString& text);

    QPointer<Simulation::PresenceRulesServer> m_Server;
    Models::PresenceRules* m_Model;
    TransactionState m_TransactionState = Idle;
    int m_ErrorKind = 0;
    int m_ErrorCode = 0;
    QString m_ErrorText;
};

} // namespace Services
} // namespace Orq
