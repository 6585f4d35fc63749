/*
 * Writes keys straight into the caller's map, which is held by reference and must outlive the
 * builder, and renders it as JSON text.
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
    m_Map.insert(key, value);
    return *this;
}

QString JsonBuilder::toString(bool compact) const
{
    const QJsonDocument document(QJsonObject::fromVariantMap(m_Map));
    return QString::fromUtf8(document.toJson(compact ? QJsonDocument::Compact : QJsonDocument::Indented));
}

} // namespace Utils
} // namespace Orq
