/*
 * Turns raw values into what QML shows: texts for dates, durations, sizes and numbers, resource
 * paths of icons, colours and small pieces of rich text. The constructor fills three maps from
 * state numbers to icon paths, and the icon getters look them up, so an unlisted number gives an
 * empty string. Getters that take a contact, group or history entry cast the object first, answer
 * an empty string if it is of another type, and otherwise hand plain values to a second method
 * that makes the choice. Several formatters only pass their value on to Utils::StringHelper.
 */
#include "libqml/utils/qml_helper.h"

#include "Utils/Actions/actions_helper.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Shell/link_opener.h"
#include "application.h"

#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Utils/System.h>

#include <QDomDocument>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>
#include <QVector>

#include <initializer_list>
#include <iterator>

namespace QML {

namespace {

// File names are appended to these folders directly, so each must keep its final slash.
const QString PresencePath = QStringLiteral("qrc:/presence/");
const QString BlfPath = QStringLiteral("qrc:/windows/TeamTelephony/");
const QString HistoryPath = QStringLiteral("qrc:/windows/MainWindow/History/");

// The sub-type names as the history shows them, for the translators.
[[maybe_unused]] const char* const SubTypeNames[] = {QT_TRANSLATE_NOOP("QML::QmlHelper", "Audio"),
    QT_TRANSLATE_NOOP("QML::QmlHelper", "Video"), QT_TRANSLATE_NOOP("QML::QmlHelper", "Fax")};

// Compared with the plain numbers from callDirection() and entryType(); a renumbering there has to
// be followed here.
const int IncomingDirection = 1;
const int VoicemailEntryType = 2;

// Gives all the ids the same file. An id listed twice for one map keeps the file of the later
// call, because insert() replaces.
void addIcon(QMap<int, QString>& map, const QString& folder, std::initializer_list<int> ids, const char* file)
{
    for (int id : ids)
        map.insert(id, folder + QLatin1String(file));
}

// A stretch of characters counted from 0. hitRanges() returns them ascending and without overlap,
// which modifyStyle() relies on when it copies the text between them.
struct Range
{
    int position;
    int length;
};

// Hits of search in text, in order, clipped to the first visibleLength characters: a hit that reaches
// past them ends at the last visible character (the ellipsis when the text was elided), and one that
// starts past them marks that character alone. Both text and search are raw, so entities made by
// escaping later can never be hit.
QVector<Range> hitRanges(const QString& text, const QString& search, int visibleLength)
{
    QVector<Range> ranges;
    // An empty search would match at the same place for ever, since from would not advance;
    // without visible characters there is none to mark.
    if (search.isEmpty() || visibleLength <= 0)
        return ranges;
    const int length = search.size();
    for (int from = 0;;) {
        const int position = text.indexOf(search, from, Qt::CaseInsensitive);
        if (position < 0)
            break;
        // With "hello world" elided to "hello…" six characters are visible: a hit on "world" at 6
        // becomes {5, 1}, the ellipsis. Earlier hits ended before that character, or the loop
        // would have stopped, so nothing is marked twice.
        if (position >= visibleLength) {
            ranges.append({visibleLength - 1, 1});
            break;
        }
        // In the same text "llo w" at 2 would end at 7, so it is cut to {2, 4}, "llo…". A further
        // hit could only start past the visible part, so the search ends.
        if (position + length >= visibleLength) {
            ranges.append({position, visibleLength - position});
            break;
        }
        ranges.append({position, length});
        // The next search starts behind this hit: "aa" in "aaaa" is found at 0 and 2, not at 1.
        from = position + length;
    }
    return ranges;
}

} // namespace

QmlHelper::QmlHelper(QObject* parent)
    : QObject(parent)
{
    // Icons for other people. 0 has no entry and gives an empty path; 20 has none either, and
    // getPresenceIcon() replaces it.
    addIcon(m_PresenceIcons, PresencePath, {1}, "presence_pending.png");
    addIcon(m_PresenceIcons, PresencePath, {2, 3}, "presence_inactive.png");
    addIcon(m_PresenceIcons, PresencePath, {4, 7, 8}, "presence_away.png");
    addIcon(m_PresenceIcons, PresencePath, {5}, "presence_awayonmobile.png");
    addIcon(m_PresenceIcons, PresencePath, {6}, "presence_offlineincall.png");
    addIcon(m_PresenceIcons, PresencePath, {9, 12}, "presence_present.png");
    addIcon(m_PresenceIcons, PresencePath, {10}, "presence_ondesk.png");
    addIcon(m_PresenceIcons, PresencePath, {11}, "presence_onmobile.png");
    addIcon(m_PresenceIcons, PresencePath, {13, 18, 19}, "presence_busy.png");
    addIcon(m_PresenceIcons, PresencePath, {14, 15}, "presence_inmeeting.png");
    addIcon(m_PresenceIcons, PresencePath, {16, 17}, "presence_incall.png");
    addIcon(m_PresenceIcons, PresencePath, {21}, "presence_dnd.png");

    // Icons for the user's own state. Unlike the map above, this one lists 0 and 20 but not 1.
    addIcon(m_OwnPresenceIcons, PresencePath, {0, 2, 3}, "ownpresence_offline.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {4, 7, 8}, "ownpresence_away.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {5}, "ownpresence_awayonmobile.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {6}, "ownpresence_offlineincall.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {9, 12}, "ownpresence_online.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {10}, "ownpresence_onlineondesk.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {11}, "ownpresence_onlineonmobile.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {13, 18, 19, 20, 21}, "ownpresence_busy.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {14, 15}, "ownpresence_busyinmeeting.png");
    addIcon(m_OwnPresenceIcons, PresencePath, {16, 17}, "ownpresence_busyincall.png");

    addIcon(m_BlfIcons, BlfPath, {1}, "blf_offline.png");
    addIcon(m_BlfIcons, BlfPath, {2}, "blf_available.png");
    addIcon(m_BlfIcons, BlfPath, {3, 4}, "blf_ringing.png");
    addIcon(m_BlfIcons, BlfPath, {5}, "blf_incall.png");

    // Without an Application the helper is still built, with its customHubUrlClicked signal left
    // unconnected here.
    if (Application* application = Application::instance())
        CHECKED_CONNECT(this, &QmlHelper::customHubUrlClicked, application, &Application::customHubUrlClicked);
}

// QFile does not understand the qrc URLs that QML uses, so that form is turned into a resource
// path first; other strings are tried as they are.
bool QmlHelper::checkResource(const QString& resource) const
{
    // "qrc:/x" without "qrc" is the resource path ":/x".
    if (resource.startsWith(QLatin1String("qrc:/")))
        return QFile::exists(resource.mid(3));
    return QFile::exists(resource);
}

// Returns rich text: the text cut to maxWidth, escaped, with each hit of search wrapped in a span
// that carries style.
QString QmlHelper::modifyStyle(const QString& text, const QString& search, const QString& style,
    const QString& fontFamily, int fontSize, int maxWidth) const
{
    QFont font(fontFamily);
    // setPixelSize() accepts only sizes above 0; for other values the font keeps its default size.
    if (fontSize > 0)
        font.setPixelSize(fontSize);
    // maxWidth is in pixels and measured with this font, so family and size must be those the
    // label draws with, or the cut falls in the wrong place.
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, maxWidth);

    // Hits are found in the raw text and each piece is escaped on its own, so that a search such as
    // "amp" or "lt" never lands inside an entity. The full text and the elided one agree up to the
    // point where the elision begins.
    const QVector<Range> ranges = hitRanges(text, search, elided.size());
    const QString span = QStringLiteral("<span style=\"%1\">%2</span>");
    QString result;
    int from = 0;
    // For "R&D" and the search "d" the only range is {2, 1}: "R&" is escaped as ordinary text,
    // then "D" goes into the span.
    for (const Range& range : ranges) {
        result += elided.mid(from, range.position - from).toHtmlEscaped();
        // One arg() call, so that a '%' in the style or the text is never read as a placeholder.
        result += span.arg(style, elided.mid(range.position, range.length).toHtmlEscaped());
        from = range.position + range.length;
    }
    // Without a hit from is still 0, and the whole visible text is added here, escaped but
    // unstyled.
    result += elided.mid(from).toHtmlEscaped();
    return result;
}

QString QmlHelper::formatTime(const QDateTime& dateTime) const
{
    return Utils::StringHelper::timeToString(dateTime.time());
}

QString QmlHelper::formatDateTime(const QDateTime& dateTime) const
{
    return Utils::StringHelper::dateTimeText(dateTime, QDate::currentDate());
}

QString QmlHelper::formatHistoryEntryTime(const QDateTime& dateTime) const
{
    // History, voicemail and toasters write a moment the one way the chat does.
    return formatDateTime(dateTime);
}

QString QmlHelper::formatSize(qlonglong size) const
{
    return Utils::StringHelper::byteSizeText(size);
}

// Picks a palette entry by a hash of the name, so equal names get equal colours. "Al" has the
// codes 65 and 108: 65 * 31 + 108 = 2123, and 2123 % 7 = 2 gives "SymbolicOrange". An empty name
// gets the first entry.
QString QmlHelper::avatarColorName(const QString& name) const
{
    // The order matters: the hash chooses by index, so moving, adding or removing an entry gives
    // existing names other colours.
    static const char* const palette[] = {"PrimaryBackground", "AccentText", "SymbolicOrange", "TertiaryBackground",
        "SecondaryBackground", "AccentUnread", "CallIndicator"};
    // A small prime keeps the running hash inside an int for any length of name.
    const int modulus = 1000003;
    const int factor = 31;
    int hash = 0;
    for (const QChar c : name)
        hash = int((qint64(hash) * factor + c.unicode()) % modulus);
    // The hash is never negative, so the remainder is a valid index.
    return QLatin1String(palette[hash % int(std::size(palette))]);
}

QString QmlHelper::formatPhoneNumber(const QString& text) const
{
    return Utils::StringHelper::phoneNumberText(text);
}

void QmlHelper::openLink(const QUrl& url) const
{
    Utils::LinkOpener::open(url);
}

// Leaves out the hours while they are 0: three minutes and seven seconds give "03:07", an hour
// more gives "01:03:07". An invalid time gives an empty string.
QString QmlHelper::formatHistoryEntryDuration(const QTime& time) const
{
    if (!time.isValid())
        return QString();
    if (time.hour() == 0)
        return time.toString(QStringLiteral("mm:ss"));
    return time.toString(Qt::TextDate);
}

// Counts the milliseconds from midnight to get a QTime: 75000 becomes 00:01:15 and is shown as
// "01:15".
QString QmlHelper::formatDurationinMsecs(qlonglong time) const
{
    return formatHistoryEntryDuration(QTime(0, 0).addMSecs(static_cast<int>(time)));
}

QString QmlHelper::getCallNumberPrefix(const QVariant& contact) const
{
    const auto* person = qobject_cast<const Orq::Contacts::IContact*>(contact.value<QObject*>());
    return person ? callNumberKindPrefix(person->callNumberKind()) : QString();
}

// Looks up the enumerator's name through the meta-object and translates that name, so the names
// listed in SubTypeNames must match the enumerators. A value without an enumerator gives an empty
// string.
QString QmlHelper::getHistoryEntrySubTypeString(int type) const
{
    const QMetaObject& meta = Orq::Models::TimelineEntry::staticMetaObject;
    const int index = meta.indexOfEnumerator("SubType");
    const char* key = index >= 0 ? meta.enumerator(index).valueToKey(type) : nullptr;
    return key ? tr(key) : QString();
}

// An object that is no Provider reaches the helper as null.
QString QmlHelper::getTooltip(int actionId, QObject* prov) const
{
    return Utils::ActionsHelper::getActionText(actionId, qobject_cast<Orq::Actions::Provider*>(prov), false);
}

QString QmlHelper::getGroupName(const QVariant& groupVar) const
{
    const auto* group = qobject_cast<const Orq::Contacts::IGroup*>(groupVar.value<QObject*>());
    return group ? builtInGroupName(group->getId(), group->name()) : QString();
}

// Only call entries have a status picture.
QString QmlHelper::getTimelineStatusImageSource(QObject* entry) const
{
    const auto* call = qobject_cast<const Orq::Models::TimelineEntryCall*>(entry);
    if (!call)
        return QString();
    return timelineStatusImage(call->isRedirectedToHuntGroup(), call->callDirection(), call->isMissed());
}

QString QmlHelper::getVoicemailTypeIndicatorImage(QObject* entry) const
{
    const auto* item = qobject_cast<const Orq::Models::TimelineEntry*>(entry);
    return item ? voicemailTypeImage(item->entryType(), item->subType()) : QString();
}

// Joins two times as "start - end" and puts day and month before each of them when the dates
// differ.
QString QmlHelper::formatCalendarEventDateTime(const QDateTime& startDateTime, const QDateTime& endDateTime) const
{
    if (!startDateTime.isValid() || !endDateTime.isValid())
        return QString();
    QString start = formatTime(startDateTime);
    QString end = formatTime(endDateTime);
    // The date decides, not the length: 23:30 to 00:30 gets dates, 08:00 to 20:00 does not.
    if (startDateTime.date() != endDateTime.date()) {
        // The year with one separator on each side, so that d/M/yy becomes d/M.
        static const QRegularExpression year(QStringLiteral("[\\W]?y+[\\W]?"));
        const QLocale locale = QLocale::system();
        // "dd.MM.yy" becomes "dd.MM", and "yyyy-MM-dd" becomes "MM-dd"; the order of day and month
        // stays that of the system.
        const QString dateFormat = locale.dateFormat(QLocale::ShortFormat).remove(year);
        start = tr("%1 %2", "Date and time").arg(locale.toString(startDateTime.date(), dateFormat), start);
        end = tr("%1 %2", "Date and time").arg(locale.toString(endDateTime.date(), dateFormat), end);
    }
    return tr("%1 - %2").arg(start, end);
}

// The text is parsed as HTML, so tags vanish and entities turn into their characters.
QString QmlHelper::toPlainText(const QString& text) const
{
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Replaces each control character or "|" by one blank and trims the ends last, so that blanks made
// at the edges go too: a tab, "Anna|Sales" and a line feed give "Anna Sales". Inner runs of blanks
// are not merged.
QString QmlHelper::stripWhiteSpaceChars(const QString& name) const
{
    QString result = name;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case '\f':
        case '\n':
        case '\r':
        case '\t':
        case '\v':
        case '|':
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return result.trimmed();
}

QString QmlHelper::getPresenceIcon(int id, bool self) const
{
    // The own map has an entry for 20, so no id is replaced here.
    if (self)
        return m_OwnPresenceIcons.value(id);
    // 20 is a busy state that has no icon of its own for other people.
    return m_PresenceIcons.value(id == 20 ? 19 : id);
}

// Parses the text and writes it out again, indented by four blanks per level.
QString QmlHelper::formatXmlToTree(const QString& xml) const
{
    QDomDocument document(QStringLiteral("data"));
    // What is no whole document (a stream's opening, a cut stanza) is shown as it came.
    if (!document.setContent(xml))
        return xml;
    QString tree;
    {
        // The stream writes into tree, so the block ends it before the string is returned.
        QTextStream stream(&tree);
        document.save(stream, 4);
    }
    return tree;
}

QString QmlHelper::getBlfIcon(int state) const
{
    return m_BlfIcons.value(state);
}

// Scales the HSV saturation and limits it to 0 to 255: 200 with factor 0.5 gives 100, with factor
// 2 it gives 255.
QColor QmlHelper::getSaturatedColor(const QColor& color, double saturationFactor) const
{
    if (!color.isValid())
        return QColor();
    // A negative or undefined product would make an invalid colour; it stands for no saturation.
    const double product = color.hsvSaturation() * saturationFactor;
    const int saturation = product > 0 ? (product < 255 ? static_cast<int>(product) : 255) : 0;
    // A grey has hue -1, which fromHsv() accepts, and saturation 0, so it stays grey.
    return QColor::fromHsv(color.hsvHue(), saturation, color.value(), color.alpha());
}

// Replaces a caller name by a translated word if it stands in one of two configured lists. The
// match is exact, including case.
QString QmlHelper::getNameToDisplay(const QString& name) const
{
    const Application* application = Application::instance();
    const Orq::Configuration::Config* config = application ? application->getConfig() : nullptr;
    // Without a configuration the lists cannot be asked, so even a given name is shown as
    // unavailable.
    if (!config || name.isEmpty())
        return tr("Unavailable");
    // Asked before the private names, so a name in both lists counts as unavailable.
    if (config->value(Orq::Configuration::ConfigId::UnavailableCallerNames)
            .toStringList()
            .contains(name, Qt::CaseSensitive))
        return tr("Unavailable");
    if (config->value(Orq::Configuration::ConfigId::PrivateCallerNames)
            .toStringList()
            .contains(name, Qt::CaseSensitive))
        return tr("Private");
    return name;
}

QString QmlHelper::createWebEngineUserAgent(const QString& oldUserAgent) const
{
    const QString platformAgent = Orq::Utils::userAgent();
    // Makes repeated calls harmless: an agent that already carries the platform's part is returned
    // unchanged.
    if (oldUserAgent.contains(platformAgent, Qt::CaseSensitive))
        return oldUserAgent;
    return oldUserAgent + QLatin1Char(' ') + platformAgent;
}

QString QmlHelper::getHubTranslation(bool capitalized) const
{
    return Utils::StringHelper::hubName(capitalized);
}

// The prefix ends in a blank so that a number can follow directly; an unknown kind gives an empty
// string, without that blank.
QString QmlHelper::callNumberKindPrefix(int kind)
{
    QString label;
    switch (kind) {
    case 20:
        label = tr("Work:");
        break;
    case 21:
        label = tr("Mobile:");
        break;
    case 22:
        label = tr("Home:");
        break;
    case 23:
        label = tr("Extension:");
        break;
    case 49:
        label = tr("Conference:");
        break;
    default:
        return QString();
    }
    return label + QLatin1Char(' ');
}

// The two built-in groups get translated names whatever name they carry; other groups keep their
// own.
QString QmlHelper::builtInGroupName(int groupId, const QString& ownName)
{
    switch (groupId) {
    case KMyContactsGroupId:
        return tr("My Contacts");
    case KFavoritesGroupId:
        return tr("Favorites");
    default:
        return ownName;
    }
}

// A redirection to a hunt group outranks direction and missed state. missed counts only for
// incoming calls, and any direction other than incoming gets the outgoing picture.
QString QmlHelper::timelineStatusImage(bool redirectedToHuntGroup, int direction, bool missed)
{
    if (redirectedToHuntGroup)
        return HistoryPath + QLatin1String("history_hunt_group_normal.png");
    if (direction == IncomingDirection)
        return HistoryPath + QLatin1String(missed ? "history_missed_normal.png" : "history_incoming_normal.png");
    return HistoryPath + QLatin1String("history_outgoing_normal.png");
}

QString QmlHelper::voicemailTypeImage(int entryType, int subType)
{
    if (entryType != VoicemailEntryType)
        return QString();
    switch (subType) {
    case 0:
        return HistoryPath + QLatin1String("vm_audio.png");
    case 1:
        return HistoryPath + QLatin1String("vm_video.png");
    // Any sub-type other than 0 and 1 gets the fax picture, so a new one needs a case of its own.
    default:
        return HistoryPath + QLatin1String("vm_fax.png");
    }
}

} // namespace QML
