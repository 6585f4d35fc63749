// The main window's views and dialing as a signed-in user meets them: a typed number is matched
// to the contacts by their numbers and offered for a call, Return dials what was typed, the
// global dialling shortcut keeps a SIP address whole, the options have a way back, and the left
// pane marks the view shown.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/Utils/PhoneNumberParser.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QMetaObject>
#include <QPointF>
#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

using Orq::Utils::PhoneNumberParser;
using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// The view is read from the state of the QML item, and an item that can't be found gives an empty
// string, so a comparison with a view name fails instead of crashing on a null pointer.
QString activeView()
{
    QQuickItem* view = item(QStringLiteral("activeView"));
    return view ? view->state() : QString();
}

// Lists the addresses of the calls still running, in the session list's order. Tests compare the
// whole list, so a second call started by mistake fails them just as a wrong address does.
QStringList calledAddresses()
{
    QStringList addresses;
    for (Orq::Controllers::CommunicationSession* session : comms()->sessions()) {
        // A session that has ended may still be in the list. Counting it would keep endCalls()
        // waiting and would carry one test's call into the next comparison.
        if (!session->hasEnded())
            addresses << session->address();
    }
    return addresses;
}

// The names of the contacts the contact list shows, group headers aside.
QStringList listedNames()
{
    const QAbstractItemModel* model = mainWindow()->contactModel();
    // roleNames() maps role numbers to names, so key() looks the number up by name. This keeps the
    // test free of the model's role constants; -1 stands for a name the model doesn't have.
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    const int nameRole = model->roleNames().key("displayName", -1);
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (!index.data(headerRole).toBool())
            names << index.data(nameRole).toString();
    }
    return names;
}

// Finds the first entry with this visible text, or returns nullptr. The ampersands that mark
// keyboard mnemonics are removed from a copy, so "&Options..." matches "Options...". The menu
// itself must not be null.
MenuItem* entryNamed(MenuModel* menu, const QString& text)
{
    for (MenuItem* entry : menu->getItems()) {
        if (QString(entry->getText()).remove(QLatin1Char('&')) == text)
            return entry;
    }
    return nullptr;
}

// A click in the middle of the item. The left area's drop target lies over its items without
// taking clicks, which TestSupport::click takes for an item in the way.
void clickCentre(QQuickItem* item)
{
    // mouseClick() expects window coordinates, so the item's centre is mapped through the scene
    // first. The item must already be laid out, since its width and height decide where the click
    // lands.
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

// All tests share one signed-in session and one main window, and Qt Test runs the slots in the
// order they are declared. What a test changes therefore stays for the next one unless the test or
// cleanup() undoes it. A failed QVERIFY inside a helper such as typeSearch() returns from that
// helper only; the calling test carries on.
class TestMainViews : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    // Types into the search field with the keyboard, as the user does.
    void typeSearch(const QString& text)
    {
        QQuickItem* field = item(QStringLiteral("searchField"));
        QVERIFY(field);
        clickCentre(field);
        // The named item wraps the actual text input. Keyboard focus goes to the inner input, so
        // that is the one to wait for.
        auto* input = field->property("textInput").value<QQuickItem*>();
        QVERIFY(input);
        // Keys are sent to the window, which passes them to whatever has focus. Typing before the
        // focus has arrived would lose the first characters.
        QTRY_VERIFY(input->hasActiveFocus());
        for (const QChar c : text)
            QTest::keyClick(mainWindow(), c.toLatin1());
    }

    // Waits until the window reports an empty search text, so that the next typed text doesn't
    // join on to the old one.
    void clearSearch()
    {
        mainWindow()->clearSearchField();
        QTRY_VERIFY(mainWindow()->searchText().isEmpty());
    }

    // Ending is complete once no running session is left. Sessions that stay listed after their
    // end don't hold this up, because calledAddresses() leaves them out.
    void endCalls()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(calledAddresses().isEmpty());
    }

    // Opens the options from the menu bar's entry, as the user picks it.
    void openOptionsFromMenu()
    {
        // The cast gives null if the handler returns nothing or another type, and the check below
        // stops the helper before the menu model is used.
        auto* top = qobject_cast<MenuItem*>(
            mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName));
        QVERIFY(top);
        MenuItem* options = entryNamed(top->getMenuModel(), QStringLiteral("Options..."));
        QVERIFY(options);
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), options));
        QTRY_COMPARE(activeView(), QStringLiteral("settingsView"));
    }

private slots:
    // Runs once before the tests; if a check fails here, Qt Test skips them all. Sign-in comes
    // before the window is shown, and the window must be exposed before simulated clicks and keys
    // can be relied on.
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // Runs after every test and every data row, also after a failed one. It closes menus, empties
    // the search, ends calls and returns to the contact list, so each row starts from the same
    // view. The last dialled number and the timeline filter are not reset here.
    void cleanup()
    {
        TestSupport::closeMenus();
        clearSearch();
        endCalls();
        mainWindow()->showContactList();
    }

    // An empty result means the text can't be called. Numbers lose their separators but keep a
    // leading plus, star and hash; addresses stay whole apart from the case of the scheme.
    void callableAddress_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("callable");
        QTest::newRow("digits") << "5550102"
                                << "5550102";
        // Blanks, brackets and the hyphen go and the plus stays: +1, 555, 010 and 2 join to
        // +15550102.
        QTest::newRow("written with separators") << " +1 (555) 010-2 "
                                                 << "+15550102";
        QTest::newRow("slashes and dots") << "030/123.45"
                                          << "03012345";
        QTest::newRow("service code") << "*86#"
                                      << "*86#";
        QTest::newRow("SIP address in capitals") << "SIP:1234@host"
                                                 << "sip:1234@host";
        QTest::newRow("sips address") << "Sips:alice@example.org"
                                      << "sips:alice@example.org";
        QTest::newRow("tel URI") << "TEL:+15550102"
                                 << "tel:+15550102";
        QTest::newRow("IM address") << "bob@demo.quorvandel.example"
                                    << "bob@demo.quorvandel.example";
        // A blank is dropped from a number, but inside an address it makes the whole text
        // uncallable.
        QTest::newRow("address with a blank") << "sip:bob @host"
                                              << "";
        QTest::newRow("name") << "Bob"
                              << "";
        // Digits alone don't make a text callable: the letters rule it out, and 101 is not picked
        // out of it.
        QTest::newRow("name with digits") << "Room 101"
                                          << "";
        QTest::newRow("letters in a number") << "1-800-FLOWERS"
                                             << "";
        QTest::newRow("separators only") << "(-)"
                                         << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void callableAddress()
    {
        QFETCH(QString, typed);
        QFETCH(QString, callable);
        QCOMPARE(PhoneNumberParser::getCallableAddress(typed), callable);
    }

    // Normalizing and validity are separate answers: a text can leave digits behind and still not
    // be a valid number. "12" comes back unchanged yet is invalid.
    void normalizePhoneNumber_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("valid");
        QTest::newRow("international") << "+1 555 0102"
                                       << "+15550102" << true;
        QTest::newRow("brackets and hyphen") << "(030) 1234-56"
                                             << "030123456" << true;
        // A plus after the first digit is dropped from the result, leaving 5551, and the number
        // counts as invalid.
        QTest::newRow("plus only in front") << "555+1"
                                            << "5551" << false;
        // A service code is callable in the test above, yet it is not a valid phone number here.
        // The two checks can't stand in for each other.
        QTest::newRow("service code") << "*86#"
                                      << "*86#" << false;
        QTest::newRow("too short") << "12"
                                   << "12" << false;
        QTest::newRow("name") << "Bob"
                              << "" << false;
    }

    void normalizePhoneNumber()
    {
        QFETCH(QString, number);
        QFETCH(QString, normalized);
        QFETCH(bool, valid);
        QCOMPARE(PhoneNumberParser::normalizePhoneNumber(number), normalized);
        // Validity is asked of the text as written, not of the normalized result.
        QCOMPARE(PhoneNumberParser::isValidPhoneNumber(number), valid);
    }

    // Before this session dials anything, the redial number comes from the service's call history.
    void redialBeforeAnyCallTakesTheHistory()
    {
        // This holds only while no earlier test has dialled, so the test has to stay ahead of
        // those that place calls.
        QVERIFY(comms()->getLastDialedNumber().isEmpty());
        Orq::Models::TimelineData* history = app()->currentSession()->timelineData();
        QVERIFY(history);
        // The incoming call is the newer entry and the outgoing one is a minute older. Getting
        // +15550999 back shows that incoming calls are passed over, not just that the latest entry
        // is taken.
        history->addEntry(Orq::Models::TimelineEntry::Call, Orq::Models::TimelineEntry::Incoming,
            QDateTime::currentDateTime(), 20, nullptr, QStringLiteral("Caller"), QStringLiteral("+15550888"), false);
        history->addEntry(Orq::Models::TimelineEntry::Call, Orq::Models::TimelineEntry::Outgoing,
            QDateTime::currentDateTime().addSecs(-60), 30, nullptr, QStringLiteral("Dora"), QStringLiteral("+15550999"),
            false);
        QCOMPARE(mainWindow()->lastDialedNumber(), QStringLiteral("+15550999"));
    }

    // A number finds the contact whose number holds it however either is written, and the search
    // offers to call it; Return in the search field dials what was typed.
    void typedNumberFindsContactAndDials_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("dialled");
        QTest::newRow("digits only") << "5550102"
                                     << "5550102";
        QTest::newRow("with the country code") << "+1555-0102"
                                               << "+15550102";
    }

    void typedNumberFindsContactAndDials()
    {
        QFETCH(QString, typed);
        QFETCH(QString, dialled);
        // Collects the QML engine's messages from here on; the check at the end fails the test if
        // the steps between produced any.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        typeSearch(typed);
        QTRY_VERIFY2(listedNames().contains(QStringLiteral("Bob Tennant")), qPrintable(listedNames().join(", ")));
        QQuickItem* offer = item(QStringLiteral("typedNumberOffer"));
        QVERIFY(offer);
        QTRY_VERIFY(offer->isVisible());
        // The offer shows the cleaned number, not the typed text: "+1555-0102" reads "Call
        // +15550102".
        QCOMPARE(item(QStringLiteral("typedNumberOfferText"))->property("text").toString(), "Call " + dialled);

        // typeSearch() left the focus in the search field, so Return goes there.
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_COMPARE(calledAddresses(), QStringList{dialled});
        QTRY_VERIFY2(mainWindow()->searchText().isEmpty(), "a call started from the search empties it");
        QTRY_VERIFY(!offer->isVisible());
        // Once a call has been placed from here, the redial number is that call's and no longer
        // the one from the history.
        QCOMPARE(mainWindow()->lastDialedNumber(), dialled);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void clickingTheOfferDials()
    {
        typeSearch(QStringLiteral("sip:carol@demo.quorvandel.example"));
        QQuickItem* offer = item(QStringLiteral("typedNumberOffer"));
        QTRY_VERIFY(offer->isVisible());
        clickCentre(offer);
        QTRY_COMPARE(calledAddresses(), QStringList{"sip:carol@demo.quorvandel.example"});
    }

    void nameOffersNoCall()
    {
        typeSearch(QStringLiteral("Bob"));
        QTRY_VERIFY(listedNames().contains(QStringLiteral("Bob Tennant")));
        QVERIFY(!item(QStringLiteral("typedNumberOffer"))->isVisible());
        QVERIFY(mainWindow()->typedNumber().isEmpty());
    }

    // The search field lowers the scheme, so the capitals typed here are dialled as sip:. The
    // global shortcut below keeps them.
    void typedSipAddressDialsWhole()
    {
        typeSearch(QStringLiteral("SIP:1234@host"));
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_COMPARE(calledAddresses(), QStringList{"sip:1234@host"});
    }

    // The platform's global dialling shortcut.
    void shortcutDials_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("dialled");
        // Unlike the search field, the shortcut passes an address on exactly as given, capitals
        // included.
        QTest::newRow("SIP address in capitals") << "SIP:1234@host"
                                                 << "SIP:1234@host";
        QTest::newRow("sip address") << "sip:1234@host"
                                     << "sip:1234@host";
        QTest::newRow("written number") << "+1 (555) 010-2"
                                        << "+15550102";
    }

    void shortcutDials()
    {
        QFETCH(QString, address);
        QFETCH(QString, dialled);
        // Starts as false, so the check after the call proves that the handler itself set it.
        bool accepted = false;
        mainWindow()->onShortcutCallTriggered(address, accepted, false);
        QVERIFY(accepted);
        QTRY_COMPARE(calledAddresses(), QStringList{dialled});
    }

    // The shortcut dials with the user's default call action.
    void shortcutUsesTheDefaultCallAction()
    {
        // The provider is reached through the QML context of the window's root object, where it is
        // registered by name. The cast gives null if the property is missing or of another type.
        auto* provider = qobject_cast<Orq::Actions::Provider*>(qmlContext(mainWindow()->rootObject())
                                                                   ->contextProperty(QStringLiteral("actionsProvider"))
                                                                   .value<QObject*>());
        QVERIFY(provider);
        const int previous = provider->defaultAction();
        mainWindow()->setDefaultAction(Orq::Actions::Action::VideoCall);
        bool accepted = false;
        mainWindow()->onShortcutCallTriggered(QStringLiteral("5550102"), accepted, false);
        QTRY_COMPARE(calledAddresses(), QStringList{"5550102"});
        // The result is kept and the old default action restored before the check, because a
        // failing QVERIFY2 returns at once and would leave video as the default for later tests.
        const bool video = !comms()->sessions().constFirst()->isOnlyAudioCall();
        mainWindow()->setDefaultAction(previous);
        QVERIFY2(video, "the default action is a video call");
    }

    // Each view has its title; the left pane marks the button of the view shown.
    void viewsAndLeftPane_data()
    {
        // An empty title means that none is shown. A button of -1 means that no left pane button
        // may be marked for the view, as with the rooms and the hub.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("button");
        QTest::newRow("contacts") << "showContactList"
                                  << "contactsView"
                                  << "" << 0;
        QTest::newRow("call history") << "showCallHistory"
                                      << "callHistoryView"
                                      << "Call History" << 2;
        QTest::newRow("dial pad") << "showDialpad"
                                  << "dialpadView"
                                  << "" << 4;
        QTest::newRow("rooms") << "showRoomsList"
                               << "roomsView"
                               << "Rooms" << -1;
        QTest::newRow("web links") << "showWebLinks"
                                   << "webButtonView"
                                   << "Web Links" << 6;
        QTest::newRow("hub") << "showHub"
                             << "hubView"
                             << "Hub" << -1;
    }

    void viewsAndLeftPane()
    {
        QFETCH(QString, slot);
        QFETCH(QString, state);
        QFETCH(QString, title);
        QFETCH(int, button);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The slot is called by name, so a misspelt name in the table returns false and fails
        // here. Window and test share a thread, so the call is direct and the view can be compared
        // without waiting.
        QVERIFY(QMetaObject::invokeMethod(mainWindow(), slot.toLatin1().constData()));
        QCOMPARE(activeView(), state);
        QCOMPARE(mainWindow()->activeView(), state);
        QQuickItem* shownTitle = item(QStringLiteral("viewTitle"));
        QVERIFY(shownTitle);
        // A hidden title counts as empty, whatever text it may still hold from an earlier view.
        QCOMPARE(shownTitle->isVisible() ? shownTitle->property("text").toString() : QString(), title);
        if (button >= 0) {
            QQuickItem* paneButton = item(QStringLiteral("leftPaneButton%1").arg(button));
            QVERIFY(paneButton);
            QVERIFY(paneButton->property("active").toBool());
        }
        // Counts the marked buttons over types 0 to 8, skipping types without a button. For the
        // call history, button 2 must be marked and the count must be 1, so a mark left on the
        // previous button would fail; for the rooms the count must be 0.
        int active = 0;
        for (int type = 0; type <= 8; ++type) {
            QQuickItem* paneButton = item(QStringLiteral("leftPaneButton%1").arg(type));
            if (paneButton && paneButton->property("active").toBool())
                ++active;
        }
        QCOMPARE(active, button >= 0 ? 1 : 0);
        QVERIFY(!item(QStringLiteral("leftPaneSettingsMarker"))->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The options open from the menu; Escape and Back return to the view shown before them.
    void optionsHaveAWayBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Back") << false;
    }

    void optionsHaveAWayBack()
    {
        QFETCH(bool, escape);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Starts from the dial pad because cleanup() leaves the contact list showing. Coming back
        // to the dial pad proves that the previous view is remembered, not that a fixed one is
        // chosen.
        mainWindow()->showDialpad();
        QCOMPARE(activeView(), QStringLiteral("dialpadView"));
        openOptionsFromMenu();
        QQuickItem* marker = item(QStringLiteral("leftPaneSettingsMarker"));
        QVERIFY(marker);
        QTRY_VERIFY(marker->isVisible());
        // Button 4 belongs to the dial pad. It gives up its mark while the options are open and
        // has it again after the return.
        QVERIFY(!item(QStringLiteral("leftPaneButton4"))->property("active").toBool());
        QQuickItem* back = item(QStringLiteral("settingsBackButton"));
        QVERIFY(back);
        QVERIFY(back->isVisible());

        if (escape) {
            // Escape is sent only once the preferences exist inside the settings view and the
            // window is active again, since a key press needs a focused receiver in an active
            // window.
            QTRY_VERIFY(findItem(item(QStringLiteral("settingsView")), QStringLiteral("preferencesView")));
            mainWindow()->requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
            QTest::keyClick(mainWindow(), Qt::Key_Escape);
        } else {
            clickCentre(back);
        }
        QTRY_COMPARE(activeView(), QStringLiteral("dialpadView"));
        QVERIFY(!marker->isVisible());
        QVERIFY(!back->isVisible());
        QVERIFY(item(QStringLiteral("leftPaneButton4"))->property("active").toBool());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Leaving the list of calls counts as having seen it.
    void leavingCallsMarksThemSeen()
    {
        Orq::Models::Timeline* timeline = mainWindow()->getTimelineModel();
        QVERIFY(timeline);
        mainWindow()->setTimelineFilter(Orq::Models::TimelineFilter::Calls);
        mainWindow()->showCallHistory();
        // Earlier visits may have left a time; the clock moves past it before the next stamp.
        const QDateTime earlier = timeline->lastCallLogsVisitedTime();
        // Returns at once if no time was stored. Otherwise it waits for the clock to pass the old
        // time, so an old stamp can't be equal to "before" and be mistaken for a new one.
        QVERIFY(QTest::qWaitFor([&earlier] { return !earlier.isValid() || QDateTime::currentDateTime() > earlier; }));
        const QDateTime before = QDateTime::currentDateTime();
        // Opening the call history must not set a new time by itself; only leaving it, in the next
        // step, may.
        QVERIFY(!timeline->lastCallLogsVisitedTime().isValid() || timeline->lastCallLogsVisitedTime() < before);
        mainWindow()->showContactList();
        QVERIFY(timeline->lastCallLogsVisitedTime().isValid());
        // Equality is allowed because the stamp can fall in the same millisecond as "before".
        QVERIFY(timeline->lastCallLogsVisitedTime() >= before);
        // The window is shared and cleanup() doesn't touch the filter, so the test sets it back to
        // All itself.
        mainWindow()->setTimelineFilter(Orq::Models::TimelineFilter::All);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainViews)
#include "tst_mainviews.moc"
