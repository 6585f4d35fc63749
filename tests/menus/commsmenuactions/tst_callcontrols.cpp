// The call controls of a call's window as a user meets them, signed in against the simulated
// service: Mute, Hold and End show on a connected call, follow it, and End ends it.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;

namespace {

QQuickItem* control(QML::CommunicationsWindow* window, const QString& name)
{
    return TestSupport::findItem(window ? qobject_cast<QQuickItem*>(window->rootObject()) : nullptr, name);
}

bool itemShown(QQuickItem* item)
{
    return item && item->isVisible() && item->isEnabled();
}

QString label(QQuickItem* item)
{
    return item ? item->property("label").toString() : QString();
}

// A click in the middle of a control's disc, as the user gives it: where the window draws it.
bool click(QML::CommunicationsWindow* window, QQuickItem* item)
{
    const auto disc = [item] { return QPointF(item->width() / 2, 26); };
    if (!itemShown(item) || !TestSupport::waitUntilReachable(window, item, disc))
        return false;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(disc()).toPoint());
    return true;
}

} // namespace

class TestCallControls : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        // A window of its own for every session.
        setConfig(Config::CommsWindowPolicy, QStringLiteral("always"));
        setConfig(Config::SoftphoneCalls, true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(TestSupport::Demo::commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void connectedCallFromMuteToEnd()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address("hannah.lindqvist"));
        QVERIFY(session->getCall()->answer());
        QPointer<QML::CommunicationsWindow> window;
        QTRY_VERIFY((window = TestSupport::Demo::commsManager()->getCommsWindow(session)) && window->isVisible());
        QTRY_VERIFY(itemShown(control(window, "hangUpButton")));
        // The service deletes the call once it ends: a click that ended it by mistake must fail
        // here, not read a deleted call.
        const QPointer<CallBase> call = session->getCall().data();
        auto state = [&call] { return call ? call->getCallState() : int(CallBase::Ended); };

        QQuickItem* mute = control(window, "muteButton");
        QQuickItem* hold = control(window, "holdButton");
        QQuickItem* end = control(window, "hangUpButton");
        QTRY_VERIFY(itemShown(mute));
        QTRY_VERIFY(itemShown(hold));
        QTRY_COMPARE(label(mute), QStringLiteral("Mute Microphone"));
        QTRY_COMPARE(label(hold), QStringLiteral("Hold Call"));

        QVERIFY(click(window, mute));
        QTRY_VERIFY(call && call->isMicrophoneMuted());
        QTRY_COMPARE(label(mute), QStringLiteral("Unmute Microphone"));
        QVERIFY(mute->property("checked").toBool());
        QCOMPARE(state(), int(CallBase::Connected));

        QVERIFY(click(window, hold));
        QTRY_COMPARE(state(), int(CallBase::Held));
        QTRY_COMPARE(label(hold), QStringLiteral("Unhold Call"));
        QVERIFY(hold->property("checked").toBool());
        // A held call's microphone is not the user's to switch.
        QTRY_VERIFY(mute->isVisible() && !mute->isEnabled());
        QVERIFY(click(window, hold));
        QTRY_COMPARE(state(), int(CallBase::Connected));

        QVERIFY(click(window, end));
        QTRY_VERIFY(session.isNull());
        QTRY_VERIFY(window.isNull());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallControls)
#include "tst_callcontrols.moc"
