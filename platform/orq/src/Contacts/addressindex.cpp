#include "Contacts/addressindex.h"

namespace Orq {
namespace Contacts {

void AddressIndex::insert(uint hash, int id)
{
    // At most seven eighths full: a search still soon meets an empty slot.
    if (size_t(m_Size + 1) * 8 > m_Slots.size() * 7)
        grow();
    size_t i = home(hash);
    while (m_Slots[i].id >= 0)
        i = (i + 1) & mask();
    m_Slots[i].hash = hash;
    m_Slots[i].id = id;
    ++m_Size;
}

bool AddressIndex::remove(uint hash, int id)
{
    if (m_Slots.empty())
        return false;
    size_t hole = home(hash);
    for (;; hole = (hole + 1) & mask()) {
        const Slot& slot = m_Slots[hole];
        if (slot.id < 0)
            return false;
        if (slot.hash == hash && slot.id == id)
            break;
    }
    // Entries after the hole that a search starting at their home would no longer reach move back
    // into it, so that the table needs no markers of removed entries.
    for (size_t next = (hole + 1) & mask(); m_Slots[next].id >= 0; next = (next + 1) & mask()) {
        const size_t start = home(m_Slots[next].hash);
        const bool reachable = hole <= next ? start > hole && start <= next : start > hole || start <= next;
        if (!reachable) {
            m_Slots[hole] = m_Slots[next];
            hole = next;
        }
    }
    m_Slots[hole] = Slot();
    --m_Size;
    return true;
}

void AddressIndex::reserve(int entries)
{
    if (entries <= 0 || size_t(entries) * 8 <= m_Slots.size() * 7)
        return;
    size_t tableSize = m_Slots.empty() ? 16 : m_Slots.size();
    while (size_t(entries) * 8 > tableSize * 7)
        tableSize *= 2;
    rehash(tableSize);
}

void AddressIndex::grow()
{
    rehash(m_Slots.empty() ? 16 : m_Slots.size() * 2);
}

// One table of the final size: a large directory's table made by doubling would take every
// smaller one fresh from the system on the way.
void AddressIndex::rehash(size_t tableSize)
{
    std::vector<Slot> old(tableSize);
    old.swap(m_Slots);
    m_Shift = 32;
    for (size_t count = m_Slots.size(); count > 1; count /= 2)
        --m_Shift;
    m_Size = 0;
    for (const Slot& slot : old) {
        if (slot.id >= 0)
            insert(slot.hash, slot.id);
    }
}

} // namespace Contacts
} // namespace Orq
