#include <Orq/Models/RankedSet.h>

#include <algorithm>

namespace Orq {
namespace Models {

namespace {

const int KLookAhead = 64;

int lowbit(int p)
{
    return p & -p;
}

} // namespace

bool RankedSet::insert(int number)
{
    if (number < 0 || contains(number))
        return false;
    if (number >= int(m_Members.size()))
        grow(number + 1);
    m_Members[number] = true;
    forgetLastSelect();
    add(number, 1);
    ++m_Count;
    return true;
}

bool RankedSet::remove(int number)
{
    if (!contains(number))
        return false;
    m_Members[number] = false;
    forgetLastSelect();
    add(number, -1);
    --m_Count;
    return true;
}

int RankedSet::rank(int number) const
{
    return countBelow(std::min(std::max(number, 0), int(m_Members.size())));
}

int RankedSet::select(int rank) const
{
    if (rank < 0 || rank >= m_Count)
        return -1;
    const int numbers = int(m_Members.size());
    if (m_LastRank >= 0 && rank == m_LastRank)
        return m_LastMember;
    // The next rank is the next member: a short look ahead beats the walk down the tree, unless the
    // members lie far apart.
    if (m_LastRank >= 0 && rank == m_LastRank + 1) {
        const int end = std::min(numbers, m_LastMember + 1 + KLookAhead);
        for (int number = m_LastMember + 1; number < end; ++number) {
            if (m_Members[size_t(number)]) {
                m_LastRank = rank;
                m_LastMember = number;
                return number;
            }
        }
    }
    const int wanted = rank;
    int step = 1;
    while (step * 2 <= numbers)
        step *= 2;
    // Walks down the tree to the last position whose count stays at or below rank.
    int position = 0;
    for (; step > 0; step /= 2) {
        if (position + step <= numbers && m_Tree[size_t(position + step)] <= rank) {
            position += step;
            rank -= m_Tree[size_t(position)];
        }
    }
    m_LastRank = wanted;
    m_LastMember = position;
    return position;
}

void RankedSet::assign(const std::vector<bool>& members)
{
    forgetLastSelect();
    m_Members = members;
    m_Tree.assign(members.size() + 1, 0);
    m_Count = 0;
    const int numbers = int(members.size());
    for (int p = 1; p <= numbers; ++p) {
        if (members[size_t(p - 1)]) {
            ++m_Tree[size_t(p)];
            ++m_Count;
        }
        const int parent = p + lowbit(p);
        if (parent <= numbers)
            m_Tree[size_t(parent)] += m_Tree[size_t(p)];
    }
}

void RankedSet::clear()
{
    forgetLastSelect();
    m_Tree.assign(1, 0);
    m_Members.clear();
    m_Count = 0;
}

int RankedSet::countBelow(int end) const
{
    int count = 0;
    for (int p = end; p > 0; p -= lowbit(p))
        count += m_Tree[size_t(p)];
    return count;
}

void RankedSet::add(int number, int delta)
{
    const int numbers = int(m_Members.size());
    for (int p = number + 1; p <= numbers; p += lowbit(p))
        m_Tree[size_t(p)] += delta;
}

void RankedSet::grow(int numbers)
{
    const int old = int(m_Members.size());
    // Room for twice as many, so that numbers coming one above the other grow it now and then only.
    const int grown = std::max(numbers, 2 * old);
    m_Members.resize(size_t(grown), false);
    m_Tree.resize(size_t(grown) + 1, 0);
    // A new node counts its range's old members, if its range reaches below the old end.
    for (int p = old + 1; p <= grown; ++p) {
        const int start = p - lowbit(p);
        m_Tree[size_t(p)] = start < old ? m_Count - countBelow(start) : 0;
    }
}

} // namespace Models
} // namespace Orq
