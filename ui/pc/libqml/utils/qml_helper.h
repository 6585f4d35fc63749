#pragma once

// Complete types: the meta-object passes these by value between QML and C++.
#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTime>
#include <QUrl>
#include <QVariant>

namespace QML {

// Formatting and icon lookups shared by the QML files; every QML window carries one as qmlHelper.
// Nothing here changes state: the three icon tables are fixed at construction.
class QmlHelper : public QObject
{
    Q_OBJECT
public:
    // Built-in contact groups whose names the program translates itself.
    static constexpr int KMyContactsGroupId = 0xFFFFF3;
    static constexpr int KFavoritesGroupId = 0xFFFFF4;

    explicit QmlHelper(QObject* parent = nullptr);

    // The label of the contact's call-number kind ("Work: "), empty for no contact.
    Q_INVOKABLE QString getCallNumberPrefix(const QVariant& contact) const;
    // "qrc:/x" is looked up as the resource ":/x"; any other text as a file name.
    Q_INVOKABLE bool checkResource(const QString& resource) const;
    // The text elided to maxWidth pixels and escaped for rich text, each hit of search (any case)
    // wrapped in a span with the given style.
    Q_INVOKABLE QString modifyStyle(const QString& text, const QString& search, const QString& style,
        const QString& fontFamily, int fontSize, int maxWidth) const;
    Q_INVOKABLE QString formatTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatDateTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatHistoryEntryTime(const QDateTime& dateTime) const;
    Q_INVOKABLE QString formatSize(qlonglong size) const;
    // A phone number written the one way every window writes it; any other text as it is.
    Q_INVOKABLE QString formatPhoneNumber(const QString& text) const;
    // Opens a link on the desktop; where nothing opens it, the user has the address to copy.
    Q_INVOKABLE void openLink(const QUrl& url) const;
    // mm:ss below one hour, hh:mm:ss from there on.
    Q_INVOKABLE QString formatHistoryEntryDuration(const QTime& time) const;
    // Milliseconds as a time of day, so durations wrap at 24 hours.
    Q_INVOKABLE QString formatDurationinMsecs(qlonglong time) const;
    // The name of a voicemail's sub-type ("Audio", "Video", "Fax"); empty for an unknown value.
    Q_INVOKABLE QString getHistoryEntrySubTypeString(int type) const;
    // Two times for an event within one day; date and time at each end otherwise.
    Q_INVOKABLE QString formatCalendarEventDateTime(const QDateTime& startDateTime, const QDateTime& endDateTime) const;
    Q_INVOKABLE QString toPlainText(const QString& text) const;
    // Line breaks, tabs and vertical bars become blanks; blanks at both ends go.
    Q_INVOKABLE QString stripWhiteSpaceChars(const QString& name) const;
    Q_INVOKABLE QString getPresenceIcon(int id, bool self = false) const;
    // The menu text of a platform action, as the provider (when prov is one) names it.
    Q_INVOKABLE QString getTooltip(int actionId, QObject* prov) const;
    // The group's name, translated for the built-in groups; empty when no group is given.
    Q_INVOKABLE QString getGroupName(const QVariant& groupVar) const;
    Q_INVOKABLE QString formatXmlToTree(const QString& xml) const;
    Q_INVOKABLE QString getBlfIcon(int state) const;
    Q_INVOKABLE QColor getSaturatedColor(const QColor& color, double saturationFactor) const;
    // Status image of a call entry of the history; empty for any other object.
    Q_INVOKABLE QString getTimelineStatusImageSource(QObject* entry) const;
    // Kind image of a voicemail entry of the history; empty for any other object.
    Q_INVOKABLE QString getVoicemailTypeIndicatorImage(QObject* entry) const;
    // The caller's name, or "Unavailable"/"Private" for the names the service uses for withheld callers.
    Q_INVOKABLE QString getNameToDisplay(const QString& name) const;
    // Adds the platform's agent once.
    Q_INVOKABLE QString createWebEngineUserAgent(const QString& oldUserAgent) const;
    Q_INVOKABLE QString getHubTranslation(bool capitalized) const;
    // The theme colour name behind a person's initials, chosen by the name (or the initials when
    // there is no name): every window draws one person on one colour.
    Q_INVOKABLE QString avatarColorName(const QString& name) const;

    // The label put before a contact's call URI for its call-number kind, with a trailing blank.
    static QString callNumberKindPrefix(int kind);
    // The built-in groups carry translated names; every other group its own.
    static QString builtInGroupName(int groupId, const QString& ownName);
    // Status image of a call in the history; direction 1 is incoming.
    static QString timelineStatusImage(bool redirectedToHuntGroup, int direction, bool missed);
    // Kind image of a voicemail entry (entry type 2); empty for other entries.
    static QString voicemailTypeImage(int entryType, int subType);

signals:
    // A "hub:" link clicked in a web view; relayed to the application.
    void customHubUrlClicked(QString url);

private:
    QMap<int, QString> m_PresenceIcons;
    QMap<int, QString> m_OwnPresenceIcons;
    QMap<int, QString> m_BlfIcons;
};

} // namespace QML
