#pragma once

#include <Orq/Data/Message.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QVector>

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

    explicit ChatModel(QObject* parent = nullptr);
    ~ChatModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QVector<Data::Message::Data> getMessages() const { return m_Shown; }
    QDateTime getLastMessageReceived() const { return m_LastReceived; }
    int getUnreadMessageCount() const;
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

    QVector<Data::Message::Data> m_Session;
    QVector<Data::Message::Data> m_History;
    QVector<Data::Message::Data> m_Shown;
    int m_Age = ThisSession;
    QDateTime m_LastReceived;
    QDateTime m_LastReceivedUtc;
    // In UTC, as the messages are compared.
    QDateTime m_ReadUpTo;
};

} // namespace Models
} // namespace Orq
