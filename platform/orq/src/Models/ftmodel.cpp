/*
 * Keeps the file transfers of a conversation as list rows, in the order they were added, and owns
 * them. Signals of each transfer are turned into row updates and into changes of the unread count,
 * which covers incoming transfers only.
 */
#include <Orq/Data/FTAdapter.h>
#include <Orq/Models/FTModel.h>

#include "orqlog.h"

#include <algorithm>

namespace Orq {
namespace Models {

FTModel::FTModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

FTModel::~FTModel()
{
    // Deleting a transfer also takes it off this object's list of children, so QObject does not
    // delete it a second time.
    qDeleteAll(m_Transfers);
}

int FTModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Transfers.size();
}

QVariant FTModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Data::FTAdapter* ft = m_Transfers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PlainTextRole:
    case FileNameRole:
        return ft->fileName();
    case SenderRole:
        return ft->remoteAddress();
    case LocalTimeRole:
        return ft->localTime();
    case TimeRole:
        return ft->utcTime();
    case DirectionRole:
        return ft->direction();
    case ShowReadMoreLinkRole:
        return false;
    case IdRole:
        return ft->id();
    case FileSizeRole:
        return ft->fileSize();
    case StateRole:
        return ft->state();
    case LocalFilePathRole:
        return ft->localFilePath();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FTModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {SenderRole, "sender"}, {LocalTimeRole, "timestamp"},
        {TimeRole, "utcTimestamp"}, {DirectionRole, "direction"}, {ShowReadMoreLinkRole, "showReadMoreLink"},
        {PlainTextRole, "plainText"}, {IdRole, "ftId"}, {FileNameRole, "fileName"}, {FileSizeRole, "fileSize"},
        {StateRole, "ftState"}, {LocalFilePathRole, "localFilePath"}};
}

int FTModel::getUnreadFTCount() const
{
    return int(std::count_if(m_Transfers.cbegin(), m_Transfers.cend(),
        [](const Data::FTAdapter* ft) { return ft->direction() == Data::FTAdapter::Incoming && ft->isUnread(); }));
}

void FTModel::setFTUnread(bool unread)
{
    // Counting before and after keeps a call that changes nothing from announcing a new count
    // here.
    const int before = getUnreadFTCount();
    for (Data::FTAdapter* ft : qAsConst(m_Transfers)) {
        if (ft->direction() == Data::FTAdapter::Incoming)
            ft->setUnread(unread);
    }
    if (getUnreadFTCount() != before)
        emit unreadFTCountChanged();
}

void FTModel::getTransfersFrom(int age)
{
    // The simulated service keeps no transfers of earlier sessions: every age lists the same.
    ORQ_LOG(1) << "Transfers from age " << age;
}

void FTModel::deleteHistory()
{
    beginResetModel();
    // A transfer may be the sender of the signal that led here: the list forgets it at once, and it
    // goes on a later turn.
    for (Data::FTAdapter* ft : qAsConst(m_Transfers)) {
        // A transfer lives on until the event loop deletes it; with its signals cut, it can no
        // longer report a state or unread change to a list that has dropped it.
        disconnect(ft, nullptr, this, nullptr);
        ft->deleteLater();
    }
    m_Transfers.clear();
    endResetModel();
    emit unreadFTCountChanged();
}

// Searches from the oldest transfer on and gives null when no id matches.
Data::FTAdapter* FTModel::getFt(const QString& id) const
{
    for (Data::FTAdapter* ft : m_Transfers) {
        if (ft->id() == id)
            return ft;
    }
    return nullptr;
}

Data::FTAdapter* FTModel::getLastFt() const
{
    return m_Transfers.isEmpty() ? nullptr : m_Transfers.last();
}

// Takes ownership of the transfer. Null, or a transfer already in the list, is ignored, so its
// signals are not connected twice.
void FTModel::addTransfer(Data::FTAdapter* transfer)
{
    if (!transfer || m_Transfers.contains(transfer))
        return;
    transfer->setParent(this);
    connect(transfer, &Data::FTAdapter::stateChanged, this, &FTModel::transferChanged);
    connect(transfer, &Data::FTAdapter::unreadChanged, this, &FTModel::unreadFTCountChanged);
    const int row = m_Transfers.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Transfers.append(transfer);
    endInsertRows();
    // Sent once the row is in place, so a receiver can find the transfer through getLastFt() or
    // the model.
    emit newFTAdded(transfer);
    if (transfer->direction() == Data::FTAdapter::Incoming && transfer->isUnread())
        emit unreadFTCountChanged();
}

// Finds the row through sender(), so it works only as a slot of a transfer's signal; called
// directly, it finds no row and returns.
void FTModel::transferChanged()
{
    const int row = m_Transfers.indexOf(qobject_cast<Data::FTAdapter*>(sender()));
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {StateRole, LocalFilePathRole});
}

} // namespace Models
} // namespace Orq
