#include <Orq/Models/ChatModel.h>

#include "orqlog.h"

#include <algorithm>
#include <iterator>

namespace Orq {
namespace Models {

namespace {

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

bool earlier(const Data::Message::Data& a, const Data::Message::Data& b)
{
    return a.utcTime < b.utcTime;
}

// Where a message goes in a time-ordered list: after every message of its time or earlier.
int rowFor(const QVector<Data::Message::Data>& messages, const Data::Message::Data& message)
{
    return int(std::upper_bound(messages.cbegin(), messages.cend(), message, earlier) - messages.cbegin());
}

// The store orders and compares messages by their UTC stamps: comparing local times that are not
// of one kind asks the system's time zone for each of them, which a long chat cannot afford.
void stamp(Data::Message::Data& message)
{
    if (!message.localTime.isValid())
        message.localTime = message.utcTime.isValid() ? message.utcTime.toLocalTime() : QDateTime::currentDateTime();
    if (!message.utcTime.isValid())
        message.utcTime = message.localTime.toUTC();
    else if (message.utcTime.timeSpec() != Qt::UTC)
        message.utcTime = message.utcTime.toUTC();
}

bool stamped(const Data::Message::Data& message)
{
    return message.localTime.isValid() && message.utcTime.isValid() && message.utcTime.timeSpec() == Qt::UTC;
}

// Restored messages made at a time: the first screen's and many more, few enough to make at once
// while the user scrolls.
const int KMadeBlock = 1000;

} // namespace

ChatModel::ChatModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

ChatModel::~ChatModel() = default;

int ChatModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Unmade + m_Shown.size();
}

QVariant ChatModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    // A restored row is made when first read; the rows listed keep their places.
    if (index.row() < m_Unmade)
        const_cast<ChatModel*>(this)->makeFrom(index.row());
    const Data::Message::Data& message = m_Shown.at(index.row() - m_Unmade);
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

QVector<Data::Message::Data> ChatModel::getMessages() const
{
    const_cast<ChatModel*>(this)->makeAll();
    return m_Shown;
}

// Messages not made yet are all read.
bool ChatModel::isUnread(const Data::Message::Data& message) const
{
    return message.direction == Data::Message::Incoming && (!m_ReadUpTo.isValid() || message.utcTime > m_ReadUpTo);
}

int ChatModel::getUnreadMessageCount() const
{
    return int(std::count_if(m_Session.cbegin(), m_Session.cend(),
        [this](const Data::Message::Data& message) { return isUnread(message); }));
}

QVector<Data::Message::Data> ChatModel::getUnreadMessages() const
{
    // Restored messages not made yet are all read, and not in the list.
    QVector<Data::Message::Data> unread;
    std::copy_if(m_Session.cbegin(), m_Session.cend(), std::back_inserter(unread),
        [this](const Data::Message::Data& message) { return isUnread(message); });
    return unread;
}

int ChatModel::ageReaching(const QDateTime& time)
{
    for (int age : {Yesterday, LastWeek, LastMonth}) {
        if (time.isValid() && cutOff(age) <= time)
            return age;
    }
    return AllHistory;
}

void ChatModel::getMessagesFrom(int age)
{
    ORQ_LOG(1) << "Chat history from age " << age;
    m_Age = age;
    refill();
}

void ChatModel::deleteHistory()
{
    beginResetModel();
    m_History.clear();
    m_Session.clear();
    m_Shown.clear();
    m_Unmade = 0;
    m_Make = nullptr;
    endResetModel();
    emit unreadMessageCountChanged();
}

void ChatModel::setMessagesRead(const QDateTime& localTime)
{
    const QDateTime upTo = localTime.toUTC();
    if (!upTo.isValid() || (m_ReadUpTo.isValid() && upTo <= m_ReadUpTo))
        return;
    const int before = getUnreadMessageCount();
    m_ReadUpTo = upTo;
    if (getUnreadMessageCount() != before)
        emit unreadMessageCountChanged();
}

bool ChatModel::trackIncoming(const Data::Message::Data& message)
{
    if (message.direction != Data::Message::Incoming)
        return false;
    if (!m_LastReceivedUtc.isValid() || message.utcTime > m_LastReceivedUtc) {
        m_LastReceived = message.localTime;
        m_LastReceivedUtc = message.utcTime;
        return true;
    }
    return false;
}

void ChatModel::addMessage(Data::Message::Data message)
{
    stamp(message);
    // A message older than every restored one made so far goes among those not made yet.
    if (m_Unmade > 0 && (m_Shown.isEmpty() || earlier(message, m_Shown.constFirst())))
        makeAll();
    // While no history is shown both lists are one (a restored chat): one insertion serves both,
    // where inserting into each would copy the whole conversation.
    const bool oneList = m_Session.isSharedWith(m_Shown);
    if (!oneList)
        m_Session.insert(rowFor(m_Session, message), message);
    const int row = rowFor(m_Shown, message);
    beginInsertRows(QModelIndex(), m_Unmade + row, m_Unmade + row);
    if (oneList) {
        m_Session = QVector<Data::Message::Data>();
        m_Shown.insert(row, message);
        m_Session = m_Shown;
    } else {
        m_Shown.insert(row, message);
    }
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
    makeAll();
    // Shares the caller's messages unless some need their stamps: a restored chat comes stamped, and
    // a copy of a long one costs as much as the rest of the opening.
    QVector<Data::Message::Data> added = messages;
    if (!std::all_of(added.cbegin(), added.cend(), stamped)) {
        for (Data::Message::Data& message : added)
            stamp(message);
    }
    bool newer = false;
    for (const Data::Message::Data& message : qAsConst(added))
        newer = trackIncoming(message) || newer;
    if (!std::is_sorted(added.cbegin(), added.cend(), earlier))
        std::stable_sort(added.begin(), added.end(), earlier);
    // Messages that all follow the ones listed come in as one block at the end; others take their
    // places among them, which a reset announces at once.
    const bool atEnd = m_Shown.isEmpty() || !earlier(added.constFirst(), m_Shown.constLast());
    const int first = m_Shown.size();
    if (atEnd)
        beginInsertRows(QModelIndex(), first, first + added.size() - 1);
    else
        beginResetModel();
    if (m_Session.isEmpty()) {
        m_Session = added;
    } else {
        QVector<Data::Message::Data> session;
        session.reserve(m_Session.size() + added.size());
        std::merge(
            m_Session.cbegin(), m_Session.cend(), added.cbegin(), added.cend(), std::back_inserter(session), earlier);
        m_Session = session;
    }
    if (atEnd) {
        m_Shown += added;
        endInsertRows();
    } else {
        fillShown();
        endResetModel();
    }
    if (newer)
        emit lastMessageReceivedChanged();
    emit unreadMessageCountChanged();
}

void ChatModel::restoreMessages(int count, MessageMaker make)
{
    if (count <= 0 || !make)
        return;
    if (!m_Session.isEmpty() || !m_Shown.isEmpty() || m_Unmade > 0) {
        // Among messages listed already they take their places at once.
        QVector<Data::Message::Data> messages;
        messages.reserve(count);
        for (int i = 0; i < count; ++i)
            messages.append(make(i));
        addMessages(messages);
        setMessagesRead(messages.constLast().localTime);
        return;
    }
    beginInsertRows(QModelIndex(), 0, count - 1);
    m_Unmade = count;
    m_Make = std::move(make);
    makeFrom(count - 1);
    endInsertRows();
    const QDateTime readUpTo = m_Shown.constLast().utcTime;
    if (!m_ReadUpTo.isValid() || readUpTo > m_ReadUpTo)
        m_ReadUpTo = readUpTo;
    // The last received is the newest incoming message: older ones are made until it is found.
    int incoming = -1;
    for (int checked = 0;;) {
        for (int i = m_Shown.size() - checked - 1; i >= 0 && incoming < 0; --i) {
            if (m_Shown.at(i).direction == Data::Message::Incoming)
                incoming = i;
        }
        checked = m_Shown.size();
        if (incoming >= 0 || m_Unmade == 0)
            break;
        makeFrom(m_Unmade - 1);
    }
    if (incoming >= 0 && trackIncoming(m_Shown.at(incoming)))
        emit lastMessageReceivedChanged();
    emit unreadMessageCountChanged();
}

void ChatModel::makeFrom(int row)
{
    if (row >= m_Unmade)
        return;
    const int first = std::max(0, std::min(row, m_Unmade - KMadeBlock));
    const int count = m_Unmade - first;
    // The one list is taken apart so that the made messages go in front of it without a copy of it.
    QVector<Data::Message::Data> messages = std::move(m_Session);
    m_Session = QVector<Data::Message::Data>();
    m_Shown = QVector<Data::Message::Data>();
    messages.insert(0, count, Data::Message::Data());
    for (int i = 0; i < count; ++i)
        messages[i] = m_Make(first + i);
    m_Unmade = first;
    if (m_Unmade == 0)
        m_Make = nullptr;
    m_Session = messages;
    m_Shown = messages;
}

void ChatModel::setHistory(const QVector<Data::Message::Data>& history)
{
    makeAll();
    m_History = history;
    for (Data::Message::Data& message : m_History)
        stamp(message);
    if (!std::is_sorted(m_History.cbegin(), m_History.cend(), earlier))
        std::stable_sort(m_History.begin(), m_History.end(), earlier);
    refill();
}

void ChatModel::requestAddUsersInfo()
{
    emit showAddUsersInfo();
}

void ChatModel::refill()
{
    beginResetModel();
    fillShown();
    endResetModel();
    emit unreadMessageCountChanged();
}

void ChatModel::fillShown()
{
    makeAll();
    const QDateTime from = cutOff(m_Age).toUTC();
    QVector<Data::Message::Data> history;
    for (const Data::Message::Data& message : qAsConst(m_History)) {
        if (!from.isValid() || message.utcTime >= from)
            history.append(message);
    }
    m_Shown.clear();
    m_Shown.reserve(history.size() + m_Session.size());
    // The stored history comes before this session's messages of the same time.
    std::merge(
        history.cbegin(), history.cend(), m_Session.cbegin(), m_Session.cend(), std::back_inserter(m_Shown), earlier);
}

} // namespace Models
} // namespace Orq
