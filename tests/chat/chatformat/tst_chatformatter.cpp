/*
 * Checks the chat formatter by comparing its HTML with expected strings and by reading the HTML
 * back with the helpers of ChatFormatCheck. One smiley table, loaded before the other tests run,
 * is shared by them, while formatters are made as needed from that table and a flag for link
 * detection. Where a test has a _data slot, that slot supplies the rows and the test runs once for
 * each. Small inputs have their exact output pinned; large and fuzzed ones go through a common
 * check of sound markup and unchanged text. The address scanners are also held directly to
 * reference expressions on random texts.
 */
#include "html_invariants.h"
#include "large_inputs.h"
#include "reference_expressions.h"
#include "testmain.h"

#include <Models/Chat/link_scanner.h>
#include <Models/Chat/message_formatter.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Utils/UnicodeHelper.h>

#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegExp>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

using Models::Chat::MessageFormatter;
using Orq::Models::SmileysPtr;
using SmileysHandle = ZQ::Core::Refcounting::SmartPtr<SmileysPtr>;

namespace {

// Takes the file name without its ending. Tests compare whole strings, so the mix of single and
// double quotes must stay exactly as the formatter writes it.
QString picture(const char* name)
{
    return QStringLiteral("<img class='smiley' width=\"16\" height=\"16\" src=\"qrc:/smileys/%1.png\" />")
        .arg(QLatin1String(name));
}

// Both arguments go in as they are, so callers pass them already escaped. The two-argument arg()
// fills both places in one pass, which keeps percent sequences inside href, such as %22, from
// being read as places to fill.
QString link(const QString& href, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href, text);
}

// Suits addresses that read the same in the target and in the shown text.
QString mailLink(const QString& address)
{
    return link(QStringLiteral("mailto:") + address, address);
}

} // namespace

// QTest calls the private slots in the order of their declaration, with initTestCase first and
// each _data slot ahead of the test it feeds.
class TestChatFormatter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void smileyTable();
    void smileyCodesShowTheirPicture();
    void overlappingSmileyCodes_data();
    void overlappingSmileyCodes();
    void smileyMarkersCannotBeForged();
    void unusableSmileyTables_data();
    void unusableSmileyTables();

    void formatMessage_data();
    void formatMessage();
    void extractUrls();
    void undisplayableCharacters_data();
    void undisplayableCharacters();
    void scannersMatchReferenceExpressions();

    void largeInputs_data();
    void largeInputs();
    void fuzzFindings_data();
    void fuzzFindings();

private:
    // Not a slot, so QTest does not run it as a test. A failed check returns from this method
    // alone, not from its caller; callers therefore make it their last step.
    void checkOutput(const QString& input);

    // Set once in initTestCase and then handed to the formatters. checkOutput passes an empty
    // handle instead where it wants no pictures.
    SmileysHandle m_Smileys;
};

void TestChatFormatter::initTestCase()
{
    m_Smileys = SmileysHandle(new SmileysPtr());
    // The tests that loop over the rows would pass on an empty table without checking anything. A
    // failure here makes QTest skip the remaining tests.
    QVERIFY(m_Smileys->rowCount() > 0);
}

// Pins the size of the built-in table, that its pictures load, and what the model hands out
// through its roles. Adding or removing a smiley means changing the totals here.
void TestChatFormatter::smileyTable()
{
    // Comes before the fixed rows 5 and 25 are read further down, which need a table of at least
    // 26 rows.
    QCOMPARE(m_Smileys->rowCount(), 30);
    int codes = 0;
    for (int row = 0; row < m_Smileys->rowCount(); ++row) {
        codes += m_Smileys->codes(row).size();
        const QUrl url = m_Smileys->pictureUrl(row);
        // QImage does not read qrc: addresses, so the path is turned into a resource name:
        // qrc:/smileys/happy.png has the path /smileys/happy.png and becomes :/smileys/happy.png.
        QVERIFY2(!QImage(QLatin1Char(':') + url.path()).isNull(), qPrintable(url.toString()));
    }
    QCOMPARE(codes, 108);

    // Roles are looked up by name, as QML refers to them, so the test does not depend on their
    // numbers.
    const QHash<int, QByteArray> roles = m_Smileys->roleNames();
    const QModelIndex first = m_Smileys->index(0, 0);
    const QVariantMap decoration = m_Smileys->data(first, roles.key("decoration")).toMap();
    QCOMPARE(decoration.value(QStringLiteral("fileName")).toUrl(), QUrl(QStringLiteral("qrc:/smileys/happy.png")));
    // The role joins the codes of a row with a blank, in table order.
    QCOMPARE(m_Smileys->data(first, roles.key("smileyText")).toString(), QStringLiteral(":-) :)"));
    // Entities of the table arrive decoded.
    QCOMPARE(m_Smileys->codes(5).first(), QStringLiteral(":\"-)"));
    // A bare < cannot stand in XML text, so this code shows that the escaped form was decoded.
    QCOMPARE(m_Smileys->codes(25).last(), QStringLiteral("<3"));
}

void TestChatFormatter::smileyCodesShowTheirPicture()
{
    // Each code on its own shows the picture of its own row; as the table lists several codes that
    // start alike, this also checks that none of them is swallowed by a shorter one.
    MessageFormatter formatter(m_Smileys, true);
    for (int row = 0; row < m_Smileys->rowCount(); ++row) {
        // The file name gives the expected picture: happy.png loses its last 4 characters below
        // and becomes happy.
        const QString file = m_Smileys->pictureUrl(row).fileName();
        for (const QString& code : m_Smileys->codes(row)) {
            const QString html = formatter.formatMessage(code);
            QVERIFY2(html == picture(qPrintable(file.chopped(4))), qPrintable(code + QLatin1String(" -> ") + html));
        }
    }
}

void TestChatFormatter::overlappingSmileyCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The first three characters are a code too, so stopping at the earliest hit would show the
    // happy picture followed by a bracket.
    QTest::newRow("longest code wins") << ":-))" << picture("laughing");
    // The scanner has begun on :-) when the blank comes, and must fall back to the shorter code :-
    // that it has already passed.
    QTest::newRow("code that starts a longer one") << ":- x" << picture("blush") + " x";
    // The happy code starts one character later in the same text; the earlier start decides.
    QTest::newRow("leftmost code wins") << ">:-)" << picture("devil");
    QTest::newRow("angel before happy") << "O:-)" << picture("angel");
    QTest::newRow("silent before empathy") << ":-SS" << picture("silent");
    QTest::newRow("longer rose") << "@}-'-" << picture("rose");
    // The second code begins right where the first ends, so no blank or other separator is needed
    // between them.
    QTest::newRow("several in a row") << ":-):-(" << picture("happy") + picture("sad");
    QTest::newRow("between words") << "hi :) there"
                                   << "hi " + picture("happy") + " there";
    // The code has to be found before escaping, since <3 would by then read &lt;3 and match
    // nothing. The characters around it are still escaped.
    QTest::newRow("escaped neighbours") << "<3 & <b>" << picture("inlove") + " &amp; &lt;b&gt;";
}

void TestChatFormatter::overlappingSmileyCodes()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(MessageFormatter(m_Smileys, true).formatMessage(text), expected);
}

void TestChatFormatter::smileyMarkersCannotBeForged()
{
    // Text that holds what the table uses as markers shows no picture.
    QString text = QStringLiteral("a");
    // Builds a marker sequence by hand: begin, a private-use character where an index could stand,
    // end. The noncharacter U+FFFE follows it.
    text += QChar(SmileysPtr::kMarkerBegin);
    text += QChar(0xE000);
    text += QChar(SmileysPtr::kMarkerEnd);
    text += QChar(0xFFFE);
    const QString html = MessageFormatter(m_Smileys, true).formatMessage(text);
    QVERIFY2(!html.contains(QLatin1String("<img")), qPrintable(html));
    // Five characters go in and five come out: both markers and U+FFFE turn into U+FFFD, while
    // U+E000 between them stays, as it means nothing without its markers.
    QCOMPARE(html, QStringLiteral("a") + QChar(0xFFFD) + QChar(0xE000) + QChar(0xFFFD) + QChar(0xFFFD));
}

// The files column lists the pictures expected to survive loading; an empty list stands for a
// table without rows.
void TestChatFormatter::unusableSmileyTables_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("files");

    // A null array, unlike an empty one, tells the test to write no file at all.
    QTest::newRow("no file") << QByteArray() << QStringList();
    QTest::newRow("not XML") << QByteArray("smileys") << QStringList();
    QTest::newRow("other root") << QByteArray("<faces><smiley filename=\"a.png\"><smile>:)</smile></smiley></faces>")
                                << QStringList();
    QTest::newRow("truncated") << QByteArray("<smileys><smiley filename=\"a.png\"><smile>:)</smile>") << QStringList();
    // One entry for each reason to skip: a name that leaves the folder, a name whose quotes would
    // end the src attribute, no codes, and no file name. The last entry is kept as a single row in
    // spite of its empty and repeated codes.
    QTest::newRow("unusable entries skipped") << QByteArray(
        "<smileys>"
        "<smiley filename=\"../secret.png\"><smile>:a</smile></smiley>"
        "<smiley filename=\"x&quot; onload=&quot;y.png\"><smile>:b</smile></smiley>"
        "<smiley filename=\"none.png\"></smiley>"
        "<smiley><smile>:c</smile></smiley>"
        "<smiley filename=\"good.png\"><smile>:d</smile><smile></smile><smile>:d</smile></smiley>"
        "</smileys>") << QStringList{QStringLiteral("good.png")};
}

// Writes the row's content to a temporary folder and loads a table from there. The closing check
// formats :a, the code of an entry skipped for its file name, so it must come out as text.
void TestChatFormatter::unusableSmileyTables()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, files);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("smileys.xml"));
    if (!content.isNull()) {
        // The file lives in this block so that it is flushed and closed before the table reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    SmileysHandle smileys(new SmileysPtr(path));
    QStringList found;
    for (int row = 0; row < smileys->rowCount(); ++row)
        found << smileys->pictureUrl(row).fileName();
    QCOMPARE(found, files);
    // A table that could not be read still formats text.
    QCOMPARE(MessageFormatter(smileys, true).formatMessage(QStringLiteral(":a <")), QStringLiteral(":a &lt;"));
}

void TestChatFormatter::formatMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("linkDetection");
    QTest::addColumn<QString>("expected");

    // Escaping and line breaks
    QTest::newRow("markup shown as text") << "<b>bold</b>" << false << "&lt;b&gt;bold&lt;/b&gt;";
    QTest::newRow("quotes and ampersands") << "Tom & \"Jerry\" 'x'" << true << "Tom &amp; &quot;Jerry&quot; 'x'";
    // Entities in a message are not decoded first: the ampersand of &lt; is escaped like any
    // other, so the reader sees what was typed.
    QTest::newRow("entities escaped once more") << "&lt;script&gt;" << true << "&amp;lt;script&amp;gt;";
    QTest::newRow("line break without links") << "a\nb" << false << "a<br/>b";
    // CR LF counts as one break, and a lone CR or LF as one each, hence three breaks.
    QTest::newRow("CR LF, CR and LF") << "a\r\nb\rc\nd" << true << "a<br/>b<br/>c<br/>d";
    // The LF stands alone and the CR LF after it is a pair, so three characters make two breaks.
    QTest::newRow("LF then CR LF") << "a\n\r\nb" << true << "a<br/><br/>b";
    QTest::newRow("blanks kept") << "two  blanks" << true << "two  blanks";
    QTest::newRow("foreign picture") << "<img src=http://evil.example/x.png>" << false
                                     << "&lt;img src=http://evil.example/x.png&gt;";
    QTest::newRow("foreign picture with links")
        << "<img src=http://evil.example/x.png>" << true
        << "&lt;img src=" + link("http://evil.example/x.png", "http://evil.example/x.png") + "&gt;";

    // E-mail addresses
    QTest::newRow("e-mail address") << "john.doe@example.com" << true << mailLink("john.doe@example.com");
    // E-mail addresses match in either case, whereas web addresses do not, as the row with the
    // upper-case scheme shows.
    QTest::newRow("e-mail in capitals") << "JOHN@EXAMPLE.COM" << true << mailLink("JOHN@EXAMPLE.COM");
    // The domain's ending needs a letter and one more permitted character after the last dot; here
    // a blank follows the c.
    QTest::newRow("e-mail one-letter label") << "write a@b.c now" << true << "write a@b.c now";
    QTest::newRow("e-mail then full stop") << "mail a@bb.cc." << true << "mail " + mailLink("a@bb.cc") + ".";
    // The closing character of an e-mail address may be other than a letter, so the match is cc
    // plus the ampersand and stops before you. The ampersand is escaped in target and text alike.
    QTest::newRow("e-mail then ampersand")
        << "a@bb.cc&you" << true << link("mailto:a@bb.cc&amp;", "a@bb.cc&amp;") + "you";
    QTest::newRow("two e-mail addresses")
        << "a@bb.cc, d@ee.ff" << true << mailLink("a@bb.cc") + ", " + mailLink("d@ee.ff");
    QTest::newRow("e-mail without link detection") << "a@bb.cc" << false << "a@bb.cc";

    // Web addresses
    QTest::newRow("web address then full stop")
        << "see http://example.com/a." << true << "see " + link("http://example.com/a", "http://example.com/a") + ".";
    QTest::newRow("typographic quotes") << QString::fromUtf8("\xe2\x80\x9chttp://example.com/x\xe2\x80\x9d") << true
                                        << QString::fromUtf8("\xe2\x80\x9c")
            + link("http://example.com/x", "http://example.com/x") + QString::fromUtf8("\xe2\x80\x9d");
    QTest::newRow("guillemets") << QString::fromUtf8("\xc2\xabwww.example.com\xc2\xbb") << true
                                << QString::fromUtf8("\xc2\xab") + link("http://www.example.com", "www.example.com")
            + QString::fromUtf8("\xc2\xbb");
    QTest::newRow("upper-case scheme") << "HTTP://EXAMPLE.COM/X" << true << "HTTP://EXAMPLE.COM/X";
    QTest::newRow("domain with path") << "example.org/path" << true
                                      << link("http://example.org/path", "example.org/path");
    QTest::newRow("at sign in web address")
        << "http://user@example.com/x" << true << link("http://user@example.com/x", "http://user@example.com/x");
    QTest::newRow("web address behind e-mail local part")
        << "x@example.com/path" << true << "x@" + link("http://example.com/path", "example.com/path");
    QTest::newRow("same address twice") << "http://a.example/ and http://a.example/" << true
                                        << link("http://a.example/", "http://a.example/") + " and "
            + link("http://a.example/", "http://a.example/");
    // Putting in the link for the shorter address wherever its characters occur would damage the
    // longer one.
    QTest::newRow("address that starts a longer one")
        << "http://a.example/ http://a.example/b" << true
        << link("http://a.example/", "http://a.example/") + " " + link("http://a.example/b", "http://a.example/b");
    // A closing bracket belongs to the address when its opening one does; in the next row the
    // opening one stands before the address, so the closing one stays outside.
    QTest::newRow("parentheses in address")
        << "https://en.example.org/wiki/Foo_(bar)" << true
        << link("https://en.example.org/wiki/Foo_(bar)", "https://en.example.org/wiki/Foo_(bar)");
    QTest::newRow("address in parentheses")
        << "(see http://example.com/x)" << true << "(see " + link("http://example.com/x", "http://example.com/x") + ")";
    QTest::newRow("query with ampersand") << "http://example.com/?a=1&b=2" << true
                                          << link("http://example.com/?a=1&amp;b=2", "http://example.com/?a=1&amp;b=2");
    // A raw quote would end the href attribute. It is percent-encoded in the target and written as
    // an entity in the shown text.
    QTest::newRow("quotes in address") << "http://example.com/\"onmouseover=\"alert(1)" << true
                                       << link("http://example.com/%22onmouseover=%22alert(1)",
                                              "http://example.com/&quot;onmouseover=&quot;alert(1)");
    // The literal is broken after \xbc because the c that follows is a hexadecimal digit and would
    // be read as part of the escape. The target carries the host in Punycode, the text as it was
    // typed.
    QTest::newRow("international domain") << QString::fromUtf8("http://b\xc3\xbc"
                                                               "cher.example/")
                                          << true
                                          << link("http://xn--bcher-kva.example/",
                                                 QString::fromUtf8("http://b\xc3\xbc"
                                                                   "cher.example/"));
    QTest::newRow("own scheme") << "zorv://join?call=abc" << true
                                << link("zorv://join?call=abc", "zorv://join?call=abc");
    // From here on the scanner finds an address but the formatter declines to link it, for its
    // scheme, its content or its host. The text then appears unchanged.
    QTest::newRow("script scheme") << "javascript://%0Aalert(1)" << true << "javascript://%0Aalert(1)";
    QTest::newRow("script inside address")
        << "http://example.com/?to=javascript:alert(1)" << true << "http://example.com/?to=javascript:alert(1)";
    QTest::newRow("file scheme") << "file:///etc/passwd" << true << "file:///etc/passwd";
    QTest::newRow("other scheme") << "ftp://example.com/x" << true << "ftp://example.com/x";
    QTest::newRow("no host") << "http:///" << true << "http:///";
    // The bracket of the IPv6 host is not closed, so the address does not parse.
    QTest::newRow("broken host") << "http://[::1/" << true << "http://[::1/";
    QTest::newRow("web address without link detection") << "www.example.com" << false << "www.example.com";

    // Smileys among links
    QTest::newRow("smiley splits web address")
        << "http://example.com/a:-)b" << true
        << link("http://example.com/a", "http://example.com/a") + picture("happy") + "b";
    QTest::newRow("smiley after e-mail") << "a@bb.cc:-)" << true << mailLink("a@bb.cc") + picture("happy");

    // The sender's direction controls show where they were and turn nothing round
    QTest::newRow("override in text") << QStringLiteral("Please pay invoice\u202Efdp.exe today") << false
                                      << QStringLiteral("Please pay invoice\uFFFDfdp.exe today");
    // The target keeps U+202E as its UTF-8 bytes E2 80 AE, percent-encoded, so the link still
    // leads where it was sent; the shown text has U+FFFD in its place.
    QTest::newRow("override in link text, link as sent")
        << QStringLiteral("www.attacker.example/\u202Etxt.exe") << true
        << link("http://www.attacker.example/%E2%80%AEtxt.exe", QStringLiteral("www.attacker.example/\uFFFDtxt.exe"));
    // The control stands right before the at sign, so there is no local part for an e-mail address
    // to match.
    QTest::newRow("override in e-mail text")
        << QStringLiteral("john\u202E@example.com") << true << QStringLiteral("john\uFFFD@example.com");
    // U+202A to U+202E are five characters and U+2066 to U+2069 four, hence nine replacements.
    QTest::newRow("every embedding, override and isolate")
        << QStringLiteral("\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069x") << true
        << QString(9, QChar(QChar::ReplacementCharacter)) + "x";
    // U+200E, U+200F and the joiner U+200D are needed by right-to-left text and composed emoji, so
    // they pass through.
    QTest::newRow("direction marks and joiners kept")
        << QStringLiteral("\u05E9\u200F 1\u200E \U0001F468\u200D\U0001F469") << true
        << QStringLiteral("\u05E9\u200F 1\u200E \U0001F468\u200D\U0001F469");
}

void TestChatFormatter::formatMessage()
{
    QFETCH(QString, text);
    QFETCH(bool, linkDetection);
    QFETCH(QString, expected);

    const QString html = MessageFormatter(m_Smileys, linkDetection).formatMessage(text);
    QCOMPARE(html, expected);
    // Holds the output to the rules of the HTML reader as well, which also catches an expected
    // value that is itself unsound.
    QCOMPARE(ChatFormatCheck::read(html).error, QString());
}

// extractUrls changes the text it is given, putting a key in braces in place of each web address,
// and returns the addresses by key.
void TestChatFormatter::extractUrls()
{
    const QRegularExpression guid(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));

    QString text = QStringLiteral("see http://a.example/x, http://a.example/x and www.b.example (ftp://c.example/)");
    const QHash<QString, QString> addresses = MessageFormatter::extractUrls(text);
    // The repeated address shares one key, and the ftp address is not extracted, so three web
    // addresses give two entries.
    QCOMPARE(addresses.size(), 2);
    // Keys are random, so they are looked up by value. An address that was not extracted yields an
    // empty key, which the pattern below rejects.
    const QString first = addresses.key(QStringLiteral("http://a.example/x"));
    const QString second = addresses.key(QStringLiteral("www.b.example"));
    QVERIFY(guid.match(first).hasMatch());
    QVERIFY(guid.match(second).hasMatch());
    // Shows that both occurrences of the first address carry the same key and that the text
    // between them is untouched.
    QCOMPARE(text, QStringLiteral("see %1, %1 and %2 (ftp://c.example/)").arg(first, second));

    // Neither a declined scheme nor an e-mail address is extracted, and a text without finds stays
    // as it was.
    QString plain = QStringLiteral("nothing to link: ftp://c.example/ a@b.example");
    QVERIFY(MessageFormatter::extractUrls(plain).isEmpty());
    QCOMPARE(plain, QStringLiteral("nothing to link: ftp://c.example/ a@b.example"));
}

// These texts are marked by UnicodeHelper before they are formatted, and the placeholder is the
// formatter's own.
void TestChatFormatter::undisplayableCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    const QString placeholder = MessageFormatter::unicodePlaceholder();
    QTest::newRow("unassigned code point") << QStringLiteral("a") + QChar(0x0378) + "b"
                                           << "a" + placeholder + "b";
    QTest::newRow("noncharacter") << QString(QChar(0xFFFF)) << placeholder;
    QTest::newRow("unpaired surrogate") << QStringLiteral("x") + QChar(0xD800) << "x" + placeholder;
    // The marked character ends the address, so the placeholder's markup stays out of both target
    // and text.
    QTest::newRow("placeholder ends web address") << QStringLiteral("http://example.com/a") + QChar(0x0378)
                                                  << link("http://example.com/a", "http://example.com/a") + placeholder;
    // The four bytes are U+1F600, which a QString holds as a surrogate pair; neither half may be
    // taken for an unpaired one.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("pair kept") << emoji << emoji;
}

void TestChatFormatter::undisplayableCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Marking comes first: the formatter shows its placeholder for characters marked here.
    const QString marked = Orq::Utils::UnicodeHelper::markUndisplayableCharacters(text);
    QCOMPARE(MessageFormatter(m_Smileys, true).formatMessage(marked), expected);
    // Unmarked, an unpaired surrogate still never reaches the rich text.
    QVERIFY(ChatFormatCheck::isValidUtf16(MessageFormatter(m_Smileys, true).formatMessage(text)));
}

// The finders must accept what the two address expressions accept. Short random texts from pieces
// that the expressions care about are matched with both; a backtracking engine is fast enough there.
void TestChatFormatter::scannersMatchReferenceExpressions()
{
    using namespace ChatFormatCheck;
    const QRegExp urlRegExp = webAddressExpression();
    const QRegExp emailRegExp = emailAddressExpression();
    // An expression that failed to compile would make the comparison below meaningless.
    QVERIFY(urlRegExp.isValid() && emailRegExp.isValid());

    // The list is split at the bars, so a bar itself is not among the pieces. None of them holds a
    // character that isComparable would refuse, so the texts need no filtering.
    const QStringList pieces
        = QString::fromUtf8("http|https|zorv|://|:/|:///|www|www1|www.|.|..|-|com|co|org|a|B|x9|@|(|)|((|))|(a)|"
                            "<|>| |\n|/|}|]|}]|[|{|'|\"|,|!|?|;|:|_|+|\xc3\xa9|\xc2\xab|\xc2\xbb|\xe2\x80\x9c|"
                            "\xe2\x80\x9d|\xe2\x80\x98|\xe2\x80\x99|1|%|&|#|~|\t|\xc2\xa0|`|ab.cd|x.y.z|cd/")
              .split(QLatin1Char('|'));

    // The fixed seed gives the same texts on each run, so a difference can be reproduced.
    QRandomGenerator random(20240611);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // bounded(14) yields 0 to 13, so a text has 1 to 14 pieces.
        const int count = 1 + random.bounded(14);
        for (int k = 0; k < count; ++k)
            text += pieces.at(random.bounded(pieces.size()));
        // Both sides are lists of start and length, so the number, order and extent of the matches
        // must all agree.
        if (scannerMatches(Models::Chat::WebAddressScanner(text)) != expressionMatches(urlRegExp, text)
            || scannerMatches(Models::Chat::EmailAddressScanner(text)) != expressionMatches(emailRegExp, text))
            QFAIL(qPrintable(QStringLiteral("scanners differ from the expressions on \"%1\"").arg(text)));
    }
}

void TestChatFormatter::largeInputs_data()
{
    QTest::addColumn<QString>("text");
    for (const auto& input : TestSupport::largeFormatterInputs())
        QTest::newRow(input.first) << input.second;
}

// A super-linear path shows as the test's time-out; bench_chatformat prints how long each takes.
void TestChatFormatter::largeInputs()
{
    QFETCH(QString, text);
    const QString html = MessageFormatter(m_Smileys, true).formatMessage(text);
    QVERIFY(!html.isEmpty());
    checkOutput(text);
}

// Inputs the fuzz target turned up, the first one a fault it found.
void TestChatFormatter::fuzzFindings_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("script text in a web address")
        << QStringLiteral("http://e\nample.com/wikjohn.javascript:doe+") + QChar(0) + QStringLiteral("_`x@example");
    // The closing character of an address may be nearly anything, so a match by single UTF-16
    // units would end on the first half of the pair and split it.
    QTest::newRow("e-mail before a surrogate pair") << QString::fromUtf16(u"ax@exa.uxM\U000a201cw.:");
    QTest::newRow("unpaired surrogate in a web address") << QStringLiteral("http://")
            + QString::fromUtf16(u"\u6178\u6d00\u7000") + QChar(0xFFFF) + QChar(0x6200) + QChar(0xDC43);
    // The groups have the wrong lengths for a key, so the braces and digits are ordinary text.
    QTest::newRow("placeholder look-alikes") << QStringLiteral("le.org {00000000-000000-0000-000000000000}-)");
    // Here the groups are right, but two letters stand where the closing brace belongs.
    QTest::newRow("unfinished placeholder") << QStringLiteral("Hi :-) see{00000000-0000-0000-0000-000000000000ye ;-)");
    // Noncharacters typed by the sender must not be confused with marks the program sets itself.
    QTest::newRow("marker characters") << QString(QChar(0xFDD0)) + QStringLiteral("0!") + QChar(0xFDD6);
    QTest::newRow("rejected scheme before }]") << QString(QChar(0xFFFD)) + QStringLiteral("file://}]a");
    QTest::newRow("placeholder after markup")
        << QStringLiteral("<imgsr c=http://evil.exa>p") + QChar(7) + QStringLiteral("era") + QChar(0xFFFC);
}

void TestChatFormatter::fuzzFindings()
{
    QFETCH(QString, text);
    checkOutput(text);
}

// Sound markup with the table, and without it the message's text read back unchanged.
void TestChatFormatter::checkOutput(const QString& input)
{
    // Link detection takes the text through different steps, so both settings are checked for each
    // input.
    for (bool linkDetection : {true, false}) {
        const QString html = MessageFormatter(m_Smileys, linkDetection).formatMessage(input);
        const ChatFormatCheck::Reading withSmileys = ChatFormatCheck::read(html);
        QVERIFY2(withSmileys.error.isEmpty(), qPrintable(withSmileys.error));

        // With pictures, a code such as :-) is replaced by an image and its characters are gone
        // from the text. The empty handle leaves them in place, so this output can be compared
        // with the input.
        const QString bare = MessageFormatter(SmileysHandle(), linkDetection).formatMessage(input);
        const ChatFormatCheck::Reading withoutSmileys = ChatFormatCheck::read(bare);
        QVERIFY2(withoutSmileys.error.isEmpty(), qPrintable(withoutSmileys.error));
        // The message is fixed because the texts may be a million characters long.
        QVERIFY2(withoutSmileys.text == ChatFormatCheck::expectedText(input), "text not read back unchanged");
    }
}

// The class is defined in a source file, so its moc output has to be included below, after the
// definition.
SOFTPHONE_TEST_MAIN_CORE(TestChatFormatter)
#include "tst_chatformatter.moc"
