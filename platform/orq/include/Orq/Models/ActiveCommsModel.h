/*
 * Presents a controller's communication sessions to views and QML as a flat list, with a count
 * that bindings can follow through its change signal.
 */
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVector>

namespace Orq {
namespace Controllers {
class CommsSessionController;
class CommunicationSession;
} // namespace Controllers
namespace Models {

// The communication sessions of the controller, newest last.
class ActiveCommsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    ActiveCommsModel(Controllers::CommsSessionController* controller, QObject* parent);

    // Counts the sessions held here, including those a proxy model on top filters out.
    int count() const { return m_Sessions.size(); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void selectActiveSession();

private:
    void addSession(Controllers::CommunicationSession* session);
    void watch(Controllers::CommunicationSession* session);
    void removeSession(Controllers::CommunicationSession* session);
    void sessionChanged(Controllers::CommunicationSession* session);

    // Turns null by itself once the controller is destroyed, so test it before use.
    QPointer<Controllers::CommsSessionController> m_Controller;
    // Plain pointers, which do not turn null: a session must leave this list before it is deleted.
    QVector<Controllers::CommunicationSession*> m_Sessions;
};

} // namespace Models
} // namespace Orq
