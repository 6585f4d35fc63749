// The call debug window through the signed-in application: its shortcut in the window of a running
// call opens it (a second press brings the same window back), its lines follow the call's figures
// as the media engine samples them, a tester writes an audio mode and switches the rendering, F5
// starts the figures over, a wide window lays the boxes out in several columns, and the end of the
// call closes the window.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/call_debug_window.h"
#include "libqml/window/communications_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/CallStatistics.h>
#include <Orq/MediaEngine/WebRTC/CallDebugInfo.h>

#include <QGuiApplication>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;

namespace {
const Qt::KeyboardModifiers KCtrlAltShift = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
using TestSupport::Demo::commsManager;

QList<QML::CallDebugWindow*> debugWindows()
{
    QList<QML::CallDebugWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* debug = qobject_cast<QML::CallDebugWindow*>(window))
            windows << debug;
    }
    return windows;
}

// The text of the window's line with that label.
QString line(QML::CallDebugWindow* window, const QString& label)
{
    QList<QQuickItem*> lines;
    collect(qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("debugLine"), lines);
    const QString prefix = label + QStringLiteral(": ");
    for (QQuickItem* item : lines) {
        const QString text = item->property("text").toString();
        if (text.startsWith(prefix))
            return text.mid(prefix.size());
    }
    return QStringLiteral("<no line %1>").arg(label);
}

QString figure(CallBase* call, const char* name)
{
    return call->getStatistics()->values().value(QString::fromLatin1(name)).toString();
}

} // namespace

class TestCallDebugRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        // Each call in a window of its own, where the debug shortcut lives.
        setConfig(Config::CommsWindowPolicy, QStringLiteral("always"));
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QTRY_VERIFY(debugWindows().isEmpty());
    }

    void debugWindowFollowsTheCall();
};

void TestCallDebugRoad::debugWindowFollowsTheCall()
{
    comms()->setPeerAnswerDelay(-1);
    comms()->createCall(address(QStringLiteral("priya.raman")), false);
    QPointer<CommunicationSession> session = comms()->sessions().value(0);
    QVERIFY(session && session->getCall());
    QVERIFY(comms()->simulatePeerAnswer(session));
    CallBase* call = session->getCall().data();
    QTRY_COMPARE(call->getCallState(), int(CallBase::Connected));
    QML::CommunicationsWindow* commsWindow = nullptr;
    QTRY_VERIFY((commsWindow = commsManager()->getCommsWindow(session)));
    QVERIFY(QTest::qWaitForWindowExposed(commsWindow));
    TestSupport::QmlMessages qml(commsWindow->engine());

    QTest::keyClick(commsWindow, Qt::Key_I, KCtrlAltShift);
    QTRY_COMPARE(debugWindows().size(), 1);
    QPointer<QML::CallDebugWindow> window = debugWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->title(), QStringLiteral("Call Debug Info"));
    QCOMPARE(line(window, QStringLiteral("Sent codec")), QStringLiteral("opus"));

    // The lines follow the figures of each new sample.
    const QString micBefore = line(window, QStringLiteral("Mic Level"));
    QCOMPARE(micBefore, figure(call, "MicVolume"));
    call->getStatistics()->sample();
    call->getStatistics()->sample();
    QVERIFY(line(window, QStringLiteral("Mic Level")) != micBefore);
    QCOMPARE(line(window, QStringLiteral("Mic Level")), figure(call, "MicVolume"));
    QCOMPARE(line(window, QStringLiteral("Sent rate (bps)")), figure(call, "SendArate"));

    // The shortcut again brings back the same window.
    QTest::keyClick(commsWindow, Qt::Key_I, KCtrlAltShift);
    QTRY_VERIFY(window->isActive() || window->isVisible());
    QCOMPARE(debugWindows().size(), 1);

    // Room for more than one column of boxes.
    QQuickItem* grid = findItem(qobject_cast<QQuickItem*>(window->rootObject()), QStringLiteral("callDebugGrid"));
    QCOMPARE(grid->property("columns").toInt(), 1);
    window->resize(820, 700);
    QTRY_COMPARE(grid->property("columns").toInt(), 3);

    // A mode typed into its field and applied with Return reaches the call's audio processing.
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* root = qobject_cast<QQuickItem*>(window->rootObject());
    QQuickItem* field = findItem(root, QStringLiteral("modeFieldNsMode"));
    QVERIFY(field);
    // The field's placeholder lies over its input and lets the click through.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
        field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
    QTRY_VERIFY(field->hasActiveFocus());
    QTRY_VERIFY(findItem(root, QStringLiteral("modeApplyNsMode"))->isVisible());
    QTest::keyClick(window, Qt::Key_0);
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(figure(call, "NsModes"), QStringLiteral("0"));
    QCOMPARE(line(window, QStringLiteral("NsModes")), QStringLiteral("0"));
    QCOMPARE(line(window, QStringLiteral("NsStatus")), QStringLiteral("false"));
    QCOMPARE(field->property("text").toString(), QString());

    // Rendering in software takes longer per frame.
    const QString renderDelay = line(window, QStringLiteral("Render Delay (ms)"));
    QTest::keyClick(window, Qt::Key_R, KCtrlAltShift);
    QTRY_VERIFY(line(window, QStringLiteral("Render Delay (ms)")) != renderDelay);
    QVERIFY(call->getStatistics()->softwareRenderer());

    // F5 starts the counters over.
    QVERIFY(call->getStatistics()->samples() > 0);
    root->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_F5);
    QCOMPARE(call->getStatistics()->samples(), 0);

    // The end of the call closes the window.
    QVERIFY(comms()->simulatePeerHangUp(session));
    QTRY_VERIFY(window.isNull());
    QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallDebugRoad)
#include "tst_calldebugroad.moc"
