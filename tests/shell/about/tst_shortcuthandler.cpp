/*
 * Checks which shortcuts a ShortcutHandler offers and what sets them off, by key chord or by name.
 * The active list depends on three things: whether a session has been enabled, the XMPP value in
 * its configuration, and the stored crashing setting. Chord tests send key events to a real window
 * that the handler is never handed, so it has to pick them up by itself. The style view is a
 * single shared instance, so the helper that checks for it also deletes it to give the next row a
 * clean start.
 */
#include "testmain.h"

#include "logwatch.h"

#include "Utils/Menu/shortcut_handler.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/utils/style.h"
#include "libqml/window/style_view.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>

#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>

using Config = Orq::Configuration::ConfigId;

using Utils::ShortcutHandler;

namespace {

const QString KCrashingKey = QStringLiteral("settings/crashing_enabled");
// The modifiers a chord needs; the "=N" step leaves out Shift to show that two of the three are
// not enough.
const Qt::KeyboardModifiers KChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// A focused item inside a window, so that each key event travels window -> item, as it does in
// every window of the program.
class KeyCountingItem : public QQuickItem
{
public:
    // Key codes in order of arrival, which lets a test count how often one press was delivered.
    QList<int> presses;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        presses << event->key();
        // Left unaccepted, so the item counts the press without consuming it.
        event->ignore();
    }
};

// The item has focus within the window, but keys reach it only once the window is active.
// Activation is asynchronous, so tests wait with qWaitForWindowActive() before sending keys.
struct KeyTarget
{
    KeyTarget()
    {
        window.resize(100, 100);
        item = new KeyCountingItem;
        item->setParentItem(window.contentItem());
        item->setFocus(true);
        window.show();
        window.requestActivate();
    }

    QQuickWindow window;
    KeyCountingItem* item = nullptr;
};

void setCrashing(const QVariant& value)
{
    Orq::Settings settings(Orq::Settings::ApplicationSettings);
    // An invalid value removes the key, which brings back the default and is not the same as
    // storing "false".
    if (value.isValid())
        settings.setValue(KCrashingKey, value);
    else
        settings.remove(KCrashingKey);
}

// Whether the chords opened the style view; it goes again for the next case.
bool styleViewOpened()
{
    // There may be no view at all, so null counts as not opened, and deleting null does nothing.
    QML::StyleView* view = QML::StyleView::instance();
    const bool shown = view && view->isVisible();
    delete view;
    return shown;
}

} // namespace

class TestShortcutHandler : public QObject
{
    Q_OBJECT

    // The theme the style view edits, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase();
    void init();
    void activeShortcutsFollowTheSession_data();
    void activeShortcutsFollowTheSession();
    void enablingWithoutConfigurationChangesNothing();
    void chords_data();
    void chords();
    void chordPressIsStillDelivered();
    void invokeShortcut_data();
    void invokeShortcut();
};

void TestShortcutHandler::initTestCase()
{
    Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
    // The engine the style view's scene comes up on.
    new Utils::SharedQmlEngineHelper(this);
    // Started before any LogWatch is made. A failure here keeps the test functions from running at
    // all.
    QVERIFY(TestSupport::startLog());
}

void TestShortcutHandler::init()
{
    // The setting outlives a row. The F10 and "crash" rows further down rely on crashing being
    // off, which is the default this restores.
    setCrashing(QVariant());
}

void TestShortcutHandler::activeShortcutsFollowTheSession_data()
{
    QTest::addColumn<QVariant>("crashing");
    QTest::addColumn<bool>("xmppConsole");
    QTest::addColumn<QStringList>("signedOut");
    QTest::addColumn<QStringList>("signedIn");

    // The style view needs no session, so it appears in both lists of each row.
    const QStringList style{"showStyleView"};
    // With nothing stored, "crash" is left out: it has to be switched on explicitly.
    QTest::newRow("defaults") << QVariant() << true << style
                              << QStringList{"showSessionDebugWindow", "showXmppDebugConsole", "showStyleView"};
    QTest::newRow("crashing off, no console")
        << QVariant("false") << false << style << QStringList{"showSessionDebugWindow", "showStyleView"};
    // "crash" depends on the setting alone and is therefore offered even when signed out, while
    // the two debug entries need the session.
    QTest::newRow("crashing on") << QVariant("true") << true << QStringList{"showStyleView", "crash"}
                                 << QStringList{
                                        "showSessionDebugWindow", "showXmppDebugConsole", "showStyleView", "crash"};
    // A value that is neither true nor false counts as off.
    QTest::newRow("crashing unreadable") << QVariant("maybe") << false << style
                                         << QStringList{"showSessionDebugWindow", "showStyleView"};
}

void TestShortcutHandler::activeShortcutsFollowTheSession()
{
    QFETCH(QVariant, crashing);
    QFETCH(bool, xmppConsole);
    QFETCH(QStringList, signedOut);
    QFETCH(QStringList, signedIn);

    // Written before the handler is made, so it applies whenever the handler reads it.
    setCrashing(crashing);
    ShortcutHandler handler(nullptr);
    QSignalSpy changed(&handler, &ShortcutHandler::shortcutsChanged);
    QCOMPARE(handler.activeShortcuts(), signedOut);
    QCOMPARE(changed.count(), 0);

    Orq::Configuration::Config config;
    config.setValue(Config::XmppEnabled, xmppConsole);
    handler.enableSessionShortcuts(&config);
    QCOMPARE(handler.activeShortcuts(), signedIn);
    // One signal per call, not per shortcut: the defaults row gains two entries here and still
    // counts 1.
    QCOMPARE(changed.count(), 1);

    handler.disableSessionShortcuts();
    QCOMPARE(handler.activeShortcuts(), signedOut);
    QCOMPARE(changed.count(), 2);

    // Signing out twice takes nothing more away and still tells the About window.
    handler.disableSessionShortcuts();
    QCOMPARE(handler.activeShortcuts(), signedOut);
    QCOMPARE(changed.count(), 3);
}

// A null configuration is refused as a whole: the list stays as it was, no change is signalled,
// and the failed check shows up in the log.
void TestShortcutHandler::enablingWithoutConfigurationChangesNothing()
{
    ShortcutHandler handler(nullptr);
    QSignalSpy changed(&handler, &ShortcutHandler::shortcutsChanged);
    // Created before the call whose message it has to catch.
    TestSupport::LogWatch log;
    handler.enableSessionShortcuts(nullptr);
    QCOMPARE(handler.activeShortcuts(), QStringList{"showStyleView"});
    QCOMPARE(changed.count(), 0);
    QVERIFY(log.texts(4).contains("config failed. Returning from failed assertion"));
}

// Steps: "+K" presses key K with Ctrl, Alt and Shift, "=K" with Ctrl and Alt only, "-K" releases
// it. Keys are letters or F10.
void TestShortcutHandler::chords_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QStringList>("steps");
    // This column and the next are exact signal counts, while styleView only tells whether the
    // view opened (above 0) or not.
    QTest::addColumn<int>("xmpp");
    QTest::addColumn<int>("sessionDebug");
    QTest::addColumn<int>("styleView");

    QTest::newRow("X: console") << true << QStringList{"+X", "-X"} << 1 << 0 << 0;
    QTest::newRow("N: session debug") << true << QStringList{"+N", "-N"} << 0 << 1 << 0;
    QTest::newRow("N without Shift") << true << QStringList{"=N", "-N"} << 0 << 0 << 0;
    QTest::newRow("N signed out") << false << QStringList{"+N", "-N"} << 0 << 0 << 0;
    QTest::newRow("X signed out") << false << QStringList{"+X", "-X"} << 0 << 0 << 0;
    QTest::newRow("D alone") << false << QStringList{"+D", "-D"} << 0 << 0 << 0;
    // The style view takes two letters, the first still held when the second goes down. D is never
    // released here, whereas "D released before R" lets go of it first and opens nothing.
    QTest::newRow("D held, then R") << false << QStringList{"+D", "+R", "-R"} << 0 << 0 << 1;
    QTest::newRow("F held, then P") << false << QStringList{"+F", "+P", "-P"} << 0 << 0 << 1;
    QTest::newRow("D released before R") << false << QStringList{"+D", "-D", "+R", "-R"} << 0 << 0 << 0;
    QTest::newRow("X twice") << true << QStringList{"+X", "-X", "+X", "-X"} << 2 << 0 << 0;
    // Passing means the press did nothing and the test process is still running.
    QTest::newRow("F10 while crashing is off") << true << QStringList{"+F10", "-F10"} << 0 << 0 << 0;
}

void TestShortcutHandler::chords()
{
    QFETCH(bool, signedIn);
    QFETCH(QStringList, steps);
    QFETCH(int, xmpp);
    QFETCH(int, sessionDebug);
    QFETCH(int, styleView);

    ShortcutHandler handler(nullptr);
    Orq::Configuration::Config config;
    // Turned on for all rows, so a silent X can only be due to being signed out.
    config.setValue(Config::XmppEnabled, true);
    if (signedIn)
        handler.enableSessionShortcuts(&config);
    QSignalSpy xmppSpy(&handler, &ShortcutHandler::showXmppDebugConsole);
    QSignalSpy debugSpy(&handler, &ShortcutHandler::showSessionDebugWindow);

    KeyTarget target;
    QVERIFY(QTest::qWaitForWindowActive(&target.window));
    TestSupport::LogWatch log;
    for (const QString& step : steps) {
        const QString name = step.mid(1);
        // Letters are consecutive in both Qt::Key and Unicode: 'X' - 'A' is 23, and Key_A + 23 is
        // Key_X. F10 has to be picked out first, or its leading F would be sent as the letter.
        const Qt::Key key = name == "F10" ? Qt::Key_F10 : Qt::Key(Qt::Key_A + (name.at(0).unicode() - 'A'));
        if (step.startsWith('-'))
            QTest::keyRelease(&target.window, key, KChord);
        else
            QTest::keyPress(&target.window, key, step.startsWith('+') ? KChord : Qt::ControlModifier | Qt::AltModifier);
    }
    QCOMPARE(xmppSpy.count(), xmpp);
    QCOMPARE(debugSpy.count(), sessionDebug);
    // Also deletes the view, so it must be called once per row, even where none is expected.
    QCOMPARE(styleViewOpened(), styleView > 0);
}

void TestShortcutHandler::chordPressIsStillDelivered()
{
    ShortcutHandler handler(nullptr);
    Orq::Configuration::Config config;
    handler.enableSessionShortcuts(&config);
    QSignalSpy debugSpy(&handler, &ShortcutHandler::showSessionDebugWindow);

    KeyTarget target;
    QVERIFY(QTest::qWaitForWindowActive(&target.window));
    // The shortcut fires on the press, with no release needed, and the focused item still gets
    // that press exactly once: the handler watches keys without swallowing them.
    QTest::keyPress(&target.window, Qt::Key_N, KChord);
    QCOMPARE(debugSpy.count(), 1);
    QCOMPARE(target.item->presses.count(Qt::Key_N), 1);
}

void TestShortcutHandler::invokeShortcut_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sessionDebug");
    QTest::addColumn<int>("styleView");

    QTest::newRow("session debug") << true << "showSessionDebugWindow" << 1 << 0;
    QTest::newRow("session debug signed out") << false << "showSessionDebugWindow" << 0 << 0;
    QTest::newRow("style view") << false << "showStyleView" << 0 << 1;
    QTest::newRow("no such member") << true << "showNothing" << 0 << 0;
    // deleteLater is a real slot of any QObject, so calling whatever member has the given name
    // would destroy the handler. The name has to be checked against the active shortcuts first.
    QTest::newRow("member that is no shortcut") << true << "deleteLater" << 0 << 0;
    QTest::newRow("crash while crashing is off") << true << "crash" << 0 << 0;
    QTest::newRow("empty") << true << "" << 0 << 0;
}

void TestShortcutHandler::invokeShortcut()
{
    QFETCH(bool, signedIn);
    QFETCH(QString, name);
    QFETCH(int, sessionDebug);
    QFETCH(int, styleView);

    auto owner = std::make_unique<ShortcutHandler>(nullptr);
    // Tracks the handler without owning it and turns null if the handler is destroyed behind the
    // owner's back.
    QPointer<ShortcutHandler> handler = owner.get();
    Orq::Configuration::Config config;
    if (signedIn)
        handler->enableSessionShortcuts(&config);
    QSignalSpy debugSpy(handler.data(), &ShortcutHandler::showSessionDebugWindow);
    TestSupport::LogWatch log;

    handler->invokeShortcut(name);
    // A deleteLater() would otherwise stay pending and the check below would miss it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (!handler) {
        // The object is already gone, so the owner has to let go of it or it would be deleted
        // twice when QFAIL returns.
        owner.release();
        QFAIL("the handler deleted itself");
    }
    QCOMPARE(debugSpy.count(), sessionDebug);
    QCOMPARE(styleViewOpened(), styleView > 0);
}

SOFTPHONE_TEST_MAIN_GUI(TestShortcutHandler)
#include "tst_shortcuthandler.moc"
