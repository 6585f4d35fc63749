#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

namespace Orq {
namespace Contacts {
class IContact;
}
namespace Data {

// One person taking part in a communication session.
class CommsSessionParticipant : public QObject
{
    Q_OBJECT
public:
    // The person's standing in a chat room.
    enum ChatAffiliation : int { NoAffiliation = 0, Owner = 1, PendingGuest = 2, Member = 3, RoomParticipant = 4 };
    Q_ENUM(ChatAffiliation)
    enum ParticipantLeaveReason : int { LeftByThemselves = 0, Dismissed = 1, ConnectionLost = 2 };
    Q_ENUM(ParticipantLeaveReason)

    CommsSessionParticipant(
        const QString& address, const QString& name, Contacts::IContact* contact, QObject* parent = nullptr);

    QString address() const { return m_Address; }
    QString name() const { return m_Name; }
    void setName(const QString& name) { m_Name = name; }
    // Null when the address belongs to no contact.
    Contacts::IContact* getContact() const;

private:
    QString m_Address;
    QString m_Name;
    QPointer<Contacts::IContact> m_Contact;
};

} // namespace Data
} // namespace Orq
