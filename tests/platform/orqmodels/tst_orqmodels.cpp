/*
 * Checks list models for contacts, groups, search results and timeline entries against the plain
 * row lists they should show. Tests build a store, mostly through a five-person fixture, put
 * models over it, change the store and compare the rows, or the signals sent on the way, with
 * expected ones. A change thus runs from the store through its flat or grouped list into the
 * sorting, searching and selecting models stacked on top. RankedSet and SortedRows are instead
 * checked against plain vectors put through the same random changes. Qt's model tester usually
 * watches as well, so a wrong signal sequence fails a test even where no comparison looks for it.
 */
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/ConcatenatedList.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/ContactList.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/RankedSet.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Models/SortedRows.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QElapsedTimer>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QRandomGenerator>
#include <QScopedPointer>
#include <QStringListModel>
#include <algorithm>

#include "modelevents.h"
#include "testmain.h"

using namespace Orq;
using TestSupport::ModelEvents;

namespace {

using Tester = QAbstractItemModelTester;
// In this mode the model tester reports a broken model rule as a failure of the running QtTest
// test, so a test can fail at a line that only changes the store, during the signals that the
// change sends.
constexpr auto kQtTest = QAbstractItemModelTester::FailureReportingMode::QtTest;

// Builds the plain data for one contact. The display name keeps the case as given, which is why
// "bob" stays lower-case and can show that sorting ignores case. Left out, the number is empty, so
// several contacts in the fixtures share an empty number.
Contacts::ContactInfo person(const QString& first, const QString& last, int state, const QString& number = {})
{
    Contacts::ContactInfo info;
    info.firstName = first;
    info.lastName = last;
    info.displayName = first + QLatin1Char(' ') + last;
    // The address is the lower-cased first and last name with a dot between, before one domain
    // shared by everybody. Search texts in the tests, such as "a", "b" and "o", are letters which
    // that domain does not contain; a domain with one of them could make a search by address match
    // everybody and change the expected rows.
    info.imAddress = (first + QLatin1Char('.') + last).toLower() + QStringLiteral("@xyz.de");
    info.phoneNumber = number;
    info.presenceState = state;
    return info;
}

// Team: Zoe Adams (online), bob Young (offline), Amy Zhu (away); Family: Carl Best; Dan Ito in no group;
// bob is in Team and Family.
struct SmallDirectory
{
    // The order of the calls fixes what the tests expect: contacts are listed in the order they
    // are added here, and groups in the order they are made. Inserting a person in the middle
    // shifts the row numbers written out in many tests.
    SmallDirectory()
    {
        team = contacts.addGroup(QStringLiteral("Team"));
        family = contacts.addGroup(QStringLiteral("Family"));
        zoe = contacts.addContact(person(QStringLiteral("Zoe"), QStringLiteral("Adams"), Models::PresenceAvailable,
                                      QStringLiteral("+1 555 0101")),
            team);
        bob = contacts.addContact(
            person(QStringLiteral("bob"), QStringLiteral("Young"), Models::PresenceOffline), team);
        amy = contacts.addContact(person(QStringLiteral("Amy"), QStringLiteral("Zhu"), Models::PresenceAway), team);
        carl
            = contacts.addContact(person(QStringLiteral("Carl"), QStringLiteral("Best"), Models::PresenceBusy), family);
        dan = contacts.addContact(
            person(QStringLiteral("Dan"), QStringLiteral("Ito"), Models::PresenceAvailable), nullptr);
        // Joining Family comes after Carl was put there, so in that group bob's row follows Carl's
        // although bob was added to the store first. Tests rely on this to tell joining order from
        // store order.
        contacts.addToGroup(bob, family);
    }
    Contacts::Contacts contacts;
    // These pointers have no value until the constructor body has run, and they refer to objects
    // handed out by the store above. They let a test name a person directly instead of searching
    // by row.
    Contacts::IGroup* team;
    Contacts::IGroup* family;
    Contacts::IContact *zoe, *bob, *amy, *carl, *dan;
};

// The small directory's grouped list, sorted, under Qt's model tester.
struct SortedDirectory
{
    // The proxy gets its source and its sort order in the body, after the member initialisers have
    // already attached the tester, so the tester also watches the proxy while it takes on its
    // source and sorts it.
    SortedDirectory()
    {
        proxy.setSourceModel(d.contacts.getGroupsModel());
        proxy.sort(0);
    }
    // The order of the members matters: they are destroyed from the last to the first, so the
    // tester goes before the proxy it watches, and the proxy before the store whose list it sorts.
    SmallDirectory d;
    Models::ContactGroupSortProxy proxy{nullptr, nullptr};
    Tester tester{&proxy, kQtTest};
};

// Each row as "name" for members and "[name]" for headers.
QStringList rowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QString name = index.data(Models::DisplayNameRole).toString();
        rows << (index.data(Models::IsGroupHeaderRole).toBool() ? QLatin1Char('[') + name + QLatin1Char(']') : name);
    }
    return rows;
}

// Counts the reads of a source, to show which rows a proxy looks at again.
class CountingProxy : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Counts calls, whoever makes them and whatever role they ask for, so a model tester
        // reading through a proxy on top can use up part of the same allowance. The counter is
        // mutable because data() is const; tests set it to zero after the set-up, just before the
        // change they measure.
        ++reads;
        return QIdentityProxyModel::data(index, role);
    }
    mutable int reads = 0;
};

// A list of a header, two sources and a footer; own rows read "header" and "footer".
class Joined : public Models::ConcatenatedList
{
public:
    // Position -1 appends, so the first three calls make part 0 the header, part 1 the first
    // source and part 2 the footer. The last call inserts at 2 and pushes the footer to part 3,
    // which also tries an insertion in the middle.
    Joined(QAbstractItemModel* first, QAbstractItemModel* second)
    {
        insertOwnPart(-1, 1);
        insertSourcePart(-1, first);
        insertOwnPart(-1, 1);
        // The second source goes between the first one and the footer.
        insertSourcePart(2, second);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // A part without a source is one of the list's own rows, and part 0 among those is the
        // header. Once the header is removed the first source becomes part 0, but it has a source
        // and so goes to the base class, while the footer still reads "footer" because its number
        // is above 0.
        const Location location = locate(index.row());
        if (role == Qt::DisplayRole && !partSource(location.part))
            return location.part == 0 ? QStringLiteral("header") : QStringLiteral("footer");
        return ConcatenatedList::data(index, role);
    }
    using ConcatenatedList::removePart;
    using ConcatenatedList::setPartShown;
};

// Like rowsOf, but reads the display role and marks no headers, for models that need not know the
// contact roles.
QStringList textsOf(const QAbstractItemModel& model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

} // namespace

// QtTest runs the private slots as tests; a slot whose name ends in _data fills the table for the
// test of the same name, which then runs once for each row of it. The class has no fields, so
// nothing passes from one test to the next and each can be run alone.
class TestOrqModels : public QObject
{
    Q_OBJECT

private slots:
    void storeLookups();
    void groupsRows();
    void groupsFollowStore();
    void groupsFindMembersThatJoinedLate();
    void groupsFollowAGroupThinningOut();
    void sortProxyOrder_data();
    void sortProxyOrder();
    void sortProxyFollowsChanges();
    void searchFilter_data();
    void searchFilter();
    void searchGroupsHeaderAndRows();
    void searchGroupsFollowSortedSource();
    void concatenatedListForwardsParts();
    void changesReportOnlyTheirRows_data();
    void changesReportOnlyTheirRows();
    void sortProxyRereadsOnlyChangedRows_data();
    void sortProxyRereadsOnlyChangedRows();
    void searchGroupsCountOnlineRowByRow();
    void onlineListKeepsStoreOrder();
    void contactListsFollowManyChanges_data();
    void contactListsFollowManyChanges();
    void rankedSetAnswersInAnyOrder();
    void sortedRowsMatchAPlainList();
    void sortProxyKeepsSelectionThroughChanges();
    void sortProxyOutlivesItsSource();
    void addressIndexAfterRemovals();
    void listsFollowAResynchronisedContact_data();
    void listsFollowAResynchronisedContact();
    void timelineFollowsContactsAndEntries();
    void selectionHandlerFollowsSelection();
    void timelineFilter_data();
    void timelineFilter();
    void timelineKeepsNewestFirst();
    void demoDirectory();
    void generatedDirectoryAtScale();
};

// Looks people up by address, number, id and object, and checks that the store's indexes follow an
// update and a removal. Case in an address does not matter, nor does punctuation in a number: both
// ways of writing Zoe's number come down to the digits 15550101.
void TestOrqModels::storeLookups()
{
    SmallDirectory d;
    QCOMPARE(d.contacts.getContactByJid(QStringLiteral("ZOE.ADAMS@xyz.de")), d.zoe);
    QCOMPARE(d.contacts.getContactByJid(QStringLiteral("+1 (555) 01-01")), d.zoe);
    // Four of the five people have an empty number. An empty address must still find nobody, not
    // the first of those four.
    QVERIFY(!d.contacts.getContactByJid(QString()));

    // A changed address is found under the new one only.
    Contacts::ContactInfo info = d.zoe->info();
    // The contact's data is copied, one value is edited and the whole is handed back, so the name
    // and number stay as they were while the address is replaced.
    info.imAddress = QStringLiteral("zoe@new.de");
    d.contacts.updateContact(d.zoe->getId(), info);
    QCOMPARE(d.contacts.getContactByJid(QStringLiteral("zoe@new.de")), d.zoe);
    QVERIFY(!d.contacts.getContactByJid(QStringLiteral("zoe.adams@xyz.de")));
    d.contacts.removeContact(d.zoe->getId());
    QVERIFY(!d.contacts.getContactByJid(QStringLiteral("zoe@new.de")));
    QVERIFY(!d.contacts.getContact(d.zoe->getId()));

    // With id -1 the store makes a contact that it does not list, so the scoped pointer here
    // deletes it. storedContact tells the two kinds apart: null for this one, the contact itself
    // for bob. Asking for id 5 in the same way gives null.
    QScopedPointer<Contacts::IContact> loose(d.contacts.createContact(-1));
    QCOMPARE(loose->getId(), -1);
    QVERIFY(!d.contacts.storedContact(loose.data()));
    QCOMPARE(d.contacts.storedContact(d.bob), d.bob);
    QVERIFY(!d.contacts.createContact(5));
    QVERIFY(d.bob->isReadOnly() == false);
    // Marking the loose contact temporary makes it read-only, whereas bob, a stored contact that
    // is not temporary, can be edited.
    loose->setTemporary(true);
    QVERIFY(loose->isReadOnly());
}

// Checks the grouped list as the store gives it, before any sorting: a header followed by the
// members in joining order, group after group, then those without a group. bob has two rows, 2 and
// 6, for one contact object.
void TestOrqModels::groupsRows()
{
    SmallDirectory d;
    Models::Groups* groups = d.contacts.getGroupsModel();
    Tester tester(groups, kQtTest);
    QCOMPARE(rowsOf(*groups),
        (QStringList{"[Team]", "Zoe Adams", "bob Young", "Amy Zhu", "[Family]", "Carl Best", "bob Young",
            "[Other Contacts]", "Dan Ito"}));
    const QModelIndex team = groups->index(0, 0);
    // A header is no selectable kind of item, so it answers KindNone; the SelectionHandler test
    // depends on that difference between headers and contacts.
    QCOMPARE(team.data(Models::ItemKindRole).toInt(), int(Models::KindNone));
    QCOMPARE(team.data(Models::MemberCountRole).toInt(), 3);
    // Zoe is available and Amy is away, which counts as online too; bob is offline. That makes 2
    // of 3.
    QCOMPARE(team.data(Models::OnlineCountRole).toInt(), 2);
    QCOMPARE(team.data(Models::GroupRole).value<QObject*>(), d.team);
    const QModelIndex bobInFamily = groups->index(6, 0);
    QCOMPARE(bobInFamily.data(Models::ItemKindRole).toInt(), int(Models::KindContact));
    QCOMPARE(bobInFamily.data(Models::ContactRole).value<QObject*>(), d.bob);
    // The group name of a row comes from the group it is listed under, not from the contact: bob's
    // row 6 answers Family, although he is in Team as well.
    QCOMPARE(bobInFamily.data(Models::GroupNameRole).toString(), QStringLiteral("Family"));
    QCOMPARE(bobInFamily.data(Models::InitialsRole).toString(), QStringLiteral("BY"));
    QVERIFY(groups->roleNames().values().contains("isGroupHeader"));
}

// Follows one grouped list through a chain of store changes, each comparison building on the state
// the earlier steps left. Moving a step changes the expected rows of all that follow.
void TestOrqModels::groupsFollowStore()
{
    SmallDirectory d;
    Models::Groups* groups = d.contacts.getGroupsModel();
    Tester tester(groups, kQtTest);

    // bob comes online: both of his rows change, with the presence roles only, and both headers count him.
    QSignalSpy changed(groups, &QAbstractItemModel::dataChanged);
    d.contacts.setPresence(d.bob->getId(), Models::PresenceAvailable, QStringLiteral("Back"));
    QSet<int> memberRows;
    for (const QList<QVariant>& args : changed) {
        // The third argument of dataChanged holds the changed roles. Headers announce changes of
        // their own here, so testing for the presence role picks out the member rows, and the
        // exact comparison then shows that nothing besides presence and status text was announced
        // for them.
        const auto roles = args.at(2).value<QVector<int>>();
        if (roles.contains(Models::PresenceStateRole)) {
            QCOMPARE(roles, (QVector<int>{Models::PresenceStateRole, Models::StatusTextRole}));
            memberRows << args.at(0).toModelIndex().row();
        }
    }
    QCOMPARE(memberRows, (QSet<int>{2, 6}));
    // Team goes from 2 online to 3, and Family, where Carl is busy and so online, from 1 to 2. One
    // presence change has to reach the counts of both groups.
    QCOMPARE(groups->index(0, 0).data(Models::OnlineCountRole).toInt(), 3);
    QCOMPARE(groups->index(4, 0).data(Models::OnlineCountRole).toInt(), 2);

    // Dan joins a group: "Other Contacts" has nobody left and goes.
    d.contacts.addToGroup(d.dan, d.family);
    QCOMPARE(rowsOf(*groups),
        (QStringList{"[Team]", "Zoe Adams", "bob Young", "Amy Zhu", "[Family]", "Carl Best", "bob Young", "Dan Ito"}));
    // Removing bob removes both rows; removing a group moves its lone members to "Other Contacts".
    d.contacts.removeContact(d.bob->getId());
    // Carl and Dan have no other group than Family by now, so both become rows under "Other
    // Contacts", whose header comes back with them after it had vanished when Dan joined Family.
    d.contacts.removeGroup(d.family);
    QCOMPARE(
        rowsOf(*groups), (QStringList{"[Team]", "Zoe Adams", "Amy Zhu", "[Other Contacts]", "Carl Best", "Dan Ito"}));
    // An empty group shows its header at once, and new groups go in front of "Other Contacts":
    // rows 0 to 2 are Team, Zoe and Amy, so the new header is row 3.
    d.contacts.addGroup(QStringLiteral("New"));
    QCOMPARE(rowsOf(*groups).at(3), QStringLiteral("[New]"));
}

// Members who join a group after others with higher ids are still found by their rows: a presence
// change reaches their row only, and removing one leaves the others where they are.
void TestOrqModels::groupsFindMembersThatJoinedLate()
{
    SmallDirectory d;
    Models::Groups* groups = d.contacts.getGroupsModel();
    Tester tester(groups, kQtTest);
    // Zoe was added to the store first but joins Family third. The members of Family then stand as
    // Carl, bob, Zoe, Dan, which is not the order of their ids, so a search that took a group to
    // be sorted by id would miss some of them.
    d.contacts.addToGroup(d.zoe, d.family);
    d.contacts.addToGroup(d.dan, d.family);
    QCOMPARE(rowsOf(*groups),
        (QStringList{"[Team]", "Zoe Adams", "bob Young", "Amy Zhu", "[Family]", "Carl Best", "bob Young", "Zoe Adams",
            "Dan Ito"}));
    QCOMPARE(groups->index(4, 0).data(Models::OnlineCountRole).toInt(), 3);

    // Makes one presence change and returns the member rows that announced it. The spy lives for
    // one call, so signals of earlier changes cannot mix in, and header signals are dropped
    // because they lack the presence role.
    const auto changedRows = [&](Contacts::IContact* contact, int state) {
        QSignalSpy changed(groups, &QAbstractItemModel::dataChanged);
        d.contacts.setPresence(contact->getId(), state, QString());
        QSet<int> rows;
        for (const QList<QVariant>& args : changed) {
            if (args.at(2).value<QVector<int>>().contains(Models::PresenceStateRole))
                rows << args.at(0).toModelIndex().row();
        }
        return rows;
    };
    // Zoe has row 1 in Team and row 7 in Family. The Family count falls from 3 to 2 with her and
    // to 1 with Carl, which leaves Dan.
    QCOMPARE(changedRows(d.zoe, Models::PresenceOffline), (QSet<int>{1, 7}));
    QCOMPARE(groups->index(4, 0).data(Models::OnlineCountRole).toInt(), 2);
    QCOMPARE(changedRows(d.carl, Models::PresenceOffline), (QSet<int>{5}));
    QCOMPARE(groups->index(4, 0).data(Models::OnlineCountRole).toInt(), 1);

    d.contacts.removeContact(d.bob->getId());
    QCOMPARE(rowsOf(*groups),
        (QStringList{"[Team]", "Zoe Adams", "Amy Zhu", "[Family]", "Carl Best", "Zoe Adams", "Dan Ito"}));
    // With both of bob's rows gone the later ones have moved up: Dan from row 8 to 6, and Zoe's
    // second row from 7 to 5. A row number remembered from before the removal would announce the
    // wrong person.
    QCOMPARE(changedRows(d.dan, Models::PresenceOffline), (QSet<int>{6}));
    QCOMPARE(changedRows(d.zoe, Models::PresenceAvailable), (QSet<int>{1, 5}));
    // Carl and Dan are offline and Zoe is back, so one of the three members counts as online.
    QCOMPARE(groups->index(3, 0).data(Models::OnlineCountRole).toInt(), 1);
    QCOMPARE(groups->index(3, 0).data(Models::MemberCountRole).toInt(), 3);
}

// A long group that loses most of its members, in and out of joining order: the rows left keep
// their order, and a change still reaches the row of its member.
void TestOrqModels::groupsFollowAGroupThinningOut()
{
    Contacts::Contacts contacts;
    Contacts::IGroup* group = contacts.addGroup(QStringLiteral("Many"));
    QVector<Contacts::IContact*> people;
    for (int i = 0; i < 400; ++i)
        people << contacts.addContact(person(QStringLiteral("P%1").arg(i), QStringLiteral("Q"), 0), group);
    Models::Groups* groups = contacts.getGroupsModel();
    Tester tester(groups, kQtTest);
    QRandomGenerator random(5);
    for (int removed = 1; people.size() > 40; ++removed) {
        // About one time in three the last member goes, otherwise one picked at random, so the
        // list shrinks from its end as well as leaving gaps in the middle.
        const int at = random.bounded(3) == 0 ? people.size() - 1 : int(random.bounded(people.size()));
        // takeAt drops the person from the expected list, and the id is read before the store
        // removes the contact, since the argument is worked out before the call.
        contacts.removeContact(people.takeAt(at)->getId());
        if (removed % 5 == 0)
            people << contacts.addContact(person(QStringLiteral("N%1").arg(removed), QStringLiteral("Q"), 0), group);
    }
    QStringList expected{QStringLiteral("[Many]")};
    for (const Contacts::IContact* someone : qAsConst(people))
        expected << someone->displayName();
    QCOMPARE(rowsOf(*groups), expected);

    // Tries the first, a middle and the last of the 40 people left. The header is row 0, so person
    // i stands in row 1 + i. The header may announce its new count as well, which is why one
    // matching signal among several is enough.
    for (int i : {0, 17, people.size() - 1}) {
        QSignalSpy changed(groups, &QAbstractItemModel::dataChanged);
        contacts.setPresence(people.at(i)->getId(), Models::PresenceAvailable, QString());
        QVERIFY(std::any_of(changed.cbegin(), changed.cend(),
            [i](const QList<QVariant>& args) { return args.at(0).toModelIndex().row() == 1 + i; }));
        QCOMPARE(groups->index(1 + i, 0).data(Models::PresenceStateRole).toInt(), int(Models::PresenceAvailable));
    }
}

// The rows are worked out by hand from the small directory. By display name, bob stands between
// Amy and Zoe, where a comparison that minded case would put him after both. By last name the Team
// order is Adams, Young, Zhu, the reverse of the first case. The groups themselves keep the
// store's order in all four cases.
void TestOrqModels::sortProxyOrder_data()
{
    QTest::addColumn<bool>("showOffline");
    QTest::addColumn<bool>("byLastName");
    QTest::addColumn<bool>("familyOpen");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("by display name, case-insensitive")
        << true << false << true
        << QStringList{"[Team]", "Amy Zhu", "bob Young", "Zoe Adams", "[Family]", "bob Young", "Carl Best",
               "[Other Contacts]", "Dan Ito"};
    QTest::newRow("offline hidden, headers stay")
        << false << false << true
        << QStringList{"[Team]", "Amy Zhu", "Zoe Adams", "[Family]", "Carl Best", "[Other Contacts]", "Dan Ito"};
    QTest::newRow("by last name") << true << true << true
                                  << QStringList{"[Team]", "Zoe Adams", "bob Young", "Amy Zhu", "[Family]", "Carl Best",
                                         "bob Young", "[Other Contacts]", "Dan Ito"};
    QTest::newRow("closed group keeps its header")
        << true << false << false
        << QStringList{"[Team]", "Amy Zhu", "bob Young", "Zoe Adams", "[Family]", "[Other Contacts]", "Dan Ito"};
}

void TestOrqModels::sortProxyOrder()
{
    QFETCH(bool, showOffline);
    QFETCH(bool, byLastName);
    QFETCH(bool, familyOpen);
    QFETCH(QStringList, rows);

    SortedDirectory sorted;
    SmallDirectory& d = sorted.d;
    Models::ContactGroupSortProxy& proxy = sorted.proxy;
    // The options are set once the proxy already has its source and has been sorted, so the test
    // shows that they take effect on a filled list. Family is closed on the group object in the
    // store, and the proxy has to learn of it through the grouped list.
    proxy.setShowOffline(showOffline);
    proxy.setSortByLastName(byLastName);
    d.family->setOpen(familyOpen);
    QCOMPARE(rowsOf(proxy), rows);
}

void TestOrqModels::sortProxyFollowsChanges()
{
    SortedDirectory sorted;
    SmallDirectory& d = sorted.d;
    Models::ContactGroupSortProxy& proxy = sorted.proxy;
    proxy.setShowOffline(false);

    // A renamed contact moves; a contact that goes offline disappears; a new one lands in its place.
    Contacts::ContactInfo info = d.zoe->info();
    // Only the display name changes. It is the sort key while sorting by last name is off, so the
    // row moves from the end of Team to its start.
    info.displayName = QStringLiteral("Abe Adams");
    d.contacts.updateContact(d.zoe->getId(), info);
    d.contacts.setPresence(d.amy->getId(), Models::PresenceOffline, QString());
    // Of the Team members, bob was offline from the start and Amy has just gone offline, so both
    // are hidden, and the new contact must be placed by name among the visible rows alone.
    d.contacts.addContact(person(QStringLiteral("Bea"), QStringLiteral("Cole"), Models::PresenceAvailable), d.team);
    QCOMPARE(rowsOf(proxy),
        (QStringList{"[Team]", "Abe Adams", "Bea Cole", "[Family]", "Carl Best", "[Other Contacts]", "Dan Ito"}));
    d.team->setOpen(false);
    // With Team closed its header is followed directly by the next header, which shows in the
    // first two rows.
    QCOMPARE(rowsOf(proxy).mid(0, 2), (QStringList{"[Team]", "[Family]"}));
}

// Each text shows one way to match: name, part of a name, address or number. The "@" in the
// address case occurs in no name, so that row can only match through the address. The letter "a"
// leaves out bob, who has none in his name or address.
void TestOrqModels::searchFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("empty text matches nothing") << QString() << QStringList();
    QTest::newRow("blank text matches nothing") << QStringLiteral("  ") << QStringList();
    QTest::newRow("any case") << QStringLiteral("BOB") << QStringList{"bob Young"};
    QTest::newRow("last name") << QStringLiteral("zhu") << QStringList{"Amy Zhu"};
    QTest::newRow("part of a name") << QStringLiteral("a")
                                    << QStringList{"Zoe Adams", "Amy Zhu", "Carl Best", "Dan Ito"};
    QTest::newRow("address") << QStringLiteral("carl.best@") << QStringList{"Carl Best"};
    QTest::newRow("number") << QStringLiteral("555 0101") << QStringList{"Zoe Adams"};
    QTest::newRow("no match") << QStringLiteral("quentin") << QStringList();
}

void TestOrqModels::searchFilter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);

    SmallDirectory d;
    Models::SearchFilter filter(d.contacts.getModel(Contacts::Contacts::AllContacts), true, nullptr);
    Tester tester(&filter, kQtTest);
    filter.setFilterText(text);
    QCOMPARE(rowsOf(filter), names);
    // Cleared, then searched again after the directory changed meanwhile.
    filter.setFilterText(QString());
    // An empty text gives an empty list, unlike a plain filter for which an empty text would let
    // all rows through.
    QCOMPARE(filter.rowCount(), 0);
    // Dan leaves while the filter shows nothing, so a result list kept from the first search would
    // still contain him. removeOne below does nothing for the searches in which he was not
    // expected.
    d.contacts.removeContact(d.dan->getId());
    filter.setFilterText(text);
    names.removeOne(QStringLiteral("Dan Ito"));
    QCOMPARE(rowsOf(filter), names);
}

// Puts two searches over the same flat contact list under one header each. The groups are named
// after they were added, and the headers stand there even while the searches have no results.
void TestOrqModels::searchGroupsHeaderAndRows()
{
    SmallDirectory d;
    Models::SearchFilter filter(d.contacts.getModel(Contacts::Contacts::AllContacts), true, nullptr);
    Models::SearchFilter second(d.contacts.getModel(Contacts::Contacts::AllContacts), true, nullptr);
    Models::SearchGroups groups(nullptr, nullptr);
    Tester tester(&groups, kQtTest);
    Utils::SharedPointer<Contacts::IGroup> mine = groups.addSearchModel(&filter);
    mine->setName(QStringLiteral("My Contacts"));
    Utils::SharedPointer<Contacts::IGroup> other = groups.addSearchModel(&second);
    other->setName(QStringLiteral("Directory"));
    QCOMPARE(rowsOf(groups), (QStringList{"[My Contacts]", "[Directory]"}));

    // The letter "o" is found in Zoe, bob and Ito, and "carl" in one person. Results keep the
    // order of the contact list, not an alphabetical one.
    filter.setFilterText(QStringLiteral("o"));
    second.setFilterText(QStringLiteral("carl"));
    QCOMPARE(rowsOf(groups),
        (QStringList{"[My Contacts]", "Zoe Adams", "bob Young", "Dan Ito", "[Directory]", "Carl Best"}));
    QCOMPARE(groups.index(0, 0).data(Models::MemberCountRole).toInt(), 3);
    QCOMPARE(groups.index(1, 0).data(Models::GroupNameRole).toString(), QStringLiteral("My Contacts"));
    QCOMPARE(groups.index(1, 0).data(Models::ContactRole).value<QObject*>(), d.zoe);

    mine->setOpen(false);
    QCOMPARE(rowsOf(groups), (QStringList{"[My Contacts]", "[Directory]", "Carl Best"}));
    QCOMPARE(groups.index(0, 0).data(Models::IsOpenRole).toBool(), false);
    // The search changes while its group is closed. Opening the group must show the one row of the
    // new search, not the three rows it had when it was closed.
    filter.setFilterText(QStringLiteral("dan"));
    mine->setOpen(true);
    QCOMPARE(rowsOf(groups), (QStringList{"[My Contacts]", "Dan Ito", "[Directory]", "Carl Best"}));

    // Sorted through the grouping proxy, results stay under their own header.
    Models::ContactGroupSortProxy sorted(nullptr, nullptr);
    sorted.setSourceModel(&groups);
    sorted.sort(0);
    // The search changes after the sort proxy was set up, so the new rows have to be sorted as
    // they arrive. Sorting is within each header: bob, Dan and Zoe come ahead of Carl because
    // their header comes first.
    filter.setFilterText(QStringLiteral("o"));
    QCOMPARE(rowsOf(sorted),
        (QStringList{"[My Contacts]", "bob Young", "Dan Ito", "Zoe Adams", "[Directory]", "Carl Best"}));
}

void TestOrqModels::searchGroupsFollowSortedSource()
{
    SmallDirectory d;
    // A directory result list that re-sorts itself, as the directory's sort proxy does.
    Models::ContactGroupSortProxy directory(nullptr, nullptr);
    directory.setSourceModel(d.contacts.getModel(Contacts::Contacts::AllContacts));
    directory.sort(0);
    Models::SearchGroups groups(nullptr, nullptr);
    Tester tester(&groups, kQtTest);
    groups.addSearchModel(&directory)->setName(QStringLiteral("Directory"));
    QCOMPARE(rowsOf(groups), (QStringList{"[Directory]", "Amy Zhu", "bob Young", "Carl Best", "Dan Ito", "Zoe Adams"}));
    // A persistent index is moved by the model when rows change places. It starts on Zoe in row 5
    // and must follow her to row 1 when the list below sorts by last name; a model that merely
    // rebuilt its rows would leave it invalid or on Amy.
    const QPersistentModelIndex zoe = groups.index(5, 0);

    directory.setSortByLastName(true);
    QCOMPARE(rowsOf(groups), (QStringList{"[Directory]", "Zoe Adams", "Carl Best", "Dan Ito", "bob Young", "Amy Zhu"}));
    QCOMPARE(zoe.row(), 1);
    QCOMPARE(zoe.data(Models::ContactRole).value<QObject*>(), d.zoe);
}

void TestOrqModels::concatenatedListForwardsParts()
{
    QStringListModel first(QStringList{"a1", "a2"});
    // The second source is on the heap because the test deletes it further down while the joined
    // list still exists; the first stays alive until after the joined list is gone.
    auto* second = new QStringListModel(QStringList{"b2", "b1"});
    Joined joined(&first, second);
    Tester tester(&joined, kQtTest);
    QCOMPARE(textsOf(joined), (QStringList{"header", "a1", "a2", "b2", "b1", "footer"}));
    QCOMPARE(joined.partOf(second), 2);
    // The offset of a part is the number of rows before it: 1 header + 2 + 2 = 5 for the footer.
    // In the same way row 4 is the second row of part 2, and row 6, past the last row 5, belongs
    // to no part.
    QCOMPARE(joined.partOffset(3), 5);
    QCOMPARE(joined.locate(4).part, 2);
    QCOMPARE(joined.locate(4).row, 1);
    QCOMPARE(joined.locate(6).part, -1);

    ModelEvents seen(&joined);
    // The source speaks of its own rows and the joined list adds the header: rows 1 to 2 become 2
    // to 3. The first source then has four rows, so row 0 of the second one is 1 + 4 = 5 when it
    // is removed.
    first.insertRows(1, 2);
    first.setData(first.index(1), QStringLiteral("x"));
    second->removeRows(0, 1);
    QCOMPARE(seen.events, (QStringList{"inserted 2-3", "changed 2", "removed 5"}));
    QCOMPARE(textsOf(joined), (QStringList{"header", "a1", "x", "", "a2", "b1", "footer"}));

    // Hidden, a part's rows leave the list, and its changes are kept for when it comes back.
    seen.events.clear();
    joined.setPartShown(1, false);
    // Neither of these two changes may be announced while the part is hidden. When it is shown
    // again the list counts the source afresh: four rows left and two come back.
    first.removeRows(1, 2);
    first.setData(first.index(0), QStringLiteral("y"));
    joined.setPartShown(1, true);
    QCOMPARE(seen.events, (QStringList{"removed 1-4", "inserted 1-2"}));
    QCOMPARE(textsOf(joined), (QStringList{"header", "y", "a2", "b1", "footer"}));

    // A reset of one source replaces its rows only; a sorted source moves the indexes that point into it.
    const QPersistentModelIndex footer = joined.index(4, 0);
    const QPersistentModelIndex y = joined.index(1, 0);
    seen.events.clear();
    second->setStringList({"c3", "c1", "c2"});
    QCOMPARE(seen.events, (QStringList{"removed 3", "inserted 3-5"}));
    QCOMPARE(footer.row(), 6);
    // "y" sorts after "a2", so descending leaves the order as it is and ascending swaps the two.
    // The index must follow its text from row 1 to 2, while the rows of the other parts do not
    // move.
    first.sort(0, Qt::DescendingOrder);
    QCOMPARE(textsOf(joined), (QStringList{"header", "y", "a2", "c3", "c1", "c2", "footer"}));
    QCOMPARE(y.row(), 1);
    first.sort(0);
    QCOMPARE(y.row(), 2);
    QCOMPARE(y.data().toString(), QStringLiteral("y"));

    // A source that goes takes its rows with it; a removed part leaves the others where they belong.
    seen.events.clear();
    delete second;
    QCOMPARE(seen.events, (QStringList{"removed 3-5"}));
    joined.removePart(0);
    QCOMPARE(textsOf(joined), (QStringList{"a2", "y", "footer"}));
    // The insertion comes after the header was removed and a source deleted, so it shows that the
    // first source's offset was worked out again: it is now 0, and the new row goes to row 2,
    // ahead of the footer.
    first.insertRows(2, 1);
    QCOMPARE(textsOf(joined), (QStringList{"a2", "y", "", "footer"}));
    QCOMPARE(footer.row(), 3);
}

// The events are compared in order and in full, so an extra signal fails as surely as a missing
// one. In the grouped list a member's own row is announced first and then the header of its group,
// once for each group the member is in.
void TestOrqModels::changesReportOnlyTheirRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("events");

    // Groups: 0 [Team] 1 Zoe 2 bob 3 Amy 4 [Family] 5 Carl 6 bob 7 [Other Contacts] 8 Dan.
    // Sorted: 0 [Team] 1 Amy 2 bob 3 Zoe 4 [Family] 5 bob 6 Carl 7 [Other Contacts] 8 Dan.
    // Contacts by id: 0 Zoe 1 bob 2 Amy 3 Carl 4 Dan.
    const QString online = QStringLiteral("bob comes online");
    const QString added = QStringLiteral("Eve joins Family");
    const QString removed = QStringLiteral("Carl removed");
    const QString renamed = QStringLiteral("Zoe renamed");
    QTest::newRow("groups: presence") << "groups" << online
                                      << QStringList{"changed 2", "changed 0", "changed 6", "changed 4"};
    QTest::newRow("groups: added") << "groups" << added << QStringList{"inserted 7", "changed 4"};
    QTest::newRow("groups: removed") << "groups" << removed << QStringList{"removed 5", "changed 4"};
    QTest::newRow("groups: renamed") << "groups" << renamed << QStringList{"changed 1"};
    QTest::newRow("sorted: presence") << "sorted" << online
                                      << QStringList{"changed 2", "changed 0", "changed 5", "changed 4"};
    // Sorted by name the new contact follows Carl, so it takes row 7, the same row it gets in
    // joining order. The removal differs between the two lists: Carl is row 5 in the grouped list
    // and row 6 in the sorted one.
    QTest::newRow("sorted: added") << "sorted" << added << QStringList{"inserted 7", "changed 4"};
    QTest::newRow("sorted: removed") << "sorted" << removed << QStringList{"removed 6", "changed 4"};
    QTest::newRow("all contacts: presence") << "all" << online << QStringList{"changed 1"};
    QTest::newRow("all contacts: added") << "all" << added << QStringList{"inserted 5"};
    QTest::newRow("all contacts: removed") << "all" << removed << QStringList{"removed 3"};
    QTest::newRow("search groups: presence") << "search" << online << QStringList{"changed 1", "changed 0"};
    QTest::newRow("search groups: removed") << "search" << removed << QStringList{"removed 2", "changed 0"};
    // bob has the newest and the oldest of three entries, rows 0 and 2. Zoe has none, so renaming
    // her must send nothing at all in the next case.
    QTest::newRow("timeline: presence") << "timeline" << online << QStringList{"changed 0", "changed 2"};
    QTest::newRow("timeline: renamed, no entry") << "timeline" << renamed << QStringList{};
    // The removed entry no longer answers for bob; his other one still does.
    QTest::newRow("timeline: entry removed, then presence")
        << "timeline"
        << "bob's newest entry removed, bob comes online" << QStringList{"removed 0", "changed 1"};
    QTest::newRow("timeline: new entry") << "timeline"
                                         << "new entry" << QStringList{"inserted 0"};
}

// Sets up the sources for all the models and picks the one to watch by name. The recorder is
// attached last, once the model is filled, so the expected events hold nothing from the set-up.
void TestOrqModels::changesReportOnlyTheirRows()
{
    QFETCH(QString, model);
    QFETCH(QString, change);
    QFETCH(QStringList, events);

    Sessions::SessionManagerBase session(QStringLiteral("tester"));
    SmallDirectory d;
    // History: bob newest and oldest, Carl between.
    Models::TimelineData* history = session.timelineData();
    const QDateTime now = QDateTime::currentDateTime();
    using E = Models::TimelineEntry;
    // The entry is kept so that one of the cases can remove it. All three entries are added as
    // already read, so no signals about unread entries play a part.
    E* bobsNewest = history->addEntry(E::Call, E::Incoming, now.addSecs(-60), 5, d.bob, QString(), QString(), false);
    history->addEntry(E::Call, E::Incoming, now.addSecs(-120), 5, d.carl, QString(), QString(), false);
    history->addEntry(E::Chat, E::Incoming, now.addSecs(-180), 5, d.bob, QString(), QString(), false);

    Models::ContactGroupSortProxy sorted(nullptr, nullptr);
    Models::SearchFilter filter(d.contacts.getModel(Contacts::Contacts::AllContacts), true, nullptr);
    Models::SearchGroups search(nullptr, nullptr);
    std::unique_ptr<Models::Timeline> timeline;
    QAbstractItemModel* watched = nullptr;
    if (model == QLatin1String("groups")) {
        watched = d.contacts.getGroupsModel();
    } else if (model == QLatin1String("sorted")) {
        sorted.setSourceModel(d.contacts.getGroupsModel());
        sorted.sort(0);
        watched = &sorted;
    } else if (model == QLatin1String("all")) {
        watched = d.contacts.getModel(Contacts::Contacts::AllContacts);
    } else if (model == QLatin1String("search")) {
        // Results "b": 0 [header] 1 bob 2 Carl Best.
        filter.setFilterText(QStringLiteral("b"));
        search.addSearchModel(&filter);
        watched = &search;
    } else {
        // The store of the session is not the fixture's: the timeline listens to the fixture's.
        timeline.reset(new Models::Timeline(&session, &d.contacts, 1, true, nullptr));
        watched = timeline.get();
    }
    Tester tester(watched, kQtTest);
    // The rows as they were, for the check at the end: coming online changes what a row says about
    // presence, but must neither move a row nor change a name in any of the models.
    const QStringList before = rowsOf(*watched);
    ModelEvents seen(watched);

    if (change == QLatin1String("bob comes online")) {
        d.contacts.setPresence(d.bob->getId(), Models::PresenceAvailable, QString());
    } else if (change == QLatin1String("bob's newest entry removed, bob comes online")) {
        history->removeEntry(bobsNewest);
        d.contacts.setPresence(d.bob->getId(), Models::PresenceAvailable, QString());
    } else if (change == QLatin1String("Eve joins Family")) {
        d.contacts.addContact(person(QStringLiteral("Eve"), QStringLiteral("Fox"), Models::PresenceOffline), d.family);
    } else if (change == QLatin1String("Carl removed")) {
        d.contacts.removeContact(d.carl->getId());
    } else if (change == QLatin1String("Zoe renamed")) {
        Contacts::ContactInfo info = d.zoe->info();
        info.displayName = QStringLiteral("Zoe Ames");
        d.contacts.updateContact(d.zoe->getId(), info);
    } else {
        // This entry is newer than the three in the history, so it goes to row 0.
        history->addEntry(E::Call, E::Missed, now, 0, d.dan, QString(), QString(), true);
    }
    QCOMPARE(seen.events, events);
    if (change == QLatin1String("bob comes online"))
        QCOMPARE(rowsOf(*watched), before);
}

void TestOrqModels::sortProxyRereadsOnlyChangedRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("presence") << "presence";
    QTest::newRow("added") << "added";
    QTest::newRow("removed") << "removed";
    QTest::newRow("renamed") << "renamed";
}

// Measures the work of one change in a large list by counting reads instead of time, so the result
// does not depend on the speed of the machine.
void TestOrqModels::sortProxyRereadsOnlyChangedRows()
{
    QFETCH(QString, change);
    // 2,000 people in 20 groups: a proxy that re-read every row would read the source thousands of times.
    Contacts::Contacts contacts;
    QVector<Contacts::IGroup*> groups;
    for (int g = 0; g < 20; ++g)
        groups << contacts.addGroup(QStringLiteral("Group %1").arg(g, 2, 10, QLatin1Char('0')));
    // 7919 and 2000 share no factor, so the numbers 0 to 1999 occur once each, but scrambled:
    // person 0 is P0, person 1 is P1919 and person 2 is P1838. The source is therefore not already
    // in name order. The remainder by 20 puts 100 people into each group.
    for (int i = 0; i < 2000; ++i)
        contacts.addContact(person(QStringLiteral("P%1").arg((i * 7919) % 2000), QStringLiteral("Q"),
                                i % 3 ? Models::PresenceAvailable : Models::PresenceOffline),
            groups.at(i % 20));
    CountingProxy counting;
    counting.setSourceModel(contacts.getGroupsModel());
    Models::ContactGroupSortProxy proxy(nullptr, nullptr);
    proxy.setSourceModel(&counting);
    proxy.sort(0);
    Tester tester(&proxy, kQtTest);
    // 2,000 people and 20 headers. Everybody is in a group, so there is no header for "Other
    // Contacts".
    QCOMPARE(proxy.rowCount(), 2020);

    // 1234 leaves a remainder of 1 when divided by 3, so this person was added as available, and
    // going offline below is a real change.
    Contacts::IContact* someone = contacts.contacts().at(1234);
    counting.reads = 0;
    if (change == QLatin1String("presence")) {
        contacts.setPresence(someone->getId(), Models::PresenceOffline, QString());
    } else if (change == QLatin1String("added")) {
        contacts.addContact(person(QStringLiteral("New"), QStringLiteral("Q"), Models::PresenceBusy), groups.at(3));
    } else if (change == QLatin1String("removed")) {
        contacts.removeContact(someone->getId());
    } else {
        Contacts::ContactInfo info = someone->info();
        info.displayName = QStringLiteral("AAA first");
        contacts.updateContact(someone->getId(), info);
    }
    // Even a single read for each row would come to more than 2,000, so this limit fails as soon
    // as a change makes the proxy go through the whole list.
    QVERIFY2(counting.reads < 200, qPrintable(QString::number(counting.reads)));
    // Still in order: a renamed person moved to the top of the group.
    if (change == QLatin1String("renamed")) {
        const int row = proxy.mapFromSource(counting.mapFromSource(contacts.getGroupsModel()->index(0, 0))).row();
        Q_UNUSED(row)
        QModelIndexList hits = proxy.match(proxy.index(0, 0), Models::DisplayNameRole, QStringLiteral("AAA first"));
        QCOMPARE(hits.size(), 1);
        // The new name sorts before all the names beginning with "P", so the row just above it has
        // to be the header of the group.
        QVERIFY(proxy.index(hits.first().row() - 1, 0).data(Models::IsGroupHeaderRole).toBool());
    }
}

// Keeps the counting model between the search and its group, so what is counted is the group's
// reading of the results. The odd half of the 2,000 people is online, which gives the 1000 to
// start from.
void TestOrqModels::searchGroupsCountOnlineRowByRow()
{
    // 2,000 results: the header's online count follows each change without reading every result again.
    Contacts::Contacts contacts;
    for (int i = 0; i < 2000; ++i)
        contacts.addContact(person(QStringLiteral("P%1").arg(i), QStringLiteral("Q"),
                                i % 2 ? Models::PresenceAvailable : Models::PresenceOffline),
            nullptr);
    Models::SearchFilter filter(contacts.getModel(Contacts::Contacts::AllContacts), true, nullptr);
    filter.setFilterText(QStringLiteral("p"));
    CountingProxy counting;
    counting.setSourceModel(&filter);
    Models::SearchGroups groups(nullptr, nullptr);
    Tester tester(&groups, kQtTest);
    Utils::SharedPointer<Contacts::IGroup> group = groups.addSearchModel(&counting);
    auto online = [&groups] { return groups.index(0, 0).data(Models::OnlineCountRole).toInt(); };
    QCOMPARE(online(), 1000);
    // Fetched now, while position 20 still belongs to the person added with an even number; the
    // removal further down shifts the positions behind it.
    Contacts::IContact* offline = contacts.contacts().at(20);

    counting.reads = 0;
    // The steps cover each way the count can move: person 10 comes online, 1001; person 11 goes
    // offline, 1000; person 13 goes from available to away, which stays online, so still 1000.
    contacts.setPresence(contacts.contacts().at(10)->getId(), Models::PresenceAvailable, QString());
    QCOMPARE(online(), 1001);
    contacts.setPresence(contacts.contacts().at(11)->getId(), Models::PresenceOffline, QString());
    contacts.setPresence(contacts.contacts().at(13)->getId(), Models::PresenceAway, QString());
    QCOMPARE(online(), 1000);
    // Person 15 is online, so removing them takes 1 off the count. The group has to know this
    // without asking the row, which is gone by then.
    contacts.removeContact(contacts.contacts().at(15)->getId());
    QCOMPARE(online(), 999);
    contacts.addContact(person(QStringLiteral("Pat"), QStringLiteral("Q"), Models::PresenceBusy), nullptr);
    QCOMPARE(online(), 1000);
    QVERIFY2(counting.reads < 100, qPrintable(QString::number(counting.reads)));

    // Closed, the group still counts; a new search counts afresh.
    group->setOpen(false);
    // The rows of a closed group are not shown, but its header is, so the count has to follow
    // changes to hidden results too.
    contacts.setPresence(offline->getId(), Models::PresenceAvailable, QString());
    QCOMPARE(online(), 1001);
    filter.setFilterText(QStringLiteral("p1"));
    // Counts the new results directly from the filter, past both the group and the read counter,
    // as an independent answer to compare with.
    int expected = 0;
    for (int row = 0; row < filter.rowCount(); ++row)
        expected += Models::isOnlineState(filter.index(row, 0).data(Models::PresenceStateRole).toInt()) ? 1 : 0;
    QCOMPARE(online(), expected);
    QCOMPARE(groups.index(0, 0).data(Models::MemberCountRole).toInt(), filter.rowCount());
}

// A person who comes online goes back to the place the store's order gives, not to the end. bob
// therefore lands between Zoe and Amy, and Zoe returns to the first row after having left it.
void TestOrqModels::onlineListKeepsStoreOrder()
{
    // Online: Zoe, Amy (away), Carl (busy), Dan; bob and then Zoe come and go.
    SmallDirectory d;
    QAbstractItemModel* online = d.contacts.getModel(Contacts::Contacts::OnlineContacts);
    Tester tester(online, kQtTest);
    QCOMPARE(rowsOf(*online), (QStringList{"Zoe Adams", "Amy Zhu", "Carl Best", "Dan Ito"}));
    d.contacts.setPresence(d.bob->getId(), Models::PresenceAvailable, QString());
    d.contacts.setPresence(d.zoe->getId(), Models::PresenceOffline, QString());
    d.contacts.setPresence(d.zoe->getId(), Models::PresenceAvailable, QString());
    QCOMPARE(rowsOf(*online), (QStringList{"Zoe Adams", "bob Young", "Amy Zhu", "Carl Best", "Dan Ito"}));
    d.contacts.removeContact(d.amy->getId());
    QCOMPARE(rowsOf(*online), (QStringList{"Zoe Adams", "bob Young", "Carl Best", "Dan Ito"}));
}

void TestOrqModels::contactListsFollowManyChanges_data()
{
    QTest::addColumn<bool>("listsFirst");
    QTest::addColumn<int>("people");
    QTest::addColumn<quint32>("seed");
    // Lists made over an empty store take their first slot from the first contact added; lists
    // over a full store from the store. Sizes cross the growth of the lists' tables.
    QTest::newRow("lists before the people, 3") << true << 3 << 1u;
    QTest::newRow("lists before the people, 200") << true << 200 << 2u;
    QTest::newRow("lists over a full store, 1") << false << 1 << 3u;
    QTest::newRow("lists over a full store, 130") << false << 130 << 4u;
}

// Compares both lists with the store after each random step. The seed comes from the table, so
// each case repeats exactly, and the number of steps grows with the store: 2 * 200 + 20 = 420 for
// the largest case.
void TestOrqModels::contactListsFollowManyChanges()
{
    QFETCH(bool, listsFirst);
    QFETCH(int, people);
    QFETCH(quint32, seed);
    // Presence changes, additions and removals in a random order: the all and online lists always
    // hold exactly the store's contacts, online ones, in id order, and each row names its contact.
    QRandomGenerator random(seed);
    Contacts::Contacts contacts;
    QAbstractItemModel* all = nullptr;
    QAbstractItemModel* online = nullptr;
    // Called either before or after the people are added, depending on the case. The two lists
    // have to come out the same whether they grew with the store or were made over a full one.
    const auto makeLists = [&] {
        all = contacts.getModel(Contacts::Contacts::AllContacts);
        online = contacts.getModel(Contacts::Contacts::OnlineContacts);
    };
    if (listsFirst)
        makeLists();
    int made = 0;
    const auto addSomeone = [&] {
        const int state = random.bounded(2) ? Models::PresenceAvailable : Models::PresenceOffline;
        contacts.addContact(person(QStringLiteral("P%1").arg(made++), QStringLiteral("Q"), state), nullptr);
    };
    for (int i = 0; i < people; ++i)
        addSomeone();
    if (!listsFirst)
        makeLists();
    Tester allTester(all, kQtTest);
    Tester onlineTester(online, kQtTest);
    const auto idsOf = [](const QAbstractItemModel* model) {
        QVector<int> ids;
        for (int row = 0; row < model->rowCount(); ++row) {
            const Contacts::IContact* contact = Models::ContactList::contactOf(model->index(row, 0));
            // A row without a contact is written as -1, so it shows up as a difference in the
            // comparison instead of being skipped over.
            ids << (contact ? contact->getId() : -1);
        }
        return ids;
    };
    for (int step = 0; step < 2 * people + 20; ++step) {
        const QList<Contacts::IContact*> stored = contacts.contacts();
        const int choice = int(random.bounded(10));
        // An empty store always gets someone new, which also keeps the random picks below from
        // being asked for a number out of none. Otherwise two choices in ten add, two remove and
        // six switch a person between online and offline.
        if (stored.isEmpty() || choice < 2) {
            addSomeone();
        } else if (choice < 4) {
            // The first, the last or any.
            const int at = choice == 2 ? 0 : int(random.bounded(stored.size()));
            contacts.removeContact(stored.at(step % 3 == 0 ? stored.size() - 1 : at)->getId());
        } else {
            Contacts::IContact* someone = stored.at(int(random.bounded(stored.size())));
            const bool on = Models::isOnlineState(someone->presenceState());
            contacts.setPresence(someone->getId(), on ? Models::PresenceOffline : Models::PresenceAvailable, QString());
        }
        QVector<int> expectAll, expectOnline;
        // The store is asked again here, because the list taken at the start of the step shows it
        // as it was before the change.
        for (const Contacts::IContact* contact : contacts.contacts()) {
            expectAll << contact->getId();
            if (Models::isOnlineState(contact->presenceState()))
                expectOnline << contact->getId();
        }
        QCOMPARE(idsOf(all), expectAll);
        QCOMPARE(idsOf(online), expectOnline);
    }
}

// The sorted vector is the model answer: select(rank) has to return the member at that place, or
// -1 for a rank below 0 or past the end. Members are never negative, so -1 cannot be mistaken for
// one.
void TestOrqModels::rankedSetAnswersInAnyOrder()
{
    // Members far apart and close together, changed between passes that ask for the ranks in
    // order, again, backwards and at random: every answer is the member a sorted list gives.
    QRandomGenerator random(7);
    Models::RankedSet set;
    std::vector<int> members;
    const auto check = [&](int rank) {
        const int expected = rank >= 0 && rank < int(members.size()) ? members.at(size_t(rank)) : -1;
        return set.select(rank) == expected;
    };
    int lastAsked = 0;
    for (int round = 0; round < 60; ++round) {
        // One round in three picks from 1000 numbers, the others from 40. The wide range leaves
        // large gaps, while the narrow one soon repeats a number, and a number already in the set
        // is taken out again.
        const int number = round % 3 == 0 ? int(random.bounded(1000)) : int(random.bounded(40));
        // One search serves both cases: it finds the number if it is there, and otherwise the
        // place where it has to go to keep the vector sorted.
        const auto at = std::lower_bound(members.begin(), members.end(), number);
        if (at != members.end() && *at == number) {
            QVERIFY(set.remove(number));
            members.erase(at);
        } else {
            QVERIFY(set.insert(number));
            members.insert(at, number);
        }
        const int count = int(members.size());
        QCOMPARE(set.size(), count);
        // What was asked last before the change, and the rank after it, are asked anew first.
        QVERIFY(check(lastAsked));
        QVERIFY(check(lastAsked + 1));
        for (int rank = -1; rank <= count; ++rank)
            QVERIFY2(check(rank) && check(rank), qPrintable(QStringLiteral("round %1, rank %2").arg(round).arg(rank)));
        for (int rank = count - 1; rank >= 0; --rank)
            QVERIFY(check(rank));
        for (int i = 0; i < count; ++i)
            QVERIFY(check(int(random.bounded(count))));
        // The pass may stop anywhere before the next change.
        if (count > 0) {
            // The next change comes after a question at a random rank, not always after the same
            // one, so a leftover position is tried all over the set.
            lastAsked = int(random.bounded(count));
            QVERIFY(check(lastAsked));
        }
    }
}

// Keeps three plain vectors beside the object under test and changes them in step: keys and
// acceptance by handle, and the handles in source order. A handle names a row for as long as the
// row exists, while its row numbers change around it.
void TestOrqModels::sortedRowsMatchAPlainList()
{
    // Rows added, removed, re-keyed, hidden and shown at random, with few keys so that many tie:
    // both orders always read as a plain list sorted by key, ties in source order, gives them.
    QRandomGenerator random(11);
    std::vector<int> keys; // by handle
    // 1 ascending, -1 descending, 0 unsorted
    int direction = 1;
    // The direction is read at each comparison, so changing the variable changes the order that a
    // later sort uses. For keys 5 and 2 the result is 3 ascending, -3 descending and 0 when
    // unsorted; with 0 all rows tie, and ties fall back to source order.
    Models::SortedRows rows([&](int a, int b) { return direction * (keys[size_t(a)] - keys[size_t(b)]); });
    std::vector<int> source; // handles in source order
    std::vector<bool> accepted; // by handle
    const auto expectedSorted = [&] {
        std::vector<int> sorted;
        for (int handle : source) {
            if (accepted[size_t(handle)])
                sorted.push_back(handle);
        }
        // A stable sort keeps rows with equal keys in the order in which they were collected,
        // which is source order. That is the rule the object under test has to keep too.
        std::stable_sort(sorted.begin(), sorted.end(),
            [&](int a, int b) { return direction * keys[size_t(a)] < direction * keys[size_t(b)]; });
        return sorted;
    };
    // Checks the source order and the sorted order in both directions, from row to handle and
    // back, since the two could disagree after a change even if one of them is right. A row past
    // the end must answer -1.
    const auto check = [&](const char* step) {
        const QString where = QString::fromLatin1(step);
        QVERIFY2(rows.count() == int(source.size()), qPrintable(where));
        for (int row = 0; row < int(source.size()); ++row) {
            QVERIFY2(rows.handleAt(row) == source[size_t(row)], qPrintable(where));
            QVERIFY2(rows.sourceRow(source[size_t(row)]) == row, qPrintable(where));
        }
        QVERIFY2(rows.handleAt(int(source.size())) == -1, qPrintable(where));
        const std::vector<int> sorted = expectedSorted();
        QVERIFY2(rows.acceptedCount() == int(sorted.size()), qPrintable(where));
        for (int row = 0; row < int(sorted.size()); ++row) {
            QVERIFY2(rows.handleAtRow(row) == sorted[size_t(row)], qPrintable(where));
            QVERIFY2(rows.row(sorted[size_t(row)]) == row, qPrintable(where));
        }
    };
    const int initial = 40;
    keys.resize(initial);
    accepted.resize(initial);
    for (int handle = 0; handle < initial; ++handle) {
        keys[size_t(handle)] = int(random.bounded(6));
        accepted[size_t(handle)] = random.bounded(3) != 0;
        source.push_back(handle);
    }
    // To begin with, handles 0 to 39 stand for source rows 0 to 39, as the vectors were filled.
    // The sorting is a step of its own after the rows are taken over.
    rows.reset(accepted);
    rows.resort();
    check("reset");
    for (int step = 0; step < 400; ++step) {
        const int kind = int(random.bounded(5));
        // With fewer than five rows another one is always added, so the other kinds of change have
        // a row to pick and no random number is asked for out of none.
        if (kind == 0 || source.size() < 5) {
            const int handle = rows.allocate();
            // The handle may be new or one given back by an earlier removal. Only a new one needs
            // longer vectors; a reused one gets its key and acceptance overwritten, and must not
            // belong to a row still in the list.
            if (size_t(handle) >= keys.size()) {
                keys.resize(size_t(handle) + 1);
                accepted.resize(size_t(handle) + 1);
            }
            QVERIFY(std::find(source.begin(), source.end(), handle) == source.end());
            // The key has to be in place before the insertion, because the comparison looks it up
            // to find the row's place.
            keys[size_t(handle)] = int(random.bounded(6));
            accepted[size_t(handle)] = random.bounded(2) != 0;
            const int at = int(random.bounded(int(source.size()) + 1));
            source.insert(source.begin() + at, handle);
            rows.insert(handle, at, accepted[size_t(handle)]);
            check("insert");
        } else if (kind == 1) {
            const int at = int(random.bounded(int(source.size())));
            // The handle is read from the vector first and the vector shortened afterwards; the
            // other way round, a different row would be removed.
            rows.remove(source[size_t(at)]);
            source.erase(source.begin() + at);
            check("remove");
        } else if (kind == 2) {
            const int handle = source[size_t(random.bounded(int(source.size())))];
            // The key changes first and the row is moved afterwards, so for a moment the row
            // stands in the wrong place for its key. The object must find the new place in spite
            // of that.
            keys[size_t(handle)] = int(random.bounded(6));
            // Where it will go is told before it goes there.
            std::vector<int> others = expectedSorted();
            const int expected = int(std::find(others.begin(), others.end(), handle) - others.begin());
            const int to = rows.rowAfterReposition(handle);
            rows.reposition(handle);
            check("reposition");
            // A hidden row is not in the sorted list, so the search above ends past its last row
            // and there is no place to compare with.
            if (accepted[size_t(handle)])
                QCOMPARE(to, expected);
        } else if (kind == 3) {
            const int handle = source[size_t(random.bounded(int(source.size())))];
            accepted[size_t(handle)] = !accepted[size_t(handle)];
            rows.setAccepted(handle, accepted[size_t(handle)]);
            check("accept");
        } else {
            // Goes round from ascending to descending to unsorted and back. The variable is
            // changed before the sort is asked for, since the comparison reads it.
            direction = direction == 1 ? -1 : direction == -1 ? 0 : 1;
            if (direction == 0)
                rows.restoreSourceOrder();
            else
                rows.resort();
            check("resort");
        }
    }
}

void TestOrqModels::sortProxyKeepsSelectionThroughChanges()
{
    // A selected person stays selected while renamed to the other end of the group, while others
    // come, go and hide, and while the list is sorted again.
    SortedDirectory sorted;
    SmallDirectory& d = sorted.d;
    Models::ContactGroupSortProxy& proxy = sorted.proxy;
    QItemSelectionModel selection(&proxy);
    // Looks a person up by exact name and takes the first hit; when there is none, value(0) gives
    // an invalid index instead of reading past the list.
    const auto rowOf = [&proxy](const QString& name) {
        return proxy.match(proxy.index(0, 0), Models::DisplayNameRole, name, 1, Qt::MatchExactly).value(0);
    };
    selection.select(rowOf(QStringLiteral("Amy Zhu")), QItemSelectionModel::ClearAndSelect);
    // Gives the name only if exactly one row is selected. A lost selection and one that spread to
    // a second row both come back as an empty text and fail the comparison.
    const auto selected = [&selection] {
        const QModelIndexList rows = selection.selectedIndexes();
        return rows.size() == 1 ? rows.first().data(Models::DisplayNameRole).toString() : QString();
    };

    Contacts::ContactInfo info = d.amy->info();
    info.displayName = QStringLiteral("Zz Top");
    // Renaming moves Amy from the top of Team to its end. The proxy has to move the row: if it
    // removed the row and inserted it again, the selection model would drop it.
    d.contacts.updateContact(d.amy->getId(), info);
    QCOMPARE(rowsOf(proxy).mid(0, 4), (QStringList{"[Team]", "bob Young", "Zoe Adams", "Zz Top"}));
    QCOMPARE(selected(), QStringLiteral("Zz Top"));
    info.displayName = QStringLiteral("Aa Top");
    d.contacts.updateContact(d.amy->getId(), info);
    QCOMPARE(rowsOf(proxy).mid(0, 4), (QStringList{"[Team]", "Aa Top", "bob Young", "Zoe Adams"}));
    QCOMPARE(selected(), QStringLiteral("Aa Top"));

    d.contacts.removeContact(d.zoe->getId());
    d.contacts.addContact(person(QStringLiteral("Al"), QStringLiteral("Bo"), Models::PresenceAvailable), d.team);
    proxy.setShowOffline(false);
    QCOMPARE(rowsOf(proxy),
        (QStringList{"[Team]", "Aa Top", "Al Bo", "[Family]", "Carl Best", "[Other Contacts]", "Dan Ito"}));
    QCOMPARE(selected(), QStringLiteral("Aa Top"));
    // Her last name is still Zhu, as only the display name was edited, so she now comes after Bo,
    // and further down after Young as well.
    proxy.setSortByLastName(true);
    QCOMPARE(rowsOf(proxy).mid(0, 3), (QStringList{"[Team]", "Al Bo", "Aa Top"}));
    QCOMPARE(selected(), QStringLiteral("Aa Top"));
    proxy.setShowOffline(true);
    QCOMPARE(rowsOf(proxy).mid(0, 4), (QStringList{"[Team]", "Al Bo", "bob Young", "Aa Top"}));
    QCOMPARE(selected(), QStringLiteral("Aa Top"));
    // Family moved above Team: every row of both groups moves, the selection with its row.
    d.contacts.moveGroup(d.family, 0);
    QCOMPARE(rowsOf(proxy).mid(0, 4), (QStringList{"[Family]", "Carl Best", "bob Young", "[Team]"}));
    QCOMPARE(selected(), QStringLiteral("Aa Top"));
}

void TestOrqModels::sortProxyOutlivesItsSource()
{
    // The store's lists go at sign-out, possibly before the window's sorted lists.
    auto* source = new QStringListModel({QStringLiteral("b"), QStringLiteral("a")});
    Models::ContactGroupSortProxy proxy(nullptr, nullptr);
    Tester tester(&proxy, kQtTest);
    proxy.setSourceModel(source);
    proxy.sort(0);
    QCOMPARE(proxy.rowCount(), 2);
    delete source;
    QCOMPARE(proxy.rowCount(), 0);
    QVERIFY(!proxy.index(0, 0).isValid());
    QVERIFY(!proxy.mapToSource(proxy.index(0, 0)).isValid());
}

// The server re-synchronises a contact: the same object comes back under the store's next id, found
// by it and by its address, in its groups still; the newest contact keeps its list row, an older one
// moves to the end of the lists that keep id order.
void TestOrqModels::listsFollowAResynchronisedContact_data()
{
    QTest::addColumn<QString>("who");
    QTest::addColumn<QStringList>("all");
    QTest::addColumn<QStringList>("grouped");
    QTest::addColumn<int>("removedRows");
    QTest::newRow("the newest contact") << QStringLiteral("dan")
                                        << QStringList{"Zoe Adams", "bob Young", "Amy Zhu", "Carl Best", "Dan Ito"}
                                        << QStringList{"[Team]", "Zoe Adams", "bob Young", "Amy Zhu", "[Family]",
                                               "Carl Best", "bob Young", "[Other Contacts]", "Dan Ito"}
                                        << 0;
    QTest::newRow("an older contact in two groups")
        << QStringLiteral("bob") << QStringList{"Zoe Adams", "Amy Zhu", "Carl Best", "Dan Ito", "bob Young"}
        << QStringList{"[Team]", "Zoe Adams", "Amy Zhu", "bob Young", "[Family]", "Carl Best", "bob Young",
               "[Other Contacts]", "Dan Ito"}
        << 1;
}

void TestOrqModels::listsFollowAResynchronisedContact()
{
    QFETCH(QString, who);
    QFETCH(QStringList, all);
    QFETCH(QStringList, grouped);
    QFETCH(int, removedRows);
    SmallDirectory d;
    Contacts::IContact* contact = who == QLatin1String("dan") ? d.dan : d.bob;
    QAbstractItemModel* list = d.contacts.getModel(Contacts::Contacts::AllContacts);
    Models::Groups* groups = d.contacts.getGroupsModel();
    Tester listTester(list, kQtTest);
    Tester groupsTester(groups, kQtTest);
    // Taken before the change, so that the groups can be compared afterwards, including their
    // order.
    const QVector<Contacts::IGroup*> groupsBefore = d.contacts.groupsOf(contact);
    QSignalSpy idChanged(contact, &Contacts::IContact::idChanged);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);

    const int oldId = contact->getId();
    const int newId = d.contacts.resynchronizeContact(oldId);
    // The new id has to be higher than all the others, because the lists keep id order and the
    // contact is expected at their end.
    for (const Contacts::IContact* other : d.contacts.contacts())
        QVERIFY(other == contact ? other->getId() == newId : other->getId() < newId);
    QCOMPARE(idChanged.count(), 1);
    QCOMPARE(d.contacts.getContact(newId), contact);
    QVERIFY(!d.contacts.getContact(oldId));
    QCOMPARE(d.contacts.getContactByJid(contact->imAddress()), contact);
    QCOMPARE(d.contacts.groupsOf(contact), groupsBefore);

    QCOMPARE(removed.count(), removedRows);
    QCOMPARE(textsOf(*list), all);
    // The row is found through the expected names, and its id role must already give the new id.
    // This matters most for Dan, whose row stays in place and so is not read in again as a new
    // one.
    QCOMPARE(list->index(all.indexOf(contact->displayName()), 0).data(Models::ContactIdRole).toInt(), newId);
    QCOMPARE(rowsOf(*groups), grouped);
    // The old id belongs to nobody any more, and asking to synchronise an unknown id gives -1.
    QCOMPARE(d.contacts.resynchronizeContact(oldId), -1);
}

void TestOrqModels::addressIndexAfterRemovals()
{
    // Two people share a number: the one indexed first answers, the other once the first is gone.
    SmallDirectory d;
    const QString shared = QStringLiteral("+1 555 0101");
    Contacts::IContact* twin
        = d.contacts.addContact(person(QStringLiteral("Zed"), QStringLiteral("Adams"), 0, shared), nullptr);
    const auto lookup = [&d](const QString& address) { return d.contacts.lookupContact(address, true, true).data(); };
    QCOMPARE(d.contacts.getContactByJid(shared), d.zoe);
    // This lookup also finds a number by its trailing digits: 5550101 is the end of 15550101. The
    // entries behind it must be handed on to the second owner together with those for the whole
    // number.
    QCOMPARE(lookup(QStringLiteral("5550101")), d.zoe);
    d.contacts.removeContact(d.zoe->getId());
    QCOMPARE(d.contacts.getContactByJid(shared), twin);
    QCOMPARE(lookup(QStringLiteral("5550101")), twin);
    QCOMPARE(d.contacts.getContactByJid(QStringLiteral("ZED.adams@xyz.de")), twin);
    QCOMPARE(lookup(QStringLiteral("ZED.adams@xyz.de")), twin);

    // An address that changes leaves its old key, and the store keeps its order for the others.
    Contacts::ContactInfo info = twin->info();
    // Changing the number must clear both the whole number and its endings from the index. The new
    // one is then found in full and by its last seven digits, 9301234.
    info.phoneNumber = QStringLiteral("+49 30 1234");
    d.contacts.updateContact(twin->getId(), info);
    QVERIFY(!d.contacts.getContactByJid(shared));
    QVERIFY(!lookup(QStringLiteral("15550101")));
    QCOMPARE(d.contacts.getContactByJid(QStringLiteral("+49301234")), twin);
    QCOMPARE(lookup(QStringLiteral("+49301234")), twin);
    QCOMPARE(lookup(QStringLiteral("9301234")), twin);
    d.contacts.removeContact(d.carl->getId());
    // Removing Carl from the middle, after Zoe from the front, closes the gaps without changing
    // the order of the others.
    QCOMPARE(d.contacts.contacts(), (QList<Contacts::IContact*>{d.bob, d.amy, d.dan, twin}));
    d.contacts.removeContact(twin->getId());
    QVERIFY(!lookup(QStringLiteral("+49301234")));
    QVERIFY(!lookup(QStringLiteral("zed.adams@xyz.de")));
    QVERIFY(!d.contacts.getContactByJid(QStringLiteral("+49301234")));
    QVERIFY(!d.contacts.getContactByJid(QStringLiteral("zed.adams@xyz.de")));
}

void TestOrqModels::timelineFollowsContactsAndEntries()
{
    // Entries out of order, read ones and new ones; the rows stay newest first and the count right.
    Sessions::SessionManagerBase session(QStringLiteral("tester"));
    Contacts::Contacts* store = session.contactsManager().data();
    Contacts::IContact* ann = store->addContact(person(QStringLiteral("Ann"), QStringLiteral("Lee"), 0), nullptr);
    Models::TimelineData* data = session.timelineData();
    const QDateTime now = QDateTime::currentDateTime();
    using E = Models::TimelineEntry;
    // Added before the timeline exists, so the timeline has to read it in when it is made; the
    // entries below reach it while it is running. The last argument marks the entry as unread,
    // hence the count of 1.
    E* old = data->addEntry(E::Call, E::Missed, now.addSecs(-600), 0, ann, QString(), QString(), true);
    Models::Timeline timeline(&session, store, 1, true, nullptr);
    Tester tester(&timeline, kQtTest);
    QCOMPARE(timeline.unreadCount(), 1);

    // Two entries have the same time, and the one added first stands higher. The order is
    // therefore this one, the other of the same time, the one from 300 seconds ago, then the old
    // one. Of these only this one and the old one are unread.
    E* newest = data->addEntry(E::Chat, E::Incoming, now, 0, nullptr, QStringLiteral("X"), QString(), true);
    E* middle = data->addEntry(E::Call, E::Incoming, now.addSecs(-300), 0, ann, QString(), QString(), false);
    E* sameTime = data->addEntry(E::Call, E::Outgoing, now, 0, ann, QString(), QString(), false);
    QCOMPARE(timeline.entryAt(0), newest);
    QCOMPARE(timeline.entryAt(1), sameTime);
    QCOMPARE(timeline.entryAt(2), middle);
    QCOMPARE(timeline.entryAt(3), old);
    QVERIFY(!timeline.entryAt(4));
    QCOMPARE(timeline.unreadCount(), 2);

    ModelEvents seen(&timeline);
    store->setPresence(ann->getId(), Models::PresenceAvailable, QString());
    // Row 0 has no contact, so its entry stays silent; the three others belong to Ann.
    QCOMPARE(seen.events, (QStringList{"changed 1", "changed 2", "changed 3"}));
    // Entries that come and go after a contact changed once are found by the next change.
    E* later = data->addEntry(E::Call, E::Outgoing, now.addSecs(-100), 0, ann, QString(), QString(), false);
    data->removeEntry(middle);
    QCOMPARE(timeline.entryAt(2), later);
    seen.events.clear();
    store->setPresence(ann->getId(), Models::PresenceAway, QString());
    QCOMPARE(seen.events, (QStringList{"changed 1", "changed 2", "changed 3"}));
    data->removeEntry(later);
    seen.events.clear();
    store->setPresence(ann->getId(), Models::PresenceAvailable, QString());
    QCOMPARE(seen.events, (QStringList{"changed 1", "changed 2"}));
    seen.events.clear();
    old->markRead();
    // Two removals have brought the oldest entry up to row 2. Reading it announces that row alone
    // and lowers the unread count.
    QCOMPARE(seen.events, QStringList{"changed 2"});
    QCOMPARE(timeline.unreadCount(), 1);
    newest->markRead();
    QCOMPARE(timeline.unreadCount(), 0);
}

// Puts the selected state into the list as a role. The selection model works on the handler
// itself, not on the source, so its indexes are the handler's.
void TestOrqModels::selectionHandlerFollowsSelection()
{
    SmallDirectory d;
    Models::SelectionHandler handler(d.contacts.getGroupsModel(), Models::KindContact, nullptr);
    Tester tester(&handler, kQtTest);
    QItemSelectionModel selection(&handler);
    // Attaching or replacing a selection model announces the rows it selects, not the whole list.
    selection.select(handler.index(3, 0), QItemSelectionModel::Select);
    QSignalSpy attached(&handler, &QAbstractItemModel::dataChanged);
    handler.setSelectionModel(&selection);
    QCOMPARE(attached.count(), 1);
    QCOMPARE(attached.at(0).at(0).toModelIndex().row(), 3);
    QCOMPARE(attached.at(0).at(1).toModelIndex().row(), 3);
    QVERIFY(handler.index(3, 0).data(Models::SelectedRole).toBool());
    QItemSelectionModel empty(&handler);
    // Swapping in an empty selection leaves row 3 unselected, so that row has to be announced
    // again, this time because of the old selection.
    handler.setSelectionModel(&empty);
    QCOMPARE(attached.count(), 2);
    QCOMPARE(attached.at(1).at(0).toModelIndex().row(), 3);
    QVERIFY(!handler.index(3, 0).data(Models::SelectedRole).toBool());
    handler.setSelectionModel(&selection);
    selection.clearSelection();
    QVERIFY(handler.roleNames().values().contains("selected"));
    QVERIFY(!(handler.flags(handler.index(0, 0)) & Qt::ItemIsSelectable)); // a header
    QVERIFY(handler.flags(handler.index(1, 0)) & Qt::ItemIsSelectable);

    // The selection was cleared above, so selecting row 2 changes just one row and sends one
    // signal, with the selected role only.
    QSignalSpy changed(&handler, &QAbstractItemModel::dataChanged);
    selection.select(handler.index(2, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(handler.index(2, 0).data(Models::SelectedRole).toBool());
    QVERIFY(!handler.index(1, 0).data(Models::SelectedRole).toBool());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Models::SelectedRole});

    selection.select(handler.index(5, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!handler.index(2, 0).data(Models::SelectedRole).toBool());
    QVERIFY(handler.index(5, 0).data(Models::SelectedRole).toBool());

    // A new source keeps the role working.
    handler.setSourceModel(d.contacts.getModel(Contacts::Contacts::AllContacts));
    // In the flat list row 0 is a contact, whereas it was a header in the grouped one, so it can
    // be selected now.
    selection.select(handler.index(0, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(handler.index(0, 0).data(Models::SelectedRole).toBool());
}

// The history has three calls, two chats and one voicemail, six in all. Without a voicemail
// service that one entry is left out even when all are asked for, which gives 5, and a filter
// value outside the known ones filters nothing.
void TestOrqModels::timelineFilter_data()
{
    QTest::addColumn<int>("voicemailType");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("rows");

    QTest::newRow("all") << 1 << int(Models::TimelineFilter::All) << 6;
    QTest::newRow("calls") << 1 << int(Models::TimelineFilter::Calls) << 3;
    QTest::newRow("voicemail") << 2 << int(Models::TimelineFilter::Voicemail) << 1;
    QTest::newRow("chats") << 1 << int(Models::TimelineFilter::Chats) << 2;
    QTest::newRow("no voicemail service") << 0 << int(Models::TimelineFilter::All) << 5;
    QTest::newRow("unknown type keeps all") << 1 << 9 << 6;
}

void TestOrqModels::timelineFilter()
{
    QFETCH(int, voicemailType);
    QFETCH(int, type);
    QFETCH(int, rows);

    Sessions::SessionManagerBase session(QStringLiteral("tester"));
    Models::TimelineData* data = session.timelineData();
    const QDateTime now = QDateTime::currentDateTime();
    using E = Models::TimelineEntry;
    for (int t : {E::Call, E::Chat, E::Call, E::Voicemail, E::Chat, E::Call})
        data->addEntry(t, E::Incoming, now.addSecs(-60 * data->count()), 10, nullptr, QStringLiteral("X"),
            QStringLiteral("+1 555 0100"), false);
    Models::Timeline timeline(&session, session.contactsManager(), voicemailType, true, nullptr);
    Models::TimelineFilter filter(nullptr);
    Tester tester(&filter, kQtTest);
    filter.setSourceModel(&timeline);
    filter.resetFilter(type);
    QCOMPARE(filter.rowCount(), rows);
    if (type < Models::TimelineFilter::Calls || type > Models::TimelineFilter::Chats)
        return;
    // Indexed by the filter value, so the order of the entries has to follow the order of the
    // filter types. The first one is a filler for All, which has returned above together with
    // unknown values; these would read outside the array.
    const int wanted[] = {-1, E::Call, E::Voicemail, E::Chat};
    for (int row = 0; row < filter.rowCount(); ++row)
        QCOMPARE(filter.index(row, 0).data(Models::EntryTypeRole).toInt(), wanted[type]);
}

void TestOrqModels::timelineKeepsNewestFirst()
{
    Sessions::SessionManagerBase session(QStringLiteral("tester"));
    Contacts::IContact* ann
        = session.contactsManager()->addContact(person(QStringLiteral("Ann"), QStringLiteral("Lee"), 12), nullptr);
    Models::Timeline timeline(&session, session.contactsManager(), 1, true, nullptr);
    Tester tester(&timeline, kQtTest);
    QSignalSpy unread(&timeline, &Models::Timeline::unreadCountChanged);
    Models::TimelineData* data = session.timelineData();
    const QDateTime now = QDateTime::currentDateTime();
    using E = Models::TimelineEntry;
    // The three entries are added in the order middle, newest, oldest, so each of them has to find
    // its place by time and cannot just be appended.
    data->addEntry(E::Call, E::Outgoing, now.addSecs(-300), 60, ann, QString(), ann->phoneNumber(), false);
    E* missed = data->addEntry(E::Call, E::Missed, now, 0, nullptr, QString(), QStringLiteral("+1 555 0199"), true);
    data->addEntry(E::Chat, E::Incoming, now.addSecs(-900), 0, ann, QString(), ann->imAddress(), false);

    QCOMPARE(timeline.rowCount(), 3);
    QCOMPARE(timeline.index(0, 0).data(Models::TimelineEntryRole).value<QObject*>(), missed);
    // A missed call without a contact or a name shows its number as the name. The entries that
    // belong to Ann show her display name instead.
    QCOMPARE(timeline.index(0, 0).data(Models::DisplayNameRole).toString(), QStringLiteral("+1 555 0199"));
    QCOMPARE(timeline.index(0, 0).data(Models::PhoneNumberRole).toString(), QStringLiteral("+1 555 0199"));
    QCOMPARE(timeline.index(1, 0).data(Models::DisplayNameRole).toString(), QStringLiteral("Ann Lee"));
    QCOMPARE(timeline.index(2, 0).data(Models::EntryTypeRole).toInt(), int(E::Chat));
    QCOMPARE(timeline.unreadCount(), 1);
    // Of the three entries one is unread, so the count changes once and is announced once; entries
    // added as read must not announce it.
    QCOMPARE(unread.count(), 1);

    QSignalSpy changed(&timeline, &QAbstractItemModel::dataChanged);
    missed->markRead();
    QCOMPARE(timeline.unreadCount(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Models::IsNewRole});
}

// Loads the built-in demonstration data and checks what the rest of the demo needs from it. The
// sizes are mostly lower limits, so people and entries can be added to the data without touching
// this test.
void TestOrqModels::demoDirectory()
{
    Sessions::SessionManagerBase session(QStringLiteral("alice@demo.quorvandel.example"));
    Simulation::Account alice;
    alice.userName = QStringLiteral("alice@demo.quorvandel.example");
    alice.displayName = QStringLiteral("Alice Marsh");
    Contacts::Contacts& contacts = *session.contactsManager();
    Simulation::populateDirectory(contacts, *session.timelineData(), alice);

    // The user's profile comes after the directory, as the server sends it.
    QVERIFY(!contacts.isOwnProfileLoaded());
    // Contact 0 stands for the user. After the directory is filled it already has the address, but
    // the profile with the name follows in a separate step and announces itself once.
    QCOMPARE(contacts.getContact(0)->imAddress(), alice.userName);
    QVERIFY(!contacts.getContact(0)->getContactProperty(Contacts::IContact::ProfileLoaded).toBool());
    QSignalSpy profile(&contacts, &Contacts::Contacts::ownProfileChanged);
    Simulation::loadOwnProfile(contacts, alice);
    QCOMPARE(profile.count(), 1);
    QVERIFY(contacts.getContact(0)->getContactProperty(Contacts::IContact::ProfileLoaded).toBool());
    QCOMPARE(contacts.getContact(0)->displayName(), QStringLiteral("Alice Marsh"));
    QCOMPARE(contacts.groups().size(), 4);
    QVERIFY(contacts.contacts().size() >= 20);
    QVERIFY(session.timelineData()->count() >= 25);
    QVERIFY(session.timelineData()->unreadCount() > 0);
    // Bob is there to be called; Alice is no stored contact of hers: her address finds her own.
    QVERIFY(contacts.getContactByJid(QStringLiteral("bob@demo.quorvandel.example")));
    const Contacts::IContact* self = contacts.getContactByJid(QStringLiteral("alice@demo.quorvandel.example"));
    QVERIFY(self);
    QCOMPARE(self->getId(), 0);
    for (const Contacts::IContact* contact : contacts.contacts())
        QVERIFY(contact->imAddress().compare(QStringLiteral("alice@demo.quorvandel.example"), Qt::CaseInsensitive));
    QVERIFY(contacts.getModel(Contacts::Contacts::Favorites)->rowCount() > 0);
    const int online = contacts.getModel(Contacts::Contacts::OnlineContacts)->rowCount();
    // Somebody has to be online and somebody offline, or the online list would not differ from the
    // full one.
    QVERIFY(online > 0 && online < contacts.contacts().size());
}

// Fills the store and the timeline with generated data, sorts them, and checks time, size and
// order. The clock covers filling the store and history as well as building the proxy and the
// timeline, but none of the checks.
void TestOrqModels::generatedDirectoryAtScale()
{
    Sessions::SessionManagerBase session(QStringLiteral("load@demo.quorvandel.example"));
    Simulation::Account account;
    account.userName = QStringLiteral("load@example.org");
    account.generatedContacts = 5000;
    account.generatedGroups = 50;
    account.generatedHistory = 10000;
    Contacts::Contacts& contacts = *session.contactsManager();
    QElapsedTimer timer;
    timer.start();
    Simulation::populateDirectory(contacts, *session.timelineData(), account);
    Models::ContactGroupSortProxy proxy(&session, nullptr);
    proxy.setSourceModel(contacts.getGroupsModel());
    proxy.sort(0);
    Models::Timeline timeline(&session, session.contactsManager(), 1, true, nullptr);
    const qint64 elapsed = timer.elapsed();
    qInfo() << "5000 contacts, 10000 entries loaded and sorted in" << elapsed << "ms";

    QCOMPARE(contacts.contacts().size(), 5000);
    // The favourites come a second time, in their own group at the top.
    const auto favorites = std::count_if(contacts.contacts().cbegin(), contacts.contacts().cend(),
        [](const Contacts::IContact* contact) { return contact->isFavorite(); });
    QVERIFY(favorites > 0);
    // 5000 people and 50 headers make 5050, the Favourites header adds 1, and each favourite has a
    // second row there. The sum leaves no room for "Other Contacts", so all the generated people
    // are in a group.
    QCOMPARE(proxy.rowCount(), 5050 + 1 + int(favorites));
    QCOMPARE(timeline.rowCount(), 10000);
    // Quadratic work would take far longer than this, even unoptimised.
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));

    // Sorted within each group, and the same people for the same account.
    for (int row = 2; row < proxy.rowCount(); ++row) {
        const QModelIndex a = proxy.index(row - 1, 0), b = proxy.index(row, 0);
        if (a.data(Models::IsGroupHeaderRole).toBool() || b.data(Models::IsGroupHeaderRole).toBool())
            continue;
        QVERIFY(a.data(Models::DisplayNameRole)
                    .toString()
                    .compare(b.data(Models::DisplayNameRole).toString(), Qt::CaseInsensitive)
            <= 0);
    }
    // A second store and history are filled from the same account, and one person far into the
    // list is compared as a sample.
    Contacts::Contacts again;
    Models::TimelineData history;
    Simulation::populateDirectory(again, history, account);
    QCOMPARE(again.contacts().at(1234)->displayName(), contacts.contacts().at(1234)->displayName());

    // One presence change touches its rows, not the whole list.
    QSignalSpy changed(contacts.getGroupsModel(), &QAbstractItemModel::dataChanged);
    Contacts::IContact* someone = contacts.contacts().at(42);
    // Picks a state that differs from the present one, so that the change is never one to the same
    // state, which might send no signal and pass without showing anything.
    contacts.setPresence(someone->getId(), someone->presenceState() == 12 ? 2 : 12, QString());
    // One signal for the person's row and one for the header make two. Someone listed in two
    // groups would bring four, as bob does in the small directory, so this person has to be listed
    // once.
    QVERIFY(changed.count() <= 2);

    // By last name, people who share one are in the order of their first names.
    proxy.setSortByLastName(true);
    int sharedLastNames = 0;
    for (int row = 2; row < proxy.rowCount(); ++row) {
        const QModelIndex a = proxy.index(row - 1, 0), b = proxy.index(row, 0);
        if (a.data(Models::IsGroupHeaderRole).toBool() || b.data(Models::IsGroupHeaderRole).toBool())
            continue;
        const int byLast = a.data(Models::LastNameRole)
                               .toString()
                               .compare(b.data(Models::LastNameRole).toString(), Qt::CaseInsensitive);
        QVERIFY(byLast <= 0);
        // Only equal last names say anything about the order of first names. They are counted so
        // that the test fails if the generated people shared no last name and the rule was never
        // tried.
        if (byLast == 0) {
            ++sharedLastNames;
            QVERIFY(a.data(Models::FirstNameRole)
                        .toString()
                        .compare(b.data(Models::FirstNameRole).toString(), Qt::CaseInsensitive)
                <= 0);
        }
    }
    QVERIFY(sharedLastNames > 0);
}

// The include that follows is needed because the class with Q_OBJECT is declared in a source file
// and not in a header, so its generated code has to be compiled here, where the class is known.
SOFTPHONE_TEST_MAIN_CORE(TestOrqModels)
#include "tst_orqmodels.moc"
