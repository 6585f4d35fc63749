#pragma once

#include <QtGlobal>

#include <vector>

namespace Orq {
namespace Contacts {

// Contact ids by the hash of an address key, in one flat table with open addressing: it keeps no
// copy of the keys and no block per entry, so a large directory costs a few bytes per address. Two
// keys may share a hash: whoever asks checks each candidate's own key.
class AddressIndex
{
public:
    void insert(uint hash, int id);
    // Room for entries in all, so that filling the table does not rehash it on the way.
    void reserve(int entries);
    // Removes one entry of id under hash; false when there is none.
    bool remove(uint hash, int id);
    // Calls visit(id) for each entry under hash until it returns true.
    template <typename Visit> void find(uint hash, Visit visit) const
    {
        if (m_Slots.empty())
            return;
        for (size_t i = home(hash);; i = (i + 1) & mask()) {
            const Slot& slot = m_Slots[i];
            if (slot.id < 0)
                return;
            if (slot.hash == hash && visit(slot.id))
                return;
        }
    }
    int size() const { return m_Size; }

private:
    struct Slot
    {
        uint hash = 0;
        int id = -1; // -1: empty
    };
    size_t mask() const { return m_Slots.size() - 1; }
    // The slot a search for hash starts at: the hash spread by a multiplier, so that hashes that
    // differ in their high bits only still part.
    size_t home(uint hash) const { return (hash * 2654435769u) >> m_Shift; }
    void grow();
    // Moves the entries into a table of tableSize slots, a power of two.
    void rehash(size_t tableSize);

    std::vector<Slot> m_Slots; // a power of two long, or empty
    int m_Shift = 32; // 32 less the bits of a slot's number
    int m_Size = 0;
};

} // namespace Contacts
} // namespace Orq
