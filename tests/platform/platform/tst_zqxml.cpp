// The base library's XML parser: elements, attributes, own text, malformed documents.
#include "../../common/testmain.h"

#include <ZQ/Xml/Parser.h>

using ZQ::Xml::Element;
using ZQ::Xml::Parser;

class TestZqXml : public QObject
{
    Q_OBJECT

private slots:
    void parsesTree()
    {
        const Element root
            = Parser::parse(QByteArrayLiteral("<?xml version=\"1.0\"?>\n"
                                              "<ringers version=\"2\">\n"
                                              "  <ringer file=\":/sounds/a.wav\" default=\"true\">Classic</ringer>\n"
                                              "  <!-- a comment -->\n"
                                              "  <ringer file=\":/sounds/b.wav\"><![CDATA[Bell & <Co>]]></ringer>\n"
                                              "  <group><ringer file=\"c.wav\"/></group>\n"
                                              "</ringers>"));
        QVERIFY(!root.isNull());
        QCOMPARE(root.name(), QStringLiteral("ringers"));
        QCOMPARE(root.attribute("version"), QStringLiteral("2"));
        QCOMPARE(root.text(), QString()); // indentation is no text
        QCOMPARE(root.children().size(), 3);

        const Element& first = root.children().at(0);
        QCOMPARE(first.attribute("file"), QStringLiteral(":/sounds/a.wav"));
        QVERIFY(first.hasAttribute("default"));
        QCOMPARE(first.text(), QStringLiteral("Classic"));
        const Element& second = root.children().at(1);
        QVERIFY(!second.hasAttribute("default"));
        QCOMPARE(second.attribute("default"), QString());
        QCOMPARE(second.text(), QStringLiteral("Bell & <Co>"));
        const Element& group = root.children().at(2);
        QCOMPARE(group.children().size(), 1);
        QCOMPARE(group.children().at(0).attribute("file"), QStringLiteral("c.wav"));
        QVERIFY(group.children().at(0).children().isEmpty());
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("unclosed") << QByteArrayLiteral("<a><b></b>");
        QTest::newRow("mismatched") << QByteArrayLiteral("<a><b></a></b>");
        QTest::newRow("two roots") << QByteArrayLiteral("<a/><b/>");
        QTest::newRow("text only") << QByteArrayLiteral("just text");
    }

    void malformed()
    {
        QFETCH(QByteArray, document);
        const Element root = Parser::parse(document);
        QVERIFY(root.isNull());
        QVERIFY(root.children().isEmpty());
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestZqXml)
#include "tst_zqxml.moc"
