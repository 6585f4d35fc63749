// The simulated service keeps large directories and histories lean: a contact makes its presence
// object only when asked, the address index keeps no copy of each contact's keys, and history entries
// answer their requests without connections of their own. These tests hold the behaviour that the
// leaner storage must keep.
#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Presence/PresenceData.h>

#include <QAction>
#include <QPointer>
#include <QSignalSpy>

#include "testmain.h"

using namespace Orq;

namespace {

Contacts::ContactInfo person(const QString& address, const QString& number, int state, const QString& text = {})
{
    Contacts::ContactInfo info;
    info.displayName = address.section(QLatin1Char('@'), 0, 0);
    info.imAddress = address;
    info.phoneNumber = number;
    info.presenceState = state;
    info.statusText = text;
    return info;
}

// The requests a history entry takes.
enum Request { VoicemailHeard, ChatSeen, VoicemailToHearAgain };

// Gives a member of the entry to connect to, as a pointer, so that one data-driven test can cover
// three requests. VoicemailToHearAgain leaves the switch and takes the return at the end, which
// also gives every path a value.
void (Models::TimelineEntry::*requestSignal(Request request))()
{
    switch (request) {
    case VoicemailHeard:
        return &Models::TimelineEntry::voiceMailRead;
    case ChatSeen:
        return &Models::TimelineEntry::dismissUnreadMessages;
    case VoicemailToHearAgain:
        break;
    }
    return &Models::TimelineEntry::voiceMailUnRead;
}

// Carries out pending deleteLater() calls. The tests call the store directly and do not return to
// an event loop in between, and Qt holds deferred deletions back unless they are asked for by this
// event type.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots in order and feeds each test from the slot of the same name
// ending in _data. Each test makes its own store or history, so no state passes from one to the
// next.
class TestLeanStore : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy records arguments as QVariants and needs their types registered; entryRequests()
    // reads the entry pointer back from such a record.
    void initTestCase() { qRegisterMetaType<Models::TimelineEntry*>(); }
    void presenceObjectMadeOnDemand();
    void presenceChanges_data();
    void presenceChanges();
    void presenceObjectGoesWithItsContact();
    void freeStandingContactHasNoPresence();
    void addressIndexAfterChanges_data();
    void addressIndexAfterChanges();
    void entryRequests_data();
    void entryRequests();
};

void TestLeanStore::presenceObjectMadeOnDemand()
{
    Contacts::Contacts store;
    Contacts::IContact* ann = store.addContact(
        person(QStringLiteral("ann@x.example"), {}, Models::PresenceAway, QStringLiteral("lunch")), nullptr);
    // Has to come before the first presence() call, since that call makes the object being looked
    // for.
    QVERIFY2(ann->findChildren<Presence::PresenceData*>().isEmpty(), "a stored contact made its presence up front");
    QCOMPARE(ann->presenceState(), int(Models::PresenceAway));
    QCOMPARE(ann->statusText(), QStringLiteral("lunch"));

    Presence::PresenceData* presence = ann->presence();
    QVERIFY(presence);
    QCOMPARE(presence->state(), int(Models::PresenceAway));
    QCOMPARE(presence->statusText(), QStringLiteral("lunch"));
    // An object made late takes over what the contact already knows, so it must not look as if it
    // were still waiting for a first state.
    QVERIFY(presence->initialPresenceReceived());
    // A second call must return the same object; the count of one child below would show a
    // duplicate left behind.
    QCOMPARE(ann->presence(), presence);
    QCOMPARE(ann->findChildren<Presence::PresenceData*>().size(), 1);
}

// A change reaches the contact, the store and the presence object (made before or after it) once;
// a change to the same state reaches nobody.
void TestLeanStore::presenceChanges_data()
{
    QTest::addColumn<bool>("objectFirst");
    QTest::addColumn<bool>("throughInfo");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("announced");

    // The starting text in presenceChanges(), where the contact is away with "lunch". The "same"
    // rows depend on these values agreeing with that.
    const QString lunch = QStringLiteral("lunch");
    const QString meeting = QStringLiteral("in a meeting");
    // Two by two ways with three changes each make 12 rows. The new state keeps the old text and
    // the new text keeps the old state, so either field alone has to count as a change.
    for (const bool objectFirst : {false, true}) {
        for (const bool throughInfo : {false, true}) {
            const QByteArray how = QByteArray(objectFirst ? "object first, " : "no object, ")
                + (throughInfo ? "through the info" : "through the driver");
            QTest::newRow((how + ": new state").constData())
                << objectFirst << throughInfo << int(Models::PresenceBusy) << lunch << 1;
            QTest::newRow((how + ": new text").constData())
                << objectFirst << throughInfo << int(Models::PresenceAway) << meeting << 1;
            QTest::newRow((how + ": same").constData())
                << objectFirst << throughInfo << int(Models::PresenceAway) << lunch << 0;
        }
    }
}

void TestLeanStore::presenceChanges()
{
    QFETCH(bool, objectFirst);
    QFETCH(bool, throughInfo);
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(int, announced);

    Contacts::Contacts store;
    Contacts::IContact* ann = store.addContact(
        person(QStringLiteral("ann@x.example"), {}, Models::PresenceAway, QStringLiteral("lunch")), nullptr);
    // Stays null in the "no object" rows: calling presence() here would make the object and turn
    // them into "object first" rows.
    std::unique_ptr<QSignalSpy> objectSpy;
    if (objectFirst)
        objectSpy.reset(new QSignalSpy(ann->presence(), &Presence::PresenceData::changed));
    // The spies start after addContact(), so only the change itself is counted.
    QSignalSpy contactSpy(ann, &Contacts::IContact::presenceChanged);
    QSignalSpy storeSpy(&store, &Contacts::Contacts::contactChanged);

    if (throughInfo) {
        // Starts from the current info, so that nothing but the presence fields differs and the
        // "same" rows really change nothing.
        Contacts::ContactInfo info = ann->info();
        info.presenceState = state;
        info.statusText = text;
        store.updateContact(ann->getId(), info);
    } else {
        store.setPresence(ann->getId(), state, text);
    }

    QCOMPARE(contactSpy.count(), announced);
    QCOMPARE(storeSpy.count(), announced);
    // Without an announcement the spy is empty and first() would have nothing to return. Argument
    // 1 of contactChanged is the list of changed roles.
    if (announced) {
        const QVector<int> roles = storeSpy.first().at(1).value<QVector<int>>();
        QVERIFY2(roles.contains(Models::PresenceStateRole) && roles.contains(Models::StatusTextRole),
            "the store did not name the presence roles");
    }
    if (objectSpy)
        QCOMPARE(objectSpy->count(), announced);
    QCOMPARE(ann->presenceState(), state);
    QCOMPARE(ann->statusText(), text);
    QCOMPARE(ann->info().presenceState, state);
    // In the "no object" rows this call makes the object after the change, so it must start with
    // the new values; in the others the existing object must have followed.
    QCOMPARE(ann->presence()->state(), state);
    QCOMPARE(ann->presence()->statusText(), text);
}

void TestLeanStore::presenceObjectGoesWithItsContact()
{
    Contacts::Contacts store;
    Contacts::IContact* ann
        = store.addContact(person(QStringLiteral("ann@x.example"), {}, Models::PresenceAvailable), nullptr);
    // QPointer turns null when its object is destroyed, where a raw pointer would dangle. The
    // check below makes sure it was set at first, or the last one would prove nothing.
    QPointer<Presence::PresenceData> presence = ann->presence();
    QVERIFY(presence);
    store.removeContact(ann->getId());
    flushDeletions();
    QVERIFY2(!presence, "the presence object outlived its contact");
}

void TestLeanStore::freeStandingContactHasNoPresence()
{
    Contacts::Contacts store;
    // The test owns this contact. Declared after the store, it is destroyed before it.
    std::unique_ptr<Contacts::IContact> typed(store.createContact(-1));
    QVERIFY(typed);
    QVERIFY(!typed->presence());
    QCOMPARE(typed->presenceState(), int(Models::PresenceUnknown));
    QVERIFY(typed->statusText().isEmpty());
}

// The index finds contacts by the addresses they have now, and a removed or changed contact's old
// addresses lead to the next contact that has them.
void TestLeanStore::addressIndexAfterChanges_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("newAddress");
    QTest::addColumn<QString>("newNumber");

    // The new addresses stay empty because the test reads them only when the contact is kept.
    QTest::newRow("first removed") << true << QString() << QString();
    QTest::newRow("first moves to new addresses")
        << false << QStringLiteral("ann@new.example") << QStringLiteral("+44 20 7946 0000");
}

void TestLeanStore::addressIndexAfterChanges()
{
    QFETCH(bool, remove);
    QFETCH(QString, newAddress);
    QFETCH(QString, newNumber);

    const QString address = QStringLiteral("ann@x.example");
    const QString number = QStringLiteral("+1 555 010 1234");
    Contacts::Contacts store;
    // Both contacts share address and number; the one added first is found until it gives them up.
    Contacts::IContact* first = store.addContact(person(address, number, Models::PresenceAvailable), nullptr);
    Contacts::IContact* second = store.addContact(person(address, number, Models::PresenceAway), nullptr);
    QCOMPARE(store.findByAddress(address), first);

    if (remove) {
        store.removeContact(first->getId());
    } else {
        Contacts::ContactInfo info = first->info();
        info.imAddress = newAddress;
        info.phoneNumber = newNumber;
        store.updateContact(first->getId(), info);
    }
    QCOMPARE(store.findByAddress(address), second);
    // Punctuation must not matter: both spellings come down to the digits 15550101234. The lookup
    // of 5550101234 below also leaves out the country code 1.
    QCOMPARE(store.findByAddress(QStringLiteral("+1 (555) 010-1234")), second);
    QCOMPARE(store.lookupContact(address, true, false).data(), second);
    QCOMPARE(store.lookupContact(QStringLiteral("5550101234"), true, true).data(), second);
    if (!remove) {
        QCOMPARE(store.findByAddress(newAddress), first);
        QCOMPARE(store.lookupContact(QStringLiteral("+442079460000"), true, true).data(), first);
    }
    flushDeletions();
}

// Requests reach the entry through connections made by whoever makes them (the history's menus
// connect actions to them); each changes the entry and reaches the history once.
void TestLeanStore::entryRequests_data()
{
    // The request travels as an int, which needs no metatype of its own, and is cast back when
    // connecting.
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("newBefore");
    QTest::addColumn<bool>("newAfter");
    QTest::addColumn<int>("announced");

    QTest::newRow("voicemail heard") << int(VoicemailHeard) << true << false << 1;
    QTest::newRow("chat seen") << int(ChatSeen) << true << false << 1;
    QTest::newRow("voicemail to hear again") << int(VoicemailToHearAgain) << false << true << 1;
    // Nothing is new before the request, so nothing changes and no signal may follow.
    QTest::newRow("heard voicemail heard") << int(VoicemailHeard) << false << false << 0;
}

void TestLeanStore::entryRequests()
{
    QFETCH(int, request);
    QFETCH(bool, newBefore);
    QFETCH(bool, newAfter);
    QFETCH(int, announced);

    Models::TimelineData history;
    Models::TimelineEntry* entry = history.addEntry(Models::TimelineEntry::Voicemail, Models::TimelineEntry::Incoming,
        QDateTime::currentDateTimeUtc(), 30, nullptr, QStringLiteral("Ann"), QStringLiteral("+1 555 0101"), newBefore);
    QSignalSpy entrySpy(entry, &Models::TimelineEntry::changed);
    QSignalSpy historySpy(&history, &Models::TimelineData::entryChanged);

    // triggered() carries a bool that the request does not take; connect() drops the surplus
    // argument.
    QAction action;
    // As the history's menus connect their actions.
    QVERIFY(QObject::connect(&action, &QAction::triggered, entry, requestSignal(Request(request))));
    action.trigger();

    QCOMPARE(entry->hasNewComms(), newAfter);
    QCOMPARE(entrySpy.count(), announced);
    QCOMPARE(historySpy.count(), announced);
    if (announced)
        QCOMPARE(historySpy.first().first().value<Models::TimelineEntry*>(), entry);

    // A second connection to another request leaves the first answered once.
    QAction other;
    QVERIFY(QObject::connect(&other, &QAction::triggered, entry, &Models::TimelineEntry::voiceMailUnRead));
    entrySpy.clear();
    other.trigger();
    QCOMPARE(entry->hasNewComms(), true);
    // Only an entry that was not new changes here. After "voicemail to hear again" it is new
    // already, so 0 signals; after the other rows, 1.
    QCOMPARE(entrySpy.count(), newAfter ? 0 : 1);
}

SOFTPHONE_TEST_MAIN_GUI(TestLeanStore)
#include "tst_leanstore.moc"
