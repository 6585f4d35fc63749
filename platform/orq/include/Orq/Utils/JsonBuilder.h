#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace Orq {
namespace Utils {

// Fills a caller's map member by member and writes it out as one JSON object. Nested maps and
// lists become nested JSON; values JSON cannot carry (object pointers among them) become null.
class JsonBuilder
{
public:
    explicit JsonBuilder(QVariantMap& map);

    JsonBuilder& set(const QString& key, const QVariant& value);
    // Compact text has no blanks or line breaks; otherwise it is indented.
    QString toString(bool compact) const;

private:
    QVariantMap& m_Map;
};

} // namespace Utils
} // namespace Orq
