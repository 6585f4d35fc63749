// A video call as a user meets it: answered from its toaster, the call shows the far end's video
// with the user's own in a corner, both moving; when the video stops, nothing is drawn any more.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "shots.h"

#include "Models/tabbed_communications_model.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/items/video_item.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "notificationmanager.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/IVideoRenderer.h>

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::click;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

QML::VideoItem* videoOf(Utils::CommunicationSessionUiData* uiData, const char* name)
{
    return qobject_cast<QML::VideoItem*>(sessionItem(uiData, QLatin1String(name)));
}

// The colours of the item as the window shows it, in a few places.
QList<QRgb> shownPixels(QQuickWindow* window, QQuickItem* item)
{
    const QImage shot = windowShot(window);
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    QList<QRgb> pixels;
    for (int i = 1; i < 8; ++i)
        pixels << shot.pixel(QPoint(int(origin.x() + item->width() * i / 8), int(origin.y() + item->height() / 2)));
    return pixels;
}

int distinctColours(const QList<QRgb>& pixels)
{
    return QSet<QRgb>(pixels.begin(), pixels.end()).size();
}

} // namespace

class TestVideoRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        mainWindow()->resize(1000, 700);
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void videoCallShowsBothPictures()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingCall(address("hannah.lindqvist"), QString(), false, true);
        QVERIFY(session && session->getCall() && session->getCall()->isVideo());
        auto* toaster = qobject_cast<QML::CommunicationNotification*>(
            TestSupport::Demo::toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
        QVERIFY(toaster);
        QVERIFY(QTest::qWaitForWindowExposed(toaster));
        QQuickItem* accept
            = TestSupport::findItem(qobject_cast<QQuickItem*>(toaster->rootObject()), QStringLiteral("acceptButton"));
        QVERIFY(accept);
        QVERIFY(click(toaster, accept));
        QTRY_COMPARE(session->getCall()->getCallState(), int(CallBase::Connected));

        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        QTRY_VERIFY(uiData->isVideoRunning());
        QQuickItem* area = nullptr;
        QTRY_VERIFY((area = sessionItem(uiData, QStringLiteral("videoArea"))) && area->isVisible());
        QML::VideoItem* remote = videoOf(uiData, "remoteVideo");
        QML::VideoItem* own = videoOf(uiData, "ownVideo");
        QVERIFY(remote && own);
        QTRY_VERIFY(remote->isShowingVideo());
        QTRY_VERIFY(own->isShowingVideo() && own->isVisible());
        // The far end sends wide pictures, the camera 4:3; each item keeps its stream's shape.
        QTRY_COMPARE(remote->videoAspectRatio(), 16.0f / 9.0f);
        // The controls under the picture settle at the window's next layout pass; until then the
        // stage above them can be of any height.
        QTRY_VERIFY(remote->height() > 0 && own->width() < remote->width());
        QCOMPARE(qRound(remote->width() / remote->height() * 100), qRound(16.0 / 9.0 * 100));

        // The picture moves: the window shows different frames a moment apart.
        QTRY_VERIFY(distinctColours(shownPixels(remote->window(), remote)) > 1);
        const QImage first = remote->videoRenderer()->currentFrame();
        QTRY_VERIFY(remote->videoRenderer()->currentFrame() != first);
        saveShot(remote->window(), QStringLiteral("videocall"));
        const QList<QRgb> before = shownPixels(remote->window(), remote);
        QTRY_VERIFY(shownPixels(remote->window(), remote) != before);

        // The far end stops its video: nothing more is drawn and the call shows its usual face.
        session->getCall()->setVideoState(CallBase::NoVideo);
        QTRY_VERIFY(!uiData->isVideoRunning());
        QTRY_VERIFY(!remote->isShowingVideo());
        QTRY_VERIFY(!own->isShowingVideo());
        QTRY_VERIFY(!area->isVisible());
        QVERIFY(remote->videoRenderer()->currentFrame().isNull());
        QVERIFY(sessionItem(uiData, QStringLiteral("callTitle"))->isVisible());

        // Hanging up with the call's button ends it.
        QQuickItem* hangUp = sessionItem(uiData, QStringLiteral("hangUpButton"));
        QVERIFY(hangUp);
        QVERIFY(click(hangUp->window(), hangUp));
        QTRY_VERIFY(!session);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A running video call moved from its tab into a window of its own and back keeps its pictures
    // in whichever place shows it, after the place it left has gone.
    void videoFollowsTheCallBetweenTabAndWindow()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // Sessions open as tabs of the main window.
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        QPointer<CommunicationSession> session
            = comms()->simulateIncomingCall(address("hannah.lindqvist"), QString(), false, true);
        QVERIFY(session && session->getCall());
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        uiData->answerCall();
        QTRY_VERIFY(uiData->isVideoRunning());
        QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
        // The far end's picture keeps coming to the item in sight.
        const auto moving = [uiData](QQuickWindow* in) {
            QQuickWindow* host = nullptr;
            auto* remote = qobject_cast<QML::VideoItem*>(sessionItem(uiData, QStringLiteral("remoteVideo"), &host));
            if (!remote || host != in || !remote->isShowingVideo())
                return false;
            const QImage frame = remote->videoRenderer()->currentFrame();
            return QTest::qWaitFor([remote, frame] { return remote->videoRenderer()->currentFrame() != frame; });
        };
        QTRY_VERIFY(moving(mainWindow()));

        emit uiData->detachTab();
        QML::CommunicationsWindow* window = nullptr;
        QTRY_VERIFY((window = TestSupport::Demo::commsManager()->getCommsWindow(session)));
        QTRY_VERIFY(moving(window));

        // The window's tab dropped back onto the main window's bar.
        Models::TabbedCommunicationsModel* tabs = TestSupport::Demo::commsManager()->getTabbedCommunicationsModel();
        tabs->setDraggedUiData(uiData);
        tabs->finalizeDrag();
        QTRY_VERIFY(!TestSupport::Demo::commsManager()->getCommsWindow(session));
        QTRY_COMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
        QTRY_VERIFY(moving(mainWindow()));
        // Still so once everything of the window has been taken down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(moving(mainWindow()));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A call without video draws no video and keeps its usual face.
    void audioCallHasNoVideo()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QVERIFY(!uiData->isVideoRunning());
        QTRY_VERIFY(!sessionItem(uiData, QStringLiteral("videoArea"))
            || !sessionItem(uiData, QStringLiteral("videoArea"))->isVisible());
        QCOMPARE(session->getCall()->getVideoState(), int(CallBase::NoVideo));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestVideoRoad)
#include "tst_videoroad.moc"
