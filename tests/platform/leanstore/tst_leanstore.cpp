// The simulated service keeps large directories and histories lean: a contact makes its presence
// object only when asked, the address index keeps no copy of each contact's keys, history entries are
// plain records whose objects are made when asked, and those answer their requests without
// connections of their own. These tests hold the behaviour that the leaner storage must keep.
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/Properties.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Services/Xmpp/XmppContactDataService.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <map>

#include "../platform/tst_signin_fixture.h"
#include "Contacts/addressindex.h"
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

// What a test changes of a contact's flags and rare details.
enum DetailChange { FavoriteChange, ExecutiveChange, AvatarSet, AvatarCleared, PresenceStateChange, StatusChange };

// The fields of two contact details that differ, by name; empty when they agree.
QStringList differingDetails(const Contacts::ContactInfo& a, const Contacts::ContactInfo& b)
{
    QStringList differing;
    const auto check = [&differing](bool same, const char* name) {
        if (!same)
            differing << QString::fromLatin1(name);
    };
    check(a.firstName == b.firstName, "firstName");
    check(a.lastName == b.lastName, "lastName");
    check(a.displayName == b.displayName, "displayName");
    check(a.imAddress == b.imAddress, "imAddress");
    check(a.phoneNumber == b.phoneNumber, "phoneNumber");
    check(a.title == b.title, "title");
    check(a.avatar == b.avatar, "avatar");
    check(a.favorite == b.favorite, "favorite");
    check(a.executive == b.executive, "executive");
    check(a.presenceState == b.presenceState, "presenceState");
    check(a.statusText == b.statusText, "statusText");
    return differing;
}

// What happens to a signed-in user's list between filling it and looking people up by address.
enum ListChange {
    Unchanged,
    AnnMoved,
    AnnRemoved,
    AnnResynchronised,
    OwnTookAnnsAddresses,
    ListRefilled,
    SignedOutAndIn
};

// What a test changes of a contact that has a photo.
enum PhotoChange { NameChange, CardValueChange, PropertiesChange, PresenceChange, InfoChange };

void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestLeanStore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<const Models::TimelineRecord*>(); }
    void presenceObjectMadeOnDemand();
    void presenceChanges_data();
    void presenceChanges();
    void presenceObjectGoesWithItsContact();
    void freeStandingContactHasNoPresence();
    void photoKeptThroughChanges_data();
    void photoKeptThroughChanges();
    void packedDetailsChangeAlone_data();
    void packedDetailsChangeAlone();
    void addressIndexAfterChanges_data();
    void addressIndexAfterChanges();
    void hashedIndexEntries_data();
    void hashedIndexEntries();
    void addressLookupsAgreeWithScan_data();
    void addressLookupsAgreeWithScan();
    void firstLookupAfterChanges_data();
    void firstLookupAfterChanges();
    void lookupsWhileIndexBuilds_data();
    void lookupsWhileIndexBuilds();
    void groupMembershipAfterChanges_data();
    void groupMembershipAfterChanges();
    void entryRequests_data();
    void entryRequests();
    void entryObjectsMadeOnDemand();
    void entryObjectOutlivesItsRecord();
    void recordFollowsItsContact_data();
    void recordFollowsItsContact();
    void rareDetailsStayWithTheirEntry_data();
    void rareDetailsStayWithTheirEntry();
    void changesReachRecordObjectAndModel_data();
    void changesReachRecordObjectAndModel();
    void derivedProperty_data();
    void derivedProperty();
    void vCardsMadeOnRequest_data();
    void vCardsMadeOnRequest();
};

void TestLeanStore::presenceObjectMadeOnDemand()
{
    Contacts::Contacts store;
    Contacts::IContact* ann = store.addContact(
        person(QStringLiteral("ann@x.example"), {}, Models::PresenceAway, QStringLiteral("lunch")), nullptr);
    QVERIFY2(ann->findChildren<Presence::PresenceData*>().isEmpty(), "a stored contact made its presence up front");
    QCOMPARE(ann->presenceState(), int(Models::PresenceAway));
    QCOMPARE(ann->statusText(), QStringLiteral("lunch"));

    Presence::PresenceData* presence = ann->presence();
    QVERIFY(presence);
    QCOMPARE(presence->state(), int(Models::PresenceAway));
    QCOMPARE(presence->statusText(), QStringLiteral("lunch"));
    QVERIFY(presence->initialPresenceReceived());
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

    const QString lunch = QStringLiteral("lunch");
    const QString meeting = QStringLiteral("in a meeting");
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
    std::unique_ptr<QSignalSpy> objectSpy;
    if (objectFirst)
        objectSpy.reset(new QSignalSpy(ann->presence(), &Presence::PresenceData::changed));
    QSignalSpy contactSpy(ann, &Contacts::IContact::presenceChanged);
    QSignalSpy storeSpy(&store, &Contacts::Contacts::contactChanged);

    if (throughInfo) {
        Contacts::ContactInfo info = ann->info();
        info.presenceState = state;
        info.statusText = text;
        store.updateContact(ann->getId(), info);
    } else {
        store.setPresence(ann->getId(), state, text);
    }

    QCOMPARE(contactSpy.count(), announced);
    QCOMPARE(storeSpy.count(), announced);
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
    QCOMPARE(ann->presence()->state(), state);
    QCOMPARE(ann->presence()->statusText(), text);
}

void TestLeanStore::presenceObjectGoesWithItsContact()
{
    Contacts::Contacts store;
    Contacts::IContact* ann
        = store.addContact(person(QStringLiteral("ann@x.example"), {}, Models::PresenceAvailable), nullptr);
    QPointer<Presence::PresenceData> presence = ann->presence();
    QVERIFY(presence);
    store.removeContact(ann->getId());
    flushDeletions();
    QVERIFY2(!presence, "the presence object outlived its contact");
}

// The photo is kept apart from the contact's other details, for the few who have one: every change
// of those details keeps it, a new one is announced, and another contact does not take it up.
void TestLeanStore::photoKeptThroughChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("newPhoto");
    QTest::newRow("name") << int(NameChange) << false;
    QTest::newRow("card value") << int(CardValueChange) << false;
    QTest::newRow("properties") << int(PropertiesChange) << false;
    QTest::newRow("presence") << int(PresenceChange) << false;
    QTest::newRow("info, same photo") << int(InfoChange) << false;
    QTest::newRow("info, new photo") << int(InfoChange) << true;
}

void TestLeanStore::photoKeptThroughChanges()
{
    QFETCH(int, change);
    QFETCH(bool, newPhoto);

    Contacts::Contacts store;
    Contacts::ContactInfo info = person(QStringLiteral("ann@x.example"), {}, Models::PresenceAway);
    info.photo = QImage(4, 4, QImage::Format_ARGB32);
    info.photo.fill(Qt::red);
    Contacts::IContact* ann = store.addContact(info, nullptr);
    Contacts::IContact* bob
        = store.addContact(person(QStringLiteral("bob@x.example"), {}, Models::PresenceAway), nullptr);
    QCOMPARE(ann->info().photo, info.photo);
    QVERIFY(bob->info().photo.isNull());

    QSignalSpy storeSpy(&store, &Contacts::Contacts::contactChanged);
    QImage expected = info.photo;
    switch (change) {
    case NameChange:
        ann->setName(QStringLiteral("Ann Example"));
        break;
    case CardValueChange:
        ann->setTitle(QStringLiteral("Engineer"));
        break;
    case PropertiesChange:
        ann->updateContactProperties({{Contacts::Properties::Title, QStringLiteral("Lead")}}, {}, true);
        break;
    case PresenceChange:
        store.setPresence(ann->getId(), Models::PresenceBusy, QString());
        break;
    default:
        if (newPhoto) {
            info.photo = QImage(4, 4, QImage::Format_ARGB32);
            info.photo.fill(Qt::blue);
            expected = info.photo;
        }
        info.displayName = QStringLiteral("Ann Other");
        store.updateContact(ann->getId(), info);
    }
    QCOMPARE(ann->info().photo, expected);
    QVERIFY(bob->info().photo.isNull());
    QVERIFY(!storeSpy.isEmpty());
    bool avatarAnnounced = false;
    for (const QList<QVariant>& call : qAsConst(storeSpy))
        avatarAnnounced = avatarAnnounced || call.at(1).value<QVector<int>>().contains(Models::AvatarRole);
    QCOMPARE(avatarAnnounced, newPhoto);
}

// A contact keeps its flags, presence and photo key packed apart from its names: each changes
// alone, reads back through the contact, is announced by its role, and leaves a neighbour, whose
// values all differ, as it was.
void TestLeanStore::packedDetailsChangeAlone_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("role");
    QTest::newRow("favourite") << int(FavoriteChange) << int(Models::FavoriteRole);
    QTest::newRow("executive") << int(ExecutiveChange) << int(Models::ContactRole);
    QTest::newRow("avatar set") << int(AvatarSet) << int(Models::AvatarRole);
    QTest::newRow("avatar cleared") << int(AvatarCleared) << int(Models::AvatarRole);
    QTest::newRow("presence state") << int(PresenceStateChange) << int(Models::PresenceStateRole);
    QTest::newRow("status text") << int(StatusChange) << int(Models::StatusTextRole);
}

void TestLeanStore::packedDetailsChangeAlone()
{
    QFETCH(int, change);
    QFETCH(int, role);

    Contacts::Contacts store;
    Contacts::ContactInfo before = person(QStringLiteral("ann@x.example"), QStringLiteral("+1 555 0101"),
        Models::PresenceAway, QStringLiteral("Back soon"));
    before.firstName = QStringLiteral("Ann");
    before.lastName = QStringLiteral("Example");
    before.title = QStringLiteral("Engineer");
    if (change == AvatarCleared)
        before.avatar = QStringLiteral("ann@x.example");
    Contacts::ContactInfo neighbour = person(
        QStringLiteral("bob@x.example"), QStringLiteral("+1 555 0102"), Models::PresenceBusy, QStringLiteral("Away"));
    neighbour.avatar = QStringLiteral("bob@x.example");
    neighbour.favorite = true;
    neighbour.executive = true;
    Contacts::IContact* ann = store.addContact(before, nullptr);
    Contacts::IContact* bob = store.addContact(neighbour, nullptr);
    QVERIFY2(
        differingDetails(ann->info(), before).isEmpty(), qPrintable(differingDetails(ann->info(), before).join(',')));

    Contacts::ContactInfo after = before;
    switch (change) {
    case FavoriteChange:
        after.favorite = true;
        break;
    case ExecutiveChange:
        after.executive = true;
        break;
    case AvatarSet:
        after.avatar = QStringLiteral("ann@x.example");
        break;
    case AvatarCleared:
        after.avatar.clear();
        break;
    case PresenceStateChange:
        after.presenceState = Models::PresenceBusy;
        break;
    default:
        after.statusText = QStringLiteral("In a meeting");
    }
    QSignalSpy storeSpy(&store, &Contacts::Contacts::contactChanged);
    store.updateContact(ann->getId(), after);

    const QStringList differing = differingDetails(ann->info(), after);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(',')));
    QCOMPARE(ann->isFavorite(), after.favorite);
    QCOMPARE(ann->avatar(), after.avatar);
    QCOMPARE(ann->presenceState(), after.presenceState);
    QCOMPARE(ann->statusText(), after.statusText);
    const QStringList neighbourDiffering = differingDetails(bob->info(), neighbour);
    QVERIFY2(neighbourDiffering.isEmpty(), qPrintable(neighbourDiffering.join(',')));
    QVector<int> announced;
    for (const QList<QVariant>& call : qAsConst(storeSpy)) {
        QCOMPARE(call.at(0).value<Contacts::IContact*>(), ann);
        announced += call.at(1).value<QVector<int>>();
    }
    QVERIFY2(announced.contains(role), qPrintable(QStringLiteral("announced roles: %1").arg(announced.size())));
}

void TestLeanStore::freeStandingContactHasNoPresence()
{
    Contacts::Contacts store;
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
    Contacts::IContact* first = store.addContact(person(address, number, Models::PresenceAvailable), nullptr);
    Contacts::IContact* second = store.addContact(person(address, number, Models::PresenceAway), nullptr);
    QCOMPARE(store.getContactByJid(address), first);

    if (remove) {
        store.removeContact(first->getId());
    } else {
        Contacts::ContactInfo info = first->info();
        info.imAddress = newAddress;
        info.phoneNumber = newNumber;
        store.updateContact(first->getId(), info);
    }
    QCOMPARE(store.getContactByJid(address), second);
    QCOMPARE(store.getContactByJid(QStringLiteral("+1 (555) 010-1234")), second);
    QCOMPARE(store.lookupContact(address, true, false).data(), second);
    QCOMPARE(store.lookupContact(QStringLiteral("5550101234"), true, true).data(), second);
    if (!remove) {
        QCOMPARE(store.getContactByJid(newAddress), first);
        QCOMPARE(store.lookupContact(QStringLiteral("+442079460000"), true, true).data(), first);
    }
    flushDeletions();
}

using Entries = QVector<QPair<uint, int>>;

// The hashed table against a plain list of its entries: whatever was put in and taken out, a search
// under a hash finds exactly the entries left under it, after every removal. Crowded tables (few
// hashes, nearly full) make long runs of entries that cross the end of the table.
void TestLeanStore::hashedIndexEntries_data()
{
    QTest::addColumn<Entries>("inserted");
    QTest::addColumn<Entries>("removed");
    QTest::addColumn<int>("reserved");

    QTest::newRow("same entry twice, removed once") << Entries{{7, 1}, {7, 1}, {7, 2}} << Entries{{7, 1}} << 0;
    QTest::newRow("missing entry") << Entries{{7, 1}} << Entries{{7, 2}, {8, 1}, {23, 1}} << 0;
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QRandomGenerator random(seed);
        // A new table has 16 slots and takes 14 entries before it grows.
        const int count = seed % 2 ? 14 : 200;
        const uint hashes[] = {random.generate(), random.generate(), random.generate()};
        Entries inserted;
        for (int id = 0; id < count; ++id)
            inserted.append({hashes[random.bounded(3)], id});
        Entries removed = inserted;
        std::shuffle(removed.begin(), removed.end(), random);
        // Room made up front gives the table its final size at once.
        const int reserved = seed > 4 ? count : 0;
        QTest::newRow(
            qPrintable(QStringLiteral("crowded, %1 entries, %2 reserved, seed %3").arg(count).arg(reserved).arg(seed)))
            << inserted << removed << reserved;
    }
}

void TestLeanStore::hashedIndexEntries()
{
    QFETCH(Entries, inserted);
    QFETCH(Entries, removed);
    QFETCH(int, reserved);

    Contacts::AddressIndex index;
    index.reserve(reserved);
    std::multimap<uint, int> expected;
    for (const auto& entry : inserted) {
        index.insert(entry.first, entry.second);
        expected.emplace(entry.first, entry.second);
    }
    for (const auto& entry : removed) {
        auto range = expected.equal_range(entry.first);
        auto it = std::find_if(range.first, range.second, [&](const auto& e) { return e.second == entry.second; });
        const bool present = it != range.second;
        if (present)
            expected.erase(it);
        QCOMPARE(index.remove(entry.first, entry.second), present);
        QCOMPARE(index.size(), int(expected.size()));
        for (const auto& asked : inserted) {
            QVector<int> found;
            index.find(asked.first, [&found](int id) {
                found.append(id);
                return false;
            });
            QVector<int> wanted;
            range = expected.equal_range(asked.first);
            for (auto left = range.first; left != range.second; ++left)
                wanted.append(left->second);
            std::sort(found.begin(), found.end());
            std::sort(wanted.begin(), wanted.end());
            QVERIFY2(found == wanted, qPrintable(QStringLiteral("under hash %1").arg(asked.first)));
        }
    }
}

namespace {

// Spellings of a few people's addresses; those of one person are the same address to the store
// (ASCII case of an IM address, separators of a number). The numbers share their last digits, so
// only the whole number tells them apart.
struct Spelling
{
    const char* text;
    int person;
    bool number;
};
const Spelling kSpellings[] = {{"ann@x.example", 1, false}, {"ANN@x.Example", 1, false}, {"bob@x.example", 2, false},
    {"Bob@X.example", 2, false}, {"cy@x.example", 3, false}, {"+15550101234", 11, true},
    {"+1 (555) 010-1234", 11, true}, {"+445550101234", 12, true}, {"+44 555 010 1234", 12, true},
    {"+15550209999", 13, true}};

int personOf(const QString& text)
{
    for (const Spelling& spelling : kSpellings) {
        if (text == QLatin1String(spelling.text))
            return spelling.person;
    }
    return 0;
}

// The contact an address of person should lead to, found by looking at every contact: the own one
// (with includeOwn) before stored ones, then the lowest id.
Contacts::IContact* scanFor(const Contacts::Contacts& store, int person, bool includeOwn)
{
    QList<Contacts::IContact*> all = store.contacts();
    if (includeOwn)
        all.prepend(store.getContact(0));
    for (Contacts::IContact* contact : all) {
        if (personOf(contact->imAddress()) == person || personOf(contact->phoneNumber()) == person)
            return contact;
    }
    return nullptr;
}

} // namespace

// Contacts come, go, change their addresses and the whole list is reset, in a seeded random order;
// after each step every lookup by address names the contact a scan of all contacts names.
void TestLeanStore::addressLookupsAgreeWithScan_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestLeanStore::addressLookupsAgreeWithScan()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // A spelling of an IM address or of a number, or none.
    const auto pick = [&random](bool number) {
        if (random.bounded(4) == 0)
            return QString();
        const int first = number ? 5 : 0;
        return QString::fromLatin1(kSpellings[first + random.bounded(5)].text);
    };
    const auto someone = [&pick] { return person(pick(false), pick(true), Models::PresenceAvailable); };
    Contacts::Contacts store;
    store.setOwnContact(someone());
    for (int step = 0; step < 300; ++step) {
        const QList<Contacts::IContact*> all = store.contacts();
        const int action = random.bounded(20);
        if (all.isEmpty() || action < 8) {
            store.addContact(someone(), nullptr);
        } else if (action < 12) {
            store.removeContact(all.at(random.bounded(all.size()))->getId());
        } else if (action < 19) {
            const int id = random.bounded(4) == 0 ? 0 : all.at(random.bounded(all.size()))->getId();
            Contacts::ContactInfo info = store.getContact(id)->info();
            info.imAddress = pick(false);
            info.phoneNumber = pick(true);
            store.updateContact(id, info);
        } else {
            store.reset();
        }
        for (const Spelling& spelling : kSpellings) {
            const QString address = QString::fromLatin1(spelling.text);
            const QString where = QStringLiteral("step %1, %2").arg(step).arg(address);
            QVERIFY2(store.getContactByJid(address) == scanFor(store, spelling.person, true), qPrintable(where));
            QString matchable = address;
            matchable.remove(QRegularExpression(QStringLiteral("[ ()-]")));
            QVERIFY2(store.lookupContact(matchable, true, true).data() == scanFor(store, spelling.person, true),
                qPrintable(where));
            std::unique_ptr<Contacts::IContact> typed(store.createContact(-1));
            typed->setInfo(person(
                spelling.number ? QString() : address, spelling.number ? address : QString(), Models::PresenceUnknown));
            for (const bool includeOwn : {false, true}) {
                QVERIFY2(
                    store.getSimilarContact(typed.get(), includeOwn) == scanFor(store, spelling.person, includeOwn),
                    qPrintable(where));
            }
        }
    }
    for (Contacts::IContact* contact : store.contacts()) {
        QCOMPARE(store.getContact(contact->getId()), contact);
        QVERIFY(store.isListed(contact));
    }
    flushDeletions();
}

namespace {

const QString KLookupUser = QStringLiteral("lookups");
const QString KAnnAddress = QStringLiteral("ann@x.example");
const QString KAnnNumber = QStringLiteral("+1 555 777 1234");

// The session's list holds the directory's people, then Ann, Bob (Ann's number in another country)
// and a second Ann (her address in capitals, another number).
Contacts::Contacts* signedInList(TestSupport::SigninFixture& f, bool lookUpFirst)
{
    Sessions::SessionManagerBase* session = f.signedIn(KLookupUser, KLookupUser);
    if (!session || !QTest::qWaitFor([session] { return session->contactsManager()->isOwnProfileLoaded(); }))
        return nullptr;
    Contacts::Contacts* store = session->contactsManager().data();
    // A lookup before the people come makes the index at once; each change then keeps it up.
    if (lookUpFirst)
        store->getContactByJid(KAnnAddress);
    const auto add = [store](const QString& name, const QString& address, const QString& number) {
        Contacts::ContactInfo info = person(address, number, Models::PresenceAvailable);
        info.displayName = name;
        store->addContact(info, nullptr);
    };
    add(QStringLiteral("Ann"), KAnnAddress, KAnnNumber);
    add(QStringLiteral("Bob"), QStringLiteral("bob@x.example"), QStringLiteral("+44 555 777 1234"));
    add(QStringLiteral("Ann Again"), QStringLiteral("ANN@X.example"), QStringLiteral("+1 555 777 9999"));
    return store;
}

Contacts::IContact* contactNamed(const Contacts::Contacts& store, const QString& name)
{
    for (Contacts::IContact* contact : store.contacts()) {
        if (contact->displayName() == name)
            return contact;
    }
    return nullptr;
}

// Whom each lookup by address finds, by name ("-" for nobody).
QStringList lookUpEveryone(const Contacts::Contacts& store)
{
    const auto name
        = [](const Contacts::IContact* contact) { return contact ? contact->displayName() : QStringLiteral("-"); };
    const QString own = KLookupUser + QLatin1Char('@') + Simulation::Service::KDefaultDomain;
    return {
        name(store.getContactByJid(QStringLiteral("Ann@X.example"))),
        name(store.getContactByJid(QStringLiteral("+1 (555) 777-1234"))),
        name(store.lookupContact(QStringLiteral("ann@x.EXAMPLE"), true, false).data()),
        // Without the country code: the numbers that end in it.
        name(store.lookupContact(QStringLiteral("5557771234"), true, true).data()),
        name(store.lookupContact(QStringLiteral("+445557771234"), true, true).data()),
        name(store.getContactByJid(own)),
        name(store.getContactByJid(QStringLiteral("ann@new.example"))),
        // The directory's second person.
        name(store.lookupContact(QStringLiteral("5552000001"), true, true).data()),
    };
}

struct LookupRow
{
    const char* name;
    ListChange change;
    QStringList found;
};

// The changes to the list and whom lookUpEveryone finds after each; directoryPerson holds the
// directory's number that the last lookup asks for.
QVector<LookupRow> lookupRows(const QString& directoryPerson)
{
    // Ann's IM address, her number, her IM address again, her number's tail, Bob's number, the own
    // address, Ann's new address, a directory person's number tail.
    const QStringList asAdded = {"Ann", "Ann", "Ann", "Ann", "Bob", "Lookup Tester", "-", directoryPerson};
    return {
        {"right after adding", Unchanged, asAdded},
        {"Ann moved", AnnMoved, {"Ann Again", "-", "Ann Again", "Bob", "Bob", "Lookup Tester", "Ann", directoryPerson}},
        {"Ann removed", AnnRemoved,
            {"Ann Again", "-", "Ann Again", "Bob", "Bob", "Lookup Tester", "-", directoryPerson}},
        // Her new id is the highest: whoever shares her keys answers before her.
        {"Ann re-synchronised", AnnResynchronised,
            {"Ann Again", "Ann", "Ann Again", "Bob", "Bob", "Lookup Tester", "-", directoryPerson}},
        {"own contact took Ann's addresses", OwnTookAnnsAddresses,
            {"Lookup Tester", "Lookup Tester", "Lookup Tester", "Lookup Tester", "Bob", "-", "-", directoryPerson}},
        {"list reset and filled again", ListRefilled, {"Ann", "Ann", "Ann", "Ann", "Bob", "Lookup Tester", "-", "-"}},
        {"signed out and in again", SignedOutAndIn, asAdded},
    };
}

// Applies a change of the list (not a sign-out) to Ann of store; false when the store refused it.
bool changeList(Contacts::Contacts& store, Contacts::IContact* ann, ListChange change)
{
    switch (change) {
    case AnnMoved: {
        Contacts::ContactInfo info = ann->info();
        info.imAddress = QStringLiteral("ann@new.example");
        info.phoneNumber = QStringLiteral("+33 1 23 45 67 89");
        store.updateContact(ann->getId(), info);
        break;
    }
    case AnnRemoved:
        store.removeContact(ann->getId());
        break;
    case AnnResynchronised:
        return store.resynchronizeContact(ann->getId()) > 0;
    case OwnTookAnnsAddresses: {
        Contacts::ContactInfo info = store.getContact(0)->info();
        info.imAddress = KAnnAddress;
        info.phoneNumber = KAnnNumber;
        store.updateContact(0, info);
        break;
    }
    case ListRefilled: {
        // Ann, Bob and Ann Again come back; the directory's people do not.
        QVector<Contacts::ContactInfo> added;
        for (const Contacts::IContact* contact : store.contacts().mid(store.contacts().size() - 3))
            added.append(contact->info());
        store.reset();
        for (const Contacts::ContactInfo& info : added)
            store.addContact(info, nullptr);
        break;
    }
    default:
        break;
    }
    return true;
}

// How far the index of a large list has come when the list changes and lookups begin.
enum IndexStage { NotStarted, PartlyBuilt, Whole };

} // namespace

// The index by address is not made while the directory fills the list at sign-in, but after it or
// by the first lookup. Whether that lookup comes after the list changed, or an early one made the index so that
// every change kept it up, lookups by IM address, number and number tail find the same people: the
// lowest id where several share an address, the own contact first.
void TestLeanStore::firstLookupAfterChanges_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("lookUpFirst");
    QTest::addColumn<QStringList>("found");

    for (const LookupRow& row : lookupRows(QStringLiteral("Tomasz Wielgosz"))) {
        for (const bool lookUpFirst : {false, true}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(row.name),
                lookUpFirst ? QLatin1String("indexed from the start") : QLatin1String("first lookup then"))))
                << int(row.change) << lookUpFirst << row.found;
        }
    }
}

void TestLeanStore::firstLookupAfterChanges()
{
    QFETCH(int, change);
    QFETCH(bool, lookUpFirst);
    QFETCH(QStringList, found);

    TestSupport::SigninFixture f;
    Simulation::Account account;
    account.userName = KLookupUser + QLatin1Char('@') + Simulation::Service::KDefaultDomain;
    account.password = KLookupUser;
    account.displayName = QStringLiteral("Lookup Tester");
    account.generatedContacts = 30;
    f.client->service()->addAccount(account);
    Contacts::Contacts* store = signedInList(f, lookUpFirst);
    QVERIFY(store);
    Contacts::IContact* ann = contactNamed(*store, QStringLiteral("Ann"));
    QVERIFY(ann);

    if (change == SignedOutAndIn) {
        // The first session's lookups found everyone, the index made or kept up.
        QCOMPARE(lookUpEveryone(*store), found);
        f.signOut.trigger();
        QTRY_VERIFY(!f.client->currentSession() && f.record.contains(QStringLiteral("closed")));
        store = signedInList(f, lookUpFirst);
        QVERIFY(store);
    } else {
        QVERIFY(changeList(*store, ann, ListChange(change)));
    }
    QCOMPARE(lookUpEveryone(*store), found);
    flushDeletions();
}

// A large list is indexed by address in slices, over the turns after it was filled, rather than by
// the first lookup in one go. Whether the list changes and lookups begin before the first slice,
// halfway or once the index is whole, they find the same people as a first lookup after the change.
void TestLeanStore::lookupsWhileIndexBuilds_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("found");

    const struct
    {
        IndexStage stage;
        const char* name;
    } stages[] = {{NotStarted, "before indexing"}, {PartlyBuilt, "index partly built"}, {Whole, "index whole"}};
    for (const LookupRow& row : lookupRows(QStringLiteral("Person 1"))) {
        if (row.change == SignedOutAndIn)
            continue;
        for (const auto& stage : stages) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(row.name), QLatin1String(stage.name))))
                << int(row.change) << int(stage.stage) << row.found;
        }
    }
}

void TestLeanStore::lookupsWhileIndexBuilds()
{
    QFETCH(int, change);
    QFETCH(int, stage);
    QFETCH(QStringList, found);

    // Several slices' worth of people, then Ann, Bob and Ann Again, as signedInList has them.
    const int directory = 6000;
    Contacts::Contacts store;
    Contacts::ContactInfo own = person(
        KLookupUser + QLatin1Char('@') + Simulation::Service::KDefaultDomain, QString(), Models::PresenceAvailable);
    own.displayName = QStringLiteral("Lookup Tester");
    store.setOwnContact(own);
    store.reserve(directory + 3);
    for (int n = 0; n < directory; ++n) {
        Contacts::ContactInfo info = person(QStringLiteral("person%1@gen.example").arg(n),
            QStringLiteral("+1 555 2%1").arg(n, 6, 10, QLatin1Char('0')), Models::PresenceAvailable);
        info.displayName = QStringLiteral("Person %1").arg(n);
        store.addContact(info, nullptr);
    }
    const auto add = [&store](const QString& name, const QString& address, const QString& number) {
        Contacts::ContactInfo info = person(address, number, Models::PresenceAvailable);
        info.displayName = name;
        return store.addContact(info, nullptr);
    };
    Contacts::IContact* ann = add(QStringLiteral("Ann"), KAnnAddress, KAnnNumber);
    add(QStringLiteral("Bob"), QStringLiteral("bob@x.example"), QStringLiteral("+44 555 777 1234"));
    add(QStringLiteral("Ann Again"), QStringLiteral("ANN@X.example"), QStringLiteral("+1 555 777 9999"));
    const int total = store.contacts().size();
    // Filling the list indexed nobody.
    QCOMPARE(store.indexedContacts(), 0);

    if (stage == PartlyBuilt) {
        for (int turn = 0; turn < 1000 && store.indexedContacts() == 0; ++turn)
            QCoreApplication::processEvents();
        QVERIFY2(store.indexedContacts() > 0 && store.indexedContacts() < total,
            qPrintable(QStringLiteral("%1 of %2 indexed").arg(store.indexedContacts()).arg(total)));
    } else if (stage == Whole) {
        QTRY_COMPARE(store.indexedContacts(), total);
    }
    QVERIFY(changeList(store, ann, ListChange(change)));
    QCOMPARE(lookUpEveryone(store), found);
    QCOMPARE(store.indexedContacts(), store.contacts().size());
    flushDeletions();
}

// Contacts join and leave groups (their first one too), groups and contacts go, in a seeded random
// order; after each step every contact's groups are those it joined and has not left, in the order
// it joined them, and each group's members and the ungrouped contacts follow.
void TestLeanStore::groupMembershipAfterChanges_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestLeanStore::groupMembershipAfterChanges()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    Contacts::Contacts store;
    QVector<Contacts::IGroup*> groups;
    QHash<Contacts::IContact*, QVector<Contacts::IGroup*>> joined;
    const auto anyGroup = [&] { return groups.at(random.bounded(groups.size())); };
    for (int step = 0; step < 400; ++step) {
        const QList<Contacts::IContact*> all = store.contacts();
        const int action = random.bounded(20);
        if (groups.size() < 2 || action == 0) {
            groups.append(store.addGroup(QStringLiteral("group %1").arg(step)));
        } else if (all.size() < 3 || action < 5) {
            Contacts::IGroup* group = random.bounded(3) ? anyGroup() : nullptr;
            Contacts::IContact* added = store.addContact(
                person(QStringLiteral("p%1@x.example").arg(step), {}, Models::PresenceAvailable), group);
            joined.insert(added, group ? QVector<Contacts::IGroup*>{group} : QVector<Contacts::IGroup*>());
        } else if (action < 11) {
            Contacts::IContact* contact = all.at(random.bounded(all.size()));
            Contacts::IGroup* group = anyGroup();
            store.addToGroup(contact, group);
            if (!joined[contact].contains(group))
                joined[contact].append(group);
        } else if (action < 17) {
            Contacts::IContact* contact = all.at(random.bounded(all.size()));
            const QVector<Contacts::IGroup*>& in = joined[contact];
            Contacts::IGroup* group
                = !in.isEmpty() && random.bounded(4) ? in.at(random.bounded(in.size())) : anyGroup();
            store.removeFromGroup(contact, group);
            joined[contact].removeOne(group);
        } else if (action < 19) {
            Contacts::IContact* contact = all.at(random.bounded(all.size()));
            store.removeContact(contact->getId());
            joined.remove(contact);
        } else {
            Contacts::IGroup* group = anyGroup();
            store.removeGroup(group);
            groups.removeOne(group);
            for (auto& in : joined)
                in.removeOne(group);
        }

        QVector<Contacts::IContact*> ungrouped;
        QHash<Contacts::IGroup*, QVector<Contacts::IContact*>> members;
        for (Contacts::IContact* contact : store.contacts()) {
            const QVector<Contacts::IGroup*> expected = joined.value(contact);
            QVERIFY2(store.groupsOf(contact) == expected, qPrintable(QStringLiteral("step %1").arg(step)));
            if (expected.isEmpty())
                ungrouped.append(contact);
            for (Contacts::IGroup* group : expected)
                members[group].append(contact);
        }
        QVERIFY2(store.ungrouped() == ungrouped, qPrintable(QStringLiteral("step %1").arg(step)));
        for (Contacts::IGroup* group : groups) {
            // Members are listed in the order they joined; compare them as sets.
            QVector<Contacts::IContact*> listed = store.members(group);
            QVector<Contacts::IContact*> expected = members.value(group);
            std::sort(listed.begin(), listed.end());
            std::sort(expected.begin(), expected.end());
            QVERIFY2(listed == expected, qPrintable(QStringLiteral("step %1, %2").arg(step).arg(group->name())));
        }
    }
    flushDeletions();
}

// Requests reach the entry through connections made by whoever makes them (the history's menus
// connect actions to them); each changes the entry and reaches the history once.
void TestLeanStore::entryRequests_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<bool>("newBefore");
    QTest::addColumn<bool>("newAfter");
    QTest::addColumn<int>("announced");

    QTest::newRow("voicemail heard") << int(VoicemailHeard) << true << false << 1;
    QTest::newRow("chat seen") << int(ChatSeen) << true << false << 1;
    QTest::newRow("voicemail to hear again") << int(VoicemailToHearAgain) << false << true << 1;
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

    QAction action;
    // As the history's menus connect their actions.
    QVERIFY(QObject::connect(&action, &QAction::triggered, entry, requestSignal(Request(request))));
    action.trigger();

    QCOMPARE(entry->hasNewComms(), newAfter);
    QCOMPARE(entrySpy.count(), announced);
    QCOMPARE(historySpy.count(), announced);
    if (announced)
        QCOMPARE(historySpy.first().first().value<const Models::TimelineRecord*>(), entry->record());

    // A second connection to another request leaves the first answered once.
    QAction other;
    QVERIFY(QObject::connect(&other, &QAction::triggered, entry, &Models::TimelineEntry::voiceMailUnRead));
    entrySpy.clear();
    other.trigger();
    QCOMPARE(entry->hasNewComms(), true);
    QCOMPARE(entrySpy.count(), newAfter ? 0 : 1);
}

namespace {

// A session's history of count calls, a minute apart, the newest first; the first unread ones new.
void fillHistory(Models::TimelineData& history, int count, int unread)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    history.reserve(count);
    for (int i = count - 1; i >= 0; --i) {
        Models::TimelineRecord& record = history.appendRecord();
        record.type = Models::TimelineEntry::Call;
        record.direction = Models::TimelineEntry::Missed;
        record.time = now.addSecs(-60 * i);
        record.address = QStringLiteral("+1 555 %1").arg(1000 + i);
        record.isNew = i < unread;
    }
    history.endAppend();
}

} // namespace

// A view that reads what it shows makes no entry objects; the entry role makes one per record, the same
// one each time, of the record's kind.
void TestLeanStore::entryObjectsMadeOnDemand()
{
    Sessions::SessionManagerBase session(QStringLiteral("tester"));
    Models::TimelineData* history = session.timelineData();
    fillHistory(*history, 50, 0);
    Models::Timeline timeline(&session, session.contactsManager(), 1, true, nullptr);
    QAbstractItemModelTester tester(&timeline, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(timeline.rowCount(), 50);
    QCOMPARE(timeline.index(0).data(Models::PhoneNumberRole).toString(), QStringLiteral("+1 555 1000"));
    QCOMPARE(timeline.index(49).data(Models::PhoneNumberRole).toString(), QStringLiteral("+1 555 1049"));
    for (int row = 0; row < timeline.rowCount(); ++row)
        timeline.index(row).data(Models::IsNewRole);
    QVERIFY2(history->findChildren<Models::TimelineEntry*>().isEmpty(), "reading the rows made entry objects");

    auto* entry
        = qobject_cast<Models::TimelineEntryCall*>(timeline.index(3).data(Models::TimelineEntryRole).value<QObject*>());
    QVERIFY2(entry, "the entry role gave no call");
    QCOMPARE(entry->record(), history->records().at(3));
    QCOMPARE(entry->address(), QStringLiteral("+1 555 1003"));
    QVERIFY(entry->isMissed());
    QCOMPARE(timeline.index(3).data(Models::TimelineEntryRole).value<QObject*>(), entry);
    QCOMPARE(timeline.entryAt(3), entry);
    QCOMPARE(history->findChildren<Models::TimelineEntry*>().size(), 1);
    QVERIFY(history->contains(entry));
}

// Removing an entry leaves its object readable with what it was until it goes; the record's room,
// taken by a new entry, does not show through it.
void TestLeanStore::entryObjectOutlivesItsRecord()
{
    Models::TimelineData history;
    fillHistory(history, 3, 0);
    QPointer<Models::TimelineEntry> entry = history.entryAt(1);
    QVERIFY(entry);
    const QString id = entry->id();
    history.removeEntry(entry.data());
    QCOMPARE(history.count(), 2);
    QVERIFY(!history.contains(entry));

    Models::TimelineEntry* added = history.addEntry(Models::TimelineEntry::Voicemail, Models::TimelineEntry::Incoming,
        QDateTime::currentDateTimeUtc().addSecs(60), 30, nullptr, QStringLiteral("Ann"),
        QStringLiteral("ann@x.example"), true);
    QVERIFY(entry);
    QCOMPARE(entry->address(), QStringLiteral("+1 555 1001"));
    QCOMPARE(entry->entryType(), int(Models::TimelineEntry::Call));
    QCOMPARE(entry->id(), id);
    QVERIFY(added->id() != id);
    // A request to an entry the history forgot changes nothing the history keeps.
    QSignalSpy historySpy(&history, &Models::TimelineData::entryChanged);
    entry->voiceMailUnRead();
    QCOMPARE(historySpy.count(), 0);
    QCOMPARE(history.unreadCount(), 1);
    flushDeletions();
    QVERIFY2(!entry, "the removed entry's object stayed");
    QCOMPARE(history.entryAt(0), added);
}

// What a history record holds of its contact: the same contact for as long as its store holds it,
// under whatever id, and nothing once the contact or its store is gone.
enum ContactFate {
    ContactKept,
    ContactRemoved,
    ContactResynchronised,
    ContactResynchronisedTwice,
    ListReset,
    StoreGone,
    OwnContact,
    TemporaryContact,
    OtherStoresContact,
    FreeStandingKept,
    FreeStandingDeleted
};

void TestLeanStore::recordFollowsItsContact_data()
{
    QTest::addColumn<int>("fate");
    QTest::addColumn<bool>("kept");
    QTest::newRow("contact stays") << int(ContactKept) << true;
    QTest::newRow("contact removed") << int(ContactRemoved) << false;
    QTest::newRow("re-synchronised") << int(ContactResynchronised) << true;
    QTest::newRow("re-synchronised twice") << int(ContactResynchronisedTwice) << true;
    QTest::newRow("list reset") << int(ListReset) << false;
    QTest::newRow("store gone") << int(StoreGone) << false;
    QTest::newRow("own contact") << int(OwnContact) << true;
    QTest::newRow("temporary contact") << int(TemporaryContact) << true;
    QTest::newRow("another store's contact of the same id") << int(OtherStoresContact) << true;
    QTest::newRow("free-standing contact") << int(FreeStandingKept) << true;
    QTest::newRow("free-standing contact deleted") << int(FreeStandingDeleted) << false;
}

void TestLeanStore::recordFollowsItsContact()
{
    QFETCH(int, fate);
    QFETCH(bool, kept);
    auto* store = new Contacts::Contacts;
    store->setOwnContact(person(QStringLiteral("me@x.example"), {}, Models::PresenceAvailable));
    Contacts::IContact* ann
        = store->addContact(person(QStringLiteral("ann@x.example"), QStringLiteral("+1 555 0101"), 2), nullptr);
    store->addContact(person(QStringLiteral("bob@x.example"), QStringLiteral("+1 555 0102"), 2), nullptr);
    Contacts::Contacts other;
    Contacts::IContact* othersAnn
        = other.addContact(person(QStringLiteral("ann@y.example"), QStringLiteral("+1 555 0201"), 2), nullptr);
    QCOMPARE(othersAnn->getId(), ann->getId());
    Contacts::IContact* freeStanding = store->createContact(-1);

    Contacts::IContact* contact = ann;
    if (fate == OwnContact)
        contact = store->getContact(0);
    else if (fate == TemporaryContact)
        contact = store->getCreateContact(QStringLiteral("+1 555 0999"), true, true);
    else if (fate == OtherStoresContact)
        contact = othersAnn;
    else if (fate == FreeStandingKept || fate == FreeStandingDeleted)
        contact = freeStanding;
    QVERIFY(contact);
    Models::TimelineData history;
    history.addEntry(Models::TimelineEntry::Call, Models::TimelineEntry::Incoming, QDateTime::currentDateTimeUtc(), 10,
        contact, QStringLiteral("Ann"), QStringLiteral("+1 555 0101"), false);
    const Models::TimelineRecord* record = history.records().first();
    QCOMPARE(record->contact.data(), contact);

    if (fate == ContactRemoved)
        store->removeContact(ann->getId());
    else if (fate == ContactResynchronised)
        QVERIFY(store->resynchronizeContact(ann->getId()) > 0);
    else if (fate == ContactResynchronisedTwice)
        QVERIFY(store->resynchronizeContact(store->resynchronizeContact(ann->getId())) > 0);
    else if (fate == ListReset)
        store->reset();
    else if (fate == StoreGone)
        delete store;
    else if (fate == FreeStandingDeleted)
        delete freeStanding;
    flushDeletions();

    if (kept) {
        QCOMPARE(record->contact.data(), contact);
        QCOMPARE(history.entry(record)->contact(), contact);
    } else {
        QVERIFY2(!record->contact, "the record still names a contact that is gone");
        QVERIFY(!history.entry(record)->contact());
    }
    if (fate != FreeStandingDeleted)
        delete freeStanding;
    if (fate != StoreGone)
        delete store;
}

// A voicemail's media and a chat's people are kept apart from the record: an entry object that
// outlives its record keeps them, and the record that takes the freed room starts without them.
void TestLeanStore::rareDetailsStayWithTheirEntry_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("voicemail with media") << int(Models::TimelineEntry::Voicemail);
    QTest::newRow("chat with several people") << int(Models::TimelineEntry::Chat);
}

void TestLeanStore::rareDetailsStayWithTheirEntry()
{
    QFETCH(int, type);
    using Entry = Models::TimelineEntry;
    Contacts::Contacts store;
    Contacts::IContact* ann
        = store.addContact(person(QStringLiteral("ann@x.example"), {}, Models::PresenceAway), nullptr);
    Contacts::IContact* bob
        = store.addContact(person(QStringLiteral("bob@x.example"), {}, Models::PresenceAway), nullptr);
    Models::TimelineData history;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString media = QStringLiteral("/voicemail/ann.avi");
    Entry* made = type == Entry::Voicemail ? history.addEntry(
                      type, Entry::Incoming, now, 30, ann, QStringLiteral("Ann"), QStringLiteral("ann@x.example"), true)
                                           : history.addChatWithSeveral(Entry::Incoming, now, {ann, bob},
                                               QStringLiteral("Ann, Bob"), QStringLiteral("room@x.example"), true);
    auto* voicemail = qobject_cast<Models::TimelineEntryVoiceMail*>(made);
    auto* chat = qobject_cast<Models::TimelineEntryChat*>(made);
    QVERIFY(type == Entry::Voicemail ? bool(voicemail) : bool(chat));
    if (voicemail)
        voicemail->setMediaFile(media);
    QPointer<Entry> kept = made;

    history.removeEntry(made);
    Entry* next = history.addEntry(
        type, Entry::Incoming, now.addSecs(60), 0, bob, QStringLiteral("Bob"), QStringLiteral("bob@x.example"), false);
    QVERIFY(next && next != made);
    const Models::TimelineRecord* nextRecord = history.records().first();
    QVERIFY(nextRecord->mediaFile().isEmpty());
    QVERIFY(nextRecord->participants().isEmpty());
    QVERIFY(kept);
    if (voicemail) {
        auto* nextVoicemail = qobject_cast<Models::TimelineEntryVoiceMail*>(next);
        QVERIFY(nextVoicemail);
        nextVoicemail->setMediaFile(QStringLiteral("/voicemail/bob.avi"));
        QCOMPARE(nextVoicemail->getMediaPath(), QStringLiteral("/voicemail/bob.avi"));
        QCOMPARE(voicemail->getMediaPath(), media);
    } else {
        QCOMPARE(chat->getContacts(), (QList<Contacts::IContact*>{ann, bob}));
    }
}

// The new mark changes through the model (the history's menus), the object or the history's driver:
// each reaches the record, a model row and an object made before, once.
void TestLeanStore::changesReachRecordObjectAndModel_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("model marks all seen") << 0;
    QTest::newRow("object marked read") << 1;
    QTest::newRow("history's driver") << 2;
}

void TestLeanStore::changesReachRecordObjectAndModel()
{
    QFETCH(int, way);
    Sessions::SessionManagerBase session(QStringLiteral("tester"));
    Models::TimelineData* history = session.timelineData();
    fillHistory(*history, 20, 1);
    Models::Timeline timeline(&session, session.contactsManager(), 1, true, nullptr);
    QAbstractItemModelTester tester(&timeline, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(timeline.missedCallsCount(), 1);
    Models::TimelineEntry* entry = timeline.entryAt(0);
    QVERIFY(entry && entry->hasNewComms());
    QSignalSpy entrySpy(entry, &Models::TimelineEntry::changed);
    QSignalSpy rowSpy(&timeline, &QAbstractItemModel::dataChanged);
    QSignalSpy countSpy(&timeline, &Models::Timeline::unreadCountChanged);

    if (way == 0)
        timeline.clearMissedHistory();
    else if (way == 1)
        entry->markRead();
    else
        history->setNew(history->records().first(), false);

    QVERIFY(!history->records().first()->isNew);
    QVERIFY(!entry->hasNewComms());
    QCOMPARE(entrySpy.count(), 1);
    QCOMPARE(rowSpy.count(), 1);
    QCOMPARE(rowSpy.first().at(0).toModelIndex().row(), 0);
    QVERIFY(!timeline.index(0).data(Models::IsNewRole).toBool());
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(timeline.missedCallsCount(), 0);
}

// A property the store derives for its contacts: a stored contact reads it, a value it was given
// (even none) wins, and contacts outside the store or the user's own get nothing from it.
void TestLeanStore::derivedProperty_data()
{
    QTest::addColumn<QString>("whose");
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("announced");

    const QString derived = QStringLiteral("room-ann@rooms.example");
    QTest::newRow("stored, derived") << "stored" << QVariant() << derived << 0;
    QTest::newRow("stored, given") << "stored" << QVariant(QStringLiteral("own@rooms.example"))
                                   << QStringLiteral("own@rooms.example") << 1;
    QTest::newRow("stored, given the derived value") << "stored" << QVariant(derived) << derived << 0;
    QTest::newRow("stored, given nothing") << "stored" << QVariant(QVariant::String) << QString() << 1;
    QTest::newRow("free-standing") << "free" << QVariant() << QString() << 0;
    QTest::newRow("own") << "own" << QVariant() << QString() << 0;
    QTest::newRow("removed from the store") << "removed" << QVariant() << QString() << 0;
}

void TestLeanStore::derivedProperty()
{
    QFETCH(QString, whose);
    QFETCH(QVariant, given);
    QFETCH(QString, expected);
    QFETCH(int, announced);

    Contacts::Contacts store;
    store.setOwnContact(person(QStringLiteral("me@x.example"), {}, Models::PresenceAvailable));
    store.setPropertyRule(Contacts::Properties::MyRoomChat, [](const Contacts::IContact& contact) {
        return QVariant(QStringLiteral("room-") + contact.imAddress().section(QLatin1Char('@'), 0, 0)
            + QStringLiteral("@rooms.example"));
    });
    std::unique_ptr<Contacts::IContact> freeStanding(store.createContact(-1));
    freeStanding->setInfo(person(QStringLiteral("ann@x.example"), {}, Models::PresenceAvailable));
    Contacts::IContact* contact = whose == QLatin1String("free") ? freeStanding.get()
        : whose == QLatin1String("own")
        ? store.getContact(0)
        : store.addContact(person(QStringLiteral("ann@x.example"), {}, Models::PresenceAvailable), nullptr);
    if (whose == QLatin1String("removed"))
        store.removeContact(contact->getId());

    QSignalSpy changed(contact, &Contacts::IContact::changed);
    if (!given.isNull() || given.type() == QVariant::String)
        contact->setContactProperty(Contacts::Properties::MyRoomChat, given.isNull() ? QVariant() : given);
    QCOMPARE(changed.count(), announced);
    QCOMPARE(contact->getContactProperty(Contacts::Properties::MyRoomChat).toString(), expected);
    flushDeletions();
}

// The server answers a vCard request with the vCard it was given, else with one made for a person
// it knows, else with an empty one; a removed vCard is not made again.
void TestLeanStore::vCardsMadeOnRequest_data()
{
    QTest::addColumn<QString>("jid");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("fullName");

    const QString ann = QStringLiteral("Ann@X.example");
    QTest::newRow("made") << ann << false << false << QStringLiteral("made for ann@x.example");
    QTest::newRow("given wins") << ann << true << false << QStringLiteral("given");
    QTest::newRow("removed") << ann << false << true << QString();
    QTest::newRow("given, then removed") << ann << true << true << QString();
    QTest::newRow("nobody there") << QStringLiteral("nobody@x.example") << false << false << QString();
}

void TestLeanStore::vCardsMadeOnRequest()
{
    QFETCH(QString, jid);
    QFETCH(bool, given);
    QFETCH(bool, removed);
    QFETCH(QString, fullName);

    Services::Xmpp::XmppContactDataService server(nullptr);
    int made = 0;
    server.setVCardMaker([&made](const QString& address) {
        ++made;
        QXmppVCardIq vcard;
        if (address.compare(QStringLiteral("ann@x.example"), Qt::CaseInsensitive) == 0)
            vcard.setFullName(QStringLiteral("made for ") + address.toLower());
        return vcard;
    });
    if (given) {
        QXmppVCardIq vcard;
        vcard.setFullName(QStringLiteral("given"));
        server.setVCard(QStringLiteral("ann@x.example"), vcard);
    }
    if (removed)
        server.removeVCard(QStringLiteral("ann@x.example"));

    QStringList answers;
    QObject::connect(&server, &Services::Xmpp::XmppContactDataService::vCardReceived,
        [&answers](const QString& to, const QXmppVCardIq& vcard) { answers << to << vcard.fullName(); });
    server.requestVCard(jid, false);
    QTRY_COMPARE(answers, QStringList({jid, fullName}));
    QCOMPARE(made, given || removed ? 0 : 1);
}

SOFTPHONE_TEST_MAIN_GUI(TestLeanStore)
#include "tst_leanstore.moc"
