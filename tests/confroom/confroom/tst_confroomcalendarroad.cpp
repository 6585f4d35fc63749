// A meeting-room device with a calendar and a branding: the setup connects the room's Exchange
// account, the room's window lists today's meetings, a calendar that refuses the room shows a
// notice instead, and the organisation's colour file recolours the room.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "confroomitems.h"
#include "roommodemain.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/utils/style.h"

#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Models/CalendarEventModel.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/BrandingHandler.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QUrl>

namespace {

using Admin = QML::ConferenceRoom::ConferenceRoomAdminUi;
using Room = QML::ConferenceRoomAppWindow;
using Events = Orq::Models::CalendarEventModel;
using TestSupport::ConfRoom::clickItem;
using TestSupport::ConfRoom::itemOf;
using TestSupport::ConfRoom::saveShot;
using TestSupport::ConfRoom::shown;
using TestSupport::ConfRoom::textOf;
using TestSupport::Demo::app;

Orq::Services::CalendarManager* calendar()
{
    return app()->client()->calendarManager();
}

// A write that stores fewer bytes than given counts as a failure, like a file that cannot be
// opened. The file closes when it goes out of scope, so the content can be read once this returns.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Signed out by the service, the room signs itself in again with a new session.
void signInAgain()
{
    app()->client()->service()->forceLogout();
    // The old session has to be gone before the next wait starts; otherwise that wait could be met
    // at once by the session that is about to end.
    QTRY_VERIFY(!app()->client()->isSignedIn());
    // Being signed in is not enough, as the tests use the room's session as well. The wait gets 10
    // seconds in place of Qt Test's default of 5.
    QTRY_VERIFY_WITH_TIMEOUT(app()->client()->isSignedIn() && app()->currentSession(), 10000);
}

} // namespace

// The slots run in the order they are declared, and the first three share one running application:
// the setup test leaves the signed-in room window that the branding and refusal tests go on with,
// so neither can run alone. The two table-driven tests at the end build their own model or handler
// and need no room.
class TestConfRoomCalendarRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase();
    void setUpWithCalendarShowsTodaysMeetings();
    void brandingColourFileRecoloursTheRoom();
    void refusedCalendarShowsNotice();
    void accessCodeOfInvitation_data();
    void accessCodeOfInvitation();
    void brandingFetch_data();
    void brandingFetch();
};

void TestConfRoomCalendarRoad::initTestCase()
{
    QVERIFY(app()->isConferenceRoomMode());
    QVERIFY(app()->initialize());
    app()->client()->service()->setStepDelay(0);
    // Checked here because the next line and the later tests use the manager without asking again.
    QVERIFY(calendar());
    calendar()->setStepDelay(50);
}

void TestConfRoomCalendarRoad::setUpWithCalendarShowsTodaysMeetings()
{
    // Collects from here to the check at the end of the test, so a QML warning from the wizard or
    // from the room's window fails it and prints the text.
    TestSupport::QmlWarnings warnings(Utils::SharedQmlEngineHelper::engine());
    Admin* wizard = app()->conferenceRoomSetup();
    QVERIFY(wizard);
    wizard->requestActivate();
    // Typed keys reach the focused field only in an active window, so nothing is typed before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    QVERIFY(clickItem(wizard, QStringLiteral("setupUserNameInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupPasswordInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupSignInButton")));
    QTRY_COMPARE(wizard->currentPage(), Admin::EulaPage);
    QTRY_VERIFY(shown(wizard, "setupAcceptEulaButton"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupAcceptEulaButton")));
    QTRY_VERIFY(shown(wizard, "setupExchangeCalendar"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupExchangeCalendar")));
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));

    // The calendar's own sign-in: a wrong password is told on the page, which stays.
    QTRY_VERIFY(shown(wizard, "setupCalendarEmailInput"));
    // The Exchange sign-in stands on the page that the enum calls GoogleSigninPage.
    QCOMPARE(wizard->currentPage(), Admin::GoogleSigninPage);
    // Without a connected calendar there is no way on by the Next button; only a successful
    // sign-in below leaves this page.
    QVERIFY(!shown(wizard, "setupNextButton"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarEmailInput")));
    TestSupport::typeText(wizard, QStringLiteral("alice@demo.quorvandel.example"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarPasswordInput")));
    TestSupport::typeText(wizard, QStringLiteral("guess"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarConnectButton")));
    QTRY_COMPARE(textOf(wizard, QStringLiteral("setupCalendarStatus")),
        QStringLiteral("The Exchange server refused the user name or password."));
    QCOMPARE(wizard->currentPage(), Admin::GoogleSigninPage);
    QVERIFY(!calendar()->isCalendarAuthenticated());
    saveShot(wizard, QStringLiteral("calendar-1-refused"));

    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendarPasswordInput")));
    // Selecting everything first makes the new password replace the refused one; typed straight
    // in, it would be added to "guess".
    QTest::keySequence(wizard, QKeySequence::SelectAll);
    TestSupport::typeText(wizard, QStringLiteral("alice"));
    // Return is pressed here where the first try clicked the Connect button, so both ways of
    // sending the form are used.
    QTest::keyClick(wizard, Qt::Key_Return);
    QTRY_COMPARE(wizard->currentPage(), Admin::CalendarSelectionPage);
    QTRY_VERIFY(shown(wizard, "setupCalendar0"));
    QVERIFY(clickItem(wizard, QStringLiteral("setupCalendar0")));
    // Remembered for the check of the second meeting below, which depends on which side of 23:00
    // the calendar was set up.
    const QTime bookedAt = QTime::currentTime();
    // Walks over whatever pages lie between the calendar choice and the last page, so their number
    // is not fixed here. Each round waits until the page differs from the one it clicked on;
    // without that, a second click could hit the same page again.
    while (wizard->currentPage() != Admin::ExitPage) {
        const Admin::Page page = wizard->currentPage();
        QTRY_VERIFY(shown(wizard, "setupNextButton"));
        QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
        QTRY_VERIFY(wizard->currentPage() != page);
    }
    // On the last page the same button ends the wizard, and only then does the room's window
    // appear.
    QVERIFY(clickItem(wizard, QStringLiteral("setupNextButton")));
    QTRY_VERIFY(app()->conferenceRoomWindow());
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(QTest::qWaitForWindowExposed(room));
    QVERIFY(room->calendarIntegrationEnabled());

    // The room's main view lists what is booked today, the meeting running now first.
    QTRY_VERIFY(shown(room, "meetings"));
    QVERIFY(!shown(room, "calendarNotice"));
    QVERIFY(!room->calendarAuthenticationFailed());
    QTRY_VERIFY(shown(room, "meeting0"));
    QCOMPARE(textOf(room, QStringLiteral("meetingSubject0")), QStringLiteral("Weekly planning"));
    QVERIFY2(textOf(room, QStringLiteral("meetingTime0")).startsWith(QStringLiteral("Now: ")),
        qPrintable(textOf(room, QStringLiteral("meetingTime0"))));
    // The dial-in code that the invitation names after one of the window's keywords.
    QCOMPARE(textOf(room, QStringLiteral("meetingOrganizer0")), QStringLiteral("Ravi Iyer, access code 482913"));
    // The simulated calendar books the review an hour after the current quarter: from 23:00 on it
    // falls on tomorrow and today's list must leave it out. A clock turning 23:00 meanwhile decides nothing.
    const bool reviewToday = QTime::currentTime() < QTime(23, 0);
    // Both times must lie on the same side of 23:00. Set up at 14:00 and checked at 14:01, the
    // review must be the second row; from 23:10 to 23:11 there must be no second row. Set up at
    // 22:59 and checked at 23:00, the two differ and neither is asked.
    if (reviewToday == (bookedAt < QTime(23, 0))) {
        if (reviewToday)
            QCOMPARE(textOf(room, QStringLiteral("meetingSubject1")), QStringLiteral("Design review"));
        else
            QVERIFY(!shown(room, "meeting1"));
    }
    QVERIFY(!shown(room, "noMeetings"));
    QVERIFY(calendar()->accessCodeKeywords().contains(QStringLiteral("Conference PIN")));
    QCOMPARE(calendar()->myRoomWords().value(0), QStringLiteral("My Room"));
    saveShot(room, QStringLiteral("calendar-2-meetings"));
    QVERIFY2(warnings.seen.isEmpty(), qPrintable(warnings.seen.join(QLatin1Char('\n'))));
}

void TestConfRoomCalendarRoad::brandingColourFileRecoloursTheRoom()
{
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(room);
    QTemporaryDir source;
    QVERIFY(source.isValid());
    // The lines end in a carriage return and a line feed, so a reader has to drop both: "#1d3b2a"
    // with a carriage return left on it is no valid colour.
    QVERIFY(writeFile(source.filePath(QStringLiteral("room-colours.csv")),
        "conferenceRoomBackground,#1d3b2a\r\nconferenceRoomHighlightText,#f0c040\r\n"));
    QImage logo(64, 64, QImage::Format_ARGB32);
    logo.fill(QColor(QStringLiteral("#f0c040")));
    QVERIFY(logo.save(source.filePath(QStringLiteral("room-logo.png"))));

    // The account's configuration names the branding; the room reads it at its next sign-in.
    Orq::Simulation::Service* service = app()->client()->service();
    // This is a local copy. The entries set below reach the service only when addAccount hands it
    // back, and the room only after signing in again.
    Orq::Simulation::Account account = service->account(TestSupport::Demo::address(QStringLiteral("alice")));
    using Id = Orq::Configuration::ConfigId;
    // The folder is given as a file URL, and the colour table and logo are named relative to it.
    account.configuration.insert(Id::BrandingLocation, QUrl::fromLocalFile(source.path()).toString());
    account.configuration.insert(Id::BrandingColors, QStringLiteral("room-colours.csv"));
    account.configuration.insert(Id::BrandingLogo, QStringLiteral("room-logo.png"));
    account.configuration.insert(Id::BrandingVersion, QStringLiteral("2026.1"));
    service->addAccount(account);
    // Neither the colour nor the logo is in place yet, which ties their later appearance to the
    // new sign-in.
    QVERIFY(room->rootObject()->property("color").value<QColor>() != QColor(QStringLiteral("#1d3b2a")));
    QVERIFY(!shown(room, "brandingLogo"));

    signInAgain();
    QTRY_COMPARE(room->rootObject()->property("color").value<QColor>(), QColor(QStringLiteral("#1d3b2a")));
    QTRY_VERIFY(shown(room, "brandingLogo"));
    // The list has to be back after the sign-in before the next line can look up an item inside
    // its first row.
    QTRY_VERIFY(shown(room, "meeting0"));
    // The second colour of the table, conferenceRoomHighlightText, shows on the time of the
    // meeting that is running now.
    QCOMPARE(itemOf(room, QStringLiteral("meetingTime0"))->property("color").value<QColor>(),
        QColor(QStringLiteral("#f0c040")));
    saveShot(room, QStringLiteral("calendar-3-branding"));

    // The copy stays with the device: the next start brings the colours before any sign-in.
    source.remove();
    // A fresh handler stands for the next start. With the source folder removed above, the path it
    // reports can only lead to an existing file if the earlier fetch kept its own copy.
    Orq::Utils::BrandingHandler nextStart(false);
    QSignalSpy colours(&nextStart, &Orq::Utils::BrandingHandler::colorsCsvFilePathChanged);
    nextStart.loadExistingColorsCsvFile();
    // Counted without waiting: the stored table has to be announced, once, before
    // loadExistingColorsCsvFile returns.
    QCOMPARE(colours.count(), 1);
    QVERIFY(QFileInfo(colours.at(0).at(0).toUrl().toLocalFile()).isFile());
    QVERIFY(!nextStart.logoUrl().isEmpty());
}

void TestConfRoomCalendarRoad::refusedCalendarShowsNotice()
{
    Room* room = app()->conferenceRoomWindow();
    QVERIFY(room);
    // Starts from a visible list, so the notice below comes from the refusal and not from an
    // earlier state.
    QTRY_VERIFY(shown(room, "meetings"));
    // The account's password was changed: the token the room kept is refused at its next sign-in.
    calendar()->setStoredSignInRefused(true);
    // Only the calendar refuses; the room's own account still signs in, which this helper waits
    // for.
    signInAgain();
    QTRY_VERIFY(shown(room, "calendarNotice"));
    QVERIFY(room->calendarAuthenticationFailed());
    QVERIFY(!shown(room, "meetings"));
    // The meetings must be gone from the model, not just hidden behind the notice.
    QCOMPARE(room->calendarEventModel()->rowCount(), 0);
    // The rest of the room still works.
    QTRY_VERIFY(shown(room, "dialpad"));
    saveShot(room, QStringLiteral("calendar-4-refused"));
    calendar()->setStoredSignInRefused(false);
}

void TestConfRoomCalendarRoad::accessCodeOfInvitation_data()
{
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("code");

    const QStringList words{QStringLiteral("PIN"), QStringLiteral("Conference PIN"), QStringLiteral("pc")};
    // Blanks inside the number are dropped: "482 913" becomes 482913.
    QTest::newRow("colon and blanks") << words << QStringLiteral("Conference PIN: 482 913") << QStringLiteral("482913");
    // The keyword matches in lower case, the "#" before the number is skipped and the dash
    // dropped, so "#12-34" gives 1234.
    QTest::newRow("any case, dashes") << words << QStringLiteral("pin #12-34") << QStringLiteral("1234");
    QTest::newRow("the longer name wins")
        << words << QStringLiteral("Conference PIN 555 then PIN 777") << QStringLiteral("555");
    // "pc" is a keyword and a number follows, but in "pcs" it is only part of a word, so 42 is not
    // taken.
    QTest::newRow("inside a word is no keyword") << words << QStringLiteral("Bring 3 pcs 42") << QString();
    QTest::newRow("keyword without digits") << words << QStringLiteral("PIN to follow") << QString();
    QTest::newRow("no keywords yet") << QStringList() << QStringLiteral("PIN: 1234") << QString();
    QTest::newRow("translated keyword") << QStringList{QStringLiteral("Código de acceso")}
                                        << QStringLiteral("código de acceso: 9081") << QStringLiteral("9081");
    // Read as a regular expression, the brackets would form a group and match "ID room" instead,
    // so the keyword has to be escaped.
    QTest::newRow("pattern characters are plain")
        << QStringList{QStringLiteral("ID (room)")} << QStringLiteral("ID (room) 66") << QStringLiteral("66");
}

void TestConfRoomCalendarRoad::accessCodeOfInvitation()
{
    QFETCH(QStringList, keywords);
    QFETCH(QString, body);
    QFETCH(QString, code);
    Events model;
    const QDateTime now = QDateTime::currentDateTime();
    // The event is stored before the keywords are known, so setting them must work out the code of
    // events already in the model. It runs from now for 600 seconds, which makes it the meeting in
    // progress checked at the end.
    model.setEvents({{QStringLiteral("Meeting"), QStringLiteral("Someone"), now, now.addSecs(600), QString(), body}});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setAccessCodeKeywords(keywords);
    // One change is expected in every row, also where no code is found or the keyword list is
    // empty.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(0), Events::AccessCodeRole).toString(), code);
    QVERIFY(model.data(model.index(0), Events::InProgressRole).toBool());
}

// The temporary folder exists only once a row runs, so the rows hold the marks <dir> and <url>,
// which brandingFetch replaces with its path and its file URL.
void TestConfRoomCalendarRoad::brandingFetch_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("colors");
    QTest::addColumn<bool>("fetched");

    QTest::newRow("relative to a folder") << QStringLiteral("<dir>") << QStringLiteral("c.csv") << true;
    QTest::newRow("relative to a file URL") << QStringLiteral("<url>") << QStringLiteral("c.csv") << true;
    QTest::newRow("file URL inside the location") << QStringLiteral("<dir>") << QStringLiteral("<url>/c.csv") << true;
    // Only the branding folder's files are taken (tst_brandingfiles has the ways out of it).
    QTest::newRow("absolute path, no location") << QString() << QStringLiteral("<dir>/c.csv") << false;
    // The table itself exists, but beside the named location and not in it, so the refusal is not
    // due to a missing file.
    QTest::newRow("file URL outside the location")
        << QStringLiteral("<dir>/elsewhere") << QStringLiteral("<url>/c.csv") << false;
    QTest::newRow("missing file") << QStringLiteral("<dir>") << QStringLiteral("none.csv") << false;
    QTest::newRow("a folder, not a file") << QStringLiteral("<dir>") << QStringLiteral(".") << false;
    QTest::newRow("too large") << QStringLiteral("<dir>") << QStringLiteral("big.csv") << false;
    QTest::newRow("network address") << QString() << QStringLiteral("https://example.invalid/c.csv") << false;
}

void TestConfRoomCalendarRoad::brandingFetch()
{
    QFETCH(QString, location);
    QFETCH(QString, colors);
    QFETCH(bool, fetched);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("c.csv")), "Icon,#123456\n"));
    // One byte above the limit, the smallest size that must be refused.
    QVERIFY(writeFile(
        dir.filePath(QStringLiteral("big.csv")), QByteArray(int(Orq::Utils::BrandingHandler::KMaxFileSize) + 1, 'x')));
    const QString url = QUrl::fromLocalFile(dir.path()).toString();
    // The text is taken by value, so replacing the marks leaves the fetched row data as it was.
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("<dir>"), dir.path()).replace(QStringLiteral("<url>"), url);
    };

    Orq::Utils::BrandingHandler handler(true);
    QSignalSpy colours(&handler, &Orq::Utils::BrandingHandler::colorsCsvFilePathChanged);
    QSignalSpy failed(&handler, &Orq::Utils::BrandingHandler::downloadFailed);
    handler.setClientResources(fill(location), fill(colors), QString(), QString());
    handler.downloadResources();
    // Both counts are read right after the call, so the outcome has to be signalled before
    // downloadResources returns. Each row expects exactly one of the two signals; the empty logo
    // name must not count as a failure, or the good rows would report one.
    QCOMPARE(colours.count(), fetched ? 1 : 0);
    QCOMPARE(failed.count(), fetched ? 0 : 1);
    if (!fetched)
        return;
    const QString copy = colours.at(0).at(0).toUrl().toLocalFile();
    // The path handed out must lie in the handler's own folder and not in the source, which may
    // vanish later.
    QVERIFY(copy.startsWith(handler.resourcesFolder()));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Icon,#123456\n"));
}

SOFTPHONE_ROOM_MODE_TEST_MAIN(TestConfRoomCalendarRoad)

#include "tst_confroomcalendarroad.moc"
