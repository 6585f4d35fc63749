// Conference calls and transfers as a user works them in the signed-in program: a call grows into
// a conference through the call view's Add button and its contact picker; the people appear with
// their states; one is muted and then dismissed through the context menu of their row; a call is
// handed on to a contact through the Transfer button.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::Data::CommsSessionParticipant;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::typeText;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Demo::commsManager;
using TestSupport::Demo::setConfig;
using TestSupport::Road::mainWindow;
using TestSupport::Road::participantRow;
using TestSupport::Road::pickerRow;
using TestSupport::Road::sessionItem;

namespace {

QString stateText(QQuickItem* row)
{
    QQuickItem* state = row ? findItem(row, QStringLiteral("participantState")) : nullptr;
    return state ? state->property("text").toString() : QStringLiteral("<no row>");
}

// The visible entries of the context menu the window shows.
QList<Utils::Menu::MenuItem*> shownEntries()
{
    QList<Utils::Menu::MenuItem*> entries;
    if (const Utils::Menu::MenuModel* model = mainWindow()->menuModel()) {
        for (Utils::Menu::MenuItem* entry : model->getItems()) {
            if (entry->isVisible() && !entry->isSeparator())
                entries << entry;
        }
    }
    return entries;
}

Utils::Menu::MenuItem* shownEntry(const QString& text)
{
    for (Utils::Menu::MenuItem* entry : shownEntries()) {
        if (entry->getText() == text)
            return entry;
    }
    return nullptr;
}

} // namespace

class TestParticipantRoad : public QObject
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
        setConfig(Config::CallTransfer, true);
        mainWindow()->resize(1000, 700);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    void callGrowsIntoConference()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        // The call view comes up on its own time.
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = sessionItem(uiData, QStringLiteral("participants"))));
        QVERIFY2(!list->isVisible(), "a call with one person lists nobody");

        // Add, then the contact typed into the picker and chosen with Enter.
        QVERIFY(TestSupport::click(mainWindow(), sessionItem(uiData, QStringLiteral("addParticipantButton"))));
        QTRY_VERIFY(uiData->isAddParticipantsVisible());
        QQuickItem* search = sessionItem(uiData, QStringLiteral("pickerSearch"));
        QVERIFY(search);
        QTRY_VERIFY(search->hasActiveFocus());
        typeText(mainWindow(), QStringLiteral("Yuki"));
        QTRY_VERIFY2(pickerRow(uiData, QStringLiteral("Yuki Tanaka")),
            qPrintable(QStringLiteral("search '%1', %2 rows, model %3")
                           .arg(search->property("text").toString())
                           .arg(sessionItem(uiData, QStringLiteral("pickerList"))->property("count").toInt())
                           .arg(uiData->getContactModel() ? uiData->getContactModel()->rowCount() : -1)));
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_VERIFY(!uiData->isAddParticipantsVisible());
        QVERIFY(session->getCall()->isConferenceCall());

        // Both people show; the one called in joins until they answer.
        const QString yukiName = QStringLiteral("Yuki Tanaka");
        const QString ines = QStringLiteral("Ines Carvalho");
        QTRY_VERIFY(list->isVisible());
        QTRY_VERIFY(participantRow(uiData, ines) && participantRow(uiData, yukiName));
        // The service calls the contact where it is reached.
        const QString yuki = participantRow(uiData, yukiName)->property("address").toString();
        QCOMPARE(stateText(participantRow(uiData, yukiName)), QStringLiteral("Joining..."));
        QCOMPARE(stateText(participantRow(uiData, ines)), QString());
        Orq::Models::CommsSessionParticipants* people = session->getParticipants();
        QVERIFY(people->joinCall(yuki));
        QTRY_COMPARE(stateText(participantRow(uiData, yukiName)), QString());
        QVERIFY(people->setSpeaking(yuki, true));
        QTRY_COMPARE(stateText(participantRow(uiData, yukiName)), QStringLiteral("Speaking"));

        // Mute through the row's context menu.
        QQuickItem* row = participantRow(uiData, yukiName);
        // The list re-sorts as people start speaking: click where the row has settled.
        const QPoint at = TestSupport::Road::pointerOnItem(mainWindow(), row);
        QVERIFY(!at.isNull());
        QTest::mouseClick(mainWindow(), Qt::RightButton, Qt::NoModifier, at);
        QTRY_VERIFY(shownEntry(QStringLiteral("Mute")));
        QVERIFY(shownEntry(QStringLiteral("Dismiss from Chat")));
        shownEntry(QStringLiteral("Mute"))->deferredTrigger();
        QTRY_VERIFY(people->find(yuki) && people->find(yuki)->isMuted());
        QTRY_COMPARE(stateText(participantRow(uiData, yukiName)), QStringLiteral("Muted"));

        // Dismiss through the menu key on the focused row.
        row = participantRow(uiData, yukiName);
        row->forceActiveFocus();
        QTRY_VERIFY(row->hasActiveFocus());
        QTest::keyClick(mainWindow(), Qt::Key_Menu);
        QTRY_VERIFY(shownEntry(QStringLiteral("Unmute")));
        shownEntry(QStringLiteral("Dismiss from Chat"))->deferredTrigger();
        QTRY_VERIFY(!people->find(yuki));
        QTRY_VERIFY(!participantRow(uiData, yukiName));
        QVERIFY(participantRow(uiData, ines));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The Transfer button's picker hands the call to the chosen contact; the call ends here.
    void transferToContact()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("kwame.asante"), session);
        QVERIFY(uiData);
        QPointer<Orq::MediaEngine::CallBase> call = session->getCall().data();
        QQuickItem* transfer = nullptr;
        QTRY_VERIFY((transfer = sessionItem(uiData, QStringLiteral("transferButton"))));
        QTRY_VERIFY2(transfer->isVisible() && transfer->isEnabled(),
            qPrintable(QStringLiteral("visible %1, enabled %2").arg(transfer->isVisible()).arg(transfer->isEnabled())));
        QVERIFY(TestSupport::click(mainWindow(), transfer));
        QTRY_VERIFY(uiData->isCallTransferVisible());
        QTRY_VERIFY(sessionItem(uiData, QStringLiteral("pickerSearch"))->hasActiveFocus());
        typeText(mainWindow(), QStringLiteral("Hannah"));
        QQuickItem* target = nullptr;
        QTRY_VERIFY((target = pickerRow(uiData, QStringLiteral("Hannah Lindqvist"))));
        // The session goes soon after its call ends: where the call went is read as it ends.
        QString transferredTo;
        connect(call.data(), &Orq::MediaEngine::CallBase::callStateChanged, this,
            [&transferredTo, session](Orq::MediaEngine::CallBase*, int state) {
                if (state == Orq::MediaEngine::CallBase::Ended && session)
                    transferredTo = session->lastTransferTarget();
            });
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QTest::keyClick(mainWindow(), Qt::Key_Up);
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_VERIFY(!transferredTo.isEmpty());
        const Orq::Contacts::IContact* hannah
            = app()->currentSession()->contactsManager()->getContactByJid(address(QStringLiteral("hannah.lindqvist")));
        QVERIFY(hannah);
        QCOMPARE(transferredTo, hannah->callableAddress());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestParticipantRoad)
#include "tst_participantroad.moc"
