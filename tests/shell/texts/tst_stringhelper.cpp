/*
 * Checks the texts, dates and addresses made by StringHelper and the two setWindowTopMost
 * overloads, mostly through pairs of a _data() table and a test that runs once per row. Tables
 * that span several helpers store the call itself as a TextOf, so that it runs inside the test,
 * where a translator can be in place. initTestCase() sets the time zone and the settings path that
 * later tests rely on. Tests that swap the translator, the default locale or the system locale
 * have put it back by the time they return, which keeps rows independent.
 */
#include "testmain.h"

#include "Utils/Base/string_helper.h"

#include <Orq/Settings.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRect>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTime>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>
#include <QWindow>
#include <QtCore/private/qlocale_p.h>

#include <climits>
#include <functional>

using Utils::StringHelper;

using TextOf = std::function<QString()>;
// Qt Test keeps column values as meta types, so addColumn and QFETCH need this declaration. It has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TextOf)

namespace {

// Stands in for the system locale with a short time format of the test's choice.
class ShortTimeFormatLocale : public QSystemLocale
{
public:
    // The QSystemLocale base constructor registers the new object as the system locale, and
    // destroying the object ends that. Creating one on the stack is therefore all a test has to
    // do.
    explicit ShortTimeFormatLocale(const QString& format)
        : m_Format(format)
    {
    }

    QVariant query(QueryType type, QVariant in) const override
    {
        // Only the short time format is replaced; other queries go on to the base class, so the
        // rest of the locale keeps its usual answers.
        if (type == TimeFormatShort)
            return m_Format;
        return QSystemLocale::query(type, in);
    }

private:
    QString m_Format;
};

// Answers every lookup with a marked text and remembers what was asked.
class RecordingTranslator : public QTranslator
{
public:
    struct Lookup
    {
        QString context;
        QString source;
        QString disambiguation;
    };

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // A lookup without disambiguation passes a null pointer, which fromUtf8 turns into a null
        // string. That compares equal to the QString() in the rows that expect none.
        m_Lookups.append(
            {QString::fromUtf8(context), QString::fromUtf8(sourceText), QString::fromUtf8(disambiguation)});
        // Placeholders come back untouched: "%1 KB" becomes "<%1 KB>", and the helper then fills
        // in the number. The brackets in the final text prove that the translation was used.
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    // A QTranslator that has loaded no catalogue calls itself empty; this one answers without a
    // catalogue and has to say otherwise.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in the base class and still has to record each lookup.
    mutable QList<Lookup> m_Lookups;
};

const char* const VekCall = "ERROR DESCRIPTION GENERIC ERROR for VEK call";

} // namespace

class TestStringHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void codeTables_data();
    void codeTables();
    void translationLookup_data();
    void translationLookup();

    void passwordExpiryText_data();
    void passwordExpiryText();
    void byteSizeText_data();
    void byteSizeText();
    void timeToString_data();
    void timeToString();
    void phoneNumberText_data();
    void phoneNumberText();
    void dateTimeFromUtcOffset_data();
    void dateTimeFromUtcOffset();
    void invalidUtcOffset_data();
    void invalidUtcOffset();
    void passwordHelpUrl_data();
    void passwordHelpUrl();

    void stayOnTop_data();
    void stayOnTop();
    void stayOnTopRefused();

private:
    QTemporaryDir m_Settings;
};

// TZ uses the POSIX sign, where a plus lies west of Greenwich, so local time is UTC minus 3 h 30
// min. The settings path is set here, before passwordHelpUrl() writes a language into the
// settings.
void TestStringHelper::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    // A zone of our own, away from UTC, so that a conversion where none belongs shows.
    qputenv("TZ", "XYZ+03:30");
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, m_Settings.path());
}

void TestStringHelper::codeTables_data()
{
    QTest::addColumn<TextOf>("text");
    QTest::addColumn<QString>("expected");

    // Qt Test stores a plain literal in a row as a QString, which is why it fits the QString
    // column.
    QTest::newRow("credentials 0") << TextOf([] { return StringHelper::credentialsTypeName(0); }) << "SIP";
    QTest::newRow("credentials 2") << TextOf([] { return StringHelper::credentialsTypeName(2); }) << "Morvessant ID";
    QTest::newRow("credentials 3") << TextOf([] { return StringHelper::credentialsTypeName(3); })
                                   << "Corporate Directory (LDAP)";
    // An unknown credentials type gets a fallback text, whereas unknown video sizes and vek codes
    // further down give an empty string.
    QTest::newRow("credentials 4") << TextOf([] { return StringHelper::credentialsTypeName(4); })
                                   << "Unknown credentials type";
    QTest::newRow("credentials -1") << TextOf([] { return StringHelper::credentialsTypeName(-1); })
                                    << "Unknown credentials type";

    QTest::newRow("video 12") << TextOf([] { return StringHelper::videoSizeName(12); }) << "Small";
    QTest::newRow("video 20") << TextOf([] { return StringHelper::videoSizeName(20); }) << "Medium";
    QTest::newRow("video 30") << TextOf([] { return StringHelper::videoSizeName(30); }) << "Large";
    QTest::newRow("video 31") << TextOf([] { return StringHelper::videoSizeName(31); }) << "HD";
    // Sizes match by exact code: 13 lies between Small (12) and Medium (20) but takes neither
    // name.
    QTest::newRow("video 13") << TextOf([] { return StringHelper::videoSizeName(13); }) << QString();
    QTest::newRow("video 0") << TextOf([] { return StringHelper::videoSizeName(0); }) << QString();

    QTest::newRow("connect 409") << TextOf([] { return StringHelper::shareConnectErrorText(409); })
                                 << "You are already in the share. Please log out from your other clients. (409)";
    QTest::newRow("connect 408") << TextOf([] { return StringHelper::shareConnectErrorText(408); })
                                 << "Unable to connect to share session. (408)";
    QTest::newRow("connect 410") << TextOf([] { return StringHelper::shareConnectErrorText(410); })
                                 << "Unable to connect to share session. (410)";
    // The code is unsigned, so -1 wraps to 4294967295 and has to be printed that way, not as a
    // negative number.
    QTest::newRow("connect -1") << TextOf([] { return StringHelper::shareConnectErrorText(unsigned(-1)); })
                                << "Unable to connect to share session. (4294967295)";
    QTest::newRow("initiate 0") << TextOf([] { return StringHelper::shareInitiateErrorText(0); })
                                << "Error initiating share. (0)";
    QTest::newRow("initiate -1") << TextOf([] { return StringHelper::shareInitiateErrorText(unsigned(-1)); })
                                 << "Error initiating share. (4294967295)";
    QTest::newRow("start 500") << TextOf([] { return StringHelper::shareStartErrorText(500); })
                               << "Error starting share. (500)";

    QTest::newRow("vek 1") << TextOf([] { return StringHelper::vekErrorText(1); }) << "Please set your credentials";
    QTest::newRow("vek 2") << TextOf([] { return StringHelper::vekErrorText(2); }) << "Authentication failed";
    QTest::newRow("vek 3") << TextOf([] { return StringHelper::vekErrorText(3); }) << "Network error";
    QTest::newRow("vek 6") << TextOf([] { return StringHelper::vekErrorText(6); })
                           << "Field is empty. Please enter a valid email address.";
    QTest::newRow("vek 100019") << TextOf([] {
        return StringHelper::vekErrorText(100019);
    }) << "Client encountered an error when trying to add participant. Maximum active call count reached.";
    QTest::newRow("vek 101002") << TextOf([] {
        return StringHelper::vekErrorText(101002);
    }) << "Client encountered an error when trying locate participant. Call/Participant not found.";
    QTest::newRow("vek 110649") << TextOf([] {
        return StringHelper::vekErrorText(110649);
    }) << "Client encountered an error when trying to add participant. Maximum participant count reached.";
    // These codes lie in the gaps and next to known ones, such as 100020 after 100019. The lambda
    // captures the code by value because it runs long after this loop has ended.
    for (int code : {0, 4, 5, 7, -1, 100020}) {
        QTest::addRow("vek %d", code) << TextOf([code] { return StringHelper::vekErrorText(code); }) << QString();
    }
}

void TestStringHelper::codeTables()
{
    QFETCH(TextOf, text);
    QFETCH(QString, expected);
    QCOMPARE(text(), expected);
}

// Translators find a text only under the class's context and the exact disambiguation.
void TestStringHelper::translationLookup_data()
{
    QTest::addColumn<TextOf>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("disambiguation");
    QTest::addColumn<QString>("expected");

    // The flag of hubName() selects a different source text and a different disambiguation, so
    // translators can word the spoken name separately from the visible one.
    QTest::newRow("hub") << TextOf([] { return StringHelper::hubName(true); }) << "Hub"
                         << "In UI/, a localized Hub name"
                         << "<Hub>";
    QTest::newRow("hub spoken") << TextOf([] { return StringHelper::hubName(false); }) << "hub"
                                << "In Accessibility UI/, a localized Hub name"
                                << "<hub>";
    QTest::newRow("hub menu") << TextOf([] { return StringHelper::hubMenuName(); }) << "&Hub"
                              << "In Menus/, a localized Hub name with mnemonic added to to it"
                              << "<&Hub>";
    // The source keeps its %1 while the expected text has 409 in its place, which shows that the
    // number is filled in after the lookup.
    QTest::newRow("share connect 409")
        << TextOf([] { return StringHelper::shareConnectErrorText(409); })
        << "You are already in the share. Please log out from your other clients. (%1)"
        << "ERROR"
        << "<You are already in the share. Please log out from your other clients. (409)>";
    QTest::newRow("share start") << TextOf([] { return StringHelper::shareStartErrorText(7); })
                                 << "Error starting share. (%1)"
                                 << "ERROR"
                                 << "<Error starting share. (7)>";
    QTest::newRow("vek 3") << TextOf([] { return StringHelper::vekErrorText(3); }) << "Network error" << VekCall
                           << "<Network error>";
    QTest::newRow("vek 6") << TextOf([] { return StringHelper::vekErrorText(6); })
                           << "Field is empty. Please enter a valid email address."
                           << "ERROR DESCRIPTION GENERIC ERROR for voicemail"
                           << "<Field is empty. Please enter a valid email address.>";
    QTest::newRow("expiry") << TextOf([] { return StringHelper::passwordExpiryText(3); })
                            << "Your password expires in %1 day(s). Please update your password." << QString()
                            << "<Your password expires in 3 day(s). Please update your password.>";
    // 1536 / 1024 = 1.5. The unit is part of the translatable text, so a translation can change or
    // move it.
    QTest::newRow("size") << TextOf([] { return StringHelper::byteSizeText(1536); }) << "%1 KB" << QString()
                          << "<1.5 KB>";
}

void TestStringHelper::translationLookup()
{
    QFETCH(TextOf, text);
    QFETCH(QString, source);
    QFETCH(QString, disambiguation);
    QFETCH(QString, expected);

    RecordingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The call is made while the translator is installed, and the translator is removed before the
    // first check, because a failing QCOMPARE returns from the function at once.
    const QString result = text();
    QCoreApplication::removeTranslator(&translator);

    // The application asks for texts of its own when a translator comes or goes.
    QList<RecordingTranslator::Lookup> lookups;
    for (const RecordingTranslator::Lookup& lookup : qAsConst(translator.m_Lookups)) {
        if (lookup.context == QLatin1String("Utils::StringHelper"))
            lookups.append(lookup);
    }
    // Exactly one lookup is allowed per call. The check also has to come before first(), which
    // must not be called on an empty list.
    QCOMPARE(lookups.size(), 1);
    QCOMPARE(lookups.first().source, source);
    QCOMPARE(lookups.first().disambiguation, disambiguation);
    // Numbers go into the translated text, not into the text that is looked up.
    QCOMPARE(result, expected);
}

void TestStringHelper::passwordExpiryText_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");

    // INT_MIN is no day count but the mark for a password that must be changed at once. It could
    // not be negated as an int either, so the counts start at INT_MIN + 1, which gives 2147483647
    // days ago.
    QTest::newRow("must change") << INT_MIN << "You must change your password before logging in.";
    QTest::newRow("most negative count") << INT_MIN + 1
                                         << "Your password expired 2147483647 day(s) ago. Please update your password.";
    QTest::newRow("expired yesterday") << -1 << "Your password expired 1 day(s) ago. Please update your password.";
    QTest::newRow("expired 30") << -30 << "Your password expired 30 day(s) ago. Please update your password.";
    // Zero has a wording of its own; negative counts lie in the past and are shown without their
    // sign.
    QTest::newRow("today") << 0 << "Your password expires today. Please update your password.";
    QTest::newRow("tomorrow") << 1 << "Your password expires in 1 day(s). Please update your password.";
    QTest::newRow("largest") << INT_MAX << "Your password expires in 2147483647 day(s). Please update your password.";
}

void TestStringHelper::passwordExpiryText()
{
    QFETCH(int, days);
    QFETCH(QString, expected);
    QCOMPARE(StringHelper::passwordExpiryText(days), expected);
}

void TestStringHelper::byteSizeText_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << qint64(0) << "0 B";
    // Negative sizes stay in bytes however large they are, as the next row shows for the extreme.
    QTest::newRow("negative") << qint64(-5) << "-5 B";
    QTest::newRow("most negative") << qint64(LLONG_MIN) << "-9223372036854775808 B";
    QTest::newRow("below 1 KB") << qint64(1023) << "1023 B";
    QTest::newRow("1 KB") << qint64(1024) << "1.0 KB";
    QTest::newRow("1.5 KB") << qint64(1536) << "1.5 KB";
    // 1075 / 1024 is about 1.0498 and rounds to 1.0, while 1997 / 1024 is about 1.9502 and rounds
    // to 2.0.
    QTest::newRow("rounds down") << qint64(1075) << "1.0 KB";
    QTest::newRow("rounds up") << qint64(1997) << "2.0 KB";
    // The unit is chosen from the exact size before rounding. 1048575 bytes are still below 1 MB,
    // and 1048575 / 1024 rounds to 1024.0, so the text does not move up to "1.0 MB".
    QTest::newRow("below 1 MB") << (qint64(1) << 20) - 1 << "1024.0 KB";
    QTest::newRow("1 MB") << (qint64(1) << 20) << "1.0 MB";
    QTest::newRow("below 1 GB") << (qint64(1) << 30) - 1 << "1024.0 MB";
    QTest::newRow("1 GB") << (qint64(1) << 30) << "1.0 GB";
    // 11 * 2^29 equals 5.5 * 2^30.
    QTest::newRow("5.5 GB") << (qint64(11) << 29) << "5.5 GB";
    // GB is the largest unit: 2^63 / 2^30 = 2^33 = 8589934592, with no step to a higher one.
    QTest::newRow("largest") << qint64(LLONG_MAX) << "8589934592.0 GB";
}

void TestStringHelper::byteSizeText()
{
    QFETCH(qint64, size);
    QFETCH(QString, expected);

    // Sizes read the same whatever the user's number format.
    const QLocale previous;
    // German writes a decimal comma, so a helper that followed the default locale would give "1,5
    // KB" and fail.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = StringHelper::byteSizeText(size);
    // Restored before the comparison, since a failing QCOMPARE would leave the function with the
    // German locale still set.
    QLocale::setDefault(previous);
    QCOMPARE(text, expected);
}

void TestStringHelper::timeToString_data()
{
    QTest::addColumn<QString>("localeFormat");
    QTest::addColumn<QString>("expectedFormat");

    // The seconds go together with the separator in front of them, and whatever follows stays,
    // here the blank and AP.
    QTest::newRow("12 hours") << "h:mm:ss AP"
                              << "h:mm AP";
    QTest::newRow("24 hours") << "HH:mm:ss"
                              << "HH:mm";
    QTest::newRow("dots") << "HH.mm.ss"
                          << "HH.mm";
    QTest::newRow("am/pm first") << "AP h:mm:ss"
                                 << "AP h:mm";
    // A format without seconds has to come through unchanged.
    QTest::newRow("no seconds") << "HH:mm"
                                << "HH:mm";
    QTest::newRow("single s") << "H:mm:s"
                              << "H:mm";
}

void TestStringHelper::timeToString()
{
    QFETCH(QString, localeFormat);
    QFETCH(QString, expectedFormat);

    const ShortTimeFormatLocale locale(localeFormat);
    QCOMPARE(QLocale::system().timeFormat(QLocale::ShortFormat), localeFormat);
    // The seconds are cut off, not rounded: 0:00:59 still shows minute 0. The time 9:05 tells
    // one-digit hour formats from two-digit ones.
    for (const QTime& time : {QTime(0, 0, 59), QTime(9, 5, 30), QTime(23, 59, 1)})
        QCOMPARE(StringHelper::timeToString(time), time.toString(expectedFormat));
}

void TestStringHelper::phoneNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Seven digits after +1 are grouped 3-4, ten digits 3-3-4. The same grouping applies to the
    // local and national rows without a country code.
    QTest::newRow("written together") << "+15550123"
                                      << "+1 555 0123";
    QTest::newRow("already grouped") << "+1 555 0114"
                                     << "+1 555 0114";
    // Blanks at the ends are dropped, and dashes, dots and brackets give way to single blanks.
    QTest::newRow("dashes and blanks") << " +1-555-0114 "
                                       << "+1 555 0114";
    QTest::newRow("with area code") << "+1 (555) 200-0123"
                                    << "+1 555 200 0123";
    QTest::newRow("area code together") << "+15553000042"
                                        << "+1 555 300 0042";
    QTest::newRow("local") << "5550123"
                           << "555 0123";
    QTest::newRow("national") << "555.200.0123"
                              << "555 200 0123";
    // In these rows for other countries the last four digits form a group and the first two
    // another, with the rest between them: 305550144 gives 30 555 0144, and 30555012 gives 30 55
    // 5012.
    QTest::newRow("other country together") << "+49305550144"
                                            << "+49 30 555 0144";
    QTest::newRow("other country, short") << "+4930555012"
                                          << "+49 30 55 5012";
    QTest::newRow("three-digit country code") << "+35315550199"
                                              << "+353 15 55 0199";
    // Texts that are no number of the plan stay as they came.
    QTest::newRow("extension") << "4711"
                               << "4711";
    QTest::newRow("other country") << "+44 20 7946 0018"
                                   << "+44 20 7946 0018";
    QTest::newRow("other country, too short") << "+49 3012"
                                              << "+49 3012";
    // Eight digits after +1 fit neither the seven-digit nor the ten-digit form, so nothing is
    // regrouped.
    QTest::newRow("too long") << "+155501234"
                              << "+155501234";
    QTest::newRow("feature code") << "*72#"
                                  << "*72#";
    QTest::newRow("name") << "Dana Whitfield"
                          << "Dana Whitfield";
    // A digit run inside other text is left alone, even though 5550123 by itself would be grouped.
    QTest::newRow("name with digits") << "Room 5550123"
                                      << "Room 5550123";
    QTest::newRow("IM address") << "bob@demo.quorvandel.example"
                                << "bob@demo.quorvandel.example";
    QTest::newRow("SIP URI") << "sip:+15550123@demo.quorvandel.example"
                             << "sip:+15550123@demo.quorvandel.example";
    QTest::newRow("empty") << QString() << QString();
}

void TestStringHelper::phoneNumberText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(StringHelper::phoneNumberText(text), expected);
    // Writing a written number again changes nothing.
    QCOMPARE(StringHelper::phoneNumberText(expected), expected);
}

void TestStringHelper::dateTimeFromUtcOffset_data()
{
    QTest::addColumn<QString>("offset");
    QTest::addColumn<int>("minutes");

    QTest::newRow("+05:30") << "+05:30" << 330;
    // The sign covers the minutes too: -(3 * 60 + 30) = -210, not -180 + 30 = -150. This offset
    // equals the zone set in initTestCase(), and +03:30 is its mirror image.
    QTest::newRow("-03:30") << "-03:30" << -210;
    QTest::newRow("03:30 without sign") << "03:30" << 210;
    QTest::newRow("+03:30") << "+03:30" << 210;
    QTest::newRow("00:00") << "00:00" << 0;
    QTest::newRow("-00:00") << "-00:00" << 0;
    QTest::newRow("-12:00") << "-12:00" << -720;
    QTest::newRow("+14:00") << "+14:00" << 840;
}

void TestStringHelper::dateTimeFromUtcOffset()
{
    QFETCH(QString, offset);
    QFETCH(int, minutes);

    // The call is enclosed by two clock readings, so its result has to lie between them once both
    // are shifted by the offset. No tolerance is needed, but the result must keep its milliseconds
    // or it could fall before the first reading.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const QDateTime result = StringHelper::dateTimeFromUtcOffset(offset);
    const QDateTime after = QDateTime::currentDateTimeUtc();

    QVERIFY(result.isValid());
    // The result is labelled local time although its fields belong to the offset. Converting it to
    // UTC would apply the machine's zone, so the fields are copied into a UTC value instead.
    QCOMPARE(result.timeSpec(), Qt::LocalTime);
    // The fields show the wall-clock time at the offset, whatever the machine's own zone.
    const QDateTime fields(result.date(), result.time(), Qt::UTC);
    QVERIFY2(fields >= before.addSecs(minutes * 60), qPrintable(fields.toString(Qt::ISODateWithMs)));
    QVERIFY2(fields <= after.addSecs(minutes * 60), qPrintable(fields.toString(Qt::ISODateWithMs)));
}

void TestStringHelper::invalidUtcOffset_data()
{
    QTest::addColumn<QString>("offset");

    // A text that cannot be read gives an invalid date and time, not the time at offset zero.
    QTest::newRow("empty") << QString();
    QTest::newRow("sign only") << "+";
    QTest::newRow("name") << "UTC";
    // Hours and minutes are checked separately, so 01:75 is refused and not carried over to 02:15.
    QTest::newRow("hours past 23") << "+25:00";
    QTest::newRow("minutes past 59") << "-01:75";
    QTest::newRow("two signs") << "+-01:00";
}

void TestStringHelper::invalidUtcOffset()
{
    QFETCH(QString, offset);
    QVERIFY(!StringHelper::dateTimeFromUtcOffset(offset).isValid());
}

void TestStringHelper::passwordHelpUrl_data()
{
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<QString>("lang");

    // An absent setting and an empty one both lead to an address without a lang item.
    QTest::newRow("unset") << QVariant() << QString();
    QTest::newRow("empty") << QVariant(QString()) << QString();
    QTest::newRow("de") << QVariant(QStringLiteral("de")) << "de";
    QTest::newRow("pt_BR") << QVariant(QStringLiteral("pt_BR")) << "pt_BR";
    // Query delimiters in the stored value stay inside the one item.
    QTest::newRow("delimiters") << QVariant(QStringLiteral("de&lang=fr#x+y%41")) << "de&lang=fr#x+y%41";
}

void TestStringHelper::passwordHelpUrl()
{
    QFETCH(QVariant, language);
    QFETCH(QString, lang);

    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    // An invalid QVariant stands for no setting at all. Removing the key also clears what an
    // earlier row or run has stored.
    if (language.isValid())
        settings.setValue(QStringLiteral("settings/language/active"), language);
    else
        settings.remove(QStringLiteral("settings/language/active"));

    // The expected address comes from the same constant that the settings class offers, trimmed
    // first, so a new address needs no change here.
    const QUrl address = QUrl::fromUserInput(Orq::Settings::KForgotPasswordUrl.trimmed());
    QVERIFY(!address.isEmpty());
    const QUrl url = StringHelper::passwordHelpUrl();

    QVERIFY(url.isValid());
    QCOMPARE(url.adjusted(QUrl::RemoveQuery), address.adjusted(QUrl::RemoveQuery));
    // Items already in the configured address have to survive in their order, with lang added
    // last. Comparing decoded values shows that a literal "+" or "%41" was escaped and does not
    // come back as a blank or "A".
    QList<QPair<QString, QString>> items = QUrlQuery(address).queryItems(QUrl::FullyDecoded);
    if (!lang.isEmpty())
        items.append({QStringLiteral("lang"), lang});
    QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded), items);
}

void TestStringHelper::stayOnTop_data()
{
    QTest::addColumn<bool>("widget");
    QTest::addColumn<bool>("shown");

    QTest::newRow("window shown") << false << true;
    QTest::newRow("window hidden") << false << false;
    QTest::newRow("widget shown") << true << true;
    QTest::newRow("widget hidden") << true << false;
}

void TestStringHelper::stayOnTop()
{
    QFETCH(bool, widget);
    QFETCH(bool, shown);

    const QRect geometry(120, 80, 300, 200);
    // The frameless hint is there to be preserved: a helper that replaced the flags instead of
    // changing one bit would lose it.
    QWidget asWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    QWindow asWindow;
    asWindow.setFlags(Qt::Window | Qt::FramelessWindowHint);

    // Both objects exist in every row, and these lambdas direct each access to the one under test,
    // so the checks below are written only once.
    const auto flags = [&] { return widget ? asWidget.windowFlags() : asWindow.flags(); };
    const auto visible = [&] { return widget ? asWidget.isVisible() : asWindow.isVisible(); };
    const auto geometryNow = [&] { return widget ? asWidget.geometry() : asWindow.geometry(); };
    const auto setTopMost = [&](bool onTop) {
        return widget ? Utils::setWindowTopMost(&asWidget, onTop) : Utils::setWindowTopMost(&asWindow, onTop);
    };

    if (widget)
        asWidget.setGeometry(geometry);
    else
        asWindow.setGeometry(geometry);
    if (shown) {
        if (widget)
            asWidget.show();
        else
            asWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(widget ? asWidget.windowHandle() : &asWindow));
    }

    // Each state is requested twice, because asking for the state already in force has to succeed
    // and change nothing.
    for (bool onTop : {true, true, false, false}) {
        QVERIFY(setTopMost(onTop));
        QCOMPARE(flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        QVERIFY(flags().testFlag(Qt::FramelessWindowHint));
        // QWidget::setWindowFlags hides a visible widget, so the helper has to show it again, at
        // the same place, while a hidden one must stay hidden.
        QCOMPARE(visible(), shown);
        QCOMPARE(geometryNow(), geometry);
        // The native window of a shown widget has to follow, or the change never reaches the screen.
        if (widget && shown)
            QCOMPARE(asWidget.windowHandle()->flags(), asWidget.windowFlags());
    }

    // A widget shown after the change keeps the hint in its native window.
    if (widget && !shown) {
        // The loop ended with the hint off, so it is set once more while the widget is still
        // hidden.
        QVERIFY(setTopMost(true));
        asWidget.show();
        QVERIFY(QTest::qWaitForWindowExposed(asWidget.windowHandle()));
        QVERIFY(asWidget.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }
}

void TestStringHelper::stayOnTopRefused()
{
    // The casts choose the overload, as a bare nullptr would fit both. Null is refused with false.
    QVERIFY(!Utils::setWindowTopMost(static_cast<QWindow*>(nullptr), true));
    QVERIFY(!Utils::setWindowTopMost(static_cast<QWidget*>(nullptr), true));

    QWidget parent;
    // The parent owns the child and deletes it, so there is no delete here.
    QWidget* child = new QWidget(&parent);
    // Only top-level windows can stay on top. A child is refused, and its flags must be left as
    // they were, not just the return value false.
    QVERIFY(!Utils::setWindowTopMost(child, true));
    QVERIFY(!child->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    QWindow topLevel;
    // Declared after its parent, so it is destroyed first and the parent does not try to delete an
    // object on the stack.
    QWindow childWindow(&topLevel);
    QVERIFY(!Utils::setWindowTopMost(&childWindow, true));
    QVERIFY(!childWindow.flags().testFlag(Qt::WindowStaysOnTopHint));
}

SOFTPHONE_TEST_MAIN_GUI(TestStringHelper)

#include "tst_stringhelper.moc"
