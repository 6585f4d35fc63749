/*
 * Parses UTF-8 JSON once and then answers key lookups from the resulting object.
 */
#include <Orq/Utils/JsonHelper.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace Orq {
namespace Utils {

JsonHelper::JsonHelper(const QByteArray& utf8)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    // An array at the root counts as invalid too. m_Object then stays empty, so lookups find
    // nothing and give an invalid QVariant.
    m_Valid = error.error == QJsonParseError::NoError && document.isObject();
    if (m_Valid)
        m_Object = document.object();
}

bool JsonHelper::contains(const QString& key) const
{
    return m_Object.contains(key);
}

QVariant JsonHelper::operator[](const QString& key) const
{
    const auto it = m_Object.constFind(key);
    return it == m_Object.constEnd() ? QVariant() : it.value().toVariant();
}

} // namespace Utils
} // namespace Orq
