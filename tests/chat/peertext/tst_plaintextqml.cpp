// Every text item of the shipped QML that shows a bound value shows it as plain text, so that what
// another person typed (a name, a status, a subject) can never turn into markup or load an image.
// Only the few items that show the program's own markup are let through, by name.
#include "../../common/testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <initializer_list>

namespace {

// Items that show markup the program made itself: the chat formatter's escaped messages and
// information lines, the contact picker's names escaped by the QML helper with the search hits
// marked. Keyed by file and objectName.
const QSet<QString> KOwnMarkup = {
    QStringLiteral("windows/Chat/ChatMessageDelegate.qml#messageText"),
    QStringLiteral("windows/CommunicationsWindow/ContactPicker.qml#pickerRowName"),
    QStringLiteral("windows/Chat/InfoMessageDelegate.qml#infoText"),
    QStringLiteral("windows/Chat/ChatView.qml#unreadBadge"),
};

// The index after the string literal that starts at i.
int skipString(const QString& text, int i)
{
    const QChar quote = text.at(i);
    for (++i; i < text.size() && text.at(i) != quote; ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
    }
    return i + 1;
}

// Comments become spaces, so that positions and lines stay where they were.
QString withoutComments(QString text)
{
    for (int i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = skipString(text, i);
        } else if (text.midRef(i, 2) == QLatin1String("//")) {
            for (; i < text.size() && text.at(i) != QLatin1Char('\n'); ++i)
                text[i] = QLatin1Char(' ');
        } else if (text.midRef(i, 2) == QLatin1String("/*")) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            for (const int stop = end < 0 ? text.size() : end + 2; i < stop; ++i) {
                if (text.at(i) != QLatin1Char('\n'))
                    text[i] = QLatin1Char(' ');
            }
        } else {
            ++i;
        }
    }
    return text;
}

// The index after the brace that closes the block opened just before from.
int blockEnd(const QString& text, int from)
{
    int depth = 1;
    int i = from;
    while (depth > 0 && i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = skipString(text, i);
            continue;
        }
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}'))
            --depth;
        ++i;
    }
    return i;
}

// The block's own lines: every nested block (a child object, a script block) shrinks to "{}".
QString ownLevel(const QString& body)
{
    QString out;
    int depth = 0;
    for (int i = 0; i < body.size();) {
        const QChar c = body.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = skipString(body, i);
            if (depth == 0)
                out += body.midRef(i, end - i);
            i = end;
            continue;
        }
        if (c == QLatin1Char('{')) {
            if (depth++ == 0)
                out += QLatin1String("{}");
        } else if (c == QLatin1Char('}')) {
            --depth;
        } else if (depth == 0) {
            out += c;
        }
        ++i;
    }
    return out;
}

QString property(const QString& own, const QString& name)
{
    const QRegularExpression re(QStringLiteral("^\\s*%1\\s*:\\s*(.*)$").arg(name), QRegularExpression::MultilineOption);
    return re.match(own).captured(1).trimmed();
}

// Whether the text binding shows more than the program's own words: anything but string
// literals, their translations and the language-change suffix.
bool showsBoundValue(const QString& own)
{
    static const QRegularExpression textBinding(QStringLiteral("^[ \\t]*text[ \\t]*:(.*(?:\\n(?![ \\t]*[\\w.]+[ \\t]*:)"
                                                               "(?![ \\t]*\\w+[ \\t]*\\{).*)*)"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression literals(QStringLiteral("\"(?:\\\\.|[^\"\\\\])*\"|'(?:\\\\.|[^'\\\\])*'"));
    static const QRegularExpression ownWords(
        QStringLiteral("qsTr\\s*\\(|qsTranslate\\s*\\(|rootWindow\\.languageChangeProperty|[()+,\\s]"));
    const QRegularExpressionMatch binding = textBinding.match(own);
    if (!binding.hasMatch())
        return false;
    QString value = binding.captured(1);
    value.remove(literals);
    value.remove(ownWords);
    return !value.isEmpty();
}

// The text items of one QML file that may show another person's text as markup, as
// "file:line type" lines. file names the file in the messages and in KOwnMarkup.
QStringList markupOffenders(const QString& file, const QString& source, int* boundItems = nullptr)
{
    const QString code = withoutComments(source);
    static const QRegularExpression rootObject(
        QStringLiteral("^\\s*([A-Z][\\w.]*)\\s*\\{"), QRegularExpression::MultilineOption);
    static const QRegularExpression textItem(QStringLiteral("(?<![\\w.])(Text|Label|TextEdit|TextArea)\\s*\\{"));
    const int rootStart = rootObject.match(code).capturedStart(1);
    QStringList offenders;
    QRegularExpressionMatchIterator items = textItem.globalMatch(code);
    while (items.hasNext()) {
        const QRegularExpressionMatch item = items.next();
        const QString type = item.captured(1);
        const int end = blockEnd(code, item.capturedEnd());
        const QString own = ownLevel(code.mid(item.capturedEnd(), end - 1 - item.capturedEnd()));
        const QString id = property(own, QStringLiteral("id"));
        const QString format = property(own, QStringLiteral("textFormat"));
        QString objectName = property(own, QStringLiteral("objectName"));
        objectName.remove(QLatin1Char('"'));
        const bool editable = type == QLatin1String("TextEdit") || type == QLatin1String("TextArea");
        // A component whose root is a text item, or that hands its text item's text out by an
        // alias, shows whatever its users bind.
        const bool bound = showsBoundValue(own) || item.capturedStart(1) == rootStart
            || (!id.isEmpty()
                && code.contains(QRegularExpression(QStringLiteral("alias\\s+\\w+\\s*:\\s*%1\\.text\\b").arg(id))));
        if (bound && boundItems)
            ++*boundItems;
        // Text and Label guess at markup unless told; TextEdit and TextArea are plain unless told.
        const bool plain = format.endsWith(QLatin1String(".PlainText")) || (editable && format.isEmpty());
        if (!bound || plain || KOwnMarkup.contains(file + QLatin1Char('#') + objectName))
            continue;
        const int line = code.leftRef(item.capturedStart()).count(QLatin1Char('\n')) + 1;
        offenders
            << QStringLiteral("%1:%2 %3 %4").arg(file).arg(line).arg(type, format.isEmpty() ? "AutoText" : format);
    }
    return offenders;
}

} // namespace

class TestPlainTextQml : public QObject
{
    Q_OBJECT

private slots:
    void ruleFindsMarkup_data();
    void ruleFindsMarkup();
    void shippedQmlShowsBoundTextPlain();
};

void TestPlainTextQml::ruleFindsMarkup_data()
{
    QTest::addColumn<QString>("qml");
    QTest::addColumn<int>("offenders");

    // Lines of a scene, one property a line as the program writes them.
    const auto qml = [](std::initializer_list<const char*> lines) {
        QStringList joined;
        for (const char* line : lines)
            joined << QString::fromLatin1(line);
        return joined.join(QLatin1Char('\n'));
    };
    QTest::newRow("bound name") << qml({"Item {", "Text {", "text: contact.displayName", "}", "}"}) << 1;
    QTest::newRow("bound name, plain") << qml(
        {"Item {", "Text {", "textFormat: Text.PlainText", "text: contact.displayName", "}", "}"})
                                       << 0;
    QTest::newRow("bound in a script block") << qml({"Item {", "Text {", "text: {", "return a.b", "}", "}", "}"}) << 1;
    QTest::newRow("argument of a translation")
        << qml({"Item {", "Label {", "text: qsTr(\"From %1\").arg(name)", "}", "}"}) << 1;
    QTest::newRow("own words") << qml(
        {"Item {", "Text {", "text: qsTr(\"Chat\")", "+ rootWindow.languageChangeProperty", "}", "}"})
                               << 0;
    QTest::newRow("own markup") << qml({"Item {", "Text {", "textFormat: Text.StyledText",
        "text: \"<a href='x'>\" + qsTr(\"x\") + \"</a>\"", "}", "}"})
                                << 0;
    QTest::newRow("styled bound") << qml({"Item {", "Text {", "textFormat: Text.StyledText", "text: model.subject", "}",
        "}"}) << 1;
    QTest::newRow("text handed out by alias")
        << qml({"Item {", "property alias text: label.text", "Text {", "id: label", "}", "}"}) << 1;
    QTest::newRow("component rooted in a text") << qml({"Text {", "color: \"red\"", "}"}) << 1;
    QTest::newRow("rich edit") << qml({"Item {", "TextEdit {", "textFormat: TextEdit.RichText", "text: body", "}", "}"})
                               << 1;
    QTest::newRow("plain edit") << qml({"Item {", "TextEdit {", "text: body", "}", "}"}) << 0;
    QTest::newRow("commented out") << qml({"Item {", "// Text { text: a.b }", "}"}) << 0;
    QTest::newRow("a child's text") << qml({"Item {", "Text {", "text: \"x\"", "Item {", "property string text: a.b",
        "}", "}", "}"}) << 0;
}

void TestPlainTextQml::ruleFindsMarkup()
{
    QFETCH(QString, qml);
    QFETCH(int, offenders);
    QCOMPARE(markupOffenders(QStringLiteral("probe.qml"), qml).size(), offenders);
}

void TestPlainTextQml::shippedQmlShowsBoundTextPlain()
{
    QStringList offenders;
    int files = 0;
    int boundItems = 0;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        offenders << markupOffenders(path.mid(2), QString::fromUtf8(file.readAll()), &boundItems);
        ++files;
    }
    // The scan read the program's scenes, not an empty tree.
    QVERIFY2(files > 40, qPrintable(QString::number(files)));
    QVERIFY2(boundItems > 50, qPrintable(QString::number(boundItems)));
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_CORE(TestPlainTextQml)
#include "tst_plaintextqml.moc"
