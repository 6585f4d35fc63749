/*
 * Turns codes, sizes, dates, phone numbers and text written by other people into what the windows
 * show, and switches a window's stay-on-top flag. The functions mostly stand alone. The longer
 * paths are dateTimeText, which builds on timeToString and dayText, and phoneNumberText, which
 * passes numbers outside the +1 plan to foreignNumberText. Day texts compare against a date the
 * caller supplies, while passwordHelpUrl reads the settings and dateTimeFromUtcOffset reads the
 * clock. Input that cannot be formatted comes back unchanged, or as an empty or invalid value.
 */
#include "Utils/Base/string_helper.h"

#include "Utils/Base/app_logging.h"

#include <Orq/Settings.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/UnicodeHelper.h>

#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <climits>

namespace Utils {

namespace {

const qint64 KiB = 1024;
const qint64 MiB = KiB * 1024;
const qint64 GiB = MiB * 1024;

// Digits of a number without its area code, and with it.
const int KPhoneLocalDigits = 7;
const int KPhoneNationalDigits = 10;

// Numbers of other countries: the country code, then the area's first digits, the middle and the
// last four, which reads well in most plans without knowing each.
const int KPhoneAreaDigits = 2;
const int KPhoneLineDigits = 4;
// Six digits: with fewer, the leading two and the last four would overlap and repeat a digit.
const int KPhoneShortestForeign = KPhoneAreaDigits + KPhoneLineDigits;

// How many digits of an international number (without its "+") are the country code: the codes of
// one and two digits are few, every other code has three.
int countryCodeLength(const QString& digits)
{
    static const QStringList twoDigitCodes = QStringLiteral(
        "20 27 30 31 32 33 34 36 39 40 41 43 44 45 46 47 48 49 51 52 53 54 55 56 57 58 60 61 62 63 64 65 66 81 82 "
        "84 86 90 91 92 93 94 95 98")
                                                 .split(QLatin1Char(' '));
    // Only 7 needs a test here, because phoneNumberText keeps every +1 number to itself.
    if (digits.startsWith(QLatin1Char('7')))
        return 1;
    return twoDigitCodes.contains(digits.left(2)) ? 2 : 3;
}

// Groups a number that starts with "+", falling back to text, the caller's original spelling, when
// too few digits follow the country code. "+442079460958" has the code 44 and the national part
// "2079460958"; lineStart is 10 - 4 = 6, so the groups are "+44", "20", "7946" and "0958".
QString foreignNumberText(const QString& number, const QString& text)
{
    const QString digits = number.mid(1);
    const int codeLength = countryCodeLength(digits);
    const QString national = digits.mid(codeLength);
    if (national.size() < KPhoneShortestForeign)
        return text;
    const int lineStart = national.size() - KPhoneLineDigits;
    QStringList groups{QLatin1Char('+') + digits.left(codeLength), national.left(KPhoneAreaDigits)};
    // With exactly six national digits lineStart is 2 and nothing lies between area and line; an
    // empty group would leave a double blank.
    if (lineStart > KPhoneAreaDigits)
        groups << national.mid(KPhoneAreaDigits, lineStart - KPhoneAreaDigits);
    groups << national.mid(lineStart);
    return groups.join(QLatin1Char(' '));
}

// The division is done in floating point to keep the fraction: 1536 bytes over KiB gives "1.5". A
// plain %1 in the pattern always gets a decimal point, whatever the locale.
QString sizeWithUnit(qint64 size, qint64 unit, const QString& pattern)
{
    return pattern.arg(double(size) / double(unit), 0, 'f', 1);
}

} // namespace

QString StringHelper::credentialsTypeName(int type)
{
    switch (type) {
    case 0:
        return tr("SIP");
    case 1:
        return tr("IM Address (xmpp)");
    case 2:
        return tr("Morvessant ID");
    case 3:
        return tr("Corporate Directory (LDAP)");
    default:
        return tr("Unknown credentials type");
    }
}

QString StringHelper::hubName(bool visibleUi)
{
    // The second argument only tells translators the context and is never shown. The sources
    // differ in case, so each form has its own translation entry.
    return visibleUi ? tr("Hub", "In UI/, a localized Hub name")
                     : tr("hub", "In Accessibility UI/, a localized Hub name");
}

QString StringHelper::hubMenuName()
{
    return tr("&Hub", "In Menus/, a localized Hub name with mnemonic added to to it");
}

QString StringHelper::passwordExpiryText(int days)
{
    // Has to come before the test for negative values: INT_MIN would pass that one too, and
    // -INT_MIN overflows an int. Other negative values count the days since expiry, so -3 reads as
    // expired 3 days ago.
    if (days == INT_MIN)
        return tr("You must change your password before logging in.");
    if (days < 0)
        return tr("Your password expired %1 day(s) ago. Please update your password.").arg(-days);
    if (days == 0)
        return tr("Your password expires today. Please update your password.");
    return tr("Your password expires in %1 day(s). Please update your password.").arg(days);
}

QString StringHelper::byteSizeText(qint64 size)
{
    if (size < KiB)
        return tr("%1 B").arg(size);
    if (size < MiB)
        return sizeWithUnit(size, KiB, tr("%1 KB"));
    if (size < GiB)
        return sizeWithUnit(size, MiB, tr("%1 MB"));
    return sizeWithUnit(size, GiB, tr("%1 GB"));
}

QString StringHelper::videoSizeName(int level)
{
    switch (level) {
    case 12:
        return tr("Small");
    case 20:
        return tr("Medium");
    case 30:
        return tr("Large");
    case 31:
        return tr("HD");
    default:
        return QString();
    }
}

// Cuts the seconds out of the locale's own pattern, so hour style, separators and any AM/PM marker
// stay. In "h:mm:ss AP" the first 's' is at 5, so two characters from 4 go, leaving "h:mms AP";
// removing the remaining 's' gives "h:mm AP". A pattern without seconds is used as it is.
QString StringHelper::timeToString(const QTime& time)
{
    QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    const int seconds = format.indexOf(QLatin1Char('s'));
    if (seconds >= 0) {
        // The character before the first 's' is the separator in front of the seconds.
        const int from = qMax(0, seconds - 1);
        format.remove(from, seconds + 1 - from);
        format.remove(QLatin1Char('s'));
    }
    return time.toString(format);
}

QString StringHelper::dayText(const QDate& date, const QDate& today)
{
    if (!date.isValid())
        return QString();
    if (date == today)
        return tr("Today");
    if (date == today.addDays(-1))
        return tr("Yesterday");
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

// The day is taken in the moment's own time spec without conversion, so today must be a date of
// that same zone.
QString StringHelper::dateTimeText(const QDateTime& moment, const QDate& today)
{
    if (!moment.isValid())
        return QString();
    const QDate day = moment.date();
    const QString time = timeToString(moment.time());
    // Whole phrases, so that a translation may put the time first.
    if (day == today)
        return tr("Today, %1").arg(time);
    if (day == today.addDays(-1))
        return tr("Yesterday, %1").arg(time);
    // Today and yesterday have been answered above, so dayText can only give the short date here.
    // Passing both values to one arg() call keeps a "%" in the first from being taken for a
    // placeholder.
    return tr("%1 %2", "Date and time").arg(dayText(day, today), time);
}

// Groups by digit count after normalizing: "+15550123" leaves the seven digits "5550123" and gives
// "+1 555 0123", while "2125550123" gives "212 555 0123". For any other count the original text is
// returned, not the normalized one.
QString StringHelper::phoneNumberText(const QString& text)
{
    if (!Orq::Utils::PhoneNumberParser::isValidPhoneNumber(text))
        return text;
    const QString number = Orq::Utils::PhoneNumberParser::normalizePhoneNumber(text);
    // The north-American plan, with or without its country code: area or exchange, then the line.
    const QLatin1String countryCode("+1");
    const bool international = number.startsWith(countryCode);
    const QString national = international ? number.mid(countryCode.size()) : number;
    // Here international means only "+1", so a "+" that is still unexplained belongs to another
    // country's code.
    if (!international && number.startsWith(QLatin1Char('+')))
        return foreignNumberText(number, text);
    QString grouped;
    if (national.size() == KPhoneLocalDigits)
        grouped = national.left(3) + QLatin1Char(' ') + national.mid(3);
    else if (national.size() == KPhoneNationalDigits)
        grouped = national.left(3) + QLatin1Char(' ') + national.mid(3, 3) + QLatin1Char(' ') + national.mid(6);
    else
        return text;
    return international ? countryCode + QLatin1Char(' ') + grouped : grouped;
}

QString StringHelper::shareInitiateErrorText(unsigned int code)
{
    return tr("Error initiating share. (%1)", "ERROR").arg(code);
}

QString StringHelper::shareConnectErrorText(unsigned int code)
{
    if (code == 409)
        return tr("You are already in the share. Please log out from your other clients. (%1)", "ERROR").arg(code);
    return tr("Unable to connect to share session. (%1)", "ERROR").arg(code);
}

QString StringHelper::shareStartErrorText(unsigned int code)
{
    return tr("Error starting share. (%1)", "ERROR").arg(code);
}

QString StringHelper::vekErrorText(int code)
{
    // Disambiguations stay literal so that lupdate finds them.
    switch (code) {
    case 1:
        return tr("Please set your credentials", "ERROR DESCRIPTION GENERIC ERROR for VEK call");
    case 2:
        return tr("Authentication failed", "ERROR DESCRIPTION GENERIC ERROR for VEK call");
    case 3:
        return tr("Network error", "ERROR DESCRIPTION GENERIC ERROR for VEK call");
    case 6:
        return tr(
            "Field is empty. Please enter a valid email address.", "ERROR DESCRIPTION GENERIC ERROR for voicemail");
    case 100019:
        return tr("Client encountered an error when trying to add participant. Maximum active call count reached.",
            "ERROR DESCRIPTION GENERIC ERROR for VEK call");
    case 101002:
        return tr("Client encountered an error when trying locate participant. Call/Participant not found.",
            "ERROR DESCRIPTION GENERIC ERROR for VEK call");
    case 110649:
        return tr("Client encountered an error when trying to add participant. Maximum participant count reached.",
            "ERROR DESCRIPTION GENERIC ERROR for VEK call");
    default:
        return QString();
    }
}

QUrl StringHelper::passwordHelpUrl()
{
    // fromUserInput also accepts an address without a scheme and completes it; blank input gives
    // an empty URL, which is returned before any query is added.
    QUrl url = QUrl::fromUserInput(Orq::Settings::KForgotPasswordUrl.trimmed());
    if (url.isEmpty())
        return url;

    const QString language = Orq::Settings(Orq::Settings::ApplicationSettings)
                                 .value(QStringLiteral("settings/language/active"))
                                 .toString();
    if (!language.isEmpty()) {
        // Starting from the URL's own query keeps items the configured address already carries.
        QUrlQuery query(url);
        // Encoded in full, so the server reads back exactly the stored value: no '&' or '#' that ends the
        // item, no '+' read as a blank, no '%' sequence decoded on the way.
        query.addQueryItem(QStringLiteral("lang"), QString::fromLatin1(QUrl::toPercentEncoding(language)));
        url.setQuery(query);
    }
    return url;
}

// Shifts the current UTC time by the offset: for "-03:30" the sign is -1 and the shift (3 * 60 +
// 30) * 60 = 12600 seconds, so 10:00 UTC becomes 06:30. Without a sign the offset counts as
// positive.
QDateTime StringHelper::dateTimeFromUtcOffset(const QString& offset)
{
    QDateTime result = QDateTime::currentDateTimeUtc();

    QString hoursAndMinutes = offset;
    int sign = 1;
    if (hoursAndMinutes.startsWith(QLatin1Char('-')) || hoursAndMinutes.startsWith(QLatin1Char('+'))) {
        sign = hoursAndMinutes.startsWith(QLatin1Char('-')) ? -1 : 1;
        hoursAndMinutes.remove(0, 1);
    }
    const QTime time = QTime::fromString(hoursAndMinutes, QStringLiteral("hh:mm"));
    // Catches an empty text, a second sign and hours above 23 alike.
    if (!time.isValid()) {
        APP_LOG(3) << "Not a UTC offset: \"" << offset << "\"";
        return QDateTime();
    }

    result = result.addSecs(qint64(sign) * (time.hour() * 60 + time.minute()) * 60);
    // Relabels the value without converting it: the clock reading stays, but the instant it stands
    // for changes. The result is for display, not for comparison with real moments.
    result.setTimeSpec(Qt::LocalTime);
    return result;
}

bool setWindowTopMost(QWindow* window, bool onTop)
{
    APP_ASSERT_RETURN(window, false);
    APP_ASSERT_RETURN(window->isTopLevel(), false);
    // The platform applies a changed hint to a shown window in place: no hide, move or activation.
    window->setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Reads the flag back, so the result tells whether the window now carries the requested state,
    // also when it already did.
    return window->flags().testFlag(Qt::WindowStaysOnTopHint) == onTop;
}

bool setWindowTopMost(QWidget* widget, bool onTop)
{
    APP_ASSERT_RETURN(widget, false);
    APP_ASSERT_RETURN(widget->isWindow(), false);
    // QWidget::setWindowFlags would re-create the native window and hide the widget; telling the
    // widget and its native window separately keeps it shown where it is.
    Qt::WindowFlags flags = widget->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    widget->overrideWindowFlags(flags);
    // A widget that has not been given a native window yet has no handle; the flags stored on the
    // widget are then used when the window is created.
    if (QWindow* handle = widget->windowHandle())
        handle->setFlags(flags);
    return widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop;
}

// Works on whole code points, so a character that takes two QChars is tested as one and, if
// hidden, replaced by a single U+FFFD. The result therefore never needs more room than the
// original had.
QString displayablePeerText(const QString& text)
{
    const QVector<uint> characters = text.toUcs4();
    const auto hidden = &Orq::Utils::UnicodeHelper::rendersInvisible;
    const bool clean = std::none_of(characters.cbegin(), characters.cend(), hidden);
    if (clean)
        return text;
    QString shown;
    shown.reserve(text.size());
    for (uint c : characters) {
        if (hidden(c))
            shown.append(QChar::ReplacementCharacter);
        else
            shown.append(QString::fromUcs4(&c, 1));
    }
    return shown;
}

// The direction controls each fit in one QChar, so they can be replaced in place and the length
// stays the same. The loop changes a copy; the caller's string is untouched.
QString displayableMessageText(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown) {
        if (Orq::Utils::UnicodeHelper::isDirectionControl(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace Utils
