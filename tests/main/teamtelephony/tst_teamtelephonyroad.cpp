// The team telephony window through the signed-in application: bob's service reports the lines he
// monitors and the window lists them with their states, lines of people outside his contacts by
// number until the directory names them; a line's menu opens on a right click and picks up a
// ringing line's call, and only while it is open; a line that starts ringing rings and shows
// its caller, unless bob's own call rings; bob picks the call up from the window and is in the
// call; the ring stops with the line's ringing; a hidden window opens while a line rings.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Dialogs/message_window.h"
#include "Dialogs/team_telephony_close_dialog.h"
#include "Utils/Calls/team_telephony_settings.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Selection/blf_contacts_drag_drop_handler.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "libqml/components/blf_window.h"
#include "libqml/utils/style.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QQuickItem>
#include <QRect>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Orq::Contacts::IContact;
using Orq::MediaEngine::SoundHandler;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
namespace Keys = Utils::TeamTelephonySettings;

namespace {

// The ring of a monitored line. The tests compare it with the first argument of the sound
// handler's played and stopped signals, which is how they tell a line's ring from the ring of
// bob's own call.
const QString KRingerFile = QStringLiteral(":/sounds/digital2.wav");
// Five of bob's contacts, and two colleagues he keeps no contact of.
const int KLineCount = 7;
// Both numbers serve two ways: as the row's name until the directory names the person, and as the
// key for findLine before and after that. Once the directory test has run, rowOf no longer finds
// these rows by number, so later tests go through findLine and rowOfLine.
const QString KCarlasLine = QStringLiteral("+15550140");
const QString KHenriksLine = QStringLiteral("+49305550144");

// Looked up afresh at each call and null while there is no main window, which lets initTestCase
// poll it during sign-in. After that the tests dereference it without a check.
QML::BlfWindow* blfWindow()
{
    QML::MainWindow* main = app()->getMainWindow();
    return main ? main->getBlfWindow() : nullptr;
}

// Needs a signed-in session: neither the application nor the session is checked for null.
Orq::Controllers::BlfController* lines()
{
    return app()->currentSession()->getBlfController();
}

// Takes the short form of a person, such as "priya.raman", which address() turns into the address
// the controller knows the line by.
IContact* line(const QString& person)
{
    return lines()->findLine(address(person));
}

// Empty rather than failing while the window does not exist, so the wait for KLineCount rows can
// start before the window is there.
QList<QQuickItem*> lineRows()
{
    QList<QQuickItem*> found;
    if (QML::BlfWindow* window = blfWindow())
        collect(window->contentItem(), QStringLiteral("blfRow"), found);
    return found;
}

// Compares the row's name property, not the text it draws: a line known by number is found as
// "+15550140" although its label reads "+1 555 0140". Null when no row has the name.
QQuickItem* rowOf(const QString& name)
{
    for (QQuickItem* row : lineRows()) {
        if (row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// Empty when the item is missing, hidden or has no text, so a test that expects no caller is
// content with each of the three. Use findItem directly where the difference matters.
QString textIn(QQuickItem* row, const QString& name)
{
    QQuickItem* item = findItem(row, name);
    return item && item->isVisible() ? item->property("text").toString() : QString();
}

// The rows' names from the top down.
QStringList shownNames()
{
    QList<QQuickItem*> shown = lineRows();
    // The order in which rows are collected from the item tree need not be the order on screen, so
    // they are sorted by their y, which is relative to the parent the rows share.
    std::sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    QStringList names;
    for (QQuickItem* row : qAsConst(shown))
        names << row->property("name").toString();
    return names;
}

// The main window draws the popups of the menu handler, the line's menu among them.
QObject* drawnContextMenu()
{
    QML::MainWindow* main = app()->getMainWindow();
    QQuickItem* host = main ? findItem(main->contentItem(), QStringLiteral("contextMenuHost")) : nullptr;
    // Null both without a host and while the host has no menu, so callers can poll it.
    return host ? host->property("menu").value<QObject*>() : nullptr;
}

// The two ways a user has to open a line's menu; openLineMenu takes the right click unless told
// otherwise.
enum MenuOpener { RightClick, MenuKey };

// Opens the row's menu as the user does: a right click on it, or a click that selects it and the
// menu key; the drawn menu once it is up, or null.
QObject* openLineMenu(QQuickItem* row, MenuOpener opener = RightClick)
{
    // Accepts the null of a row that was not found, so a test can pass rowOf's result straight in
    // and check the menu alone.
    if (!row)
        return nullptr;
    // The mouse events go to the window, so the row's centre has to be in scene coordinates. A row
    // 250 wide and 40 high whose corner is at (0, 80) has its centre at (125, 20) in itself and is
    // clicked at (125, 100).
    const QPoint centre = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    if (opener == RightClick) {
        QTest::mouseClick(blfWindow(), Qt::RightButton, Qt::NoModifier, centre);
    } else {
        // Key presses reach the focused item of an active window, hence the wait for activation.
        // The left click then selects the row, so that the menu key has a line to act on.
        blfWindow()->requestActivate();
        if (!QTest::qWaitForWindowActive(blfWindow()))
            return nullptr;
        QTest::mouseClick(blfWindow(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::keyClick(blfWindow(), Qt::Key_Menu);
    }
    // The menu object can exist before its popup is up, and clicks on entries need it drawn; both
    // are asked anew on each turn of the wait.
    if (!QTest::qWaitFor([] { return drawnContextMenu() && drawnContextMenu()->property("__popupVisible").toBool(); }))
        return nullptr;
    return drawnContextMenu();
}

// The shown entries of a drawn menu as the user reads them, disabled ones in brackets.
QStringList drawnTexts(QObject* menu)
{
    QStringList texts;
    for (QObject* entry : TestSupport::drawnEntries(menu)) {
        // Drops the mnemonic marks, so "&Call" is compared as "Call".
        const QString text = entry->property("text").toString().remove(QLatin1Char('&'));
        // Entries without text, as separators are, and hidden ones are left out. A disabled "Chat"
        // comes out as "[Chat]", so a test that expects "Chat" fails on it instead of passing on
        // an entry the user can't pick.
        if (entry->property("visible").toBool() && !text.isEmpty())
            texts << (entry->property("enabled").toBool() ? text : QLatin1Char('[') + text + QLatin1Char(']'));
    }
    return texts;
}

// Finds the row by the identity of its contact, so it works whether the row currently goes by a
// number or by a name from the directory.
QQuickItem* rowOfLine(const IContact* contact)
{
    for (QQuickItem* row : lineRows()) {
        if (row->property("line").value<QObject*>() == contact)
            return row;
    }
    return nullptr;
}

// What picking an entry of a line's menu brings about.
enum MenuEffect {
    // Passed through the test table as int and cast back in everyEntryOfALinesMenuActs. The first
    // three and the three card effects are checked on a new session, StoresTheLine on bob's
    // contacts.
    CallsTheLine,
    VideoCallsTheLine,
    ChatsWithTheLine,
    ShowsTheCard,
    EditsTheCard,
    OffersToAddTheLine,
    StoresTheLine
};

// The call the person's call became once it came to the user, connected; null when none did.
Orq::Controllers::CommunicationSession* connectedCallWith(const QString& person)
{
    // A session may be destroyed while the wait runs the event loop; the QPointer then turns null
    // instead of dangling, and the wait goes on.
    QPointer<Orq::Controllers::CommunicationSession> session;
    const bool connected = QTest::qWaitFor([&session, &person] {
        // Sessions without a call, such as a chat with the same person, don't count. If several
        // match, the last one is taken.
        for (Orq::Controllers::CommunicationSession* each : comms()->sessions()) {
            if (each->address() == person && each->getCall())
                session = each;
        }
        // The UI data may come later than the session, so its absence counts as not connected yet.
        const Utils::CommunicationSessionUiData* uiData
            = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
        return uiData && uiData->isConnected();
    });
    return connected ? session.data() : nullptr;
}

SoundHandler* sounds()
{
    // Reaches the sound handler through the media handler's static instance, which must exist by
    // then; the tests set their spies on it after sign-in.
    return Orq::MediaEngine::MediaHandlerBase::m_This->sound();
}

} // namespace

// The slots run in the order declared here, in one signed-in session, and some leave state behind.
// The first test needs the lines as the service reported them; the second gives two of them names
// for good; aHiddenWindowOpensWhileALineRings ends the ringing of Kwame's line, which
// aSecondRingingLineShowsWholeWithoutScrolling counts on. Moving a slot can therefore break
// others.
class TestTeamTelephonyRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void theWindowListsTheMonitoredLinesWithTheirStates();
    void linesOfPeopleOutsideTheContactsTakeTheDirectorysNames();
    void theLinesMenuPicksUpARingingCall();
    void theLinesMenuOffersNoPickUpForAQuietLine();
    void aLinesMenuShowsWhatFitsTheLine_data();
    void aLinesMenuShowsWhatFitsTheLine();
    void everyEntryOfALinesMenuActs_data();
    void everyEntryOfALinesMenuActs();
    void aRingingLineRingsAndShowsItsCaller();
    void aLineStaysQuietWhileTheUsersOwnCallRings();
    void aSecondRingingLineShowsWholeWithoutScrolling();
    void theFrameStaysWholeOnTheScreen_data();
    void theFrameStaysWholeOnTheScreen();
    void theUserPicksUpTheCallFromTheWindow();
    void theRingStopsWhenTheLineStopsRinging();
    void aHiddenWindowOpensWhileALineRings();
    void aRunningCallDroppedOnALineGoesThereOnceTheUserAgrees();
    void closingTheWindowAsksFirstUnlessTheUserSaidNotTo();
    void theWindowMenuBringsAHiddenWindowBack();

private:
    QML::Style m_Style;
    // QML messages seen during sign-in, kept for the first test to judge. A failure in
    // initTestCase would skip every test, while this way only the first one reports them.
    QStringList m_SignInWarnings;
};

void TestTeamTelephonyRoad::initTestCase()
{
    QVERIFY(TestSupport::startLog());
    // Stands before signIn because the windows load their QML during it, and messages given before
    // the collector exists would be missed.
    TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
    QVERIFY(TestSupport::Demo::signIn(QStringLiteral("bob")));
    // Each wait builds on the one before: the window is there, then on the screen so that it takes
    // mouse events, then filled with the reported lines.
    QVERIFY(QTest::qWaitFor([] { return blfWindow() && blfWindow()->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowExposed(blfWindow()));
    QVERIFY(QTest::qWaitFor([] { return lineRows().size() == KLineCount; }));
    m_SignInWarnings = qml.seen();
}

// Runs after every test function and every row of a data table, also after a failed one. It resets
// what most tests touch; a test that changes another line or the close question has to put that
// back itself.
void TestTeamTelephonyRoad::cleanup()
{
    comms()->endAllSessions();
    // Waits for the UI data to go as well, so the next test starts with no session left over;
    // theLinesMenuOffersNoPickUpForAQuietLine counts on exactly one after its call.
    QVERIFY(QTest::qWaitFor([] { return TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty(); }));
    // Priya's is the line most tests ring; making it available ends a ring a test left running.
    lines()->setLineState(line(QStringLiteral("priya.raman")), IContact::BlfAvailable);
    Keys::set(app()->currentSession(), Keys::KShowWindow, true);
    // Makes the window follow the preference just written, so it is shown again after a test that
    // hid it.
    blfWindow()->preferencesChanged();
}

// Has to come first: it expects Kwame's line still ringing from before sign-in and two lines still
// without names.
void TestTeamTelephonyRoad::theWindowListsTheMonitoredLinesWithTheirStates()
{
    QVERIFY2(m_SignInWarnings.isEmpty(), qPrintable(m_SignInWarnings.join(QLatin1Char('\n'))));
    QML::BlfWindow* window = blfWindow();
    QCOMPARE(window->title(), QStringLiteral("Team Telephony"));
    QVERIFY(window->width() >= QML::BlfWindow::KMinimumWidth);

    // Sorted by last name, as bob's contact list is; lines known by number only come first.
    QCOMPARE(shownNames(),
        (QStringList{KCarlasLine, KHenriksLine, QStringLiteral("Kwame Asante"), QStringLiteral("Ines Carvalho"),
            QStringLiteral("Mateo Ibarra"), QStringLiteral("Priya Raman"), QStringLiteral("Tomasz Wielgosz")}));

    // One line for each of the four lamp pictures. Just the end of the source is compared, since
    // the rest is the path the picture is loaded from.
    const QList<QPair<QString, QString>> lamps{{QStringLiteral("Kwame Asante"), QStringLiteral("blf_ringing.png")},
        {QStringLiteral("Ines Carvalho"), QStringLiteral("blf_available.png")},
        {QStringLiteral("Mateo Ibarra"), QStringLiteral("blf_offline.png")},
        {QStringLiteral("Tomasz Wielgosz"), QStringLiteral("blf_incall.png")}};
    for (const auto& lamp : lamps) {
        QQuickItem* icon = findItem(rowOf(lamp.first), QStringLiteral("blfLamp"));
        QVERIFY2(icon, qPrintable(lamp.first));
        QVERIFY2(icon->property("source").toUrl().toString().endsWith(lamp.second), qPrintable(lamp.first));
    }
    // The line that rang before sign-in shows its caller, a number without a contact. Numbers read as
    // they do everywhere else in the program.
    QCOMPARE(textIn(rowOf(QStringLiteral("Kwame Asante")), QStringLiteral("blfCaller")),
        QStringLiteral("+1 555 0147 is calling"));
    QCOMPARE(textIn(rowOf(KCarlasLine), QStringLiteral("blfName")), QStringLiteral("+1 555 0140"));
    QCOMPARE(textIn(rowOf(KHenriksLine), QStringLiteral("blfName")), QStringLiteral("+49 30 555 0144"));
    // A line that doesn't ring shows no caller.
    QCOMPARE(textIn(rowOf(QStringLiteral("Ines Carvalho")), QStringLiteral("blfCaller")), QString());
}

void TestTeamTelephonyRoad::linesOfPeopleOutsideTheContactsTakeTheDirectorysNames()
{
    Orq::Controllers::Search::SearchController* directory = app()->currentSession()->searchController();
    QVERIFY(directory);
    // Syncs may have been made earlier, so the test counts from here: with n before, two requests
    // must lead to exactly n + 2, one for each number.
    const int syncsBefore = directory->syncsMade().size();
    for (const QString& number : {KCarlasLine, KHenriksLine}) {
        QVERIFY2(rowOf(number), qPrintable(number));
        // The line is looked up by its number, which stays its key; requestSync must accept the
        // request, and the answer arrives later.
        QVERIFY2(lines()->requestSync(lines()->findLine(number)), qPrintable(number));
    }

    // The rows are searched by their new names, so this passes only when both answers have reached
    // the window.
    QTRY_VERIFY(rowOf(QStringLiteral("Carla Pereira")) && rowOf(QStringLiteral("Henrik Lund")));
    QCOMPARE(directory->syncsMade().size(), syncsBefore + 2);
    // Named, they take their places among the others.
    QTRY_COMPARE(shownNames(),
        (QStringList{QStringLiteral("Kwame Asante"), QStringLiteral("Ines Carvalho"), QStringLiteral("Mateo Ibarra"),
            QStringLiteral("Henrik Lund"), QStringLiteral("Carla Pereira"), QStringLiteral("Priya Raman"),
            QStringLiteral("Tomasz Wielgosz")}));
    // A new name must not disturb the rest of the row: Henrik's lamp still shows him in a call.
    QVERIFY(findItem(rowOf(QStringLiteral("Henrik Lund")), QStringLiteral("blfLamp"))
                ->property("source")
                .toUrl()
                .toString()
                .endsWith(QStringLiteral("blf_incall.png")));
    // The line is still dialled at its number.
    QCOMPARE(rowOf(QStringLiteral("Carla Pereira"))->property("line").value<QObject*>(),
        static_cast<QObject*>(lines()->findLine(KCarlasLine)));
}

// Each ringing line shows its caller on a line more: the window makes room for a second one, and
// gives the room back once it stops ringing.
void TestTeamTelephonyRoad::aSecondRingingLineShowsWholeWithoutScrolling()
{
    QML::BlfWindow* window = blfWindow();
    QQuickItem* list = findItem(window->contentItem(), QStringLiteral("blfList"));
    QVERIFY(list);
    // The height with one line ringing already, Kwame's; Priya's is the second. It is taken before
    // her line rings, as it is what the window must come back to.
    const int before = window->height();
    QVERIFY(lines()->setLineState(
        line(QStringLiteral("priya.raman")), IContact::BlfIncomingCall, address(QStringLiteral("hannah.lindqvist"))));
    QQuickItem* row = rowOf(QStringLiteral("Priya Raman"));
    QVERIFY(row);
    QTRY_VERIFY(findItem(row, QStringLiteral("blfCaller"))->isVisible());
    // Two conditions, because either can fail alone: the list must be high enough for its content,
    // and the lower edge of Priya's row must lie within the window. Both are measured anew at each
    // try, since the window grows after the caller appears.
    const auto whole = [&] {
        const QRectF shown = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        return list->property("contentHeight").toReal() <= list->height()
            && shown.bottom() <= window->contentItem()->height();
    };
    QTRY_VERIFY2(whole(),
        qPrintable(QStringLiteral("%1 px of lines in a window of %2 px")
                       .arg(list->property("contentHeight").toReal())
                       .arg(window->height())));
    QVERIFY(!findItem(window->contentItem(), QStringLiteral("blfScrollBar"))->property("overflows").toBool());

    // Not left to cleanup, because the shrinking that follows is part of what is tested.
    QVERIFY(lines()->setLineState(line(QStringLiteral("priya.raman")), IContact::BlfAvailable));
    QTRY_COMPARE(window->height(), before);
}

// The window's frame, its border included, stays inside: a screen 1600 wide whose available area
// ends above row 930.
void TestTeamTelephonyRoad::theFrameStaysWholeOnTheScreen_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("kept");
    QTest::newRow("inside") << QRect(100, 100, 252, 221) << QPoint(100, 100);
    // The frame ends at 712 + 221 = 933, which is 3 past 930, so its top moves up to 709. The next
    // row ends at exactly 930 and stays where it is.
    QTest::newRow("the border's 3 px below the bottom") << QRect(100, 712, 252, 221) << QPoint(100, 709);
    QTest::newRow("ending on the bottom") << QRect(100, 709, 252, 221) << QPoint(100, 709);
    // 1400 + 252 = 1652 is 52 past the width of 1600, so the left edge moves to 1348; the height
    // is left alone.
    QTest::newRow("past the right edge") << QRect(1400, 100, 252, 221) << QPoint(1348, 100);
    // Here the left edge itself is outside, and -10 becomes 0.
    QTest::newRow("left of the screen") << QRect(-10, 100, 252, 221) << QPoint(0, 100);
}

void TestTeamTelephonyRoad::theFrameStaysWholeOnTheScreen()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, kept);
    // The screen's size is passed in, so the result doesn't depend on the screen the test runs on.
    QCOMPARE(QML::BlfWindow::keptInside(frame, 1600, 930), kept);
}

void TestTeamTelephonyRoad::theLinesMenuPicksUpARingingCall()
{
    const QString hannah = address(QStringLiteral("hannah.lindqvist"));
    QVERIFY(lines()->setLineState(line(QStringLiteral("priya.raman")), IContact::BlfIncomingCall, hannah));
    QQuickItem* row = rowOf(QStringLiteral("Priya Raman"));
    QVERIFY(row);
    // The row's own pick-up button tells that the ring has reached the window; the menu is opened
    // after that, so that it is asked for on a ringing row.
    QTRY_VERIFY(findItem(row, QStringLiteral("blfPickUp"))->isVisible());

    QObject* menu = openLineMenu(row);
    QVERIFY(menu);
    const QStringList texts = drawnTexts(menu);
    QVERIFY2(texts.contains(QStringLiteral("Answer Call")), qPrintable(texts.join(QLatin1Char('|'))));
    // bob has no desk phone to take the call at.
    QVERIFY2(!texts.contains(QStringLiteral("Answer Call from Phone")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Answer Call")));

    // Hannah rang Priya's line, so a connected session under Hannah's address shows that her call
    // was taken over, not that bob called Priya.
    QVERIFY(connectedCallWith(hannah));
    // Checked without a wait: by the time the call is connected the line must be free.
    QCOMPARE(line(QStringLiteral("priya.raman"))->blfState(), IContact::BlfAvailable);
    // A popup left open would take the clicks of the next test.
    QVERIFY(TestSupport::closeMenus());
}

// Opened with the menu key on the selected line.
void TestTeamTelephonyRoad::theLinesMenuOffersNoPickUpForAQuietLine()
{
    QQuickItem* row = rowOf(QStringLiteral("Ines Carvalho"));
    QObject* menu = openLineMenu(row, MenuKey);
    QVERIFY(menu);
    const QStringList texts = drawnTexts(menu);
    QVERIFY2(texts.contains(QStringLiteral("Call")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(!texts.contains(QStringLiteral("Answer Call")), qPrintable(texts.join(QLatin1Char('|'))));

    // A call from the line's menu goes to the person, not through the pick-up code.
    QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Call")));
    // Exactly one, since cleanup left none.
    QTRY_COMPARE(comms()->sessions().size(), 1);
    QCOMPARE(comms()->sessions().first()->address(), address(QStringLiteral("ines.carvalho")));
    QVERIFY(TestSupport::closeMenus());
}

// The lines are given by address and not by the name of their row: the directory has named Carla's
// row by now.
void TestTeamTelephonyRoad::aLinesMenuShowsWhatFitsTheLine_data()
{
    QTest::addColumn<QString>("lineAddress");
    QTest::addColumn<bool>("ringing");
    QTest::addColumn<QStringList>("entries");

    // The whole list is compared, so the order counts as much as the entries, and a disabled one
    // fails because of its brackets.
    const QStringList contact{QStringLiteral("Call"), QStringLiteral("Chat"), QStringLiteral("Video Call"),
        QStringLiteral("View Profile"), QStringLiteral("Edit Profile")};
    QTest::newRow("quiet line of a contact") << address(QStringLiteral("ines.carvalho")) << false << contact;
    // The pick-up comes after the commands every contact menu offers.
    QTest::newRow("ringing line of a contact")
        << address(QStringLiteral("ines.carvalho")) << true << contact + QStringList{QStringLiteral("Answer Call")};
    // Known by number: nobody to chat with, and a person to add rather than a card to edit.
    QTest::newRow("line of someone outside the contacts")
        << KCarlasLine << false
        << QStringList{QStringLiteral("Call"), QStringLiteral("Video Call"), QStringLiteral("View Profile"),
               QStringLiteral("New Contact")};
}

void TestTeamTelephonyRoad::aLinesMenuShowsWhatFitsTheLine()
{
    QFETCH(QString, lineAddress);
    QFETCH(bool, ringing);
    QFETCH(QStringList, entries);
    IContact* contact = lines()->findLine(lineAddress);
    QVERIFY(contact);
    const IContact::BlfState before = contact->blfState();
    // A failed QVERIFY returns from the function at once, so the old state is put back by a guard
    // that runs on each way out. cleanup wouldn't do it, as it resets Priya's line alone.
    const auto restore = qScopeGuard([contact, before] { lines()->setLineState(contact, before); });
    if (ringing)
        QVERIFY(lines()->setLineState(contact, IContact::BlfIncomingCall, address(QStringLiteral("hannah.lindqvist"))));

    QObject* menu = openLineMenu(rowOfLine(contact));
    QVERIFY(menu);
    const QStringList shown = drawnTexts(menu);
    // Prints the whole menu on a failure, which tells more than the first differing entry.
    QVERIFY2(shown == entries, qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(TestSupport::closeMenus());
}

void TestTeamTelephonyRoad::everyEntryOfALinesMenuActs_data()
{
    QTest::addColumn<QString>("lineAddress");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("effect");

    const QString ines = address(QStringLiteral("ines.carvalho"));
    QTest::newRow("call a contact") << ines << QStringLiteral("Call") << int(CallsTheLine);
    QTest::newRow("chat with a contact") << ines << QStringLiteral("Chat") << int(ChatsWithTheLine);
    QTest::newRow("video call a contact") << ines << QStringLiteral("Video Call") << int(VideoCallsTheLine);
    QTest::newRow("a contact's profile") << ines << QStringLiteral("View Profile") << int(ShowsTheCard);
    QTest::newRow("edit a contact's profile") << ines << QStringLiteral("Edit Profile") << int(EditsTheCard);
    QTest::newRow("call a number") << KCarlasLine << QStringLiteral("Call") << int(CallsTheLine);
    QTest::newRow("video call a number") << KCarlasLine << QStringLiteral("Video Call") << int(VideoCallsTheLine);
    // The same entry as for Ines, with another effect: a person outside the contacts has no card
    // to view, so the card opens for adding.
    QTest::newRow("a number's profile") << KCarlasLine << QStringLiteral("View Profile") << int(OffersToAddTheLine);
    QTest::newRow("add a number") << KCarlasLine << QStringLiteral("New Contact") << int(StoresTheLine);
}

// Each entry of the tables above reaches the person on the line: a call, a chat or the card.
void TestTeamTelephonyRoad::everyEntryOfALinesMenuActs()
{
    QFETCH(QString, lineAddress);
    QFETCH(QString, entry);
    QFETCH(int, effect);
    IContact* contact = lines()->findLine(lineAddress);
    QVERIFY(contact);
    // A chat and a call may use different addresses of the same person; a session under either one
    // has reached the right person.
    const QStringList addresses{contact->imAddress(), contact->callableAddress()};
    const int before = comms()->sessions().size();

    QObject* menu = openLineMenu(rowOfLine(contact));
    QVERIFY(menu);
    QVERIFY(TestSupport::Road::clickDrawnEntry(menu, entry));
    // Adding a contact is checked in the contacts, and handled before the wait for a new session
    // below.
    if (effect == StoresTheLine) {
        Orq::Contacts::Contacts* store = app()->currentSession()->contactsManager().data();
        QTRY_VERIFY(store->getSimilarContact(contact, false));
        const IContact* stored = store->getSimilarContact(contact, false);
        // The contact must carry the line's name into the store.
        QCOMPARE(stored->name(), contact->name());
        // Taken out again, so that Carla stays outside the contacts for whatever runs next.
        store->removeContact(stored->getId());
        QVERIFY(TestSupport::closeMenus());
        return;
    }
    QVERIFY(QTest::qWaitFor([before] { return comms()->sessions().size() > before; }));
    // The new session is expected at the end of the list, which the wait above has seen grow.
    Orq::Controllers::CommunicationSession* session = comms()->sessions().constLast();
    QVERIFY2(addresses.contains(session->address()), qPrintable(session->address()));

    using Orq::Controllers::CommunicationSession;
    switch (MenuEffect(effect)) {
    case CallsTheLine:
    case VideoCallsTheLine:
        QVERIFY(session->getCall());
        // One check for both kinds of call: "Call" must give a call without video and "Video Call"
        // one with it.
        QCOMPARE(session->getCall()->isVideo(), effect == VideoCallsTheLine);
        break;
    case ChatsWithTheLine:
        // The state is a set of flags, so the chat flag is tested by itself and others may be set
        // too.
        QVERIFY(session->getState() & CommunicationSession::Chat);
        break;
    case ShowsTheCard:
    case EditsTheCard:
    case OffersToAddTheLine: {
        // Opening a card must not start a call.
        QVERIFY(!session->getCall());
        Utils::CommunicationSessionUiData* uiData = nullptr;
        // The UI data may follow the session later; the lambda stores what it finds, so the
        // pointer is set once the wait succeeds.
        QVERIFY(QTest::qWaitFor([&uiData, session] {
            return (uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session));
        }));
        auto* card = qobject_cast<Utils::ContactCardData*>(uiData->property("contactCardData").value<QObject*>());
        QVERIFY(card);
        // ShowsTheCard expects ViewMode, EditsTheCard EditMode, and the one case left,
        // OffersToAddTheLine, AddMode.
        const Orq::Utils::ContactCardModes::Mode mode = effect == ShowsTheCard ? Orq::Utils::ContactCardModes::ViewMode
            : effect == EditsTheCard                                           ? Orq::Utils::ContactCardModes::EditMode
                                                                               : Orq::Utils::ContactCardModes::AddMode;
        QTRY_COMPARE(card->getMode(), mode);
        break;
    }
    // Has returned above; the label keeps the switch complete for the enum.
    case StoresTheLine:
        break;
    }
    QVERIFY(TestSupport::closeMenus());
}

void TestTeamTelephonyRoad::aRingingLineRingsAndShowsItsCaller()
{
    // A spy records just what is emitted after it is made, so it comes before the line rings.
    QSignalSpy played(sounds(), &SoundHandler::played);
    QVERIFY(lines()->setLineState(
        line(QStringLiteral("priya.raman")), IContact::BlfIncomingCall, address(QStringLiteral("hannah.lindqvist"))));

    QVERIFY(QTest::qWaitFor([&played] { return !played.isEmpty(); }));
    QCOMPARE(played.first().at(0).toString(), KRingerFile);
    QQuickItem* row = rowOf(QStringLiteral("Priya Raman"));
    QVERIFY(row);
    // Hannah is known by name, so the name stands here, where Kwame's unknown caller was shown by
    // number.
    QTRY_COMPARE(textIn(row, QStringLiteral("blfCaller")), QStringLiteral("Hannah Lindqvist is calling"));
    QVERIFY(findItem(row, QStringLiteral("blfRingingWash"))->isVisible());
    QVERIFY(findItem(row, QStringLiteral("blfPickUp"))->isVisible());
    // The text for screen readers names both ends, the caller and the line being called.
    QVERIFY(
        blfWindow()->ringingAccessibleText().contains(QStringLiteral("Hannah Lindqvist is calling to Priya Raman")));
}

void TestTeamTelephonyRoad::aLineStaysQuietWhileTheUsersOwnCallRings()
{
    QSignalSpy played(sounds(), &SoundHandler::played);
    QVERIFY(comms()->simulateIncomingCall(address(QStringLiteral("rafael.moreno"))));
    // Bob's own ring must be heard before the line starts, otherwise there would be nothing to
    // keep the line quiet. The spy is then cleared, so what it holds afterwards was played with
    // the line ringing or later.
    QVERIFY(QTest::qWaitFor([&played] { return !played.isEmpty(); }));
    QVERIFY(played.first().at(0).toString() != KRingerFile);
    played.clear();

    QVERIFY(lines()->setLineState(
        line(QStringLiteral("priya.raman")), IContact::BlfIncomingCall, address(QStringLiteral("hannah.lindqvist"))));
    // Waits until the window shows the caller. Without that the loop below could pass merely
    // because the ring hadn't reached the window yet.
    QTRY_COMPARE(textIn(rowOf(QStringLiteral("Priya Raman")), QStringLiteral("blfCaller")),
        QStringLiteral("Hannah Lindqvist is calling"));
    for (const QList<QVariant>& play : qAsConst(played))
        QVERIFY(play.at(0).toString() != KRingerFile);

    // Once the user's own call stops ringing, the line that still rings is heard.
    comms()->endAllSessions();
    // The loop above found no line ring so far, so a match here was played after it. Other sounds
    // may come in between, hence the search through the whole list.
    QVERIFY(QTest::qWaitFor([&played] {
        return std::any_of(played.cbegin(), played.cend(),
            [](const QList<QVariant>& play) { return play.at(0).toString() == KRingerFile; });
    }));
}

void TestTeamTelephonyRoad::theUserPicksUpTheCallFromTheWindow()
{
    const QString hannah = address(QStringLiteral("hannah.lindqvist"));
    QVERIFY(lines()->setLineState(line(QStringLiteral("priya.raman")), IContact::BlfIncomingCall, hannah));
    QQuickItem* row = rowOf(QStringLiteral("Priya Raman"));
    // The button is there before the line rings, just hidden, so its pointer can be taken first
    // and waited on.
    QQuickItem* pickUp = findItem(row, QStringLiteral("blfPickUp"));
    QVERIFY(QTest::qWaitFor([pickUp] { return pickUp->isVisible(); }));

    QVERIFY(click(blfWindow(), pickUp));

    // The caller's call comes to the user, connected, and the colleague's line is free again.
    QPointer<Orq::Controllers::CommunicationSession> session;
    // Split from the wait for the connection below, so a failure tells whether the call never came
    // or came and never connected.
    QVERIFY(QTest::qWaitFor([&session, &hannah] {
        for (Orq::Controllers::CommunicationSession* each : comms()->sessions()) {
            if (each->address() == hannah && each->getCall())
                session = each;
        }
        return session != nullptr;
    }));
    QVERIFY(QTest::qWaitFor([&session] {
        const Utils::CommunicationSessionUiData* uiData
            = session ? TestSupport::Demo::commsManager()->getCommsSessionUiData(session) : nullptr;
        return uiData && uiData->isConnected();
    }));
    QCOMPARE(line(QStringLiteral("priya.raman"))->blfState(), IContact::BlfAvailable);
    QTRY_VERIFY(!findItem(rowOf(QStringLiteral("Priya Raman")), QStringLiteral("blfPickUp"))->isVisible());
    // The caller is gone from the controller too, not merely hidden in the row.
    QVERIFY(lines()->getBlfRemoteCallerName(line(QStringLiteral("priya.raman"))->getId()).isEmpty());
}

void TestTeamTelephonyRoad::theRingStopsWhenTheLineStopsRinging()
{
    QSignalSpy played(sounds(), &SoundHandler::played);
    QSignalSpy stopped(sounds(), &SoundHandler::stopped);
    IContact* priya = line(QStringLiteral("priya.raman"));
    QVERIFY(lines()->setLineState(priya, IContact::BlfIncomingCall, address(QStringLiteral("hannah.lindqvist"))));
    QVERIFY(QTest::qWaitFor([&played] { return !played.isEmpty(); }));
    // Drops stops recorded up to now, so that the one found below belongs to the end of this ring.
    stopped.clear();

    // The colleague takes the call: the line goes from ringing to busy without becoming available
    // in between.
    QVERIFY(lines()->setLineState(priya, IContact::BlfBusyInCall));
    QVERIFY(QTest::qWaitFor([&stopped] {
        return std::any_of(stopped.cbegin(), stopped.cend(),
            [](const QList<QVariant>& stop) { return stop.at(0).toString() == KRingerFile; });
    }));
    QQuickItem* row = rowOf(QStringLiteral("Priya Raman"));
    // The row follows the state with a delay, so the first check waits; the caller and the lamp
    // are then read at once.
    QTRY_VERIFY(!findItem(row, QStringLiteral("blfRingingWash"))->isVisible());
    QCOMPARE(textIn(row, QStringLiteral("blfCaller")), QString());
    QVERIFY(findItem(row, QStringLiteral("blfLamp"))
                ->property("source")
                .toUrl()
                .toString()
                .endsWith(QStringLiteral("blf_incall.png")));
}

void TestTeamTelephonyRoad::aHiddenWindowOpensWhileALineRings()
{
    Keys::set(app()->currentSession(), Keys::KShowWindow, false);
    // Writing the preference is followed by this call, which makes the open window act on it.
    blfWindow()->preferencesChanged();
    QTRY_VERIFY(!blfWindow()->isVisible());

    IContact* priya = line(QStringLiteral("priya.raman"));
    QVERIFY(lines()->setLineState(priya, IContact::BlfIncomingCall, address(QStringLiteral("hannah.lindqvist"))));
    QTRY_VERIFY(blfWindow()->isVisible());

    // Opened by the ring, it goes again when no line rings.
    QVERIFY(lines()->setLineState(line(QStringLiteral("kwame.asante")), IContact::BlfBusyInCall));
    // Kwame's line has been ringing since sign-in and was set busy first, so Priya's is the last
    // to stop. The order leaves no ringing line that could keep the window open. Kwame's line
    // stays busy for the tests that follow.
    QVERIFY(lines()->setLineState(priya, IContact::BlfAvailable));
    QTRY_VERIFY(!blfWindow()->isVisible());
}

void TestTeamTelephonyRoad::aRunningCallDroppedOnALineGoesThereOnceTheUserAgrees()
{
    comms()->setPeerAnswerDelay(-1);
    // The session may end with the transfer, so it is held by a QPointer and checked again before
    // its target is read.
    const QPointer<Orq::Controllers::CommunicationSession> session
        = TestSupport::Road::answeredCall(QStringLiteral("rafael.moreno"));
    QVERIFY(session);
    // A drop carries contact ids as text, separated by commas when several items are dragged.
    const QString id = QString::number(session->getContact()->getId());
    auto* handler = blfWindow()->findChild<Utils::BlfContactsDragDropHandler*>();
    QVERIFY(handler);
    IContact* priya = line(QStringLiteral("priya.raman"));

    // One running call goes to a line; several items, or no call, do not.
    QVERIFY(handler->checkDropAllowed(priya, id));
    // The id given twice, as "7,7" would be for 7, makes two items, and that is refused even
    // though each is the running call.
    QVERIFY(!handler->checkDropAllowed(priya, id + QStringLiteral(",") + id));
    // Priya's own id is a valid contact, but one without a running call.
    QVERIFY(!handler->checkDropAllowed(priya, QString::number(priya->getId())));
    QVERIFY(!handler->checkDropAllowed(nullptr, id));

    handler->handleDrop(priya, id);
    // handleDrop returns with the question still open, so nothing is transferred until the button
    // is clicked. The QPointer shows later that the box has been destroyed.
    QPointer<Dialogs::MessageWindow> box = handler->question();
    QVERIFY(box);
    QPushButton* transfer = nullptr;
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Transfer"))
            transfer = button;
    }
    QVERIFY(transfer);
    QTest::mouseClick(transfer, Qt::LeftButton);

    // Should the session be gone already, an empty string is compared instead of reading through a
    // null pointer.
    QTRY_COMPARE(session ? session->lastTransferTarget() : QString(), QStringLiteral("2101"));
    QTRY_VERIFY(!box);
}

namespace {

// Looks through the application's top-level widgets, since the dialog is a widget and no item of
// the QML window. Hidden dialogs are skipped, as one that was answered may exist a while longer.
QList<Dialogs::TeamTelephonyCloseDialog*> closeDialogs()
{
    QList<Dialogs::TeamTelephonyCloseDialog*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<Dialogs::TeamTelephonyCloseDialog*>(widget);
        if (dialog && dialog->isVisible())
            shown << dialog;
    }
    return shown;
}

// Finds the button by its object name, independent of its label; null if there is none.
QAbstractButton* buttonOf(QWidget* dialog, const char* name)
{
    return dialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
}

} // namespace

void TestTeamTelephonyRoad::closingTheWindowAsksFirstUnlessTheUserSaidNotTo()
{
    Orq::Sessions::SessionManagerBase* session = app()->currentSession();
    // Set explicitly, so the test doesn't depend on what the preference held before.
    Keys::set(session, Keys::KConfirmClose, true);
    // Closing is meant to hide the window, not destroy it; the QPointer would turn null if it were
    // destroyed.
    const QPointer<QML::BlfWindow> window = blfWindow();

    // A second close while the question is open brings the same question back.
    window->close();
    QTRY_COMPARE(closeDialogs().size(), 1);
    const QPointer<Dialogs::TeamTelephonyCloseDialog> dialog = closeDialogs().first();
    window->close();
    // Compares the dialogs themselves, so a new dialog in place of the old one would fail as well
    // as a second one beside it.
    QCOMPARE(closeDialogs(), QList<Dialogs::TeamTelephonyCloseDialog*>{dialog.data()});
    QVERIFY(window && window->isVisible());

    // "No" keeps the window and the question for next time.
    QTest::mouseClick(buttonOf(dialog, "noButton"), Qt::LeftButton);
    QTRY_VERIFY(closeDialogs().isEmpty());
    QVERIFY(window && window->isVisible());
    QVERIFY(Keys::isOn(session, Keys::KConfirmClose));

    // "Yes" without "Always ask" hides the window, and the next close asks nothing.
    window->close();
    QTRY_COMPARE(closeDialogs().size(), 1);
    QWidget* asked = closeDialogs().first();
    // Unticked before "Yes" is clicked, because the answer is what stores both preferences checked
    // below.
    buttonOf(asked, "alwaysAskCheckBox")->setChecked(false);
    QTest::mouseClick(buttonOf(asked, "yesButton"), Qt::LeftButton);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(!Keys::isOn(session, Keys::KShowWindow));
    QVERIFY(!Keys::isOn(session, Keys::KConfirmClose));

    // Shown directly, without the preference, just to have a visible window for the close that
    // must not ask.
    window->show();
    window->close();
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(closeDialogs().isEmpty());
    QVERIFY(window);
    // cleanup doesn't touch this preference, so it is turned on again here.
    Keys::set(session, Keys::KConfirmClose, true);
}

void TestTeamTelephonyRoad::theWindowMenuBringsAHiddenWindowBack()
{
    Orq::Sessions::SessionManagerBase* session = app()->currentSession();
    Keys::set(session, Keys::KShowWindow, false);
    blfWindow()->preferencesChanged();
    QTRY_VERIFY(!blfWindow()->isVisible());

    QML::MainWindow* main = app()->getMainWindow();
    // Wide enough for the Window menu to stand in the bar rather than behind its overflow.
    main->resize(1000, main->height());
    main->show();
    main->requestActivate();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // The entry is taken from the main window's own menu bar, so that the click further down goes
    // through the bar as a user's would.
    auto* top
        = qobject_cast<Utils::Menu::MenuItem*>(main->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EWindow));
    QVERIFY(top);
    // Searched by the text in the model, where the mnemonic mark is still present, unlike in
    // drawnTexts.
    Utils::Menu::MenuItem* entry = TestSupport::findShown(
        top->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Team Telephony"));
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());

    QVERIFY(TestSupport::clickBarEntry(main, entry));
    QTRY_VERIFY(blfWindow()->isVisible());
    // The entry must write the preference as well as show the window; otherwise the next
    // preferencesChanged would hide it again.
    QVERIFY(Keys::isOn(session, Keys::KShowWindow));
}

// Supplies the main function for the class. The moc file is included after it because a Q_OBJECT
// class declared in a .cpp needs its generated code in the same file.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestTeamTelephonyRoad)
#include "tst_teamtelephonyroad.moc"
