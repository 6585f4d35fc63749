#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace ZQ {
namespace Xml {

// One element of a parsed document with its attributes and child elements (text nodes dropped
// except the element's own text).
class Element
{
public:
    bool isNull() const { return m_Name.isEmpty(); }
    const QString& name() const { return m_Name; }
    // "" when the attribute is missing.
    QString attribute(const QString& name) const { return m_Attributes.value(name); }
    bool hasAttribute(const QString& name) const { return m_Attributes.contains(name); }
    const QList<Element>& children() const { return m_Children; }
    const QString& text() const { return m_Text; }

private:
    friend class Parser;
    QString m_Name;
    QMap<QString, QString> m_Attributes;
    QList<Element> m_Children;
    QString m_Text;
};

class Parser
{
public:
    // The document's root element; a null element when the bytes are not well-formed XML.
    static Element parse(const QByteArray& document);
};

} // namespace Xml
} // namespace ZQ
