// The pointer travels from a contact's row to the hover card that opened over the list, as a hand
// moves it, step by step, each step landing in the window the screen shows there: the card stays,
// and its buttons act on the card's person, never on the row under the card.
#include "../../common/demosession.h"
#include "../../common/hoverpointer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QCursor>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

using Orq::Controllers::CommunicationSession;
using QML::ContactMouseOver;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;
namespace Hover = TestSupport::Hover;

namespace {

// Where the pointer rests on a row: its left third, so that the card opens over the list.
QPoint restPoint(QQuickItem* row)
{
    return row->mapToScene(QPointF(row->width() / 3, row->height() / 2)).toPoint();
}

// The window the screen shows at the point: the card lies over the main window.
QWindow* windowAt(const QPoint& global)
{
    ContactMouseOver* card = Hover::shownCard();
    return card && card->geometry().contains(global) ? static_cast<QWindow*>(card) : mainWindow();
}

// The pointer at the point; crossing from one window into another, the first is left and the
// second entered, as the window system tells them.
void moveTo(const QPoint& global, QPointer<QWindow>& under)
{
    QWindow* target = windowAt(global);
    const QPoint local = target->mapFromGlobal(global);
    if (under != target) {
        if (under)
            QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(under);
        QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(
            target, QPointF(local), QPointF(global));
        under = target;
    }
    QCursor::setPos(global);
    QTest::mouseMove(target, local);
}

// The pointer moved in a straight line, a few pixels a step; after each step the hand does what
// it does (a slow one lingers).
void travel(const QPoint& from, const QPoint& to, QPointer<QWindow>& under,
    const std::function<void()>& afterStep = std::function<void()>())
{
    const int KStepPixels = 6;
    const QPoint way = to - from;
    const int steps = qMax(1, way.manhattanLength() / KStepPixels);
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + way * step / steps, under);
        if (afterStep)
            afterStep();
    }
}

QTimer* reachTimerOf(ContactMouseOver* card)
{
    for (QTimer* timer : card->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isSingleShot() && timer->interval() == ContactMouseOver::KReachDelayMs)
            return timer;
    }
    return nullptr;
}

} // namespace

class TestHoverCardTravel : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        TestSupport::Demo::setConfig(Orq::Configuration::ConfigId::CommsWindowPolicy, QString());
        mainWindow()->setPosition(0, 0);
        mainWindow()->resize(900, 700);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        mainWindow()->showContactList();
        QTRY_VERIFY(Hover::contactRows(mainWindow()).size() > 3);
    }

    void cleanup()
    {
        QCursor::setPos(Hover::nowhere());
        QVERIFY(TestSupport::Road::endCommunications());
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        mainWindow()->showContactList();
    }

    // Resting on a row's middle, the user goes for a button of the card, which lies over the rows
    // below; the card is still there when the pointer arrives, and the click reaches the person.
    void cardButtonReachedOverTheList_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<uint>("medium");
        // Down along the list first, over the rows below, then across onto the card.
        QTest::addColumn<bool>("downFirst");
        QTest::newRow("Call, straight") << 4 << uint(CommunicationSession::Call) << false;
        QTest::newRow("Call, down first") << 4 << uint(CommunicationSession::Call) << true;
        QTest::newRow("Chat, straight") << 3 << uint(CommunicationSession::Chat) << false;
        QTest::newRow("Video Call, down first") << 5 << uint(CommunicationSession::Call) << true;
    }

    void cardButtonReachedOverTheList()
    {
        QFETCH(int, action);
        QFETCH(uint, medium);
        QFETCH(bool, downFirst);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(list);
        const int row = Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !contact->callableAddress().isEmpty() && !contact->imAddress().isEmpty();
        });
        QVERIFY(row >= 0);
        Orq::Contacts::IContact* person = Hover::contactAt(mainWindow(), row);
        QQuickItem* delegate = Hover::rowItem(list, row);
        QVERIFY(delegate);
        const auto rest = [delegate] { return delegate->mapFromScene(restPoint(delegate)); };
        QVERIFY(Hover::restOnItem(
            delegate, rest, [person] { return Hover::shownCard() && Hover::shownCard()->contact() == person; }));
        ContactMouseOver* card = Hover::shownCard();
        QQuickItem* button = Hover::cardItem(card, QStringLiteral("contactMouseOverAction%1").arg(action));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        const QPoint target
            = card->mapToGlobal(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY2(mainWindow()->geometry().contains(target), "the button lies over the main window");

        QTimer* reach = reachTimerOf(card);
        QVERIFY(reach);
        QSignalSpy waitedOut(reach, &QTimer::timeout);
        const QPoint start = mainWindow()->mapToGlobal(restPoint(delegate));
        QPointer<QWindow> under = windowAt(start);
        if (downFirst) {
            const QPoint corner(start.x(), target.y());
            QCOMPARE(windowAt(corner), static_cast<QWindow*>(mainWindow()));
            travel(start, corner, under);
            travel(corner, target, under);
        } else {
            travel(start, target, under);
        }
        QCOMPARE(windowAt(target), static_cast<QWindow*>(card));
        // However long the user takes to click: the card's wait for the pointer runs out first.
        QTRY_VERIFY(!waitedOut.isEmpty() || !card->isVisible());
        QVERIFY2(card->isVisible(), "the card went while the pointer travelled to it");

        const int before = comms()->sessions().size();
        QWindow* clicked = windowAt(target);
        QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier, clicked->mapFromGlobal(target));
        QTRY_COMPARE(comms()->sessions().size(), before + 1);
        CommunicationSession* session = comms()->sessions().constLast();
        QCOMPARE(session->getContact(), person);
        QTRY_VERIFY(session->getState() & medium);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A slow hand on its way to the card's Call button: the card's wait for it runs out again and
    // again while the pointer crosses the rows, and the card stays as long as the pointer comes on.
    void cardWaitsForASlowHand()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(list);
        const int row = Hover::firstContactRow(mainWindow(), [](const Orq::Contacts::IContact* contact) {
            return contact->getId() > 0 && !contact->callableAddress().isEmpty();
        });
        QVERIFY(row >= 0);
        Orq::Contacts::IContact* person = Hover::contactAt(mainWindow(), row);
        QQuickItem* delegate = Hover::rowItem(list, row);
        QVERIFY(delegate);
        const auto rest = [delegate] { return delegate->mapFromScene(restPoint(delegate)); };
        QVERIFY(Hover::restOnItem(
            delegate, rest, [person] { return Hover::shownCard() && Hover::shownCard()->contact() == person; }));
        ContactMouseOver* card = Hover::shownCard();
        QQuickItem* button = Hover::cardItem(card, QStringLiteral("contactMouseOverAction4"));
        QVERIFY(button);
        QTRY_VERIFY(button->isVisible() && button->isEnabled());
        // The rows the hand crosses do not bring up cards of their own, however long it lingers.
        const int restDelay = list->property("hoverCardDelay").toInt();
        list->setProperty("hoverCardDelay", 3600 * 1000);
        const auto restoreDelay = qScopeGuard([list, restDelay] { list->setProperty("hoverCardDelay", restDelay); });

        QTimer* reach = reachTimerOf(card);
        QVERIFY(reach);
        QSignalSpy waitedOut(reach, &QTimer::timeout);
        const QPoint start = mainWindow()->mapToGlobal(restPoint(delegate));
        const QPoint target
            = card->mapToGlobal(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QPointer<QWindow> under = windowAt(start);
        int lingered = 0;
        // A few times on the way, each time a step after the card began to wait (a hand that stops
        // has come to rest); the card still goes by itself some seconds after it showed.
        bool waiting = false;
        const auto linger = [&] {
            const bool waitedBefore = waiting;
            waiting = reach->isActive();
            if (lingered >= 3 || !waitedBefore || !waiting || windowAt(QCursor::pos()) == card)
                return;
            const int before = waitedOut.count();
            QTRY_VERIFY(waitedOut.count() > before);
            ++lingered;
            QVERIFY2(card->isVisible(), "the card went while the pointer was still coming");
        };
        // Down along the card's edge over the rows below, then across onto the button.
        const QPoint corner(start.x(), target.y());
        travel(start, corner, under, linger);
        travel(corner, target, under, linger);
        QVERIFY2(lingered > 0, "the hand never lingered off the card");
        QCOMPARE(windowAt(target), static_cast<QWindow*>(card));

        const int before = comms()->sessions().size();
        QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, card->mapFromGlobal(target));
        QTRY_COMPARE(comms()->sessions().size(), before + 1);
        QCOMPARE(comms()->sessions().constLast()->getContact(), person);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHoverCardTravel)
#include "tst_hovercardtravel.moc"
