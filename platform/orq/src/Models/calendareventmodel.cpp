/*
 * Lists calendar events by start time and finds the access code and dial-in number in their text.
 * setEvents() replaces the whole list and marks the model as loaded; clear() undoes both. Codes,
 * numbers and progress are worked out in data() at each read, so a change of keywords or the
 * passing of time needs just an announcement, and for time that takes a call of refreshProgress().
 */
#include <Orq/Models/CalendarEventModel.h>

#include <QRegularExpression>

#include <algorithm>

namespace Orq {
namespace Models {

CalendarEventModel::CalendarEventModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int CalendarEventModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Events.size();
}

QVariant CalendarEventModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Event& event = m_Events.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case SubjectRole:
        return event.subject;
    case OrganizerRole:
        return event.organizer;
    case StartTimeRole:
        return event.start;
    case EndTimeRole:
        return event.end;
    case LocationRole:
        return event.location;
    case AccessCodeRole:
        return accessCode(event);
    case InProgressRole: {
        const QDateTime now = QDateTime::currentDateTime();
        // The end is exclusive: an event from 10:00 to 11:00 is over at 11:00, when the next one
        // may begin.
        return event.start <= now && now < event.end;
    }
    case DialInNumberRole: {
        // Needs a plus sign and at least six characters after it, with a digit first and last.
        // "+49 (30) 123-456" becomes "+4930123456", while "+12345" is too short.
        static const QRegularExpression number(QStringLiteral("\\+\\d[\\d ()-]{4,}\\d"));
        const QRegularExpressionMatch match = number.match(event.body);
        return match.hasMatch() ? match.captured().remove(QRegularExpression(QStringLiteral("[ ()-]"))) : QString();
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> CalendarEventModel::roleNames() const
{
    return {{SubjectRole, "subject"}, {OrganizerRole, "organizer"}, {StartTimeRole, "startTime"},
        {EndTimeRole, "endTime"}, {LocationRole, "location"}, {AccessCodeRole, "accessCode"},
        {InProgressRole, "inProgress"}, {DialInNumberRole, "dialInNumber"}};
}

void CalendarEventModel::setEvents(QVector<Event> events)
{
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.start < b.start; });
    // Compared before the move below replaces the old list.
    const bool countChanges = events.size() != m_Events.size();
    beginResetModel();
    m_Events = std::move(events);
    endResetModel();
    if (countChanges)
        emit countChanged();
    // An empty list counts as loaded too, which tells "no events" from "not fetched yet".
    if (!m_Loaded) {
        m_Loaded = true;
        emit loadedChanged();
    }
}

void CalendarEventModel::clear()
{
    if (!m_Events.isEmpty()) {
        beginResetModel();
        m_Events.clear();
        endResetModel();
        emit countChanged();
    }
    // Checked apart from the events, since a loaded but empty list must also go back to not
    // loaded.
    if (m_Loaded) {
        m_Loaded = false;
        emit loadedChanged();
    }
}

void CalendarEventModel::setAccessCodeKeywords(const QStringList& keywords)
{
    m_Keywords = keywords;
    // "Conference PIN" before "PIN", so that the longer name wins where both match.
    std::stable_sort(
        m_Keywords.begin(), m_Keywords.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    if (!m_Events.isEmpty())
        emit dataChanged(index(0), index(m_Events.size() - 1), {AccessCodeRole});
}

void CalendarEventModel::refreshProgress()
{
    if (!m_Events.isEmpty())
        emit dataChanged(index(0), index(m_Events.size() - 1), {InProgressRole});
}

QString CalendarEventModel::accessCode(const Event& event) const
{
    for (const QString& keyword : m_Keywords) {
        // A blank keyword would let a number with no name in front of it pass as the code.
        if (keyword.trimmed().isEmpty())
            continue;
        // The keyword must stand as a word of its own, so "PIN" is not found in "shopping", nor in
        // "PIN1234". "PIN: 123 456" matches with "123 456" captured, and the result is "123456". A
        // keyword with no digits after it leaves the search to the next one.
        const QRegularExpression pattern(QStringLiteral("(?<!\\w)%1(?!\\w)\\s*[:#=]?\\s*(\\d(?:[\\d -]*\\d)?)")
                                             .arg(QRegularExpression::escape(keyword)),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch match = pattern.match(event.body);
        if (match.hasMatch())
            return match.captured(1).remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    }
    return QString();
}

} // namespace Models
} // namespace Orq
