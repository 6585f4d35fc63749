// The setup of a conference-room device from its first sign-in to its end: the room's account
// signs in through the application, the agreement is accepted, an Exchange calendar connected and
// the room's calendar, language and session behaviour chosen; and the pages' rules around it.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"
#include "confroomitems.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "i18n.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Settings.h>
#include <Orq/Utils/ConferenceRoomHelper.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

namespace {

using Admin = QML::ConferenceRoom::ConferenceRoomAdminUi;
using Helper = Orq::Utils::ConferenceRoomHelper;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::saveShot;
using TestSupport::Demo::app;

// Writes under the key the wizard itself declares. setupToItsEnd() reads the flag back by its
// literal name, so a renamed key would show there.
void setEulaAccepted(bool accepted)
{
    Orq::Settings store(Orq::Settings::ConfRoomSettings);
    store.setValue(QString::fromLatin1(Admin::KEulaAcceptedKey), accepted);
}

} // namespace

// Each test, and each row of nextAndBack(), opens a fresh wizard with its own calendar manager and
// helper through openWizard(), and cleanup() removes them. The application and the settings store
// are shared, so what a test leaves there must be undone by hand.
class TestConfRoomSetupRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    // The calendar manager and the helper belong to the test: openWizard() creates them and
    // cleanup() deletes them. They must outlive the wizard, which is given pointers to both.
    Orq::Services::CalendarManager* m_Calendar = nullptr;
    Helper* m_Helper = nullptr;
    // The wizard goes away by itself once the setup is finished. The guarded pointer then turns
    // null, which the tests wait for and which makes the delete in cleanup() harmless.
    QPointer<Admin> m_Wizard;

    Admin* openWizard();

private slots:
    void initTestCase();
    void cleanup();
    void setupToItsEnd();
    void nextAndBack_data();
    void nextAndBack();
    void agreementArrivesWhileSignInWaits();
    void finishWaitsForTheCalendarCheck();
};

void TestConfRoomSetupRoad::initTestCase()
{
    QVERIFY(app()->initialize());
    // Takes the pauses out of the simulated service's steps. The calendar manager has its own
    // delay, set in openWizard().
    app()->client()->service()->setStepDelay(0);
}

void TestConfRoomSetupRoad::cleanup()
{
    // The wizard goes first because it holds pointers to the two objects deleted after it.
    delete m_Wizard;
    delete m_Calendar;
    delete m_Helper;
    // Plain pointers keep their old address after delete. Reset here, they can be deleted again
    // without harm if the next test fails before openWizard() replaces them.
    m_Calendar = nullptr;
    m_Helper = nullptr;
    // The acceptance is kept in the settings and outlives the wizard, so it is taken back for the
    // next test to start without it.
    setEulaAccepted(false);
}

Admin* TestConfRoomSetupRoad::openWizard()
{
    m_Calendar = new Orq::Services::CalendarManager;
    // A short delay leaves the calendar sign-in unfinished when connectExchange() returns, so the
    // tests have to wait for it. finishWaitsForTheCalendarCheck() raises the delay.
    m_Calendar->setStepDelay(50);
    m_Helper = new Helper;
    m_Wizard = new Admin(m_Calendar, I18N::availableLanguages(), m_Helper, false);
    m_Wizard->show();
    m_Wizard->requestActivate();
    // The tests send key presses and check focus, which needs an active window. If the window does
    // not become active the result is null, and callers must check it.
    if (!QTest::qWaitForWindowActive(m_Wizard))
        return nullptr;
    return m_Wizard;
}

void TestConfRoomSetupRoad::setupToItsEnd()
{
    // The wizard's owner: it signs the room in with what the sign-in page stored in the helper.
    Admin* wizard = nullptr;
    {
        // The inner block limits the watch to opening the wizard; warnings from the later pages
        // are not checked here.
        TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
        wizard = openWizard();
        QVERIFY(wizard);
        QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
    }
    // The page must have stored the name and password in the helper before it emits signIn,
    // because the signal carries neither and they are read here.
    connect(wizard, &Admin::signIn, this, [this] {
        const QString user = m_Helper->value(Helper::UserName).toString();
        app()->signin(user, m_Helper->value(Helper::Password).toString(), QString());
    });
    // The wizard is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards. With false the wizard goes straight to the agreement; with true it
    // waits for an agreement file, as agreementArrivesWhileSignInWaits() shows.
    connect(app()->client(), &Orq::Client::sessionOpened, wizard, [wizard] { wizard->onSignedIn(false); });
    QSignalSpy finished(wizard, &Admin::setupFinished);
    QCOMPARE(wizard->currentPage(), Admin::LoginPage);
    // Next and Back stay hidden during sign-in; they are expected once the calendar page is
    // reached.
    QVERIFY(!itemOf(wizard, QStringLiteral("setupNavigation"))->isVisible());
    saveShot(wizard, QStringLiteral("setup-1-signin"));

    QVERIFY(clickItem(wizard, QStringLiteral("setupUserNameInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QTest::keyClick(wizard, Qt::Key_Tab);
    // The focus is waited for before typing, or the password could land in the name field. It also
    // checks that Tab leads from one field to the other.
    QTRY_VERIFY(itemOf(wizard, QStringLiteral("setupPasswordInput"))->hasActiveFocus());
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupSignInButton")));
    // The click passes through both connections above: signIn starts the application's sign-in,
    // and sessionOpened then calls onSignedIn(), which turns the page.
    QTRY_COMPARE(wizard->currentPage(), Admin::EulaPage);
    QVERIFY(app()->client()->isSignedIn());
    // Made active again, in case the sign-in changed which window is active; the typing below
    // depends on it.
    wizard->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(wizard));

    saveShot(wizard, QStringLiteral("setup-2-agreement"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupAcceptEulaButton")));
    QCOMPARE(wizard->currentPage(), Admin::ConnectWithCalendarPage);
    QVERIFY(Orq::Settings(Orq::Settings::ConfRoomSettings).value(QStringLiteral("eulaAccepted")).toBool());
    QTRY_VERIFY(itemOf(wizard, QStringLiteral("setupNavigation"))->isVisible());

    QVERIFY(clickItem(wizard, QStringLiteral("setupExchangeCalendar")));
    QCOMPARE(m_Helper->getCalendarType(), int(Helper::CalendarExchange));
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    // The page named for Google serves the Exchange sign-in too, since Exchange is the type chosen
    // here.
    QCOMPARE(wizard->currentPage(), Admin::GoogleSigninPage);
    // The current page changes at once, but its items may appear later, so the field is waited for
    // before the click.
    QTRY_VERIFY(itemOf(wizard, QStringLiteral("setupCalendarEmailInput")));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarEmailInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice@demo.quorvandel.example"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarPasswordInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    saveShot(wizard, QStringLiteral("setup-3-calendar"));
    // Return in the password field signs in, as the button beside the status would; once
    // connected the setup goes on to the room's calendar.
    QTest::keyClick(wizard, Qt::Key_Return);
    QTRY_COMPARE(wizard->currentPage(), Admin::CalendarSelectionPage);
    QVERIFY(m_Calendar->isAuthenticated());
    QTRY_VERIFY(itemOf(wizard, QStringLiteral("setupCalendar1")));
    // The name is taken from the screen instead of being written into the test, so the check does
    // not depend on what the demo calendars are called.
    const QString roomCalendar = itemOf(wizard, QStringLiteral("setupCalendar1"))->property("text").toString();
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendar1")));
    QCOMPARE(m_Helper->value(Helper::RoomCalendar).toString(), roomCalendar);
    saveShot(wizard, QStringLiteral("setup-4-room-calendar"));

    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QCOMPARE(wizard->currentPage(), Admin::LanguageSelectionPage);
    QTRY_VERIFY(itemOf(wizard, QStringLiteral("setupLanguage1")));
    const QString language = itemOf(wizard, QStringLiteral("setupLanguage1"))->property("text").toString();
    QVERIFY(clickItem(wizard, QStringLiteral("setupLanguage1")));
    QCOMPARE(wizard->currentLanguage(), language);
    saveShot(wizard, QStringLiteral("setup-5-language"));
    // The helper stores the language's key, while the wizard and the list show its name. Looking
    // the key up in availableLanguages() proves that both mean the same choice.
    QCOMPARE(I18N::availableLanguages().value(m_Helper->value(Helper::Language).toString()), language);

    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QCOMPARE(wizard->currentPage(), Admin::SessionBehaviorPage);
    QVERIFY(clickItem(wizard, QStringLiteral("setupAutoAnswer")));
    QCOMPARE(m_Helper->value(Helper::AutoAnswer).toBool(), true);
    saveShot(wizard, QStringLiteral("setup-6-behaviour"));

    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QCOMPARE(wizard->currentPage(), Admin::ExitPage);
    // The last page uses the same button with another label, so the click below ends the setup
    // instead of turning a page.
    QCOMPARE(itemOf(wizard, QStringLiteral("setupNextButton"))->property("text").toString(), QStringLiteral("Finish"));
    saveShot(wizard, QStringLiteral("setup-7-finish"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QCOMPARE(finished.count(), 1);
    // setupFinished comes during the click, but the window may be destroyed later, so that is
    // waited for. From here on the plain pointer wizard must not be used.
    QTRY_VERIFY(!m_Wizard);

    // What the setup chose outlives the window.
    const Helper stored;
    // Read through a new helper, not m_Helper, so the values have to come from what was stored.
    QCOMPARE(stored.value(Helper::UserName).toString(), QStringLiteral("alice"));
    QCOMPARE(stored.value(Helper::RoomCalendar).toString(), roomCalendar);
    QVERIFY(stored.isValidConfiguration());
    QVERIFY(stored.isValidCalendarConfiguration());
}

void TestConfRoomSetupRoad::nextAndBack_data()
{
    // The columns next and previous hold the page expected after one press of each button. Where
    // they equal page, the button must do nothing: on the login page both do.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("calendarType");
    QTest::addColumn<bool>("authenticated");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");

    QTest::newRow("login: neither") << int(Admin::LoginPage) << 0 << false << int(Admin::LoginPage)
                                    << int(Admin::LoginPage);
    QTest::newRow("agreement: neither") << int(Admin::EulaPage) << 0 << false << int(Admin::EulaPage)
                                        << int(Admin::EulaPage);
    // With type 0 there is no calendar to sign in to or choose, so Next passes over both of those
    // pages to the language.
    QTest::newRow("calendar none skips the selection")
        << int(Admin::ConnectWithCalendarPage) << 0 << false << int(Admin::LanguageSelectionPage)
        << int(Admin::ConnectWithCalendarPage);
    QTest::newRow("calendar chosen, not signed in")
        << int(Admin::ConnectWithCalendarPage) << 1 << false << int(Admin::GoogleSigninPage)
        << int(Admin::ConnectWithCalendarPage);
    // Differs from the row above only in being signed in, and Next then leaves out the sign-in
    // page and goes to the selection.
    QTest::newRow("calendar chosen, signed in")
        << int(Admin::ConnectWithCalendarPage) << 1 << true << int(Admin::CalendarSelectionPage)
        << int(Admin::ConnectWithCalendarPage);
    QTest::newRow("calendar sign-in") << int(Admin::GoogleSigninPage) << 1 << true << int(Admin::CalendarSelectionPage)
                                      << int(Admin::ConnectWithCalendarPage);
    // Here and in the next row the calendar type is 1, so Back depends on the sign-in alone:
    // without it there are no calendars to go back to, and the step leads to the choice of
    // calendar.
    QTest::newRow("language back, not authenticated")
        << int(Admin::LanguageSelectionPage) << 1 << false << int(Admin::SessionBehaviorPage)
        << int(Admin::ConnectWithCalendarPage);
    QTest::newRow("language back, authenticated")
        << int(Admin::LanguageSelectionPage) << 1 << true << int(Admin::SessionBehaviorPage)
        << int(Admin::CalendarSelectionPage);
    // NoPage marks a row whose Next is not pressed.
    QTest::newRow("exit back") << int(Admin::ExitPage) << 0 << false << int(Admin::NoPage)
                               << int(Admin::SessionBehaviorPage);
}

void TestConfRoomSetupRoad::nextAndBack()
{
    QFETCH(int, page);
    QFETCH(int, calendarType);
    QFETCH(bool, authenticated);
    QFETCH(int, next);
    QFETCH(int, previous);
    QVERIFY(openWizard());
    // Set only now, because openWizard() creates the helper.
    m_Helper->setValue(Helper::CalendarType, calendarType, false);
    if (authenticated) {
        m_Calendar->connectExchange(QStringLiteral("bob@demo.quorvandel.example"), QStringLiteral("bob"));
        // The sign-in must be over before the page is set below: a calendar that connects can move
        // the wizard on by itself, as it does in setupToItsEnd().
        QTRY_VERIFY(m_Calendar->isAuthenticated());
    }
    m_Wizard->setCurrentPage(Admin::Page(page));
    m_Wizard->previousClicked();
    QCOMPARE(int(m_Wizard->currentPage()), previous);
    if (next == Admin::NoPage)
        return; // Next on the last page closes the window: the road above goes there.
    // Back may have turned the page, so the start page is set again and both buttons are tried
    // from the same place.
    m_Wizard->setCurrentPage(Admin::Page(page));
    m_Wizard->nextClicked();
    QCOMPARE(int(m_Wizard->currentPage()), next);
}

void TestConfRoomSetupRoad::agreementArrivesWhileSignInWaits()
{
    QVERIFY(openWizard());
    QTemporaryFile empty;
    QVERIFY(empty.open());
    QTemporaryFile agreement;
    QVERIFY(agreement.open());
    agreement.write("Use this room kindly.");
    // The wizard opens the file by its name, so the text has to leave this object's buffer first.
    agreement.flush();

    // An agreement before any sign-in keeps the sign-in page.
    m_Wizard->onEulaFileReceived(agreement.fileName());
    QCOMPARE(m_Wizard->currentPage(), Admin::LoginPage);

    // Signed in with the agreement still to come: the wizard stays on the login page and notes
    // that it is waiting.
    m_Wizard->onSignedIn(true);
    QVERIFY(m_Wizard->isEulaFetchPending());
    // An empty file does not count as an agreement. The page stays and the wait goes on, so a
    // later file can still end it.
    m_Wizard->onEulaFileReceived(empty.fileName());
    QCOMPARE(m_Wizard->currentPage(), Admin::LoginPage);
    QVERIFY(m_Wizard->isEulaFetchPending());
    m_Wizard->onEulaFileReceived(agreement.fileName());
    QCOMPARE(m_Wizard->currentPage(), Admin::EulaPage);
    QCOMPARE(m_Wizard->eulaContent(), QStringLiteral("Use this room kindly."));
    // The wait is over once a file with text has been taken.
    QVERIFY(!m_Wizard->isEulaFetchPending());
}

void TestConfRoomSetupRoad::finishWaitsForTheCalendarCheck()
{
    QVERIFY(openWizard());
    // The spy keeps its own record of the signals, so its count can still be read after the wizard
    // is gone.
    QSignalSpy finished(m_Wizard.data(), &Admin::setupFinished);
    // Raised from 50 before connecting, so that the sign-in is still running when Finish is
    // clicked; if it ended earlier, there would be nothing to wait for.
    m_Calendar->setStepDelay(300);
    m_Calendar->connectExchange(QStringLiteral("bob@demo.quorvandel.example"), QStringLiteral("bob"));
    m_Wizard->setCurrentPage(Admin::ExitPage);
    QVERIFY(clickItem(m_Wizard, QStringLiteral("setupNextButton")));
    // The click is remembered, not dropped: the overlay covers the page and setupFinished is held
    // back until the calendar has answered.
    QVERIFY(m_Wizard->pendingExit());
    QVERIFY(itemOf(m_Wizard, QStringLiteral("setupOverlay"))->isVisible());
    QCOMPARE(finished.count(), 0);
    // No second click is made: the wizard finishes by itself when the check ends, and it must send
    // its signal exactly once.
    QTRY_VERIFY(!m_Wizard);
    QCOMPARE(finished.count(), 1);
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestConfRoomSetupRoad)
#include "tst_confroomsetuproad.moc"
