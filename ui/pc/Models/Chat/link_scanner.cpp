/*
 * Finds web and e-mail addresses by scanning the text by hand. WebAddressScanner walks over the
 * possible starts, tries three address forms at each and takes the one that reaches furthest;
 * bodyEnd and groupEnd read what follows a form's prefix. EmailAddressScanner jumps from one at
 * sign to the next and looks left for the start and right for the end. In both, next() resumes
 * after the previous match, so matches come in text order and do not overlap.
 */
#include "link_scanner.h"

namespace Models {
namespace Chat {

namespace {

bool isMarker(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF;
}

bool isWordChar(QChar c)
{
    // Takes letters of any script, so there is no boundary, and no address start, between the
    // first two characters of "éwww.ab".
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

bool isLowerAscii(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

bool isAsciiLetter(QChar c)
{
    return isLowerAscii(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isOneOf(QChar c, const char* set)
{
    // The set may hold ASCII only; other characters are refused before the comparison and need
    // their own test, as the quotes in isWebLastChar do.
    const ushort u = c.unicode();
    if (u > 0x7F)
        return false;
    for (const char* p = set; *p; ++p) {
        if (u == ushort(*p))
            return true;
    }
    return false;
}

// [a-z0-9.\-]
bool isWebDomainChar(QChar c)
{
    // Lower case only, unlike the e-mail rule: "ab.com/xy" is found, "Ab.com/xy" is not.
    return isLowerAscii(c) || isAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// [^\s()<>], markers excluded
bool isWebBodyChar(QChar c)
{
    return !c.isSpace() && !isOneOf(c, "()<>") && !isMarker(c);
}

// [^\s`!()\[\]{};:'".,<>?«»“”‘’], markers excluded
bool isWebLastChar(QChar c)
{
    if (!isWebBodyChar(c) || isOneOf(c, "`![]{};:'\".,?"))
        return false;
    // Angle quotes and curly quotes, which isOneOf cannot test for.
    switch (c.unicode()) {
    case 0x00AB:
    case 0x00BB:
    case 0x201C:
    case 0x201D:
    case 0x2018:
    case 0x2019:
        return false;
    default:
        return true;
    }
}

// [a-z0-9.\-+_], either case
bool isLocalPartChar(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || isOneOf(c, ".-+_");
}

// [a-z0-9.\-], either case
bool isEmailDomainChar(QChar c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char('-');
}

// [^\s/`!()\[\]{};:'".,<>?], markers excluded
bool isEmailLastChar(QChar c)
{
    return !c.isSpace() && !isOneOf(c, "/`!()[]{};:'\".,<>?") && !isMarker(c);
}

bool isBoundary(const QString& text, int i)
{
    // Both ends of the text count as non-word, so i may be anything from 0 to the text's size.
    const bool before = i > 0 && isWordChar(text.at(i - 1));
    const bool after = i < text.size() && isWordChar(text.at(i));
    return before != after;
}

} // namespace

// Only a reference is kept, so the text must outlive the scanner. It must not change between calls
// either, as the stored runs and body ends are positions in it.
WebAddressScanner::WebAddressScanner(const QString& text)
    : m_Text(text)
{
}

AddressMatch WebAddressScanner::next()
{
    const int size = m_Text.size();
    for (int i = m_Position; i < size; ++i) {
        // All three forms begin with one of these characters, so other positions are skipped
        // cheaply.
        if (!isWebDomainChar(m_Text.at(i)) || !isBoundary(m_Text, i))
            continue;
        const int end = matchEndAt(i);
        if (end > i) {
            m_Position = end;
            return {i, end - i};
        }
    }
    // Further calls then find nothing and return at once.
    m_Position = size;
    return {};
}

// Returns the furthest end among the three forms, or -1 when none fits at start.
int WebAddressScanner::matchEndAt(int start)
{
    const int size = m_Text.size();
    int best = -1;

    // [a-z][\w-]+:/{1,3} : the slashes after the first are body characters, which gives the same
    // longest match.
    if (isLowerAscii(m_Text.at(start))) {
        const int colon = schemeRunEnd(start + 1);
        if (colon > start + 1 && colon + 1 < size && m_Text.at(colon) == QLatin1Char(':')
            && m_Text.at(colon + 1) == QLatin1Char('/'))
            best = qMax(best, bodyEnd(colon + 2));
    }

    // www\d{0,3}[.]
    if (m_Text.midRef(start, 3) == QLatin1String("www")) {
        int k = start + 3;
        while (k < size && k < start + 6 && m_Text.at(k).isDigit())
            ++k;
        if (k < size && m_Text.at(k) == QLatin1Char('.'))
            best = qMax(best, bodyEnd(k + 1));
    }

    // [a-z0-9.\-]+[.][a-z]{2,4}/ : the letters run up to the slash, so only the run's last dot fits.
    int lastDot = -1;
    const int runEnd = domainRunEnd(start, lastDot);
    // In "ab.com/xy" the run ends at 6 and the last dot is at 2, which leaves three letters, and
    // the body starts at 7. The dot must lie after start, since the name needs a character before
    // it.
    if (runEnd < size && m_Text.at(runEnd) == QLatin1Char('/') && lastDot > start) {
        const int letters = runEnd - lastDot - 1;
        bool allLetters = letters >= 2 && letters <= 4;
        for (int k = lastDot + 1; allLetters && k < runEnd; ++k)
            allLetters = isLowerAscii(m_Text.at(k));
        if (allLetters)
            best = qMax(best, bodyEnd(runEnd + 1));
    }
    return best;
}

int WebAddressScanner::schemeRunEnd(int from)
{
    if (from >= m_SchemeRunStart && from < m_SchemeRunEnd)
        return m_SchemeRunEnd;
    int end = from;
    while (end < m_Text.size() && (isWordChar(m_Text.at(end)) || m_Text.at(end) == QLatin1Char('-')))
        ++end;
    // An empty run is not stored, so the previous one stays usable.
    if (end > from) {
        m_SchemeRunStart = from;
        m_SchemeRunEnd = end;
    }
    return end;
}

int WebAddressScanner::domainRunEnd(int from, int& lastDot)
{
    // For a start behind the run's last dot, the stored dot lies before that start; matchEndAt
    // refuses it through its lastDot > start test.
    if (from < m_DomainRunStart || from >= m_DomainRunEnd) {
        int end = from;
        int dot = -1;
        while (end < m_Text.size() && isWebDomainChar(m_Text.at(end))) {
            if (m_Text.at(end) == QLatin1Char('.'))
                dot = end;
            ++end;
        }
        m_DomainRunStart = from;
        m_DomainRunEnd = end;
        m_DomainRunLastDot = dot;
    }
    lastDot = m_DomainRunLastDot;
    return m_DomainRunEnd;
}

// The end of the longest body-plus-last-element from bodyStart, or -1. The body is a run of body
// characters and parenthesised groups; the last element is one of them as well, so the match ends
// after the last unit that may end an address and has at least one unit before it.
int WebAddressScanner::bodyEnd(int bodyStart)
{
    // Failures are stored as -1 too, so a body that cannot end is read only once.
    const auto cached = m_BodyEnds.constFind(bodyStart);
    if (cached != m_BodyEnds.constEnd())
        return cached.value();

    const int size = m_Text.size();
    int best = -1;
    int pos = bodyStart;
    while (pos < size) {
        const QChar c = m_Text.at(pos);
        if (isWebBodyChar(c)) {
            if (pos > bodyStart) {
                const bool splitsPair = c.isHighSurrogate() && pos + 1 < size && m_Text.at(pos + 1).isLowSurrogate();
                if (isWebLastChar(c) && !splitsPair)
                    best = pos + 1;
                else if (c == QLatin1Char(']') && pos - 1 > bodyStart && m_Text.at(pos - 1) == QLatin1Char('}'))
                    best = pos + 1;
            }
            ++pos;
        } else if (c == QLatin1Char('(')) {
            const int end = groupEnd(pos);
            // An unclosed or malformed group ends the body, and what was found before it still
            // counts.
            if (end < 0)
                break;
            if (pos > bodyStart)
                best = end;
            pos = end;
        } else {
            break;
        }
    }
    m_BodyEnds.insert(bodyStart, best);
    return best;
}

// \(([^\s()<>]+|(\([^\s()<>]+\)))*\) at open: its end, or -1.
int WebAddressScanner::groupEnd(int open) const
{
    const int size = m_Text.size();
    int pos = open + 1;
    while (pos < size) {
        const QChar c = m_Text.at(pos);
        if (isWebBodyChar(c)) {
            ++pos;
        } else if (c == QLatin1Char('(')) {
            int inner = pos + 1;
            while (inner < size && isWebBodyChar(m_Text.at(inner)))
                ++inner;
            // One inner level is allowed and it must not be empty: "()" and "(a(b)c)" are groups,
            // "(())" and "(((a)))" are not.
            if (inner == pos + 1 || inner >= size || m_Text.at(inner) != QLatin1Char(')'))
                return -1;
            pos = inner + 1;
        } else if (c == QLatin1Char(')')) {
            return pos + 1;
        } else {
            return -1;
        }
    }
    return -1;
}

// Keeps a reference as well, so the text must outlive this scanner and stay unchanged.
EmailAddressScanner::EmailAddressScanner(const QString& text)
    : m_Text(text)
{
}

AddressMatch EmailAddressScanner::next()
{
    const int size = m_Text.size();
    for (int at = m_Text.indexOf(QLatin1Char('@'), m_Position); at >= 0 && at < size;
         at = m_Text.indexOf(QLatin1Char('@'), at + 1)) {
        int runStart = at;
        // Stops at the previous match, so that addresses do not overlap. An at sign is no
        // local-part character, so no stretch is walked back over twice.
        while (runStart > m_Position && isLocalPartChar(m_Text.at(runStart - 1)))
            --runStart;
        int start = -1;
        for (int k = runStart; k < at; ++k) {
            if (isBoundary(m_Text, k)) {
                start = k;
                break;
            }
        }
        if (start < 0)
            continue;
        const int end = domainEnd(at);
        if (end < 0)
            continue;
        m_Position = end;
        return {start, end - start};
    }
    m_Position = size;
    return {};
}

// [a-z0-9.\-]+[.][a-z]{1,5}[^...] after the at sign: the last dot that is followed by one to five
// letters and an allowed last character wins, with as many letters as fit.
int EmailAddressScanner::domainEnd(int at) const
{
    const int size = m_Text.size();
    int runEnd = at + 1;
    while (runEnd < size && isEmailDomainChar(m_Text.at(runEnd)))
        ++runEnd;
    // Goes from the last dot to the first; at + 2 keeps at least one character between the at sign
    // and the dot.
    for (int dot = runEnd - 1; dot >= at + 2; --dot) {
        if (m_Text.at(dot) != QLatin1Char('.'))
            continue;
        int letters = 0;
        while (letters < 5 && dot + 1 + letters < size && isAsciiLetter(m_Text.at(dot + 1 + letters)))
            ++letters;
        for (; letters >= 1; --letters) {
            const int last = dot + 1 + letters;
            if (last >= size || !isEmailLastChar(m_Text.at(last)))
                continue;
            // A last character that opens a surrogate pair takes its other half along.
            if (m_Text.at(last).isHighSurrogate() && last + 1 < size && m_Text.at(last + 1).isLowSurrogate())
                return last + 2;
            return last + 1;
        }
    }
    return -1;
}

} // namespace Chat
} // namespace Models
