#pragma once

#include <QString>
#include <QVector>

namespace Orq {
namespace Simulation {

// The demo company's mail domain; the chat addresses of its people end in it.
inline QString demoDomain()
{
    return QStringLiteral("demo.quorvandel.example");
}

// A table of UTF-8 texts as strings, lower-cased when asked.
template <int N> QVector<QString> demoTexts(const char* const (&table)[N], bool lower = false)
{
    QVector<QString> made;
    made.reserve(N);
    for (const char* text : table)
        made.append(lower ? QString::fromUtf8(text).toLower() : QString::fromUtf8(text));
    return made;
}

} // namespace Simulation
} // namespace Orq
