#pragma once

#include <QHash>
#include <QString>

namespace Models {
namespace Chat {

// Finders of web and e-mail addresses in message text, in linear time on any input.
//
// They accept what these two expressions accept, with leftmost-longest matches:
//   web:    \b((?:(?:([a-z][\w-]+:/{1,3})|www\d{0,3}[.]|[a-z0-9.\-]+[.][a-z]{2,4}/)
//           (?:[^\s()<>]+|\(([^\s()<>]+|(\([^\s()<>]+\)))*\))+
//           (?:\(([^\s()<>]+|(\([^\s()<>]+\)))*\)|\}\]|[^\s`!()\[\]{};:'".,<>?«»“”‘’])))
//   e-mail: \b([a-z0-9.\-+_]+@[a-z0-9.\-]+[.][a-z]{1,5}[^\s/`!()\[\]{};:'".,<>?])  (ASCII letters in
//           either case)
// A backtracking engine needs quadratic time or worse on some inputs for both of them (a long
// "a.a.a.a" run before an '@' is enough), which peers could use to stall the chat view.
// Two deliberate differences: markers (Unicode noncharacters and U+FFFC) end an address, and an
// address never ends between the two halves of a surrogate pair.
struct AddressMatch
{
    int start = -1;
    int length = 0;
    bool isValid() const { return start >= 0; }
    int end() const { return start + length; }
};

class WebAddressScanner
{
public:
    explicit WebAddressScanner(const QString& text);
    // The next address after the previous one; invalid when there is none.
    AddressMatch next();

private:
    int matchEndAt(int start);
    int schemeRunEnd(int from);
    int domainRunEnd(int from, int& lastDot);
    int bodyEnd(int bodyStart);
    int groupEnd(int open) const;

    const QString& m_Text;
    int m_Position = 0;
    // Every start inside one run of characters reaches the same run end and the same body; keeping
    // them is what keeps the scan linear.
    int m_SchemeRunStart = -1, m_SchemeRunEnd = -1;
    int m_DomainRunStart = -1, m_DomainRunEnd = -1, m_DomainRunLastDot = -1;
    QHash<int, int> m_BodyEnds;
};

class EmailAddressScanner
{
public:
    explicit EmailAddressScanner(const QString& text);
    AddressMatch next();

private:
    int domainEnd(int at) const;

    const QString& m_Text;
    int m_Position = 0;
};

} // namespace Chat
} // namespace Models
