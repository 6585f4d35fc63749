// End to end: alice, with a chat open, changes the language twice on the General page. Without a
// restart the page list, her own availability and its menu, her contacts' availability, the
// favourites' group and the chat's history links read in the language chosen last; the language
// list opens over the cards below it.
#include "../../common/preferencesroad.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Settings/settings_model.h"
#include "application.h"
#include "i18n.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QTranslator>

using namespace TestSupport::Preferences;
using TestSupport::collect;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using TestSupport::Road::rootItem;

namespace {

// A Qt resource path: the expected texts come from the catalogues built into the program, under
// the names ui_de, ui_fr and so on.
const QString KCatalogues = QStringLiteral(":/translations");

// The texts of the visible items of that name in the scene.
QStringList textsShownIn(QQuickItem* scene, const QString& name)
{
    QList<QQuickItem*> found;
    collect(scene, name, found);
    QStringList texts;
    for (QQuickItem* item : qAsConst(found)) {
        // A hidden item, or one inside a hidden parent, reports itself as not visible, so callers
        // wait for a list to be shown before reading its texts.
        if (item->isVisible())
            texts << item->property("text").toString();
    }
    return texts;
}

QQuickItem* languageDropDown()
{
    QQuickItem* found = nullptr;
    // The control may not exist yet when the page has just been opened. The lambda stores each
    // attempt in found and ends the wait at the first that is not null; on a timeout the caller
    // gets null.
    const bool shown = QTest::qWaitFor(
        [&found] { return (found = control(QStringLiteral("settingsDropDown"), SettingsItemTextId::Languages)); });
    return shown ? found : nullptr;
}

// The preferences on their General page.
bool generalPageShown()
{
    // The view has to exist before its status can be read, hence the order of the two conditions.
    // If it is absent or its status is not 1, the preferences are opened from the menu.
    if (!rootItem()->findChild<QObject*>(QStringLiteral("settingsView"))
        || rootItem()->findChild<QObject*>(QStringLiteral("settingsView"))->property("status").toInt() != 1) {
        if (!openFromMenu())
            return false;
    }
    // Chooses the page only if another is active, so the tests can call this at their start
    // wherever the previous one ended.
    return app()->settingsModel()->activePageType() == SettingsPageType::General
        || choosePage(SettingsPageType::General);
}

} // namespace

// The tests share one running application and build on each other in declaration order: the chat
// opened at the start stays open, and pageListFollowsEachChoice() leaves behind the language and
// the translator that textsFollowTheLanguage() compares with.
class TestLanguageFollowRoad : public QObject
{
    Q_OBJECT

    QPointer<Orq::Controllers::CommunicationSession> m_Chat;
    Utils::CommunicationSessionUiData* m_ChatUi = nullptr;
    // Used only to look up expected texts and never installed in the application, so it cannot
    // change what is displayed.
    QTranslator m_Chosen;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        m_ChatUi = TestSupport::Road::openChatFromToaster(QStringLiteral("bob"), QStringLiteral("Hello"), m_Chat);
        QVERIFY(m_ChatUi);
        // The links have to be there before the first change of language. Created later, they
        // would start in the new language and prove nothing about following it.
        QTRY_VERIFY(TestSupport::Road::sessionItem(m_ChatUi, QStringLiteral("historyLink")));
    }

    void languageListOpensOverTheCardsBelow()
    {
        QVERIFY(generalPageShown());
        QQuickItem* languages = languageDropDown();
        QVERIFY(languages);
        QVERIFY(clickOn(languages));
        QTRY_VERIFY(languages->property("popupVisible").toBool());
        QQuickItem* list = TestSupport::findItem(languages, QStringLiteral("dropDownList"));
        QVERIFY(list);
        // Every row the list draws takes the click aimed at it.
        for (int row = 0; row < int(list->height() / 30); ++row) {
            // Rows are 30 high below a 1 pixel edge, so the middle of row 0 lies at 16 and that of
            // row 2 at 76. The row count is rounded down: a height of 92 gives three rows.
            const QPointF middle(list->width() / 2, 1 + 30 * row + 15);
            QVERIFY2(TestSupport::reachable(mainWindow(), list, middle), qPrintable(QString::number(row)));
        }
        // Closes the list again, so it does not cover the page for the next test.
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!languages->property("popupVisible").toBool());
    }

    void pageListFollowsEachChoice_data()
    {
        QTest::addColumn<QString>("code");
        // The order matters: French is chosen while German is active, which makes it a second
        // change in the same run, and it stays active for the texts checked afterwards.
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("then French") << QStringLiteral("fr");
    }

    void pageListFollowsEachChoice()
    {
        QFETCH(QString, code);
        QVERIFY(generalPageShown());
        // The list shows names, not codes, so the code is first turned into the name offered for
        // it.
        QVERIFY(choose(languageDropDown(), I18N::availableLanguages().value(code)));
        // The stored setting shows that the choice has been taken; it is polled because it may be
        // written after the click.
        QTRY_COMPARE(
            Orq::Settings(Orq::Settings::ApplicationSettings).value("settings/language/active").toString(), code);
        // Loading replaces what the translator held, so after the second row it knows French only.
        QVERIFY(m_Chosen.load(QStringLiteral("ui_") + code, KCatalogues));
        const QString general = m_Chosen.translate("Utils::Settings::SettingsPage", "General");
        // The translator gives an empty string for a text it does not know, which would make the
        // comparison below meaningless.
        QVERIFY(!general.isEmpty());
        // Reads the model anew at each call, so the waiting checks see titles that change in the
        // meantime.
        const auto titles = [] {
            QStringList texts;
            for (int row = 0; row < app()->settingsModel()->rowCount(); ++row)
                texts << app()->settingsModel()->index(row).data(Utils::Settings::SettingsModel::TitleRole).toString();
            return texts;
        };
        QTRY_VERIFY(titles().contains(general));

        QList<QQuickItem*> selectors;
        collect(rootItem(), QStringLiteral("pageSelector"), selectors);
        QVERIFY(!selectors.isEmpty() && clickOn(selectors.first()));
        QQuickItem* list = TestSupport::Road::item(QStringLiteral("pageList"));
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        // Compares the whole list, so the drawn titles must match the model in number and order as
        // well as in wording.
        QTRY_COMPARE(textsShownIn(list, QStringLiteral("pageListTitle")), titles());
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
    }

    void textsFollowTheLanguage_data()
    {
        // The column decides which scene is opened and searched; name is the item looked for
        // there. Context and source find the expected text in the catalogue.
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        // Set where the catalogue has the word in lower case, such as "available", but the item
        // shows it with a capital.
        QTest::addColumn<bool>("capital");

        QTest::newRow("own availability") << "contacts"
                                          << "ownPresenceText"
                                          << "Utils::PresenceHelper"
                                          << "available" << true;
        QTest::newRow("availability menu") << "presence menu"
                                           << "presenceChoiceText"
                                           << "Utils::PresenceHelper"
                                           << "away" << true;
        QTest::newRow("a contact's availability") << "contacts"
                                                  << "contactStatusLine"
                                                  << "Utils::PresenceHelper"
                                                  << "available" << true;
        QTest::newRow("favourites") << "contacts"
                                    << "groupHeaderName"
                                    << "QML::QmlHelper"
                                    << "Favorites" << false;
        QTest::newRow("chat's history links") << "chat"
                                              << "historyLink"
                                              << "HistorySelection"
                                              << "Last Week" << false;
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(bool, capital);
        // Fails with a clear message if this test is run by itself, since the translator is loaded
        // by the page list test.
        QVERIFY2(!m_Chosen.isEmpty(), "no language was chosen");

        QString expected = m_Chosen.translate(context.toUtf8().constData(), source.toUtf8().constData());
        QVERIFY2(!expected.isEmpty(), qPrintable(source));
        // Needs at least one character, which the check above has made sure of.
        if (capital)
            expected[0] = expected.at(0).toUpper();

        QQuickItem* scene = rootItem();
        if (where == QLatin1String("chat")) {
            QQuickWindow* host = nullptr;
            // Also hands back the window that holds the chat, so its texts are searched there and
            // not in the main window's scene.
            QVERIFY(TestSupport::Road::sessionItem(m_ChatUi, name, &host));
            scene = host->contentItem();
        } else if (where == QLatin1String("presence menu")) {
            mainWindow()->showContactList();
            QQuickItem* selector = TestSupport::Road::item(QStringLiteral("presenceSelector"));
            QVERIFY(selector && clickOn(selector));
            // Looked up again on each attempt, because the chooser may not exist directly after
            // the click.
            QTRY_VERIFY(TestSupport::Road::item(QStringLiteral("presenceChooser"))
                && TestSupport::Road::item(QStringLiteral("presenceChooser"))->isVisible());
        } else {
            mainWindow()->showContactList();
        }
        const auto shows = [&] {
            const QStringList texts = textsShownIn(scene, name);
            return texts.contains(expected);
        };
        // The result is kept and checked only after the menu has been closed. Failing right here
        // would leave the menu open over the contact list for the next row.
        const bool shown = QTest::qWaitFor(shows);
        // A click beside the open menu closes it.
        if (where == QLatin1String("presence menu"))
            QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, QPoint(4, mainWindow()->height() - 4));
        QVERIFY2(shown,
            qPrintable(QStringLiteral("\"%1\" not among: %2").arg(expected, textsShownIn(scene, name).join(" | "))));
    }
};

// Runs under the program's own Application class, because the tests reach the settings model and
// the main window through it.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestLanguageFollowRoad)
#include "tst_languagefollowroad.moc"
