/*
 * Shows a chat as stored history followed by the messages of the current session. m_History and
 * m_Session are the sources, and m_Shown is the list that the rows are read from. Changing the age
 * limit or the history rebuilds m_Shown through refill, while new messages are appended to both
 * m_Session and m_Shown. Unread counts and the last received time are derived from incoming
 * messages and announced by their own signals.
 */
#include <Orq/Models/ChatModel.h>

#include "orqlog.h"

#include <algorithm>

namespace Orq {
namespace Models {

namespace {

// Gives the earliest time to show. At 15:00 on the 10th, Yesterday gives 00:00 on the 9th, while
// LastWeek gives 15:00 on the 3rd. An invalid time means no limit.
QDateTime cutOff(int age)
{
    const QDateTime now = QDateTime::currentDateTime();
    switch (age) {
    case ChatModel::Yesterday:
        return QDateTime(now.date().addDays(-1), QTime(0, 0));
    case ChatModel::LastWeek:
        return now.addDays(-7);
    case ChatModel::LastMonth:
        return now.addMonths(-1);
    case ChatModel::AllHistory:
        return QDateTime();
    default:
        return now.addYears(100); // nothing of the history
    }
}

} // namespace

ChatModel::ChatModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

ChatModel::~ChatModel() = default;

int ChatModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Shown.size();
}

QVariant ChatModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Data::Message::Data& message = m_Shown.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PlainTextRole:
        return message.text;
    case SenderRole:
        return message.sender;
    case LocalTimeRole:
        return message.localTime;
    case TimeRole:
        return message.utcTime;
    case DirectionRole:
        return message.direction;
    case ShowReadMoreLinkRole:
        return message.showReadMoreLink;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ChatModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {SenderRole, "sender"}, {LocalTimeRole, "timestamp"},
        {TimeRole, "utcTimestamp"}, {DirectionRole, "direction"}, {ShowReadMoreLinkRole, "showReadMoreLink"},
        {PlainTextRole, "plainText"}};
}

int ChatModel::getUnreadMessageCount() const
{
    // Only session messages count, never the loaded history. With incoming messages at 10:00,
    // 10:05 and 10:10 and m_ReadUpTo at 10:05, one is unread; with no read time set, all three
    // are.
    return int(std::count_if(m_Session.cbegin(), m_Session.cend(), [this](const Data::Message::Data& message) {
        return message.direction == Data::Message::Incoming
            && (!m_ReadUpTo.isValid() || message.localTime > m_ReadUpTo);
    }));
}

void ChatModel::getMessagesFrom(int age)
{
    ORQ_LOG(1) << "Chat history from age " << age;
    m_Age = age;
    refill();
}

void ChatModel::deleteHistory()
{
    // The current session's messages go too, not just the stored history.
    beginResetModel();
    m_History.clear();
    m_Session.clear();
    m_Shown.clear();
    endResetModel();
    emit unreadMessageCountChanged();
}

void ChatModel::setMessagesRead(const QDateTime& localTime)
{
    // The read mark only moves forward, so a late report with an older time cannot make messages
    // unread again.
    if (!localTime.isValid() || (m_ReadUpTo.isValid() && localTime <= m_ReadUpTo))
        return;
    const int before = getUnreadMessageCount();
    m_ReadUpTo = localTime;
    if (getUnreadMessageCount() != before)
        emit unreadMessageCountChanged();
}

bool ChatModel::trackIncoming(const Data::Message::Data& message)
{
    if (message.direction != Data::Message::Incoming)
        return false;
    // Messages may arrive out of order, so only one later than the newest so far moves the time
    // and returns true.
    if (!m_LastReceived.isValid() || message.localTime > m_LastReceived) {
        m_LastReceived = message.localTime;
        return true;
    }
    return false;
}

void ChatModel::addMessage(Data::Message::Data message)
{
    // Missing times are filled in before the message is stored, since the unread count and the
    // last received time compare localTime.
    if (!message.localTime.isValid())
        message.localTime = QDateTime::currentDateTime();
    if (!message.utcTime.isValid())
        message.utcTime = message.localTime.toUTC();
    m_Session.append(message);
    const int row = m_Shown.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Shown.append(message);
    endInsertRows();
    emit messageAdded(message);
    if (trackIncoming(message))
        emit lastMessageReceivedChanged();
    if (message.direction == Data::Message::Incoming)
        emit unreadMessageCountChanged();
}

void ChatModel::addMessages(const QVector<Data::Message::Data>& messages)
{
    if (messages.isEmpty())
        return;
    // With 5 rows shown and 3 new messages, rows 5 to 7 are inserted. An empty list had to leave
    // earlier, as its last row would come before its first.
    const int first = m_Shown.size();
    beginInsertRows(QModelIndex(), first, first + messages.size() - 1);
    bool newer = false;
    for (Data::Message::Data message : messages) {
        if (!message.localTime.isValid())
            message.localTime = QDateTime::currentDateTime();
        if (!message.utcTime.isValid())
            message.utcTime = message.localTime.toUTC();
        m_Session.append(message);
        m_Shown.append(message);
        // trackIncoming stands on the left so that it runs for every message; the other way round,
        // the first true would skip it and m_LastReceived could miss a later time.
        newer = trackIncoming(message) || newer;
    }
    endInsertRows();
    if (newer)
        emit lastMessageReceivedChanged();
    emit unreadMessageCountChanged();
}

void ChatModel::setHistory(const QVector<Data::Message::Data>& history)
{
    m_History = history;
    refill();
}

void ChatModel::requestAddUsersInfo()
{
    emit showAddUsersInfo();
}

void ChatModel::refill()
{
    const QDateTime from = cutOff(m_Age);
    beginResetModel();
    m_Shown.clear();
    for (const Data::Message::Data& message : qAsConst(m_History)) {
        // The age limit applies to the history alone. Session messages are added after the loop
        // whatever their age, so they stay visible even when no history is wanted.
        if (!from.isValid() || message.localTime >= from)
            m_Shown.append(message);
    }
    m_Shown += m_Session;
    endResetModel();
    emit unreadMessageCountChanged();
}

} // namespace Models
} // namespace Orq
