#pragma once

// The two address expressions as a backtracking engine runs them, to hold the linear-time finders
// to the same matches on short texts.

#include <QPair>
#include <QRegExp>
#include <QVector>

namespace ChatFormatCheck {

inline QRegExp webAddressExpression()
{
    QString pattern = QStringLiteral(
        "\\b((?:(?:([a-z][\\w-]+:/{1,3})|www\\d{0,3}[.]|[a-z0-9.\\-]+[.][a-z]{2,4}/)(?:[^\\s()<>]+|\\(([^\\s()<>]+|"
        "(\\([^\\s()<>]+\\)))*\\))+(?:\\(([^\\s()<>]+|(\\([^\\s()<>]+\\)))*\\)|\\}\\]|[^\\s`!()\\[\\]{};:'\".,<>?%1%2%"
        "3%4%5%6])))");
    for (ushort quote : {0x00AB, 0x00BB, 0x201C, 0x201D, 0x2018, 0x2019})
        pattern = pattern.arg(QChar(quote));
    return QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
}

inline QRegExp emailAddressExpression()
{
    return QRegExp(QStringLiteral("\\b([a-z0-9.\\-+_]+@[a-z0-9.\\-]+[.][a-z]{1,5}[^\\s/`!()\\[\\]{};:'\".,<>?])"),
        Qt::CaseInsensitive, QRegExp::RegExp);
}

using Matches = QVector<QPair<int, int>>;

inline Matches expressionMatches(QRegExp expression, const QString& text)
{
    Matches matches;
    for (int pos = expression.indexIn(text, 0); pos >= 0;
         pos = expression.indexIn(text, pos + qMax(1, expression.matchedLength())))
        matches.append({pos, expression.matchedLength()});
    return matches;
}

template <typename Scanner> Matches scannerMatches(Scanner scanner)
{
    Matches matches;
    for (auto m = scanner.next(); m.isValid(); m = scanner.next())
        matches.append({m.start, m.length});
    return matches;
}

// Texts on which the finders are meant to differ from the expressions: markers end addresses, a
// surrogate pair is never split, and only ASCII letters count as letters of an e-mail address (the
// expression's case folding would take the Kelvin sign for a 'k').
inline bool isComparable(const QString& text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF || c.isSurrogate())
            return false;
        if (u > 0x7F && (c.toLower().unicode() <= 0x7F || c.toUpper().unicode() <= 0x7F))
            return false;
    }
    return true;
}

} // namespace ChatFormatCheck
