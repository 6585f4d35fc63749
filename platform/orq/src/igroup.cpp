/*
 * Holds a group's id, name and its open and searching flags. Each setter ignores an equal value
 * and stores a new one before emitting, so a slot that reads the group back sees the new state.
 */
#include <Orq/Contacts/IGroup.h>

namespace Orq {
namespace Contacts {

IGroup::IGroup(int id, const QString& name, QObject* parent)
    : QObject(parent)
    , m_Id(id)
    , m_Name(name)
{
}

void IGroup::setName(const QString& name)
{
    if (name == m_Name)
        return;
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

} // namespace Contacts
} // namespace Orq
