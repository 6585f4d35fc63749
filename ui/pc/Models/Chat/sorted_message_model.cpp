#include "sorted_message_model.h"

#include "Models/Chat/message_model.h"
#include "Models/Chat/newest_first_model.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Chat/text_selection.h"

#include <QDateTime>

#include <limits>

namespace Models {
namespace Chat {

namespace {

// The ordering stamps are UTC, where comparing instants gives the order of their "yyyyMMddhhmmsszzz"
// texts without formatting two texts per comparison (a long chat sorts in a fraction of the time).
// A missing stamp sorts first, as its empty text would.
qint64 orderKey(const QModelIndex& index)
{
    const QDateTime time = index.data(MessageModel::TimeRole).toDateTime();
    return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

} // namespace

SortedMessageModel::SortedMessageModel(QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_NewestFirst(new NewestFirstModel(this))
{
    // The mirror hears of new rows first, so that it has them before it hears that their neighbours changed.
    m_NewestFirst->setSourceModel(this);
    CHECKED_CONNECT(this, &SortedMessageModel::rowsInserted, this, &SortedMessageModel::onRowsInserted);
}

SortedMessageModel::~SortedMessageModel() = default;

QHash<int, QByteArray> SortedMessageModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(IsFirstMessageRole, "isFirstMessage");
    names.insert(IsLastMessageRole, "isLastMessage");
    names.insert(IsFirstOfDayRole, "isFirstOfDay");
    return names;
}

bool SortedMessageModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftHistory = left.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection;
    const bool rightHistory = right.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection;
    if (leftHistory)
        return rightHistory ? left.row() < right.row() : true;
    if (rightHistory)
        return false;
    const qint64 leftKey = orderKey(left);
    const qint64 rightKey = orderKey(right);
    // Equal times keep the source order (messages, information lines, transfers), also for rows
    // that arrive later and are placed one by one.
    return leftKey < rightKey || (leftKey == rightKey && left.row() < right.row());
}

bool SortedMessageModel::startsNewGroup(int a, int b) const
{
    const QVariant senderA = index(a, 0).data(MessageModel::SenderRole);
    const QVariant senderB = index(b, 0).data(MessageModel::SenderRole);
    if (senderA != senderB)
        return true;
    return index(a, 0).data(MessageModel::LocalTimeRole).toDateTime().date()
        != index(b, 0).data(MessageModel::LocalTimeRole).toDateTime().date();
}

// The history row has no day; the first row after it opens one.
bool SortedMessageModel::startsNewDay(int row) const
{
    const QDate day = index(row, 0).data(MessageModel::LocalTimeRole).toDateTime().date();
    return day.isValid()
        && (row == 0 || index(row - 1, 0).data(MessageModel::LocalTimeRole).toDateTime().date() != day);
}

QVariant SortedMessageModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rowCount())
        return QVariant();
    if (role == IsFirstMessageRole)
        return row == 0 || startsNewGroup(row - 1, row);
    if (role == IsLastMessageRole)
        return row == rowCount() - 1 || startsNewGroup(row, row + 1);
    if (role == IsFirstOfDayRole)
        return startsNewDay(row);
    return QSortFilterProxyModel::data(index, role);
}

void SortedMessageModel::onRowsInserted(const QModelIndex&, int start, int end)
{
    const QVector<int> roles = {IsFirstMessageRole, IsLastMessageRole};
    if (start > 0)
        emit dataChanged(index(start - 1, 0), index(start - 1, 0), roles);
    if (end < rowCount() - 1) {
        emit dataChanged(index(end + 1, 0), index(end + 1, 0), roles);
        // The row after the block may now share its day with the row before it.
        emit dataChanged(index(end + 1, 0), index(end + 1, 0), {IsFirstOfDayRole});
    }
}

QAbstractItemModel* SortedMessageModel::newestFirst() const
{
    return m_NewestFirst;
}

QMap<int, Utils::TextSelection*> SortedMessageModel::getWholeSelection() const
{
    // The whole conversation, also what the view has not asked for yet.
    if (auto* messages = qobject_cast<MessageModel*>(sourceModel()))
        messages->fetchAll();
    QMap<int, Utils::TextSelection*> selections;
    for (int i = 0; i < rowCount(); ++i) {
        const QModelIndex source = mapToSource(index(i, 0));
        if (source.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection)
            continue;
        auto* selection = new Utils::TextSelection();
        const QString text = source.data(MessageModel::PlainTextRole).toString();
        selection->setSelection(text, 0, text.length(), source.data(MessageModel::SenderRole).toString(),
            source.data(MessageModel::LocalTimeRole).toDateTime());
        selections.insert(i, selection);
    }
    return selections;
}

} // namespace Chat
} // namespace Models
