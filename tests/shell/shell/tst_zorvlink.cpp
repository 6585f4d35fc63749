/*
 * Checks that a base64 link payload is parsed into its call, room, contact and webcollab values,
 * or refused with a reason. Each data row gives the encoded text, the expected refusal and the
 * four expected fields; parse() runs it through parseZorvLink and compares them all. A separate
 * test checks that decoding alone keeps every byte, even a NUL.
 */
#include "testmain.h"

#include "Utils/Shell/zorv_link.h"

#include <QByteArray>
#include <QTest>

using Utils::ZorvLink;

namespace ZorvLinkTest {

QString payloadOf(const QByteArray& text)
{
    return QString::fromLatin1(text.toBase64());
}

} // namespace ZorvLinkTest

class TestZorvLink : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("payload");
        // The enum travels as an int, a type that Qt Test can hold in a column without
        // registration.
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("contactJid");
        QTest::addColumn<QString>("webcollab");
        using ZorvLinkTest::payloadOf;
        const int none = int(ZorvLink::Refusal::None);
        const int malformed = int(ZorvLink::Refusal::Malformed);
        const int tooLong = int(ZorvLink::Refusal::TooLong);

        // The semicolon inside the quotes belongs to the call, so a plain split at semicolons
        // would cut the value short.
        QTest::newRow("room with its call") << payloadOf("call=\"sip:+15550199@host;123#456#\";chat=\"room@conf\"")
                                            << none << "sip:+15550199@host;123#456#"
                                            << "room@conf" << QString() << QString();
        // With a jid present the chat value is dropped: other@conf must not come out, only
        // alice@demo.
        QTest::newRow("a contact's room is looked up, not taken")
            << payloadOf("chat=\"other@conf\";jid=\"alice@demo\";webcollab=\"wc-1\"") << none << QString() << QString()
            << "alice@demo"
            << "wc-1";
        QTest::newRow("scheme and blanks left on") << "zorv:" + payloadOf("chat=\"room@conf\"") + " \r\n"
                                                   << none << QString() << "room@conf" << QString() << QString();
        // A refused link hands out nothing, so this and the other refused rows expect four empty
        // fields.
        QTest::newRow("markup in the room")
            << payloadOf("chat=\"<b>room</b>@conf\"") << malformed << QString() << QString() << QString() << QString();
        // The room is valid here, yet one bad value refuses the whole link.
        QTest::newRow("a blank in the call") << payloadOf("chat=\"room@conf\";call=\"12 34\"") << malformed << QString()
                                             << QString() << QString() << QString();
        // The bytes after a NUL belong to the value: it is no call.
        QTest::newRow("NUL in the call") << payloadOf(QByteArray("chat=\"room@conf\";call=\"12\0 34\"", 30))
                                         << malformed << QString() << QString() << QString() << QString();
        // In many regular expression dialects $ also matches before a final line break, so a check
        // built on it alone would let this room pass.
        QTest::newRow("a line break ending the room")
            << payloadOf("chat=\"room@conf\n\"") << malformed << QString() << QString() << QString() << QString();
        QTest::newRow("a line break ending the call") << payloadOf("chat=\"room@conf\";call=\"123\n\"") << malformed
                                                      << QString() << QString() << QString() << QString();
        // A name counts only where an attribute starts.
        QTest::newRow("a name inside another value") << payloadOf("chat=\"ignorjid=\";jid=\"bob@demo\"") << none
                                                     << QString() << QString() << "bob@demo" << QString();
        // A bare search for jid= would hit the end of xjid= first and return eve@elsewhere.
        QTest::newRow("a name ending another name") << payloadOf("xjid=\"eve@elsewhere\";jid=\"bob@demo\"") << none
                                                    << QString() << QString() << "bob@demo" << QString();
        // One character over the limit. Q is in the base64 alphabet, so the refusal is about the
        // length and not the character.
        QTest::newRow("over the bound") << QString(Utils::ZorvLinkLimits::MaxPayloadLength + 1, QLatin1Char('Q'))
                                        << tooLong << QString() << QString() << QString() << QString();
    }

    void parse()
    {
        QFETCH(QString, payload);
        QFETCH(int, refusal);
        QFETCH(QString, call);
        QFETCH(QString, chat);
        QFETCH(QString, contactJid);
        QFETCH(QString, webcollab);
        const ZorvLink link = Utils::parseZorvLink(payload);
        QCOMPARE(int(link.refusal), refusal);
        // A null and an empty QString compare equal, so an absent field may be either.
        QCOMPARE(link.call, call);
        QCOMPARE(link.chat, chat);
        QCOMPARE(link.contactJid, contactJid);
        QCOMPARE(link.webcollab, webcollab);
    }

    // What the log shows of a link is all of its text.
    void decodesEveryByte()
    {
        // The size is given because the constructor would otherwise stop at the NUL: 16 bytes for
        // the chat part, 1 for the NUL and 8 for the call part make 25.
        const QByteArray text("chat=\"room@conf\"\0call=\"1\"", 25);
        QCOMPARE(
            Utils::decodeZorvPayload(ZorvLinkTest::payloadOf(text)), QString::fromUtf8(text.constData(), text.size()));
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestZorvLink)

#include "tst_zorvlink.moc"
