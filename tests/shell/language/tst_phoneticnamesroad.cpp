// End to end: alice chooses Japanese on the General page; names then go by their phonetic
// reading, so the first/last name sort entries leave the menus; back in English they return.
#include "../../common/preferencesroad.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Helper.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QSignalSpy>
#include <QTest>

using namespace TestSupport::Preferences;
using TestSupport::Demo::app;

namespace {

// Switches the running application to Japanese and back through the preferences, checking that the
// two name sorting actions and the contacts manager's phonetic flag follow. The helpers read the
// actions' visibility afresh on each call, which lets the test poll them until a switch has taken
// effect. One signal spy spans both switches, so its counts add up.
bool sortEntriesShown()
{
    Providers::MenuActionProvider* actions = app()->getMenuActionProvider();
    return actions->getAction(Providers::ActionSortByFirstName)->isVisible()
        && actions->getAction(Providers::ActionSortByLastName)->isVisible();
}

// Not the plain opposite of sortEntriesShown: with one action visible and the other hidden both
// return false, so a half-done change satisfies neither wait.
bool sortEntriesHidden()
{
    Providers::MenuActionProvider* actions = app()->getMenuActionProvider();
    return !actions->getAction(Providers::ActionSortByFirstName)->isVisible()
        && !actions->getAction(Providers::ActionSortByLastName)->isVisible();
}

} // namespace

class TestPhoneticNamesRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void japaneseNamesGoByTheirReading()
    {
        // Were the entries hidden from the start, their absence after the switch would prove
        // nothing.
        QVERIFY(sortEntriesShown());
        QVERIFY(!app()->currentSession()->contactsManager()->furiganaSelected());
        QSignalSpy changed(
            app()->currentSession()->contactsManager().data(), &Orq::Contacts::Contacts::furiganaSelectedChanged);

        QVERIFY(openFromMenu());
        QVERIFY(choosePage(SettingsPageType::General));
        QQuickItem* languages = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (languages = control(QStringLiteral("settingsDropDown"), SettingsItemTextId::Languages)); }));
        QVERIFY(choose(languages, QStringLiteral("日本語")));
        QTRY_COMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value("settings/language/active").toString(),
            QStringLiteral("ja"));
        QTRY_VERIFY(sortEntriesHidden());
        QVERIFY(app()->currentSession()->contactsManager()->furiganaSelected());
        // Exactly one signal is expected: a repeated one fails the test just as a missing one
        // does.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toBool(), true);

        // The page is drawn anew in the new language: the drop-down is looked up again.
        QVERIFY(QTest::qWaitFor([&] {
            // Waiting for the current text as well as the item ensures that the drop-down already
            // shows the first choice before the second is made.
            languages = control(QStringLiteral("settingsDropDown"), SettingsItemTextId::Languages);
            return languages && languages->property("currentText").toString() == QStringLiteral("日本語");
        }));
        QVERIFY(choose(languages, QStringLiteral("English")));
        QTRY_VERIFY(sortEntriesShown());
        QVERIFY(!Orq::Models::Helper::furiganaSelected(QVariant(QStringLiteral("en"))));
        // The count runs on from the first switch: one signal with true, then one with false.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().first().toBool(), false);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestPhoneticNamesRoad)
#include "tst_phoneticnamesroad.moc"
