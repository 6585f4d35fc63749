// End to end: an events line makes the service refuse the user's next changes of a call service,
// and the preferences page shows the service's reason under the item until a change goes through.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/preferencesroad.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/sceneturns.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/MorvessantAnywhereController.h>
#include <Orq/Controllers/SimultaneousRingController.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Services/CallSettingsHandler.h>

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QRectF>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::Settings::SettingsItemTextId;
using Utils::Settings::SettingsPageType;

namespace RefusedRequestsRoad {

QQuickItem* root()
{
    return qobject_cast<QQuickItem*>(mainWindow()->rootObject());
}

// The shown control of that kind for the settings item.
QQuickItem* itemControl(const QString& name, int id)
{
    // The same control name occurs on many settings items, so the name alone is not enough: the
    // item's settingsTextId picks the right one, and the visibility check drops those on pages not
    // shown. An item without that property reads as 0.
    QList<QQuickItem*> found;
    TestSupport::collect(root(), name, found);
    for (QQuickItem* candidate : qAsConst(found)) {
        if (candidate->isVisible() && candidate->property("settingsTextId").toInt() == id)
            return candidate;
    }
    return nullptr;
}

// Polls itemControl until the control shows or the default wait of QTest runs out, then gives
// null. The test asks again for each step instead of keeping the pointer, so it works with
// whatever item the page shows at that moment.
QQuickItem* shownItem(const QString& name, int id)
{
    QQuickItem* found = nullptr;
    return QTest::qWaitFor([&] { return (found = itemControl(name, id)) != nullptr; }) ? found : nullptr;
}

// The error text shown under the item; empty while none shows.
QString refusalShown(int id)
{
    // An absent error item and an empty text give the same answer, so a comparison with QString()
    // means that no error can be read for this id.
    QQuickItem* error = itemControl(QStringLiteral("settingsErrorText"), id);
    return error ? error->property("text").toString() : QString();
}

// An item scrolled out of view still counts as visible in Qt Quick, so its centre is also tested
// against the scene rectangle of the page. An item cut off at the edge passes while its centre
// lies inside. Without a page the rectangle is empty and contains no point, so the answer is
// false.
bool shownOnPage(QQuickItem* item)
{
    QQuickItem* page = TestSupport::findItem(root(), QStringLiteral("preferencesContent"));
    const QRectF visible = page ? page->mapRectToScene(QRectF(0, 0, page->width(), page->height())) : QRectF();
    return item->isVisible() && visible.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

// A click on the control; one out of sight is reached with Tab first, as a keyboard user reaches it.
bool click(QQuickItem* item)
{
    // Null is accepted and gives false, so callers can pass the result of shownItem straight in.
    if (!item || !TestSupport::nextFrame(mainWindow()))
        return false;
    // Each Tab gets a frame of its own, so that the page can move to the newly focused control
    // before its position is read again. The limit of 60 ends the loop for a control that Tab
    // never brings into view; the click is then tried all the same.
    for (int step = 0; step < 60 && !shownOnPage(item); ++step) {
        QTest::keyClick(mainWindow(), Qt::Key_Tab);
        if (!TestSupport::nextFrame(mainWindow()))
            return false;
    }
    return TestSupport::click(mainWindow(), item);
}

// Opens the preferences from the menu bar and chooses the page in the page list.
bool openPage(SettingsPageType::Value type)
{
    return TestSupport::Preferences::openFromMenu() && TestSupport::Preferences::choosePage(type);
}

// No request of the call services waits for the server: no busy veil lies over the page.
bool serverDone()
{
    // Needs a signed-in session, as the session is used without a check. The conditions are read
    // afresh on each poll, and a request that never ends gives false when the wait runs out.
    return QTest::qWaitFor([] {
        Orq::Sessions::SessionManagerBase* session = app()->currentSession();
        Orq::Services::CallSettingsHandler* handler = session->getCallSettingsHandler();
        // Walks the numeric range of the enum, so it covers a service only if its value lies
        // between DoNotDisturb and AutomaticCallback. A type without an object is passed over and
        // does not hold up the wait.
        for (int type = Orq::Services::CallSettingsObject::DoNotDisturb;
             type <= Orq::Services::CallSettingsObject::AutomaticCallback; ++type) {
            const Orq::Services::CallSettingsObject* object = handler->getCallSettingsObject(type);
            if (object && !object->getDone())
                return false;
        }
        // These two services report through controllers of their own, so they are asked in
        // addition to the objects of the loop.
        return Orq::Controllers::SimultaneousRingController::ofSession(session)->isDone()
            && Orq::Controllers::MorvessantAnywhereController::ofSession(session)->isDone();
    });
}

// The shown controls of that name for the item, in the order of the page.
QList<QQuickItem*> itemControls(const QString& name, int id)
{
    QList<QQuickItem*> found;
    TestSupport::collect(root(), name, found);
    QList<QQuickItem*> shown;
    for (QQuickItem* candidate : qAsConst(found)) {
        if (candidate->isVisible() && candidate->property("settingsTextId").toInt() == id)
            shown << candidate;
    }
    // The order of the item tree need not be the order on screen, so the top edges in the scene
    // decide. Controls at the same height keep the order in which they were collected.
    std::stable_sort(shown.begin(), shown.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
    return shown;
}

// The row counts in the filtered list, not in the whole timeline. A row that does not exist yet
// gives null, which lets the caller wait until the list has filled.
Orq::Models::TimelineEntry* voicemailAt(int row)
{
    return qobject_cast<Orq::Models::TimelineEntry*>(
        mainWindow()->proxyTimelineModel()->index(row, 0).data(Orq::Models::TimelineEntryRole).value<QObject*>());
}

// The history list's row item, once the list shows it.
QQuickItem* historyRow(int row)
{
    QQuickItem* list = TestSupport::Road::item(QStringLiteral("historyView"));
    QQuickItem* found = nullptr;
    const bool shown = list && QTest::qWaitFor([&] {
        // The list view creates items only around its visible part, so the row is scrolled in
        // first; mode 0 puts it at the beginning of the view. Both calls are repeated on each
        // poll, and the height check holds out until the item has been laid out.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
        return found && found->height() > 0;
    });
    return shown ? found : nullptr;
}

// A click on the row, left of its call button.
void clickRow(QQuickItem* row, Qt::MouseButton button)
{
    // In a row 300 wide and 60 high the point is (100, 30), mapped to the scene because the mouse
    // event goes to the window.
    QTest::mouseClick(
        mainWindow(), button, Qt::NoModifier, row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint());
}

} // namespace RefusedRequestsRoad

using namespace RefusedRequestsRoad;

// One sign-in and one main window serve all the tests, so a setting changed by one data row stays
// changed for the next. The tests therefore read the state they start from, and each change test
// uses up its own refusals before it ends. The usual course is to bring the page to rest, play the
// events line, act as the user would, and compare what shows with what was there before.
class TestRefusedRequestsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    // A member, so that the directory lasts as long as the test object and is removed with it.
    QTemporaryDir m_Events;

private slots:
    void initTestCase()
    {
        // The events file is in place before the sign-in, so the session does not start without
        // it.
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Demo::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void refusedChangeShowsTheServiceError_data()
    {
        // The values of each row must follow in the order of these columns and have their types;
        // Qt Test checks the type, hence the int() around the enum values below.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        // A switch the user opens first (-1: none), the control clicked and the item of the error.
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("errorId");
        QTest::addColumn<QString>("code");
        // How many clicks in a row the line refuses; the next one goes through.
        QTest::addColumn<int>("refused");

        const int incoming = SettingsPageType::IncomingCalls;
        const int outgoing = SettingsPageType::OutgoingCalls;
        const int forwarding = SettingsItemTextId::CallForwarding;
        const QString toggle = QStringLiteral("settingsSwitch");
        const QString check = QStringLiteral("forwardingCheckBox");
        // The number at the end of the line is the code expected back in the error text. With no
        // count after it, one click is refused and the second goes through.
        QTest::newRow("do not disturb") << incoming << "0 refuse donotdisturb 4711" << -1 << toggle
                                        << int(SettingsItemTextId::DoNotDisturb)
                                        << int(SettingsItemTextId::DoNotDisturb) << "4711" << 1;
        // The 2 after the code is the count: clicks one and two are refused, the third goes
        // through.
        QTest::newRow("anonymous call rejection, twice")
            << incoming << "0 refuse anonymousrejection 4712 2" << -1 << toggle
            << int(SettingsItemTextId::AnonymousCallRejection) << int(SettingsItemTextId::AnonymousCallRejection)
            << "4712" << 2;
        // The line names no code, so the error is expected to carry 503.
        QTest::newRow("call waiting, the default code")
            << incoming << "0 refuse callwaiting" << -1 << toggle << int(SettingsItemTextId::CallWaiting)
            << int(SettingsItemTextId::CallWaiting) << "503" << 1;
        QTest::newRow("remote office") << incoming << "0 refuse remoteoffice 4713" << -1 << toggle
                                       << int(SettingsItemTextId::RemoteOffice) << int(SettingsItemTextId::RemoteOffice)
                                       << "4713" << 1;
        // The forwarding rows name a group: its switch must be on before their check boxes can be
        // used.
        QTest::newRow("forwarding always") << incoming << "0 refuse forwardalways 4714" << forwarding << check
                                           << int(SettingsItemTextId::CallForwardingAlways)
                                           << int(SettingsItemTextId::CallForwardingAlways) << "4714" << 1;
        QTest::newRow("forwarding when busy") << incoming << "0 refuse forwardbusy 4715" << forwarding << check
                                              << int(SettingsItemTextId::CallForwardingWhenBusy)
                                              << int(SettingsItemTextId::CallForwardingWhenBusy) << "4715" << 1;
        QTest::newRow("forwarding when no answer")
            << incoming << "0 refuse forwardnoanswer 4716" << forwarding << check
            << int(SettingsItemTextId::CallForwardingWhenUnaswered)
            << int(SettingsItemTextId::CallForwardingWhenUnaswered) << "4716" << 1;
        QTest::newRow("forwarding when not reachable")
            << incoming << "0 refuse forwardunreachable 4717" << forwarding << check
            << int(SettingsItemTextId::CallForwardingWhenUnreachable)
            << int(SettingsItemTextId::CallForwardingWhenUnreachable) << "4717" << 1;
        // The block's one error shows under its column.
        QTest::newRow("simultaneous ring")
            << incoming << "0 refuse simultaneousring 4718" << -1 << toggle << int(SettingsItemTextId::SimultaneousRing)
            << int(SettingsItemTextId::None) << "4718" << 1;
        QTest::newRow("block my caller id")
            << outgoing << "0 refuse hidenumber 4719" << -1 << toggle << int(SettingsItemTextId::HideNumber)
            << int(SettingsItemTextId::HideNumber) << "4719" << 1;
        QTest::newRow("automatic callback")
            << outgoing << "0 refuse autocallback 4720" << -1 << toggle << int(SettingsItemTextId::AutomaticCallback)
            << int(SettingsItemTextId::AutomaticCallback) << "4720" << 1;
    }

    // The refused change goes back and the service's text and code show under the item; once the
    // refusals are used up the change goes through and the error clears.
    void refusedChangeShowsTheServiceError()
    {
        QFETCH(int, page);
        QFETCH(QString, line);
        QFETCH(int, group);
        QFETCH(QString, control);
        QFETCH(int, id);
        QFETCH(int, errorId);
        QFETCH(QString, code);
        QFETCH(int, refused);
        // Set up before the page opens, so that QML warnings raised while the page is built count
        // as well.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::Value(page)));
        QVERIFY(serverDone());
        if (group >= 0) {
            QQuickItem* opener = shownItem(QStringLiteral("settingsSwitch"), group);
            QVERIFY(opener);
            // Clicked only when off: an earlier row may have left the switch on, and a click would
            // then close the group.
            if (!opener->property("checked").toBool())
                QVERIFY(click(opener));
            QTRY_VERIFY(opener->property("checked").toBool());
        }
        // Starts from a clear item, so that the error seen later cannot be left over from an
        // earlier row.
        QCOMPARE(refusalShown(errorId), QString());
        // Played only after the group is open, so that the refusal meets the change under test and
        // not a change made on the way there.
        QVERIFY(TestSupport::Events::play(line));

        QQuickItem* item = shownItem(control, id);
        QVERIFY(item);
        // Read rather than assumed, as the starting state depends on what ran before. With false
        // and two refusals, the control is back at false after clicks one and two and stands at
        // true after the third.
        const bool before = item->property("checked").toBool();
        for (int i = 0; i < refused; ++i) {
            QVERIFY(serverDone());
            QVERIFY(click(shownItem(control, id)));
            QTRY_VERIFY2(refusalShown(errorId).contains(QStringLiteral("Error Code: ") + code),
                qPrintable(refusalShown(errorId)));
            QVERIFY2(refusalShown(errorId).contains(QStringLiteral("The service refused the request.")),
                qPrintable(refusalShown(errorId)));
            // The old state is compared once the request has ended; until then the control may
            // still show the value the user asked for.
            QVERIFY(serverDone());
            QTRY_COMPARE(shownItem(control, id)->property("checked").toBool(), before);
        }

        QVERIFY(click(shownItem(control, id)));
        // Compared twice: here the click has taken effect, and below, after the server has
        // answered, the new state must still stand. A refusal arriving late would show only in the
        // second check.
        QTRY_COMPARE(shownItem(control, id)->property("checked").toBool(), !before);
        QVERIFY(serverDone());
        QTRY_COMPARE(refusalShown(errorId), QString());
        QCOMPARE(shownItem(control, id)->property("checked").toBool(), !before);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A location the service refuses to add stays out of the list, and the row says why.
    void refusedAnywhereLocation()
    {
        const int id = SettingsItemTextId::MorvessantAnywhereLocation;
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(openPage(SettingsPageType::IncomingCalls));
        QVERIFY(serverDone());
        QQuickItem* opener = shownItem(QStringLiteral("settingsSwitch"), SettingsItemTextId::MorvessantAnywhere);
        QVERIFY(opener);
        if (!opener->property("checked").toBool())
            QVERIFY(click(opener));
        QTRY_VERIFY(opener->property("checked").toBool());
        QVERIFY(serverDone());
        QAbstractItemModel* locations
            = Orq::Controllers::MorvessantAnywhereController::ofSession(app()->currentSession())->getLocations();
        const int rows = locations->rowCount();
        // The page has one field more than there are locations, the last one for a new entry: two
        // locations make three fields. Waiting for this count also ensures that the list taken
        // below is not empty.
        QTRY_COMPARE(itemControls(QStringLiteral("locationNumberField"), id).size(), rows + 1);
        QVERIFY(TestSupport::Events::play(QStringLiteral("0 refuse anywhere 4723")));

        QQuickItem* entry = itemControls(QStringLiteral("locationNumberField"), id).last();
        QVERIFY(click(entry));
        // The focus may sit on a text item inside the field, so a focused descendant counts too.
        // The typing goes to the window, so it must wait until the field has the focus.
        QTRY_VERIFY(entry->hasActiveFocus() || entry->isAncestorOf(mainWindow()->activeFocusItem()));
        TestSupport::retypeAndLeave(mainWindow(), QStringLiteral("+15550177"));
        QTRY_VERIFY2(refusalShown(id).contains(QStringLiteral("Error Code: 4723")), qPrintable(refusalShown(id)));
        QVERIFY(refusalShown(id).contains(QStringLiteral("The service refused the request.")));
        QVERIFY(serverDone());
        // Compared after the request has ended, so that a row added by the answer would be
        // noticed.
        QCOMPARE(locations->rowCount(), rows);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void refusedVoicemailRequestShowsItsBox_data()
    {
        QTest::addColumn<QString>("line");
        // The entry of the first voicemail's row menu, or empty: the Delete key.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("box");

        // These lines carry no code, and the whole text of the box is compared, so a change in its
        // wording fails the test.
        QTest::newRow("delete") << "0 refuse voicemaildelete" << QString()
                                << "Unable to delete selected message(s). Please try again later or contact your "
                                   "administrator.";
        QTest::newRow("mark as new") << "0 refuse voicemailread"
                                     << "Mark as New"
                                     << "Unable to set selected state for message(s). Please try again later or "
                                        "contact your administrator.";
    }

    // The user's request on the first voicemail is refused: its error box shows, the message stays as it was.
    void refusedVoicemailRequestShowsItsBox()
    {
        QFETCH(QString, line);
        QFETCH(QString, entry);
        QFETCH(QString, box);
        mainWindow()->showCallHistory();
        QQuickItem* tab = TestSupport::Road::item(
            QStringLiteral("historyTab") + QString::number(Orq::Models::TimelineFilter::VoiceMail));
        QVERIFY(tab);
        QVERIFY(TestSupport::click(mainWindow(), tab));
        QTRY_COMPARE(mainWindow()->timelineFilterFlag(), int(Orq::Models::TimelineFilter::VoiceMail));
        QTRY_VERIFY(voicemailAt(0));
        // A guarded pointer turns null when the entry is destroyed, so the checks at the end can
        // tell whether the message survived.
        const QPointer<Orq::Models::TimelineEntry> chosen = voicemailAt(0);
        QCOMPARE(chosen->entryType(), int(Orq::Models::TimelineEntry::Voicemail));
        // Viewed first, so that its row menu offers Mark as New.
        chosen->voiceMailRead();
        QTRY_VERIFY(!chosen->hasNewComms());
        // Played after the message has been marked as read, since that step could otherwise use up
        // the refusal meant for the user's request.
        QVERIFY(TestSupport::Events::play(line));

        QQuickItem* row = historyRow(0);
        QVERIFY(row);
        // Created before the action, as a box can open while the key press or click is still being
        // handled.
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes, QDialogButtonBox::Ok});
        if (entry.isEmpty()) {
            clickRow(row, Qt::LeftButton);
            QTest::keyClick(mainWindow(), Qt::Key_Delete);
            QTRY_VERIFY(!answerer.seen().isEmpty());
            QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Deletion"));
        } else {
            clickRow(row, Qt::RightButton);
            QQuickItem* host = TestSupport::Road::item(QStringLiteral("contextMenuHost"));
            QObject* menu = nullptr;
            // The menu is fetched again on each try, since the host may get it only some time
            // after the click. A missing host leaves it null and the check fails when the time is
            // up.
            QTRY_VERIFY((menu = host ? host->property("menu").value<QObject*>() : nullptr)
                && menu->property("__popupVisible").toBool());
            QVERIFY(TestSupport::Road::clickDrawnEntry(menu, entry));
        }
        // For a deletion the list already holds the confirmation, so the test waits for the text
        // of the last box and not just for any box. The emptiness check comes first because last()
        // needs an element.
        QTRY_VERIFY(!answerer.seen().isEmpty() && answerer.seen().last().text == box);
        QCOMPARE(answerer.seen().last().title, QStringLiteral("Action failed"));
        // The pointer is tested before it is used. The message must still belong to the session's
        // timeline and still be read, so neither a deletion nor a change to new has remained.
        QVERIFY(chosen);
        QVERIFY(app()->currentSession()->timelineData()->contains(chosen.data()));
        QVERIFY(!chosen->hasNewComms());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestRefusedRequestsRoad)
#include "tst_refusedrequestsroad.moc"
