#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace Orq {
namespace Models {

// The rows of a flat list held in two orders at once: the source's, and a sorted one in which only
// the rows a filter accepts are counted. A row keeps its handle while it lives. Adding, dropping,
// re-sorting or re-filtering one row, and finding a row in either order, take logarithmic time: a
// sorted view of a long list follows one change without renumbering the rows after it.
// Two randomized search trees (treaps) over the same nodes, each node counting its subtree.
class SortedRows
{
public:
    // Compares two rows by their handles: below, at or above zero. Rows that compare equal keep
    // their source order.
    using Compare = std::function<int(int, int)>;

    explicit SortedRows(Compare compare);

    int count() const { return size(Source, m_Root[Source]); }
    int acceptedCount() const { return size(Sorted, m_Root[Sorted]); }
    // One past the highest handle given out.
    int capacity() const { return int(m_Nodes.size()); }

    // Replaces every row: the rows get the handles 0 to accepted.size() - 1, in source order in
    // both orders until resort().
    void reset(const std::vector<bool>& accepted);
    void clear();
    // Sorts every row again, after the comparison changed.
    void resort();
    // Puts every row back in source order, for a comparison that now finds all rows equal.
    void restoreSourceOrder();

    // A handle for a new row, which the comparison must know before insert() places it.
    int allocate();
    void insert(int handle, int sourceRow, bool accepted);
    void remove(int handle);
    // The accepted rows, the row itself not counted, that sort below the row as the comparison now
    // places it: the row it takes after reposition().
    int rowAfterReposition(int handle);
    // Moves the row to where the comparison now places it.
    void reposition(int handle);

    bool isAccepted(int handle) const { return m_Nodes[handle].accepted; }
    void setAccepted(int handle, bool accepted);

    // -1 when out of range.
    int handleAt(int sourceRow) const { return select(Source, sourceRow); }
    int handleAtRow(int row) const { return select(Sorted, row); }
    int sourceRow(int handle) const { return rank(Source, handle); }
    // Its row among the accepted rows; for a row not accepted, the accepted rows sorted before it.
    int row(int handle) const { return rank(Sorted, handle); }
    // The handles in source order.
    std::vector<int> sourceOrder() const;
    // The sorted order, with ties in the source order.
    bool lessThan(int a, int b) const;

private:
    enum Tree { Source, Sorted };
    struct Link
    {
        int left = -1;
        int right = -1;
        int parent = -1;
        // What the subtree weighs: every row in the source tree, the accepted ones in the sorted tree.
        int size = 0;
    };
    struct Node
    {
        Link link[2];
        std::uint32_t priority = 0;
        bool accepted = false;
    };

    Link& link(Tree tree, int node) { return m_Nodes[node].link[tree]; }
    const Link& link(Tree tree, int node) const { return m_Nodes[node].link[tree]; }
    int size(Tree tree, int node) const { return node < 0 ? 0 : link(tree, node).size; }
    int weight(Tree tree, int node) const { return tree == Source || m_Nodes[node].accepted ? 1 : 0; }
    int rank(Tree tree, int node) const;
    int select(Tree tree, int rank) const;
    // Hangs node below parent, on the left or the right, and lifts it to where its priority belongs.
    void attach(Tree tree, int node, int parent, bool left);
    void attachAt(int node, int sourceRow);
    void attachSorted(int node);
    void detach(Tree tree, int node);
    void rotateUp(Tree tree, int node);
    // Builds a tree of the nodes in that order in linear time.
    void build(Tree tree, const std::vector<int>& order);

    Compare m_Compare;
    std::vector<Node> m_Nodes;
    std::vector<int> m_Free;
    int m_Root[2] = {-1, -1};
    std::minstd_rand m_Random;
};

} // namespace Models
} // namespace Orq
