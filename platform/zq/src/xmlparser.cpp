#include <ZQ/Xml/Parser.h>

#include <QXmlStreamReader>

namespace ZQ {
namespace Xml {

Element Parser::parse(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    // The open elements, innermost last; each is appended to its parent when it closes.
    QList<Element> open;
    Element root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            Element element;
            element.m_Name = reader.qualifiedName().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                element.m_Attributes.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            open.append(element);
            break;
        }
        case QXmlStreamReader::EndElement: {
            Element element = open.takeLast();
            if (open.isEmpty())
                root = element;
            else
                open.last().m_Children.append(element);
            break;
        }
        case QXmlStreamReader::Characters:
            // Indentation between child elements is not the element's text.
            if (!open.isEmpty() && !reader.isWhitespace())
                open.last().m_Text += reader.text();
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return Element();
    return root;
}

} // namespace Xml
} // namespace ZQ
