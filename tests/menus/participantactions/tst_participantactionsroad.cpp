// A number that belongs to no contact, typed into the call view's Add picker, joins the call as it
// is typed: the picker offers no contact, Enter hands on the typed number.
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
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::typeText;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::setConfig;
using TestSupport::Road::mainWindow;
using TestSupport::Road::participantRow;
using TestSupport::Road::sessionItem;

namespace {

} // namespace

class TestParticipantActionsRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        setConfig(Config::CommsWindowPolicy, QString());
        setConfig(Config::ConferenceModeration, true);
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        // The later steps click and type into the real window, so it must be on screen before any
        // of them runs.
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void typedNumberJoinsCall()
    {
        // Collecting starts before the call is made, so QML messages from the call view, the
        // picker and the joining all count in the check at the end.
        TestSupport::QmlMessages qml(mainWindow()->engine());
        comms()->createCall(address(QStringLiteral("ines.carvalho")), false);
        // The new call is taken from the end of the session list. The QPointer turns null if the
        // session is deleted meanwhile, instead of dangling.
        QPointer<CommunicationSession> session = comms()->sessions().constLast();
        QVERIFY(comms()->simulatePeerAnswer(session));
        Utils::CommunicationSessionUiData* uiData = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QVERIFY(uiData);
        QTRY_VERIFY(uiData->isUiVisible() && uiData->isConnected());
        // Key events need an active window; without this the search field might never get the
        // focus waited for below.
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));

        QQuickItem* add = nullptr;
        // The inner parentheses hold an assignment: the lookup is repeated until the button
        // exists, and add then keeps the item found.
        QTRY_VERIFY((add = sessionItem(uiData, QStringLiteral("addParticipantButton"))));
        QVERIFY(TestSupport::click(mainWindow(), add));
        QTRY_VERIFY(uiData->isAddParticipantsVisible());
        // Typing starts once the field has the focus, since earlier keys would go elsewhere.
        QTRY_VERIFY(sessionItem(uiData, QStringLiteral("pickerSearch"))->hasActiveFocus());
        const QString number = QStringLiteral("+15550177");
        typeText(mainWindow(), number);
        // The list must have emptied before Enter is pressed; while it still shows contacts, the
        // key could meet an entry instead of the bare number.
        QTRY_COMPARE(sessionItem(uiData, QStringLiteral("pickerList"))->property("count").toInt(), 0);
        QTest::keyClick(mainWindow(), Qt::Key_Return);

        QTRY_VERIFY(!uiData->isAddParticipantsVisible());
        QVERIFY(session->getCall()->isConferenceCall());
        // The row in the view may appear a little later and is waited for; the participant model
        // must hold the number by then and is checked once.
        QTRY_VERIFY(participantRow(uiData, number));
        QVERIFY(session->getParticipants()->find(number));
        // The service called the number through a contact made for it, which is in no list.
        const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> store = app()->currentSession()->contactsManager();
        // With create false this finds a contact but makes none, so a result proves that joining
        // the call made it.
        Orq::Contacts::IContact* contact = store->getCreateContact(number, false, false);
        QVERIFY(contact && contact->isTemporary() && !store->isListed(contact));
        QCOMPARE(contact->getContactProperty(Orq::Contacts::IContact::CallableNumber).toString(), number);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
        comms()->endAllSessions();
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestParticipantActionsRoad)
#include "tst_participantactionsroad.moc"
