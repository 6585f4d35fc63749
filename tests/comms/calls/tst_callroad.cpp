// Calls through the signed-in application and the simulated service, as a user meets them: an
// incoming call rings and shows its toaster, is answered there and hung up; an outgoing call plays
// the ringback until the far end answers; a second call asks before the first goes on hold.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/components/communication_notification.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "notificationmanager.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/MediaHandlerBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QSignalSpy>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommsSessionController;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Orq::MediaEngine::SoundHandler;

namespace {
const QString KRinger = QStringLiteral(":/sounds/ringing.wav");
const QString KCallWaiting = QStringLiteral(":/sounds/call_waiting.wav");
const QString KRingback = QStringLiteral(":/sounds/calling.wav");

using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Demo::toasters;

SoundHandler* sound()
{
    return Orq::MediaEngine::MediaHandlerBase::m_This ? Orq::MediaEngine::MediaHandlerBase::m_This->sound() : nullptr;
}

QML::CommunicationNotification* callToaster(CommunicationSession* session)
{
    return qobject_cast<QML::CommunicationNotification*>(
        toasters()->findNotification(session, QML::CommunicationNotification::CallNotification));
}

// The files a spy of SoundHandler::played saw, with the repeat flag: "file" or "file (repeat)".
QStringList played(const QSignalSpy& spy)
{
    QStringList files;
    for (const QList<QVariant>& args : spy)
        files << args.at(0).toString() + (args.at(1).toBool() ? QStringLiteral(" (repeat)") : QString());
    return files;
}

QStringList stopped(const QSignalSpy& spy)
{
    QStringList files;
    for (const QList<QVariant>& args : spy)
        files << args.at(0).toString();
    return files;
}

// A click in the middle of a toaster's button, as the user gives it.
bool clickNotificationButton(QML::CommunicationNotification* toaster, const QString& name)
{
    QQuickItem* button
        = TestSupport::findItem(toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr, name);
    if (!button || !button->isVisible())
        return false;
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(toaster, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

QString itemText(QML::CommunicationNotification* toaster, const QString& name)
{
    QQuickItem* item
        = TestSupport::findItem(toaster ? qobject_cast<QQuickItem*>(toaster->rootObject()) : nullptr, name);
    return item ? item->property("text").toString() : QString();
}

} // namespace

class TestCallRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(sound());
        comms()->setPeerAnswerDelay(-1);
    }

    void init()
    {
        setConfig(Config::CommsWindowPolicy, QString());
        setConfig(Config::ShowCallControlsAtOnce, true);
        commsManager()->onDesktopVisibleChanged(true);
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
        QCOMPARE(commsManager()->getTabbedCommunicationsModel()->rowCount(), 0);
    }

    void incomingCallFromRingToHangUp()
    {
        TestSupport::QmlMessages qml(app()->getMainWindow()->engine());
        QSignalSpy plays(sound(), &SoundHandler::played);
        QSignalSpy stops(sound(), &SoundHandler::stopped);
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address("hannah.lindqvist"));

        // The toaster is the lowest of the stack, in the corner of the screen, with the caller's name.
        QML::CommunicationNotification* toaster = callToaster(session);
        QVERIFY(toaster);
        QVERIFY(toaster->isVisible());
        const QRect avail = Utils::WindowManager::availableGeometry();
        QTRY_COMPARE(toaster->geometry().right(), avail.right() - 5 - 1);
        QTRY_COMPARE(toaster->geometry().bottom(), avail.bottom() - 7 - 1);
        QTRY_COMPARE(itemText(toaster, "toasterHeader"), QStringLiteral("Hannah Lindqvist"));
        QCOMPARE(session->getCall()->getCallerName(), QStringLiteral("Hannah Lindqvist"));
        const Orq::Contacts::IContact* caller = session->getContact();
        QVERIFY(caller && !caller->phoneNumber().isEmpty());
        QCOMPARE(itemText(toaster, "toasterDetail"), caller->phoneNumber() + QStringLiteral(" - Incoming call"));

        // The ringer rings until the call is answered.
        QCOMPARE(played(plays), QStringList{KRinger + " (repeat)"});
        QVERIFY(stops.isEmpty());

        QVERIFY(clickNotificationButton(toaster, "acceptButton"));
        QTRY_COMPARE(session->getCall()->getCallState(), int(CallBase::Connected));
        QTRY_VERIFY(stopped(stops).contains(KRinger));
        QTRY_VERIFY(!callToaster(session));

        // The call shows as the current tab of the main window.
        Utils::CommunicationSessionUiData* uiData = commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        QVERIFY(uiData->isUiVisible());
        QCOMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
        QCOMPARE(commsManager()->getTabbedCommunicationsModel()->rowCount(), 1);

        // Hanging up ends the session and takes its tab away; nothing rings again.
        QVERIFY(session->getCall()->hangUp());
        QTRY_VERIFY(!session);
        QCOMPARE(commsManager()->getTabbedCommunicationsModel()->rowCount(), 0);
        QCOMPARE(plays.count(), 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Declining in the toaster ends the call; the ringer stops and no user interface is shown.
    void declineFromTheToaster()
    {
        QSignalSpy stops(sound(), &SoundHandler::stopped);
        QPointer<CommunicationSession> session = comms()->simulateIncomingCall(address("kwame.asante"));
        QML::CommunicationNotification* toaster = callToaster(session);
        QVERIFY(toaster);
        QVERIFY(clickNotificationButton(toaster, "declineButton"));
        QTRY_VERIFY(stopped(stops).contains(KRinger));
        QTRY_VERIFY(!session);
        QCOMPARE(commsManager()->getTabbedCommunicationsModel()->rowCount(), 0);
    }

    void outgoingCallPlaysRingback()
    {
        QSignalSpy plays(sound(), &SoundHandler::played);
        QSignalSpy stops(sound(), &SoundHandler::stopped);
        comms()->createCall(address("ines.carvalho"), false);
        QPointer<CommunicationSession> session = comms()->sessions().constLast();

        QTRY_COMPARE(played(plays), QStringList{KRingback + " (repeat)"});
        QVERIFY(!callToaster(session));
        QVERIFY(comms()->simulatePeerAnswer(session));
        QTRY_VERIFY(stopped(stops).contains(KRingback));
        QCOMPARE(plays.count(), 1);
    }

    // With a call running, a second call rings with the call-waiting tone and answering it asks
    // first; the yes holds the first call and answers the second.
    void secondCallAsksBeforeHoldingTheFirst()
    {
        QPointer<CommunicationSession> first = comms()->simulateIncomingCall(address("priya.raman"));
        QVERIFY(first->getCall()->answer());
        QTRY_VERIFY(!callToaster(first));

        QSignalSpy plays(sound(), &SoundHandler::played);
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Yes});
        QPointer<CommunicationSession> second = comms()->simulateIncomingCall(address("yuki.tanaka"));
        QML::CommunicationNotification* toaster = callToaster(second);
        QVERIFY(toaster);
        QCOMPARE(played(plays), QStringList{KCallWaiting + " (repeat)"});

        QVERIFY(clickNotificationButton(toaster, "acceptButton"));
        QTRY_COMPARE(second->getCall()->getCallState(), int(CallBase::Connected));
        QCOMPARE(first->getCall()->getCallState(), int(CallBase::Held));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Confirm Call"));
        QCOMPARE(
            answerer.seen().first().text, QStringLiteral("Answering a call will put ongoing call on hold. Continue?"));
        QTRY_VERIFY(commsManager()->getCommsSessionUiData(second)->isUiVisible());
    }

    // A chat from someone stacks its toaster above the call's, with the sender and the message.
    void chatToasterStacksAboveTheCall()
    {
        QPointer<CommunicationSession> call = comms()->simulateIncomingCall(address("hannah.lindqvist"));
        QPointer<CommunicationSession> chat
            = comms()->simulateIncomingChat(address("tomasz.wielgosz"), QStringLiteral("Got a minute?"));
        auto* chatToaster = qobject_cast<QML::CommunicationNotification*>(
            toasters()->findNotification(chat, QML::CommunicationNotification::ChatNotification));
        QVERIFY(chatToaster);
        QTRY_COMPARE(itemText(chatToaster, "toasterHeader"), QStringLiteral("Tomasz Wielgosz"));
        QQuickItem* root = qobject_cast<QQuickItem*>(chatToaster->rootObject());
        QCOMPARE(root->property("message").toString(), QStringLiteral("Got a minute?"));
        QTRY_VERIFY(chatToaster->geometry().bottom() < callToaster(call)->geometry().top());
    }

    // The voicemail number of the account is dialled as an ordinary call.
    void voicemailIsCalled()
    {
        QVERIFY(commsManager()->getVoiceMailContact());
        const int before = comms()->sessions().size();
        emit app()->getMainWindow()->checkVoiceMails();
        QCOMPARE(comms()->sessions().size(), before + 1);
        CommunicationSession* session = comms()->sessions().constLast();
        QCOMPARE(session->address(), QStringLiteral("+15550100"));
        QVERIFY(session->getCall());
        QVERIFY(!session->getCall()->isIncoming());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallRoad)
#include "tst_callroad.moc"
