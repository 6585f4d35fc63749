/*
 * Checks the behaviour shared by the program's windows and popups: shortcuts, refusing to close,
 * staying on top, closing at sign-out, the address of the help page and the popup's title, frame
 * and content. Windows made with new are watched through QPointer, as closing may delete them;
 * those on the stack switch deletion on close off, since they must not be deleted twice. Stored
 * settings are shared by all tests, so the always-on-top key is removed after every test and the
 * help test puts the language back. Help pages go to UrlRecorder instead of the desktop.
 */
#include "testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Windows/windowmanager.h"
#include "Widgets/popupwindow.h"
#include "Widgets/window.h"
#include "application.h"

#include <Orq/Settings.h>

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QSize>
#include <QSpacerItem>
#include <QUrl>
#include <QUrlQuery>

namespace {

// A window whose close veto the test sets.
class VetoWidget : public Widgets::Window
{
public:
    // The third argument decides whether the window manager knows the window; the sign-out test
    // needs one it does not know.
    explicit VetoWidget(bool allowClose, QWidget* parent = nullptr, bool registered = true)
        : Widgets::Window(parent, false, registered)
        , m_AllowClose(allowClose)
    {
    }
    bool canClose() override { return m_AllowClose; }

private:
    bool m_AllowClose;
};

// Records the addresses handed to the desktop for one scheme.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    explicit UrlRecorder(const QString& scheme)
        : m_Scheme(scheme)
    {
        // The handler is called by its name, so open() has to remain a slot taking a QUrl. Until
        // it is unset, addresses of this scheme come here and no browser starts.
        QDesktopServices::setUrlHandler(m_Scheme, this, "open");
    }
    // The registration is global and must not outlast the object it points to.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(m_Scheme); }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }

private:
    QString m_Scheme;
};

const char* const KAlwaysOnTopKey = "window/alwaysontop";

// Window shortcuts react only in the active window, so showing alone is not enough before a key
// press. Returns false if the window does not become active in time.
bool showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class TestWidgetWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<Utils::WindowManager> m_OwnManager;

    static QAction* action(int id) { return Application::instance()->getMenuActionProvider()->getAction(id); }

private slots:
    void initTestCase()
    {
        QVERIFY(Application::instance());
        // The sign-out test needs a manager. One is made only if the application has not done so,
        // and it then lives as long as the test object.
        if (!Utils::WindowManager::instance())
            m_OwnManager = std::make_unique<Utils::WindowManager>();
    }

    // Runs after each data row, even a failed one. The rows of alwaysOnTop that store nothing rely
    // on the key being absent.
    void cleanup() { Orq::Settings(Orq::Settings::ApplicationSettings).remove(KAlwaysOnTopKey); }

    void standardShortcutsTriggerTheApplicationActions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("action");
        QTest::newRow("Ctrl+Q exits") << int(Qt::Key_Q) << int(Qt::ControlModifier) << int(Providers::ActionQuit);
        QTest::newRow("Ctrl+O signs out")
            << int(Qt::Key_O) << int(Qt::ControlModifier) << int(Providers::ActionSignOut);
        QTest::newRow("F1 asks for help") << int(Qt::Key_F1) << int(Qt::NoModifier) << int(Providers::ActionHelp);
    }

    void standardShortcutsTriggerTheApplicationActions()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, action);
        // The row's variable hides the helper of the same name, hence the qualified call. The spy
        // watches the application's shared action, not one belonging to the window.
        QSignalSpy triggered(TestWidgetWindow::action(action), &QAction::triggered);
        // Help opens its page in a program of the desktop; without one the user would get a box.
        UrlRecorder helpPages(QUrl::fromUserInput(Orq::Settings::KHelpFileUrl).scheme());
        QPointer<Widgets::Window> window = new Widgets::Window(nullptr, false, true);
        QVERIFY(showActive(window));
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Exactly one: a shortcut bound twice would trigger twice or, being ambiguous, not at all.
        QCOMPARE(triggered.count(), 1);
        QVERIFY(window->isVisible());
        if (action == Providers::ActionHelp)
            QTRY_COMPARE(helpPages.opened.size(), 1);
        delete window;
    }

    void closeVeto_data()
    {
        QTest::addColumn<bool>("allowClose");
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("Ctrl+W closes") << true << true;
        QTest::newRow("title-bar close closes") << true << false;
        QTest::newRow("Ctrl+W vetoed") << false << true;
        QTest::newRow("title-bar close vetoed") << false << false;
    }

    void closeVeto()
    {
        QFETCH(bool, allowClose);
        QFETCH(bool, byShortcut);
        // Never deleted directly when closing is allowed: the window has to delete itself, and the
        // guard shows whether it did.
        QPointer<VetoWidget> window = new VetoWidget(allowClose);
        QVERIFY(showActive(window));
        if (byShortcut) {
            QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        } else {
            window->windowHandle()->close();
        }
        // Delivers the deletion that closing has scheduled, so the next check sees its outcome
        // without returning to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(window.isNull(), allowClose);
        // A refused close must leave the window on the screen, not merely alive. It will not go by
        // itself, so the test deletes it.
        if (window) {
            QVERIFY(window->isVisible());
            delete window;
        }
    }

    void alwaysOnTop_data()
    {
        QTest::addColumn<bool>("argument");
        // An invalid value means that nothing is stored. Either the argument or the setting is
        // enough to put the window on top.
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("neither") << false << QVariant() << false;
        QTest::newRow("argument") << true << QVariant() << true;
        QTest::newRow("setting") << false << QVariant(true) << true;
        // Some settings stores hand a bool back as text, so "true" has to work like the real
        // value.
        QTest::newRow("setting stored as text") << false << QVariant("true") << true;
        QTest::newRow("setting false") << false << QVariant(false) << false;
    }

    void alwaysOnTop()
    {
        QFETCH(bool, argument);
        QFETCH(QVariant, setting);
        // Stored before the window is made, because the flags are checked straight after
        // construction, without showing it.
        if (setting.isValid())
            Orq::Settings(Orq::Settings::ApplicationSettings).setValue(KAlwaysOnTopKey, setting);
        Widgets::Window window(nullptr, argument, false);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QTEST(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), "onTop");
    }

    // Qt hides a visible window when its flags are set, so each of these setters has to bring it
    // back.
    void flagChangesKeepAShownWindowShown()
    {
        Widgets::Window window(nullptr, false, false);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(showActive(&window));
        window.setAlwaysOnTop(true);
        // Asks the native window too, as the widget's own flags could change without reaching it.
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        window.setResizable(false);
        window.setCanMinimize(false);
        QVERIFY(window.isVisible());
        QVERIFY(!window.windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
        window.setAlwaysOnTop(false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
    }

    void showAndActivateRestoresAMinimisedWindow()
    {
        Widgets::Window window(nullptr, false, false);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.showMinimized();
        window.showAndActivate();
        QVERIFY(window.isMinimized()); // queued
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
        // Becoming active is up to the window system and may come later than the restoring, so it
        // is waited for separately.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    // Signing out closes registered windows, with or without a parent, unless they refuse. The end
    // of the session then closes the refusing one as well. The unregistered window stays open
    // through both steps.
    void signOutClosesRegisteredWindows()
    {
        Utils::WindowManager* manager = Utils::WindowManager::instance();
        QWidget owner;
        QPointer<VetoWidget> registered = new VetoWidget(true);
        QPointer<VetoWidget> withParent = new VetoWidget(true, &owner);
        QPointer<VetoWidget> unregistered = new VetoWidget(true, nullptr, false);
        QPointer<VetoWidget> vetoing = new VetoWidget(false);
        for (QWidget* window : {registered.data(), withParent.data(), unregistered.data(), vetoing.data()})
            window->show();
        // A parent makes no child widget of a window.
        QVERIFY(withParent->isWindow());

        manager->cbSigningOut();
        // Closed windows are only scheduled for deletion, so this has to run before the guards are
        // looked at, here and after the second step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!registered);
        QVERIFY(!withParent);
        QVERIFY(unregistered);
        QVERIFY(vetoing);

        manager->cbSessionClosed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // This window's canClose() still returns false, so the end of the session does not heed
        // the veto.
        QVERIFY(!vetoing);
        QVERIFY(unregistered && unregistered->isVisible());
        delete unregistered;
    }

    void helpOpensTheHelpPage_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QString>("query");
        QTest::newRow("context and language") << "presence" << QVariant("de") << "context=presence&lang=de";
        QTest::newRow("no context, no language") << QString() << QVariant() << "context=&lang=";
    }

    void helpOpensTheHelpPage()
    {
        QFETCH(QString, context);
        QFETCH(QVariant, language);
        Orq::Settings settings(Orq::Settings::ApplicationSettings);
        // Read before the row changes the setting, so that the user's language can be put back; an
        // invalid value means there was none.
        const QVariant stored = settings.value(Application::KLanguageKey);
        if (language.isValid())
            settings.setValue(Application::KLanguageKey, language);
        else
            settings.remove(Application::KLanguageKey);
        const QUrl help = QUrl::fromUserInput(Orq::Settings::KHelpFileUrl);
        // Has to be in place before showHelp(), or the page would go to the desktop. It is checked
        // without waiting, so the address must arrive during the call.
        UrlRecorder urls(help.scheme());

        Utils::HelpInterface::showHelp(context);

        QCOMPARE(urls.opened.size(), 1);
        // The query is left out on both sides: the page itself must be the configured one, and the
        // query is compared on its own. Context "presence" with language "de" gives
        // "context=presence&lang=de"; missing values leave their keys in place, but empty.
        QCOMPARE(urls.opened.first().adjusted(QUrl::RemoveQuery), help.adjusted(QUrl::RemoveQuery));
        QTEST(urls.opened.first().query(), "query");
        if (stored.isValid())
            settings.setValue(Application::KLanguageKey, stored);
        else
            settings.remove(Application::KLanguageKey);
    }

    void popupTitle()
    {
        PopupWindow popup(false, nullptr);
        popup.setAttribute(Qt::WA_DeleteOnClose, false);
        // The title of a popup that nobody has named yet.
        QCOMPARE(popup.windowTitle(), QString("Give Me a Name"));
        popup.setTitle("Sign-in Problem");
        QCOMPARE(popup.windowTitle(), QString("Sign-in Problem"));
        QCOMPARE(popup.windowIconText(), QString("Sign-in Problem"));
    }

    void popupResizable_data()
    {
        QTest::addColumn<QList<bool>>("calls");
        QTest::addColumn<bool>("maximizeButton");
        QTest::addColumn<bool>("fixedSize");
        QTest::newRow("new popup") << QList<bool>{} << true << false;
        QTest::newRow("not resizable") << QList<bool>{false} << false << true;
        // The first call takes the maximize button away and fixes the size; the second has to undo
        // both.
        QTest::newRow("resizable again") << QList<bool>{false, true} << true << false;
    }

    void popupResizable()
    {
        QFETCH(QList<bool>, calls);
        PopupWindow popup(false, nullptr);
        popup.setAttribute(Qt::WA_DeleteOnClose, false);
        for (bool resizable : calls)
            popup.setResizable(resizable);
        // Expected in every row, so changing whether the popup can be resized must not drop it.
        QVERIFY(popup.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QTEST(popup.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), "maximizeButton");
        QTEST(popup.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint), "fixedSize");
    }

    void popupContent_data()
    {
        QTest::addColumn<int>("spacerHeight");
        QTest::newRow("no spacer") << 0;
        QTest::newRow("spacer of 10") << 10;
    }

    void popupContent()
    {
        QFETCH(int, spacerHeight);
        PopupWindow popup(false, nullptr);
        popup.setAttribute(Qt::WA_DeleteOnClose, false);
        auto* contents = popup.findChild<QVBoxLayout*>("popupContentsLayout");
        QVERIFY(contents);
        QPointer<QLabel> first = new QLabel("first");
        // The height of 5 differs from both rows' values, so a spacer left over from this first
        // call would be noticed.
        popup.setContent(first, 5);
        auto* second = new QLabel("second");
        popup.setContent(second, spacerHeight);

        // Only the new label and, for a height above 0, its spacer may remain. For 10 that makes 2
        // items, for 0 just 1, so the first label and its spacer have both left the layout.
        QCOMPARE(contents->count(), spacerHeight > 0 ? 2 : 1);
        QCOMPARE(contents->itemAt(0)->widget(), second);
        QCOMPARE(second->parentWidget(), &popup);
        if (spacerHeight > 0) {
            QSpacerItem* spacer = contents->itemAt(1)->spacerItem();
            QVERIFY(spacer);
            QCOMPARE(spacer->sizeHint(), QSize(1, spacerHeight));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
        // The replaced content is not deleted.
        QVERIFY(first);
        // It has left the layout but is still a child of the popup, and is therefore destroyed
        // along with it unless someone takes it over.
        QCOMPARE(first->parentWidget(), &popup);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestWidgetWindow)
#include "tst_widgetwindow.moc"
