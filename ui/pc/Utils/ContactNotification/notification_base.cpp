#include "notification_base.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Roles.h>

#include <QAbstractItemModel>

namespace Utils {
namespace ContactNotification {

namespace {

// The contacts model of the store that carries the online flag and the id of every contact.
const int KContactModel = 1;

} // namespace

NotificationBase::NotificationBase(
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, int role, QObject* parent)
    : QObject(parent)
    , m_Role(role)
    , m_Model(contacts ? contacts->getModel(KContactModel) : nullptr)
    , m_Contacts(contacts)
{
    if (!m_Model)
        return;
    CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::rowsInserted, this, &NotificationBase::rowsInserted);
    // Read before the rows are gone.
    CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &NotificationBase::rowsRemoved);
    CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::dataChanged, this, &NotificationBase::dataChanged);
}

void NotificationBase::rowPass(int first, int last, bool quiet)
{
    if (!m_Model)
        return;
    bool reported = false;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_Model->index(row, 0);
        const QVariant value = index.data(m_Role);
        if (!value.isValid())
            continue;
        const bool state = value.toBool();
        const int id = index.data(Orq::Models::ContactIdRole).toInt();
        if (m_True.contains(id) == state)
            continue;
        m_True.set(id, state);
        if (!reported && !quiet && shouldNotify(state)) {
            reported = true;
            notify(contactOf(id));
        }
    }
}

void NotificationBase::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (!parent.isValid())
        rowPass(start, end, false);
}

void NotificationBase::rowsRemoved(const QModelIndex& parent, int start, int end)
{
    if (!m_Model || parent.isValid())
        return;
    for (int row = start; row <= end; ++row) {
        const int id = m_Model->index(row, 0).data(Orq::Models::ContactIdRole).toInt();
        m_True.set(id, false);
        if (shouldNotify(false))
            notify(contactOf(id));
    }
}

void NotificationBase::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.isValid() && bottomRight.isValid() && !topLeft.parent().isValid())
        rowPass(topLeft.row(), bottomRight.row(), false);
}

Orq::Contacts::ContactPtr NotificationBase::contactOf(int id) const
{
    return m_Contacts ? Orq::Contacts::ContactPtr(m_Contacts->getContact(id)) : Orq::Contacts::ContactPtr();
}

} // namespace ContactNotification
} // namespace Utils
