#include <ZQ/Sip/Uri.h>

#include <QRegularExpression>
#include <QVector>

namespace ZQ {
namespace Sip {

namespace {

// Characters that never stand raw in an address: blanks, controls and invisible formatting, and what
// delimits an address in a header. Text with them would print as something that reads back otherwise.
bool isAddressText(const QString& text)
{
    // Unpaired surrogates would not survive the way to bytes and back.
    if (QString::fromUtf8(text.toUtf8()) != text)
        return false;
    for (const uint c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (c <= 0x20 || QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format
            || c == '<' || c == '>' || c == '"' || c == '\\')
            return false;
    }
    return true;
}

// Host names, IPv4 and IPv6 literals, with an optional port: ASCII only, no escapes.
bool isHost(const QString& host)
{
    for (const QChar c : host) {
        const ushort u = c.unicode();
        const bool alnum = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
        if (!alnum && u != '-' && u != '.' && u != '_' && u != '[' && u != ']' && u != ':')
            return false;
    }
    return !host.isEmpty();
}

// A display name outside quotes: words, no address pieces, nothing invisible.
bool isUnquotedName(const QString& name)
{
    for (const QChar c : name) {
        if (c == QLatin1Char(':') || c == QLatin1Char('@') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('"') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// Whether the parameters of an address (the text after its first ';') hold user=phone.
bool hasPhoneUser(const QString& parameters)
{
    for (const QStringRef& parameter : parameters.splitRef(QLatin1Char(';'))) {
        if (parameter.trimmed().compare(QLatin1String("user=phone"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The address part of a header value: scheme, user and host; null when it is none.
UriPtr parseAddress(const QString& text, const Bytes& displayName)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return UriPtr();
    const QString scheme = text.left(colon).trimmed().toLower();
    if (scheme != QLatin1String("sip") && scheme != QLatin1String("sips") && scheme != QLatin1String("tel"))
        return UriPtr();
    QString rest = text.mid(colon + 1);
    // Parameters and headers belong to the transport, not to the address, but for user=phone.
    const int end = rest.indexOf(QRegularExpression(QStringLiteral("[;?]")));
    const bool phoneUser = end >= 0 && rest.at(end) == QLatin1Char(';')
        && hasPhoneUser(rest.mid(end + 1).section(QLatin1Char('?'), 0, 0));
    if (end >= 0)
        rest.truncate(end);
    // Blanks may stand around the address, before its parameters too, but never inside it.
    rest = rest.trimmed();
    if (rest.isEmpty() || !isAddressText(rest))
        return UriPtr();
    const int at = rest.indexOf(QLatin1Char('@'));
    if (scheme == QLatin1String("tel"))
        return at < 0 ? UriPtr(new Uri(scheme, Bytes(rest.toUtf8()), QString(), displayName)) : UriPtr();
    if (at < 0)
        return isHost(rest) ? UriPtr(new Uri(scheme, Bytes(), rest, displayName, phoneUser)) : UriPtr();
    const QString host = rest.mid(at + 1);
    if (at == 0 || !isHost(host))
        return UriPtr();
    return UriPtr(new Uri(scheme, Bytes(rest.left(at).toUtf8()), host, displayName, phoneUser));
}

QString quoted(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Uri::Uri(const QString& scheme, const Bytes& user, const QString& host, const Bytes& displayName, bool phoneUser)
    : m_Scheme(scheme)
    , m_User(user)
    , m_Host(host)
    , m_DisplayName(displayName)
    , m_PhoneUser(phoneUser)
{
}

UriPtr Uri::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return UriPtr();
    if (trimmed.startsWith(QLatin1Char('"'))) {
        // A quoted display name may hold '<', ';' and escaped quotes.
        QString name;
        int i = 1;
        for (; i < trimmed.size() && trimmed.at(i) != QLatin1Char('"'); ++i) {
            if (trimmed.at(i) == QLatin1Char('\\') && i + 1 < trimmed.size())
                ++i;
            name += trimmed.at(i);
        }
        if (i >= trimmed.size())
            return UriPtr();
        const QString rest = trimmed.mid(i + 1).trimmed();
        if (!rest.startsWith(QLatin1Char('<')))
            return UriPtr();
        const int close = rest.indexOf(QLatin1Char('>'));
        if (close < 0)
            return UriPtr();
        return parseAddress(rest.mid(1, close - 1), Bytes(name.toUtf8()));
    }
    const int open = trimmed.indexOf(QLatin1Char('<'));
    if (open < 0)
        return parseAddress(trimmed, Bytes());
    const int close = trimmed.indexOf(QLatin1Char('>'), open);
    if (close < 0)
        return UriPtr();
    const QString name = trimmed.left(open).trimmed();
    if (!isUnquotedName(name))
        return UriPtr();
    return parseAddress(trimmed.mid(open + 1, close - open - 1), name.isEmpty() ? Bytes() : Bytes(name.toUtf8()));
}

QString Uri::toString(bool withDisplayName) const
{
    QString text = m_Scheme + QLatin1Char(':');
    if (!m_User.isNull())
        text += BTQS(m_User);
    if (!m_Host.isEmpty())
        text += (m_User.isNull() ? QString() : QStringLiteral("@")) + m_Host;
    if (m_PhoneUser)
        text += QStringLiteral(";user=phone");
    if (!withDisplayName || m_DisplayName.isNull())
        return text;
    return quoted(BTQS(m_DisplayName)) + QStringLiteral(" <") + text + QLatin1Char('>');
}

Bytes UrlDecode(const Bytes& text)
{
    if (text.isNull())
        return Bytes();
    const QByteArray& in = text.data();
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        if (in.at(i) == '%' && i + 2 < in.size() && hexValue(in.at(i + 1)) >= 0 && hexValue(in.at(i + 2)) >= 0) {
            out += char(hexValue(in.at(i + 1)) * 16 + hexValue(in.at(i + 2)));
            i += 2;
        } else {
            out += in.at(i);
        }
    }
    return Bytes(out);
}

} // namespace Sip
} // namespace ZQ

QString UTQS(const ZQ::Sip::UriPtr& uri, bool withDisplayName)
{
    return uri ? uri->toString(withDisplayName) : QString();
}
