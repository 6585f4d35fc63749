// The groups section of a menu: one entry per group in the groups' order, each opening the group's
// own commands as far as its place allows, and following the store as groups come, go, are renamed
// and move.
#include "../../common/testmain.h"

#include "Utils/Actions/actions_helper.h"
#include "Utils/Menu/groups_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Contacts/Contacts.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

using Orq::Contacts::IGroup;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// Performs the edit and remove commands, as the providers factory does.
class GroupCommands : public QObject
{
    Q_OBJECT
public slots:
    // sender() is set only while a signal is being delivered, so this slot works when a QAction
    // triggers it and not when it is called directly. The action must carry the group's id as its
    // data.
    void editGroupTriggered() { edited << qobject_cast<QAction*>(sender())->data().toInt(); }
    void removeGroupTriggered() { }

public:
    // Ids in the order in which Edit was triggered. The test compares the whole list, so a second
    // call shows up just as a wrong id does.
    QList<int> edited;
};

// One line per entry: "Name: Edit, Remove, -, Move Down, Move Last"; a disabled command is marked
// with a leading "!".
QStringList render(MenuModel* model)
{
    QStringList lines;
    for (MenuItem* entry : model->getItems()) {
        QStringList commands;
        // An entry without a submenu still gets its line, which then ends after "Name: ".
        if (MenuModel* sub = entry->getMenuModel()) {
            for (MenuItem* command : sub->getItems()) {
                // The enabled check on the next line covers separators too, so a disabled one
                // would come out as "!-".
                const QString text = command->isSeparator() ? QStringLiteral("-") : command->getText();
                commands << (command->isEnabled() ? text : QLatin1Char('!') + text);
            }
        }
        lines << entry->getText() + QStringLiteral(": ") + commands.join(QStringLiteral(", "));
    }
    return lines;
}

// The four strings encode the rule for a group's place: the first cannot move up, the last cannot
// move down, and one in between can do both. A lone group has no move commands, yet its separator
// stays.
const QString KFirst = QStringLiteral("Edit, Remove, -, Move Down, Move Last");
const QString KMiddle = QStringLiteral("Edit, Remove, -, Move First, Move Up, Move Down, Move Last");
const QString KLast = QStringLiteral("Edit, Remove, -, Move First, Move Up");
const QString KOnly = QStringLiteral("Edit, Remove, -");

} // namespace

// Except for the two tests that build their own store and menu, each test works on a fresh
// Fixture, so nothing carries over between tests. Changes are made on the store, or sent to the
// handler directly, and then read back as text through render().
class TestGroupsSection : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Members are destroyed in reverse order, so the menu goes before the commands and the
        // store that its handler was given. Keep the store first.
        Orq::Contacts::Contacts store;
        GroupCommands commands;
        MenuModel menu{nullptr, 1};
        Utils::GroupsHandler* handler = nullptr;

        // The groups are added before the handler exists, so the first entries must come from
        // reading the store and not from its notifications.
        explicit Fixture(const QStringList& names)
        {
            for (const QString& name : names)
                store.addGroup(name);
            handler = new Utils::GroupsHandler(
                &menu, Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(&store), &commands, &menu);
        }
        // Returns the first group with that name, or null. The callers use the result unchecked,
        // so a test may only name groups that are in the store.
        IGroup* group(const QString& name) const
        {
            for (IGroup* group : store.groups()) {
                if (group->name() == name)
                    return group;
            }
            return nullptr;
        }
    };

private slots:
    // The change column is a small command of words split at spaces, with the group's name as word
    // 1 and the new place or name as word 3. Group names in it must therefore be single words.
    void followsTheStore_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");

        const QStringList abc{"Family", "Team", "Vendors"};
        QTest::newRow("groups at hand") << abc << ""
                                        << QStringList{"Family: " + KFirst, "Team: " + KMiddle, "Vendors: " + KLast};
        QTest::newRow("one group") << QStringList{"Family"} << "" << QStringList{"Family: " + KOnly};
        QTest::newRow("no group") << QStringList{} << "" << QStringList{};
        QTest::newRow("added last") << QStringList{"Family", "Team"} << "add Vendors at 2"
                                    << QStringList{"Family: " + KFirst, "Team: " + KMiddle, "Vendors: " + KLast};
        // Inserting at 0 also changes a neighbour: Team was first and gains Move First and Move Up
        // once Family stands before it.
        QTest::newRow("added first") << QStringList{"Team", "Vendors"} << "add Family at 0"
                                     << QStringList{"Family: " + KFirst, "Team: " + KMiddle, "Vendors: " + KLast};
        QTest::newRow("added in the middle")
            << QStringList{"Family", "Team", "Vendors"} << "add Golf at 1"
            << QStringList{"Family: " + KFirst, "Golf: " + KMiddle, "Team: " + KMiddle, "Vendors: " + KLast};
        // With Family gone, Team moves from the middle to the front and must lose Move First and
        // Move Up, although Team itself was not touched.
        QTest::newRow("first removed") << abc << "remove Family" << QStringList{"Team: " + KFirst, "Vendors: " + KLast};
        QTest::newRow("last removed") << abc << "remove Vendors" << QStringList{"Family: " + KFirst, "Team: " + KLast};
        QTest::newRow("middle removed") << abc << "remove Team"
                                        << QStringList{"Family: " + KFirst, "Vendors: " + KLast};
        QTest::newRow("renamed") << abc << "rename Team to Crew"
                                 << QStringList{"Family: " + KFirst, "Crew: " + KMiddle, "Vendors: " + KLast};
        // The number is the place after the move: Family goes from 0 to 2, which leaves Team,
        // Vendors, Family. Each of the three changes its set of commands.
        QTest::newRow("first moved last")
            << abc << "move Family to 2" << QStringList{"Team: " + KFirst, "Vendors: " + KMiddle, "Family: " + KLast};
        // Four groups let the target be a place that is neither end: Work goes from 3 to 1, and
        // Team and Vendors each shift down by one.
        QTest::newRow("last moved into the middle")
            << QStringList{"Family", "Team", "Vendors", "Work"} << "move Work to 1"
            << QStringList{"Family: " + KFirst, "Work: " + KMiddle, "Team: " + KMiddle, "Vendors: " + KLast};
    }

    void followsTheStore()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, change);
        QFETCH(QStringList, expected);

        Fixture f(groups);
        // An empty change gives no words and matches no branch below, so those rows check just the
        // first filling of the menu.
        const QStringList words = change.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (change.startsWith(QLatin1String("add")))
            f.store.addGroup(words.at(1), words.at(3).toInt());
        else if (change.startsWith(QLatin1String("remove")))
            f.store.removeGroup(f.group(words.at(1)));
        else if (change.startsWith(QLatin1String("rename")))
            f.group(words.at(1))->setName(words.at(3));
        else if (change.startsWith(QLatin1String("move")))
            f.store.moveGroup(f.group(words.at(1)), words.at(3).toInt());
        // Sort values settle in one turn of the event loop.
        QCoreApplication::processEvents();
        QCOMPARE(render(&f.menu), expected);
    }

    // A re-sort moves rows, so a menu that is open keeps its entries instead of being drawn anew.
    void reorderingMovesRows()
    {
        Fixture f({"Family", "Team", "Vendors"});
        // The spies start after the fixture has filled the menu, so they record only what the move
        // causes.
        QSignalSpy moved(&f.menu, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&f.menu, &QAbstractItemModel::modelReset);
        MenuItem* family = f.menu.getItemAt(0);
        f.store.moveGroup(f.group("Family"), 2);
        QCoreApplication::processEvents();
        QVERIFY(!moved.isEmpty());
        QCOMPARE(reset.count(), 0);
        // The same object must now stand at row 2. Equal text would not be enough, since a rebuilt
        // entry would have that too.
        QCOMPARE(f.menu.getItemAt(2), family);
    }

    void builtInGroupsAreNotListed()
    {
        Fixture f({"Family"});
        // These two groups are never put in the store. They go straight to the handler's slot, so
        // the test checks that the handler itself turns them away by id.
        IGroup myContacts(Utils::ActionsHelper::KMyContactsGroupId, QStringLiteral("My Contacts"));
        IGroup favorites(Utils::ActionsHelper::KFavoritesGroupId, QStringLiteral("Favorites"));
        f.handler->onGroupAdded(&myContacts);
        f.handler->onGroupAdded(&favorites);
        // Family must also keep the commands of a lone group. If a built-in group counted as a
        // neighbour, Move Down and Move Last would appear.
        QCOMPARE(render(&f.menu), QStringList{"Family: " + KOnly});
    }

    void commandsReachTheGroup()
    {
        Fixture f({"Family", "Team", "Vendors"});
        MenuModel* team = f.menu.getItemAt(1)->getMenuModel();
        QVERIFY(team);
        team->getItemAt(0)->trigger();
        QCOMPARE(f.commands.edited, QList<int>{f.group("Team")->getId()});

        // "Move Down" of the middle group.
        MenuItem* down = team->getItemAt(5);
        // A middle group's commands are Edit 0, Remove 1, separator 2, Move First 3, Move Up 4,
        // Move Down 5. Checking the text first makes a changed layout fail here instead of
        // triggering another command.
        QCOMPARE(down->getText(), QStringLiteral("Move Down"));
        down->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(render(&f.menu), (QStringList{"Family: " + KFirst, "Vendors: " + KMiddle, "Team: " + KLast}));
    }

    // Without the performer of edit and remove, they are shown but do nothing, so they stay disabled.
    void editAndRemoveNeedTheirPerformer()
    {
        Orq::Contacts::Contacts store;
        store.addGroup(QStringLiteral("Family"));
        MenuModel menu(nullptr, 1);
        new Utils::GroupsHandler(&menu, Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(&store), nullptr, &menu);
        QCOMPARE(render(&menu), QStringList{"Family: !Edit, !Remove, -"});
    }

    // Signed out, the store goes with its groups; the section must not keep reading them.
    void storeGoneLeavesNoEntries()
    {
        // This store is on the heap because the test deletes it while the handler is still alive.
        auto* store = new Orq::Contacts::Contacts;
        store->addGroup(QStringLiteral("Family"));
        store->addGroup(QStringLiteral("Team"));
        MenuModel menu(nullptr, 1);
        auto* handler = new Utils::GroupsHandler(
            &menu, Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(store), nullptr, &menu);
        QCOMPARE(menu.rowCount(), 2);
        delete store;
        // No event loop turn comes between the delete and this check, so the rows must go while
        // the store is being destroyed.
        QCOMPARE(menu.rowCount(), 0);
        // A language change makes the handler rebuild its commands, which is when it could reach
        // for the deleted store again.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(handler, &change);
        QCOMPARE(menu.rowCount(), 0);
    }

    void languageChangeRebuildsTheCommands()
    {
        Fixture f({"Family", "Team"});
        MenuModel* team = f.menu.getItemAt(1)->getMenuModel();
        MenuItem* before = team->getItemAt(0);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f.handler, &change);
        // The submenu model stays the same while its items are replaced. The old pointer is only
        // compared and never dereferenced, since the rebuild may have deleted that item.
        QVERIFY(team->getItemAt(0) != before);
        QCOMPARE(render(&f.menu), (QStringList{"Family: " + KFirst, "Team: " + KLast}));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestGroupsSection)
#include "tst_groupssection.moc"
