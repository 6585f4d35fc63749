// End to end: what the user sets on the server through the preferences is what the server gives
// back at the next sign-in, and at the sign-in of the program's next start on the same data folder.
#include "../../common/demosession.h"
#include "../../common/menuwalk.h"
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"
#include "../servicespage/servicesroad.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Databases/UserLocalData.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Utils/Path.h>

#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

namespace {

using Orq::Services::CallSettingsObject;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using namespace TestSupport::Preferences;

// Sets call forwarding, hidden caller ID and the voicemail ring count through the preferences
// window, then reads them back from the same pages after a new sign-in and again in a second
// Application. The entry point at the end runs two test classes in turn over one temporary data
// folder. The first class sets the values, signs out and looks again; the second only looks, so it
// depends on the first having run. Setting waits on the session's service objects, while looking
// reads the drawn controls. The two constants here are shared by both halves.
const QString KForwardTo = QStringLiteral("+15550142");
// Kept as text because the drop-down shows text; the service's value is compared with its number,
// 5.
const QString KRings = QStringLiteral("5");

// Looked up afresh through the current session on each call, so no pointer is carried over a
// sign-out, which ends that session.
CallSettingsObject* callService(int type)
{
    return app()->currentSession()->getCallSettingsHandler()->getCallSettingsObject(type);
}

Orq::Services::VoicemailSettingsHandler* voicemail()
{
    return app()->currentSession()->getVoicemailSettingsHandler();
}

using ServicesRoad::shown;

using ServicesRoad::preferencesWarnings;

// Waits until the window is exposed, since the tests that follow click on its drawn controls.
bool signInShown()
{
    if (!TestSupport::Demo::signInAgain())
        return false;
    mainWindow()->show();
    return QTest::qWaitForWindowExposed(mainWindow());
}

// Forwarding of every call on, to a number of the user's, no caller ID on outgoing calls and five
// rings before the greeting, each set with the mouse and keys.
void setOnTheServer()
{
    QVERIFY(openFromMenu());
    QVERIFY(choosePage(SettingsPageType::IncomingCalls));
    QQuickItem* forwarding = shown(QStringLiteral("settingsSwitch"), SettingsItemTextId::CallForwarding);
    QVERIFY(forwarding);
    // The switch may show before it can be used, and a click on a disabled control would change
    // nothing.
    QTRY_VERIFY(forwarding->isEnabled());
    QVERIFY(clickOn(forwarding));
    QQuickItem* always = shown(QStringLiteral("forwardingCheckBox"), SettingsItemTextId::CallForwardingAlways);
    QVERIFY(always);
    QTRY_VERIFY(callService(CallSettingsObject::CallForwardingAlways)->getDone());
    QVERIFY(clickOn(always));
    // Waits on the state held by the service object and not on the check box, which could look
    // checked before the change has gone through.
    QTRY_VERIFY(callService(CallSettingsObject::CallForwardingAlways)->serverState().active);
    QQuickItem* number = shown(QStringLiteral("forwardingNumberField"), SettingsItemTextId::CallForwardingAlways);
    QVERIFY(number);
    QVERIFY(clickOn(number));
    TestSupport::retypeAndLeave(mainWindow(), KForwardTo);
    QTRY_COMPARE(callService(CallSettingsObject::CallForwardingAlways)->serverState().forwardTo, KForwardTo);

    QVERIFY(choosePage(SettingsPageType::OutgoingCalls));
    QQuickItem* hideNumber = shown(QStringLiteral("settingsSwitch"), SettingsItemTextId::HideNumber);
    QVERIFY(hideNumber);
    QTRY_VERIFY(callService(CallSettingsObject::HideNumber)->getDone());
    QVERIFY(clickOn(hideNumber));
    QTRY_VERIFY(callService(CallSettingsObject::HideNumber)->serverState().active);

    QVERIFY(choosePage(SettingsPageType::Voicemail));
    QQuickItem* rings = shown(QStringLiteral("settingsDropDown"), SettingsItemTextId::NumberOfRingsBeforeGreeting);
    QVERIFY(rings);
    QTRY_VERIFY(voicemail()->isFetched() && voicemail()->getDone());
    // Guards the test itself: if five rings were already selected, finding five later would not
    // show that anything had been stored.
    QVERIFY(rings->property("currentText").toString() != KRings);
    QVERIFY(choose(rings, KRings));
    QTRY_COMPARE(voicemail()->serverNoAnswerNumberOfRings(), KRings.toInt());
    // Lets the voicemail change finish before returning, because the caller signs out next.
    QTRY_VERIFY(voicemail()->getDone());
}

// The preferences show what was set, as the server gives it to this session.
void seeWhatWasSet(const QString& when)
{
    // The text in when only prefixes the screenshot names, for example next-start-voicemail.
    QVERIFY(openFromMenu());
    QVERIFY(choosePage(SettingsPageType::IncomingCalls));
    QQuickItem* always = shown(QStringLiteral("forwardingCheckBox"), SettingsItemTextId::CallForwardingAlways);
    QVERIFY(always);
    // Retried, as a control can be on the page before its value has arrived.
    QTRY_VERIFY(always->property("checked").toBool());
    QQuickItem* number = shown(QStringLiteral("forwardingNumberField"), SettingsItemTextId::CallForwardingAlways);
    QVERIFY(number);
    QTRY_COMPARE(number->property("number").toString(), KForwardTo);
    TestSupport::saveShot(mainWindow(), when + QStringLiteral("-incoming-calls"));

    QVERIFY(choosePage(SettingsPageType::OutgoingCalls));
    QQuickItem* hideNumber = shown(QStringLiteral("settingsSwitch"), SettingsItemTextId::HideNumber);
    QVERIFY(hideNumber);
    QTRY_VERIFY(hideNumber->property("checked").toBool());
    TestSupport::saveShot(mainWindow(), when + QStringLiteral("-outgoing-calls"));

    QVERIFY(choosePage(SettingsPageType::Voicemail));
    QQuickItem* rings = shown(QStringLiteral("settingsDropDown"), SettingsItemTextId::NumberOfRingsBeforeGreeting);
    QVERIFY(rings);
    QTRY_COMPARE(rings->property("currentText").toString(), KRings);
    TestSupport::saveShot(mainWindow(), when + QStringLiteral("-voicemail"));
}

void signOutFromTheMenu()
{
    QML::MainWindow* main = app()->getMainWindow();
    QVERIFY(main);
    Utils::Menu::MenuItem* top = main->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName);
    QVERIFY(top);
    // The text is matched with its ampersand, which marks the menu mnemonic.
    Utils::Menu::MenuItem* signOut = TestSupport::findShown(
        top->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Sign Out"));
    QVERIFY(signOut);
    QVERIFY(TestSupport::clickBarEntry(main, signOut));
    // Both the session and the main window must be gone before a caller signs in again; otherwise
    // the next steps could pick up the old window.
    QTRY_VERIFY(!app()->currentSession());
    QTRY_VERIFY(!app()->getMainWindow());
}

} // namespace

class TestServerStoreRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn() && signInShown()); }

    void keptAcrossSignOut()
    {
        // Gathered over both sign-ins and judged at the end, so a failure lists the warnings of
        // both.
        QStringList warnings;
        {
            // The collector is built on this window's engine, so its scope closes before the
            // sign-out takes the window away.
            TestSupport::QmlMessages qml(mainWindow()->engine());
            setOnTheServer();
            warnings = preferencesWarnings(qml.seen());
        }
        // A failed QVERIFY inside a helper returns only from that helper; without this check the
        // test would carry on from a half-done state.
        if (QTest::currentTestFailed())
            return;
        signOutFromTheMenu();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(signInShown());
        {
            TestSupport::QmlMessages qml(mainWindow()->engine());
            seeWhatWasSet(QStringLiteral("signed-in-again"));
            warnings += preferencesWarnings(qml.seen());
        }
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The web page of the user's web button keeps its cookies and cache in the user's own folder.
    void webCacheInTheUsersFolder()
    {
        // Needs a signed-in main window, which the earlier steps leave behind. The expected path
        // is the data path, then a folder named by the address of alice, then WebCache.
        const QString cache = mainWindow()->property("webCachePath").toString();
        QCOMPARE(cache,
            QDir(Orq::Utils::Path::writableDataPath()).filePath(TestSupport::Demo::address(QStringLiteral("alice")))
                + QStringLiteral("/WebCache"));
    }
};

// The program's next start on the same data folder.
class TestServerStoreNextStart : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase() { QVERIFY(TestSupport::Demo::signIn() && signInShown()); }

    // Sets nothing itself: the values come from the first run, so this class fails when started
    // alone on an empty folder.
    void keptAcrossStarts()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        seeWhatWasSet(QStringLiteral("next-start"));
        // Only warnings from the preferences' own QML files decide the result, but a failure
        // prints everything the engine reported, for context.
        QVERIFY2(preferencesWarnings(qml.seen()).isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    // Declared outside both blocks so that it outlives both Applications; a folder for each would
    // leave the second start with nothing to find.
    TestSupport::TemporaryDataFolder dataFolder;
    int failed = 0;
    {
        // The block ends this Application before the next is built, as Qt allows one application
        // object at a time. The test object is declared after it and so is destroyed first.
        Application app(argc, argv);
        // Fixes the assumed resolution at 96 DPI, so that font sizes do not depend on the screen
        // the test runs on.
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestServerStoreRoad first;
        QTEST_SET_MAIN_SOURCE_PATH
        failed += QTest::qExec(&first, argc, argv);
    }
    {
        Application app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestServerStoreNextStart next;
        // Runs even when the first half failed. qExec returns its number of failed tests, so the
        // sum is zero only if both runs passed: 1 and 0 give 1.
        failed += QTest::qExec(&next, argc, argv);
    }
    return failed;
}

#include "tst_serverstoreroad.moc"
