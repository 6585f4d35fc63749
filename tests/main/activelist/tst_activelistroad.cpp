// The running calls listed above the contacts, as a signed-in user works them with the mouse: a call
// shows its row with the other party and where the call stands; the row's buttons, its right-click
// menu and its "more" menu act on the call; contacts dropped on it ask whether to transfer or confer.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../../comms/webvideo/shots.h"
#include "activelistitems.h"

#include "Dialogs/message_window.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Selection/active_comms_drag_drop_handler.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>
#include <QMimeData>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQmlListReference>
#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QWindow>

namespace {

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::findItem;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
using Config = Orq::Configuration::ConfigId;
using namespace TestSupport::ActiveList;
using WindowAction = Utils::Actions::CommunicationsWindowMenuActions;

const char* const KContactFormat = "application/zorv.contact";

bool callIs(const QPointer<CommunicationSession>& session, int state)
{
    return session && session->getCall() && session->getCall()->getCallState() == state;
}

// A contact of the user who can be called, other than the one given.
Orq::Contacts::IContact* anotherCallableContact(const Orq::Contacts::IContact* besides)
{
    for (Orq::Contacts::IContact* contact : TestSupport::Demo::app()->currentSession()->contactsManager()->contacts()) {
        if (contact != besides && !contact->callableAddress().isEmpty()
            && contact->imAddress() != TestSupport::Demo::address(QStringLiteral("alice")))
            return contact;
    }
    return nullptr;
}

Utils::ActiveCommsDragDropHandler* dropHandler()
{
    return qobject_cast<Utils::ActiveCommsDragDropHandler*>(
        qmlContext(mainWindow()->rootObject())
            ->contextProperty(QStringLiteral("activeCommsDragDropHandler"))
            .value<QObject*>());
}

} // namespace

class TestActiveListRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

    // A call to bob (or the person or number), answered, with the contacts view in front; its row, or null.
    QQuickItem* callRow(const QString& person = QStringLiteral("bob"))
    {
        if (!TestSupport::Road::shownCall(person, m_Session))
            return nullptr;
        mainWindow()->showContactList();
        return rowOf(m_Session);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
    }

    void cleanup()
    {
        TestSupport::closeMenus();
        QVERIFY(TestSupport::Road::endCommunications());
        QTRY_VERIFY(!activeList()->isVisible());
    }

    void aCallShowsItsRowWithWhoAndHowLong_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a contact") << QStringLiteral("bob") << QString();
        // A number reads as it does in the call's own tab.
        QTest::newRow("a number") << QStringLiteral("+15550147") << QStringLiteral("+1 555 0147");
    }

    void aCallShowsItsRowWithWhoAndHowLong()
    {
        QFETCH(QString, person);
        QFETCH(QString, shown);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QVERIFY(activeList());
        QVERIFY2(!activeList()->isVisible(), "no communication runs: the list takes no room");
        QQuickItem* row = callRow(person);
        QVERIFY(row);
        QQuickItem* name = findItem(row, QStringLiteral("activeCommName"));
        QVERIFY(name);
        if (shown.isEmpty())
            shown = m_Session->getContact()->displayName();
        QCOMPARE(name->property("text").toString(), shown);
        QCOMPARE(TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session)->getTitle(), shown);
        saveShot(mainWindow(), QStringLiteral("active-") + person);
        QTRY_VERIFY2(stateTextOf(row).startsWith(QStringLiteral("Active")), qPrintable(stateTextOf(row)));
        // The contacts move down to make room for the call.
        QQuickItem* contacts = item(QStringLiteral("contactList"));
        QVERIFY(contacts->mapToScene(QPointF(0, 0)).y() >= row->mapToScene(QPointF(0, row->height())).y() - 0.5);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void aChatShowsItsRowWithoutCallButtons()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> chat;
        QVERIFY(TestSupport::Road::openChatFromToaster(QStringLiteral("bob"), QStringLiteral("lunch?"), chat));
        mainWindow()->showContactList();
        QQuickItem* row = rowOf(chat);
        QVERIFY(row);
        QTRY_COMPARE(stateTextOf(row), QStringLiteral("Chat"));
        QQuickItem* hold = findItem(row, QStringLiteral("activeCommHoldButton"));
        QVERIFY(hold);
        QVERIFY2(!hold->isVisible(), "a chat has no call to hold");
        QVERIFY(findItem(row, QStringLiteral("activeCommMoreButton"))->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void callButtonsAct_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("muted");
        QTest::newRow("hold") << QStringLiteral("activeCommHoldButton") << true << false;
        QTest::newRow("mute") << QStringLiteral("activeCommMuteButton") << false << true;
    }

    void callButtonsAct()
    {
        QFETCH(QString, button);
        QFETCH(bool, held);
        QFETCH(bool, muted);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* row = callRow();
        QVERIFY(row);
        QQuickItem* control = findItem(row, button);
        QVERIFY(control);
        QTRY_VERIFY(control->isVisible() && control->isEnabled());
        QVERIFY(!control->property("checked").toBool());
        QVERIFY(TestSupport::click(mainWindow(), control));
        QTRY_COMPARE(callIs(m_Session, CallBase::Held), held);
        QTRY_COMPARE(m_Session->getCall()->isMicrophoneMuted(), muted);
        QTRY_VERIFY(control->property("checked").toBool());
        if (held)
            QTRY_COMPARE(stateTextOf(row), QStringLiteral("On hold"));
        // A second click takes it back.
        QVERIFY(TestSupport::click(mainWindow(), control));
        QTRY_VERIFY(callIs(m_Session, CallBase::Connected));
        QTRY_VERIFY(!m_Session->getCall()->isMicrophoneMuted());
        QTRY_VERIFY(!control->property("checked").toBool());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void rightClickMenuActs_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("ends");
        QTest::newRow("hold") << int(WindowAction::ActionHoldCall) << false;
        QTest::newRow("end") << int(WindowAction::ActionEndCommunications) << true;
    }

    void rightClickMenuActs()
    {
        QFETCH(int, action);
        QFETCH(bool, ends);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* row = callRow();
        QVERIFY(row);
        // The entry reads as the session's own action, whose text follows what the session holds.
        WindowAction* actions = TestSupport::Demo::commsManager()->getMenuActions(m_Session);
        QVERIFY(actions && actions->getAction(WindowAction::ActionType(action)));
        const QString entry = actions->getAction(WindowAction::ActionType(action))->text().remove(QLatin1Char('&'));
        const QPoint at = settledPointOn(row);
        QVERIFY(!at.isNull());
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, at);
        QObject* menu = openedMenu();
        QVERIFY(menu);
        QVERIFY2(TestSupport::Road::clickDrawnEntry(menu, entry), qPrintable(entryTexts(menu).join(QLatin1Char('|'))));
        if (ends) {
            QTRY_VERIFY(!m_Session || !m_Session->getCall() || m_Session->getCall()->getCallState() == CallBase::Ended);
            QTRY_VERIFY(!activeList()->isVisible());
        } else {
            QTRY_VERIFY(callIs(m_Session, CallBase::Held));
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void moreButtonOpensTheMenuBelowIt()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* row = callRow();
        QVERIFY(row);
        QQuickItem* more = findItem(row, QStringLiteral("activeCommMoreButton"));
        QVERIFY(TestSupport::click(mainWindow(), more));
        QObject* menu = openedMenu();
        QVERIFY(menu);
        // The menu that the button opens leaves out what the row's buttons do already.
        const QStringList texts = entryTexts(menu);
        QVERIFY2(
            !texts.isEmpty() && !texts.contains(QStringLiteral("Hold Call")), qPrintable(texts.join(QLatin1Char('|'))));
        // It opens beneath the button.
        const QPoint below = mainWindow()->mapToGlobal(more->mapToScene(QPointF(0, more->height())).toPoint());
        const QList<QWindow*> popups = TestSupport::openPopups();
        QCOMPARE(popups.size(), 1);
        QVERIFY2(qAbs(popups.constFirst()->y() - below.y()) <= 8 && qAbs(popups.constFirst()->x() - below.x()) <= 8,
            qPrintable(QStringLiteral("menu at %1,%2, button's foot at %3,%4")
                           .arg(popups.constFirst()->x())
                           .arg(popups.constFirst()->y())
                           .arg(below.x())
                           .arg(below.y())));
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(callIs(m_Session, CallBase::Connected));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Where the row shows its transfer or conference button, its "more" menu leaves that submenu
    // out; where the button is switched off, the submenu is the way there.
    void moreMenuLeavesOutWhatTheButtonsDo_data()
    {
        QTest::addColumn<bool>("transferButton");
        QTest::addColumn<bool>("conferenceButton");
        QTest::newRow("both buttons") << true << true;
        QTest::newRow("transfer button") << true << false;
        QTest::newRow("conference button") << false << true;
        QTest::newRow("no buttons") << false << false;
    }

    void moreMenuLeavesOutWhatTheButtonsDo()
    {
        QFETCH(bool, transferButton);
        QFETCH(bool, conferenceButton);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        TestSupport::Demo::setConfig(Config::TransferButton, transferButton);
        TestSupport::Demo::setConfig(Config::ConferenceButton, conferenceButton);
        QQuickItem* row = callRow();
        QVERIFY(row);
        WindowAction* actions = TestSupport::Demo::commsManager()->getMenuActions(m_Session);
        QVERIFY(actions);
        const auto textOf = [actions](WindowAction::ActionType type) {
            QAction* action = actions->getAction(type);
            return action ? action->text().remove(QLatin1Char('&')) : QString();
        };
        const QString transfer = textOf(WindowAction::ActionTransferCall);
        const QString conference = textOf(WindowAction::ActionAddParticipants);
        QVERIFY(!transfer.isEmpty() && !conference.isEmpty());

        QQuickItem* more = findItem(row, QStringLiteral("activeCommMoreButton"));
        QVERIFY(TestSupport::click(mainWindow(), more));
        QObject* menu = openedMenu();
        QVERIFY(menu);
        // A submenu's entry reads its title.
        QStringList texts;
        QQmlListReference items(menu, "items");
        for (int i = 0; i < items.count(); ++i) {
            const QObject* entry = items.at(i);
            const QString text = entry->property("text").toString();
            texts << QString(text.isEmpty() ? entry->property("title").toString() : text).remove(QLatin1Char('&'));
        }
        QVERIFY2(texts.contains(transfer) != transferButton, qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(conference) != conferenceButton, qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(TestSupport::closeMenus());
        TestSupport::Demo::setConfig(Config::TransferButton, true);
        TestSupport::Demo::setConfig(Config::ConferenceButton, true);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void switchedButtonsFollowTheAccount_data()
    {
        QTest::addColumn<int>("config");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("on");
        QTest::newRow("transfer on") << int(Config::TransferButton) << QStringLiteral("activeCommTransferButton")
                                     << true;
        QTest::newRow("transfer off") << int(Config::TransferButton) << QStringLiteral("activeCommTransferButton")
                                      << false;
        QTest::newRow("conference on") << int(Config::ConferenceButton) << QStringLiteral("activeCommConferenceButton")
                                       << true;
        QTest::newRow("conference off") << int(Config::ConferenceButton) << QStringLiteral("activeCommConferenceButton")
                                        << false;
        QTest::newRow("park on") << int(Config::CallParkButton) << QStringLiteral("activeCommParkButton") << true;
        QTest::newRow("park off") << int(Config::CallParkButton) << QStringLiteral("activeCommParkButton") << false;
    }

    void switchedButtonsFollowTheAccount()
    {
        QFETCH(int, config);
        QFETCH(QString, button);
        QFETCH(bool, on);
        TestSupport::Demo::setConfig(Config::Id(config), on);
        QQuickItem* row = callRow();
        QVERIFY(row);
        QQuickItem* control = findItem(row, button);
        QVERIFY(control);
        // The hold button stands for the row's controls being laid out.
        QTRY_VERIFY(findItem(row, QStringLiteral("activeCommHoldButton"))->isVisible());
        QCOMPARE(control->isVisible(), on);
        TestSupport::Demo::setConfig(Config::Id(config), true);
    }

    void openingTheRowBringsItsSessionForward_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("double-click") << false;
        QTest::newRow("click, then Return") << true;
    }

    void openingTheRowBringsItsSessionForward()
    {
        QFETCH(bool, byKey);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QVERIFY(callRow());
        Utils::CommunicationSessionUiData* first = TestSupport::Demo::commsManager()->getCommsSessionUiData(m_Session);
        QVERIFY(first);
        // A second call takes the front.
        QPointer<CommunicationSession> second;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("dave"), second));
        QTRY_VERIFY(!first->isActiveTab());
        mainWindow()->showContactList();
        QQuickItem* row = rowOf(m_Session);
        QVERIFY(row);
        const QPoint at = settledPointOn(row);
        QVERIFY(!at.isNull());
        if (byKey) {
            QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
            QTRY_VERIFY(activeList()->hasActiveFocus());
            QVERIFY2(!first->isActiveTab(), "a single click only selects the row");
            QTest::keyClick(mainWindow(), Qt::Key_Return);
        } else {
            QTest::mouseDClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
        }
        QTRY_VERIFY(first->isActiveTab());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void pickingARowTakesTheSelectionFromTheRooms()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showRoomsList();
        QQuickItem* rooms = item(QStringLiteral("roomsView"));
        QVERIFY(rooms);
        QQuickItem* room = nullptr;
        QTRY_VERIFY(rooms->isVisible() && (room = findItem(rooms, QStringLiteral("roomRow"))));
        QVERIFY(TestSupport::click(mainWindow(), room));
        QTRY_VERIFY(rooms->property("currentIndex").toInt() >= 0);
        QQuickItem* row = callRow();
        QVERIFY(row);
        const QPoint at = settledPointOn(row);
        QVERIFY(!at.isNull());
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(rooms->property("currentIndex").toInt(), -1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void aContactDroppedOnTheCallAsksTransferOrConference()
    {
        QQuickItem* row = callRow();
        QVERIFY(row);
        Orq::Contacts::IContact* contact = anotherCallableContact(m_Session->getContact());
        QVERIFY(contact);
        QQuickItem* feedback = findItem(row, QStringLiteral("activeCommDropFeedback"));
        QVERIFY(feedback);
        const QPoint at = row->mapToScene(QPointF(row->width() / 3, 12)).toPoint();
        QMimeData data;
        data.setData(QString::fromLatin1(KContactFormat), QByteArray::number(contact->getId()));
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow(), &move);
        QTRY_VERIFY2(feedback->isVisible(), "the row outlines itself under a drag it takes");
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow(), &drop);
        QTRY_VERIFY(dropHandler()->question());
        QVERIFY(!feedback->isVisible());
        const QPointer<Dialogs::MessageWindow> question = dropHandler()->question();
        question->close();
        QTRY_VERIFY(!question || !question->isVisible());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestActiveListRoad)
#include "tst_activelistroad.moc"
