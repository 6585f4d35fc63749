#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QStringList>
#include <QVector>

namespace Orq {
namespace Models {

// The meetings booked in the room's calendar for today, earliest first.
class CalendarEventModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // The calendar has been read; until then no meetings does not mean a free room.
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY loadedChanged)

public:
    enum Role {
        SubjectRole = Qt::UserRole + 1,
        OrganizerRole,
        StartTimeRole,
        EndTimeRole,
        LocationRole,
        // The dial-in code that the invitation names after one of the calendar's keywords; empty
        // when it names none.
        AccessCodeRole,
        // The meeting runs now.
        InProgressRole,
        // The international number (with its "+") that the invitation gives to join by phone, digits
        // only; empty when it gives none.
        DialInNumberRole
    };
    Q_ENUM(Role)

    struct Event
    {
        QString subject;
        QString organizer;
        QDateTime start;
        QDateTime end;
        QString location;
        // The invitation's text, where the access code is looked for.
        QString body;
    };

    explicit CalendarEventModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isLoaded() const { return m_Loaded; }
    // The calendar's answer; loaded from now on.
    void setEvents(QVector<Event> events);
    // Forgets the meetings until the calendar is read again.
    void clear();
    // The words after which invitations give their dial-in code, in any of the program's languages.
    void setAccessCodeKeywords(const QStringList& keywords);
    // Now has moved on: which meeting runs may have changed.
    void refreshProgress();

signals:
    void countChanged();
    void loadedChanged();

private:
    QString accessCode(const Event& event) const;

    QVector<Event> m_Events;
    QStringList m_Keywords;
    bool m_Loaded = false;
};

} // namespace Models
} // namespace Orq
