/*
 * Compares byte strings while ignoring ASCII letter case, and converts between QString and Bytes
 * as UTF-8, carrying null across as null in both directions.
 */
#include <ZQ/Core/Bytes.h>

#include <cstring>

namespace ZQ {

namespace {

char asciiLower(char c)
{
    // Bytes outside A to Z, including those of multi-byte UTF-8 characters, pass unchanged.
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameAsciiText(const char* a, int aSize, const char* b, int bSize)
{
    if (aSize != bSize)
        return false;
    for (int i = 0; i < aSize; ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

} // namespace

bool Bytes::caseInsensitiveAsciiCompare(const Bytes& other) const
{
    return sameAsciiText(m_Data.constData(), m_Data.size(), other.m_Data.constData(), other.m_Data.size());
}

bool Bytes::caseInsensitiveAsciiCompare(const char* other) const
{
    // strlen must not be given null, so a null pointer is compared as empty text.
    const char* text = other ? other : "";
    return sameAsciiText(m_Data.constData(), m_Data.size(), text, int(std::strlen(text)));
}

} // namespace ZQ

ZQ::Bytes QSTB(const QString& text)
{
    if (text.isNull())
        return ZQ::Bytes();
    return ZQ::Bytes(text.toUtf8());
}

QString BTQS(const ZQ::Bytes& bytes)
{
    if (bytes.isNull())
        return QString();
    // Sized: a NUL is data, not the end of the text.
    return QString::fromUtf8(bytes.Ptr(), bytes.size());
}
