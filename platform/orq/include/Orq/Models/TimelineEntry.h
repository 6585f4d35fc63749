#pragma once

#include <Orq/Contacts/IContact.h>

#include <QDateTime>
#include <QObject>

namespace Orq {
namespace Models {

// One entry of the history: a call, a chat or a voicemail.
class TimelineEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int entryType READ entryType CONSTANT)
    Q_PROPERTY(int direction READ direction CONSTANT)
    Q_PROPERTY(QDateTime time READ time CONSTANT)
    Q_PROPERTY(int duration READ duration CONSTANT)
    Q_PROPERTY(QObject* contact READ contactObject CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool hasNewComms READ hasNewComms NOTIFY changed)
public:
    enum Type : int { Call = 0, Chat = 1, Voicemail = 2 };
    enum Direction : int { Incoming = 0, Outgoing = 1, Missed = 2 };

    TimelineEntry(int entryType, int direction, const QDateTime& time, int duration, Contacts::IContact* contact,
        const QString& displayName, const QString& address, bool isNew, QObject* parent = nullptr);

    int entryType() const { return m_Type; }
    int direction() const { return m_Direction; }
    QDateTime time() const { return m_Time; }
    // Seconds.
    int duration() const { return m_Duration; }
    // May be null: the other party is not a stored contact.
    Contacts::IContact* contact() const { return m_Contact.data(); }
    // The contact's name when there is one, else the name the service gave.
    QString displayName() const;
    QString address() const { return m_Address; }
    bool hasNewComms() const { return m_New; }

public slots:
    void markRead();

signals:
    void changed();

private:
    QObject* contactObject() const;

    int m_Type;
    int m_Direction;
    QDateTime m_Time;
    int m_Duration;
    Contacts::ContactPtr m_Contact;
    QString m_DisplayName;
    QString m_Address;
    bool m_New;
};

} // namespace Models
} // namespace Orq
