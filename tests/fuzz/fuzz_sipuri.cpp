// libFuzzer target of the addresses of calls: parsing and printing SIP and tel URIs, percent-decoding,
// the names and matchable forms made of them, phone numbers, and finding the contact of an address.
//
// Input: the text of a From header as UTF-8. Every run checks that
// - a parsed address prints as text that parses back to the same address (with and without its name);
// - the user part is decoded exactly once, NULs included, for the name and for the matchable form;
// - a contact is found only when the address, decoded once, is that contact's address (letter case of
//   ASCII aside), or, for numbers, when the digits agree; and the contact whose address it is is found;
// - percent-encoding any bytes and decoding them once gives the bytes back.

#include <Orq/Contacts/Contacts.h>
#include <Orq/Utils/PhoneNumberParser.h>
#include <Orq/Utils/SipUriParser.h>
#include <ZQ/Core/Bytes.h>
#include <ZQ/Sip/Uri.h>

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

using Orq::Utils::PhoneNumberParser;
using Orq::Utils::SipUriParser;
using ZQ::Bytes;
using ZQ::Sip::Uri;
using ZQ::Sip::UriPtr;

[[noreturn]] void fail(const char* what, const QString& input, const QString& detail)
{
    std::fprintf(stderr, "%s\ninput (UTF-16 code units):", what);
    for (QChar c : input)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n%s\n", detail.left(2000).toUtf8().constData());
    std::abort();
}

QString asciiLower(const QString& text)
{
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return digits;
}

// The contacts every run looks up, numbers with and without the country code.
struct Directory
{
    Directory()
    {
        const char* const people[][3] = {
            {"Alice Marsh", "alice@demo.example", "+1 555 0101"},
            {"Bob Tennant", "bob@demo.example", "+1 555 0102"},
            {"Kate Lowe", "kate@demo.example", "555-0199"},
            {"Sam Rye", "sam@demo.example", ""},
            {"Ren\xc3\xa9\x65", "ren\xc3\xa9\x65@demo.example", ""},
            {"Desk", "", "47 11"},
        };
        for (const auto& person : people) {
            Orq::Contacts::ContactInfo info;
            info.displayName = QString::fromUtf8(person[0]);
            info.imAddress = QString::fromUtf8(person[1]);
            info.phoneNumber = QString::fromUtf8(person[2]);
            contacts.addContact(info, nullptr);
        }
    }
    Orq::Contacts::Contacts contacts;
};

Directory& directory()
{
    static Directory* made = new Directory;
    return *made;
}

// The user part decoded once as text; false when its bytes are no UTF-8.
bool decodeOnce(const UriPtr& uri, QString* user)
{
    const QByteArray bytes = ZQ::Sip::UrlDecode(uri->Username()).data();
    *user = QString::fromUtf8(bytes.constData(), bytes.size());
    return user->toUtf8() == bytes;
}

bool sameAddress(const UriPtr& a, const UriPtr& b)
{
    return a && b && a->scheme() == b->scheme() && a->Username() == b->Username() && a->host() == b->host();
}

void checkRoundTrip(const QString& input, const UriPtr& uri)
{
    const QString bare = UTQS(uri, false);
    const UriPtr again = Uri::parse(bare);
    if (!sameAddress(uri, again) || !again->DisplayName().isNull())
        fail("the printed address reads back as another", input, bare);
    const QString named = UTQS(uri, true);
    const UriPtr againNamed = Uri::parse(named);
    if (!sameAddress(uri, againNamed) || againNamed->DisplayName() != uri->DisplayName())
        fail("the printed address with its name reads back as another", input, named);
    if (BTQS(uri->Username()).toUtf8() != uri->Username().data())
        fail("the user part loses bytes on its way to text", input, bare);
}

void checkNames(const QString& input, const UriPtr& uri)
{
    const SipUriParser parser;
    const QString name = parser.displayNameFromUri(uri);
    if (parser.displayNameFromUri(input) != name)
        fail("the name of the text differs from the name of its address", input, name);
    const QString displayName = BTQS(uri->DisplayName()).trimmed();
    if (!displayName.isEmpty()) {
        if (name != displayName)
            fail("the display name is not the name", input, name);
        return;
    }
    QString user;
    const bool text = decodeOnce(uri, &user);
    // The user decoded once, or else the address as it came; never anything decoded further.
    if (name != UTQS(uri, false) && (!text || name != user || user.isEmpty()))
        fail("the name is neither the user decoded once nor the address", input, name);
    for (QChar c : name) {
        if (c.category() == QChar::Other_Control && name != UTQS(uri, false))
            fail("a control character in a decoded name", input, name);
    }
}

void checkMatching(const QString& input, const UriPtr& uri)
{
    const SipUriParser parser;
    const QString matchable = parser.matchableUri(input);
    if (parser.matchableUri(UTQS(uri, false)) != matchable)
        fail("the printed address matches otherwise than the text", input, matchable);

    QString user;
    const bool text = decodeOnce(uri, &user);
    // A number matches by its digits wherever it is from; an address without user part by its host.
    const bool numberUser = text && PhoneNumberParser::isValidPhoneNumber(user);
    const bool number = numberUser || (user.isEmpty() && PhoneNumberParser::isValidPhoneNumber(uri->host()));
    const QString address = user.isEmpty() ? uri->host() : user + QLatin1Char('@') + uri->host();
    if (!text && !matchable.isEmpty())
        fail("an address that decodes to no text has a matchable form", input, matchable);
    if (text && !numberUser && matchable != asciiLower(address))
        fail("the matchable form is not the address decoded once", input, matchable + QLatin1Char('\n') + address);

    const Orq::Contacts::Contacts& contacts = directory().contacts;
    const Orq::Contacts::ContactPtr byAddress = contacts.lookupContact(input, false, false);
    const Orq::Contacts::ContactPtr byNumber = contacts.lookupContact(input, false, true);
    if (byAddress) {
        if (!text || number || asciiLower(byAddress->imAddress()) != asciiLower(address))
            fail("a contact found by another address", input, byAddress->imAddress());
        if (byNumber != byAddress)
            fail("asking for numbers too loses the contact found by address", input, byAddress->imAddress());
    } else if (text && !number) {
        for (Orq::Contacts::IContact* contact : contacts.contacts()) {
            if (!contact->imAddress().isEmpty() && asciiLower(contact->imAddress()) == asciiLower(address))
                fail("the contact with the address is not found", input, contact->imAddress());
        }
    }
    if (byNumber && byNumber != byAddress) {
        const QString digits = digitsOf(user.isEmpty() ? uri->host() : user);
        const QString other = digitsOf(byNumber->phoneNumber());
        if (!number || other.isEmpty() || !(digits.endsWith(other) || other.endsWith(digits)))
            fail("a contact found by another number", input, byNumber->phoneNumber());
    }
}

// Text that is no address matches by what it says, with nothing decoded.
void checkBare(const QString& input)
{
    const QString matchable = SipUriParser().matchableUri(input);
    if (matchable.isEmpty() || PhoneNumberParser::isValidPhoneNumber(matchable))
        return;
    if (!asciiLower(input).contains(matchable))
        fail("the matchable form of a text says what the text does not", input, matchable);
    if (const Orq::Contacts::ContactPtr contact = directory().contacts.lookupContact(input, false, false)) {
        if (asciiLower(contact->imAddress()) != matchable)
            fail("a contact found by another address", input, contact->imAddress());
    }
}

void checkDecoding(const QByteArray& bytes, const QString& input)
{
    const QByteArray decoded = ZQ::Sip::UrlDecode(Bytes(bytes)).data();
    if (decoded.size() > bytes.size())
        fail("decoding made the text longer", input, QString());
    if (!bytes.contains('%') && decoded != bytes)
        fail("decoding changed a text without escapes", input, QString());
    if (ZQ::Sip::UrlDecode(Bytes(bytes.toPercentEncoding())).data() != bytes)
        fail("decoding once does not undo encoding once", input, QString());
    if (ZQ::Sip::UrlDecode(Bytes(bytes.toPercentEncoding().toPercentEncoding())).data() != bytes.toPercentEncoding())
        fail("decoding once undid two encodings", input, QString());
    if (BTQS(Bytes(decoded)).size() < QString::fromUtf8(decoded.constData(), decoded.size()).size())
        fail("text conversion stops early", input, QString());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The contact store is a QObject tree; it wants an application object.
    static QCoreApplication app(*argc, *argv);
    directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString input = QString::fromUtf8(bytes.constData(), bytes.size());
    checkDecoding(bytes, input);
    PhoneNumberParser::isValidPhoneNumber(input);
    if (const UriPtr uri = Uri::parse(input)) {
        checkRoundTrip(input, uri);
        checkNames(input, uri);
        checkMatching(input, uri);
    } else {
        checkBare(input);
    }
    return 0;
}
