/*
 * Holds the state of one contact group and signals a change only after the new value is stored, so
 * a slot that reads the group sees the new value. The group's position is not kept here: the move
 * methods work out a target index and ask the parent Contacts object to reorder. Without such a
 * parent they do nothing.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>

#include "orqlog.h"

namespace Orq {
namespace Contacts {

IGroup::IGroup(int id, const QString& name, QObject* parent)
    : QObject(parent)
    , m_Id(id)
    , m_Name(name)
{
}

void IGroup::setQValue(int value)
{
    if (value == m_QValue)
        return;
    m_QValue = value;
    emit qValueChanged();
}

void IGroup::setName(const QString& name)
{
    if (name == m_Name)
        return;
    // The service keeps group names unique in a user's list and never empty.
    const auto* store = qobject_cast<const Contacts*>(parent());
    // With no Contacts parent there is no list to check against, so any differing name is
    // accepted, even an empty one.
    if (store && (name.trimmed().isEmpty() || store->hasGroupNamed(name, this))) {
        ORQ_LOG(2) << "Group " << m_Id << " keeps its name: " << (name.trimmed().isEmpty() ? "empty" : "taken");
        return;
    }
    m_Name = name;
    emit nameChanged();
}

void IGroup::setOpen(bool open)
{
    if (open == m_Open)
        return;
    m_Open = open;
    emit isOpenChanged(open);
}

void IGroup::setSearching(bool searching)
{
    if (searching == m_Searching)
        return;
    m_Searching = searching;
    emit searchingChanged(searching);
}

void IGroup::moveFirst()
{
    if (auto* store = qobject_cast<Contacts*>(parent()))
        store->moveGroup(this, 0);
}

void IGroup::moveUp()
{
    if (auto* store = qobject_cast<Contacts*>(parent()))
        store->moveGroup(this, store->groups().indexOf(this) - 1);
}

void IGroup::moveDown()
{
    if (auto* store = qobject_cast<Contacts*>(parent()))
        store->moveGroup(this, store->groups().indexOf(this) + 1);
}

void IGroup::moveLast()
{
    if (auto* store = qobject_cast<Contacts*>(parent()))
        store->moveGroup(this, store->groups().size() - 1);
}

} // namespace Contacts
} // namespace Orq
