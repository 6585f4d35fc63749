/*
 * Turns clicks and key moves in a list into selection model calls, and reads the result back as
 * item objects. Key moves look for a row the subclass accepts and then go through select() like a
 * click, which also moves the current row. That row is the anchor for Shift ranges and the start
 * of the next key move. No copy of the selection is kept: selection() works it out afresh on each
 * call.
 */
#include "Utils/Selection/selection_handler_base.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Models/Roles.h>

#include <QAbstractItemModel>
#include <QItemSelectionModel>

namespace Utils {

// Both models are kept as plain pointers and are not deleted here, so they must outlive any use of
// the handler.
SelectionHandlerBase::SelectionHandlerBase(
    QAbstractItemModel* model, QItemSelectionModel* selectionModel, QObject* parent)
    : QObject(parent)
    , m_Model(model)
    , m_SelectionModel(selectionModel)
    , m_LastModifiers(0)
{
    if (!m_SelectionModel)
        return;
    // Indexes of rows about to go would otherwise linger in the selection until the rows are gone.
    connect(m_SelectionModel->model(), &QAbstractItemModel::rowsAboutToBeRemoved, m_SelectionModel,
        &QItemSelectionModel::clearSelection);
    connect(m_SelectionModel, &QItemSelectionModel::currentChanged, this, &SelectionHandlerBase::currentIndexChanged);
}

void SelectionHandlerBase::select(int index, int modifiers)
{
    APP_ASSERT(m_Model && m_SelectionModel);
    m_LastModifiers = modifiers;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const QModelIndex clicked = m_Model->index(index, 0);

    if (shift) {
        // The current row is the anchor. With row 2 current, a Shift click on 5 selects 2 to 5,
        // and another on 3 then selects 2 to 3. Without a current row the range starts at row 0.
        const QModelIndex current = m_SelectionModel->currentIndex();
        const QModelIndex start = current.isValid() ? current : m_Model->index(0, 0);
        m_SelectionModel->select(
            QItemSelection(start, clicked), ctrl ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
        // Keeping the anchor lets a second Shift click range from the same row.
        if (m_SelectionModel->selectedIndexes().size() == 1)
            m_SelectionModel->setCurrentIndex(clicked, QItemSelectionModel::NoUpdate);
        return;
    }

    if (ctrl) {
        m_SelectionModel->select(clicked,
            m_SelectionModel->isSelected(clicked) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
    } else {
        m_SelectionModel->select(clicked, QItemSelectionModel::ClearAndSelect);
    }
    // NoUpdate leaves the selection alone, so a row that a Ctrl click has just deselected still
    // becomes the anchor.
    m_SelectionModel->setCurrentIndex(clicked, QItemSelectionModel::NoUpdate);
}

void SelectionHandlerBase::clearSelection()
{
    APP_ASSERT(m_SelectionModel);
    // clear() resets the current row as well, unlike the clearSelection() slot used on row
    // removal.
    m_SelectionModel->clear();
}

QList<QObject*> SelectionHandlerBase::selection() const
{
    QList<QObject*> objects;
    APP_ASSERT_RETURN(m_SelectionModel, objects);
    const QModelIndexList indexes = m_SelectionModel->selectedIndexes();
    for (const QModelIndex& index : indexes) {
        // A Shift range can take in rows without an item, such as group headers; they stay
        // selected but yield no object.
        if (kindOf(index) == Orq::Models::KindNone)
            continue;
        QObject* object = index.data(itemRole()).value<QObject*>();
        if (object && !objects.contains(object))
            objects.append(object);
    }
    return objects;
}

int SelectionHandlerBase::currentIndex() const
{
    APP_ASSERT_RETURN(m_SelectionModel, -1);
    return m_SelectionModel->currentIndex().row();
}

void SelectionHandlerBase::setCurrentIndex(int row)
{
    APP_ASSERT(m_Model && m_SelectionModel);
    const QModelIndex index = m_Model->index(row, 0);
    if (!index.isValid() || row < 0 || row >= m_Model->rowCount() || !(m_Model->flags(index) & Qt::ItemIsSelectable))
        return;
    // Goes by the model's item flags, not by isSelectable(), and leaves m_LastModifiers as it was.
    m_SelectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void SelectionHandlerBase::moveSelection(bool up)
{
    APP_ASSERT(m_Model && m_SelectionModel);
    const int rows = m_Model->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = m_SelectionModel->currentIndex();
    const int start = current.isValid() ? current.row() : 0;
    const int step = up ? -1 : 1;
    // No wrap-around: the ends of the list stop the move.
    selectSelectable(start + step, step > 0 ? rows : -1, step);
}

void SelectionHandlerBase::selectFirst()
{
    APP_ASSERT(m_Model && m_SelectionModel);
    selectSelectable(0, m_Model->rowCount(), 1);
}

void SelectionHandlerBase::selectFirstItem()
{
    APP_ASSERT(m_Model && m_SelectionModel);
    const int count = m_Model->rowCount();
    for (int row = 0; row < count; ++row) {
        const QModelIndex index = m_Model->index(row, 0);
        // isSelectable() alone is not enough, since a subclass may accept group headers too.
        if (kindOf(index) != Orq::Models::KindNone && isSelectable(index)) {
            select(row, 0);
            return;
        }
    }
    selectFirst();
}

void SelectionHandlerBase::moveSelectionBy(int rows)
{
    APP_ASSERT(m_Model && m_SelectionModel);
    const int count = m_Model->rowCount();
    if (count == 0 || rows == 0)
        return;
    const QModelIndex current = m_SelectionModel->currentIndex();
    const int start = current.isValid() ? current.row() : 0;
    const int step = rows < 0 ? -1 : 1;
    // With 20 rows, row 3 current and a move of 10, the target is 13: rows 13 down to 4 are tried
    // first, then 14 to 19. A move of -10 is cut off at row 0 and tries 0 to 2.
    const int target = qBound(0, start + rows, count - 1);
    // Back from the page's end towards the start first, so that a move never goes further than asked.
    if (!selectSelectable(target, start, -step))
        selectSelectable(target + step, step > 0 ? count : -1, step);
}

void SelectionHandlerBase::selectLast()
{
    APP_ASSERT(m_Model && m_SelectionModel);
    // In an empty list the start, -1, equals the end, so nothing is selected.
    selectSelectable(m_Model->rowCount() - 1, -1, -1);
}

// When no row fits, the selection, current row and modifiers stay untouched. A start outside the
// list simply ends the loop, so callers may pass one step beyond either end.
bool SelectionHandlerBase::selectSelectable(int from, int end, int step)
{
    const int count = m_Model->rowCount();
    for (int row = from; row != end && row >= 0 && row < count; row += step) {
        if (isSelectable(m_Model->index(row, 0))) {
            select(row, 0);
            return true;
        }
    }
    return false;
}

int SelectionHandlerBase::kindOf(const QModelIndex& index) const
{
    // An invalid index or a row without this role gives an empty variant, which toInt() turns into
    // 0.
    return index.data(Orq::Models::ItemKindRole).toInt();
}

} // namespace Utils
