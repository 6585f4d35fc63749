// Addresses of calls: parsing and printing SIP and tel URIs, percent-decoding, the names and the
// matchable forms made of them, phone numbers, and finding the contact an address belongs to.
#include "../../common/testmain.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>
#include <ZQ/Core/Bytes.h>
#include <ZQ/Sip/Uri.h>

#include <QScopedPointer>
#include <QSignalSpy>

using Orq::Utils::PhoneNumberParser;
using Orq::Utils::SipUriParser;
using ZQ::Bytes;
using ZQ::Sip::Uri;
using ZQ::Sip::UriPtr;

namespace {

// The whole of a literal, NULs inside it included.
template <int N> QByteArray bytesOf(const char (&text)[N])
{
    // N counts the NUL the compiler puts after a literal, so N - 1 is the length of the text
    // itself. Passing the length matters: without it QByteArray would stop at the first inner NUL,
    // and "bob\0.m" would come out as 3 bytes instead of 6.
    return QByteArray(text, N - 1);
}

// Same as bytesOf(), but decoded from UTF-8 into a QString. A test row that holds a NUL has to go
// through this, because a plain literal streamed into a row is read only up to its first NUL.
template <int N> QString textOf(const char (&text)[N])
{
    return QString::fromUtf8(text, N - 1);
}

// The contacts that addresses are looked up in: numbers with and without the country code, one
// without IM address.
void addContacts(Orq::Contacts::Contacts& contacts)
{
    // The fields are display name, IM address and phone number. Display names must stay distinct,
    // since the lookups tell contacts apart by them. Kate and Sam start with the two letters that
    // have non-ASCII partners under Unicode case folding: the Kelvin sign U+212A folds to "k" and
    // the long s U+017F to "s". A lookup folding more than ASCII would wrongly find them.
    const char* const people[][3] = {
        {"Alice Marsh", "alice@demo.example", "+1 555 0101"},
        {"Carol Whitby", "carol@demo.example", "555-0199"},
        {"Desk", "", "47 11"},
        {"Kate Lowe", "kate@demo.example", ""},
        {"Sam Rye", "sam@demo.example", ""},
    };
    for (const auto& person : people) {
        // A new info for each person, so that no field is carried over from the one before. An
        // empty string in the table gives an empty field, which is how Desk comes to have no IM
        // address.
        Orq::Contacts::ContactInfo info;
        info.displayName = QString::fromUtf8(person[0]);
        info.imAddress = QString::fromUtf8(person[1]);
        info.phoneNumber = QString::fromUtf8(person[2]);
        contacts.addContact(info, nullptr);
    }
}

} // namespace

// Follows an address from raw text to a contact: Uri::parse(), the names and matchable forms of
// SipUriParser, then Contacts::lookupContact(). Qt Test runs a slot once for each row of the slot
// with the same name plus "_data", and once if there is none. The class has no fields, so no test
// depends on another having run first.
class TestSipUri : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        // The values of a row are streamed in the order of these columns, and parse() fetches them
        // by column name and type. "-" stands for null because null and empty are different
        // results here: "plain" has no display name at all, while "empty quoted name" has one
        // without characters.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("user"); // "-" for none
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("displayName"); // "-" for none
        QTest::addColumn<QString>("printed"); // UTQS with the display name

        QTest::newRow("plain") << "sip:alice@example.com"
                               << "sip"
                               << "alice"
                               << "example.com"
                               << "-"
                               << "sip:alice@example.com";
        // Parameters are dropped on both sides of the closing bracket: transport=tcp belongs to
        // the address and tag=12 to the header, and neither is in the printed form.
        QTest::newRow("quoted name, parameters") << "\"Alice Marsh\" <sip:alice@example.com;transport=tcp>;tag=12"
                                                 << "sip"
                                                 << "alice"
                                                 << "example.com"
                                                 << "Alice Marsh"
                                                 << "\"Alice Marsh\" <sip:alice@example.com>";
        // A name without quotes loses the blanks around it and is printed with quotes, so the
        // printed text differs from the input. The part from '?' on is dropped like parameters
        // are.
        QTest::newRow("bare name") << "  Bob <sips:bob@example.com?subject=x>  "
                                   << "sips"
                                   << "bob"
                                   << "example.com"
                                   << "Bob"
                                   << "\"Bob\" <sips:bob@example.com>";
        QTest::newRow("brackets without name") << "<sip:carol@example.com>"
                                               << "sip"
                                               << "carol"
                                               << "example.com"
                                               << "-"
                                               << "sip:carol@example.com";
        QTest::newRow("empty quoted name") << "\"\" <sip:dave@example.com>"
                                           << "sip"
                                           << "dave"
                                           << "example.com"
                                           << ""
                                           << "\"\" <sip:dave@example.com>";
        // Inside quotes, '<', '>' and ';' are plain characters, and a backslash keeps the quote
        // after it from ending the name. The backslashes are gone from the parsed name and must be
        // put back in printing, or the name would end at the quote before "hi".
        QTest::newRow("escapes and brackets in the name") << "\"Say \\\"hi\\\" <now>; ok\" <sip:e@x.org>"
                                                          << "sip"
                                                          << "e"
                                                          << "x.org"
                                                          << "Say \"hi\" <now>; ok"
                                                          << "\"Say \\\"hi\\\" <now>; ok\" <sip:e@x.org>";
        QTest::newRow("tel has no host") << "tel:+15550101;phone-context=example.com"
                                         << "tel"
                                         << "+15550101"
                                         << ""
                                         << "-"
                                         << "tel:+15550101";
        // The scheme is lowered, while user and host keep their case here. Folding those is left
        // to matchableUri() and the lookup.
        QTest::newRow("scheme case") << "SIP:Mixed@Example.COM"
                                     << "sip"
                                     << "Mixed"
                                     << "Example.COM"
                                     << "-"
                                     << "sip:Mixed@Example.COM";
        // Without an '@' everything after the scheme is the host and the user is null. An '@' with
        // nothing before it is another matter: parseRejects_data() expects "sip:@example.com" to
        // be refused.
        QTest::newRow("host only") << "sip:example.com"
                                   << "sip"
                                   << "-"
                                   << "example.com"
                                   << "-"
                                   << "sip:example.com";
        // Username() returns the escapes as they came. Decoding is done once, later, by
        // displayNameFromUri() and matchableUri(); decoding here as well would turn "%2562" into
        // "b" in two steps.
        QTest::newRow("user stays encoded") << "sip:%2B1%20555@x.org"
                                            << "sip"
                                            << "%2B1%20555"
                                            << "x.org"
                                            << "-"
                                            << "sip:%2B1%20555@x.org";
        QTest::newRow("blank before the parameters") << "sip:bob@x.org ;tag=1"
                                                     << "sip"
                                                     << "bob"
                                                     << "x.org"
                                                     << "-"
                                                     << "sip:bob@x.org";
        // host() includes the port. The colons within the square brackets belong to the IPv6
        // address, so a host cannot be split at its first colon.
        QTest::newRow("host with a port") << "<sip:bob@[2001:db8::1]:5061>"
                                          << "sip"
                                          << "bob"
                                          << "[2001:db8::1]:5061"
                                          << "-"
                                          << "sip:bob@[2001:db8::1]:5061";
        // user=phone says what the user part is; a header's parameter after the brackets does not.
        QTest::newRow("marked as a phone") << "\"Bob\" <sip:+15550101@x.org;transport=udp;USER=Phone>;tag=1"
                                           << "sip"
                                           << "+15550101"
                                           << "x.org"
                                           << "Bob"
                                           << "\"Bob\" <sip:+15550101@x.org;user=phone>";
        QTest::newRow("a phone mark outside the brackets") << "<sip:+15550101@x.org>;user=phone"
                                                           << "sip"
                                                           << "+15550101"
                                                           << "x.org"
                                                           << "-"
                                                           << "sip:+15550101@x.org";
        // A NUL is allowed in the display name, where it is kept and printed, but a raw one in the
        // user or host makes parse() return null. The rows for that are in parseRejects_data().
        QTest::newRow("NUL in the display name") << textOf("\"Bob\0 X\" <sip:m@x.org>") << "sip"
                                                 << "m"
                                                 << "x.org" << textOf("Bob\0 X") << textOf("\"Bob\0 X\" <sip:m@x.org>");
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, scheme);
        QFETCH(QString, user);
        QFETCH(QString, host);
        QFETCH(QString, displayName);
        QFETCH(QString, printed);

        const UriPtr uri = Uri::parse(text);
        // QVERIFY leaves the slot when it fails, so the lines below may use the pointer without
        // another check.
        QVERIFY(uri);
        QCOMPARE(uri->scheme(), scheme);
        // Null is checked on its own because QString's comparison takes null and empty as equal.
        // The text comparison alone would pass if an empty user were returned in place of none.
        QCOMPARE(uri->Username().isNull(), user == "-");
        if (user != "-")
            QCOMPARE(BTQS(uri->Username()), user);
        QCOMPARE(uri->host(), host);
        QCOMPARE(uri->DisplayName().isNull(), displayName == "-");
        if (displayName != "-")
            QCOMPARE(BTQS(uri->DisplayName()), displayName);
        QCOMPARE(UTQS(uri, true), printed);
        // What is printed reads back as the same address.
        const UriPtr again = Uri::parse(UTQS(uri, true));
        // Printing has to be stable: whatever the first parse dropped or rewrote, a second round
        // must change nothing more. For "bare name", Bob gains quotes in the first round and keeps
        // exactly those in the second.
        QVERIFY(again);
        QCOMPARE(UTQS(again, true), printed);
        // Compared as Bytes and not as QString, since Bytes tells a null name from an empty one.
        // This catches an empty name that gets lost between printing and parsing.
        QVERIFY(again->DisplayName() == uri->DisplayName());
    }

    // Each text here must give a null UriPtr, not an address with some parts left empty.
    void parseRejects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        QTest::newRow("no scheme") << "alice@example.com";
        QTest::newRow("other scheme") << "http://example.com";
        QTest::newRow("unclosed quote") << "\"Alice <sip:alice@example.com>";
        // After a quoted name the address has to be in brackets; without them the text is not read
        // as a name followed by an address.
        QTest::newRow("quoted name without brackets") << "\"Alice\" sip:alice@example.com";
        QTest::newRow("unclosed bracket") << "Alice <sip:alice@example.com";
        QTest::newRow("scheme only") << "sip:";
        QTest::newRow("empty user") << "sip:@example.com";
        QTest::newRow("empty host") << "sip:alice@";
        // The number of a tel URI ends at the first ';'. Here nothing stands before it, and the
        // parameter does not make up for the missing number.
        QTest::newRow("tel without number") << "tel:;phone-context=x";
        // What does not read back as the same address is no address: printed and parsed again it
        // would name someone else.
        QTest::newRow("'<' in the host") << "<sip:m@evil.example<bob@x.org>>";
        // Two addresses in one text: the front one could be taken for the display name of the one
        // in brackets, or for the address itself. Readers that choose differently would see
        // different callers, so the text is refused.
        QTest::newRow("an address for a name") << "sip:m@evil.example<sip:bob@x.org>";
        QTest::newRow("an address for a name, blank before") << "sip:m@evil.example ;<sip:bob@x.org>";
        QTest::newRow("blank in the host") << "sip:bob@x.org evil.example";
        QTest::newRow("blank in the user") << "sip:bob m@x.org";
        QTest::newRow("second '@'") << "sip:bob@x.org@evil.example";
        QTest::newRow("NUL in the user") << textOf("sip:bob\0m@x.org");
        QTest::newRow("NUL in the host") << textOf("sip:bob@x.org\0m");
        // Escapes are accepted in the user part only. "x%2eorg" would decode to "x.org", so
        // accepting it would give one host two spellings.
        QTest::newRow("escape in the host") << "sip:bob@x%2eorg";
        QTest::newRow("quote in the user") << "<sip:b\"ob@x.org>";
    }

    void parseRejects()
    {
        QFETCH(QString, text);
        QVERIFY(!Uri::parse(text));
    }

    // Both functions take a null pointer and return an empty string. fuzzedAddresses() relies on
    // the first of these when it prints the result of a parse that may have failed.
    void nullUri()
    {
        QCOMPARE(UTQS(UriPtr(), true), QString());
        QCOMPARE(SipUriParser().displayNameFromUri(UriPtr()), QString());
    }

    void urlDecode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("decoded");
        QTest::newRow("blank") << QByteArray("bob%20smith") << QByteArray("bob smith");
        QTest::newRow("plus sign") << QByteArray("%2b1555") << QByteArray("+1555");
        // The last "e" is written as \x65 because a hex escape in C++ takes in all hex digits that
        // follow: "\xa9e" would be read as one escape, not as the byte a9 and a letter.
        QTest::newRow("utf-8") << QByteArray("Ren%C3%a9e") << QByteArray("Ren\xc3\xa9\x65");
        QTest::newRow("bad digits stay") << QByteArray("a%zzb") << QByteArray("a%zzb");
        // A '%' needs two more characters. This row and the next have none and one left at the
        // end, and the decoder must copy what is there without reading past it.
        QTest::newRow("cut short at the end") << QByteArray("100%") << QByteArray("100%");
        QTest::newRow("one digit at the end") << QByteArray("x%4") << QByteArray("x%4");
        // One pass only: "%25" becomes "%" and the "41" after it is copied as text. Reading the
        // result again would give "A".
        QTest::newRow("escaped percent") << QByteArray("%2541") << QByteArray("%41");
        QTest::newRow("NUL is data") << QByteArray("bob%00.m") << bytesOf("bob\0.m");
    }

    void urlDecode()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, decoded);
        QCOMPARE(ZQ::Sip::UrlDecode(Bytes(text)).data(), decoded);
    }

    void bytes()
    {
        // Null must stay null in both directions, and empty must stay empty. Uri depends on the
        // difference to tell an address without a name from one with an empty name.
        QVERIFY(QSTB(QString()).isNull());
        QVERIFY(BTQS(Bytes()).isNull());
        const Bytes empty = QSTB(QStringLiteral(""));
        QVERIFY(!empty.isNull());
        QVERIFY(empty.isEmpty());
        // Bytes differs from QString here: its comparison does not take empty and null as equal.
        QVERIFY(empty != Bytes());
        QVERIFY(ZQ::Sip::UrlDecode(Bytes()).isNull());
        QCOMPARE(BTQS(QSTB(QStringLiteral("Zoë"))), QStringLiteral("Zoë"));
        QCOMPARE(QByteArray(QSTB(QStringLiteral("Zoë")).Ptr()), QByteArray("Zo\xc3\xab"));
        QCOMPARE(QByteArray(Bytes().Ptr()), QByteArray(""));
        // A NUL is a character like any other, not the end of the text.
        QCOMPARE(BTQS(Bytes(bytesOf("bob\0.m"))), textOf("bob\0.m"));
    }

    void caseInsensitiveAsciiCompare_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << QByteArray("Transfer") << QByteArray("TRANSFER") << true;
        // A common beginning is not enough; the lengths have to agree too.
        QTest::newRow("longer") << QByteArray("Transfer") << QByteArray("Transfers") << false;
        QTest::newRow("other letter") << QByteArray("Transfer") << QByteArray("Transfet") << false;
        // Unlike the comparison operators checked in bytes(), this one looks at the characters
        // only, so null and empty count as the same.
        QTest::newRow("both empty") << QByteArray() << QByteArray("") << true;
        // Only ASCII letters fold: the bytes of "é" and "É" differ.
        QTest::newRow("not ascii") << QByteArray("\xc3\xa9") << QByteArray("\xc3\x89") << false;
    }

    void caseInsensitiveAsciiCompare()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(Bytes(a).caseInsensitiveAsciiCompare(Bytes(b)), same);
        // The overload for a C string has to agree with the one for Bytes on every row. It can
        // only see text up to a NUL, so the rows contain none.
        QCOMPARE(Bytes(a).caseInsensitiveAsciiCompare(b.constData()), same);
    }

    void isValidPhoneNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("international") << "+1 555 0101" << true;
        QTest::newRow("separators") << "(555) 010-12.34" << true;
        // Three digits are enough, and "two digits" below is refused, which puts the lower limit
        // at three.
        QTest::newRow("short code") << "911" << true;
        QTest::newRow("surrounding blanks") << "  5550101 " << true;
        QTest::newRow("two digits") << "12" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plus only") << "+" << false;
        // A plus counts only in front of the number. With "plus only" above, it also does not
        // stand for a digit.
        QTest::newRow("plus inside") << "1+2345" << false;
        QTest::newRow("im address") << "alice@example.com" << false;
        QTest::newRow("name") << "Alice" << false;
        QTest::newRow("extension word") << "555 0101 ext 12" << false;
    }

    void isValidPhoneNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(PhoneNumberParser::isValidPhoneNumber(text), valid);
    }

    void displayNameFromUri_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("display name") << "\"Alice Marsh\" <sip:alice@x.org>"
                                      << "Alice Marsh";
        QTest::newRow("decoded user") << "<sip:bob%20smith@x.org>"
                                      << "bob smith";
        // The order of choice is the display name if it has visible text, then the decoded user
        // part, then the address as a whole. Empty and all-blank names both fall through to the
        // user.
        QTest::newRow("empty name uses the user") << "\"\" <sip:carol@x.org>"
                                                  << "carol";
        QTest::newRow("blank name uses the user") << "\"  \" <sip:carol@x.org>"
                                                  << "carol";
        QTest::newRow("number") << "sip:+15550101@x.org;user=phone"
                                << "+15550101";
        // The number is shown with its separators. Only the matchable form, "+15550101", drops
        // them.
        QTest::newRow("tel") << "tel:+1-555-0101"
                             << "+1-555-0101";
        QTest::newRow("no user") << "sip:x.org"
                                 << "sip:x.org";
        // Text that does not parse is handed back unchanged, so the caller has something to show.
        QTest::newRow("not an address") << "Just Text"
                                        << "Just Text";
        QTest::newRow("decoded once") << "sip:%2562ob@x.org"
                                      << "%62ob";
        // A user part that decodes to control characters or to no text is shown as it came.
        QTest::newRow("NUL") << "sip:bob%00.m@x.org"
                             << "sip:bob%00.m@x.org";
        QTest::newRow("line break") << "sip:bob%0AAlice@x.org"
                                    << "sip:bob%0AAlice@x.org";
        // %E2%80%AE is U+202E, which has no shape of its own but makes the text after it run from
        // right to left. A name holding it could look like a different one on screen, so the
        // encoded address is shown instead.
        QTest::newRow("direction override") << "sip:%E2%80%AEbob@x.org"
                                            << "sip:%E2%80%AEbob@x.org";
        // The byte FF occurs nowhere in valid UTF-8, so this user part has no text form and stays
        // encoded.
        QTest::newRow("not UTF-8") << "sip:bob%FF@x.org"
                                   << "sip:bob%FF@x.org";
        QTest::newRow("UTF-8") << "sip:Ren%C3%A9e@x.org"
                               << "Renée";
    }

    void displayNameFromUri()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        const SipUriParser parser;
        QCOMPARE(parser.displayNameFromUri(text), name);
        // The overload taking a parsed address must give the same name as the one taking text.
        // "Just Text" gives no Uri, so the comparison is left out for it.
        if (const UriPtr uri = Uri::parse(text))
            QCOMPARE(parser.displayNameFromUri(uri), name);
    }

    void matchableUri_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("matchable");
        // Name, scheme and parameters go, and ASCII letters are lowered. What remains is
        // user@host, the form in which two spellings of one address compare equal.
        QTest::newRow("everything dropped") << "\"Alice\" <sip:Alice@Example.COM;transport=tcp>"
                                            << "alice@example.com";
        // A number at a host is an address like others, but at the user's own domain (not known here).
        QTest::newRow("number user") << "sip:+1%20555%200101@x.org;user=phone"
                                     << "+1 555 0101@x.org";
        QTest::newRow("number without plus") << "sips:555-0101@x.org"
                                             << "555-0101@x.org";
        // A tel number keeps its plus and its digits and loses the separators, while the number
        // users at a host above keep theirs.
        QTest::newRow("tel") << "tel:+1-555-0101"
                             << "+15550101";
        // Uri::parse() refuses text without a scheme, yet it has a matchable form, so
        // matchableUri() has to handle bare addresses and bare numbers beyond what the parser
        // accepts.
        QTest::newRow("bare address") << "Bob@X.org"
                                      << "bob@x.org";
        QTest::newRow("bare address in brackets") << "Bob <bob@x.org;foo=1>"
                                                  << "bob@x.org";
        QTest::newRow("bare number") << "+1 (555) 0101"
                                     << "+15550101";
        QTest::newRow("host only") << "sip:Conference.X.org"
                                   << "conference.x.org";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank before the parameters") << "sip:Bob@X.org ;tag=1"
                                                     << "bob@x.org";
        // "%25" becomes "%", which leaves the text "%62ob". Decoding that again would give "bob",
        // the address in the next row, and so mix up two different users.
        QTest::newRow("decoded once") << "sip:%2562ob@x.org"
                                      << "%62ob@x.org";
        QTest::newRow("single escape") << "sip:%62ob@x.org"
                                       << "bob@x.org";
        // The NUL stays in the result. Were the text cut there, or the NUL dropped, this user
        // could compare equal to another one.
        QTest::newRow("NUL is kept") << "sip:bob%00.m@x.org" << textOf("bob\0.m@x.org");
        QTest::newRow("number with NUL") << "sip:+15550101%00@x.org" << textOf("+15550101\0@x.org");
        // Only ASCII letters fold: a Kelvin sign is no "k".
        QTest::newRow("Kelvin sign") << "sip:%E2%84%AAate@x.org" << QString::fromUtf8("\u212Aate@x.org");
        QTest::newRow("bare Kelvin sign")
            << QString::fromUtf8("\u212Aate@X.org") << QString::fromUtf8("\u212Aate@x.org");
        // A user part that is not valid UTF-8 gives an empty form, not one with replacement
        // characters, since different bad bytes could then end up as the same text.
        QTest::newRow("not UTF-8") << "sip:bob%FF@x.org"
                                   << "";
        // Not an address, and not a bare one: the brackets of such a text hold no caller.
        QTest::newRow("an address for a name") << "sip:m@evil.example;<bob@x.org>"
                                               << "";
    }

    void matchableUri()
    {
        QFETCH(QString, text);
        QFETCH(QString, matchable);
        QCOMPARE(SipUriParser().matchableUri(text), matchable);
    }

    void lookupContact_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("matchable");
        QTest::addColumn<bool>("matchNumbers");
        QTest::addColumn<QString>("found"); // display name, "" for none

        QTest::newRow("sip uri") << "sip:ALICE@demo.example" << false << false << "Alice Marsh";
        QTest::newRow("with name and parameters")
            << "\"Someone\" <sip:alice@demo.example;transport=tls>" << false << false << "Alice Marsh";
        // With matchable set, the address is not parsed or decoded, but ASCII case is still
        // ignored. The next row shows the other side of it: a scheme in front is then just more
        // characters, and nothing is found.
        QTest::newRow("matchable form") << "Alice@demo.example" << true << false << "Alice Marsh";
        QTest::newRow("a uri is not in matchable form") << "sip:alice@demo.example" << true << false << "";
        QTest::newRow("tel") << "tel:+15550101" << false << true << "Alice Marsh";
        QTest::newRow("numbers not asked for") << "tel:+15550101" << false << false << "";
        // When one side has no plus, the end of the longer number may match the shorter one:
        // 5550101 is the tail of 15550101. The next row is the reverse, a contact stored as
        // 5550199 found by +15550199.
        QTest::newRow("without the country code") << "tel:5550101" << false << true << "Alice Marsh";
        QTest::newRow("contact without the country code") << "+1 555 0199" << true << true << "Carol Whitby";
        // 0101 is also the tail of Alice's number, but four digits are too few for matching by the
        // end. A short number must be equal as a whole, as 4711 is to Desk's "47 11" in the next
        // row.
        QTest::newRow("short tail") << "tel:0101" << false << true << "";
        QTest::newRow("same short number") << "tel:4711" << false << true << "Desk";
        QTest::newRow("different number") << "tel:+15550102" << false << true << "";
        // Anyone may put a number in front of their own host: only the user's own service vouches for one.
        QTest::newRow("number at a foreign host") << "sip:+15550101@attacker.example" << false << true << "";
        QTest::newRow("number at a foreign host, as a phone")
            << "<sip:+1-555-0101@attacker.example;user=phone>" << false << true << "";
        QTest::newRow("national number at a foreign host") << "sip:5550101@attacker.example" << false << true << "";
        QTest::newRow("number at a host like the contact's")
            << "sip:+15550101@demo.example.attacker.example" << false << true << "";
        // Sharing the contact's domain does not help: Alice's IM address is at demo.example, but
        // her number at that host is still no match.
        QTest::newRow("number at the contact's domain") << "sip:+15550101@Demo.Example" << false << true << "";
        QTest::newRow("number of a contact without a domain, at a host")
            << "sip:4711@demo.example" << false << true << "";
        QTest::newRow("bare number") << "+1 555 0101" << false << true << "Alice Marsh";
        // Two numbers in international form are the same number or none: a longer one is another.
        QTest::newRow("longer international number") << "tel:+9915550101" << false << true << "";
        QTest::newRow("longer international number, bare") << "+9915550101" << false << true << "";
        QTest::newRow("longer international number, matchable") << "+9915550101" << true << true << "";
        // Without a plus the longer number is compared by its end, and 9915550101 ends in
        // 15550101, so Alice is found. With a plus, as in the rows above, the same digits find no
        // one.
        QTest::newRow("longer national number") << "tel:9915550101" << false << true << "Alice Marsh";
        QTest::newRow("unknown address") << "sip:nobody@demo.example" << false << true << "";
        QTest::newRow("empty") << "" << false << true << "";
        QTest::newRow("blank before the parameters")
            << "sip:alice@demo.example ;tag=1" << false << false << "Alice Marsh";
        QTest::newRow("single escape") << "sip:%61lice@demo.example" << false << false << "Alice Marsh";
        // Decoded once this is "%61lice", which is no one's address. A second decoding would find
        // Alice.
        QTest::newRow("double escape") << "sip:%2561lice@demo.example" << false << true << "";
        QTest::newRow("NUL after the user") << "sip:alice%00.evil@demo.example" << false << true << "";
        QTest::newRow("NUL after the number") << "sip:+15550101%00evil@demo.example" << false << true << "";
        QTest::newRow("Kelvin sign") << "sip:%E2%84%AAate@demo.example" << false << true << "";
        QTest::newRow("Kelvin sign, matchable") << QString::fromUtf8("\u212Aate@demo.example") << true << true << "";
        QTest::newRow("long s, matchable") << QString::fromUtf8("\u017Fam@demo.example") << true << true << "";
        QTest::newRow("ASCII case, matchable") << "KATE@Demo.Example" << true << true << "Kate Lowe";
        QTest::newRow("'<' in the host") << "<sip:m@evil.example<alice@demo.example>>" << false << true << "";
        QTest::newRow("an address for a name") << "sip:m@evil.example;<alice@demo.example>" << false << true << "";
        // A matchable form is taken as it is: a blank may be part of a decoded user part.
        QTest::newRow("matchable form with a blank") << " alice@demo.example" << true << true << "";
    }

    void lookupContact()
    {
        QFETCH(QString, address);
        QFETCH(bool, matchable);
        QFETCH(bool, matchNumbers);
        QFETCH(QString, found);

        // Each row gets contacts of its own, so that no lookup can depend on an earlier one.
        Orq::Contacts::Contacts contacts;
        addContacts(contacts);

        const Orq::Contacts::ContactPtr contact = contacts.lookupContact(address, matchable, matchNumbers);
        // Checked first, so that both a missing contact and an unexpected one fail here. The name
        // is then compared only where there is a contact to ask.
        QCOMPARE(contact.isNull(), found.isEmpty());
        if (contact)
            QCOMPARE(contact->displayName(), found);
    }

    // Inputs of the address fuzzer (tests/fuzz/fuzz_sipuri.cpp) worth keeping: the address they
    // print as ("" for none), their matchable form and the contact they find, numbers included.
    void fuzzedAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("matchable");
        QTest::addColumn<QString>("found");

        // A host that is all digits is no telephone number.
        QTest::newRow("digits for a host") << "SIP: 4711"
                                           << "sip:4711"
                                           << "4711"
                                           << "";
        // The first '%' is followed by "%3", which is not two hex digits, so it stays. "%30"
        // becomes "0", and with the "B0" after it the result reads "%0B0", lowered to "%0b0". That
        // looks like an escape again but must not be decoded.
        QTest::newRow("escaped escape") << "sip:%%30B0.attacker@demo.example"
                                        << "sip:%%30B0.attacker@demo.example"
                                        << "%0b0.attacker@demo.example"
                                        << "";
        // Here "%00" is three ordinary characters left over from "%25" and "00". In the next row
        // the escape stands by itself and becomes a real NUL.
        QTest::newRow("escape twice, then a NUL") << "siP:alice%2500@demo.example"
                                                  << "sip:alice%2500@demo.example"
                                                  << "alice%00@demo.example"
                                                  << "";
        QTest::newRow("number, then a NUL")
            << "sip:+15550101%00@evil.example"
            << "sip:+15550101%00@evil.example" << textOf("+15550101\0@evil.example") << "";
        // C0 80 spells a NUL in two bytes, which UTF-8 forbids. A lenient decoder would produce
        // the NUL; here the user part counts as undecodable and has no matchable form.
        QTest::newRow("overlong NUL") << "sip:alice%C0%80@demo.example"
                                      << "sip:alice%C0%80@demo.example"
                                      << ""
                                      << "";
        QTest::newRow("long s") << "sip:%C5%BFam@demo.example"
                                << "sip:%C5%BFam@demo.example" << QString::fromUtf8("\u017Fam@demo.example") << "";
        QTest::newRow("raw NULs") << textOf("<sip:m@eps:bob\0\0@demo.example>") << ""
                                  << ""
                                  << "";
        QTest::newRow("quote and blank in the host") << "\"i\" <sip:alice@dh\" <sort=tcp>;tag=12"
                                                     << ""
                                                     << ""
                                                     << "";
        QTest::newRow("'<' after the host") << "<sip:m@evil.emple<alice@demo.example>>"
                                            << ""
                                            << ""
                                            << "";
        QTest::newRow("tel with a host") << "tel:+15550101@demo.example"
                                         << ""
                                         << ""
                                         << "";
        // "(((" is taken as a name without quotes and gets them in print. The 117 after the
        // closing bracket is ignored and does not become part of the number.
        QTest::newRow("tel, unquoted name") << "(((<tel:+1-555-0101>117"
                                            << "\"(((\" <tel:+1-555-0101>"
                                            << "+15550101"
                                            << "Alice Marsh";
        // The one row that prints as nothing and still finds a contact: without a scheme there is
        // no Uri, but the matchable form is made from the bare address in the brackets.
        QTest::newRow("bare address in brackets") << "Someone <ALICE@demo.example;x=1>"
                                                  << ""
                                                  << "alice@demo.example"
                                                  << "Alice Marsh";
    }

    void fuzzedAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        QFETCH(QString, matchable);
        QFETCH(QString, found);

        const UriPtr uri = Uri::parse(text);
        QCOMPARE(UTQS(uri, true), printed);
        const SipUriParser parser;
        QCOMPARE(parser.matchableUri(text), matchable);
        // Going through the printed form must not change whom the address stands for. What
        // printing leaves out, such as parameters, may therefore have no influence on the
        // matchable form.
        if (uri)
            QCOMPARE(parser.matchableUri(UTQS(uri, true)), matchable);

        Orq::Contacts::Contacts contacts;
        addContacts(contacts);
        const Orq::Contacts::ContactPtr contact = contacts.lookupContact(text, false, true);
        QCOMPARE(contact ? contact->displayName() : QString(), found);
    }

    void contactNames()
    {
        // Declared first and so destroyed last, after the spies and the temporary contact it
        // created.
        Orq::Contacts::Contacts contacts;
        Orq::Contacts::ContactInfo info;
        info.firstName = QStringLiteral("Alice");
        info.lastName = QStringLiteral("Marsh");
        info.displayName = QStringLiteral("A. Marsh (Sales)");
        Orq::Contacts::IContact* named = contacts.addContact(info, nullptr);
        // The name is put together from first and last name, even though a different display name
        // is set.
        QCOMPARE(named->name(), QStringLiteral("Alice Marsh"));

        // The contact is created without being added to the list, and the scoped pointer deletes
        // it at the end of the test. The one from addContact() above is not deleted here.
        QScopedPointer<Orq::Contacts::IContact> temporary(contacts.createContact(-1));
        temporary->setTemporary(true);
        temporary->setContactProperty(Orq::Contacts::IContact::CallableNumber, QStringLiteral("+15550123"));
        QCOMPARE(temporary->name(), QStringLiteral("+15550123"));
        // Set up after the number is in place, so the counts below cover only the name changes.
        QSignalSpy changed(temporary.data(), &Orq::Contacts::IContact::changed);
        temporary->setCallName(QStringLiteral("Bob Tennant"));
        QCOMPARE(temporary->name(), QStringLiteral("Bob Tennant"));
        QCOMPARE(temporary->displayName(), QStringLiteral("Bob Tennant"));
        QCOMPARE(changed.size(), 1);
        // A name set directly wins over the call name set before it, which in turn had replaced
        // the number.
        temporary->setName(QStringLiteral("Unknown"));
        QCOMPARE(temporary->displayName(), QStringLiteral("Unknown"));
        QCOMPARE(changed.size(), 2);
        // Setting the name it already has must not emit changed() again, so the count stays at 2.
        temporary->setName(QStringLiteral("Unknown"));
        QCOMPARE(changed.size(), 2);

        // A stored contact tells its lists which roles changed.
        QSignalSpy stored(&contacts, &Orq::Contacts::Contacts::contactChanged);
        // The call name takes the place of the display name "A. Marsh (Sales)", but name() still
        // gives first and last name. For the temporary contact, which has neither, the call name
        // changed both.
        named->setCallName(QStringLiteral("Ali"));
        QCOMPARE(named->displayName(), QStringLiteral("Ali"));
        QCOMPARE(named->name(), QStringLiteral("Alice Marsh"));
        QCOMPARE(stored.size(), 1);
    }
};

// The class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the class; without it the test would not link.
SOFTPHONE_TEST_MAIN_CORE(TestSipUri)
#include "tst_sipuri.moc"
