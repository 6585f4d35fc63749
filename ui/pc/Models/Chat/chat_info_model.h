/*
 * Declares the list model behind a conversation's information lines. Public slots receive the chat
 * events and private addLine stores the result, while views use the usual model methods. Lines are
 * only appended or all cleared together, so a row number stays valid until clearMessages.
 */
#pragma once

#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Utils/SharedPointer.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStringList>

namespace Orq {
namespace Contacts {
class Contacts;
}
} // namespace Orq

namespace Models {
namespace Chat {

// One information line of a conversation.
struct InfoMessage
{
    // data() hands this out unchanged, so names must be escaped before they get here.
    QString text; // rich text
    QDateTime localTime;
    QDateTime utcTime;
    bool showReadMoreLink = false;
};

// The information lines of one conversation (joins, leaves, sharing, transfer problems), in the
// order they were made.
class ChatInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // The values are fixed and lie above Qt::UserRole (256), so they do not collide with Qt's own
    // roles.
    enum Roles : int { LocalTimeRole = 286, TimeRole = 287, ShowReadMoreLinkRole = 296, PlainTextRole = 307 };

    ChatInfoModel(Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, QObject* parent = nullptr);
    ~ChatInfoModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The text is taken as rich text and stored as it is. Both times come from the caller and are
    // not compared.
    void addInfoMessage(
        const QString& text, const QDateTime& localTime, const QDateTime& utcTime, bool showReadMoreLink);
    void clearMessages();
    QString getDesktopShareDisplayName(const QString& nameOrJid) const;

    // "<b>name</b>" with the name escaped.
    static QString boldName(const QString& name);

public slots:
    void participantAdded(QStringList names, bool initialList);
    void participantRemoved(QString name, Orq::Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Orq::Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    void guestParticipantPending(QString name);
    void guestParticipantAccepted(QString name);
    void onRoomClosed();
    void onCurrentSharerChanged(QString oldSharerJid, QString newSharerJid);
    void onShowAddUsersInfo();

private:
    void addLine(const QString& text, const QDateTime& localTime);

    // May be null; addresses are then shown without a contact lookup.
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> m_Contacts;
    // Owned; the entries are deleted by clearMessages and the destructor.
    QList<InfoMessage*> m_Messages;
};

} // namespace Chat
} // namespace Models
