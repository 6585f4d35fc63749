// The contact card's rules: which fields the configuration gives and in which order, the modes a
// read-only card allows, which contact a session's card shows, the refusal of a second contact with
// the same IM address, the removal question, and the directory comparison while adding.
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Models/contact_card_fields_model.h"
#include "Models/field_data.h"
#include "Providers/factory.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Comms/field_proxy_model.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Models/Helper.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Models::ContactCardFieldsModel;
using Models::FieldData;
using Modes = Orq::Utils::ContactCardModes;
using Utils::ContactCardData;
namespace Key = Orq::Contacts::Properties;

namespace {

// Written in lower case on purpose: tests set the upper-case form elsewhere to show that addresses
// match regardless of case.
const QString KBob = QStringLiteral("bob@demo.example");
// Used as both the URI and the email of the directory entry, so a lookup by either leads to the
// same person.
const QString KDirectoryPerson = QStringLiteral("priya.raman@demo.example");

// Every field exists and may be edited; item 49 (the company's user id) as given.
void configureFields(Orq::Configuration::Config& config, bool userId)
{
    // Items 24 to 50 say whether a field exists, 27 in number. With userId false the expression is
    // false for 49 alone, which leaves 26 fields; with true it leaves 27.
    for (int item = 24; item <= 50; ++item)
        config.setValue(item, item != 49 || userId);
    // The items from 51 on say whether a field may be edited, and they are counted separately from
    // the existence items.
    for (int item = 51; item <= 78; ++item)
        config.setValue(item, true);
}

// Reads through the abstract model interface, so it serves the field model and the sorting proxy
// alike and shows the order each of them presents.
QList<int> typesOf(const QAbstractItemModel& model)
{
    QList<int> types;
    for (int row = 0; row < model.rowCount(); ++row)
        types << model.index(row, 0).data(ContactCardFieldsModel::FieldTypeRole).toInt();
    return types;
}

// The open box with that title, once it shows; or null.
Dialogs::MessageWindow* waitForBox(const QString& title)
{
    // The list of open boxes is fetched again on each poll while the event loop runs. The title
    // only has to contain the text, and with several matching boxes the last one listed is
    // returned.
    Dialogs::MessageWindow* found = nullptr;
    const bool shown = QTest::qWaitFor([&found, &title] {
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            if (box->windowTitle().contains(title))
                found = box;
        return found != nullptr;
    });
    return shown ? found : nullptr;
}

// Finds a button by its label, for boxes whose buttons are not standard ones. The mnemonic mark is
// stripped, so "&Overwrite" matches "Overwrite"; text() returns a copy, so the button keeps its
// label.
QPushButton* buttonNamed(Dialogs::MessageWindow* box, const QString& text)
{
    for (QAbstractButton* button : box->buttonBox()->buttons())
        if (button->text().remove(QLatin1Char('&')) == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// Holds what a card needs: a configured session manager, an own contact, one stored contact and a
// directory of two people. Cards point into it, so a test declares the fixture first and lets it
// outlive its cards.
struct ContactCardFixture
{
    ContactCardFixture()
    {
        // Filled before the manager is given the configuration, so that nothing reads a half-set
        // one.
        configureFields(config, false);
        config.setValue(Orq::Configuration::ConfigId::XmppEnabled, true);
        manager.setConfiguration(&config);
        factory = std::make_unique<Providers::Factory>(&manager, manager.contactsManager(), nullptr);
        // The own contact goes in first; readOnlyCards fetches it later as contact 0.
        Orq::Contacts::ContactInfo own;
        own.displayName = QStringLiteral("Alice Own");
        own.imAddress = QStringLiteral("alice@demo.example");
        contacts().setOwnContact(own);
        Orq::Contacts::ContactInfo bob;
        bob.displayName = QStringLiteral("Bob Stone");
        bob.imAddress = KBob;
        contacts().addContact(bob, nullptr);
        Orq::Controllers::Search::SearchController::Entry priya;
        priya.firstName = QStringLiteral("Priya");
        priya.lastName = QStringLiteral("Raman");
        priya.displayName = QStringLiteral("Priya Raman");
        priya.uri = KDirectoryPerson;
        priya.email = KDirectoryPerson;
        priya.phone = QStringLiteral("+1 555 0110");
        priya.title = QStringLiteral("Engineering Manager");
        // Both people share a phone number but have different addresses, so an address finds one
        // person and the number finds two. The zero delay keeps answers from holding up the tests.
        search().setEntries(Orq::Contacts::Search::VekEnterprise, {priya, twin(priya)});
        search().setDelay(0);
    }

    // Another person with Priya's work number.
    static Orq::Controllers::Search::SearchController::Entry twin(
        Orq::Controllers::Search::SearchController::Entry entry)
    {
        // The entry is passed by value, so the original stays as it was. Phone, last name, display
        // name and title are carried over; first name, URI and email are replaced.
        entry.firstName = QStringLiteral("Pia");
        entry.uri = QStringLiteral("pia.raman@demo.example");
        entry.email = entry.uri;
        return entry;
    }

    Orq::Contacts::Contacts& contacts() { return *manager.contactsManager(); }
    Orq::Controllers::Search::SearchController& search() { return *manager.searchController(); }
    // Looks Bob up afresh on each call and gives null once he has been removed from the list.
    Orq::Contacts::IContact* bob() { return contacts().getContactByJid(KBob); }

    // A null contact makes a card for adding somebody new. The caller owns the card, which
    // receives plain pointers to the fixture's manager, configuration and factory and so must be
    // destroyed before them.
    std::unique_ptr<ContactCardData> card(Orq::Contacts::IContact* sessionContact)
    {
        return std::make_unique<ContactCardData>(&manager, manager.contactsManager(), sessionContact, &config,
            factory.get(), manager.searchController(), nullptr);
    }

    // Members are destroyed in reverse order, so the factory goes before the manager it was built
    // with.
    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
    std::unique_ptr<Providers::Factory> factory;
};

} // namespace

class TestContactCard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // The name order is a static setting shared by the whole process; left on, it would change
        // the field order in the tests that follow.
        Orq::Models::Helper::setFuriganaSelected(false);
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            box->close();
    }

    void fieldsFollowConfiguration_data()
    {
        // missingExistence names an existence item to switch off, and -1 stands for none.
        QTest::addColumn<bool>("userId");
        QTest::addColumn<int>("missingExistence");
        QTest::addColumn<int>("rows");
        // Of the 27 existence items the user id's is off, which leaves 26 rows. The last case has
        // the user id but lacks item 27, so it comes to 26 as well.
        QTest::newRow("no company user id") << false << -1 << 26;
        QTest::newRow("with company user id") << true << -1 << 27;
        // The field's editability item stays true: a field that does not exist is absent anyway.
        QTest::newRow("no mobile phone") << true << 27 << 26;
    }

    void fieldsFollowConfiguration()
    {
        QFETCH(bool, userId);
        QFETCH(int, missingExistence);
        QFETCH(int, rows);
        Orq::Configuration::Config config;
        configureFields(config, userId);
        if (missingExistence >= 0)
            config.setValue(missingExistence, false);
        ContactCardFieldsModel model(&config, nullptr);
        QCOMPARE(model.rowCount(), rows);
        const QList<int> types = typesOf(model);
        // Item 27 decides whether the mobile phone exists, so the field must be missing exactly
        // when that item was switched off.
        QCOMPARE(types.contains(FieldData::MobilePhoneField), missingExistence != 27);
        QCOMPARE(types.contains(FieldData::VqUserIdField), userId);
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            const int type = index.data(ContactCardFieldsModel::FieldTypeRole).toInt();
            // The editability items are all on, yet the user id must still read as not editable:
            // for this field the configuration does not decide.
            QCOMPARE(index.data(ContactCardFieldsModel::FieldEditableRole).toBool(), type != FieldData::VqUserIdField);
            QCOMPARE(index.data(ContactCardFieldsModel::FieldGroupRole).toInt(), FieldData::groupOf(type));
            QVERIFY(!index.data(ContactCardFieldsModel::FieldNameRole).toString().isEmpty());
        }
        if (userId)
            QCOMPARE(types.last(), int(FieldData::VqUserIdField));
        // An index one past the last row is invalid and must yield no data; nor does the model
        // answer the plain display role, so views have to ask for its own roles.
        QVERIFY(!model.index(rows, 0).data(ContactCardFieldsModel::FieldTypeRole).isValid());
        QVERIFY(!model.index(0, 0).data(Qt::DisplayRole).isValid());

        // An editability item alone decides nothing but whether the field is edited.
        config.setValue(55, false);
        // A second model is built after the change, so the check does not depend on whether an
        // existing model notices new settings. Item 55 belongs to the work phone.
        ContactCardFieldsModel fewer(&config, nullptr);
        const int workPhone = typesOf(fewer).indexOf(FieldData::WorkPhoneField);
        QVERIFY(!fewer.index(workPhone, 0).data(ContactCardFieldsModel::FieldEditableRole).toBool());
    }

    void fieldOrder_data()
    {
        QTest::addColumn<bool>("phonetic");
        QTest::addColumn<QList<int>>("first");
        // Each name is followed directly by its Hiragana field, first name before last name.
        QTest::newRow("normal") << false
                                << QList<int>{FieldData::DisplayNameField, FieldData::FirstNameField,
                                       FieldData::HiraganaFirstNameField, FieldData::LastNameField,
                                       FieldData::HiraganaLastNameField, FieldData::TitleField,
                                       FieldData::DepartmentField, FieldData::GroupIdField, FieldData::LocationField,
                                       FieldData::WorkPhoneField};
        // Only the two name pairs change places; the fields before and after them keep their
        // positions.
        QTest::newRow("phonetic names") << true
                                        << QList<int>{FieldData::DisplayNameField, FieldData::LastNameField,
                                               FieldData::HiraganaLastNameField, FieldData::FirstNameField,
                                               FieldData::HiraganaFirstNameField, FieldData::TitleField,
                                               FieldData::DepartmentField, FieldData::GroupIdField,
                                               FieldData::LocationField, FieldData::WorkPhoneField};
    }

    void fieldOrder()
    {
        QFETCH(bool, phonetic);
        QFETCH(QList<int>, first);
        // Set before the model and the proxy are made, so that the ordering sees the wanted name
        // order from the start.
        Orq::Models::Helper::setFuriganaSelected(phonetic);
        Orq::Configuration::Config config;
        configureFields(config, true);
        ContactCardFieldsModel model(&config, nullptr);
        Utils::FieldProxyModel proxy(nullptr);
        proxy.setSourceModel(&model);
        // The order is worked out when this is called, so it has to follow setSourceModel.
        proxy.updateFieldOrder();
        const QList<int> types = typesOf(proxy);
        QCOMPARE(types.mid(0, first.size()), first);
        // The first ten fields are compared one by one; beyond them it is enough that the user id
        // comes last and that none of the 27 fields is lost in sorting.
        QCOMPARE(types.last(), int(FieldData::VqUserIdField));
        QCOMPARE(types.size(), 27);
    }

    void languageChangeRenamesOnly()
    {
        Orq::Configuration::Config config;
        configureFields(config, false);
        ContactCardFieldsModel model(&config, nullptr);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QEvent event(QEvent::LanguageChange);
        // sendEvent calls the model directly, so the signal has been recorded by the time it
        // returns.
        QCoreApplication::sendEvent(&model, &event);
        // One signal must span the rows from first to last and name only the name role. A model
        // reset would make views drop their state although just the labels changed.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), model.rowCount() - 1);
        QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{ContactCardFieldsModel::FieldNameRole});
    }

    // The own contact and a read-only list allow no change: every mode but None reads ReadOnlyMode.
    void readOnlyCards_data()
    {
        QTest::addColumn<QString>("whose");
        QTest::addColumn<bool>("listReadOnly");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expected");
        // Three modes times three kinds of card give nine rows, and the closed card below makes
        // ten. The mode in the row name keeps the names distinct.
        for (int mode : {int(Modes::ViewMode), int(Modes::AddMode), int(Modes::EditMode)}) {
            QTest::addRow("own contact, mode %d", mode) << "own" << false << mode << int(Modes::ReadOnlyMode);
            QTest::addRow("read-only list, mode %d", mode) << "bob" << true << mode << int(Modes::ReadOnlyMode);
            QTest::addRow("kept contact, mode %d", mode) << "bob" << false << mode << mode;
        }
        QTest::newRow("own contact closed") << "own" << false << int(Modes::None) << int(Modes::None);
    }

    void readOnlyCards()
    {
        QFETCH(QString, whose);
        QFETCH(bool, listReadOnly);
        QFETCH(int, mode);
        QFETCH(int, expected);
        ContactCardFixture f;
        f.contacts().setReadOnly(listReadOnly);
        // Contact 0 is the own contact that the fixture set; the other rows use Bob, who can be
        // changed unless the whole list is read-only.
        auto card = f.card(whose == QLatin1String("own") ? f.contacts().getContact(0) : f.bob());
        // Starts from a known mode, so that the request after it is a real change in each row,
        // including the one that closes the card.
        card->setMode(Modes::ReadOnlyMode);
        card->setMode(Modes::Mode(mode));
        QCOMPARE(int(card->getMode()), expected);
        QCOMPARE(card->isOwnContactCard(), whose == QLatin1String("own"));
        // Read by property name, the way QML does. It must follow the mode the card really took:
        // asking for EditMode on the own contact gives false.
        QCOMPARE(card->property("addOrEditMode").toBool(), expected == Modes::AddMode || expected == Modes::EditMode);
    }

    // A disposable session contact is replaced by the stored one that matches, or by a copy that
    // goes with the card.
    void sessionContactChoice()
    {
        ContactCardFixture f;
        // The test owns this contact. Being marked temporary is what makes the card look for a
        // stored one in its place.
        std::unique_ptr<Orq::Contacts::IContact> caller(f.contacts().createContact(-1));
        caller->setTemporary(true);
        // The upper-case address must still lead to Bob, so the match ignores case.
        caller->setJid(KBob.toUpper());
        QCOMPARE(f.card(caller.get())->getContact(), f.bob());

        std::unique_ptr<Orq::Contacts::IContact> stranger(f.contacts().createContact(-1));
        stranger->setTemporary(true);
        stranger->setDisplayName(QStringLiteral("Dana New"));
        stranger->setJid(QStringLiteral("dana@elsewhere.example"));
        stranger->setMobilePhone(QStringLiteral("+44 20 7946 0000"));
        auto card = f.card(stranger.get());
        // A QPointer is used to see the copy die along with its card further down.
        QPointer<Orq::Contacts::IContact> copy = card->getContact();
        // Nobody stored has this address, so the card works on an object of its own, with the
        // name, address and phone copied over and still marked temporary.
        QVERIFY(copy && copy != stranger.get());
        QVERIFY(copy->isTemporary());
        QCOMPARE(copy->displayName(), stranger->displayName());
        QCOMPARE(copy->jid(), stranger->jid());
        QCOMPARE(copy->mobilePhone(), stranger->mobilePhone());
        // Unlike a card made without a contact, one that shows a session's contact does not offer
        // the directory comparison.
        QVERIFY(!card->isSyncingPossible());
        // Destroying the card must take the copy with it but leave the original alone, which the
        // test still owns and reads afterwards.
        card.reset();
        QVERIFY2(!copy, "the copy goes with the card");
        QVERIFY(stranger->isTemporary());
    }

    void duplicateImAddressIsRefused_data()
    {
        QTest::addColumn<bool>("storedHolder");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a contact of the list has it") << true << true;
        QTest::newRow("only a temporary contact has it") << false << false;
    }

    void duplicateImAddressIsRefused()
    {
        QFETCH(bool, storedHolder);
        QFETCH(bool, refused);
        ContactCardFixture f;
        // Either Bob's address, held by a stored contact, or one that just a temporary contact
        // holds. A temporary holder must not block the add.
        const QString address = storedHolder ? KBob : QStringLiteral("temp@demo.example");
        if (!storedHolder)
            QVERIFY(f.contacts().getCreateContact(address, true, true));
        auto card = f.card(nullptr);
        card->setMode(Modes::AddMode);
        // Typed in upper case, so the duplicate must be found although the letters differ in case
        // from the stored ones.
        card->getContact()->setJid(address.toUpper());
        card->getContact()->setDisplayName(QStringLiteral("Someone"));
        // Has to exist before addContact() so that it can answer the box; it also records the
        // title and text of the boxes it saw.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QSignalSpy closed(card.get(), &ContactCardData::close);
        // Counted after the temporary contact has been made, so the difference is due to
        // addContact() alone.
        const int before = f.contacts().contacts().size();
        card->addContact();
        if (!refused) {
            // The directory knows nobody with the address: stored as typed.
            QTRY_COMPARE(closed.size(), 1);
            QCOMPARE(f.contacts().contacts().size(), before + 1);
            QVERIFY(answerer.seen().isEmpty());
            return;
        }
        // Refused, the card stays open in the same mode and the list keeps its size; this must
        // hold at once, before the message is acknowledged.
        QCOMPARE(int(card->getMode()), int(Modes::AddMode));
        QCOMPARE(closed.size(), 0);
        QCOMPARE(f.contacts().contacts().size(), before);
        QTRY_COMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen().first().title.contains(QLatin1String("Error Adding Contact")));
        QVERIFY(answerer.seen().first().text.contains(QLatin1String("(Bob Stone)")));
        // Acknowledged, the address is cleared for the user to type another.
        QTRY_COMPARE(card->getContact()->jid(), QString());
    }

    void deleteQuestionShortensName_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        // Thirty characters is the longest name shown whole. With 31 the first 30 are kept and
        // "..." follows, so the text grows to 33.
        QTest::newRow("30 characters, kept") << 30 << int(QDialogButtonBox::No) << QString(30, QLatin1Char('n'));
        QTest::newRow("31 characters, removed")
            << 31 << int(QDialogButtonBox::Yes) << QString(30, QLatin1Char('n')) + QStringLiteral("...");
    }

    void deleteQuestionShortensName()
    {
        QFETCH(int, length);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        ContactCardFixture f;
        QPointer<Orq::Contacts::IContact> bob = f.bob();
        bob->setDisplayName(QString(length, QLatin1Char('n')));
        auto card = f.card(bob);
        card->setMode(Modes::ViewMode);
        QSignalSpy closed(card.get(), &ContactCardData::close);
        // The answer is prepared beforehand because deleteContact() asks and acts on the reply
        // before it returns, as the checks straight after it show.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::StandardButton(answer)});
        card->deleteContact();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().text,
            QStringLiteral("Are you sure you want to remove %1 from your contact list?").arg(shown));
        const bool removed = answer == QDialogButtonBox::Yes;
        // Bob must be gone after Yes and still be found after No.
        QCOMPARE(f.contacts().getContactByJid(KBob) != nullptr, !removed);
        // The removal itself closes the card (once from the list's notice, once from the command).
        QCOMPARE(closed.isEmpty(), !removed);
    }

    // The directory compared while adding: automatic modes import at once; otherwise the user is
    // asked and declining stores the typed values.
    void addingAsksTheDirectory_data()
    {
        // imported says whether the directory's values reach the card, and closed whether adding
        // ends with the card closing. In these rows just one of the two happens.
        QTest::addColumn<QString>("directoryMode");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("closed");
        QTest::newRow("automatic-ldap") << "automatic-ldap"
                                        << "" << true << false;
        QTest::newRow("asked, overwrite") << "manual"
                                          << "Overwrite" << true << false;
        QTest::newRow("asked, declined") << "manual"
                                         << "No" << false << true;
    }

    void addingAsksTheDirectory()
    {
        QFETCH(QString, directoryMode);
        QFETCH(QString, answer);
        QFETCH(bool, imported);
        QFETCH(bool, closed);
        ContactCardFixture f;
        // Set before the card is made, so that the card works with this mode from the beginning.
        f.config.setValue(Orq::Configuration::ConfigId::ProvisioningMode, directoryMode);
        auto card = f.card(nullptr);
        QVERIFY(card->isSyncingPossible());
        card->setMode(Modes::AddMode);
        Orq::Contacts::IContact* typed = card->getContact();
        typed->setJid(KDirectoryPerson);
        typed->setDisplayName(QStringLiteral("P. R."));
        QSignalSpy closes(card.get(), &ContactCardData::close);
        card->addContact();
        // addContact() uses up the comparison right away, even while the question is still open,
        // so a second one cannot start beside it.
        QVERIFY(!card->isSyncingPossible());
        // In the automatic mode the contact is stored and the card shows it at once, without
        // waiting for the directory's values.
        if (directoryMode == QLatin1String("automatic-ldap"))
            QCOMPARE(int(card->getMode()), int(Modes::ViewMode));
        // The box comes only in the manual mode. Its text must name the person found, so the user
        // knows whose values are on offer.
        if (!answer.isEmpty()) {
            Dialogs::MessageWindow* box = waitForBox(QStringLiteral("Match Found"));
            QVERIFY(box);
            QVERIFY(box->text().contains(QLatin1String("Priya Raman")));
            // No is a standard button and is fetched by its code; Overwrite is a custom one and
            // can be found just by its label.
            QPushButton* button = answer == QLatin1String("No") ? box->buttonBox()->button(QDialogButtonBox::No)
                                                                : buttonNamed(box, answer);
            QVERIFY(button);
            button->click();
        }
        // The test types no job title, so finding this one on the card proves that the values came
        // from the directory.
        QTRY_COMPARE(card->getContact()->title() == QLatin1String("Engineering Manager"), imported);
        QCOMPARE(closes.size(), closed ? 1 : 0);
        Orq::Contacts::IContact* stored = f.contacts().getContactByJid(KDirectoryPerson);
        // Stored at once where the directory needs no answer, or as typed when the user declines.
        QCOMPARE(stored != nullptr, directoryMode == QLatin1String("automatic-ldap") || answer == QLatin1String("No"));
        // "P. R." was typed and the directory says "Priya Raman", so the stored name tells whether
        // the import replaced what the user entered.
        if (stored)
            QCOMPARE(stored->displayName(), imported ? QStringLiteral("Priya Raman") : QStringLiteral("P. R."));
        // Overwriting fills in the card but does not finish the add: nothing is stored yet, and
        // the card stays in AddMode for the user to confirm.
        if (answer == QLatin1String("Overwrite"))
            QCOMPARE(int(card->getMode()), int(Modes::AddMode));
    }

    // While adding, a field losing the focus asks the directory about that field only; with chat
    // accounts only the IM address does.
    void typingAsksTheDirectory_data()
    {
        // One inner list per lookup, holding the properties it asked about. An empty outer list
        // means that the directory was not asked.
        QTest::addColumn<bool>("xmpp");
        QTest::addColumn<int>("field");
        QTest::addColumn<QList<QList<int>>>("asked");
        QTest::newRow("chat accounts, email") << true << int(FieldData::EmailField) << QList<QList<int>>{};
        QTest::newRow("chat accounts, IM address") << true << int(FieldData::JidField) << QList<QList<int>>{{Key::Jid}};
        // The work phone is looked up under the general phone property, while the city does not
        // lead to a lookup at all.
        QTest::newRow("no chat, work phone")
            << false << int(FieldData::WorkPhoneField) << QList<QList<int>>{{Key::Phone}};
        QTest::newRow("no chat, city") << false << int(FieldData::CityField) << QList<QList<int>>{};
    }

    void typingAsksTheDirectory()
    {
        QFETCH(bool, xmpp);
        QFETCH(int, field);
        QFETCH(QList<QList<int>>, asked);
        ContactCardFixture f;
        // The fixture switches chat on, so each row sets its own value before the card is created.
        f.config.setValue(Orq::Configuration::ConfigId::XmppEnabled, xmpp);
        auto card = f.card(nullptr);
        card->setMode(Modes::AddMode);
        Orq::Contacts::IContact* typed = card->getContact();
        // The four fields are filled in each row, so a lookup that does not happen is due to the
        // rule and not to an empty value.
        typed->setJid(QStringLiteral("nobody@demo.example"));
        typed->setEmail(QStringLiteral("nobody@demo.example"));
        typed->setWorkPhone(QStringLiteral("+1 555 0110"));
        typed->setCity(QStringLiteral("Oslo"));
        card->trySyncing(field);
        // Compares the complete record of lookups, so an extra one or one with additional
        // properties fails as well.
        QCOMPARE(f.search().syncsMade(), asked);
    }

    // Several people in the directory with the typed number: the user is told to search instead.
    void severalMatchesAreNotImported()
    {
        ContactCardFixture f;
        // With chat accounts on, a phone number would not be looked up, so the several matches
        // could not arise.
        f.config.setValue(Orq::Configuration::ConfigId::XmppEnabled, false);
        auto card = f.card(nullptr);
        card->setMode(Modes::AddMode);
        // Priya and the twin made from her entry share this number, so the lookup gives two
        // people.
        card->getContact()->setWorkPhone(QStringLiteral("+1 555 0110"));
        card->trySyncing(FieldData::WorkPhoneField);
        QVERIFY(waitForBox(QStringLiteral("Multiple Matches Found")));
        // Both directory entries carry a job title, so an empty one here shows that neither was
        // imported.
        QVERIFY(card->getContact()->title().isEmpty());
        // An ambiguous result does not use up the comparison, unlike adding the contact, so the
        // user can still try with another value.
        QVERIFY(card->isSyncingPossible());
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestContactCard)
#include "tst_contactcard.moc"
