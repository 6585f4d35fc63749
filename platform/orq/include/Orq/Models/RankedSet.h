#pragma once

#include <vector>

namespace Orq {
namespace Models {

// A set of small non-negative numbers that tells, in logarithmic time, how many members lie below a
// number (its rank) and which member has a given rank: a list whose rows are the members in order
// adds, drops and finds a row without moving the rows after it. A Fenwick tree over member counts.
class RankedSet
{
public:
    int size() const { return m_Count; }
    bool contains(int number) const { return number >= 0 && number < int(m_Members.size()) && m_Members[number]; }
    // False when number was a member already, or is negative.
    bool insert(int number);
    // False when number was no member.
    bool remove(int number);
    // The members below number.
    int rank(int number) const;
    // The member of that rank, -1 for none. Asking for the ranks in order, as a view or a pass over
    // the rows does, costs constant time per rank while nothing changes.
    int select(int rank) const;
    // Replaces the members in one go, in linear time.
    void assign(const std::vector<bool>& members);
    void clear();

private:
    // The members among the numbers below end.
    int countBelow(int end) const;
    void add(int number, int delta);
    void grow(int numbers);
    void forgetLastSelect() const { m_LastRank = -1; }

    // 1-based: m_Tree[p] counts the members among the numbers p - lowbit(p) to p - 1.
    std::vector<int> m_Tree{0};
    std::vector<bool> m_Members;
    int m_Count = 0;
    // The last answer of select(), valid while m_LastRank is not -1.
    mutable int m_LastRank = -1;
    mutable int m_LastMember = -1;
};

} // namespace Models
} // namespace Orq
