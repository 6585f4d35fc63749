// A contact dragged from a contact list and dropped on a call's window calls the contact into the
// call, which becomes a conference; the window outlines the call while the drag hovers over it.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>
#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using Config = Orq::Configuration::ConfigId;

namespace {

// Both tests store the dragged contact under this type as its numeric id in decimal text, so an id
// of 17 travels as the two bytes "17".
const char* const KContactFormat = "application/zorv.contact";

// Scans the signed-in session's contact list and compares each IM address with the demo address
// made from the short person name. The first match wins, and null comes back when nobody matches.
Orq::Contacts::IContact* contactOf(const QString& person)
{
    for (Orq::Contacts::IContact* contact : app()->currentSession()->contactsManager()->contacts()) {
        if (contact->imAddress() == address(person))
            return contact;
    }
    return nullptr;
}

// What the window system delivers while the user drags the data over the point and lets go there.
void dragOver(QWindow* window, const QPoint& at, QMimeData* data)
{
    // The enter event has to come first: a Qt Quick window settles on entering which items take
    // the drag, and a move follows on from that. sendEvent delivers synchronously and takes no
    // ownership, so events on the stack will do.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
}

// Ends a drag that dragOver began, which is why both tests call it second, with the same point and
// the same data.
void dropAt(QWindow* window, const QPoint& at, QMimeData* data)
{
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
}

// The session's own drop area: a window that hosts several sessions, or one that is still closing
// the last test's session, holds one per session.
QQuickItem* dropAreaOf(QQuickWindow* window, QObject* uiData)
{
    // Gathers the items with this object name and picks the one whose uiData property is the very
    // object asked for, compared by pointer. Null means the area is not built yet, which is why
    // the callers poll this function.
    QList<QQuickItem*> areas;
    TestSupport::collect(window->contentItem(), QStringLiteral("contactDropArea"), areas);
    for (QQuickItem* area : qAsConst(areas)) {
        if (area->property("uiData").value<QObject*>() == uiData)
            return area;
    }
    return nullptr;
}

} // namespace

// Both tests set up the same answered call and drag the same contact over it; what differs is
// whether the session may invite when the drag arrives.
class TestDropRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        // Peers pick up only when asked, so a test decides when its call connects by calling
        // simulatePeerAnswer.
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest,
            {{Orq::Configuration::ConfigId::CommsWindowPolicy, QStringLiteral("always")},
                {Config::ConferenceModeration, true}}));
    }

    // Qt Test runs this after each test function, a failed one too, so no test starts with the
    // calls of the one before.
    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void contactOntoCallMakesConference()
    {
        comms()->createCall(address(QStringLiteral("ines.carvalho")), false);
        // The new session is taken from the end of the list straight after createCall, before
        // another can be added behind it. The QPointer turns null if the session is destroyed
        // during the waits below.
        QPointer<CommunicationSession> session = comms()->sessions().constLast();
        QVERIFY(comms()->simulatePeerAnswer(session));
        QML::CommunicationsWindow* window = nullptr;
        // The window may come later than the answer, so the lookup is repeated until it yields
        // one. The inner parentheses mark the assignment as intended.
        QTRY_VERIFY((window = commsManager()->getCommsWindow(session)));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Listening starts before the drag, so that warnings the drag handlers raise are in seen()
        // at the end.
        TestSupport::QmlMessages qml(window->engine());
        QTRY_VERIFY(session->isAllowedToInvite());
        Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QSignalSpy dropped(uiData, &Utils::CommunicationSessionUiData::dropped);

        QQuickItem* area = nullptr;
        QTRY_VERIFY((area = dropAreaOf(window, uiData)));
        // The scene shows once it is built; a drag takes only what is on screen.
        QTRY_VERIFY(area->isVisible());
        // The outline must be hidden beforehand, or seeing it during the hover would prove
        // nothing.
        QQuickItem* feedback = findItem(area, QStringLiteral("contactDropFeedback"));
        QVERIFY(feedback && !feedback->isVisible());
        Orq::Contacts::IContact* yuki = contactOf(QStringLiteral("yuki.tanaka"));
        QVERIFY(yuki);
        QMimeData data;
        data.setData(QString::fromLatin1(KContactFormat), QByteArray::number(yuki->getId()));
        // Drag events carry window positions, so the middle of the area is mapped from its own
        // coordinates to the scene's. An area of 400 by 300 placed at (0, 50) gives (200, 200).
        const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();

        dragOver(window, centre, &data);
        QTRY_VERIFY2(feedback->isVisible(), "the call is outlined while the contact hovers over it");
        dropAt(window, centre, &data);
        QTRY_VERIFY(session->isConference());
        QVERIFY(session->getParticipants()->find(yuki->callableAddress()));
        // Checked once the conference exists: a single drop must be reported exactly once, however
        // many moves came before it.
        QCOMPARE(dropped.count(), 1);
        QTRY_VERIFY(!feedback->isVisible());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call that takes nobody in leaves dropped contacts out.
    void callThatTakesNobodyRefuses()
    {
        comms()->createCall(address(QStringLiteral("ines.carvalho")), false);
        QPointer<CommunicationSession> session = comms()->sessions().constLast();
        QVERIFY(comms()->simulatePeerAnswer(session));
        QML::CommunicationsWindow* window = nullptr;
        QTRY_VERIFY((window = commsManager()->getCommsWindow(session)));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(session->isAllowedToInvite());
        // Withdrawn after the wait for the permission, so that the call's own setup does not grant
        // it again later.
        session->setAllowedToInvite(false);
        QQuickItem* area = nullptr;
        QTRY_VERIFY((area = dropAreaOf(window, commsManager()->getCommsSessionUiData(session))));
        QQuickItem* feedback = findItem(area, QStringLiteral("contactDropFeedback"));
        QMimeData data;
        data.setData(
            QString::fromLatin1(KContactFormat), QByteArray::number(contactOf(QStringLiteral("yuki.tanaka"))->getId()));
        const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
        dragOver(window, centre, &data);
        QVERIFY(!feedback->isVisible());
        dropAt(window, centre, &data);
        // Lets work queued by the drop run first, so that a conference started with a delay would
        // still be noticed below.
        QCoreApplication::processEvents();
        QVERIFY(!session->isConference());
        // The participant model of a plain two-party call is empty, so a single row here would
        // mean the contact got in.
        QCOMPARE(session->getParticipants()->rowCount(), 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDropRoad)
#include "tst_droproad.moc"
