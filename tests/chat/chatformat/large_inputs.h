/*
 * Builds named texts for stress runs by repeating short pieces up to 2^20 UTF-16 units, some with
 * a prefix or suffix that settles a match far from where it starts. Each name travels with its
 * text as a plain C string, ready to serve as a test row's tag.
 */
#pragma once

// Messages of a mebibyte shaped to push the formatter's scanners towards super-linear work. The test
// checks what they produce; bench_chatformat times them.

#include <QPair>
#include <QString>
#include <QVector>

namespace TestSupport {

inline QVector<QPair<const char*, QString>> largeFormatterInputs()
{
    // Counts UTF-16 units, the unit of QString::size().
    const int size = 1 << 20;
    // The division rounds down: a piece of 3 units is repeated 349525 times and gives 1048575. An
    // empty piece would divide by zero.
    auto repeated = [size](const QString& piece) { return piece.repeated(qMax(1, size / piece.size())); };
    QString manyUrls;
    // One arg() fills all three %1 of a pass, so no host or mail address comes twice.
    for (int i = 0; manyUrls.size() < size; ++i)
        manyUrls += QStringLiteral("http://host%1.example/p?q=%1 x%1@mail.example ").arg(i);
    return {
        {"one long word", QString(size, QLatin1Char('a'))},
        {"dotted run before at sign", repeated(QStringLiteral("a.")) + "@"},
        {"dotted domain without ending", "a@" + repeated(QStringLiteral("b."))},
        {"at signs", repeated(QStringLiteral("a.b@"))},
        {"web address without ending", "http://" + repeated(QStringLiteral("."))},
        {"unclosed parentheses", "http://x.example/" + repeated(QStringLiteral("(a"))},
        {"nested parentheses", "http://x.example/" + repeated(QStringLiteral("((a)"))},
        {"parentheses after starts", repeated(QStringLiteral("http://a("))},
        {"scheme run", repeated(QStringLiteral("a-")) + "://" + QString(1000, QLatin1Char('.'))},
        {"domain run", repeated(QStringLiteral("a.")) + "co" + repeated(QStringLiteral("!"))},
        {"www prefixes", repeated(QStringLiteral("www."))},
        {"many distinct addresses", manyUrls},
        {"placeholder look-alikes",
            "www.example.com " + repeated(QStringLiteral("{00000000-0000-0000-0000-000000000000}{"))},
        {"dense smileys", repeated(QStringLiteral(":-)"))},
        {"smiley prefixes", repeated(QStringLiteral(":"))},
        {"line breaks", repeated(QStringLiteral("\r\n\r"))},
        {"markup", repeated(QStringLiteral("<img src=x onerror=alert(1)>&amp;"))},
        {"unpaired surrogates", QString(size, QChar(0xDC00))},
    };
}

} // namespace TestSupport
