#pragma once

#include <Orq/Contacts/IContact.h>
#include <Orq/Utils/SharedPointer.h>

#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAbstractItemModel;

namespace Orq {
namespace Contacts {
class Contacts;
}
} // namespace Orq

namespace Utils {
namespace ContactNotification {

// Watches one boolean role of the session's contacts model and reports contacts whose value
// changed in the direction a subclass cares about: at most one report per model signal.
class NotificationBase : public QObject
{
    Q_OBJECT
public:
    NotificationBase(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, int role, QObject* parent = nullptr);

protected:
    virtual void notify(const Orq::Contacts::ContactPtr& contact) = 0;
    virtual bool shouldNotify(bool state) const = 0;

    QAbstractItemModel* model() const { return m_Model; }
    // Records the rows' states; reports the first change that shouldNotify accepts, unless quiet.
    void rowPass(int first, int last, bool quiet);

public slots:
    void rowsInserted(const QModelIndex& parent, int start, int end);
    void rowsRemoved(const QModelIndex& parent, int start, int end);
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    Orq::Contacts::ContactPtr contactOf(int id) const;

    int m_Role;
    // Contacts whose value is true; the others count as false, so a large directory of offline
    // contacts costs nothing here.
    QSet<int> m_TrueIds;
    QPointer<QAbstractItemModel> m_Model;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
};

} // namespace ContactNotification
} // namespace Utils
