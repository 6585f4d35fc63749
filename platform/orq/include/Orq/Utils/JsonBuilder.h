#pragma once

#include <QString>
#include <QStringList>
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
    // A member of nested objects, path from the outside in; missing objects are made.
    JsonBuilder& set(const QStringList& path, const QVariant& value);
    // Whether a set changed the map (a value written again the same counts for nothing).
    bool hasChanges() const { return m_Changed; }
    // Compact text has no blanks or line breaks; otherwise it is indented.
    QString toString(bool compact) const;
    static QString toString(const QVariantMap& map, bool compact);

private:
    QVariantMap& m_Map;
    bool m_Changed = false;
};

} // namespace Utils
} // namespace Orq
