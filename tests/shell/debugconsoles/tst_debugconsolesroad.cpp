// The developers' consoles as they open in the signed-in program: the session window from its key
// chord, listing the connections and stopping and starting one with its button; the XMPP console
// from its chord, injecting a typed stanza, refusing text that is no stanza, running a script
// chosen in the file dialog, and closing when the user signs out.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/components/Xmpp/xmpp_debug_console.h"
#include "libqml/components/session_debug_window.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Sessions/SubSession.h>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using Orq::Sessions::SubSession;
using TestSupport::findItem;
using TestSupport::Demo::app;

namespace {

// Both consoles open on these three modifiers plus a letter: N for the session window, X for the
// XMPP console.
const Qt::KeyboardModifiers KChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

// Finds a window by its C++ class among the application's top-level windows. Hidden ones are
// passed over, so a console that was closed but still exists does not count as open. Null means
// none is shown; callers that expect a window to appear repeat the call inside QTRY_VERIFY.
template <typename WindowType> WindowType* shownWindow()
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* found = qobject_cast<WindowType*>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Presses the developer chord on the main window, as the user does.
void pressChord(Qt::Key key)
{
    QML::MainWindow* window = app()->getMainWindow();
    window->show();
    window->requestActivate();
    // The chord is sent to the main window itself, so that window has to be the active one first.
    // It matters most on a second chord, when a console had the focus in between.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyPress(window, key, KChord);
    QTest::keyRelease(window, key, KChord);
}

// Warnings about the consoles' own scenes (the main window behind them has its own tests).
QStringList ownWarnings(const TestSupport::QmlMessages& qml)
{
    // Keeps the messages that mention either console by name, so a warning from another scene on
    // the same engine does not fail these tests.
    return qml.seen().filter(QRegularExpression(QStringLiteral("SessionDebugWindow|XmppDebugConsole")));
}

// A null item gives an empty text, so a lookup that found nothing fails the caller's comparison
// instead of crashing.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// The shown texts of the console's rows, in order.
QStringList rows(QQuickWindow* console)
{
    QStringList texts;
    // The rows carry running object names, trafficRow0, trafficRow1 and so on, and the first
    // number without an item ends the list. A gap in the numbering would therefore hide all rows
    // after it.
    for (int i = 0;; ++i) {
        QQuickItem* row = findItem(console->contentItem(), QStringLiteral("trafficRow%1").arg(i));
        if (!row)
            return texts;
        texts << textOf(findItem(row, QStringLiteral("rowText")));
    }
}

// Replaces the whole content of a field as a user would: click into it, select all, delete, type.
// Without the selection the new stanza would be added to the one left by the step before.
void typeIntoItem(QQuickWindow* window, QQuickItem* field, const QString& text)
{
    QVERIFY(TestSupport::click(window, field));
    // Key events go to the item that holds the focus, so typing has to wait until the click has
    // moved it here.
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Backspace);
    TestSupport::typeText(window, text);
}

} // namespace

// The slots run in the order they are declared and depend on it. The XMPP console opened by
// xmppConsoleInjectsTypedStanzas() stays open for the two tests after it, and the last test signs
// out, which ends the session the others need.
class TestDebugConsolesRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    // One sign-in serves all tests; if it fails here, Qt Test skips them.
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn()); }

    void sessionWindowStopsAndStartsAConnection()
    {
        // Created before the chord, so that warnings given while the window's scene loads are
        // collected too.
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        pressChord(Qt::Key_N);
        QML::SessionDebugWindow* window = nullptr;
        // The macro evaluates the whole expression again on each try, so the assignment inside it
        // leaves the found window in the variable once the wait succeeds.
        QTRY_VERIFY((window = shownWindow<QML::SessionDebugWindow>()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* root = window->contentItem();
        QTRY_COMPARE(textOf(findItem(root, QStringLiteral("sessionsHeader"))), QStringLiteral("Sessions: 3"));

        // Rows in the order SIP, XMPP, Vek.
        QQuickItem* xmppRow = findItem(root, QStringLiteral("sessionRow1"));
        // Checked at once because the lookups that follow search inside this row.
        QVERIFY(xmppRow);
        QCOMPARE(textOf(findItem(xmppRow, QStringLiteral("kind"))), QStringLiteral("Type: XMPP"));
        QCOMPARE(textOf(findItem(xmppRow, QStringLiteral("state"))), QStringLiteral("State: Connected"));
        QCOMPARE(textOf(findItem(xmppRow, QStringLiteral("host"))),
            QStringLiteral("CurrentHost: xmpp.demo.quorvandel.example"));
        QQuickItem* toggle = findItem(xmppRow, QStringLiteral("toggle"));
        QCOMPARE(textOf(toggle), QStringLiteral("Stop"));

        QVERIFY(TestSupport::click(window, toggle));
        QTRY_COMPARE(textOf(findItem(xmppRow, QStringLiteral("state"))), QStringLiteral("State: None"));
        // The row shows "None" for a stopped connection while the session itself reports
        // Disconnected. Asking the session proves that the button stopped the connection and did
        // not merely change the label.
        QCOMPARE(app()->currentSession()->xmppSession()->getState(), SubSession::Disconnected);
        QCOMPARE(textOf(toggle), QStringLiteral("Start"));
        // The label stays, but the host after it is empty once the connection is down.
        QCOMPARE(textOf(findItem(xmppRow, QStringLiteral("host"))), QStringLiteral("CurrentHost: "));

        // The same button item is used for both directions; its text tells which one a click
        // takes.
        QVERIFY(TestSupport::click(window, toggle));
        QTRY_COMPARE(textOf(findItem(xmppRow, QStringLiteral("state"))), QStringLiteral("State: Connected"));
        QCOMPARE(textOf(toggle), QStringLiteral("Stop"));

        // Closed, it comes again on the chord.
        window->close();
        pressChord(Qt::Key_N);
        QTRY_VERIFY((window = shownWindow<QML::SessionDebugWindow>()));
        window->close();
        QVERIFY2(ownWarnings(qml).isEmpty(), qPrintable(ownWarnings(qml).join(QLatin1Char('\n'))));
    }

    void xmppConsoleInjectsTypedStanzas()
    {
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        pressChord(Qt::Key_X);
        QML::XmppDebugConsole* console = nullptr;
        QTRY_VERIFY((console = shownWindow<QML::XmppDebugConsole>()));
        QVERIFY(QTest::qWaitForWindowExposed(console));
        QVERIFY(console->isReady());
        QQuickItem* root = console->contentItem();
        // The label exists in the scene even when nothing is wrong, so its visibility is what has
        // to be tested.
        QVERIFY(!findItem(root, QStringLiteral("errorLabel"))->isVisible());

        QQuickItem* input = findItem(root, QStringLiteral("stanzaInput"));
        // Typed on one line with single quotes. The expected row has double quotes and a
        // four-space indent, which shows that the console prints the parsed stanza and not the
        // typed text.
        typeIntoItem(console, input, QStringLiteral("<message to='bob'><body>hi</body></message>"));
        QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("receiveButton"))));
        // As an indented tree.
        const QString tree = QStringLiteral("<message to=\"bob\">\n    <body>hi</body>\n</message>");
        // Searches all rows and not just the last, so other traffic arriving meanwhile does not
        // disturb the check.
        QTRY_VERIFY(rows(console).contains(QStringLiteral("RECEIVED: ") + tree));

        // Nothing is typed again: the field keeps its text after an injection, and the same stanza
        // now goes the other way.
        QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("sendButton"))));
        QTRY_VERIFY(rows(console).contains(QStringLiteral("SENT: ") + tree));

        // Text that is no stanza is refused and shown as the user typed it.
        typeIntoItem(console, input, QStringLiteral("<b>bold</b"));
        // The count is also the index of the next row, since numbering starts at 0: with two rows
        // present, the warning becomes trafficRow2. The lookup of its text item below relies on
        // this.
        const int before = rows(console).size();
        QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("receiveButton"))));
        QTRY_COMPARE(rows(console).size(), before + 1);
        QVERIFY(rows(console).last().startsWith(QStringLiteral("WARNING: Not injected as received")));
        // With a rich or automatic text format the typed "<b>" could be taken as markup and vanish
        // from the row.
        QCOMPARE(findItem(findItem(root, QStringLiteral("trafficRow%1").arg(before)), QStringLiteral("rowText"))
                     ->property("textFormat")
                     .toInt(),
            int(Qt::PlainText));

        // A right click puts a row's text back into the field.
        QQuickItem* first = findItem(root, QStringLiteral("trafficRow0"));
        QVERIFY(TestSupport::waitUntilReachable(console, first, [] { return QPointF(10, 5); }));
        // The point is given in the row's own coordinates and mapped to the window's, which
        // mouseClick() expects. It is the same point that was just waited for.
        QTest::mouseClick(console, Qt::RightButton, Qt::NoModifier, first->mapToScene(QPointF(10, 5)).toPoint());
        // The field receives rawText, not the shown text: the row reads "RECEIVED: <message ...",
        // while the field must start directly with "<message to=".
        QTRY_COMPARE(input->property("text").toString(), first->property("rawText").toString());
        QVERIFY(input->property("text").toString().startsWith(QStringLiteral("<message to=")));

        // The vCard filter drops a vCard until it is switched off.
        typeIntoItem(console, input, QStringLiteral("<iq><vCard xmlns='vcard-temp'/></iq>"));
        QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("receiveButton"))));
        QTRY_COMPARE(rows(console).last(), QStringLiteral("INFO: Dropped vcard stanza."));
        QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("filter1"))));
        // The filter has to be off before the next click, or the vCard still in the field would be
        // dropped a second time.
        QTRY_VERIFY(!findItem(root, QStringLiteral("filter1"))->property("checked").toBool());
        QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("receiveButton"))));
        QTRY_VERIFY(rows(console).last().startsWith(QStringLiteral("RECEIVED: <iq>")));

        // Ctrl+Shift+C clears the list.
        QTest::keyClick(console, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(rows(console).isEmpty());
        QVERIFY2(ownWarnings(qml).isEmpty(), qPrintable(ownWarnings(qml).join(QLatin1Char('\n'))));
    }

    void xmppConsoleRunsAScriptTwice()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("presence.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two stanzas side by side with no element around them; the "(2 stanzas)" in the console's
        // message counts them.
        file.write("<presence from='bob@demo.quorvandel.example'/>\n<presence from='carol@demo.quorvandel.example'/>");
        // Closing writes the buffered text to disk before the console reads the file.
        file.close();

        // No chord here: this is the console the previous test left open with its list cleared, so
        // the row counts below start from zero.
        QML::XmppDebugConsole* console = shownWindow<QML::XmppDebugConsole>();
        QVERIFY(console);
        QQuickItem* root = console->contentItem();
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(TestSupport::click(console, findItem(root, QStringLiteral("runScriptButton"))));
            QPointer<QFileDialog> dialog;
            // The dialog is fetched anew in each round, as the button must bring it up again after
            // it was closed.
            QTRY_VERIFY((dialog = console->scriptDialog()) && dialog->isVisible());
            // The file the user picks there runs.
            dialog->close();
            // Hands over the file directly instead of operating the file dialog, whose part ends
            // with having been shown.
            console->runScript(QUrl::fromLocalFile(path));
            // Earlier rows stay in the list, so the message is found once after the first run and
            // twice after the second.
            QTRY_COMPARE(rows(console).count(QStringLiteral("INFO: Running script presence.xml (2 stanzas)")), run);
        }
        // Carol's stanza is the last of the script, so two hits mean that both runs got to its
        // end.
        QCOMPARE(rows(console).filter(QStringLiteral("RECEIVED: <presence from=\"carol")).size(), 2);
    }

    void xmppConsoleClosesOnSignOut()
    {
        // Signing out may delete the console or just hide it. The guarded pointer turns null on
        // deletion, so the wait below accepts both.
        QPointer<QML::XmppDebugConsole> console = shownWindow<QML::XmppDebugConsole>();
        QVERIFY(console);
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession());
        QTRY_VERIFY(!console || !console->isVisible());
        // Signed out, the chords open nothing.
        QVERIFY(!shownWindow<QML::SessionDebugWindow>());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDebugConsolesRoad)
#include "tst_debugconsolesroad.moc"
