#pragma once

#include "Models/Chat/message_formatter.h"

#include <Orq/Data/FTAdapter.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/ConcatenatedList.h>
#include <Orq/Models/FTModel.h>
#include <Orq/Utils/SharedPointer.h>
#include <ZQ/Core/Refcounting/SmartPtr.h>

#include <QDateTime>
#include <QHash>
#include <QPointer>

namespace Dialogs {
class MessageWindow;
}

namespace Orq {
namespace Contacts {
class Contacts;
class IContact;
} // namespace Contacts
namespace Data {
namespace Message {
struct Data;
}
} // namespace Data
namespace Models {
class ChatModel;
class FTModel;
class SmileysPtr;
class CommsSessionParticipants;
} // namespace Models
} // namespace Orq

namespace Models {
namespace Chat {

class ChatInfoModel;
class RecentMessagesModel;

// One conversation as the chat pane lists it: the chat's messages, then the information lines,
// then the file transfers, then the row of history links, each a part of one concatenated list.
// Of a long chat only the newest messages are listed at first; older ones follow a chunk at a
// time as the view asks (fetchMore). Message text is formatted on every request, never cached.
class MessageModel : public Orq::Models::ConcatenatedList
{
    Q_OBJECT
    Q_PROPERTY(QString typingNotification READ typingNotification NOTIFY typingNotificationChanged)
    Q_PROPERTY(QDateTime lastMessageReceived READ lastMessageReceived NOTIFY lastMessageReceivedChanged)
    Q_PROPERTY(int unreadMessageCount READ unreadMessageCount NOTIFY unreadMessageCountChanged)
    Q_PROPERTY(int maxMessageLength READ maxMessageLength CONSTANT)
    Q_PROPERTY(int currentHistoryAge READ currentHistoryAge WRITE setCurrentHistoryAge NOTIFY currentHistoryAgeChanged)
    Q_PROPERTY(QAbstractItemModel* smileys READ smileys CONSTANT)
    // What the user has written and not sent yet. It lives here rather than in the input field,
    // which goes whenever the conversation moves between a tab and a window.
    Q_PROPERTY(QString draft READ draft WRITE setDraft NOTIFY draftChanged)
public:
    enum ItemType { TypeChatMessage = 0, TypeInfoMessage = 1, TypeFileTransfer = 2, TypeHistorySelection = 3 };
    Q_ENUM(ItemType)

    enum Roles : int {
        AvatarIdRole = 260,
        SenderRole = 285,
        LocalTimeRole = 286,
        TimeRole = 287,
        DateStringRole = 289,
        DirectionRole = 290,
        ShowReadMoreLinkRole = 296,
        PlainTextRole = 307,
        ItemTypeRole = 311,
        ContactRole = 320
    };

    MessageModel(Orq::Models::ChatModel* chatModel, Orq::Models::FTModel* ftModel,
        Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, bool linkDetection,
        ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> smileys, QObject* parent = nullptr);
    ~MessageModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Lists every message of the chat at once.
    void fetchAll();

    // The messages listed when a chat opens, and how many more each fetch adds.
    static const int KMessageChunk = 100;

    QString typingNotification() const { return m_TypingNotification; }
    QDateTime lastMessageReceived() const;
    int unreadMessageCount() const;
    int maxMessageLength() const { return m_MaxMessageLength; }
    int currentHistoryAge() const { return m_CurrentHistoryAge; }
    void setCurrentHistoryAge(int age);
    QAbstractItemModel* smileys() const;
    QString draft() const { return m_Draft; }
    void setDraft(const QString& draft);

    ChatInfoModel* infoModel() const { return m_InfoModel; }
    Orq::Models::ChatModel* chatModel() const;
    Orq::Models::FTModel* ftModel() const { return m_FtModel; }
    // The chat model's messages; nothing in the program reads them this way.
    QVector<Orq::Data::Message::Data> getMessages() const;

    void setParticipants(Orq::Models::CommsSessionParticipants* participants);
    // The share object of the session (roomClosed(), currentSharerChanged(QString, QString)).
    void connectWebcollab(QObject* webcollab);
    void disconnectWebcollab(QObject* webcollab);
    void unsetFtModel();
    bool isLastItemFileTransfer() const;

    Q_INVOKABLE void lastVisibleDateChanged(const QDateTime& localLastVisibleTime);
    Q_INVOKABLE bool isFileSizeTooLarge(qlonglong size, bool outgoing) const;
    // The name the conversation shows for the address: its contact's, else the address.
    Q_INVOKABLE QString displayNameOf(const QString& address) const;

signals:
    void incomingMessage(QString message, QString sender);
    void incomingFTMessage(QString sender, QString fileName, qlonglong fileSize);
    void outgoingMessage(QString message);
    void typingNotificationChanged();
    void lastMessageReceivedChanged();
    void unreadMessageCountChanged();
    void currentHistoryAgeChanged(int age);
    void draftChanged();

public slots:
    void deleteHistory();
    void addFiletransfer(Orq::Data::FTAdapter* ft);
    void openFileClicked(QVariant id);
    void showFileInFolderClicked(QVariant id);
    void onFileTransferRejected(Orq::Data::FTAdapter::RejectReason reason);
    void onFileTransferPartial(Orq::Data::FTAdapter::PartialReason reason);
    void onFtRejectedByExtension();
    // A file the user chose is over the size the service takes.
    void onFtRejectedBySize(const QString& fileName);
    void typersChanged(QStringList typers);
    void participantNameChanged(int contactId, QString newName);
    void onChatMessageAdded(Orq::Data::Message::Data& msg);

protected:
    // The day above each day's first row is in the user's language: it follows a change of it.
    bool event(QEvent* event) override;

private slots:
    void onChatModelDestroyed();

private:
    // Tells that no program opens the file, offering its folder instead.
    void showNoProgramBox(const QVariant& id, const QString& fileName);
    // The parts of the list, in their order.
    enum Part : int { ChatPart = 0, InfoPart = 1, TransferPart = 2, HistoryPart = 3 };

    // For rows of the chat and file-transfer models.
    QVariant personData(const QModelIndex& sourceIndex, bool fromTransfers, int role) const;
    Orq::Contacts::IContact* contactOf(const QString& address) const;
    void connectChatModel();
    void connectFtModel();
    void connectTransfer(Orq::Data::FTAdapter* ft);
    void addTransferLine(const QString& text, bool showReadMoreLink);

    QPointer<Orq::Models::ChatModel> m_ChatModel;
    ChatInfoModel* m_InfoModel;
    // The chat model's newest messages, the chat part of the list.
    RecentMessagesModel* m_RecentMessages = nullptr;
    QPointer<Orq::Models::FTModel> m_FtModel;
    QPointer<Dialogs::MessageWindow> m_NoProgramBox;
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr> m_Smileys;
    bool m_LinkDetection;
    QPointer<Orq::Models::CommsSessionParticipants> m_Participants;
    QHash<int, QString> m_ParticipantNames;
    int m_MaxMessageLength;
    int m_CurrentHistoryAge = -1;
    QString m_OwnName;
    QString m_TypingNotification;
    QString m_Draft;
    MessageFormatter m_Formatter;
};

} // namespace Chat
} // namespace Models
