// The toaster of an incoming call in the signed-in program: the Video answer only where the call
// offers video, the service allows a video call and a camera is there; its Chat button leaves the
// call unanswered for a chat with the caller; its "More Information" button opens the caller's page
// when the service offers a valid one.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Providers/factory.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/DeviceWatcher.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using QML::CommunicationNotification;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using Config = Orq::Configuration::ConfigId;

namespace {

// Rings the signed-in demo program with simulated incoming calls and checks the toaster window
// that appears. One sign-in serves the whole run. The tests start a call through ring, which waits
// for the toaster belonging to that very session, then compare the toaster's C++ answers with the
// QML buttons found by name under its root object. Cleanup after each run ends the sessions and
// switches video calls back on, so no test depends on what the one before it left.
Orq::MediaEngine::DeviceWatcher* devices()
{
    return app()->providersFactory()->getDeviceWatcher();
}

// The shown toaster of the session's call.
CommunicationNotification* toasterOf(const CommunicationSession* session)
{
    // Matching the notification type and the session keeps a chat toaster, or one still open for
    // another call, from being taken for this one.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* toaster = qobject_cast<CommunicationNotification*>(window);
        if (toaster && toaster->isVisible() && toaster->getType() == CommunicationNotification::CallNotification
            && toaster->getSession() == session)
            return toaster;
    }
    return nullptr;
}

QQuickItem* toasterItem(CommunicationNotification* toaster, const char* name)
{
    // A null toaster or an unloaded root gives null here, so callers need to check only the item
    // they get back.
    auto* root = toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr;
    return root ? findItem(root, QLatin1String(name)) : nullptr;
}

// Takes the web pages the program asks the desktop to open.
class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The desktop services call this slot by its name, given as the string "open" in
    // moreInformation; rename both together.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, videoAnswer once for each data
// row. The ring helper stays outside the slots section so that it isn't run as a test.
class TestCallToaster : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // A call from the person rings; its toaster is up.
    CommunicationNotification* ring(const QString& person, bool video, QPointer<CommunicationSession>& session)
    {
        // The session goes back through a QPointer, which turns null by itself if the session is
        // deleted while the test still holds it.
        session = comms()->simulateIncomingCall(address(person), QString(), false, video);
        CommunicationNotification* toaster = nullptr;
        // A visible toaster isn't enough: its QML root must exist before buttons can be looked up.
        // The lambda looks the toaster up afresh on each poll, and a timeout returns null even if
        // a window without a root was found.
        if (!session || !QTest::qWaitFor([&] { return (toaster = toasterOf(session)) && toaster->rootObject(); }))
            return nullptr;
        return toaster;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
    }

    void cleanup()
    {
        // The row "video calls switched off" leaves this setting false, which would otherwise
        // carry over into the next test.
        setConfig(Config::VideoCalls, true);
        comms()->endAllSessions();
        // Waits with the event loop running until no session is listed, so the next call starts
        // from an empty list.
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void videoAnswer_data()
    {
        QTest::addColumn<bool>("videoCall");
        QTest::addColumn<bool>("updating");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("videoAllowed");
        QTest::addColumn<bool>("offered");
        // The last value is what the other four must yield: (videoCall or updating) and camera and
        // videoAllowed. The second and third rows each take away one condition from the first, and
        // the last row reaches true through updating alone.
        QTest::newRow("video call, camera") << true << false << true << true << true;
        QTest::newRow("video call, no camera") << true << false << false << true << false;
        QTest::newRow("video calls switched off") << true << false << true << false << false;
        QTest::newRow("audio call") << false << false << true << true << false;
        QTest::newRow("audio call turning video") << false << true << true << true << true;
    }

    void videoAnswer()
    {
        QFETCH(bool, videoCall);
        QFETCH(bool, updating);
        QFETCH(bool, camera);
        QFETCH(bool, videoAllowed);
        QFETCH(bool, offered);
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        // Camera and setting are put in place before the call rings, so the toaster meets them
        // from the start.
        devices()->setCameraAvailable(camera);
        setConfig(Config::VideoCalls, videoAllowed);
        QPointer<CommunicationSession> session;
        CommunicationNotification* toaster = ring(QStringLiteral("ines.carvalho"), videoCall, session);
        QVERIFY(toaster);
        // Changed only once the toaster is up: an offer that was false for the audio call has to
        // turn true on an open toaster.
        if (updating)
            session->getCall()->setVideoState(CallBase::UpdatingVideo);
        // The C++ answer must be right at once, while the button's visibility below is given time
        // to follow.
        QCOMPARE(toaster->isVideoAnswerOffered(), offered);
        QQuickItem* video = toasterItem(toaster, "videoButton");
        QVERIFY(video);
        QTRY_COMPARE(video->isVisible(), offered);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void chatInsteadOfAnswering()
    {
        QPointer<CommunicationSession> session;
        CommunicationNotification* toaster = ring(QStringLiteral("ines.carvalho"), false, session);
        QVERIFY(toaster);
        // The click may delete the toaster, so it is watched through a QPointer; being deleted and
        // being hidden both count as gone.
        QPointer<CommunicationNotification> shown(toaster);
        QQuickItem* chat = toasterItem(toaster, "chatButton");
        QVERIFY(chat);
        QTRY_VERIFY(chat->isVisible());
        QVERIFY(TestSupport::click(toaster, chat));
        QTRY_VERIFY(!shown || !shown->isVisible());
        // The session's own chat action adds a chat to the ringing session.
        QTRY_VERIFY(session->getState() & CommunicationSession::Chat);
        // The call was left alone: it still rings.
        QCOMPARE(session->getCall()->getCallState(), int(CallBase::Ringing));
    }

    void moreInformation()
    {
        PageCatcher pages;
        // The handler holds for the whole process and for the https scheme alone; opened pages
        // land in the list instead of a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "open");
        QPointer<CommunicationSession> session;
        CommunicationNotification* toaster = ring(QStringLiteral("yuki.tanaka"), false, session);
        QVERIFY(toaster);
        QQuickItem* more = toasterItem(toaster, "moreInformationButton");
        QVERIFY(more);
        QTRY_VERIFY(more->isVisible());
        // Without an address the button stays visible but disabled, and the tooltip gives the
        // reason.
        QVERIFY(!more->isEnabled());
        QCOMPARE(toaster->getMoreInformationToolTip(), QStringLiteral("URL for more info is missing"));
        // A well-formed address is still refused here, and the tooltip moves from missing to
        // invalid while the toaster is open.
        session->getCall()->setRemotePartyInfoUrl(QStringLiteral("ftp://crm.example/caller"));
        QCOMPARE(toaster->getMoreInformationToolTip(), QStringLiteral("URL for more info is invalid"));
        QVERIFY(!more->isEnabled());
        const QUrl page(QStringLiteral("https://crm.example/caller/4711"));
        session->getCall()->setRemotePartyInfoUrl(page.toString());
        QTRY_VERIFY(more->isEnabled());
        QCOMPARE(toaster->getMoreInformationToolTip(), QStringLiteral("More Information"));
        QVERIFY(TestSupport::click(toaster, more));
        // Comparing whole lists also proves that one click opens the page exactly once.
        QTRY_COMPARE(pages.opened, QList<QUrl>{page});
        // The handler points at a local object, so it is taken out before that object goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

// Classes with Q_OBJECT in a .cpp need their moc output included after their definitions.
SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallToaster)
#include "tst_calltoaster.moc"
