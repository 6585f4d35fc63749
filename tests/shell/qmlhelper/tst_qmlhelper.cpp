/*
 * Checks the texts, markup, icon paths and colours that QmlHelper makes for QML, mostly through Qt
 * Test tables: a function ending in _data adds rows, and its partner runs once per row and
 * compares the helper's answer. Date and time tests put a FixedSystemLocale in force for one row,
 * so that the machine's own settings do not count. One helper object serves nearly all tests. Qt
 * Test runs the slots in the order they are declared, and the tests for displayed names come last
 * because they need the state before and then after the application is initialized.
 */
#include "demosession.h"
#include "testmain.h"

#include "Utils/Base/string_helper.h"
#include "application.h"
#include "libqml/utils/qml_helper.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Utils/System.h>

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMetaObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTime>
#include <QTranslator>
#include <QtCore/private/qlocale_p.h>

#include <functional>
#include <memory>

using Config = Orq::Configuration::ConfigId;

using QML::QmlHelper;

namespace {

// Stands in for the system locale: English names, with the short date and time formats of the test's
// choice.
class FixedSystemLocale : public QSystemLocale
{
public:
    // Constructing a QSystemLocale makes it the one that QLocale asks for the system's settings,
    // and destroying it ends that. A local variable in a test therefore bounds the change to that
    // test, even when a check fails and returns early.
    FixedSystemLocale(const QString& dateFormat, const QString& timeFormat)
        : m_DateFormat(dateFormat)
        , m_TimeFormat(timeFormat)
    {
    }

    // Called by QLocale for each system setting it needs. The three ids select the built-in
    // English data, so that names such as "Mar" and the AM and PM texts do not depend on the
    // machine.
    QVariant query(QueryType type, QVariant in) const override
    {
        Q_UNUSED(in);
        switch (type) {
        case LanguageId:
            return QLocale::English;
        case CountryId:
            return QLocale::UnitedStates;
        case ScriptId:
            return QLocale::LatinScript;
        // Only the patterns are given here. Requests for a finished date or time text end in the
        // default branch, so QLocale builds the text from these patterns itself.
        case DateFormatShort:
            return m_DateFormat;
        case TimeFormatShort:
            return m_TimeFormat;
        case DateTimeFormatShort:
            // Joined with one blank, in step with the date-time texts that the tables expect, such
            // as "3/5/24 2:07 PM".
            return m_DateFormat + QLatin1Char(' ') + m_TimeFormat;
        default:
            // Everything else from the English data behind the ids above.
            return QVariant();
        }
    }

private:
    QString m_DateFormat;
    QString m_TimeFormat;
};

// Answers every lookup with a marked text and remembers what was asked.
class RecordingTranslator : public QTranslator
{
public:
    // Called through the translation lookup while the object is installed. A lookup without a
    // disambiguation passes null, which becomes a null QString, and that is why the checks compare
    // the third part with QString().
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        m_Lookups.append(
            QStringList{QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)});
        // The brackets show which texts went through a translation and how they nest. Placeholders
        // stay in the text, so the caller can still fill them in afterwards.
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    // Without an override, a translator that has loaded no messages reports itself as empty; this
    // one answers without a file.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const. Each entry holds context, source text and
    // disambiguation, in this order.
    mutable QList<QStringList> m_Lookups;
};

// Must stay equal to the style written out in span(), or each highlighted row of the modifyStyle
// tables fails.
const QString Style = QStringLiteral("color:red");
const QString Family = QStringLiteral("Sans");
const int FontSize = 12;
// A width in pixels far beyond any text in the table, so that rows using it test the highlighting
// without the text being cut.
const int Wide = 100000;

// Takes text that is already HTML-escaped and adds no escaping of its own: a hit on a<b is passed
// as a&lt;b.
QString span(const QString& escaped)
{
    return QStringLiteral("<span style=\"color:red\">") + escaped + QStringLiteral("</span>");
}

QString presence(const char* file)
{
    return QStringLiteral("qrc:/presence/") + QLatin1String(file);
}

QString history(const char* file)
{
    return QStringLiteral("qrc:/windows/MainWindow/History/") + QLatin1String(file);
}

// Local time is named outright, so the values lie in the zone set by initTestCase(), which Qt Test
// runs before it builds the tables.
QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

using TestSupport::Demo::app;

} // namespace

// The order of the slots is the order in which they run. A test that needs a started client must
// stand after nameToDisplaySignedOut(), which requires that there is no configuration yet.
class TestQmlHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dateTimeTexts_data();
    void dateTimeTexts();
    void historyEntryTime_data();
    void historyEntryTime();
    void dayAndMomentTexts_data();
    void dayAndMomentTexts();
    void calendarEventDateTime_data();
    void calendarEventDateTime();
    void historyEntryDuration_data();
    void historyEntryDuration();
    void durationInMsecs_data();
    void durationInMsecs();
    void formatSize_data();
    void formatSize();
    void translationContext();

    void modifyStyle_data();
    void modifyStyle();
    void modifyStyleElided();

    void presenceIcon_data();
    void presenceIcon();
    void blfIcon_data();
    void blfIcon();
    void timelineStatusImage_data();
    void timelineStatusImage();
    void voicemailTypeImage_data();
    void voicemailTypeImage();
    void callNumberKindPrefix_data();
    void callNumberKindPrefix();
    void builtInGroupName_data();
    void builtInGroupName();
    void timelineStatusImageSource_data();
    void timelineStatusImageSource();
    void voicemailTypeIndicatorImage_data();
    void voicemailTypeIndicatorImage();
    void historyEntrySubTypeString_data();
    void historyEntrySubTypeString();
    void callNumberPrefix_data();
    void callNumberPrefix();
    void groupName_data();
    void groupName();
    void tooltip_data();
    void tooltip();

    void stripWhiteSpaceChars_data();
    void stripWhiteSpaceChars();
    void checkResource_data();
    void checkResource();
    void toPlainText_data();
    void toPlainText();
    void formatXmlToTree_data();
    void formatXmlToTree();
    void saturatedColor_data();
    void saturatedColor();
    void webEngineUserAgent();
    void hubTranslation();
    void hubLinkReachesTheApplication();

    // Last: these start the platform client.
    void nameToDisplaySignedOut();
    void nameToDisplay_data();
    void nameToDisplay();

private:
    // Shared by the tests, so a result must not depend on what an earlier test asked of it.
    QmlHelper m_Helper;
    QTemporaryDir m_Files;
    // Full path of an empty file inside m_Files. It is set in initTestCase() and read when the
    // checkResource table is built, so it must exist before that.
    QString m_ExistingFile;
};

void TestQmlHelper::initTestCase()
{
    // A zone of our own, away from UTC and without daylight saving, so that a conversion where none
    // belongs shows.
    qputenv("TZ", "XYZ+03:30");
    QVERIFY(m_Files.isValid());
    m_ExistingFile = m_Files.filePath(QStringLiteral("present.png"));
    QFile file(m_ExistingFile);
    // Opening for writing creates the file, which is all that is needed: the tests ask for its
    // existence, not its content. It is closed when the function returns.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Each row: short date format, short time format, value, formatTime, formatDateTime.
void TestQmlHelper::dateTimeTexts_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("dateTime");

    // The nine seconds are there to be lost: no expected text shows them, whether or not the time
    // pattern asks for seconds.
    const QDateTime afternoon = local(2024, 3, 5, 14, 7, 9);
    QTest::newRow("US") << "M/d/yy"
                        << "h:mm AP" << afternoon << "2:07 PM"
                        << "3/5/24 2:07 PM";
    // The pattern would give 2:07:09 PM. The helper is expected to drop the seconds together with
    // their separator and still keep the AM/PM part behind them.
    QTest::newRow("US with seconds") << "M/d/yy"
                                     << "h:mm:ss AP" << afternoon << "2:07 PM"
                                     << "3/5/24 2:07 PM";
    QTest::newRow("German") << "dd.MM.yy"
                            << "HH:mm" << afternoon << "14:07"
                            << "05.03.24 14:07";
    // The value is 59 seconds past midnight and must read 00:00, so the time is cut to the minute
    // and not rounded up to 00:01.
    QTest::newRow("ISO with seconds") << "yyyy-MM-dd"
                                      << "HH:mm:ss" << local(2023, 12, 31, 0, 0, 59) << "00:00"
                                      << "2023-12-31 00:00";
    // An invalid moment gives empty texts, not a default date.
    QTest::newRow("invalid") << "M/d/yy"
                             << "h:mm AP" << QDateTime() << QString() << QString();
}

void TestQmlHelper::dateTimeTexts()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QDateTime, value);
    QFETCH(QString, time);
    QFETCH(QString, dateTime);

    // Must live until both calls below are done, since the helper asks the system locale while
    // formatting.
    const FixedSystemLocale locale(dateFormat, timeFormat);
    QCOMPARE(m_Helper.formatTime(value), time);
    QCOMPARE(m_Helper.formatDateTime(value), dateTime);
}

void TestQmlHelper::historyEntryTime_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("expected");

    // The helper compares with the clock's current day, so the rows are built around it. Where a
    // date is expected in digits, the same pattern is applied with QDate::toString().
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    QTest::newRow("today") << "M/d/yy"
                           << "h:mm:ss AP" << QDateTime(today, QTime(9, 5, 30)) << "Today, 9:05 AM";
    QTest::newRow("today at midnight") << "dd.MM.yy"
                                       << "HH:mm" << QDateTime(today, QTime(0, 0)) << "Today, 00:00";
    // No entry shows seconds, and the day before today is named like today.
    QTest::newRow("yesterday") << "M/d/yy"
                               << "h:mm:ss AP" << QDateTime(yesterday, QTime(23, 59, 1)) << "Yesterday, 11:59 PM";
    QTest::newRow("two days ago") << "M/d/yy"
                                  << "h:mm:ss AP" << QDateTime(yesterday.addDays(-1), QTime(20, 1, 38))
                                  << yesterday.addDays(-1).toString(QStringLiteral("M/d/yy")) + " 8:01 PM";
    // A day still to come is written as a date like any distant one; of the days tested here, only
    // today and yesterday have names.
    QTest::newRow("next year") << "dd.MM.yy"
                               << "HH:mm" << QDateTime(today.addYears(1), QTime(8, 0))
                               << today.addYears(1).toString(QStringLiteral("dd.MM.yy")) + " 08:00";
    QTest::newRow("invalid") << "M/d/yy"
                             << "h:mm AP" << QDateTime() << QString();
}

void TestQmlHelper::historyEntryTime()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QDateTime, value);
    QFETCH(QString, expected);

    const FixedSystemLocale locale(dateFormat, timeFormat);
    QCOMPARE(m_Helper.formatHistoryEntryTime(value), expected);
    // Toasters and lists write a moment the same way.
    QCOMPARE(m_Helper.formatDateTime(value), expected);
}

// The one way lists write a day and a moment, against a fixed today.
void TestQmlHelper::dayAndMomentTexts_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("moment");

    // The date pattern does not matter for a named day: the time follows the name after a comma,
    // and the 38 seconds are gone as in the other texts.
    QTest::newRow("today") << "M/d/yy"
                           << "h:mm:ss AP" << local(2026, 12, 15, 20, 1, 38) << "Today"
                           << "Today, 8:01 PM";
    // 59 seconds past midnight on the 14th still belong to yesterday. What counts is the calendar
    // day, not a distance of 24 hours from some hour of the 15th.
    QTest::newRow("yesterday") << "dd.MM.yy"
                               << "HH:mm:ss" << local(2026, 12, 14, 0, 0, 59) << "Yesterday"
                               << "Yesterday, 00:00";
    QTest::newRow("two days ago") << "dd.MM.yy"
                                  << "HH:mm:ss" << local(2026, 12, 13, 20, 1, 38) << "13.12.26"
                                  << "13.12.26 20:01";
    // The same day and month one year earlier must not be taken for today, so the comparison
    // includes the year.
    QTest::newRow("last year") << "yyyy-MM-dd"
                               << "HH:mm" << local(2025, 12, 15, 9, 0) << "2025-12-15"
                               << "2025-12-15 09:00";
    // One day ahead gets no name of its own: 12/16/26, not a word for tomorrow.
    QTest::newRow("tomorrow") << "M/d/yy"
                              << "h:mm AP" << local(2026, 12, 16, 9, 0) << "12/16/26"
                              << "12/16/26 9:00 AM";
    QTest::newRow("invalid") << "M/d/yy"
                             << "h:mm AP" << QDateTime() << QString() << QString();
}

void TestQmlHelper::dayAndMomentTexts()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QDateTime, value);
    QFETCH(QString, day);
    QFETCH(QString, moment);

    const FixedSystemLocale locale(dateFormat, timeFormat);
    // Passed in as the reference day, so that the result does not hang on the clock, unlike in
    // historyEntryTime().
    const QDate today(2026, 12, 15);
    QCOMPARE(Utils::StringHelper::dayText(value.date(), today), day);
    QCOMPARE(Utils::StringHelper::dateTimeText(value, today), moment);
}

void TestQmlHelper::calendarEventDateTime_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("expected");

    const QDateTime start = local(2024, 3, 5, 14, 0);
    // Start and end lie on the same day, so both dates are left out and the times alone remain.
    QTest::newRow("one day") << "M/d/yy"
                             << "h:mm AP" << start << local(2024, 3, 5, 15, 30) << "2:00 PM - 3:30 PM";
    // Over two days each time gets its date, but without the year: d/M/yy loses the year and the
    // separator before it, which leaves d/M and so 5/3 and 6/3. The seconds of the pattern go too.
    QTest::newRow("across days") << "d/M/yy"
                                 << "HH:mm:ss" << start << local(2024, 3, 6, 9, 0) << "5/3 14:00 - 6/3 09:00";
    // With the year in front, the separator after it goes as well: yyyy-MM-dd becomes MM-dd, and 5
    // March reads 03-05.
    QTest::newRow("year first") << "yyyy-MM-dd"
                                << "HH:mm" << start << local(2024, 3, 6, 9, 0) << "03-05 14:00 - 03-06 09:00";
    // The blanks on both sides of the year vanish with it, so dd. yyyy MMM becomes dd.MMM. The end
    // lies in another year, 2025, and the text still names none.
    QTest::newRow("year in the middle") << "dd. yyyy MMM"
                                        << "HH:mm" << start << local(2025, 1, 2, 9, 0) << "05.Mar 14:00 - 02.Jan 09:00";
    // Both ends must be valid. With either one missing the whole text is empty, and no half of a
    // range is shown.
    QTest::newRow("invalid start") << "M/d/yy"
                                   << "h:mm AP" << QDateTime() << start << QString();
    QTest::newRow("invalid end") << "M/d/yy"
                                 << "h:mm AP" << start << QDateTime() << QString();
}

void TestQmlHelper::calendarEventDateTime()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, expected);

    const FixedSystemLocale locale(dateFormat, timeFormat);
    QCOMPARE(m_Helper.formatCalendarEventDateTime(start, end), expected);
}

void TestQmlHelper::historyEntryDuration_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    // Minutes and seconds are shown with two digits each. The hours join them from one hour on, so
    // 5:07 reads 05:07 and 1:05:07 reads 01:05:07.
    QTest::newRow("zero") << QTime(0, 0) << "00:00";
    QTest::newRow("5:07") << QTime(0, 5, 7) << "05:07";
    // The 999 milliseconds are cut off. Rounding up would turn this value into a full hour and
    // bring in the hours part.
    QTest::newRow("just below an hour") << QTime(0, 59, 59, 999) << "59:59";
    QTest::newRow("1:05:07") << QTime(1, 5, 7) << "01:05:07";
    QTest::newRow("23:59:59") << QTime(23, 59, 59) << "23:59:59";
    // A default QTime is invalid and differs from midnight: it gives an empty text, while midnight
    // gives 00:00.
    QTest::newRow("invalid") << QTime() << QString();
}

void TestQmlHelper::historyEntryDuration()
{
    QFETCH(QTime, time);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.formatHistoryEntryDuration(time), expected);
}

void TestQmlHelper::durationInMsecs_data()
{
    QTest::addColumn<qlonglong>("msecs");
    QTest::addColumn<QString>("expected");

    // The same form as for history entries, from a count of milliseconds: 90000 is 90 seconds and
    // reads 01:30, and 3723000 is 3600 + 120 + 3 seconds and reads 01:02:03.
    QTest::newRow("0") << 0LL << "00:00";
    QTest::newRow("90 s") << 90000LL << "01:30";
    QTest::newRow("under a second") << 999LL << "00:00";
    QTest::newRow("1:02:03") << 3723000LL << "01:02:03";
    // The result is a time of day, so full days fall away: 86400000 ms is one day, and the
    // remaining 61000 ms read 01:01.
    QTest::newRow("a day wraps") << 86400000LL + 61000 << "01:01";
    // Pins that the count is taken modulo 2^32. 4294967296 + 90000 ms reads like 90000 ms, which
    // is 01:30; the full count would leave 17:04:17 after its 49 days.
    QTest::newRow("32-bit count") << (1LL << 32) + 90000 << "01:30";
}

void TestQmlHelper::durationInMsecs()
{
    QFETCH(qlonglong, msecs);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.formatDurationinMsecs(msecs), expected);
}

void TestQmlHelper::formatSize_data()
{
    QTest::addColumn<qlonglong>("size");
    QTest::addColumn<QString>("expected");

    // 1023 is the last size below the first step of 1024 and is written without a decimal. From KB
    // on there is one decimal: 1536 / 1024 = 1.5.
    QTest::newRow("bytes") << 1023LL << "1023 B";
    QTest::newRow("KB") << 1536LL << "1.5 KB";
    QTest::newRow("MB") << 3LL * 1024 * 1024 << "3.0 MB";
    // 5368709120 bytes do not fit into 32 bits, so this row fails if the size is narrowed anywhere
    // on its way.
    QTest::newRow("beyond 32 bits") << 5LL * 1024 * 1024 * 1024 << "5.0 GB";
}

void TestQmlHelper::formatSize()
{
    QFETCH(qlonglong, size);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.formatSize(size), expected);
}

// Checks that the texts are looked up under the right context, source and disambiguation. A
// translation is found by these three together, so a changed one would silently bring back the
// English text.
void TestQmlHelper::translationContext()
{
    const FixedSystemLocale locale(QStringLiteral("M/d/yy"), QStringLiteral("h:mm AP"));
    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Shows the nesting: both moments are made from the marked %1 %2, giving <3/5 2:00 PM> and
    // <3/6 9:00 AM>, and these are then put into the marked %1 - %2.
    const QString across = m_Helper.formatCalendarEventDateTime(local(2024, 3, 5, 14, 0), local(2024, 3, 6, 9, 0));
    const QString today = m_Helper.formatHistoryEntryTime(QDateTime(QDate::currentDate(), QTime(9, 5)));
    const QString group = QmlHelper::builtInGroupName(QmlHelper::KFavoritesGroupId, QStringLiteral("Stars"));
    // Taken out before the checks, so that the translator marks and records nothing but the three
    // calls above.
    QCoreApplication::removeTranslator(&translator);

    // Translations may reorder the placeholders.
    QCOMPARE(across, QStringLiteral("<<3/5 2:00 PM> - <3/6 9:00 AM>>"));
    // The bracket closes after the time, so the translated text was the whole of Today, %1 with
    // its placeholder, filled in afterwards.
    QCOMPARE(today, QStringLiteral("<Today, 9:05 AM>"));
    QCOMPARE(group, QStringLiteral("<Favorites>"));

    // The qualified class name is the context of the helper's own texts. The text for today is
    // looked up under Utils::StringHelper instead, where it is made.
    const QString context = QStringLiteral("QML::QmlHelper");
    QVERIFY(translator.m_Lookups.contains({context, QStringLiteral("%1 %2"), QStringLiteral("Date and time")}));
    QVERIFY(translator.m_Lookups.contains({context, QStringLiteral("%1 - %2"), QString()}));
    QVERIFY(
        translator.m_Lookups.contains({QStringLiteral("Utils::StringHelper"), QStringLiteral("Today, %1"), QString()}));
    QVERIFY(translator.m_Lookups.contains({context, QStringLiteral("Favorites"), QString()}));
}

void TestQmlHelper::modifyStyle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QString>("expected");

    // Without a search nothing is highlighted, but the text is still escaped, since the result is
    // shown as markup.
    QTest::newRow("no search") << "a < b & c" << QString() << Wide << "a &lt; b &amp; c";
    QTest::newRow("no hit") << "Hello World"
                            << "xyz" << Wide << "Hello World";
    QTest::newRow("any case") << "Hello World"
                              << "wORLD" << Wide << "Hello " + span("World");
    // The three hits stand at positions 1, 4 and 7. Case is ignored when searching, yet each hit
    // keeps the letters of the text, so the middle one stays a capital B.
    QTest::newRow("every hit") << "abcABCabc"
                               << "b" << Wide << "a" + span("b") + "cA" + span("B") + "Ca" + span("b") + "c";
    // The search goes on behind a hit: aa is found at 0 and at 2, and the last letter, at 4, stays
    // plain.
    QTest::newRow("hits do not overlap") << "aaaaa"
                                         << "aa" << Wide << span("aa") + span("aa") + "a";
    QTest::newRow("whole text") << "Bob"
                                << "bob" << Wide << span("Bob");
    // The hit is found in the raw text and escaped afterwards. A search run on the escaped text
    // would look for a<b where a&lt;b stands.
    QTest::newRow("search with <") << "if a<b"
                                   << "a<b" << Wide << "if " + span("a&lt;b");
    QTest::newRow("search with &") << "R&D & Co"
                                   << "&" << Wide << "R" + span("&amp;") + "D " + span("&amp;") + " Co";
    // Searches that spell part of an entity must not cut into it.
    QTest::newRow("amp") << "Tom & Jerry"
                         << "amp" << Wide << "Tom &amp; Jerry";
    QTest::newRow("lt") << "x < y"
                        << "lt" << Wide << "x &lt; y";
    QTest::newRow("gt") << "x > y"
                        << "gt;" << Wide << "x &gt; y";
    QTest::newRow("quot") << "say \"hi\""
                          << "quot" << Wide << "say &quot;hi&quot;";
    // The real letters lt at the start and the end are hits, while the lt inside the entity made
    // from < is not.
    QTest::newRow("lt beside an entity") << "alt < salt"
                                         << "lt" << Wide << "a" + span("lt") + " &lt; sa" + span("lt");
    // Here the text itself holds five characters that look like an entity. Its & is escaped, the
    // letters amp after it are a true hit, and the semicolon follows as plain text.
    QTest::newRow("entity written out") << "&amp;"
                                        << "amp" << Wide << "&amp;" + span("amp") + ";";
    // The text and the search contain what QString::arg() would take for a placeholder; both must
    // come through unchanged.
    QTest::newRow("percent signs") << "100%2 done"
                                   << "%2" << Wide << "100" + span("%2") + " done";
    QTest::newRow("empty text") << QString() << "a" << Wide << QString();
    // With no width at all the result is empty, without even an ellipsis, although the search has
    // a hit in the text.
    QTest::newRow("nothing fits") << "abc"
                                  << "b" << 0 << QString();
}

void TestQmlHelper::modifyStyle()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(int, maxWidth);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.modifyStyle(text, search, Style, Family, FontSize, maxWidth), expected);
}

// Covers highlighting in text that is cut to a width. The expected values are derived from the
// same font and eliding that Qt offers, since the place of the cut depends on the fonts of the
// machine.
void TestQmlHelper::modifyStyleElided()
{
    const QString text = QStringLiteral("Alpha & beta gamma delta epsilon zeta zeta");
    QFont font(Family);
    font.setPixelSize(FontSize);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("Alpha & beta gamma del"));
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);
    // The number of characters before the ellipsis, which is one character at the end.
    const int visible = elided.size() - 1;
    QVERIFY2(elided.endsWith(QChar(0x2026)) && elided.left(visible) == text.left(visible), qPrintable(elided));
    // A precondition of the checks below. The cut must fall after "gam", which puts beta in the
    // visible part, and before the first zeta, which puts both of them behind the cut. Otherwise
    // the test stops here and shows the elided text.
    QVERIFY2(visible > text.indexOf(QStringLiteral("gamma")) + 2 && visible < text.indexOf(QStringLiteral("zeta")),
        qPrintable(elided));
    const QString ellipsis = span(QString(QChar(0x2026)));
    auto helper
        = [&](const QString& search) { return m_Helper.modifyStyle(text, search, Style, Family, FontSize, width); };

    QCOMPARE(helper(QString()), elided.toHtmlEscaped());
    // In the raw text beta takes positions 8 to 11, so the rest begins at 12. The positions count
    // raw characters, and each part is escaped on its own after the split.
    QCOMPARE(helper(QStringLiteral("BETA")), "Alpha &amp; " + span("beta") + elided.mid(12).toHtmlEscaped());
    // Hits that are cut off show as the ellipsis, once.
    QCOMPARE(helper(QStringLiteral("zeta")), elided.left(visible).toHtmlEscaped() + ellipsis);
    // The eta in beta is visible and marked in place. Those in the two zeta words are cut off and
    // together mark the ellipsis once. The middle part runs from 12 up to the ellipsis, hence the
    // length visible - 12.
    QCOMPARE(helper(QStringLiteral("eta")),
        "Alpha &amp; b" + span("eta") + elided.mid(12, visible - 12).toHtmlEscaped() + ellipsis);
    // A hit across the elision point runs to the ellipsis.
    const QString across = text.mid(visible - 2, 4);
    // The four characters must not occur earlier in the text, or the helper would mark that place
    // as well and the next comparison would not hold.
    QCOMPARE(text.indexOf(across), visible - 2);
    // Two characters of the hit are visible and two are cut off. The two visible ones and the
    // ellipsis share one span.
    QCOMPARE(helper(across), elided.left(visible - 2).toHtmlEscaped() + span(elided.mid(visible - 2)));
    // The text has an & but no letters amp, so nothing is marked in the cut text either.
    QCOMPARE(helper(QStringLiteral("amp")), elided.toHtmlEscaped());
}

void TestQmlHelper::presenceIcon_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("own");

    // An empty text means no icon. The two tables differ here: 0 has only an own icon and 1 has
    // only one for others.
    const QString none;
    QTest::newRow("0") << 0 << none << presence("ownpresence_offline.png");
    QTest::newRow("1") << 1 << presence("presence_pending.png") << none;
    // Others and the user's own presence do not map one to one: 2 and 3 are inactive for others,
    // but offline for the user.
    QTest::newRow("2") << 2 << presence("presence_inactive.png") << presence("ownpresence_offline.png");
    QTest::newRow("3") << 3 << presence("presence_inactive.png") << presence("ownpresence_offline.png");
    QTest::newRow("4") << 4 << presence("presence_away.png") << presence("ownpresence_away.png");
    QTest::newRow("5") << 5 << presence("presence_awayonmobile.png") << presence("ownpresence_awayonmobile.png");
    QTest::newRow("6") << 6 << presence("presence_offlineincall.png") << presence("ownpresence_offlineincall.png");
    QTest::newRow("7") << 7 << presence("presence_away.png") << presence("ownpresence_away.png");
    QTest::newRow("8") << 8 << presence("presence_away.png") << presence("ownpresence_away.png");
    QTest::newRow("9") << 9 << presence("presence_present.png") << presence("ownpresence_online.png");
    QTest::newRow("10") << 10 << presence("presence_ondesk.png") << presence("ownpresence_onlineondesk.png");
    QTest::newRow("11") << 11 << presence("presence_onmobile.png") << presence("ownpresence_onlineonmobile.png");
    QTest::newRow("12") << 12 << presence("presence_present.png") << presence("ownpresence_online.png");
    QTest::newRow("13") << 13 << presence("presence_busy.png") << presence("ownpresence_busy.png");
    QTest::newRow("14") << 14 << presence("presence_inmeeting.png") << presence("ownpresence_busyinmeeting.png");
    QTest::newRow("15") << 15 << presence("presence_inmeeting.png") << presence("ownpresence_busyinmeeting.png");
    QTest::newRow("16") << 16 << presence("presence_incall.png") << presence("ownpresence_busyincall.png");
    QTest::newRow("17") << 17 << presence("presence_incall.png") << presence("ownpresence_busyincall.png");
    QTest::newRow("18") << 18 << presence("presence_busy.png") << presence("ownpresence_busy.png");
    QTest::newRow("19") << 19 << presence("presence_busy.png") << presence("ownpresence_busy.png");
    QTest::newRow("20 reads as 19") << 20 << presence("presence_busy.png") << presence("ownpresence_busy.png");
    // Others see a separate icon for this id, while the own one is the same as for 18 to 20.
    QTest::newRow("21") << 21 << presence("presence_dnd.png") << presence("ownpresence_busy.png");
    // 22 and -1 lie just outside the ids with icons, on either side. They must give an empty text
    // and not a path to a missing image.
    QTest::newRow("22") << 22 << none << none;
    QTest::newRow("-1") << -1 << none << none;
}

void TestQmlHelper::presenceIcon()
{
    QFETCH(int, id);
    QFETCH(QString, other);
    QFETCH(QString, own);

    // The short form must give the same as passing false, that is, the icon for others.
    QCOMPARE(m_Helper.getPresenceIcon(id), other);
    QCOMPARE(m_Helper.getPresenceIcon(id, false), other);
    QCOMPARE(m_Helper.getPresenceIcon(id, true), own);
    // Every icon the tables name is shipped.
    for (const QString& icon : {other, own})
        QVERIFY2(icon.isEmpty() || m_Helper.checkResource(icon), qPrintable(icon));

    // QML calls the one-argument form through the meta-object.
    QString viaMetaObject;
    // The call by name succeeds only if the meta-object lists a form with a single argument.
    // Losing the default value of the second would break QML callers at run time and not in the
    // C++ build.
    QVERIFY(
        QMetaObject::invokeMethod(&m_Helper, "getPresenceIcon", Q_RETURN_ARG(QString, viaMetaObject), Q_ARG(int, id)));
    QCOMPARE(viaMetaObject, other);
}

void TestQmlHelper::blfIcon_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("expected");

    // Spelled out here and not taken from the helper, so that a moved folder shows as a failure.
    // States 3 and 4 share the ringing icon; 0 and 6 lie outside the range and have none.
    const QString folder = QStringLiteral("qrc:/windows/TeamTelephony/");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1 << folder + "blf_offline.png";
    QTest::newRow("2") << 2 << folder + "blf_available.png";
    QTest::newRow("3") << 3 << folder + "blf_ringing.png";
    QTest::newRow("4") << 4 << folder + "blf_ringing.png";
    QTest::newRow("5") << 5 << folder + "blf_incall.png";
    QTest::newRow("6") << 6 << QString();
}

void TestQmlHelper::blfIcon()
{
    QFETCH(int, state);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.getBlfIcon(state), expected);
}

void TestQmlHelper::timelineStatusImage_data()
{
    QTest::addColumn<bool>("huntGroup");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("missed");
    QTest::addColumn<QString>("expected");

    // The hunt group is tested first, so neither the direction nor the missed flag changes its
    // image.
    QTest::newRow("hunt group wins over missed") << true << 1 << true << history("history_hunt_group_normal.png");
    QTest::newRow("hunt group outgoing") << true << 2 << false << history("history_hunt_group_normal.png");
    QTest::newRow("missed") << false << 1 << true << history("history_missed_normal.png");
    QTest::newRow("incoming") << false << 1 << false << history("history_incoming_normal.png");
    QTest::newRow("outgoing") << false << 2 << false << history("history_outgoing_normal.png");
    // A missed flag counts with direction 1 alone. Direction 0 is neither incoming nor outgoing
    // here and falls through to the outgoing image.
    QTest::newRow("missed is only for incoming") << false << 0 << true << history("history_outgoing_normal.png");
}

void TestQmlHelper::timelineStatusImage()
{
    QFETCH(bool, huntGroup);
    QFETCH(int, direction);
    QFETCH(bool, missed);
    QFETCH(QString, expected);

    QCOMPARE(QmlHelper::timelineStatusImage(huntGroup, direction, missed), expected);
}

void TestQmlHelper::voicemailTypeImage_data()
{
    QTest::addColumn<int>("entryType");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("expected");

    QTest::newRow("audio") << 2 << 0 << history("vm_audio.png");
    QTest::newRow("video") << 2 << 1 << history("vm_video.png");
    QTest::newRow("fax") << 2 << 2 << history("vm_fax.png");
    // Any sub-type other than 0 and 1 ends at the fax image, -1 included, as long as the entry
    // type is 2.
    QTest::newRow("unknown sub-type") << 2 << -1 << history("vm_fax.png");
    // For entry type 1 the sub-type is not looked at: 0 would mean audio, yet there is no image.
    QTest::newRow("call entry") << 1 << 0 << QString();
}

void TestQmlHelper::voicemailTypeImage()
{
    QFETCH(int, entryType);
    QFETCH(int, subType);
    QFETCH(QString, expected);

    QCOMPARE(QmlHelper::voicemailTypeImage(entryType, subType), expected);
}

void TestQmlHelper::callNumberKindPrefix_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");

    // The prefix carries its own colon and blank, so it can be put directly before a number. A
    // kind without a prefix gives an empty text, and the number then stands alone.
    QTest::newRow("20") << 20 << "Work: ";
    QTest::newRow("21") << 21 << "Mobile: ";
    QTest::newRow("22") << 22 << "Home: ";
    QTest::newRow("23") << 23 << "Extension: ";
    QTest::newRow("49") << 49 << "Conference: ";
    QTest::newRow("24") << 24 << QString();
    QTest::newRow("0") << 0 << QString();
}

void TestQmlHelper::callNumberKindPrefix()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);

    QCOMPARE(QmlHelper::callNumberKindPrefix(kind), expected);
}

void TestQmlHelper::builtInGroupName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("FFFFF3") << 0xFFFFF3 << "My Contacts";
    QTest::newRow("FFFFF4") << 0xFFFFF4 << "Favorites";
    // One past the favorites id, so the range of built-in names ends there, and the name handed in
    // comes back unchanged.
    QTest::newRow("FFFFF5") << 0xFFFFF5 << "Own name";
    QTest::newRow("0") << 0 << "Own name";
}

void TestQmlHelper::builtInGroupName()
{
    QFETCH(int, id);
    QFETCH(QString, expected);

    QCOMPARE(QmlHelper::builtInGroupName(id, QStringLiteral("Own name")), expected);
}

namespace {

using Orq::Models::TimelineEntry;

// A history entry as the service makes it; hunt-group calls and sub-types set afterwards.
std::unique_ptr<TimelineEntry> timelineEntry(int type, int direction, bool huntGroup = false, int subType = 0)
{
    // The new entry is put into the unique_ptr at once, so the caller owns it and it is freed
    // however the test ends.
    std::unique_ptr<TimelineEntry> made(TimelineEntry::make(type, direction, QDateTime::currentDateTime(), 0, nullptr,
        QStringLiteral("Ann"), QStringLiteral("100"), false));
    // The cast gives null for voicemail and chat entries, which have no hunt group to set, so the
    // flag is ignored for them.
    if (auto* call = qobject_cast<Orq::Models::TimelineEntryCall*>(made.get()))
        call->setRedirectedToHuntGroup(huntGroup);
    made->setSubType(subType);
    return made;
}

} // namespace

void TestQmlHelper::timelineStatusImageSource_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("huntGroup");
    QTest::addColumn<QString>("expected");

    QTest::newRow("incoming") << int(TimelineEntry::Call) << int(TimelineEntry::Incoming) << false
                              << history("history_incoming_normal.png");
    // For an entry, missed is a value of the direction itself. The helper has to split it into the
    // incoming direction and the missed flag that timelineStatusImage() takes.
    QTest::newRow("missed") << int(TimelineEntry::Call) << int(TimelineEntry::Missed) << false
                            << history("history_missed_normal.png");
    QTest::newRow("outgoing") << int(TimelineEntry::Call) << int(TimelineEntry::Outgoing) << false
                              << history("history_outgoing_normal.png");
    QTest::newRow("hunt group") << int(TimelineEntry::Call) << int(TimelineEntry::Missed) << true
                                << history("history_hunt_group_normal.png");
    // Voicemail and chat entries have no status image, although their direction is incoming like
    // that of the first row.
    QTest::newRow("voicemail") << int(TimelineEntry::Voicemail) << int(TimelineEntry::Incoming) << false << QString();
    QTest::newRow("chat") << int(TimelineEntry::Chat) << int(TimelineEntry::Incoming) << false << QString();
}

// From the history's own entries, to images the program carries.
void TestQmlHelper::timelineStatusImageSource()
{
    QFETCH(int, type);
    QFETCH(int, direction);
    QFETCH(bool, huntGroup);
    QFETCH(QString, expected);

    const std::unique_ptr<TimelineEntry> item = timelineEntry(type, direction, huntGroup);
    QCOMPARE(m_Helper.getTimelineStatusImageSource(item.get()), expected);
    // An empty text names no image, and checkResource() answers false for it, so the check is left
    // out for those rows.
    if (!expected.isEmpty())
        QVERIFY2(m_Helper.checkResource(expected), qPrintable(expected));
}

void TestQmlHelper::voicemailTypeIndicatorImage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("expected");

    QTest::newRow("audio") << int(TimelineEntry::Voicemail) << int(TimelineEntry::Audio) << history("vm_audio.png");
    QTest::newRow("video") << int(TimelineEntry::Voicemail) << int(TimelineEntry::Video) << history("vm_video.png");
    QTest::newRow("fax") << int(TimelineEntry::Voicemail) << int(TimelineEntry::Fax) << history("vm_fax.png");
    QTest::newRow("call") << int(TimelineEntry::Call) << 0 << QString();
}

void TestQmlHelper::voicemailTypeIndicatorImage()
{
    QFETCH(int, type);
    QFETCH(int, subType);
    QFETCH(QString, expected);

    // The direction is fixed to incoming because it plays no part here; type and sub-type alone
    // choose the image.
    const std::unique_ptr<TimelineEntry> item = timelineEntry(type, TimelineEntry::Incoming, false, subType);
    QCOMPARE(m_Helper.getVoicemailTypeIndicatorImage(item.get()), expected);
    if (!expected.isEmpty())
        QVERIFY2(m_Helper.checkResource(expected), qPrintable(expected));
    // QML can pass any object or none. A QObject that is not a history entry and a null pointer
    // must both give an empty text from both functions.
    QObject other;
    QCOMPARE(m_Helper.getVoicemailTypeIndicatorImage(&other), QString());
    QCOMPARE(m_Helper.getVoicemailTypeIndicatorImage(nullptr), QString());
    QCOMPARE(m_Helper.getTimelineStatusImageSource(&other), QString());
    QCOMPARE(m_Helper.getTimelineStatusImageSource(nullptr), QString());
}

void TestQmlHelper::historyEntrySubTypeString_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("expected");

    QTest::newRow("0") << 0 << "Audio";
    QTest::newRow("1") << 1 << "Video";
    QTest::newRow("2") << 2 << "Fax";
    // Unlike the image, the text has no fallback: sub-type -1 shows the fax image in
    // voicemailTypeImage(), but has no name here.
    QTest::newRow("3") << 3 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestQmlHelper::historyEntrySubTypeString()
{
    QFETCH(int, subType);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.getHistoryEntrySubTypeString(subType), expected);
}

void TestQmlHelper::callNumberPrefix_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QString>("expected");

    using Orq::Contacts::IContact;
    QTest::newRow("work") << QList<int>{IContact::WorkNumber} << "Work: ";
    QTest::newRow("mobile") << QList<int>{IContact::MobileNumber} << "Mobile: ";
    QTest::newRow("home") << QList<int>{IContact::PersonalNumber} << "Home: ";
    QTest::newRow("extension") << QList<int>{IContact::ExtensionNumber} << "Extension: ";
    QTest::newRow("conference") << QList<int>{IContact::ConferenceNumber} << "Conference: ";
    // The mobile number is set first and the work number still wins, so the order of preference is
    // the helper's own and not that of the contact.
    QTest::newRow("work before mobile") << QList<int>{IContact::MobileNumber, IContact::WorkNumber} << "Work: ";
    QTest::newRow("no number") << QList<int>{} << QString();
}

// QML hands the contact over as an object in a variant.
void TestQmlHelper::callNumberPrefix()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QString, expected);

    Orq::Contacts::IContact contact;
    for (int kind : kinds)
        contact.setContactProperty(kind, QStringLiteral("+1 555 0102"));
    // The contact is stored as a plain QObject pointer, the way it arrives from QML, so the helper
    // has to find the real type itself.
    QCOMPARE(m_Helper.getCallNumberPrefix(QVariant::fromValue<QObject*>(&contact)), expected);
    // An object of another type and an empty variant both give no prefix. The group is on the
    // stack and is only lent to the helper.
    Orq::Contacts::IGroup group(5, QStringLiteral("Team"));
    QCOMPARE(m_Helper.getCallNumberPrefix(QVariant::fromValue<QObject*>(&group)), QString());
    QCOMPARE(m_Helper.getCallNumberPrefix(QVariant()), QString());
}

void TestQmlHelper::groupName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    // The group is called "Stars" in all three rows. For the two built-in ids that name is
    // replaced, and for 12 it is shown as it is.
    QTest::newRow("my contacts") << 0xFFFFF3 << "My Contacts";
    QTest::newRow("favorites") << 0xFFFFF4 << "Favorites";
    QTest::newRow("own group") << 12 << "Stars";
}

void TestQmlHelper::groupName()
{
    QFETCH(int, id);
    QFETCH(QString, expected);

    Orq::Contacts::IGroup group(id, QStringLiteral("Stars"));
    QCOMPARE(m_Helper.getGroupName(QVariant::fromValue<QObject*>(&group)), expected);
    Orq::Contacts::IContact contact;
    QCOMPARE(m_Helper.getGroupName(QVariant::fromValue<QObject*>(&contact)), QString());
    // The text equals the group's name, but a string in a variant is no object, so the result is
    // empty.
    QCOMPARE(m_Helper.getGroupName(QVariant(QStringLiteral("Stars"))), QString());
}

void TestQmlHelper::tooltip_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QString>("expected");

    QTest::newRow("call") << int(Orq::Actions::ActionIds::Call) << "Call";
    QTest::newRow("video call") << int(Orq::Actions::ActionIds::VideoCall) << "Video Call";
    QTest::newRow("chat") << int(Orq::Actions::ActionIds::Chat) << "Chat";
}

// The plain form of the menu text; an object that is no provider counts as none.
void TestQmlHelper::tooltip()
{
    QFETCH(int, actionId);
    QFETCH(QString, expected);

    // Without a provider the text follows from the action id alone, and the unrelated object below
    // must change nothing about it.
    QCOMPARE(m_Helper.getTooltip(actionId, nullptr), expected);
    QObject other;
    QCOMPARE(m_Helper.getTooltip(actionId, &other), expected);
}

void TestQmlHelper::stripWhiteSpaceChars_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // Each tab, line break or bar becomes a blank and is not removed, so words it parted do not
    // run together.
    QTest::newRow("tab and bar between letters") << "a\tb|c"
                                                 << "a b c";
    // Blanks that come to stand at the ends are trimmed after the replacement, while the blank
    // inside the name stays.
    QTest::newRow("at both ends") << "\t|Ann Lee|\n"
                                  << "Ann Lee";
    // Carriage return and line feed count as two characters, so two blanks remain; runs are not
    // joined into one.
    QTest::newRow("one blank each") << "a\r\nb"
                                    << "a  b";
    QTest::newRow("form feed and vertical tab") << "x\f\vy"
                                                << "x  y";
    QTest::newRow("plain") << "Plain"
                           << "Plain";
    // The three characters become three blanks, and trimming leaves nothing.
    QTest::newRow("only controls") << "\n|\t" << QString();
}

void TestQmlHelper::stripWhiteSpaceChars()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.stripWhiteSpaceChars(name), expected);
}

void TestQmlHelper::checkResource_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("exists");

    QTest::newRow("qrc link") << "qrc:/languages.json" << true;
    QTest::newRow("qrc link in a folder") << "qrc:/settings/application_setting.ini" << true;
    // Both spellings reach the same resource, the qrc link used by QML and the path with a leading
    // colon used by C++.
    QTest::newRow("resource path") << ":/languages.json" << true;
    QTest::newRow("missing resource") << "qrc:/presence/none.png" << false;
    // The prefix is compared with its case. In capitals it is not cut, so the whole text is looked
    // for as a file name, which does not exist.
    QTest::newRow("capital prefix is a file name") << "QRC:/languages.json" << false;
    QTest::newRow("file") << m_ExistingFile << true;
    // The prefix is cut, not resolved: what remains is a resource path.
    QTest::newRow("qrc before a file path") << "qrc:" + m_ExistingFile << false;
    QTest::newRow("empty") << QString() << false;
}

void TestQmlHelper::checkResource()
{
    QFETCH(QString, resource);
    QFETCH(bool, exists);

    QCOMPARE(m_Helper.checkResource(resource), exists);
}

void TestQmlHelper::toPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");

    // Entities are resolved once, so the escaped brackets around c come out as characters and are
    // not taken for a tag.
    QTest::newRow("entities") << "<p>a &amp; b &lt;c&gt;</p>"
                              << "a & b <c>";
    QTest::newRow("markup") << "<b>bold</b> <i>and</i> <a href=\"x\">link</a>"
                            << "bold and link";
    // Paragraphs are parted by one line break, and none follows the last.
    QTest::newRow("paragraphs") << "<p>one</p><p>two</p>"
                                << "one\ntwo";
    QTest::newRow("plain") << "no markup"
                           << "no markup";
}

void TestQmlHelper::toPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.toPlainText(html), expected);
}

void TestQmlHelper::formatXmlToTree_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");

    // Each level is indented by four blanks, an element without content keeps its short form, and
    // the last line ends with a line break.
    QTest::newRow("nested") << "<iq type=\"get\"><query><item/></query></iq>"
                            << "<iq type=\"get\">\n    <query>\n        <item/>\n    </query>\n</iq>\n";
    // An element that holds only text stays on one line; breaking it up would add white space to
    // its content.
    QTest::newRow("text") << "<message><body>hi</body></message>"
                          << "<message>\n    <body>hi</body>\n</message>\n";
    QTest::newRow("unparsable, as it came") << "not xml"
                                            << "not xml";
    // The opening tag of an XMPP stream has no end tag, so on its own it is not a complete
    // document. It comes back unchanged, like any text that cannot be parsed.
    QTest::newRow("stream opening, as it came") << "<stream:stream to='demo.example'>"
                                                << "<stream:stream to='demo.example'>";
    QTest::newRow("empty") << QString() << QString();
}

void TestQmlHelper::formatXmlToTree()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);

    QCOMPARE(m_Helper.formatXmlToTree(xml), expected);
}

void TestQmlHelper::saturatedColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QColor>("expected");

    // Saturation 100 makes the factors easy to follow, and the alpha of 50 is there to show that
    // transparency survives the change.
    const QColor base = QColor::fromHsv(120, 100, 200, 50);
    QTest::newRow("half") << base << 0.5 << QColor::fromHsv(120, 50, 200, 50);
    // 100 * 1.999 is 199.9 and becomes 199, so the result is cut and not rounded to 200.
    QTest::newRow("truncated") << base << 1.999 << QColor::fromHsv(120, 199, 200, 50);
    // 100 * 3.0 is 300, beyond the range of a saturation, and stops at 255. At the other end, a
    // factor of -1.0 stops at 0.
    QTest::newRow("capped") << base << 3.0 << QColor::fromHsv(120, 255, 200, 50);
    QTest::newRow("none") << base << 0.0 << QColor::fromHsv(120, 0, 200, 50);
    QTest::newRow("negative") << base << -1.0 << QColor::fromHsv(120, 0, 200, 50);
    // A grey has no hue, which Qt writes as -1, and a saturation of 0 that no factor can raise. It
    // must not pick up a hue on the way.
    QTest::newRow("grey stays grey") << QColor(128, 128, 128) << 2.0 << QColor::fromHsv(-1, 0, 128);
    QTest::newRow("invalid") << QColor() << 2.0 << QColor();
}

void TestQmlHelper::saturatedColor()
{
    QFETCH(QColor, color);
    QFETCH(double, factor);
    QFETCH(QColor, expected);

    const QColor result = m_Helper.getSaturatedColor(color, factor);
    // Compared part by part, because QColor's own equality also tells colors apart by the form
    // they are stored in, RGB or HSV.
    QCOMPARE(result.isValid(), expected.isValid());
    QCOMPARE(result.hsvHue(), expected.hsvHue());
    QCOMPARE(result.hsvSaturation(), expected.hsvSaturation());
    QCOMPARE(result.value(), expected.value());
    QCOMPARE(result.alpha(), expected.alpha());
}

void TestQmlHelper::webEngineUserAgent()
{
    const QString platform = Orq::Utils::userAgent();
    QVERIFY(!platform.isEmpty());
    const QString once = m_Helper.createWebEngineUserAgent(QStringLiteral("Mozilla/5.0 Chrome/87"));
    QCOMPARE(once, "Mozilla/5.0 Chrome/87 " + platform);
    // Applying it twice adds nothing: an agent that already contains the platform's text comes
    // back as it is.
    QCOMPARE(m_Helper.createWebEngineUserAgent(once), once);
    // Another spelling of the platform agent does not count.
    QCOMPARE(m_Helper.createWebEngineUserAgent(platform.toUpper()), platform.toUpper() + ' ' + platform);
}

void TestQmlHelper::hubTranslation()
{
    // The flag chooses between the capitalized word and the one in lower case.
    QCOMPARE(m_Helper.getHubTranslation(true), QStringLiteral("Hub"));
    QCOMPARE(m_Helper.getHubTranslation(false), QStringLiteral("hub"));
}

void TestQmlHelper::hubLinkReachesTheApplication()
{
    QSignalSpy spy(app(), &Application::customHubUrlClicked);
    // A helper of its own, with no connection made here, so the link to the application must come
    // with its construction.
    QmlHelper windowHelper;
    emit windowHelper.customHubUrlClicked(QStringLiteral("hub:page=1"));
    // Exactly one signal, although m_Helper exists at the same time: a second one would open the
    // link twice.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("hub:page=1"));
}

void TestQmlHelper::nameToDisplaySignedOut()
{
    // Holds only until nameToDisplay() initializes the application. Without a configuration there
    // are no lists to compare with, and even an ordinary name is shown as "Unavailable".
    QVERIFY(!app()->getConfig());
    QCOMPARE(m_Helper.getNameToDisplay(QStringLiteral("Alice")), QStringLiteral("Unavailable"));
}

void TestQmlHelper::nameToDisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ordinary") << "Alice"
                              << "Alice";
    QTest::newRow("empty") << QString() << "Unavailable";
    QTest::newRow("unavailable name") << "unknown"
                                      << "Unavailable";
    QTest::newRow("private name") << "anonymous"
                                  << "Private";
    // The name stands in both lists, and the unavailable one wins over the private one.
    QTest::newRow("in both lists") << "withheld"
                                   << "Unavailable";
    // Names are compared with their case and as a whole, so this row and the next show the name as
    // it came.
    QTest::newRow("other case") << "Anonymous"
                                << "Anonymous";
    QTest::newRow("part of a name") << "anonymous caller"
                                    << "anonymous caller";
}

void TestQmlHelper::nameToDisplay()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);

    // The first row starts the application, and the later rows find the client already there.
    if (!app()->client())
        QVERIFY(app()->initialize());
    Orq::Configuration::Config* config = app()->client()->configuration();
    // Set in each row before the lookup, so no row relies on what the configuration held before.
    // "withheld" is put in both lists on purpose, for the row about precedence.
    config->setValue(Config::PrivateCallerNames, QStringList{QStringLiteral("anonymous"), QStringLiteral("withheld")});
    config->setValue(
        Config::UnavailableCallerNames, QStringList{QStringLiteral("unknown"), QStringLiteral("withheld")});

    QCOMPARE(m_Helper.getNameToDisplay(name), expected);
}

// Builds the program's main function around the Application class, whose single instance app()
// gives to the tests.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestQmlHelper)
#include "tst_qmlhelper.moc"
