#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

class QByteArray;

namespace Orq {
namespace Utils {

// Read access to one JSON object given as UTF-8 text.
class JsonHelper
{
public:
    explicit JsonHelper(const QByteArray& utf8);

    // True when the text parsed as a JSON object; anything else (an array, a bare value,
    // broken or trailing text) is not.
    explicit operator bool() const { return m_Valid; }

    bool contains(const QString& key) const;
    // The member as a QVariant; invalid when it is missing.
    QVariant operator[](const QString& key) const;

private:
    QJsonObject m_Object;
    bool m_Valid = false;
};

} // namespace Utils
} // namespace Orq
