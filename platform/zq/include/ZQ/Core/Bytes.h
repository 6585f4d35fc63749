#pragma once

#include <QByteArray>
#include <QString>

namespace ZQ {

// A byte string that knows the difference between absent (null) and empty.
class Bytes
{
public:
    Bytes() = default;
    explicit Bytes(const QByteArray& data)
        : m_Data(data)
        , m_Null(false)
    {
    }
    explicit Bytes(const char* text)
        : m_Data(text)
        , m_Null(text == nullptr)
    {
    }

    bool isNull() const { return m_Null; }
    bool isEmpty() const { return m_Data.isEmpty(); }
    int size() const { return m_Data.size(); }
    // Zero-terminated; "" for a null string.
    const char* Ptr() const { return m_Data.constData(); }
    const QByteArray& data() const { return m_Data; }
    // True when both hold the same ASCII text, letter case aside.
    bool caseInsensitiveAsciiCompare(const Bytes& other) const;
    bool caseInsensitiveAsciiCompare(const char* other) const;

    friend bool operator==(const Bytes& a, const Bytes& b) { return a.m_Null == b.m_Null && a.m_Data == b.m_Data; }
    friend bool operator!=(const Bytes& a, const Bytes& b) { return !(a == b); }

private:
    QByteArray m_Data;
    bool m_Null = true;
};

} // namespace ZQ

// UTF-8 conversions between Qt strings and byte strings; a null QString gives a null Bytes.
ZQ::Bytes QSTB(const QString& text);
QString BTQS(const ZQ::Bytes& bytes);
