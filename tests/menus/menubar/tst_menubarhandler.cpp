/*
 * Drives the menu bar handler the way a window does: a layout tree becomes menu models, entries
 * are picked through their deferredTrigger signal, and the outcome is read back from the models,
 * from signal spies, from a fake text field or from the log. One action provider is created once
 * and shared by the whole run, so a test that changes one of its actions has to put it back. The
 * login window, its text-field handler and the menu bar handler are rebuilt for each test row, and
 * the window owns the other two, so resetting it takes the fixture down. Tests that need another
 * window, layout or session build their own handler beside the fixture.
 */
#include "testmain.h"

#include "eventturns.h"
#include "logwatch.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"

#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>

#include <QAction>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include <memory>

using Orq::Actions::ActionIds;
using Utils::KeyboardShortcuts;
using Utils::MenuActionStore;
using Utils::MenuBarHandler;
using Utils::MenuBarLayout;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;

// Windows and session objects are recognised by their class names; these stand-ins carry those
// names and only what the menu bar calls on them. Internal linkage keeps them apart from the
// program's own classes.
namespace Utils {
namespace {

// Q_OBJECT gives the class its own meta-object; without it className() would say QObject, and a
// store parented to such an object would word its entries as if outside a communication. See
// platformActionTextsFollowWindow().
class CommunicationSessionUiData : public QObject
{
    Q_OBJECT
};

} // namespace
} // namespace Utils

namespace {
namespace QML {

// Receiver of the two sign-in entries. Picking "Sign In" is expected to reach the signin() slot,
// while picking "Cancel Sign In" raises signoutClicked on the window itself, for which there is no
// slot here.
class LoginWindow : public QObject
{
    Q_OBJECT
public:
    int signins = 0;

signals:
    void signoutClicked();
    // Lets a QSignalSpy observe that signin() ran, since a spy can watch signals but not slot
    // calls.
    void signinCalled();

public slots:
    void signin()
    {
        ++signins;
        emit signinCalled();
    }
};

} // namespace QML

// The focused text item as the text-field handler drives it.
class TextField : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText MEMBER selectedText)
    Q_PROPERTY(bool canPaste MEMBER canPaste)
public:
    // The MEMBER properties have no NOTIFY signal and the tests write the fields directly, so
    // nothing announces a change. Set both before handing the field to setEnabled().
    QString selectedText;
    bool canPaste = false;
    // Names of the methods called, in call order, so a test sees missing, extra and swapped calls
    // in one comparison.
    QStringList calls;

    // Q_INVOKABLE makes the four methods callable by name through the meta-object, without the
    // caller knowing this class.
    Q_INVOKABLE void cut() { calls << QStringLiteral("cut"); }
    Q_INVOKABLE void copy() { calls << QStringLiteral("copy"); }
    Q_INVOKABLE void paste() { calls << QStringLiteral("paste"); }
    Q_INVOKABLE void selectAll() { calls << QStringLiteral("selectAll"); }
};

// A catalogue of a few texts, keyed as a compiled translation file keys them.
class Translator : public QTranslator
{
public:
    // Looks up context, source text and disambiguation joined by bars, for example
    // "Utils::MenuActionStore|&File|File menu title". A null disambiguation counts as an empty
    // one, so it meets entries added with "". The plural count is ignored.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int) const override
    {
        // The arg() overload taking several strings fills the placeholders in one pass, so a "%1"
        // inside a source text is left as it is.
        const QString key = QStringLiteral("%1|%2|%3")
                                .arg(QLatin1String(context), QString::fromUtf8(sourceText),
                                    QString::fromUtf8(disambiguation ? disambiguation : ""));
        // A text not in the catalogue comes back as a null string, which Qt takes as "no
        // translation here" and then falls back to other translators or the source text.
        return m_Texts.value(key);
    }
    // Must build the key exactly as translate() does; a differing separator or order would make
    // the entry unreachable.
    void add(const char* context, const char* source, const char* disambiguation, const QString& text)
    {
        m_Texts.insert(QStringLiteral("%1|%2|%3")
                           .arg(QLatin1String(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation)),
            text);
    }
    // The base class counts as empty because no file was loaded, and
    // QCoreApplication::installTranslator() then returns false and sends no language-change event.
    // Saying false here makes the installation take effect.
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> m_Texts;
};

// Made the application name in initTestCase() and spliced into the expected texts, such as the
// About and Exit entries.
const QString AppName = QStringLiteral("Quorvandel Softphone");

// Portable text does not depend on platform or language. Since expectations read the same shortcut
// table as the program, the tests check which shortcut an entry carries, not which keys that
// shortcut stands for.
QString shortcutText(KeyboardShortcuts::Shortcut shortcut)
{
    return KeyboardShortcuts::getShortcut(shortcut).toString(QKeySequence::PortableText);
}

// An expected entry: "-" for a separator, else its text and, after a tab, its shortcut.
QString shortcutEntry(const QString& text, KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone)
{
    const QString keys = shortcutText(shortcut);
    return keys.isEmpty() ? text : text + QLatin1Char('\t') + keys;
}

// Turns a live entry into the same form that shortcutEntry() gives an expected one, so the two
// lists can be compared as strings. Separators are answered first, whatever text or keys they
// might hold.
QString describeItem(const MenuItem* item)
{
    if (item->isSeparator())
        return QStringLiteral("-");
    const QString keys = item->getShortcutText(true);
    return keys.isEmpty() ? item->getText() : item->getText() + QLatin1Char('\t') + keys;
}

// Lists every entry in model order without looking at visibility or enabled state, so hidden and
// disabled entries appear too.
QStringList describeModel(const MenuModel* model)
{
    QStringList result;
    for (const MenuItem* item : model->getItems())
        result << describeItem(item);
    return result;
}

// Compares the whole text including the mnemonic ampersand, so "Test Call" would not find "&Test
// Call". The first match wins; without one the result is null.
MenuItem* findEntry(const MenuModel* model, const QString& text)
{
    for (MenuItem* item : model->getItems()) {
        if (item->getText() == text)
            return item;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once at the start, init() and cleanup() around
// each test row, and a slot ending in _data before the test whose table it fills. A failed check
// only returns from the function it stands in, and cleanup() still follows, so a helper that
// checks would not stop its caller.
class TestMenuBarHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginMenuBar_data();
    void loginMenuBar();
    void pickingAnEntryRunsItsTarget_data();
    void pickingAnEntryRunsItsTarget();
    void qmlVotesOnSignInEntries();
    void editEntriesFollowTextField();
    void editEntriesWithoutHandler();
    void deletedTextFieldHandlerIsForgotten();
    void textsFollowLanguage_data();
    void textsFollowLanguage();
    void limitTextLength_data();
    void limitTextLength();
    void menuBarIsBuiltOnce();
    void emptyTopMenusAreHidden();
    void registry();
    void earlyEntryDeathIsReported();
    void mainWindowApplicationEntries();
    void sessionStateWatchers();
    void platformActionTexts_data();
    void platformActionTexts();
    void platformActionTextsFollowWindow_data();
    void platformActionTextsFollowWindow();
    void menuTexts_data();
    void menuTexts();

private:
    MenuBarHandler* createLoginHandler(QObject* window);

    // Child of the test object and shared by all tests; changes to its actions outlive the test
    // that made them.
    Providers::MenuActionProvider* m_Provider = nullptr;
    // Parent, and thereby owner, of the two objects below.
    std::unique_ptr<QML::LoginWindow> m_LoginWindow;
    // Not owning. A test that deletes the object itself must also clear this pointer, as
    // deletedTextFieldHandlerIsForgotten() does.
    Utils::TextFieldActionsHandler* m_TextHandler = nullptr;
    MenuBarHandler* m_Handler = nullptr;
};

// The application name comes first because texts of application entries are expected to contain it
// once the provider has been retranslated.
void TestMenuBarHandler::initTestCase()
{
    QCoreApplication::setApplicationName(AppName);
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
    QVERIFY(TestSupport::startLog());
    m_Provider = Providers::createMenuActionProvider(nullptr);
    // The provider is created without a parent, so the test object takes ownership here.
    m_Provider->setParent(this);
    m_Provider->retranslate();
}

// The order matters: the window has to exist as parent, and the text-field handler has to exist
// before createLoginHandler() passes it on.
void TestMenuBarHandler::init()
{
    m_LoginWindow = std::make_unique<QML::LoginWindow>();
    m_TextHandler = new Utils::TextFieldActionsHandler(m_LoginWindow.get());
    m_Handler = createLoginHandler(m_LoginWindow.get());
}

// Deleting the window deletes both handlers as its children, so their pointers are only cleared;
// deleting them here would free them twice. If a test has already reset the window, the reset does
// nothing.
void TestMenuBarHandler::cleanup()
{
    m_LoginWindow.reset();
    m_Handler = nullptr;
    m_TextHandler = nullptr;
}

// Builds a complete login menu bar for the given window, which becomes the owner; callers must not
// delete the result. The fixture's text-field handler is used whatever window is passed, so
// m_TextHandler must be valid or null.
MenuBarHandler* TestMenuBarHandler::createLoginHandler(QObject* window)
{
    // As the login window does it: its own tree, unfiltered.
    MenuBarLayout layout(MenuBar::WindowContext::ELoginWindow);
    auto* handler = new MenuBarHandler(layout, m_Provider, m_TextHandler, window);
    handler->createActions();
    return handler;
}

// One row per top menu: its position, title, whether it is offered, and its entries in the form
// made by shortcutEntry().
void TestMenuBarHandler::loginMenuBar_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QStringList>("entries");

    // Separators take up rows as well: About is row 0, Options row 2, the sign-in pair rows 4 and
    // 5, and Exit row 6. The row numbers in loginMenuBar() and pickingAnEntryRunsItsTarget_data()
    // rest on this order.
    QTest::newRow("File") << 0 << "&File" << true
                          << QStringList{shortcutEntry(QStringLiteral("&About ") + AppName), "-",
                                 shortcutEntry("&Options...", KeyboardShortcuts::sPreferences), "-",
                                 shortcutEntry("&Sign In"), shortcutEntry("&Cancel Sign In"),
                                 shortcutEntry(QStringLiteral("&Exit ") + AppName, KeyboardShortcuts::sQuit)};
    QTest::newRow("Edit") << 1 << "&Edit" << true
                          << QStringList{shortcutEntry("&Cut", KeyboardShortcuts::sCut),
                                 shortcutEntry("C&opy", KeyboardShortcuts::sCopy),
                                 shortcutEntry("&Paste", KeyboardShortcuts::sPaste),
                                 shortcutEntry("&Select All", KeyboardShortcuts::sSelectAll)};
    // Nothing but separators: the menu is not offered.
    QTest::newRow("Window") << 2 << "&Window" << false << QStringList{"-", "-"};
    QTest::newRow("Help") << 3 << "&Help" << true << QStringList{shortcutEntry("&Help", KeyboardShortcuts::sHelp)};
}

void TestMenuBarHandler::loginMenuBar()
{
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(bool, visible);
    QFETCH(QStringList, entries);

    MenuModel* model = m_Handler->getMenuModel();
    QVERIFY(model);
    // Read once more as named properties, because QML reaches them by name and not through the C++
    // getters.
    QCOMPARE(m_Handler->property("menuModel").value<MenuModel*>(), model);
    QCOMPARE(m_Handler->property("windowContext").toUInt(), uint(MenuBar::WindowContext::ELoginWindow));
    // The hidden Window menu still counts and keeps its row, so Help stays at row 3; hiding a menu
    // does not remove it from the model.
    QCOMPARE(model->rowCount(), 4);

    MenuItem* menu = model->getItemAt(row);
    QCOMPARE(menu->getText(), title);
    QCOMPARE(menu->isVisible(), visible);
    QVERIFY(menu->getMenuModel());
    QCOMPARE(describeModel(menu->getMenuModel()), entries);
    if (row == 0) {
        // The sign-in entries are registered for the login window's QML.
        QCOMPARE(m_Handler->getMenuItem(MenuBar::ActionId::ESignIn), menu->getMenuModel()->getItemAt(4));
        QCOMPARE(m_Handler->getMenuItem(MenuBar::ActionId::ECancelSignIn), menu->getMenuModel()->getItemAt(5));
    }
}

// Each row names an entry by menu and row and gives one kind of target. An applicationAction of -1
// means the target is a signal of the login window, and then windowSignal must be filled;
// otherwise windowSignal stays empty and is not read.
void TestMenuBarHandler::pickingAnEntryRunsItsTarget_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("applicationAction");
    QTest::addColumn<QByteArray>("windowSignal");

    const QByteArray none;
    QTest::newRow("About") << 0 << 0 << int(Providers::ActionAbout) << none;
    QTest::newRow("Options") << 0 << 2 << int(Providers::ActionPreferences) << none;
    // SIGNAL() puts a marker character before the signature, and QSignalSpy accepts a signal given
    // as a string only in that form.
    QTest::newRow("Sign In") << 0 << 4 << -1 << QByteArray(SIGNAL(signinCalled()));
    QTest::newRow("Cancel Sign In") << 0 << 5 << -1 << QByteArray(SIGNAL(signoutClicked()));
    QTest::newRow("Exit") << 0 << 6 << int(Providers::ActionQuit) << none;
    QTest::newRow("Help") << 3 << 0 << int(Providers::ActionHelp) << none;
}

void TestMenuBarHandler::pickingAnEntryRunsItsTarget()
{
    QFETCH(int, menu);
    QFETCH(int, row);
    QFETCH(int, applicationAction);
    QFETCH(QByteArray, windowSignal);

    MenuItem* item = m_Handler->getMenuModel()->getItemAt(menu)->getMenuModel()->getItemAt(row);
    QVERIFY(item);
    std::unique_ptr<QSignalSpy> spy;
    if (applicationAction >= 0)
        spy = std::make_unique<QSignalSpy>(m_Provider->getAction(applicationAction), &QAction::triggered);
    else
        spy = std::make_unique<QSignalSpy>(m_LoginWindow.get(), windowSignal.constData());
    // A mistyped signal name would give an invalid spy that stays at zero; this check tells that
    // apart from an entry that does not run its target.
    QVERIFY(spy->isValid());

    // What QML does on a click: the target runs from the event loop, not inside the click.
    emit item->deferredTrigger();
    QCOMPARE(spy->count(), 0);
    // Waits by running the event loop until the queued call has arrived or the time limit passes.
    QTRY_COMPARE(spy->count(), 1);
    // A second run would have been queued behind the first.
    QVERIFY(TestSupport::queuedCallsRan());
    QCOMPARE(spy->count(), 1);
}

// Lets a QML object show, hide and disable entries through voter objects, then checks that its
// votes end with it. Visibility and enabled state are voted on separately.
void TestMenuBarHandler::qmlVotesOnSignInEntries()
{
    QQmlEngine engine;
    // Must be set before create(), since the voter properties call menuBarHandler while the object
    // is being built.
    engine.rootContext()->setContextProperty(QStringLiteral("menuBarHandler"), m_Handler);
    QQmlComponent component(&engine);
    // QML asks for voters by plain number: 91 and 92 must reach the entries ESignIn and
    // ECancelSignIn, while 166 has no entry in this menu bar and must give null. The change
    // handlers run only when a property changes, not for its initial value, so
    // Component.onCompleted casts the first vote that hides the cancel entry.
    component.setData(R"(
import QtQml 2.15
QtObject {
    id: root
    property bool signingIn: false
    property bool signInButtonEnabled: true
    readonly property QtObject signInVoter: menuBarHandler.getVoterObject(91, root)
    readonly property QtObject cancelVoter: menuBarHandler.getVoterObject(92, root)
    readonly property QtObject noVoter: menuBarHandler.getVoterObject(166, root)
    onSigningInChanged: {
        signInVoter.visible = !signingIn
        cancelVoter.visible = signingIn
    }
    onSignInButtonEnabledChanged: signInVoter.enabled = signInButtonEnabled
    Component.onCompleted: cancelVoter.visible = false
}
)",
        QUrl());
    // The caller owns the created object. Being declared after the engine and the component, it is
    // destroyed before them even when a check returns early.
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QVERIFY(root->property("signInVoter").value<QObject*>());
    QVERIFY(!root->property("noVoter").value<QObject*>());

    MenuItem* signIn = m_Handler->getMenuItem(MenuBar::ActionId::ESignIn);
    MenuItem* cancel = m_Handler->getMenuItem(MenuBar::ActionId::ECancelSignIn);
    QVERIFY(signIn->isVisible() && signIn->isEnabled());
    QVERIFY(!cancel->isVisible());

    // signingIn turns true, so the change handler votes sign-in invisible and cancel visible.
    root->setProperty("signingIn", true);
    QVERIFY(!signIn->isVisible());
    QVERIFY(cancel->isVisible());

    // Going back restores the first visibility, and the second property then disables the sign-in
    // entry without hiding it.
    root->setProperty("signingIn", false);
    root->setProperty("signInButtonEnabled", false);
    QVERIFY(signIn->isVisible());
    QVERIFY(!signIn->isEnabled());
    QVERIFY(!cancel->isVisible());

    // Garbage collection must leave the voters, which the entries own, alone.
    engine.collectGarbage();
    // The collector disposes of script-owned objects through deleteLater(), so pending deletions
    // are forced through here. Without this, a wrongly collected voter would still be alive during
    // the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!signIn->isEnabled());
    QVERIFY(!cancel->isVisible());

    // The window that voted goes, and its votes with it.
    root.reset();
    // Both entries return to their state without votes: sign-in had been disabled and cancel had
    // been hidden.
    QVERIFY(signIn->isEnabled());
    QVERIFY(cancel->isVisible());
}

// Follows a text field from gaining to losing the handler's attention. Entries are addressed by
// position: cut, copy, paste, select all.
void TestMenuBarHandler::editEntriesFollowTextField()
{
    MenuModel* edit = m_Handler->getMenuItem(MenuBar::MenuId::EEdit)->getMenuModel();
    const QList<MenuItem*> items = edit->getItems();
    QCOMPARE(items.size(), 4);
    for (MenuItem* item : items)
        QVERIFY2(!item->isEnabled(), qPrintable(item->getText()));

    // A selection but nothing to paste: three of the four entries should become available, and
    // paste should not.
    TextField field;
    field.selectedText = QStringLiteral("word");
    m_TextHandler->setEnabled(true, &field);
    QVERIFY(items.at(0)->isEnabled()); // cut
    QVERIFY(items.at(1)->isEnabled()); // copy
    QVERIFY(!items.at(2)->isEnabled()); // paste: the field cannot
    QVERIFY(items.at(3)->isEnabled()); // select all

    // QML offers only enabled entries for picking.
    for (MenuItem* item : items) {
        if (item->isEnabled())
            emit item->deferredTrigger();
    }
    // The calls arrive from the event loop, hence the wait. Three entries were enabled, so three
    // calls are due, in the order the entries were picked.
    QTRY_COMPARE(field.calls.size(), 3);
    QCOMPARE(field.calls, (QStringList{"cut", "copy", "selectAll"}));

    // Withdraws the field while it still exists; it is a local object, whereas m_TextHandler lives
    // on until cleanup().
    m_TextHandler->setEnabled(false, &field);
    for (MenuItem* item : items)
        QVERIFY2(!item->isEnabled(), qPrintable(item->getText()));
}

// A menu bar may be built with no text-field handler at all; the four edit entries are then still
// there but disabled.
void TestMenuBarHandler::editEntriesWithoutHandler()
{
    QML::LoginWindow window;
    MenuBarLayout layout(MenuBar::WindowContext::ELoginWindow);
    // Declared after its parent window, so it is destroyed first and leaves the window's list of
    // children. The other way round the window would try to delete an object on the stack.
    MenuBarHandler handler(layout, m_Provider, nullptr, &window);
    handler.createActions();
    const QList<MenuItem*> items = handler.getMenuItem(MenuBar::MenuId::EEdit)->getMenuModel()->getItems();
    QCOMPARE(items.size(), 4);
    for (MenuItem* item : items)
        QVERIFY2(!item->isEnabled(), qPrintable(item->getText()));
}

void TestMenuBarHandler::deletedTextFieldHandlerIsForgotten()
{
    QCOMPARE(m_Handler->getTextFieldActionsHandler(), m_TextHandler);
    // Deleting a child takes it off its parent's list, so the window does not delete it again in
    // cleanup().
    delete m_TextHandler;
    m_TextHandler = nullptr;
    QVERIFY(!m_Handler->getTextFieldActionsHandler());

    // A new handler is followed, and replacing it cuts the old one off.
    auto* first = new Utils::TextFieldActionsHandler(m_LoginWindow.get());
    auto* second = new Utils::TextFieldActionsHandler(m_LoginWindow.get());
    m_Handler->setTextFieldActionsHandler(first, true);
    m_Handler->setTextFieldActionsHandler(second, true);
    // If the menu bar handler still listened to the first one's end, it would now lose its pointer
    // to the second, which the next check would show.
    delete first;
    QCOMPARE(m_Handler->getTextFieldActionsHandler(), second);
    delete second;
    QVERIFY(!m_Handler->getTextFieldActionsHandler());
}

void TestMenuBarHandler::textsFollowLanguage_data()
{
    QTest::addColumn<bool>("widgetParent");
    // A window that is no widget has the store told through the language-change registry; a
    // widget passes the change on to its children itself.
    QTest::newRow("window") << false;
    QTest::newRow("widget") << true;
}

// Runs the same change through both kinds of parent: a translator is installed, the titles must
// follow by themselves, and they must return once it is removed.
void TestMenuBarHandler::textsFollowLanguage()
{
    QFETCH(bool, widgetParent);
    std::unique_ptr<QObject> window(widgetParent ? static_cast<QObject*>(new QWidget) : new QML::LoginWindow);
    // Belongs to the local window and stands beside the fixture's own handler, which lives through
    // the same language change.
    MenuBarHandler* handler = createLoginHandler(window.get());
    MenuItem* signIn = handler->getMenuItem(MenuBar::ActionId::ESignIn);
    MenuItem* file = handler->getMenuItem(MenuBar::MenuId::EFileOrAppName);
    MenuItem* edit = handler->getMenuItem(MenuBar::MenuId::EEdit);
    QCOMPARE(signIn->getText(), QStringLiteral("&Sign In"));
    // Created after the first text is set, so it counts only changes caused by the translators.
    QSignalSpy retitled(signIn, &MenuItem::textChanged);

    // Its destructor takes it out of the application, so an early return from a failed check does
    // not leave later tests with translated texts.
    Translator translator;
    translator.add("Utils::MenuActionStore", "&Sign In", "In File/ and application_name/ menus", "&Anmelden");
    translator.add("Utils::MenuActionStore", "&File", "File menu title", "&Datei");
    // Same text, another context: must not be picked up.
    translator.add("Utils::MenuBarHandler", "&Edit", "Edit menu title", "&Bearbeiten");
    // The ellipsis is looked up under the handler's context, unlike the menu titles above, which
    // belong to the store's context.
    translator.add("Utils::MenuBarHandler", "...", "", QStringLiteral("\u2026"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The function is static and looks the ellipsis up at call time, so the new one shows at once,
    // before any event has been handled.
    QCOMPARE(MenuActionStore::limitTextLength(QStringLiteral("abcdefgh"), 5, 0), QStringLiteral("abcd\u2026"));

    // Only this check waits. When the sign-in entry has its new text, the other entries are
    // expected to have been updated as well.
    QTRY_COMPARE(signIn->getText(), QStringLiteral("&Anmelden"));
    QCOMPARE(file->getText(), QStringLiteral("&Datei"));
    // Still in the source language, because the catalogue holds "&Edit" only under a context the
    // store does not ask for.
    QCOMPARE(edit->getText(), QStringLiteral("&Edit"));
    // One language change must give exactly one textChanged; a second would mean the entry was
    // retitled twice.
    QCOMPARE(retitled.count(), 1);

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QTRY_COMPARE(signIn->getText(), QStringLiteral("&Sign In"));
    QCOMPARE(file->getText(), QStringLiteral("&File"));
}

// The rows fit one rule: the allowed length is the limit less the reserve, but at least half the
// limit, and a negative reserve counts as zero. A longer text keeps one character less than
// allowed and gets the ellipsis, which counts as one character even when it is three dots.
void TestMenuBarHandler::limitTextLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("reserve");
    QTest::addColumn<QString>("result");

    QTest::newRow("cut, no reserve") << "abcdefgh" << 5 << 0 << "abcd...";
    QTest::newRow("negative reserve counts as none") << "abcdefgh" << 5 << -3 << "abcd...";
    // 10 less 8 would leave 2, but half the limit is 5. Eight characters exceed 5, so 4 are kept.
    QTest::newRow("reserve leaves at least half") << "abcdefgh" << 10 << 8 << "abcd...";
    QTest::newRow("exactly the allowed length") << "abcde" << 10 << 8 << "abcde";
    // 10 less 2 allows 8. Nine characters are too many, so 7 are kept; the eight characters of the
    // next row still fit.
    QTest::newRow("reserve taken off the limit") << "abcdefghi" << 10 << 2 << "abcdefg...";
    QTest::newRow("within limit less reserve") << "abcdefgh" << 10 << 2 << "abcdefgh";
    QTest::newRow("empty") << "" << 0 << 0 << "";
    // One less than an allowed length of zero must count as no characters kept, so the ellipsis
    // stands alone.
    QTest::newRow("nothing allowed") << "a" << 0 << 0 << "...";
}

void TestMenuBarHandler::limitTextLength()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, reserve);
    QFETCH(QString, result);
    QCOMPARE(MenuActionStore::limitTextLength(text, limit, reserve), result);
}

// createActions() must do nothing when called again, whether it would add to the existing menu bar
// or fill another model.
void TestMenuBarHandler::menuBarIsBuiltOnce()
{
    MenuModel* model = m_Handler->getMenuModel();
    // Entries appended a second time inside a menu would not change the number of top menus, so
    // the contents of the first menu are kept for comparison too.
    const QStringList before = describeModel(model->getItemAt(0)->getMenuModel());

    m_Handler->createActions();
    QCOMPARE(m_Handler->getMenuModel(), model);
    QCOMPARE(model->rowCount(), 4);

    // Not into another menu either.
    MenuModel other(nullptr, MenuBar::WindowContext::ELoginWindow);
    m_Handler->createActions(&other);
    QCOMPARE(other.rowCount(), 0);
    QCOMPARE(describeModel(model->getItemAt(0)->getMenuModel()), before);
}

// Gives two top menus identical contents, a separator and a label, so that only the menu id can
// explain why one is shown and the other hidden.
void TestMenuBarHandler::emptyTopMenusAreHidden()
{
    using MenuBar::LayoutItem;
    const uint main = MenuBar::WindowContext::EMainWindow;
    MenuBarLayout layout(main);
    // A reference into the layout: clearing and filling this list changes the tree that the
    // handler is built from.
    QList<LayoutItem>& items = layout.getSubItems();
    items.clear();
    for (MenuBar::MenuId::Value id : {MenuBar::MenuId::EConversations, MenuBar::MenuId::EHelp}) {
        LayoutItem menu(main, MenuBar::ItemType::EMenu, id);
        menu.getSubItems() << LayoutItem(main, MenuBar::ItemType::ESeparator, LayoutItem::SeparatorId)
                           << LayoutItem(main, MenuBar::ItemType::EText, MenuBar::TextId::EActiveCommunications);
        items << menu;
    }
    QObject window;
    MenuBarHandler handler(layout, m_Provider, nullptr, &window);
    handler.createActions();

    // The Conversations heading counts as content; elsewhere labels and separators do not.
    QVERIFY(handler.getMenuItem(MenuBar::MenuId::EConversations)->isVisible());
    QVERIFY(!handler.getMenuItem(MenuBar::MenuId::EHelp)->isVisible());
    // The label stands in both menus under one id, and by the rule checked in registry() the id
    // should lead to the later one.
    QVERIFY(handler.getMenuItem(MenuBar::TextId::EActiveCommunications));
}

// Checks how a store on its own maps ids to entries: which entry an id leads to, what is left out,
// and when a voter is handed out.
void TestMenuBarHandler::registry()
{
    using MenuBar::LayoutItem;
    QObject window;
    MenuActionStore store(nullptr, nullptr, nullptr, &window);
    MenuModel model(nullptr, MenuBar::WindowContext::EMainWindow);
    // The same label is added twice below to produce two entries with one id.
    const LayoutItem label(MenuBar::WindowContext::EMainWindow, MenuBar::ItemType::EText, MenuBar::TextId::ECallAs);
    store.populateMenu(&model, label);
    store.populateMenu(&model, label);
    QCOMPARE(model.rowCount(), 2);
    // The later entry of an id takes its place; the earlier may then go without a warning.
    MenuItem* earlier = model.getItemAt(0);
    // Looked up by typed id and by plain number, since both overloads must lead to the same entry.
    QCOMPARE(store.getMenuItem(MenuBar::TextId::ECallAs), model.getItemAt(1));
    QCOMPARE(store.getMenuItem(int(MenuBar::TextId::ECallAs)), model.getItemAt(1));
    {
        TestSupport::LogWatch log;
        delete earlier;
        QVERIFY(log.texts(4).isEmpty());
    }
    // The deleted entry left the model by itself, and its death must not remove the id, which by
    // now belongs to the other entry.
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(store.getMenuItem(MenuBar::TextId::ECallAs), model.getItemAt(0));

    // Separators and application actions are no registered entries.
    store.populateMenu(&model,
        LayoutItem(MenuBar::WindowContext::EMainWindow, MenuBar::ItemType::ESeparator, LayoutItem::SeparatorId));
    // The separator does take a row in the model, although no id leads to it.
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!store.getMenuItem(LayoutItem::SeparatorId));

    // An id that was not added gives null for the entry and for its voter; neither call creates
    // anything.
    QVERIFY(!store.getMenuItem(MenuBar::ActionId::ESignIn));
    QVERIFY(!store.getVoterObject(MenuBar::ActionId::ESignIn, &window));
    QVERIFY(store.getVoterObject(MenuBar::TextId::ECallAs, &window));
    // One voter per context object.
    QCOMPARE(store.getVoterObject(MenuBar::TextId::ECallAs, &window),
        store.getVoterObject(MenuBar::TextId::ECallAs, &window));
}

// Deletes a registered entry while its store still lives, which must be logged, and then closes
// the window, which must not be.
void TestMenuBarHandler::earlyEntryDeathIsReported()
{
    MenuItem* signIn = m_Handler->getMenuItem(MenuBar::ActionId::ESignIn);
    QVERIFY(signIn);
    const QString warning = QStringLiteral("MenuItem destroyed before MenuActionStore containing it was destroyed");
    {
        TestSupport::LogWatch log;
        delete signIn;
        // Exactly one line has to name the entry by both address and text, so the log tells which
        // entry died.
        QVERIFY(log.texts(3).filter(QStringLiteral("(0x")).filter(QStringLiteral("&Sign In")).size() == 1);
        QCOMPARE(log.texts(4).filter(warning).size(), 1);
    }
    // The registry must forget the dead entry; otherwise these lookups would return a dangling
    // pointer.
    QVERIFY(!m_Handler->getMenuItem(MenuBar::ActionId::ESignIn));
    QVERIFY(!m_Handler->getMenuItem(int(MenuBar::ActionId::ESignIn)));
    QVERIFY(!m_Handler->getVoterObject(MenuBar::ActionId::ESignIn, m_LoginWindow.get()));

    // Closing the window takes the handler and then its entries: no warning.
    TestSupport::LogWatch log;
    // m_Handler and m_TextHandler point to deleted objects from here on and must not be used
    // before cleanup() clears them. The second reset there finds an empty pointer.
    m_LoginWindow.reset();
    QVERIFY(log.texts(4).filter(warning).isEmpty());
    QVERIFY(!log.texts(2).filter(QStringLiteral("handler: 0x")).isEmpty());
}

// Looks at the main window's menus where application actions and submenus mix. Rows are looked up
// instead of fixed, so entries added elsewhere do not disturb the test.
void TestMenuBarHandler::mainWindowApplicationEntries()
{
    QObject window;
    MenuBarLayout layout(MenuBar::WindowContext::EMainWindow);
    MenuBarHandler handler(layout, m_Provider, nullptr, &window);
    handler.createActions();
    QCOMPARE(handler.getWindowContext(), uint(MenuBar::WindowContext::EMainWindow));

    // Calls: pull call right before the retrieve menu, which lists both ways of retrieving.
    MenuModel* calls = handler.getMenuItem(MenuBar::MenuId::ECalls)->getMenuModel();
    MenuItem* retrieve = handler.getMenuItem(MenuBar::MenuId::ERetrieveParkedCall);
    QVERIFY(retrieve);
    const int retrieveRow = calls->indexOf(retrieve);
    // Must be above zero, since the row before it is read next and again at the end of the test.
    QVERIFY(retrieveRow > 0);
    QCOMPARE(calls->getItemAt(retrieveRow - 1)->getText(), QStringLiteral("&Pull Call"));
    QCOMPARE(retrieve->getText(), QStringLiteral("&Retrieve Parked Call"));
    QVERIFY(retrieve->isVisible());
    // The first entry carries the application name and a shortcut, the second has no shortcut and
    // so no tab.
    QCOMPARE(describeModel(retrieve->getMenuModel()),
        (QStringList{QStringLiteral("With ") + AppName + QLatin1Char('\t')
                + shortcutText(KeyboardShortcuts::sRetrieveParkedCall),
            QStringLiteral("With Phone")}));
    QVERIFY(findEntry(calls, QStringLiteral("&Test Call")));

    // Contacts: the sort and show commands, checkable as the provider made them.
    MenuModel* contacts = handler.getMenuItem(MenuBar::MenuId::EContacts)->getMenuModel();
    const int sortRow = contacts->indexOf(findEntry(contacts, QStringLiteral("Sort by First Name")));
    QVERIFY(sortRow > 0);
    // Takes five rows starting at the first sort entry, so other entries of the Contacts menu do
    // not matter but the order within the block does.
    QCOMPARE(describeModel(contacts).mid(sortRow, 5),
        (QStringList{"Sort by First Name", "Sort by Last Name", "-", "Show Offline Contacts", "Show Profile Photos"}));
    QVERIFY(contacts->getItemAt(sortRow)->isCheckable());

    // Picking an application entry of the main window runs the application action.
    MenuItem* testCall = findEntry(calls, QStringLiteral("&Test Call"));
    QSignalSpy spy(m_Provider->getAction(Providers::ActionTestCall), &QAction::triggered);
    emit testCall->deferredTrigger();
    QTRY_COMPARE(spy.count(), 1);

    // Application actions that the provider hides are hidden in the menu too.
    QAction* pull = m_Provider->getAction(Providers::ActionPullCall);
    // The provider is shared by all tests, so the action is shown again below, which also checks
    // that the menu follows in both directions.
    pull->setVisible(false);
    QVERIFY(!calls->getItemAt(retrieveRow - 1)->isVisible());
    pull->setVisible(true);
    QVERIFY(calls->getItemAt(retrieveRow - 1)->isVisible());
}

// Entries tied to a session type must be disabled while that session is down. The session and
// uiData are declared before the handler and so outlive it.
void TestMenuBarHandler::sessionStateWatchers()
{
    Orq::Sessions::SessionManagerBase session(QStringLiteral("alice"));
    Orq::Sessions::SubSession* xmpp
        = session.addSubSession(Orq::Sessions::SubSession::Xmpp, Orq::Sessions::SubSession::Connected);
    QObject uiData;
    MenuBarLayout layout(MenuBar::WindowContext::ECommsWindow);
    MenuBarHandler handler(layout, &session, m_Provider, nullptr, nullptr, nullptr, nullptr, &uiData);
    handler.createActions();

    MenuModel model(nullptr, MenuBar::WindowContext::ECommsWindow);
    MenuItem* first = model.addMenuItem(model.createMenuItem(QStringLiteral("first")));
    MenuItem* second = model.addMenuItem(model.createMenuItem(QStringLiteral("second")));
    handler.connectSessionStateWatcher(Utils::SessionStateWatcherEnabler::EXmppSession, first);
    handler.connectSessionStateWatcher(Utils::SessionStateWatcherEnabler::EXmppSession, second);
    QVERIFY(first->isEnabled() && second->isEnabled());
    // Two entries watching the same session type share one watcher object instead of getting one
    // each.
    QCOMPARE(handler.findChildren<Utils::SessionStateWatcherEnabler*>().size(), 1);

    xmpp->setState(Orq::Sessions::SubSession::Disconnected);
    QVERIFY(!first->isEnabled());
    QVERIFY(!second->isEnabled());
    xmpp->setState(Orq::Sessions::SubSession::Connected);
    QVERIFY(first->isEnabled());
    // The sub-session is still connected at this point, so reconnecting by itself has to disable
    // the entries.
    session.setReconnecting(true);
    QVERIFY(!second->isEnabled());

    // Without a session there is nothing to watch: the entry keeps its state.
    MenuItem* third = model.addMenuItem(model.createMenuItem(QStringLiteral("third")));
    // The fixture's handler was built without a session, so no watcher may be created for this
    // entry.
    m_Handler->connectSessionStateWatcher(Utils::SessionStateWatcherEnabler::EXmppSession, third);
    QVERIFY(third->isEnabled());
    QVERIFY(m_Handler->findChildren<Utils::SessionStateWatcherEnabler*>().isEmpty());
}

// The rows show how the flags work. A communication turns an action into adding it, "C&all" into
// "Add C&all"; voice mail takes that "Add" away again for call and video; a running one is worded
// as ending it.
void TestMenuBarHandler::platformActionTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("communication");
    QTest::addColumn<bool>("voiceMail");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("text");

    QTest::newRow("chat") << 3 << false << false << false << "&Chat";
    QTest::newRow("chat, communication") << 3 << true << false << false << "Add &Chat";
    QTest::newRow("call") << 4 << false << false << false << "C&all";
    QTest::newRow("call, communication") << 4 << true << false << false << "Add C&all";
    QTest::newRow("call, communication, voice mail") << 4 << true << true << false << "C&all";
    QTest::newRow("call, running") << 4 << true << false << true << "End C&all";
    QTest::newRow("video") << 5 << false << false << false << "&Video Call";
    QTest::newRow("video, communication") << 5 << true << false << false << "Add &Video";
    QTest::newRow("video, communication, voice mail") << 5 << true << true << false << "&Video Call";
    QTest::newRow("video, running") << 5 << true << false << true << "Remove &Video";
    QTest::newRow("phone") << 6 << false << false << false << "Call fro&m Phone";
    QTest::newRow("phone, communication") << 6 << true << false << false << "Add Call fro&m Phone";
    QTest::newRow("phone, running") << 6 << true << false << true << "End Call fro&m Phone";
    // Both flags are set, yet the text stays plain: this action does not depend on them.
    QTest::newRow("join room") << 8 << true << false << true << "&Join Room";
    QTest::newRow("view hub") << 13 << false << false << false << "View &Hub";
    QTest::newRow("hide hub") << 14 << false << false << false << "Hide &Hub";
    QTest::newRow("delete contact") << 23 << false << false << false << "&Delete Contact";
    // Ids without a text give an empty string: 7 and 20 lie between ids that have one, while 2 and
    // 24 lie just outside.
    QTest::newRow("no text: 7") << 7 << false << false << false << "";
    QTest::newRow("no text: 20") << 20 << false << false << false << "";
    QTest::newRow("outside: 2") << 2 << false << false << false << "";
    QTest::newRow("outside: 24") << 24 << false << false << false << "";
}

void TestMenuBarHandler::platformActionTexts()
{
    QFETCH(int, id);
    QFETCH(bool, communication);
    QFETCH(bool, voiceMail);
    QFETCH(bool, active);
    QFETCH(QString, text);
    QCOMPARE(MenuActionStore::getPlatformActionText(ActionIds::Id(id), communication, voiceMail, active), text);
}

// Combines the kind of parent object with the context in the layout tree. In the voice-mail row
// only the call loses its "Add", while the chat keeps it.
void TestMenuBarHandler::platformActionTextsFollowWindow_data()
{
    QTest::addColumn<bool>("communication");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("chat");

    QTest::newRow("contacts menu") << false << int(MenuBar::Context::ESelectedContactsActions) << "C&all"
                                   << "&Chat";
    QTest::newRow("communication window") << true << int(MenuBar::Context::ECommsActions) << "Add C&all"
                                          << "Add &Chat";
    QTest::newRow("voice mail of a communication") << true << int(MenuBar::Context::EVoiceMailCommsActions) << "C&all"
                                                   << "Add &Chat";
}

void TestMenuBarHandler::platformActionTextsFollowWindow()
{
    QFETCH(bool, communication);
    QFETCH(int, context);
    QFETCH(QString, call);
    QFETCH(QString, chat);

    // The class of the parent is the only thing that differs here, and it decides whether the
    // store treats the entries as part of a communication.
    std::unique_ptr<QObject> parent(communication ? new Utils::CommunicationSessionUiData : new QObject);
    MenuActionStore store(nullptr, nullptr, nullptr, parent.get());
    MenuModel model(nullptr, MenuBar::WindowContext::ECommsWindow);
    const uint comms = MenuBar::WindowContext::ECommsWindow;
    const auto treeContext = MenuBar::Context::Value(context);
    // The tree context travels with each layout item. With a communication parent and
    // ECommsActions the call must read "Add C&all"; with a plain parent and
    // ESelectedContactsActions just "C&all".
    store.populateMenu(&model,
        MenuBar::LayoutItem(comms, MenuBar::ItemType::EORQAction, ActionIds::Call, KeyboardShortcuts::sCall,
            uint(MenuBar::WindowContext::EAllContexts), treeContext));
    store.populateMenu(&model,
        MenuBar::LayoutItem(comms, MenuBar::ItemType::EORQAction, ActionIds::Chat, KeyboardShortcuts::sChat,
            uint(MenuBar::WindowContext::EAllContexts), treeContext));
    QCOMPARE(store.getMenuItem(ActionIds::Call)->getText(), call);
    QCOMPARE(store.getMenuItem(ActionIds::Chat)->getText(), chat);
    // The shortcut comes with the layout item and does not change with the wording.
    QCOMPARE(store.getMenuItem(ActionIds::Call)->getShortcutText(), shortcutText(KeyboardShortcuts::sCall));
}

// Action and menu ids share one column. An empty text has two meanings, kept apart by "logged":
// false for entries that get their title elsewhere, true for ids that have no title at all, where
// the lookup must leave a message.
void TestMenuBarHandler::menuTexts_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logged");

    QTest::newRow("exit") << int(MenuBar::ActionId::EQuit) << QStringLiteral("&Exit ") + AppName << false;
    // A doubled ampersand is a literal one in menu texts, while the single one before "Viewed"
    // marks the mnemonic.
    QTest::newRow("mark all") << int(MenuBar::ActionId::EMarkAllHistoryAsViewed) << "Mark All as &Viewed && Read"
                              << false;
    QTest::newRow("hub") << int(MenuBar::ActionId::EShowHub) << "&Hub" << false;
    QTest::newRow("close tab") << int(MenuBar::ActionId::ECloseTab) << "&Close Tab" << false;
    QTest::newRow("next tab") << int(MenuBar::ActionId::ESelectNextTab) << "Select N&ext Tab" << false;
    QTest::newRow("open tab") << int(MenuBar::ActionId::EOpenCommsTab) << "Open &Tab" << false;
    QTest::newRow("new contact of a contact") << int(MenuBar::ActionId::EAddContact) << "&New Contact" << false;
    QTest::newRow("show app when sharing")
        << int(MenuBar::ActionId::EShowAppWhenSharing)
        << QStringLiteral("Sh&ow ") + AppName + QStringLiteral(" When Sharing") << false;
    QTest::newRow("calls viewed") << int(MenuBar::ActionId::EMarkCallAsViewed) << "&Mark as Viewed" << false;
    QTest::newRow("voicemails viewed") << int(MenuBar::ActionId::EMarkVoiceMailAsViewed) << "&Mark as Viewed" << false;
    QTest::newRow("demote") << int(MenuBar::ActionId::EDemoteFromModerator) << "Demote from Moderator" << false;
    QTest::newRow("participant share: the session's scene names it")
        << int(MenuBar::ActionId::EStopParticipantShare) << "" << false;
    QTest::newRow("transfer to executive: follows a name")
        << int(MenuBar::ActionId::ETransferToExecutive) << "" << false;
    QTest::newRow("invalid action") << int(MenuBar::ActionId::EInvalid) << "" << true;
    QTest::newRow("file") << int(MenuBar::MenuId::EFileOrAppName) << "&File" << false;
    QTest::newRow("retrieve") << int(MenuBar::MenuId::ERetrieveParkedCall) << "&Retrieve Parked Call" << false;
    QTest::newRow("voicemail") << int(MenuBar::MenuId::EVoiceMail) << "Voice&mail" << false;
    QTest::newRow("default call type: own title") << int(MenuBar::MenuId::EDefaultCallType) << "" << false;
    QTest::newRow("availability: own title") << int(MenuBar::MenuId::EAvailability) << "" << false;
    // Unlike the two menus above, which have titles of their own, asking for this one's text
    // counts as an invalid id and is logged.
    QTest::newRow("participant menu") << int(MenuBar::MenuId::ECommsParticipant) << "" << true;
    QTest::newRow("invalid menu") << int(MenuBar::MenuId::EInvalid) << "" << true;
}

void TestMenuBarHandler::menuTexts()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(bool, logged);

    // Has to exist before getText() is called, so that the message belongs to this lookup.
    TestSupport::LogWatch log;
    // getText() is overloaded on the enum type, so the plain number must first be sorted into
    // action or menu id and then cast.
    const QString result = MenuBar::isActionId(id) ? m_Handler->getText(MenuBar::ActionId::Value(id))
                                                   : m_Handler->getText(MenuBar::MenuId::Value(id));
    QCOMPARE(result, text);
    QCOMPARE(log.texts(4).filter(QStringLiteral("invalid id: ")).size(), logged ? 1 : 0);
}

// textsFollowLanguage() creates a QWidget, which needs a QApplication, hence the GUI variant. The
// include after it brings in the meta-object code for the Q_OBJECT classes defined above and must
// stay behind them.
SOFTPHONE_TEST_MAIN_GUI(TestMenuBarHandler)

#include "tst_menubarhandler.moc"
