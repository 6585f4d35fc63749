// The Transfer To and Conference With submenus of a session's Communication menu list the user's
// other sessions that the call can go to, in the order they came, and follow them as calls
// connect, end and are renamed; picking one carries the transfer or conference out.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/transfer_conference_handler.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <ZQ/Sip/Uri.h>

#include <QPointer>
#include <QTest>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::Demo::address;
using TestSupport::Demo::comms;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;
using Config = Orq::Configuration::ConfigId;

namespace {

// The rows of a submenu as the user reads them: separators as "-", hidden rows left out, a
// disabled one marked with a leading "!".
QString render(MenuModel* model)
{
    // Separators are tested first, so they are written without regard to their visibility, while
    // other rows must be visible. Two separators, a visible "Kwame Asante", a separator and a
    // disabled "New" give "-|-|Kwame Asante|-|!New".
    QStringList rows;
    for (MenuItem* entry : model->getItems()) {
        if (entry->isSeparator())
            rows << QStringLiteral("-");
        else if (entry->isVisible())
            rows << (entry->isEnabled() ? QString() : QStringLiteral("!")) + entry->getText();
    }
    return rows.join(QLatin1Char('|'));
}

using TestSupport::Demo::uiData;

// Walks from the session to its UI data, its menu bar handler, the item with this id and that
// item's model. A link that is absent makes the result null, so callers check the result once.
MenuModel* submenu(CommunicationSession* session, MenuBar::MenuId::Value id)
{
    Utils::CommunicationSessionUiData* ui = uiData(session);
    auto* handler = ui ? qobject_cast<Utils::MenuBarHandler*>(ui->getMenuBarHandler()) : nullptr;
    MenuItem* item = handler ? handler->getMenuItem(id) : nullptr;
    return item ? item->getMenuModel() : nullptr;
}

// A call out to the person; answered unless told otherwise.
CommunicationSession* call(const QString& person, bool answer = true)
{
    // Creates the call and takes its session from the end of the list, which holds as long as
    // nothing else adds a session in between. Null means that the answer failed or the UI data did
    // not appear in time.
    comms()->createCall(address(person), false);
    CommunicationSession* session = comms()->sessions().constLast();
    if (answer && !comms()->simulatePeerAnswer(session))
        return nullptr;
    // Waits until the UI data exists, because submenu() reads the menus through it.
    return QTest::qWaitFor([session] { return uiData(session) != nullptr; }) ? session : nullptr;
}

} // namespace

// Works on the menu models alone and opens no menu on screen, so the rows are compared as text and
// entries are triggered directly.
class TestTransferSection : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest,
            {{Orq::Configuration::ConfigId::CommsWindowPolicy, QString()}, {Config::ConferenceModeration, true},
                {Config::CallTransfer, true}}));
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void sessionStates_data()
    {
        // The state word steers the setup in sessionStates(); the other two columns are what
        // render() must give for the first session's two submenus.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<QString>("conference");

        // Both submenus of the first session; the rows around the section are the submenus' own.
        QTest::newRow("one call") << "one call"
                                  << "-|-|-|New"
                                  << "-|New";
        // A chat has no call to join, so the rows are the same as with no other session at all.
        QTest::newRow("a chat beside the call") << "chat"
                                                << "-|-|-|New"
                                                << "-|New";
        // The second call is left unanswered; only a connected one counts as a target, so the
        // section stays empty.
        QTest::newRow("a second call still ringing out") << "ringing"
                                                         << "-|-|-|New"
                                                         << "-|New";
        // The entry lands between the fixed separators: "-|-|-|New" becomes "-|-|Kwame
        // Asante|-|New", and "-|New" becomes "Kwame Asante|-|New".
        QTest::newRow("two calls") << "two calls"
                                   << "-|-|Kwame Asante|-|New"
                                   << "Kwame Asante|-|New";
        QTest::newRow("three calls, in the order they came") << "three calls"
                                                             << "-|-|Kwame Asante|Yuki Tanaka|-|New"
                                                             << "Kwame Asante|Yuki Tanaka|-|New";
        // A session that is already a conference is offered in neither submenu, although it is
        // connected.
        QTest::newRow("the other call is a conference") << "other conference"
                                                        << "-|-|-|New"
                                                        << "-|New";
        // The first session is a chat here and the connected call is the other one. With no call
        // to hand on, the section is empty and New is disabled in both submenus.
        QTest::newRow("no call of its own") << "no call"
                                            << "-|-|-|!New"
                                            << "-|!New";
        // The two submenus part ways here: the other call can be joined in a conference but is not
        // offered as a transfer target.
        QTest::newRow("an executive's call") << "executive"
                                             << "-|-|-|New"
                                             << "Kwame Asante|-|New";
    }

    void sessionStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, transfer);
        QFETCH(QString, conference);

        QPointer<CommunicationSession> own;
        if (state == QLatin1String("no call")) {
            // The chat does not come from call(), so the wait for its UI data is made here.
            comms()->createChat(address(QStringLiteral("ines.carvalho")));
            own = comms()->sessions().constLast();
            QTRY_VERIFY(uiData(own));
        } else {
            own = call(QStringLiteral("ines.carvalho"));
        }
        QVERIFY(own);
        // Marked before the second call exists, so the mark is already there when that call could
        // enter the lists.
        if (state == QLatin1String("executive"))
            own->getCall()->setExecutiveCall(ZQ::Sip::Uri::parse(QStringLiteral("sip:exec@demo.example")));
        if (state == QLatin1String("chat")) {
            comms()->createChat(address(QStringLiteral("kwame.asante")));
        } else if (state == QLatin1String("ringing")) {
            QVERIFY(call(QStringLiteral("kwame.asante"), false));
        } else if (state == QLatin1String("no call")) {
            // The connected call is still made, so that the empty section is due to the first
            // session lacking a call and not to a lack of targets.
            QVERIFY(call(QStringLiteral("kwame.asante")));
        } else if (state != QLatin1String("one call")) {
            // Reached for "two calls", "three calls", "other conference" and "executive", which
            // share a second, answered call.
            QPointer<CommunicationSession> other = call(QStringLiteral("kwame.asante"));
            QVERIFY(other);
            if (state == QLatin1String("three calls"))
                QVERIFY(call(QStringLiteral("yuki.tanaka")));
            if (state == QLatin1String("other conference")) {
                // Adding a third person turns the other session into a conference at once; the
                // check on the next step does not wait for it.
                other->addParticipants(QString(), address(QStringLiteral("hannah.lindqvist")));
                QVERIFY(other->isConference());
            }
        }
        MenuModel* transferMenu = submenu(own, MenuBar::MenuId::ETransferTo);
        MenuModel* conferenceMenu = submenu(own, MenuBar::MenuId::EConferenceWith);
        QVERIFY(transferMenu && conferenceMenu);
        // The text is rendered anew on each poll, since entries appear as the sessions' states
        // settle.
        QTRY_COMPARE(render(transferMenu), transfer);
        QTRY_COMPARE(render(conferenceMenu), conference);
    }

    // Entries follow their sessions: renamed with the session's title, gone with the session,
    // and a later session lands at the end of the section.
    void followsSessions()
    {
        // The first session owns the submenus under test; the sessions made after it are the ones
        // that appear in them.
        QPointer<CommunicationSession> own = call(QStringLiteral("ines.carvalho"));
        QPointer<CommunicationSession> kwame = call(QStringLiteral("kwame.asante"));
        QVERIFY(own && kwame);
        MenuModel* transferMenu = submenu(own, MenuBar::MenuId::ETransferTo);
        MenuModel* conferenceMenu = submenu(own, MenuBar::MenuId::EConferenceWith);
        QVERIFY(transferMenu && conferenceMenu);
        QTRY_COMPARE(render(transferMenu), QStringLiteral("-|-|Kwame Asante|-|New"));

        // A new title reaches both submenus synchronously, so the comparisons after it do not
        // wait.
        uiData(kwame)->setTitle(QStringLiteral("Kwame at home"));
        QCOMPARE(render(transferMenu), QStringLiteral("-|-|Kwame at home|-|New"));
        QCOMPARE(render(conferenceMenu), QStringLiteral("Kwame at home|-|New"));

        // Held calls can still be joined; one that ends is taken out of both lists.
        QVERIFY(call(QStringLiteral("yuki.tanaka")));
        // Yuki's session came later, so it stands behind the renamed entry: a rename does not
        // change the order.
        QTRY_COMPARE(render(transferMenu), QStringLiteral("-|-|Kwame at home|Yuki Tanaka|-|New"));
        // rowCount() counts hidden rows too, unlike render(). A drop of exactly one therefore
        // shows that the entry was removed and not merely hidden.
        const int rows = transferMenu->rowCount();
        QVERIFY(comms()->simulatePeerHangUp(kwame));
        QTRY_COMPARE(transferMenu->rowCount(), rows - 1);
        QCOMPARE(render(transferMenu), QStringLiteral("-|-|Yuki Tanaka|-|New"));
        // The wait was made on the transfer menu alone; by the time its row is gone, the
        // conference menu must have lost its row as well.
        QCOMPARE(render(conferenceMenu), QStringLiteral("Yuki Tanaka|-|New"));
    }

    // Picking an entry asks the service for that very transfer or conference.
    void pickingCarriesItOut_data()
    {
        // One flag picks both the submenu to use and the outcome to expect.
        QTest::addColumn<bool>("transfer");
        QTest::newRow("transfer") << true;
        QTest::newRow("conference") << false;
    }

    void pickingCarriesItOut()
    {
        QFETCH(bool, transfer);
        QPointer<CommunicationSession> own = call(QStringLiteral("ines.carvalho"));
        QPointer<CommunicationSession> kwame = call(QStringLiteral("kwame.asante"));
        QVERIFY(own && kwame);
        // Taken before the entry is triggered, since the session and its call may be gone
        // afterwards; the QPointer then reads null, which the wait accepts as ended.
        QPointer<CallBase> kwameCall = kwame->getCall().data();
        // The service calls a contact where the contact is reached.
        const QString kwameAddress = kwame->getContact()->callableAddress();
        MenuModel* menu = submenu(own, transfer ? MenuBar::MenuId::ETransferTo : MenuBar::MenuId::EConferenceWith);
        QVERIFY(menu);
        MenuItem* entry = nullptr;
        // Finds the entry by the text the user would read. It stays null when no entry has that
        // text, which the check below catches before the trigger.
        for (MenuItem* item : menu->getItems()) {
            if (item->getText() == QLatin1String("Kwame Asante"))
                entry = item;
        }
        QVERIFY(entry && entry->isVisible());
        QString transferredTo;
        QObject listening;
        // Must be connected before the trigger. The target is read from the session at the moment
        // its call ends, while the session still exists, and the local context object cuts the
        // connection when the test returns.
        connect(own->getCall().data(), &CallBase::callStateChanged, &listening,
            [&transferredTo, own](Orq::MediaEngine::CallBase*, int state) {
                if (state == CallBase::Ended && own)
                    transferredTo = own->lastTransferTarget();
            });
        entry->deferredTrigger();
        // Kwame's separate call ends in both cases: a transfer joins him to the other far end, and
        // a conference takes him into the first session.
        QTRY_VERIFY(!kwameCall || kwameCall->getCallState() == CallBase::Ended);
        if (transfer) {
            QCOMPARE(transferredTo, address(QStringLiteral("kwame.asante")));
        } else {
            // Unlike after a transfer, the user's own session must live on, now as a conference
            // with Kwame as a participant.
            QVERIFY(own && own->isConference());
            QVERIFY(own->getParticipants()->find(kwameAddress));
        }
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTransferSection)
#include "tst_transfersection.moc"
