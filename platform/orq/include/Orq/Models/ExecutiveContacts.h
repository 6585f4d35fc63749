#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Controllers {
class CommunicationSession;
}
namespace Models {

// The executives on whose behalf the user may place calls: the store's contacts marked so, by name.
class ExecutiveContacts : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    ExecutiveContacts(Contacts::Contacts* contacts, QObject* parent);

    // The assistant hands the executive call of the session back to its executive: the call ends
    // for the user and rings at the executive. False, changing nothing, for a call that is not
    // a connected or held executive call.
    bool pushCallToExecutive(Controllers::CommunicationSession* session, const Contacts::IContact* executive);
    // Driver: the addresses of the executives calls were pushed to, oldest first.
    QStringList pushedCalls() const { return m_PushedCalls; }

signals:
    void callPushed(const QString& executiveAddress);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QStringList m_PushedCalls;
};

} // namespace Models
} // namespace Orq
