#pragma once

#include <QObject>
#include <QVariant>

namespace Orq {
namespace Utils {

// The setup of a conference-room device: the room's account and calendar, its language and how
// its sessions behave, kept in the conference-room settings store.
class ConferenceRoomHelper : public QObject
{
    Q_OBJECT
public:
    enum Key {
        UserName = 0,
        Password = 1,
        ServerAddress = 2,
        // The device's language code.
        Language = 3,
        // CalendarNone, CalendarExchange or CalendarGoogle.
        CalendarType = 4,
        // The calendar of the room among those of the calendar account.
        RoomCalendar = 5,
        // A meeting ends when the last participant leaves, instead of waiting for the room to end it.
        EndSessionWhenAlone = 6,
        // Incoming calls are answered without a touch.
        AutoAnswer = 7,
        KeyCount = 8
    };
    Q_ENUM(Key)
    enum CalendarKind { CalendarNone = 0, CalendarExchange = 1, CalendarGoogle = 2 };
    Q_ENUM(CalendarKind)

    explicit ConferenceRoomHelper(QObject* parent = nullptr);

    Q_INVOKABLE QVariant value(int key) const;
    // Stores the value; persist false keeps it for this run only (a password before sign-in).
    Q_INVOKABLE void setValue(int key, const QVariant& value, bool persist = true);
    Q_INVOKABLE int getCalendarType() const;
    // A room account and server are set.
    bool isValidConfiguration() const;
    // A calendar is chosen and, for a calendar account, a room calendar too.
    bool isValidCalendarConfiguration() const;
    // Fetches the service's end-user licence agreement into a file of the room's data folder; the
    // answer is eulaFileReceived with its path (a path to no file when the fetch failed).
    void fetchEulaFile();

signals:
    void valueChanged(int key, QVariant value);
    void eulaFileReceived(QString path);

private:
    QVariant m_Values[KeyCount];
};

} // namespace Utils
} // namespace Orq
