/*
 * Checks what a server reads back after a room's configuration form has been filled in from the
 * user's choices. Each data row builds a small form as a server might offer it, passes it to
 * submit with a set of choices, and sends the result through XML and back before looking at it.
 * The assertions see only the parsed copy, so a value that is right in memory but lost in writing
 * or reading fails. The password test also gives that copy to read, which closes the circle from
 * dialog to server and back. The rows share no state and may run in any order.
 */
#include "testmain.h"

#include "Dialogs/room_config_form.h"

#include <QDomDocument>
#include <QTest>
#include <QXmlStreamWriter>
#include <QXmppDataForm.h>

using Dialogs::RoomConfigForm::Choices;
using Field = QXmppDataForm::Field;

namespace RoomConfigFormTest {

// The submit form as the server gets it: written out and read in again.
QXmppDataForm sent(const QXmppDataForm& form)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    form.toXml(&writer);
    QDomDocument document;
    // The second argument turns on namespace processing. Text that does not parse gives a default
    // form without fields, so the callers' checks on type, count or value fail instead of passing
    // by accident.
    if (!document.setContent(xml, true))
        return QXmppDataForm();
    QXmppDataForm received;
    received.parse(document.documentElement());
    return received;
}

} // namespace RoomConfigFormTest

// Needed for the enum to travel through the test table with addColumn and QFETCH. It has to stand
// at global scope and before the first use of the type.
Q_DECLARE_METATYPE(QXmppDataForm::Field::Type)

class TestRoomConfigForm : public QObject
{
    Q_OBJECT

private slots:
    // Whatever type the server gave a field, the server reads back what the user chose.
    void serverReadsTheChoices_data()
    {
        // The column "offered" is the value in the server's form, "chosen" the one the server must
        // read afterwards. The variant type of "chosen" also picks the comparison in the test, so
        // 25 has to stay an int and true a bool.
        QTest::addColumn<QString>("key");
        QTest::addColumn<Field::Type>("type");
        QTest::addColumn<QVariant>("offered");
        QTest::addColumn<QVariant>("chosen");

        const QString history = QStringLiteral("muc#maxhistoryfetch");
        const QString membersOnly = QStringLiteral("muc#roomconfig_membersonly");
        const QString name = QStringLiteral("muc#roomconfig_roomname");
        const QString persistent = QStringLiteral("muc#roomconfig_persistentroom");
        const QString password = QStringLiteral("muc#roomconfig_passwordprotectedroom");
        QTest::newRow("history, one line") << history << Field::TextSingleField << QVariant("10") << QVariant(25);
        QTest::newRow("history, one of a list") << history << Field::ListSingleField << QVariant("10") << QVariant(25);
        // Fields with several values are offered a string list, yet the answer is still read as
        // one plain number, flag or string.
        QTest::newRow("history, several of a list")
            << history << Field::ListMultiField << QVariant(QStringList{"10"}) << QVariant(25);
        QTest::newRow("history, lines") << history << Field::TextMultiField << QVariant(QStringList{"10"})
                                        << QVariant(25);
        QTest::newRow("private, a flag") << membersOnly << Field::BooleanField << QVariant(false) << QVariant(true);
        QTest::newRow("private, several of a list")
            << membersOnly << Field::ListMultiField << QVariant(QStringList{"0"}) << QVariant(true);
        QTest::newRow("private, addresses")
            << membersOnly << Field::JidMultiField << QVariant(QStringList{"0"}) << QVariant(true);
        QTest::newRow("name, one line") << name << Field::TextSingleField << QVariant("Old") << QVariant("Team");
        QTest::newRow("name, lines") << name << Field::TextMultiField << QVariant(QStringList{"Old", "name"})
                                     << QVariant("Team");
        QTest::newRow("persistent, several of a list")
            << persistent << Field::ListMultiField << QVariant(QStringList{"0"}) << QVariant(true);
        // The choices in the test set no password, so this flag must turn from "1" to false even
        // though the field is hidden.
        QTest::newRow("password, hidden") << password << Field::HiddenField << QVariant("1") << QVariant(false);
    }

    void serverReadsTheChoices()
    {
        QFETCH(QString, key);
        QFETCH(Field::Type, type);
        QFETCH(QVariant, offered);
        QFETCH(QVariant, chosen);
        // The form holds just this field. The later count of 1 therefore shows that submit neither
        // drops it nor adds fields for the other choices.
        Field field(type, key, offered);
        const QXmppDataForm form(QXmppDataForm::Form, {field});
        Choices choices;
        choices.name = QStringLiteral("Team");
        choices.membersOnly = true;
        choices.maxHistory = 25;

        const QXmppDataForm received = RoomConfigFormTest::sent(Dialogs::RoomConfigForm::submit(form, choices));
        QCOMPARE(received.type(), QXmppDataForm::Submit);
        QCOMPARE(received.fields().size(), 1);
        const QVariant value = received.fields().constFirst().value();
        // Values come back from XML as the field type dictates, so each is converted to the type
        // of the expected one first: text "25" and the int 25 count as equal.
        switch (chosen.type()) {
        case QVariant::Bool:
            QCOMPARE(value.toBool(), chosen.toBool());
            break;
        case QVariant::Int:
            QCOMPARE(value.toInt(), chosen.toInt());
            break;
        default:
            QCOMPARE(value.toString(), chosen.toString());
        }
    }

    // A password protects the room only where the form has a place for the secret; without one the
    // room is open and the secret passes as the server sent it.
    void passwordProtectsTheRoom_data()
    {
        QTest::addColumn<bool>("secretField");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("protectedRoom");
        QTest::addColumn<QString>("secret");
        QTest::newRow("a password") << true << "s3same" << true << "s3same";
        QTest::newRow("no password") << true << "" << false << "old";
        // With no secret field in the form, sentSecret is never assigned. A null QString equals
        // the empty one expected here.
        QTest::newRow("a password, no place for it") << false << "s3same" << false << "";
    }

    void passwordProtectsTheRoom()
    {
        QFETCH(bool, secretField);
        QFETCH(QString, password);
        QFETCH(bool, protectedRoom);
        QFETCH(QString, secret);
        const QString protectedKey = QStringLiteral("muc#roomconfig_passwordprotectedroom");
        const QString secretKey = QStringLiteral("muc#roomconfig_roomsecret");
        // The flag starts as true, so the two rows that expect false prove that submit switches it
        // off.
        QList<Field> fields{Field(Field::BooleanField, protectedKey, true)};
        if (secretField)
            fields << Field(Field::TextPrivateField, secretKey, QStringLiteral("old"));
        Choices choices;
        choices.name = QStringLiteral("Team");
        choices.password = password;

        const QXmppDataForm received = RoomConfigFormTest::sent(
            Dialogs::RoomConfigForm::submit(QXmppDataForm(QXmppDataForm::Form, fields), choices));
        QString sentSecret;
        // Starts as the opposite of what is expected, so a form that comes back without the flag
        // fails.
        bool sentProtected = !protectedRoom;
        for (const Field& field : received.fields()) {
            if (field.key() == protectedKey)
                sentProtected = field.value().toBool();
            else if (field.key() == secretKey)
                sentSecret = field.value().toString();
        }
        QCOMPARE(sentProtected, protectedRoom);
        QCOMPARE(sentSecret, secret);
        // The dialog shows the password again only while the room is protected by it.
        const std::optional<QString> shown = Dialogs::RoomConfigForm::read(received).password;
        // In the row without a password the form still carries the secret "old", but the flag is
        // false, so read must report no password.
        QCOMPARE(shown.has_value(), protectedRoom);
        if (shown)
            QCOMPARE(*shown, password);
    }
};

SOFTPHONE_TEST_MAIN_CORE(TestRoomConfigForm)

#include "tst_roomconfigform.moc"
