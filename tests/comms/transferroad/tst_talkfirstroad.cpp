// A call handed on after talking to the new party first, as a user does it in the signed-in
// program: the call view's Transfer button, the picker row's "Talk First", then the consultation
// call's "Complete Transfer".
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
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

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::findItem;
using TestSupport::typeText;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::pickerRow;
using TestSupport::Road::sessionItem;

namespace {

// The session the service tied to another call to hand that call on, or null.
CommunicationSession* consultation()
{
    // The first match is enough, as the test starts a single consultation. Callers poll this,
    // since the session appears some time after the click.
    for (CommunicationSession* session : comms()->sessions()) {
        if (session->getHasAssociatedFirstCall())
            return session;
    }
    return nullptr;
}

int callState(CommunicationSession* session)
{
    // A session that is null or has no call counts as ended, so a QPointer whose session was
    // deleted can be passed in without a check.
    return session && session->getCall() ? session->getCall()->getCallState() : CallBase::Ended;
}

} // namespace

// Walks one attended transfer through two sessions: the first call, which goes on hold, and the
// consultation call that the picker starts. The first is followed by its QPointer, the second is
// found by polling consultation(), and callState() reads the state of either. The order matters:
// the consultation has to exist before it can be answered, and it is answered before its
// completing button is looked for. The transfer's target is read from the consultation session,
// not from the first call.
class TestTalkFirstRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        // Peers are not to answer by themselves; the test answers the consultation call itself,
        // with simulatePeerAnswer().
        comms()->setPeerAnswerDelay(-1);
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void talkFirstThenCompleteTransfer()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> first;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), first);
        QVERIFY(uiData);

        QQuickItem* transfer = nullptr;
        QTRY_VERIFY((transfer = sessionItem(uiData, QStringLiteral("transferButton"))) && transfer->isVisible());
        QVERIFY(TestSupport::click(mainWindow(), transfer));
        QTRY_VERIFY(uiData->isCallTransferVisible());
        QTRY_VERIFY(sessionItem(uiData, QStringLiteral("pickerSearch"))->hasActiveFocus());
        // Part of the name is enough for the search: "Hannah" has to bring up the row "Hannah
        // Lindqvist".
        typeText(mainWindow(), QStringLiteral("Hannah"));
        QQuickItem* target = nullptr;
        QTRY_VERIFY((target = pickerRow(uiData, QStringLiteral("Hannah Lindqvist"))));

        // The account hands calls on both ways: the row under the pointer offers both.
        QTest::mouseMove(mainWindow(), TestSupport::Road::pointerOnItem(mainWindow(), target));
        // Both choices must already exist inside the row here; only their becoming visible under
        // the pointer is waited for.
        QQuickItem* now = findItem(target, QStringLiteral("transferNowChoice"));
        QQuickItem* talkFirst = findItem(target, QStringLiteral("talkFirstChoice"));
        QVERIFY(now && talkFirst);
        QTRY_VERIFY(talkFirst->isVisible() && now->isVisible());
        // The pointer is already over this row, which keeps the choice shown for the click.
        QVERIFY(TestSupport::click(mainWindow(), talkFirst));

        // The first call waits on hold while the user talks to Hannah.
        QPointer<CommunicationSession> consult;
        // Assigned inside the macro, so each try asks again until the service has tied the new
        // session to the first call.
        QTRY_VERIFY((consult = consultation()));
        // The cast gives both sides the same type, which QTRY_COMPARE needs: callState() returns
        // an int.
        QTRY_COMPARE(callState(first), int(CallBase::Held));
        // Choosing a target has closed the picker on the first call, so its view is back to the
        // plain call by the time it is held.
        QVERIFY(!uiData->isCallTransferVisible());
        const Orq::Contacts::IContact* hannah
            = TestSupport::Demo::app()->currentSession()->contactsManager()->getContactByJid(
                address(QStringLiteral("hannah.lindqvist")));
        QVERIFY(hannah);
        // The consultation has to be placed to the contact's callable address, which is looked up
        // here rather than written out, as it need not equal the contact's JID.
        QCOMPARE(consult->address(), hannah->callableAddress());
        QVERIFY(comms()->simulatePeerAnswer(consult));

        Utils::CommunicationSessionUiData* consultUi = nullptr;
        // The consultation has UI data of its own, separate from the first call's, and its buttons
        // are searched for in that scene.
        QTRY_VERIFY((consultUi = TestSupport::Demo::commsManager()->getCommsSessionUiData(consult)));
        QQuickItem* complete = nullptr;
        QTRY_VERIFY(
            (complete = sessionItem(consultUi, QStringLiteral("completeTransferButton"))) && complete->isVisible());
        // The held call may lack the button altogether or merely keep it hidden; both are
        // accepted.
        const QQuickItem* heldComplete = sessionItem(uiData, QStringLiteral("completeTransferButton"));
        QVERIFY2(!heldComplete || !heldComplete->isVisible(), "the held call is not the one that completes");

        // Kwame now talks to Hannah; the user is in neither call.
        QString transferredTo;
        // Connected before the click so that the end of the call is not missed. The target is read
        // inside the handler, while the session still exists; if it is already gone, the null
        // QPointer skips the read.
        connect(consult->getCall().data(), &CallBase::callStateChanged, this,
            [&transferredTo, consult](CallBase*, int state) {
                if (state == CallBase::Ended && consult)
                    transferredTo = consult->lastTransferTarget();
            });
        QVERIFY(TestSupport::click(mainWindow(), complete));
        // Seen from the consultation, the other party is the one who was on hold: Hannah's call is
        // handed to Kwame, so Kwame's address is the target.
        QTRY_COMPARE(transferredTo, address(QStringLiteral("kwame.asante")));
        // The first call may be seen as ended while its session still exists, or the session may
        // already be deleted; either one shows that the user has left it.
        QTRY_VERIFY(!first || callState(first) == CallBase::Ended);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTalkFirstRoad)
#include "tst_talkfirstroad.moc"
