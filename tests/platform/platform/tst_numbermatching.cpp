// Which addresses stand for whoever has a number: telephone addresses (a tel: URI, a SIP address
// marked user=phone at the user's own domain, a bare number) match a contact by its number; any other
// address, however many of the contact's digits it carries, matches only a contact's full address.
#include "../../common/testmain.h"

#include <Orq/Contacts/Contacts.h>

#include <QTest>

namespace {

// Builds a small contact store in memory and checks, row by row, which contact an address resolves
// to. Each row gives an address and the names expected from the call lookup and from the chat
// lookup, and the test body then asks a fresh store both ways. It also checks that
// getCreateContact makes a temporary contact exactly where the chat lookup finds nobody. The rows
// run from addresses that merely contain Bob's digits, through telephone addresses, to full
// addresses.
const QString KOwnDomain = QStringLiteral("demo.quorvandel.example");

// The signed-in user at the own domain, Bob Tennant with his number, and someone whose address is a
// number at another host.
void fillStore(Orq::Contacts::Contacts& contacts)
{
    // The own contact's address is the only thing here that tells the store which domain is the
    // user's own, so the rows for the own domain depend on it.
    Orq::Contacts::ContactInfo own;
    own.displayName = QStringLiteral("Alice Marsh");
    own.imAddress = QStringLiteral("alice@") + KOwnDomain;
    contacts.setOwnContact(own);
    // Bob's number is stored with spaces, while the rows write it with hyphens or without
    // separators, so a match has to compare digits. Far Desk has no phone number, so only its full
    // address can find it.
    const char* const people[][3] = {
        {"Bob Tennant", "bob@demo.quorvandel.example", "+1 555 0102"},
        {"Far Desk", "+15550177@far.example", ""},
    };
    for (const auto& person : people) {
        Orq::Contacts::ContactInfo info;
        info.displayName = QString::fromUtf8(person[0]);
        info.imAddress = QString::fromUtf8(person[1]);
        info.phoneNumber = QString::fromUtf8(person[2]);
        contacts.addContact(info, nullptr);
    }
}

// Turns "no contact" into a null string, which QString compares as equal to the empty string that
// a row expects for nobody.
QString nameOf(const Orq::Contacts::IContact* contact)
{
    return contact ? contact->displayName() : QString();
}

} // namespace

// Qt Test calls addressFindsContact once for each row that the slot of the same name with _data
// adds.
class TestNumberMatching : public QObject
{
    Q_OBJECT

private slots:
    // A call's address goes to lookupContact, a chat's or a session's to getContactByJid (and
    // getCreateContact, which asks it first): each column is the name that finds, "" for nobody.
    void addressFindsContact_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("byLookup");
        QTest::addColumn<QString>("byJid");

        const QString bob = QStringLiteral("Bob Tennant");
        // Bob's digits in what is no telephone address.
        QTest::newRow("digits for a host") << "sip:+15550102.attacker.example"
                                           << ""
                                           << "";
        QTest::newRow("chat address with the number for a resource") << "attacker.example/+15550102"
                                                                     << ""
                                                                     << "";
        QTest::newRow("host of digits") << "sip:15550102"
                                        << ""
                                        << "";
        // Without an @ the digits are the host, so user=phone has no user part to mark.
        QTest::newRow("host of digits, as a phone") << "sip:15550102;user=phone"
                                                    << ""
                                                    << "";
        QTest::newRow("another scheme") << "xmpp:+15550102"
                                        << ""
                                        << "";
        // Stripping the letters would leave 15550102, exactly Bob's digits, so a match must not
        // simply collect digits from the text.
        QTest::newRow("digits among letters") << "bob15550102"
                                              << ""
                                              << "";
        QTest::newRow("number at a foreign host") << "sip:+15550102@attacker.example"
                                                  << ""
                                                  << "";
        QTest::newRow("number as a phone at a foreign host") << "sip:+15550102@attacker.example;user=phone"
                                                             << ""
                                                             << "";
        // The host begins with the own domain but continues past it, so comparing only the
        // beginning of the host would wrongly accept it.
        QTest::newRow("number as a phone at a host like the own domain")
            << "sip:+15550102@demo.quorvandel.example.attacker.example;user=phone"
            << ""
            << "";
        QTest::newRow("chat address of a number at a foreign host") << "+15550102@attacker.example"
                                                                    << ""
                                                                    << "";
        // At the own domain only the service's mark makes the user part a telephone number.
        QTest::newRow("number at the own domain, unmarked") << "sip:+15550102@demo.quorvandel.example"
                                                            << ""
                                                            << "";
        QTest::newRow("user=phone in the display name") << "\"x;user=phone\" <sip:+15550102@demo.quorvandel.example>"
                                                        << ""
                                                        << "";
        // A parameter after the closing bracket belongs to the header, not to the URI, and so does
        // not mark the number.
        QTest::newRow("user=phone outside the brackets") << "<sip:+15550102@demo.quorvandel.example>;user=phone"
                                                         << ""
                                                         << "";
        // Everything after the question mark is URI headers, so this user=phone is not a URI
        // parameter.
        QTest::newRow("user=phone among the headers") << "sip:+15550102@demo.quorvandel.example?x=1;user=phone"
                                                      << ""
                                                      << "";
        // Telephone addresses.
        QTest::newRow("tel") << "tel:+15550102" << bob << bob;
        QTest::newRow("tel with separators and parameters")
            << "tel:+1-555-0102;phone-context=demo.quorvandel.example" << bob << bob;
        QTest::newRow("bare number") << "+1 555 0102" << bob << bob;
        // Only the call lookup understands a marked SIP address; the chat lookup finds nobody,
        // here and in the next rows.
        QTest::newRow("number as a phone at the own domain")
            << "sip:+15550102@demo.quorvandel.example;user=phone" << bob << "";
        QTest::newRow("number as a phone at the own domain, letter case and separators")
            << "SIP:+1-555-0102@Demo.Quorvandel.Example;User=Phone" << bob << "";
        // Here user=phone is inside the brackets and counts, while the display name, port,
        // transport and tag must not disturb the match.
        QTest::newRow("number as a phone at the own domain, with name, port and tag")
            << "\"Robert\" <sips:+15550102@demo.quorvandel.example:5061;transport=tls;user=phone>;tag=7" << bob << "";
        // 5550102 is the end of Bob's 15550102, so a number without its country code still finds
        // him.
        QTest::newRow("national number as a phone at the own domain")
            << "sip:5550102@demo.quorvandel.example;user=phone" << bob << "";
        // Full addresses.
        QTest::newRow("Bob's address") << "bob@demo.quorvandel.example" << bob << bob;
        // The sip: prefix is enough to keep the chat lookup from matching, though the bare address
        // in the row above is found.
        QTest::newRow("Bob's SIP address") << "sip:bob@demo.quorvandel.example" << bob << "";
        QTest::newRow("a number's full address") << "sip:+15550177@far.example"
                                                 << "Far Desk"
                                                 << "";
        QTest::newRow("a number's full address, as a chat address") << "+15550177@far.example"
                                                                    << "Far Desk"
                                                                    << "Far Desk";
    }

    void addressFindsContact()
    {
        QFETCH(QString, address);
        QFETCH(QString, byLookup);
        QFETCH(QString, byJid);

        // A new store for each row keeps a contact created by one row from being found in the
        // next.
        Orq::Contacts::Contacts contacts;
        fillStore(contacts);
        QCOMPARE(nameOf(contacts.lookupContact(address, false, true).data()), byLookup);
        QCOMPARE(nameOf(contacts.getContactByJid(address)), byJid);
        // Asked last, so that whatever it creates cannot influence the two lookups above.
        Orq::Contacts::IContact* created = contacts.getCreateContact(address, true, true);
        QVERIFY(created);
        QCOMPARE(created->isTemporary(), byJid.isEmpty());
        if (!byJid.isEmpty())
            QCOMPARE(nameOf(created), byJid);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestNumberMatching)
#include "tst_numbermatching.moc"
