// A call through the signed-in application as the user meets it in the session's view: the caller
// rings in, is answered with a click, held, and the view says so at each step.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

namespace {
const QString KCaller = QStringLiteral("b.tennant@elsewhere.example");

QString text(const QString& name)
{
    QQuickItem* found = item(name);
    return found ? found->property("text").toString() : QString();
}

// A click in the middle of a call control's disc, where the user gives it.
bool clickControl(const QString& name)
{
    QQuickItem* button = item(name);
    if (!button)
        return false;
    const auto centre = [button] { return QPointF(button->width() / 2, button->height() / 3); };
    if (!TestSupport::waitUntilReachable(mainWindow(), button, centre))
        return false;
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, button->mapToScene(centre()).toPoint());
    return true;
}

} // namespace

class TestCallViewRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        TestSupport::Demo::setConfig(Config::ShowCallControlsAtOnce, true);
        // A caller whose name comes with quotes, as a From header may give it.
        Orq::Contacts::ContactInfo caller;
        caller.displayName = QStringLiteral("\"Bob\" Tennant");
        caller.imAddress = KCaller;
        QVERIFY(app()->currentSession()->contactsManager()->addContact(caller, nullptr));
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // Ringing, answered with a click, held: the call view names the caller by the right initials
    // and shows where the call stands.
    void incomingCallAnsweredAndHeld()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(KCaller);
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        // While it rings the call has its toaster; the service brings the session in front.
        emit session->activated();

        QTRY_VERIFY(item(QStringLiteral("callView")) && item(QStringLiteral("callView"))->isVisible());
        QTRY_COMPARE(text(QStringLiteral("callTitle")), QStringLiteral("\"Bob\" Tennant"));
        QCOMPARE(item(QStringLiteral("callAvatar"))->property("initials").toString(), QStringLiteral("BT"));
        QCOMPARE(text(QStringLiteral("callState")), QStringLiteral("Incoming Call"));
        QVERIFY(item(QStringLiteral("answerControls"))->isVisible());

        QVERIFY(clickControl(QStringLiteral("answerButton")));
        QTRY_COMPARE(session->getCall()->getCallState(), int(CallBase::Connected));
        QTRY_COMPARE(text(QStringLiteral("callState")), QStringLiteral("Call Active"));
        QTRY_VERIFY(item(QStringLiteral("callControls"))->isVisible());
        QVERIFY(!item(QStringLiteral("answerControls"))->isVisible());

        QVERIFY(clickControl(QStringLiteral("holdButton")));
        QTRY_COMPARE(session->getCall()->getCallState(), int(CallBase::Held));
        QTRY_COMPARE(text(QStringLiteral("callState")), QStringLiteral("On Hold"));
        QVERIFY(item(QStringLiteral("holdButton"))->property("checked").toBool());
        QCOMPARE(item(QStringLiteral("callAvatar"))->property("initials").toString(), QStringLiteral("BT"));

        comms()->endAllSessions();
        QTRY_VERIFY(!session);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallViewRoad)
#include "tst_callviewroad.moc"
