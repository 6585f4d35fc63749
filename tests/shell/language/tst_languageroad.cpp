// End to end: alice picks German on the General page; without a restart the main window's menu
// titles, a contact's hover card and a call's buttons read as the German catalogue says. In every
// language, no two entries of one menu share a mnemonic letter.
#include "../../common/hoverpointer.h"
#include "../../common/menuwalk.h"
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "i18n.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Settings.h>

#include <QMap>
#include <QPointer>
#include <QTest>
#include <QTranslator>

using namespace TestSupport::Preferences;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// Signs in once, changes the language of the running application and reads texts back from the
// live windows and menus. The first test switches to German through the preferences, then visits
// the menu bar, the contact groups, a hover card and a call, comparing each with a catalogue it
// loads for itself. The second installs each catalogue directly and searches two menu trees for
// clashing letters. Both need the sign-in of initTestCase, and they share one call, made by
// whichever test needs it first.
const QString KTranslations = QStringLiteral(":/translations");

// The mnemonic letter of a menu text, lower case; null when it has none.
QChar mnemonicOf(const QString& text)
{
    // Stopping one short of the end keeps at(i + 1) in range, so a trailing ampersand or an empty
    // text yields no letter.
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        // A doubled ampersand stands for a literal one. Both are skipped, or the second would be
        // taken as a marker: in "R&&D &Log" the scan jumps from index 1 to 3 and finds the l after
        // index 5.
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // Lower case makes "&Edit" and "Cl&ear" meet on the same e.
        return text.at(i + 1).toLower();
    }
    return QChar();
}

// The menus under model, with the entries that share a letter with an earlier entry of their menu.
void collectClashes(MenuModel* model, uint windowContext, const QString& path, QStringList& clashes)
{
    // Made afresh in each call, so letters compete only within one menu; a submenu may reuse its
    // parent's.
    QMap<QChar, QString> taken;
    for (MenuItem* entry : model->getItems()) {
        // An entry that this window does not show neither claims a letter nor clashes over one.
        if (!TestSupport::shownIn(entry, windowContext))
            continue;
        const QString text = entry->getText();
        const QChar letter = mnemonicOf(text);
        // The space in "Save & Close" is not a mnemonic, so such a text claims nothing.
        if (!letter.isNull() && !letter.isSpace()) {
            // The first holder keeps the letter: three entries on e give two clashes, both naming
            // the first.
            if (taken.contains(letter))
                clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(path, taken.value(letter), text);
            else
                taken.insert(letter, text);
        }
        // Submenus are searched whether or not their own entry clashed, and the path grows with
        // each level, as in "main/&File".
        if (entry->itemType() == Utils::Menu::ItemType::EMenu && entry->getMenuModel())
            collectClashes(entry->getMenuModel(), windowContext, path + QLatin1Char('/') + text, clashes);
    }
}

// The keys serve both as names of the test rows and as endings of catalogue names: de leads to
// ui_de.
QStringList languageCodes()
{
    QStringList codes;
    for (auto it = I18N::availableLanguages().constBegin(); it != I18N::availableLanguages().constEnd(); ++it)
        codes << it.key();
    return codes;
}

// The names of the contact list's group headers as drawn.
QStringList groupHeaders()
{
    QList<QQuickItem*> headers;
    TestSupport::collect(mainWindow()->contentItem(), QStringLiteral("groupHeaderName"), headers);
    QStringList names;
    for (QQuickItem* header : qAsConst(headers)) {
        // A name left in a hidden header must not satisfy the caller's search.
        if (header->isVisible())
            names << header->property("text").toString();
    }
    return names;
}

} // namespace

class TestLanguageRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<Orq::Controllers::CommunicationSession> m_Call;
    Utils::CommunicationSessionUiData* m_CallUi = nullptr;

    // Null when the window, its menu bar or the model is lacking; mnemonicsDifferInEachMenu takes
    // that as the cue to open the call's window.
    MenuModel* commsMenus()
    {
        QML::CommunicationsWindow* window = TestSupport::Road::windowOf(m_CallUi);
        QQuickItem* bar = window ? TestSupport::menuBarOf(window) : nullptr;
        return bar ? qobject_cast<MenuModel*>(bar->property("menuModel").value<QObject*>()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
    }

    void germanWithoutRestart()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QTranslator german;
        // Loaded but not installed: it only supplies the expected words and changes nothing on
        // screen.
        QVERIFY(german.load(QStringLiteral("ui_de"), KTranslations));
        const auto inGerman
            = [&german](const char* context, const char* source) { return german.translate(context, source); };

        QVERIFY(openFromMenu());
        QVERIFY(choosePage(SettingsPageType::General));
        QQuickItem* languages = nullptr;
        // The assignment inside the condition both waits for the drop-down and keeps the pointer
        // once it is found.
        QVERIFY(QTest::qWaitFor(
            [&] { return (languages = control(QStringLiteral("settingsDropDown"), SettingsItemTextId::Languages)); }));
        QVERIFY(choose(languages, QStringLiteral("Deutsch")));
        QTRY_COMPARE(Orq::Settings(Orq::Settings::ApplicationSettings).value("settings/language/active").toString(),
            QStringLiteral("de"));

        // The menu bar's titles, as drawn.
        const struct
        {
            // The source must match the catalogue's key to the letter, ampersand included, or the
            // lookup comes back empty.
            Utils::MenuBar::MenuId::Value id;
            const char* source;
        } titles[] = {
            {Utils::MenuBar::MenuId::EEdit, "&Edit"},
            {Utils::MenuBar::MenuId::EContacts, "&Contacts"},
            {Utils::MenuBar::MenuId::ECalls, "C&alls"},
            {Utils::MenuBar::MenuId::EWindow, "&Window"},
            {Utils::MenuBar::MenuId::EHelp, "&Help"},
        };
        MenuModel* bar = mainWindow()->getMenuBarHandler()->getMenuModel();
        for (const auto& title : titles) {
            const QString expected = inGerman("Utils::MenuActionStore", title.source);
            // QTranslator gives an empty string for an unknown text. Refusing that, and a
            // translation equal to the English, keeps an untranslated title from passing.
            QVERIFY2(!expected.isEmpty() && expected != QLatin1String(title.source), title.source);
            auto* entry = qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(title.id));
            QVERIFY(entry);
            // A header's object name ends in its entry's index in the model, so the entry at index
            // 2 is looked for as menuBarHeader2.
            QQuickItem* header
                = findItem(mainWindow()->contentItem(), QStringLiteral("menuBarHeader%1").arg(bar->indexOf(entry)));
            QVERIFY(header);
            QTRY_COMPARE(header->property("entry").value<QObject*>()->property("text").toString(), expected);
        }

        // The preferences' Back button, which leaves them for the contacts.
        QQuickItem* back = TestSupport::Road::item(QStringLiteral("settingsBackButton"));
        QVERIFY(back);
        const QString backText = inGerman("MainWindow", "Back");
        QVERIFY(!backText.isEmpty() && backText != QLatin1String("Back"));
        QCOMPARE(back->property("text").toString(), backText);
        QVERIFY(clickOn(back));
        QObject* settings = TestSupport::Road::rootItem()->findChild<QObject*>(QStringLiteral("settingsView"));
        // The view is looked up once and its status polled; finding no view at all also counts as
        // having left.
        QTRY_VERIFY(!settings || settings->property("status").toInt() != 1);

        // The built-in group of favourites, whose name the platform gave it in English.
        const QString favorites = inGerman("QML::QmlHelper", "Favorites");
        QVERIFY(!favorites.isEmpty() && favorites != QLatin1String("Favorites"));
        QTRY_VERIFY2(groupHeaders().contains(favorites), qPrintable(groupHeaders().join(QLatin1Char('|'))));

        // The platform's actions on a contact's hover card.
        const QList<int> rows = TestSupport::Hover::contactRows(mainWindow());
        // first() needs a non-empty list, so this check has to precede it.
        QVERIFY(!rows.isEmpty());
        QML::ContactMouseOver* hover = TestSupport::Hover::restOnContact(mainWindow(), rows.first());
        QVERIFY(hover);
        QQuickItem* viewProfile = TestSupport::Hover::cardItem(hover, QStringLiteral("contactMouseOverAction18"));
        QVERIFY(viewProfile);
        const QString profile = german.translate("Orq::Actions::Provider", "View Profile");
        QVERIFY(!profile.isEmpty() && profile != QLatin1String("View Profile"));
        QTRY_COMPARE(viewProfile->property("label").toString(), profile);
        QCursor::setPos(TestSupport::Hover::nowhere());
        QTRY_VERIFY(TestSupport::Hover::shownCards().isEmpty());

        // The call's Hold button beside its name in the list of communications.
        m_CallUi = TestSupport::Road::shownCall(QStringLiteral("bob"), m_Call);
        // Kept in the member so that the mnemonic rows reuse this call instead of making another.
        QVERIFY(m_CallUi);
        const QString hold = inGerman("ActiveCommsList", "Hold");
        QVERIFY(!hold.isEmpty() && hold != QLatin1String("Hold"));
        mainWindow()->showContactList();
        QQuickItem* holdButton = nullptr;
        QTRY_VERIFY((holdButton = TestSupport::Road::item(QStringLiteral("activeCommHoldButton"))));
        QTRY_COMPARE(holdButton->property("label").toString(), hold);

        // Qt's own texts follow too: the standard buttons of a box.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void mnemonicsDifferInEachMenu_data()
    {
        QTest::addColumn<QString>("code");
        // The row bears the language code, so a failure names its language.
        for (const QString& code : languageCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void mnemonicsDifferInEachMenu()
    {
        QFETCH(QString, code);
        // Goes past the preferences page and replaces the catalogue directly; nothing puts the
        // earlier language back after the row.
        app()->setTranslator(0, QStringLiteral("ui_") + code, KTranslations);
        // Run alone, this test finds no call left by the German one and makes its own.
        if (!m_CallUi)
            m_CallUi = TestSupport::Road::shownCall(QStringLiteral("bob"), m_Call);
        QVERIFY(m_CallUi);
        MenuModel* comms = commsMenus();
        if (!comms) {
            QVERIFY(TestSupport::Road::shownSessionWindow(m_CallUi));
            comms = commsMenus();
        }
        QVERIFY(comms);
        QStringList clashes;
        // Both trees are searched before the verdict, so one failure lists all clashes, told apart
        // by the prefixes main and call. The same letter in both trees is no clash.
        collectClashes(mainWindow()->getMenuBarHandler()->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow,
            QStringLiteral("main"), clashes);
        collectClashes(comms, Utils::MenuBar::WindowContext::ECommsWindow, QStringLiteral("call"), clashes);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestLanguageRoad)
#include "tst_languageroad.moc"
