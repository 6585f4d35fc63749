/*
 * Keeps a list's rows in two orders at once, source order and sorted order, and converts between a
 * row's handle and its place in either in logarithmic expected time. Each handle is a node in two
 * binary trees balanced by random priorities, a higher priority standing above a lower one. Every
 * subtree stores its size; the source tree counts all rows, the sorted tree the accepted ones, so
 * filtered rows keep their place without taking up a number. rank() and select() read these sizes,
 * and attach(), detach() and rotateUp() maintain them.
 */
#include <Orq/Models/SortedRows.h>

#include <algorithm>

namespace Orq {
namespace Models {

SortedRows::SortedRows(Compare compare)
    : m_Compare(std::move(compare))
{
}

// Handles equal source rows after this call, and earlier handles are void.
void SortedRows::reset(const std::vector<bool>& accepted)
{
    clear();
    const int rows = int(accepted.size());
    m_Nodes.resize(rows);
    std::vector<int> order(rows);
    for (int row = 0; row < rows; ++row) {
        m_Nodes[row].priority = m_Random();
        m_Nodes[row].accepted = accepted[row];
        order[row] = row;
    }
    build(Source, order);
    // The sorted tree begins in source order too; resort() brings it into the order of the compare
    // function.
    build(Sorted, order);
}

void SortedRows::clear()
{
    m_Nodes.clear();
    m_Free.clear();
    m_Root[Source] = m_Root[Sorted] = -1;
}

void SortedRows::resort()
{
    std::vector<int> order = sourceOrder();
    // Starting from source order, the stable sort leaves equal rows in that order, just as
    // lessThan() does. The later descents depend on this agreement.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return m_Compare(a, b) < 0; });
    build(Sorted, order);
}

void SortedRows::restoreSourceOrder()
{
    build(Sorted, sourceOrder());
}

// Returns a slot that may still hold a removed row's values; insert() clears it. Handles are
// indexes, so they survive the growth of the vector.
int SortedRows::allocate()
{
    if (!m_Free.empty()) {
        const int handle = m_Free.back();
        m_Free.pop_back();
        return handle;
    }
    m_Nodes.emplace_back();
    return int(m_Nodes.size()) - 1;
}

// The row takes the place sourceRow among those attached, and rows from there on move up by one
// without being touched.
void SortedRows::insert(int handle, int sourceRow, bool accepted)
{
    Node& node = m_Nodes[handle];
    node = Node();
    node.priority = m_Random();
    node.accepted = accepted;
    // Source first: ties in the sorted tree are broken by the source row.
    attachAt(handle, sourceRow);
    attachSorted(handle);
}

void SortedRows::remove(int handle)
{
    detach(Sorted, handle);
    detach(Source, handle);
    m_Free.push_back(handle);
}

// Tells which sorted row the handle would get from reposition(), without moving it. The compare
// function must already see the new values, and the other rows must be in order. If A, B, C and D
// are accepted and B now belongs between C and D, the result is 2, for A and C.
int SortedRows::rowAfterReposition(int handle)
{
    // The tree without the row is still in order, whatever the row's own place: at the row itself,
    // the last row of its left subtree tells on which side it now belongs. Meanwhile the row weighs
    // nothing, so that no subtree counted counts it.
    const bool accepted = isAccepted(handle);
    setAccepted(handle, false);
    int below = 0;
    int node = m_Root[Sorted];
    while (node >= 0) {
        const Link& at = link(Sorted, node);
        if (node == handle) {
            int last = at.left;
            while (last >= 0 && link(Sorted, last).right >= 0)
                last = link(Sorted, last).right;
            // If the row sorts before the last one on its left, its new place is inside that
            // subtree. Otherwise the whole subtree lies below it and the search goes on to the
            // right.
            if (last >= 0 && lessThan(handle, last)) {
                node = at.left;
            } else {
                below += size(Sorted, at.left);
                node = at.right;
            }
        } else if (lessThan(handle, node)) {
            node = at.left;
        } else {
            below += size(Sorted, at.left) + weight(Sorted, node);
            node = at.right;
        }
    }
    setAccepted(handle, accepted);
    return below;
}

// The row is taken out first, so that the descent meets only rows that are in order.
void SortedRows::reposition(int handle)
{
    detach(Sorted, handle);
    attachSorted(handle);
}

void SortedRows::setAccepted(int handle, bool accepted)
{
    if (m_Nodes[handle].accepted == accepted)
        return;
    m_Nodes[handle].accepted = accepted;
    const int delta = accepted ? 1 : -1;
    // Only sorted sizes change, from the node itself up to the root; the source tree counts the
    // row either way.
    for (int node = handle; node >= 0; node = link(Sorted, node).parent)
        link(Sorted, node).size += delta;
}

// Walks the tree from left to right with a stack of its own instead of recursion.
std::vector<int> SortedRows::sourceOrder() const
{
    std::vector<int> order;
    order.reserve(count());
    std::vector<int> path;
    int node = m_Root[Source];
    while (node >= 0 || !path.empty()) {
        while (node >= 0) {
            path.push_back(node);
            node = link(Source, node).left;
        }
        node = path.back();
        path.pop_back();
        order.push_back(node);
        node = link(Source, node).right;
    }
    return order;
}

// Equal rows are told apart by source row, so no two rows tie. Both handles must be in the source
// tree for that.
bool SortedRows::lessThan(int a, int b) const
{
    const int order = m_Compare(a, b);
    if (order != 0)
        return order < 0;
    return sourceRow(a) < sourceRow(b);
}

// Counts the left subtree and then climbs: arriving from a right child, the parent and its left
// subtree also lie before the node. For a row not accepted, this is the place it would take.
int SortedRows::rank(Tree tree, int node) const
{
    int below = size(tree, link(tree, node).left);
    for (int child = node, parent = link(tree, node).parent; parent >= 0;
         child = parent, parent = link(tree, parent).parent) {
        if (link(tree, parent).right == child)
            below += size(tree, link(tree, parent).left) + weight(tree, parent);
    }
    return below;
}

// The reverse of rank(), giving -1 for a rank out of range. With 3 rows on the left and a node
// that counts 1, rank 5 becomes 2, then 1 in the right subtree.
int SortedRows::select(Tree tree, int rank) const
{
    if (rank < 0)
        return -1;
    int node = m_Root[tree];
    while (node >= 0) {
        const Link& at = link(tree, node);
        const int left = size(tree, at.left);
        if (rank < left) {
            node = at.left;
            continue;
        }
        rank -= left;
        // A filtered row weighs 0, so it is passed over and not returned.
        const int own = weight(tree, node);
        if (rank < own)
            return node;
        rank -= own;
        node = at.right;
    }
    return -1;
}

void SortedRows::attach(Tree tree, int node, int parent, bool left)
{
    Link& own = link(tree, node);
    own = Link();
    own.size = weight(tree, node);
    own.parent = parent;
    if (parent < 0) {
        m_Root[tree] = node;
        return;
    }
    (left ? link(tree, parent).left : link(tree, parent).right) = node;
    // The ancestors' sizes must be right before the rotations, because rotateUp() hands a parent's
    // size on to its child.
    for (int above = parent; above >= 0; above = link(tree, above).parent)
        link(tree, above).size += own.size;
    while (link(tree, node).parent >= 0 && m_Nodes[node].priority > m_Nodes[link(tree, node).parent].priority)
        rotateUp(tree, node);
}

void SortedRows::attachAt(int node, int sourceRow)
{
    int parent = -1;
    bool left = false;
    int at = m_Root[Source];
    while (at >= 0) {
        parent = at;
        const int before = size(Source, link(Source, at).left);
        // A node with 2 rows before it sends row 2 to its left, where the new row comes directly
        // before it. Row 3 goes right as 3 - 3 = 0.
        left = sourceRow <= before;
        if (left) {
            at = link(Source, at).left;
        } else {
            sourceRow -= before + 1;
            at = link(Source, at).right;
        }
    }
    attach(Source, node, parent, left);
}

void SortedRows::attachSorted(int node)
{
    int parent = -1;
    bool left = false;
    int at = m_Root[Sorted];
    while (at >= 0) {
        parent = at;
        left = lessThan(node, at);
        at = left ? link(Sorted, at).left : link(Sorted, at).right;
    }
    attach(Sorted, node, parent, left);
}

void SortedRows::detach(Tree tree, int node)
{
    // Down to a leaf, keeping the heap order of the priorities; then cut off.
    for (;;) {
        const Link& own = link(tree, node);
        if (own.left < 0 && own.right < 0)
            break;
        // The child of higher priority moves up, or it would end below its lower sibling.
        int child = own.left < 0 ? own.right : own.left;
        if (own.left >= 0 && own.right >= 0 && m_Nodes[own.right].priority > m_Nodes[own.left].priority)
            child = own.right;
        rotateUp(tree, child);
    }
    const int parent = link(tree, node).parent;
    if (parent < 0) {
        m_Root[tree] = -1;
    } else {
        Link& above = link(tree, parent);
        (above.left == node ? above.left : above.right) = -1;
        const int own = weight(tree, node);
        for (int at = parent; at >= 0; at = link(tree, at).parent)
            link(tree, at).size -= own;
    }
    link(tree, node) = Link();
}

// Swaps a node with its parent, which must exist, and leaves the left-to-right order as it was.
// The subtree between the two changes its parent.
void SortedRows::rotateUp(Tree tree, int node)
{
    Link& own = link(tree, node);
    const int parent = own.parent;
    Link& above = link(tree, parent);
    const int grandparent = above.parent;
    if (above.left == node) {
        above.left = own.right;
        if (own.right >= 0)
            link(tree, own.right).parent = parent;
        own.right = parent;
    } else {
        above.right = own.left;
        if (own.left >= 0)
            link(tree, own.left).parent = parent;
        own.left = parent;
    }
    above.parent = node;
    own.parent = grandparent;
    if (grandparent < 0) {
        m_Root[tree] = node;
    } else {
        Link& top = link(tree, grandparent);
        (top.left == parent ? top.left : top.right) = node;
    }
    // The pair covers the same rows as before, so the node inherits the total. The old parent is
    // then summed anew from its changed children.
    own.size = above.size;
    above.size = weight(tree, parent) + size(tree, above.left) + size(tree, above.right);
}

// Builds the tree in linear time, as a node enters and leaves the spine at most once. Priorities
// 5, 3, 8 put 3 to the right of 5; then 8 takes both off, gets 5 as its left child and becomes the
// root.
void SortedRows::build(Tree tree, const std::vector<int>& order)
{
    // The right spine of the tree built so far, lowest last: each node takes over the spine's nodes
    // of lower priority as its left subtree.
    std::vector<int> spine;
    for (int node : order) {
        link(tree, node) = Link();
        int taken = -1;
        while (!spine.empty() && m_Nodes[spine.back()].priority < m_Nodes[node].priority) {
            taken = spine.back();
            spine.pop_back();
        }
        // The last node taken off is the topmost one and already has the others below it.
        link(tree, node).left = taken;
        if (taken >= 0)
            link(tree, taken).parent = node;
        if (!spine.empty()) {
            link(tree, spine.back()).right = node;
            link(tree, node).parent = spine.back();
        }
        spine.push_back(node);
    }
    m_Root[tree] = spine.empty() ? -1 : spine.front();
    // Sizes, children before parents: a pre-order walk read backwards.
    std::vector<int> walk;
    walk.reserve(order.size());
    if (m_Root[tree] >= 0)
        walk.push_back(m_Root[tree]);
    for (size_t next = 0; next < walk.size(); ++next) {
        const Link& at = link(tree, walk[next]);
        if (at.left >= 0)
            walk.push_back(at.left);
        if (at.right >= 0)
            walk.push_back(at.right);
    }
    for (auto node = walk.rbegin(); node != walk.rend(); ++node) {
        Link& at = link(tree, *node);
        at.size = weight(tree, *node) + size(tree, at.left) + size(tree, at.right);
    }
}

} // namespace Models
} // namespace Orq
