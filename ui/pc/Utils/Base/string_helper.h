#pragma once

#include <QObject>
#include <QString>

class QDate;
class QDateTime;
class QTime;
class QUrl;
class QWidget;
class QWindow;

namespace Utils {

// Texts that several windows share, translated once under this class's context.
class StringHelper : public QObject
{
    Q_OBJECT
public:
    // 0 SIP, 1 IM address, 2 platform account, 3 corporate directory.
    static QString credentialsTypeName(int type);
    // visibleUi false gives the lower-case form spoken by accessibility texts.
    static QString hubName(bool visibleUi);
    static QString hubMenuName();
    // INT_MIN marks a password that has to be changed before signing in.
    static QString passwordExpiryText(int days);
    static QString byteSizeText(qint64 size);
    // Capture-resolution level; empty for a level without a name.
    static QString videoSizeName(int level);
    // The system locale's short time format without seconds.
    static QString timeToString(const QTime& time);
    // A day as every list writes it: "Today", "Yesterday" or the system locale's short date.
    static QString dayText(const QDate& date, const QDate& today);
    // A moment as every list writes it: the day as dayText gives it and the time without seconds;
    // empty for an invalid value.
    static QString dateTimeText(const QDateTime& moment, const QDate& today);
    // A phone number as every window writes it ("+1 555 0123"), whatever separators it came with;
    // any other text (a name, an address, a dial string with "*" or "#", a number of a plan
    // without a known grouping) comes back as it is.
    static QString phoneNumberText(const QString& text);

    static QString shareInitiateErrorText(unsigned int code);
    static QString shareConnectErrorText(unsigned int code);
    static QString shareStartErrorText(unsigned int code);
    // Error of the server's REST interface; empty for a code without a text.
    static QString vekErrorText(int code);

    // Empty when the platform has no forgot-password address.
    static QUrl passwordHelpUrl();
    // The wall-clock time now at an offset written [+|-]hh:mm, as a local-time value; an invalid
    // value for any other text.
    static QDateTime dateTimeFromUtcOffset(const QString& offset);
};

// Keeps a top-level window above the others (or stops doing so) without moving, resizing,
// activating, showing or hiding it. False, with nothing changed, for a null or non-top-level window.
bool setWindowTopMost(QWindow* window, bool onTop);
bool setWindowTopMost(QWidget* widget, bool onTop);

// Text another person chose (an address, a display name, a room's subject, a file's name) made safe
// to show as plain text: characters that change the writing direction or show nothing cannot make
// it read as something else ("invoice\u202Efdp.exe" reading "invoiceexe.pdf", "ad\u200Bmin" passing
// for "admin"). Each of them (every blank but a space, see Orq::Utils::UnicodeHelper::rendersBlank)
// becomes U+FFFD, which shows that something was there; any other text comes back unchanged.
QString displayablePeerText(const QString& text);
// A message another person wrote, made safe to show as plain text: the characters that embed,
// override or isolate a writing direction (U+202A to U+202E, U+2066 to U+2069) cannot turn the rest
// round ("invoice\u202Efdp.exe today" reading "invoiceyadot exe.pdf"); each becomes U+FFFD. Other
// invisible characters stay, since emoji sequences and right-to-left writing need their joiners and
// marks, which move no letter.
QString displayableMessageText(const QString& text);

} // namespace Utils
