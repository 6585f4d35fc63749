// The contact hover card as a user meets it in the signed-in program: the pointer resting on a
// contact row of the main window brings up that person's card beside the pointer; moving away, the
// wheel and leaving the window put it away; its buttons reach the person; a contact the service
// deletes while its card shows leaves nothing behind to act on. The people of a conference call show
// the same card. A card of its own shows the placement rules and what it does by itself.
#include "../../common/demosession.h"
#include "../../common/eventplaying.h"
#include "../../common/hoverpointer.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/profile_picture_helper.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <qpa/qwindowsysteminterface.h>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using QML::ContactMouseOver;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {
using TestSupport::Hover::cardItem;
using TestSupport::Hover::nowhere;
using TestSupport::Hover::pointAt;
using TestSupport::Hover::restingPoint;
using TestSupport::Hover::restOnItem;
using TestSupport::Hover::rowItem;
using TestSupport::Hover::shownCard;
using TestSupport::Hover::shownCards;

Orq::Contacts::Contacts* contacts()
{
    return app()->currentSession()->contactsManager().data();
}

QList<int> contactRows()
{
    return TestSupport::Hover::contactRows(mainWindow());
}

Orq::Contacts::IContact* contactAt(int row)
{
    return TestSupport::Hover::contactAt(mainWindow(), row);
}

// The card's own one-shot timer that runs while it waits for a pointer on its way to it.
QTimer* reachTimer(ContactMouseOver* card)
{
    for (QTimer* timer : card->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isSingleShot() && timer->interval() == ContactMouseOver::KReachDelayMs)
            return timer;
    }
    return nullptr;
}

// Whether a contact's menu shows in the main window.
bool contextMenuShown()
{
    QQuickItem* host = item(QStringLiteral("contextMenuHost"));
    QObject* menu = host ? host->property("menu").value<QObject*>() : nullptr;
    return menu && menu->property("__popupVisible").toBool();
}

// The row's hover area of the list that has the pointer, or null.
QQuickItem* areaUnderPointer(QQuickItem* list)
{
    QList<QQuickItem*> areas;
    collect(list, QStringLiteral("contactDragArea"), areas);
    for (QQuickItem* area : qAsConst(areas)) {
        if (area->isVisible() && area->property("containsMouse").toBool())
            return area;
    }
    return nullptr;
}

} // namespace

class TestHoverCard : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QTemporaryDir m_Events;

    // The pointer rests on the contact row until its card shows; null when it does not.
    ContactMouseOver* restOn(int row) { return TestSupport::Hover::restOnContact(mainWindow(), row); }
    // A card made apart from the list's own, with what the list gives its card.
    bool activateOwnCard(ContactMouseOver& card)
    {
        card.setContextProperty(
            QStringLiteral("profilePictureHelper"), app()->providersFactory()->getProfilePictureHelper());
        return card.activate();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Events::useQuietEventsFile(m_Events));
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        setConfig(Config::CommsWindowPolicy, QString());
        // At the screen's left, so that cards opening right of its rows have room.
        mainWindow()->setPosition(0, 0);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        mainWindow()->showContactList();
        QQuickItem* list = item("contactList");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 3);
        QVERIFY(contactRows().size() > 2);
    }

    void cleanup()
    {
        QCursor::setPos(nowhere());
        // The wheel may have scrolled the list: the next test rests on rows where they start.
        QQuickItem* list = item("contactList");
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
        QTRY_VERIFY(!list->property("moving").toBool());
        for (ContactMouseOver* card : shownCards())
            card->hideMouseOver();
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        // Without tabs the window narrows again, and its rows with it.
        QTRY_VERIFY(mainWindow()->width() <= QML::MainWindow::KMaxWidthWithoutTabs);
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    // Right of the pointer and centred on it; flipped left at the right edge but kept off the left
    // edge; above the pointer at the bottom edge; on a second screen as on the first.
    void placement_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("offset");

        const QRect screen(0, 0, 1920, 1080);
        const QSize card(300, 200);
        QTest::newRow("room all round") << QPoint(500, 400) << screen << card << QPoint(5, -100);
        QTest::newRow("3 px from the right edge") << QPoint(1917, 400) << screen << card << QPoint(-305, -100);
        QTest::newRow("wider than the room on the left")
            << QPoint(317, 400) << QRect(0, 0, 320, 1080) << QSize(400, 200) << QPoint(-312, -100);
        QTest::newRow("near the bottom edge") << QPoint(500, 1070) << screen << card << QPoint(5, -200);
        QTest::newRow("right edge of a second screen")
            << QPoint(3837, 400) << QRect(1920, 0, 1920, 1080) << card << QPoint(-305, -100);
        QTest::newRow("bottom of a screen below")
            << QPoint(500, 2150) << QRect(0, 1080, 1920, 1080) << card << QPoint(5, -200);
    }

    void placement()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(QPoint, offset);
        QCOMPARE(ContactMouseOver::placementOffset(pointer, available, size), offset);
    }

    void activateWithoutFactory()
    {
        TestSupport::LogWatch log;
        ContactMouseOver card(nullptr);
        QVERIFY(!card.activate());
        QVERIFY(!card.rootObject());
        QVERIFY2(log.texts(4).contains(
                     QStringLiteral("m_Factory failed. Returning from failed assertion with return value")),
            qPrintable(log.texts(4).join(QLatin1Char('\n'))));
    }

    // A card of its own: the same contact again keeps the actions' source and re-reads Ctrl; the
    // card moves to where the pointer is now; a close request leaves it alone; hiding waits while
    // the pointer is on the card.
    void cardOfItsOwn()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        ContactMouseOver card(app()->providersFactory());
        QVERIFY(activateOwnCard(card));
        Orq::Contacts::IContact* contact = contactAt(contactRows().first());
        QVERIFY(contact);
        auto* provider = qobject_cast<Orq::Actions::Provider*>(card.actionsProvider());
        QVERIFY(provider);
        QSignalSpy contactSpy(&card, &ContactMouseOver::contactChanged);
        QSignalSpy extendedSpy(&card, &ContactMouseOver::extendedChanged);

        // Right of the main window, where no row takes the pointer.
        const int x = mainWindow()->frameGeometry().right() + 20;
        QCursor::setPos(x, 150);
        card.setContact(contact);
        QVERIFY(card.isVisible());
        QCOMPARE(contactSpy.count(), 1);
        QVERIFY(!card.isExtended());
        QCOMPARE(card.position(), QPoint(x + 5, 150 - card.height() / 2));
        Orq::Actions::Source* source = provider->actionSource();
        QVERIFY(source);
        QCOMPARE(source->contacts(), QList<Orq::Contacts::IContact*>{contact});
        QVERIFY(!cardItem(&card, QStringLiteral("contactMouseOverAddress"))->isVisible());

        QTest::keyPress(mainWindow(), Qt::Key_Control, Qt::ControlModifier);
        QCursor::setPos(x + 20, 250);
        card.setContact(contact);
        // Placed by the height it has now: the address line it adds takes its room at a later frame.
        const QPoint placed(x + 25, 250 - card.height() / 2);
        QTest::keyRelease(mainWindow(), Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(contactSpy.count(), 1);
        QCOMPARE(provider->actionSource(), source);
        QVERIFY(card.isExtended());
        QCOMPARE(extendedSpy.count(), 1);
        QCOMPARE(card.position(), placed);
        QQuickItem* address = cardItem(&card, QStringLiteral("contactMouseOverAddress"));
        QTRY_VERIFY(address->isVisible());
        QVERIFY(address->property("text").toString().contains(contact->imAddress()));

        QPointer<ContactMouseOver> guard(&card);
        card.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(guard);
        QVERIFY(card.isVisible());

        QCursor::setPos(card.frameGeometry().center());
        card.hideMouseOver();
        QVERIFY2(card.isVisible(), "the pointer is on the card");
        QCursor::setPos(card.frameGeometry().topLeft() - QPoint(3, 3));
        card.hideMouseOver();
        QVERIFY(!card.isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Near the screen's foot, the line Ctrl adds takes its room a frame after the card was placed:
    // the grown card moves up rather than past the screen's edge.
    void grownCardStaysOnScreen()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        ContactMouseOver card(app()->providersFactory());
        QVERIFY(activateOwnCard(card));
        Orq::Contacts::IContact* contact = contactAt(contactRows().first());
        QVERIFY(contact);
        const int x = mainWindow()->frameGeometry().right() + 20;
        QCursor::setPos(x, 150);
        card.setContact(contact);
        const int height = card.height();
        card.hide();

        const QRect available = QGuiApplication::screenAt(QPoint(x, 150))->availableGeometry();
        const QPoint pointer(x, available.bottom() - height / 2 - 2);
        QCursor::setPos(pointer);
        QTest::keyPress(mainWindow(), Qt::Key_Control, Qt::ControlModifier);
        card.setContact(contact);
        QTest::keyRelease(mainWindow(), Qt::Key_Control, Qt::NoModifier);
        QVERIFY(card.isExtended());
        QTRY_VERIFY(card.height() > height);
        // Its move is the window system's to carry out, after the growth it answers.
        QTRY_VERIFY2(available.contains(card.geometry()),
            qPrintable(QStringLiteral("%1 past %2").arg(card.geometry().bottom()).arg(available.bottom())));
        QCOMPARE(card.position(), pointer - QPoint(-5, card.height()));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The card shows the person the pointer rests on, beside the pointer, and what the person
    // wrote as text, never as markup.
    void restingOnContactShowsCard()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int row = contactRows().at(1);
        Orq::Contacts::IContact* contact = contactAt(row);
        QVERIFY(contact);
        Orq::Contacts::ContactInfo info = contact->info();
        info.statusText = QStringLiteral("<b>back at 3</b> & <a href=\"x\">call</a>");
        contacts()->updateContact(contact->getId(), info);
        contacts()->setPresence(contact->getId(), 7, info.statusText);

        ContactMouseOver* card = restOn(row);
        QVERIFY(card);
        QCOMPARE(shownCards().size(), 1);
        QCOMPARE(cardItem(card, QStringLiteral("contactMouseOverName"))->property("text").toString(),
            contact->displayName());
        QQuickItem* note = cardItem(card, QStringLiteral("contactMouseOverNote"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->property("text").toString(), info.statusText);
        QCOMPARE(note->property("textFormat").toInt(), 0);
        QVERIFY(cardItem(card, QStringLiteral("contactMouseOverAvailability"))->property("text").toString().size() > 0);
        QQuickItem* number = cardItem(card, QStringLiteral("contactMouseOverNumber"));
        QVERIFY(number->isVisible());
        QVERIFY(number->property("text").toString().contains(contact->phoneNumber()));
        QVERIFY(cardItem(card, QStringLiteral("contactMouseOverAction4")));
        QVERIFY(cardItem(card, QStringLiteral("contactMouseOverAction3")));
        // Beside the pointer, and the main window still the one the user works in.
        QCOMPARE(card->x(), QCursor::pos().x() + ContactMouseOver::KPointerGap);
        QVERIFY(mainWindow()->isActive());

        // The next contact's row brings that person's card.
        const int next = contactRows().at(2);
        ContactMouseOver* again = restOn(next);
        QCOMPARE(again, card);
        QCOMPARE(cardItem(card, QStringLiteral("contactMouseOverName"))->property("text").toString(),
            contactAt(next)->displayName());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The pointer on its way from the row to the card crosses the list beside the row: the card
    // waits for it, and stays while the pointer is on it.
    void cardWaitsForThePointerOnItsWay()
    {
        const int row = contactRows().at(1);
        ContactMouseOver* card = restOn(row);
        QVERIFY(card);
        QTimer* reach = reachTimer(card);
        QVERIFY(reach);
        QSignalSpy waitedOut(reach, &QTimer::timeout);
        QQuickItem* delegate = rowItem(item("contactList"), row);
        // Below the row, then onto the card's middle.
        const QPoint crossing = restingPoint(delegate) + QPoint(0, int(delegate->height()));
        pointAt(mainWindow(), crossing);
        pointAt(card, QPoint(card->width() / 2, card->height() / 2));
        // The card's wait for the pointer runs out with the pointer on the card.
        QTRY_VERIFY(!waitedOut.isEmpty());
        QVERIFY2(card->isVisible(), "the card went while the pointer was on its way to it");
        QCOMPARE(shownCards().size(), 1);

        // Off the card, and not back to it: the card goes.
        pointAt(mainWindow(), delegate->mapToScene(QPointF(8, -delegate->height())).toPoint());
        QTRY_VERIFY(shownCards().isEmpty());
    }

    // The list moving under a pointer at rest (a scroll, a row coming or going) brings up no card:
    // the user did not go anywhere.
    void listMovingUnderAStillPointerBringsNoCard()
    {
        QQuickItem* list = item("contactList");
        const int row = contactRows().at(1);
        QQuickItem* delegate = rowItem(list, row);
        QVERIFY(restOn(row));
        shownCard()->hideMouseOver();
        QVERIFY(shownCards().isEmpty());
        QQuickItem* rested = findItem(delegate, QStringLiteral("contactDragArea"));
        QVERIFY(rested && rested->property("containsMouse").toBool());

        list->setProperty("contentY", list->property("contentY").toReal() + delegate->height());
        QQuickItem* under = nullptr;
        QTRY_VERIFY((under = areaUnderPointer(list)) && under != rested);
        QObject* timer = under->parentItem()->findChild<QObject*>(QStringLiteral("hoverCardTimer"));
        QVERIFY(timer);
        QVERIFY2(!timer->property("running").toBool(), "the row that came under the pointer waits to show its card");
        QVERIFY(shownCards().isEmpty());
    }

    // Nor does the window coming under a pointer at rest: grown to the whole screen, or back under the
    // pointer where a message box it had gone to closed.
    void windowComingUnderAStillPointerBringsNoCard_data()
    {
        QTest::addColumn<bool>("maximise");
        QTest::newRow("maximised") << true;
        QTest::newRow("message box closed over the list") << false;
    }

    void windowComingUnderAStillPointerBringsNoCard()
    {
        QFETCH(bool, maximise);
        // Off the screen's corner, so that growing moves the window as well.
        mainWindow()->setPosition(40, 30);
        QTRY_COMPARE(mainWindow()->position(), QPoint(40, 30));
        const auto backToCorner = qScopeGuard([] {
            mainWindow()->showNormal();
            mainWindow()->setPosition(0, 0);
        });
        QQuickItem* list = item("contactList");
        const QList<int> rows = contactRows();
        QTRY_VERIFY(rowItem(list, rows.at(1)) && rowItem(list, rows.at(2)));
        QVERIFY(restOn(rows.at(1)));
        shownCard()->hideMouseOver();
        QVERIFY(shownCards().isEmpty());

        QSignalSpy frames(mainWindow(), &QQuickWindow::frameSwapped);
        if (maximise) {
            const QRect before = mainWindow()->geometry();
            mainWindow()->showMaximized();
            QTRY_VERIFY(mainWindow()->geometry() != before);
        } else {
            // The pointer leaves for the box, goes to its button, which lay over the next row, and
            // answers it; the window it blocked comes back under the pointer.
            QQuickItem* next = rowItem(list, rows.at(2));
            const QPoint local = next->mapToScene(QPointF(next->width() / 3, next->height() / 2)).toPoint();
            const QPoint global = mainWindow()->mapToGlobal(local);
            QWindowSystemInterface::handleLeaveEvent<QWindowSystemInterface::SynchronousDelivery>(mainWindow());
            QTimer answer;
            bool answered = false;
            connect(&answer, &QTimer::timeout, this, [&answered, global] {
                Dialogs::MessageWindow* box = TestSupport::shownMessageWindow();
                if (!box || answered)
                    return;
                answered = true;
                // The platform tells the move at once, to the box or the window the box blocks.
                QCursor::setPos(global);
                QWindowSystemInterface::flushWindowSystemEvents();
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            });
            answer.start(10);
            QVERIFY(TestSupport::Events::play(QStringLiteral("0 disclaimer")));
            QTRY_VERIFY(answered && TestSupport::openMessageBoxes().isEmpty());
            QWindowSystemInterface::handleEnterEvent<QWindowSystemInterface::SynchronousDelivery>(
                mainWindow(), QPointF(local), QPointF(global));
        }
        // The scene has sent its hover events for the window as it is now.
        frames.clear();
        QTRY_VERIFY(!frames.isEmpty());
        QQuickItem* under = nullptr;
        QTRY_VERIFY(under = areaUnderPointer(list));
        QObject* timer = under->parentItem()->findChild<QObject*>(QStringLiteral("hoverCardTimer"));
        QVERIFY(timer);
        QVERIFY2(!timer->property("running").toBool(), "the row under the still pointer waits to show its card");
        QVERIFY(shownCards().isEmpty());

        // A move of the pointer's own on the row brings the card.
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        const QPoint at = QCursor::pos() + QPoint(3, 0);
        pointAt(mainWindow(), mainWindow()->mapFromGlobal(at));
        QTRY_VERIFY(shownCard());
    }

    // What puts the card away: the pointer leaving the row, the wheel, another window taking over.
    void cardGoesAway_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("pointer off the row") << QStringLiteral("away");
        QTest::newRow("wheel") << QStringLiteral("wheel");
        QTest::newRow("another window") << QStringLiteral("deactivate");
    }

    void cardGoesAway()
    {
        QFETCH(QString, how);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int row = contactRows().first();
        ContactMouseOver* card = restOn(row);
        QVERIFY(card);
        QQuickItem* delegate = rowItem(item("contactList"), row);
        QQuickWindow other;
        if (how == QLatin1String("away")) {
            // Left of the card, on the list's header above the row.
            pointAt(mainWindow(), delegate->mapToScene(QPointF(8, -delegate->height())).toPoint());
        } else if (how == QLatin1String("wheel")) {
            const QPoint at = restingPoint(delegate);
            QWheelEvent wheel(QPointF(at), QPointF(mainWindow()->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(mainWindow(), &wheel);
        } else {
            other.setGeometry(600, 500, 100, 60);
            other.show();
            other.requestActivate();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        // Well before the card would go by itself.
        QTRY_VERIFY_WITH_TIMEOUT(shownCards().isEmpty(), ContactMouseOver::KHideDelayMs - 1000);
        if (how == QLatin1String("deactivate")) {
            // A window the user is not working in brings up no card.
            mainWindow()->showContactMouseOver(QVariant::fromValue<QObject*>(contactAt(row)));
            QVERIFY(shownCards().isEmpty());
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The card's buttons, clicked with the mouse, start the communication with the person.
    void cardButtonsReachPerson_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("call");
        QTest::newRow("Chat") << 3 << false;
        QTest::newRow("Call") << 4 << true;
    }

    void cardButtonsReachPerson()
    {
        QFETCH(int, action);
        QFETCH(bool, call);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int row = contactRows().first();
        Orq::Contacts::IContact* contact = contactAt(row);
        ContactMouseOver* card = restOn(row);
        QVERIFY(card);
        QQuickItem* button = cardItem(card, QStringLiteral("contactMouseOverAction%1").arg(action));
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        // The user moves onto the card: the row is left, the card stays.
        const QPoint local = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QVERIFY2(
            !mainWindow()->geometry().contains(card->mapToGlobal(local)), "the button lies beyond the main window");
        pointAt(card, local);
        QVERIFY(TestSupport::waitUntilReachable(
            card, button, [button] { return QPointF(button->width() / 2, button->height() / 2); }));
        QVERIFY(card->isVisible());
        const int before = comms()->sessions().size();
        QTest::mouseClick(card, Qt::LeftButton, Qt::NoModifier, local);
        QVERIFY2(!card->isVisible(), "the card steps aside before the communication opens");
        QTRY_COMPARE(comms()->sessions().size(), before + 1);
        CommunicationSession* session = comms()->sessions().constLast();
        QCOMPARE(session->getContact(), contact);
        const uint medium = call ? CommunicationSession::Call : CommunicationSession::Chat;
        QTRY_VERIFY(session->getState() & medium);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The service deletes the contact whose card shows: the card goes and acts on no one.
    void contactDeletedWhileCardShows()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Someone the other tests do not meet.
        const int row = contactRows().at(2);
        QPointer<Orq::Contacts::IContact> contact = contactAt(row);
        QVERIFY(contact && !contact->displayName().contains(QLatin1String("Yuki")));
        ContactMouseOver* card = restOn(row);
        QVERIFY(card);
        auto* provider = qobject_cast<Orq::Actions::Provider*>(card->actionsProvider());
        QVERIFY(provider);

        contacts()->removeContact(contact->getId());
        QTRY_VERIFY(!contact);
        QTRY_VERIFY(!card->isVisible());
        QVERIFY(!card->contact());
        QVERIFY(!provider->actionSource() || provider->actionSource()->contacts().isEmpty());
        // What the pointer does next meets a card that holds nothing.
        card->hideMouseOver();
        QCOMPARE(cardItem(card, QStringLiteral("contactMouseOverName"))->property("text").toString(),
            QStringLiteral("Unknown"));
        // And the card still serves the next contact.
        QCursor::setPos(nowhere());
        QVERIFY(restOn(contactRows().first()));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The people of a conference call: resting on one shows that person's card; leaving hides it.
    void restingOnParticipantShowsCard()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        session->addParticipants(QString(), address(QStringLiteral("yuki.tanaka")));
        QVERIFY(session->isConference());

        QQuickItem* rowFound = nullptr;
        const auto participantRow = [&rowFound] {
            QList<QQuickItem*> rows;
            collect(mainWindow()->contentItem(), QStringLiteral("participantRow"), rows);
            for (QQuickItem* row : qAsConst(rows)) {
                if (row->isVisible() && row->property("name").toString() == QLatin1String("Yuki Tanaka"))
                    rowFound = row;
            }
            return rowFound;
        };
        QTRY_VERIFY(participantRow());
        QQuickItem* row = rowFound;
        auto* participant
            = qobject_cast<Orq::Data::CommsSessionParticipant*>(row->property("participant").value<QObject*>());
        QVERIFY(participant && participant->getContact());

        const auto centre = [row] { return QPointF(row->width() / 2, row->height() / 2); };
        QVERIFY(TestSupport::waitUntilReachable(mainWindow(), row, centre));
        QVERIFY(restOnItem(
            row, centre, [participant] { return shownCard() && shownCard()->contact() == participant->getContact(); }));
        ContactMouseOver* card = shownCard();
        QCOMPARE(cardItem(card, QStringLiteral("contactMouseOverName"))->property("text").toString(),
            participant->getContact()->displayName());

        // Up to the window's corner, far from the card and from every participant.
        pointAt(mainWindow(), QPoint(3, 3));
        QTRY_VERIFY(!card->isVisible());

        // Another window taking over puts it away too, well before it would go by itself.
        QVERIFY(restOnItem(row, centre, [card] { return card->isVisible(); }));
        QQuickWindow other;
        other.setGeometry(600, 500, 100, 60);
        other.show();
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY_WITH_TIMEOUT(!card->isVisible(), ContactMouseOver::KHideDelayMs - 1000);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A right click on the row whose card shows opens the row's menu, and the card steps aside;
    // so does a right click on the card where it lies over the row, which is the row's.
    void rightClickOpensTheRowsMenu_data()
    {
        QTest::addColumn<bool>("onCard");
        QTest::newRow("on the row") << false;
        QTest::newRow("on the card over the row") << true;
    }

    void rightClickOpensTheRowsMenu()
    {
        QFETCH(bool, onCard);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const int row = contactRows().at(1);
        QQuickItem* delegate = rowItem(item("contactList"), row);
        QVERIFY(delegate);
        // The row's left third: the card opens over the list.
        const auto rest = [delegate] { return QPointF(delegate->width() / 3, delegate->height() / 2); };
        Orq::Contacts::IContact* contact = contactAt(row);
        QVERIFY(restOnItem(delegate, rest, [contact] { return shownCard() && shownCard()->contact() == contact; }));
        ContactMouseOver* card = shownCard();
        const QPoint pointer = QCursor::pos();
        if (onCard) {
            const QPoint over = pointer + QPoint(2 * ContactMouseOver::KPointerGap, 0);
            QVERIFY(card->geometry().contains(over));
            QTest::mouseClick(card, Qt::RightButton, Qt::NoModifier, card->mapFromGlobal(over));
        } else {
            QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, mainWindow()->mapFromGlobal(pointer));
        }
        QTRY_VERIFY(contextMenuShown());
        QVERIFY2(!card->isVisible(), "the card lies over the menu");
        QVERIFY(TestSupport::closeMenus());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestHoverCard)
#include "tst_hovercard.moc"
