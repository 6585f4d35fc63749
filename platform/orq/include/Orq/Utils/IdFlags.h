#pragma once

#include <cstddef>
#include <vector>

namespace Orq {
namespace Utils {

// A yes or no for each of a set of small, dense ids (contact ids): one bit an id, where a set of
// the ids that say yes takes a heap block for each. Negative ids always say no.
class IdFlags
{
public:
    bool contains(int id) const { return id >= 0 && size_t(id) < m_Bits.size() && m_Bits[size_t(id)]; }
    void set(int id, bool on)
    {
        if (id < 0)
            return;
        if (size_t(id) >= m_Bits.size()) {
            if (!on)
                return;
            m_Bits.resize(size_t(id) + 1);
        }
        m_Bits[size_t(id)] = on;
    }
    void clear() { m_Bits.clear(); }

private:
    std::vector<bool> m_Bits;
};

} // namespace Utils
} // namespace Orq
