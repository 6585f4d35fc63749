#pragma once

#include <Orq/Data/Message.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QVector>

#include <functional>

namespace Orq {
namespace Models {

// The messages of one chat: those of this session, plus as much of the stored history as the
// chosen history age shows. Rows are in time order (UTC), messages of the same time in the
// order they came.
class ChatModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles : int {
        SenderRole = 285,
        LocalTimeRole = 286,
        TimeRole = 287,
        DirectionRole = 290,
        ShowReadMoreLinkRole = 296,
        PlainTextRole = 307
    };
    // Ages of getMessagesFrom: how far back the stored history is shown.
    enum HistoryAge : int { ThisSession = 0, Yesterday = 1, LastWeek = 2, LastMonth = 3, AllHistory = 4 };

    // The narrowest age whose history reaches back to time.
    static int ageReaching(const QDateTime& time);

    explicit ChatModel(QObject* parent = nullptr);
    ~ChatModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every message shown, a restored conversation's older ones made for it.
    QVector<Data::Message::Data> getMessages() const;
    QDateTime getLastMessageReceived() const { return m_LastReceived; }
    int getUnreadMessageCount() const;
    // The incoming messages of this session the user has not read, in time order.
    QVector<Data::Message::Data> getUnreadMessages() const;
    // Shows the session's messages and the history back to age.
    void getMessagesFrom(int age);
    // Forgets the stored history and the messages shown.
    void deleteHistory();
    // Incoming messages up to localTime count as read.
    void setMessagesRead(const QDateTime& localTime);

    // Drivers of the simulated service.
    // A message of this session: appended, announced with messageAdded.
    void addMessage(Data::Message::Data message);
    // Messages of this session at once (a long chat restored): one insertion at the end when they
    // all follow the messages listed, else a reset.
    void addMessages(const QVector<Data::Message::Data>& messages);
    // Makes message index of a conversation, 0 its oldest.
    using MessageMaker = std::function<Data::Message::Data(int index)>;
    // The conversation the server kept with the person, all of it read before, restored into a
    // chat: count messages in time order, stamped, made by make. Into an empty chat the newest are
    // made at once and older ones a block at a time as rows or the whole list are read, so that a
    // long conversation costs what is read of it.
    void restoreMessages(int count, MessageMaker make);
    // Stored messages of earlier sessions; shown once the history age reaches them.
    void setHistory(const QVector<Data::Message::Data>& history);
    void requestAddUsersInfo();

signals:
    void messageAdded(Orq::Data::Message::Data& message);
    void showAddUsersInfo();
    void lastMessageReceivedChanged();
    void unreadMessageCountChanged();

private:
    void refill();
    void fillShown();
    bool trackIncoming(const Data::Message::Data& message);
    bool isUnread(const Data::Message::Data& message) const;
    // Makes the restored messages not made yet from row on (and a block more), or all of them.
    void makeFrom(int row);
    void makeAll() { makeFrom(0); }

    QVector<Data::Message::Data> m_Session;
    QVector<Data::Message::Data> m_History;
    QVector<Data::Message::Data> m_Shown;
    // The oldest messages of a restored conversation not made yet: rows 0 to m_Unmade - 1 of both
    // the session and the shown list, which are one list while any wait (no history shown). They
    // are all read (older than m_ReadUpTo) and none is the last received.
    int m_Unmade = 0;
    MessageMaker m_Make;
    int m_Age = ThisSession;
    QDateTime m_LastReceived;
    QDateTime m_LastReceivedUtc;
    // In UTC, as the messages are compared.
    QDateTime m_ReadUpTo;
};

} // namespace Models
} // namespace Orq
