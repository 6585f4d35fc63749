// An assistant's call taken for an executive shows in the list of running communications like any
// call, but its transfer button hands the call back through the executive's own menu: the executive
// comes first, and picking them pushes the call to them.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../execsections/execsession.h"
#include "activelistitems.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/ExecutiveContacts.h>

#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTest>

namespace {

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using namespace TestSupport::ActiveList;

} // namespace

class TestActiveListExecRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Assistant::signIn());
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void transferButtonHandsTheCallBackToTheExecutive()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        TestSupport::Assistant::setExecutives({"rafael.moreno"});
        const QPointer<CommunicationSession> session
            = comms()->simulateIncomingExecutiveCall(address("yuki.tanaka"), address("rafael.moreno"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        uiData->answerCall();
        QTRY_VERIFY(session && session->callActive() && uiData->isConnected());
        const QPointer<CallBase> call = session->getCall().data();
        auto* executives = qobject_cast<Orq::Models::ExecutiveContacts*>(
            TestSupport::Assistant::store().getModel(Orq::Contacts::Contacts::Executives));
        QVERIFY(executives);
        const int pushedBefore = executives->pushedCalls().size();

        mainWindow()->showContactList();
        QQuickItem* row = rowOf(session);
        QVERIFY(row);
        QQuickItem* transfer = TestSupport::findItem(row, QStringLiteral("activeCommTransferButton"));
        QVERIFY(transfer);
        QTRY_VERIFY2(transfer->isVisible(), "an executive's call can always be handed back");
        QVERIFY(TestSupport::click(mainWindow(), transfer));
        QObject* menu = openedMenu();
        QVERIFY(menu);
        QCOMPARE(entryTexts(menu).value(0), QStringLiteral("Rafael Moreno"));
        QVERIFY(TestSupport::Road::clickDrawnEntry(menu, QStringLiteral("Rafael Moreno")));
        QTRY_COMPARE(executives->pushedCalls().mid(pushedBefore), QStringList{address("rafael.moreno")});
        QTRY_VERIFY(!call || call->getCallState() == CallBase::Ended);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestActiveListExecRoad)
#include "tst_activelistexecroad.moc"
