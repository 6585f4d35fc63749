/*
 * Sets values in a variant map by key or nested path, remembers whether any of them altered it,
 * and renders the map as JSON text.
 */
#include <Orq/Utils/JsonBuilder.h>

#include <QJsonDocument>
#include <QJsonObject>

namespace Orq {
namespace Utils {

JsonBuilder::JsonBuilder(QVariantMap& map)
    : m_Map(map)
{
}

JsonBuilder& JsonBuilder::set(const QString& key, const QVariant& value)
{
    return set(QStringList{key}, value);
}

namespace {

bool setIn(QVariantMap& map, const QStringList& path, int at, const QVariant& value)
{
    const QString& key = path.at(at);
    if (at == path.size() - 1) {
        const auto found = map.constFind(key);
        if (found != map.constEnd() && *found == value)
            return false;
        map.insert(key, value);
        return true;
    }
    // toMap() gives a copy, empty when the key is missing or its value cannot become a map, so the
    // edited copy has to be inserted back. With path {a, b} and value 1, an empty map becomes {a:
    // {b: 1}}; repeating the call returns false.
    QVariantMap inner = map.value(key).toMap();
    const bool changed = setIn(inner, path, at + 1, value);
    if (changed || !map.contains(key))
        map.insert(key, inner);
    return changed;
}

} // namespace

JsonBuilder& JsonBuilder::set(const QStringList& path, const QVariant& value)
{
    if (!path.isEmpty() && setIn(m_Map, path, 0, value))
        m_Changed = true;
    return *this;
}

QString JsonBuilder::toString(bool compact) const
{
    return toString(m_Map, compact);
}

QString JsonBuilder::toString(const QVariantMap& map, bool compact)
{
    const QJsonDocument document(QJsonObject::fromVariantMap(map));
    return QString::fromUtf8(document.toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented));
}

} // namespace Utils
} // namespace Orq
