/*
 * Tests the menu action provider: the actions and texts it gives out by id, the menus it builds
 * from them, and how visibility, furigana, stored settings and guest state change them. main()
 * sets up a temporary data folder and the application before Qt Test runs the slots, and
 * initTestCase() then creates the one provider that the tests share. Visibility, shortcuts and
 * texts stay on its actions from test to test, so tests that depend on them set them first.
 */
#include "testmain.h"

#include "Providers/menu_action_provider.h"

#include <Orq/Models/Helper.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>
#include <qtsingleapplication.h>

#include <QAction>
#include <QMenu>

using namespace Providers;

// A slot ending in _data fills the table whose rows Qt Test feeds, one run per row, to the slot of
// the same name without the suffix.
class TestMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected texts contain this name, so it is set before the provider is created and
        // translated.
        QCoreApplication::setApplicationName("Quorvandel Softphone");
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
        m_Provider = createMenuActionProvider(qobject_cast<QtSingleApplication*>(qApp));
        m_Provider->retranslate();
    }

    void everyIdHasOneAction()
    {
        QSet<QAction*> actions;
        for (int id = 0; id < ActionCount; ++id) {
            QAction* action = m_Provider->getAction(id);
            QVERIFY(action);
            QCOMPARE(action->parent(), m_Provider);
            actions << action;
        }
        // The set drops duplicates, so 22 entries mean that no two ids share an action; one shared
        // pair would give 21.
        QCOMPARE(actions.size(), 22);
        // Valid ids run from 0 to 21, so -1 and 22 are the nearest values outside and must give
        // null.
        QVERIFY(!m_Provider->getAction(-1));
        QVERIFY(!m_Provider->getAction(22));
    }

    void texts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        // Ids are written as numbers rather than enum names, so renumbering the actions makes
        // these rows fail.
        QTest::newRow("about") << 0 << "&About Quorvandel Softphone";
        QTest::newRow("options") << 1 << "&Options...";
        QTest::newRow("call centre") << 2 << "Call Ce&nter";
        QTest::newRow("sign out") << 14 << "&Sign Out";
        QTest::newRow("exit") << 15 << "Exit";
        QTest::newRow("help") << 16 << "&Help";
        QTest::newRow("guest link") << 19 << "Copy &Guest Join Link";
        QTest::newRow("test call") << 21 << "&Test Call";
        // QString comparison treats null and empty as equal, so either passes for an id out of
        // range.
        QTest::newRow("past the end") << 22 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void texts()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QCOMPARE(m_Provider->getActionText(id), text);
        // The out-of-range rows have no action, so only getActionText() is checked for them.
        if (QAction* action = m_Provider->getAction(id))
            QCOMPARE(action->text(), text);
    }

    void retrieveTextsFollowVisibility_data()
    {
        QTest::addColumn<bool>("withApp");
        QTest::addColumn<bool>("withPhone");
        QTest::addColumn<QString>("appText");
        QTest::addColumn<QString>("phoneText");
        // The two actions need distinct texts only when both are visible; with one hidden, both
        // carry the general text.
        QTest::newRow("both") << true << true << "With Quorvandel Softphone"
                              << "With Phone";
        QTest::newRow("application only") << true << false << "&Retrieve Parked Call"
                                          << "&Retrieve Parked Call";
        QTest::newRow("phone only") << false << true << "&Retrieve Parked Call"
                                    << "&Retrieve Parked Call";
    }

    void retrieveTextsFollowVisibility()
    {
        QFETCH(bool, withApp);
        QFETCH(bool, withPhone);
        QFETCH(QString, appText);
        QFETCH(QString, phoneText);
        m_Provider->getAction(ActionRetrieveParkedCall)->setVisible(withApp);
        m_Provider->getAction(ActionRetrieveParkedCallOnPhone)->setVisible(withPhone);
        // Runs after the visibility changes so that the texts are chosen from the new state.
        m_Provider->retranslate();
        QCOMPARE(m_Provider->getAction(ActionRetrieveParkedCall)->text(), appText);
        QCOMPARE(m_Provider->getAction(ActionRetrieveParkedCallOnPhone)->text(), phoneText);
    }

    void callParkActions_data()
    {
        QTest::addColumn<bool>("withApp");
        QTest::addColumn<bool>("withPhone");
        QTest::addColumn<bool>("submenu");
        QTest::addColumn<int>("shortcutOn"); // the id carrying Ctrl+Alt+Shift+P
        QTest::newRow("both") << true << true << true << int(ActionRetrieveParkedCall);
        QTest::newRow("application only") << true << false << false << int(ActionRetrieveParkedCall);
        QTest::newRow("phone only") << false << true << false << int(ActionRetrieveParkedCallOnPhone);
    }

    void callParkActions()
    {
        QFETCH(bool, withApp);
        QFETCH(bool, withPhone);
        QFETCH(bool, submenu);
        QFETCH(int, shortcutOn);
        QAction* app = m_Provider->getAction(ActionRetrieveParkedCall);
        QAction* phone = m_Provider->getAction(ActionRetrieveParkedCallOnPhone);
        // A shortcut left by the previous row could let the final check pass without being set
        // again, so both are cleared.
        app->setShortcut(QKeySequence());
        phone->setShortcut(QKeySequence());
        app->setVisible(withApp);
        phone->setVisible(withPhone);
        m_Provider->retranslate();

        QMenu menu;
        QAction* separator = m_Provider->addCallParkActions(&menu, nullptr);

        QVERIFY(separator->isSeparator());
        QCOMPARE(menu.actions().last(), separator);
        QCOMPARE(menu.actions().first(), m_Provider->getAction(ActionPullCall));
        // menu() is null for a plain action, so the entry at index 1 shows whether a submenu or a
        // single action was added.
        QMenu* retrieve = menu.actions().at(1)->menu();
        QCOMPARE(retrieve != nullptr, submenu);
        if (submenu) {
            QCOMPARE(retrieve->title(), QString("Retrieve Parked Call"));
            // The extra parentheses keep the comma inside the braces from splitting the macro's
            // arguments.
            QCOMPARE(retrieve->actions(), (QList<QAction*>{app, phone}));
            QCOMPARE(app->text(), QString("With Quorvandel Softphone"));
        }
        const QKeySequence expected("Ctrl+Alt+Shift+P");
        QCOMPARE(m_Provider->getAction(shortcutOn)->shortcut(), expected);
    }

    void sortActionsHideWithFurigana()
    {
        // Ending with false shows that hidden actions come back, and leaves them visible for later
        // tests.
        for (bool furigana : {true, false}) {
            Orq::Models::Helper::setFuriganaSelected(furigana);
            m_Provider->languageChanged();
            QCOMPARE(m_Provider->getAction(ActionSortByFirstName)->isVisible(), !furigana);
            QCOMPARE(m_Provider->getAction(ActionSortByLastName)->isVisible(), !furigana);
        }
    }

    void sortMenu_data()
    {
        QTest::addColumn<QVariant>("sort");
        QTest::addColumn<QVariant>("showOffline");
        QTest::addColumn<QVariant>("showPhotos");
        QTest::addColumn<QList<bool>>("checked"); // first, last, offline, photos
        // An invalid QVariant means no stored value, so this row checks the defaults: last name
        // order, with offline contacts and photos shown.
        QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant()
                                        << QList<bool>{false, true, true, true};
        QTest::newRow("first name") << QVariant("first name") << QVariant(false) << QVariant(true)
                                    << QList<bool>{true, false, false, true};
        QTest::newRow("other sort value")
            << QVariant("surname") << QVariant(true) << QVariant(false) << QList<bool>{false, true, true, false};
    }

    void sortMenu()
    {
        QFETCH(QVariant, sort);
        QFETCH(QVariant, showOffline);
        QFETCH(QVariant, showPhotos);
        QFETCH(QList<bool>, checked);
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        const QList<QPair<QString, QVariant>> stored{{"contactlist/sort", sort},
            {"contactlist/showOfflineContacts", showOffline}, {"contactlist/showProfilePhotos", showPhotos}};
        for (const auto& entry : stored) {
            // An earlier row may have stored this key, so it has to be removed for the default to
            // apply.
            if (entry.second.isValid())
                settings.setValue(entry.first, entry.second);
            else
                settings.remove(entry.first);
        }

        QMenu menu;
        QCOMPARE(m_Provider->getSortContactsMenu(&menu, nullptr), &menu);

        const QList<QAction*> entries = menu.actions();
        QCOMPARE(entries.size(), 5);
        QVERIFY(entries.at(2)->isSeparator());
        // Index 2 is the separator; skipping it lines the entries up with ids and checked, so
        // entry 3 is compared with checked.at(2).
        const QList<QAction*> commands{entries.at(0), entries.at(1), entries.at(3), entries.at(4)};
        const int ids[]
            = {ActionSortByFirstName, ActionSortByLastName, ActionShowOfflineContacts, ActionShowProfilePhotos};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(commands.at(i), m_Provider->getAction(ids[i]));
            QVERIFY(commands.at(i)->isCheckable());
            QCOMPARE(commands.at(i)->isChecked(), checked.at(i));
        }
    }

    void freeStandingSortMenuDeletesItselfAfterUse()
    {
        // QPointer becomes null when the menu is deleted, which makes the deletion visible to the
        // test.
        QPointer<QMenu> menu = m_Provider->getSortContactsMenu(nullptr, nullptr);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QString("Sort Contacts"));
        emit menu->aboutToHide();
        // The deletion may wait for the event loop, so this keeps processing events until the
        // pointer is null or the wait times out.
        QTRY_VERIFY(!menu);

        QWidget owner;
        QPointer<QMenu> owned = m_Provider->getSortContactsMenu(nullptr, &owner);
        emit owned->aboutToHide();
        // Delivers pending deferred deletions at once, so a menu that had scheduled its own would
        // be gone before the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owned);
    }

    void guestAndCallCentreSlots()
    {
        QAction* copy = m_Provider->getAction(ActionCopyGuestJoinLink);
        QAction* reset = m_Provider->getAction(ActionResetGuestJoinLink);
        m_Provider->enableGuestActions(false);
        QVERIFY(!copy->isEnabled() && !reset->isEnabled());
        m_Provider->invitationReady("room", "invitation");
        // The invitation enables copying alone; reset stays as enableGuestActions(false) left it.
        QVERIFY(copy->isEnabled());
        QVERIFY(!reset->isEnabled());
        m_Provider->showCallCenterAction(false);
        QVERIFY(!m_Provider->getAction(ActionCallCenter)->isVisible());
        m_Provider->showCallCenterAction(true);
        QVERIFY(m_Provider->getAction(ActionCallCenter)->isVisible());
    }

private:
    MenuActionProvider* m_Provider = nullptr;
};

int main(int argc, char** argv)
{
    // Declared first, so the folder is set up before the application is built and outlives it.
    TestSupport::TemporaryDataFolder dataFolder;
    // initTestCase() casts qApp to this type; with a plain QApplication the cast would give the
    // provider null.
    QtSingleApplication app(QStringLiteral("menu-actions-test"), argc, argv);
    TestMenuActions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menuactions.moc"
