// The highlight-to-call key held on an X11 desktop: a private X server (Xvfb) stands for the user's
// desktop and a second client for another program. While the program holds the key nobody else can
// take it, in any Caps Lock or Num Lock state; a key another program holds is refused; the press the
// desktop sends while another program has the keyboard calls the selected text.
#include "../../common/testmain.h"

#include <Orq/Services/DesktopHotKey.h>
#include <Orq/Services/ShortcutDialController.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

using Orq::Services::DesktopHotKey;

namespace {

// The X errors the other program met, by request.
int s_LastError = 0;

int recordError(Display*, XErrorEvent* error)
{
    s_LastError = error->error_code;
    return 0;
}

} // namespace

class TestDesktopHotKey : public QObject
{
    Q_OBJECT

    QProcess m_Server;
    xcb_connection_t* m_Connection = nullptr;
    // Another program on the same desktop.
    Display* m_Other = nullptr;

    // Whether the other program can take the key with the modifiers; it lets it go again at once.
    bool otherCanTake(KeySym symbol, unsigned int modifiers)
    {
        const KeyCode code = XKeysymToKeycode(m_Other, symbol);
        s_LastError = 0;
        XGrabKey(m_Other, code, modifiers, DefaultRootWindow(m_Other), True, GrabModeAsync, GrabModeAsync);
        XSync(m_Other, False);
        const bool taken = s_LastError == 0;
        if (taken) {
            XUngrabKey(m_Other, code, modifiers, DefaultRootWindow(m_Other));
            XSync(m_Other, False);
        }
        return taken;
    }

    // A press as the desktop reports it to the program that holds a key.
    xcb_key_press_event_t press(KeySym symbol, quint16 state, bool onRoot = true, quint8 type = XCB_KEY_PRESS)
    {
        xcb_key_press_event_t event{};
        event.response_type = type;
        event.detail = XKeysymToKeycode(m_Other, symbol);
        event.root = DefaultRootWindow(m_Other);
        event.event = onRoot ? event.root : event.root + 1;
        event.state = state;
        return event;
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        m_Server.start(QStringLiteral("Xvfb"),
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(m_Server.waitForStarted());
        // The server writes its display number once it takes connections.
        QTRY_VERIFY_WITH_TIMEOUT(m_Server.canReadLine() || m_Server.state() == QProcess::NotRunning, 30000);
        const QByteArray display = ":" + m_Server.readLine().trimmed();
        QVERIFY2(display.size() > 1, "the X server did not start");
        m_Connection = xcb_connect(display.constData(), nullptr);
        QVERIFY(m_Connection && !xcb_connection_has_error(m_Connection));
        m_Other = XOpenDisplay(display.constData());
        QVERIFY(m_Other);
        XSetErrorHandler(recordError);
    }

    void cleanupTestCase()
    {
        if (m_Other)
            XCloseDisplay(m_Other);
        if (m_Connection)
            xcb_disconnect(m_Connection);
        m_Server.terminate();
        m_Server.waitForFinished();
    }

    // The offered keys (and a function key): held in every lock state, and let go with an empty key.
    void holdsTheKey_data()
    {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Shift+C") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << XK_c
                                      << int(ControlMask | ShiftMask);
        QTest::newRow("Ctrl+Alt+6") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_6) << XK_6
                                    << int(ControlMask | Mod1Mask);
        QTest::newRow("Meta+F9") << QKeySequence(Qt::META | Qt::Key_F9) << XK_F9 << int(Mod4Mask);
    }

    void holdsTheKey()
    {
        QFETCH(QKeySequence, shortcut);
        QFETCH(int, symbol);
        QFETCH(int, modifiers);
        QVERIFY(otherCanTake(symbol, modifiers));
        {
            DesktopHotKey key(m_Connection, nullptr);
            QVERIFY(key.setShortcut(shortcut));
            QVERIFY(key.isHeld());
            for (const unsigned int locks : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
                QVERIFY2(!otherCanTake(symbol, modifiers | locks), qPrintable(QString::number(locks)));

            QVERIFY(key.setShortcut(QKeySequence()));
            QVERIFY(!key.isHeld());
            QVERIFY(otherCanTake(symbol, modifiers));
            QVERIFY(key.setShortcut(shortcut));
        }
        // Gone with the program.
        QVERIFY(otherCanTake(symbol, modifiers));
    }

    // Another program holds Ctrl+Shift+P: the program cannot take it, nor keeps a part of it.
    void keyOfAnotherProgramIsRefused()
    {
        const KeyCode code = XKeysymToKeycode(m_Other, XK_p);
        const unsigned int modifiers = ControlMask | ShiftMask | Mod2Mask;
        XGrabKey(m_Other, code, modifiers, DefaultRootWindow(m_Other), True, GrabModeAsync, GrabModeAsync);
        XSync(m_Other, False);

        DesktopHotKey key(m_Connection, nullptr);
        QVERIFY(!key.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)));
        QVERIFY(!key.isHeld());
        XUngrabKey(m_Other, code, modifiers, DefaultRootWindow(m_Other));
        XSync(m_Other, False);
        QVERIFY(otherCanTake(XK_p, ControlMask | ShiftMask));
    }

    // Only the held key with its modifiers, pressed while another program has the keyboard, counts;
    // the lock keys do not matter.
    void pressElsewhereActivates_data()
    {
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("onRoot");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("activated");
        const int held = ControlMask | ShiftMask;
        QTest::newRow("the key") << XK_c << held << true << int(XCB_KEY_PRESS) << true;
        QTest::newRow("with Caps Lock and Num Lock")
            << XK_c << int(held | LockMask | Mod2Mask) << true << int(XCB_KEY_PRESS) << true;
        QTest::newRow("Ctrl alone") << XK_c << int(ControlMask) << true << int(XCB_KEY_PRESS) << false;
        QTest::newRow("and Alt") << XK_c << int(held | Mod1Mask) << true << int(XCB_KEY_PRESS) << false;
        QTest::newRow("another key") << XK_v << held << true << int(XCB_KEY_PRESS) << false;
        QTest::newRow("in the program's window") << XK_c << held << false << int(XCB_KEY_PRESS) << false;
        QTest::newRow("released") << XK_c << held << true << int(XCB_KEY_RELEASE) << false;
    }

    void pressElsewhereActivates()
    {
        QFETCH(int, symbol);
        QFETCH(int, state);
        QFETCH(bool, onRoot);
        QFETCH(int, type);
        QFETCH(bool, activated);
        DesktopHotKey key(m_Connection, nullptr);
        QVERIFY(key.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)));
        QSignalSpy spy(&key, &DesktopHotKey::activated);
        xcb_key_press_event_t event = press(symbol, quint16(state), onRoot, quint8(type));
        QCOMPARE(key.nativeEventFilter("xcb_generic_event_t", &event, nullptr), activated);
        if (activated)
            QVERIFY(spy.wait());
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), activated ? 1 : 0);
    }

    // The dial controller calls what is selected when the desktop hands it the key.
    void desktopKeyCallsTheSelection()
    {
        Orq::Services::ShortcutDialController controller;
        auto* key = controller.findChild<DesktopHotKey*>();
        QVERIFY(key);
        QLineEdit field(QStringLiteral("call +1 555 0142 today"));
        field.show();
        field.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        field.setSelection(5, 11);
        QStringList calls;
        connect(&controller, &Orq::Services::ShortcutDialController::callToAddress, this,
            [&calls](const QString& address, bool& accepted, bool video) {
                calls << address + (video ? QStringLiteral(" (video)") : QString());
                accepted = true;
            });

        emit key->activated();
        QCOMPARE(calls, QStringList{QStringLiteral("+1 555 0142")});
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestDesktopHotKey)
#include "tst_desktophotkey.moc"
