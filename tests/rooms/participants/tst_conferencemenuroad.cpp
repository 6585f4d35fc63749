// A call that grows into a conference, seen in its window's Communication menu: the contact section
// of the first caller goes once the call has several people, each participant has a submenu, and
// one who leaves takes their submenu along, once.
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Simulation/EventPlayer.h>

#include <QDebug>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using Config = Orq::Configuration::ConfigId;
using Orq::Controllers::CommunicationSession;
using TestSupport::collect;
using TestSupport::typeText;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::participantRow;
using TestSupport::Road::pickerRow;
using TestSupport::Road::sessionItem;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

namespace {

Utils::MenuBarHandler* storeOf(Utils::CommunicationSessionUiData* uiData)
{
    return qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
}

// The names of the participant submenus that the Communication menu shows, in its order.
QStringList participantSubmenus(Utils::CommunicationSessionUiData* uiData)
{
    QStringList names;
    MenuItem* communication = storeOf(uiData)->getMenuItem(MenuBar::MenuId::ECommunication);
    for (const MenuItem* item : communication->getMenuModel()->getItems()) {
        if (item->property("participantId").isValid() && item->isVisible())
            names << item->getText();
    }
    return names;
}

// The people typed into the call view's Add picker, each chosen with Enter, answer; true once
// each is listed.
bool addThroughPicker(Utils::CommunicationSessionUiData* uiData, const QStringList& names)
{
    for (const QString& name : names) {
        // A window that has just come up may still lay the call view out: a click that opened
        // nothing is given again where the button is now, as a user would.
        QQuickWindow* host = nullptr;
        for (int attempt = 0; attempt < 3 && !uiData->isAddParticipantsVisible(); ++attempt) {
            QQuickItem* add = nullptr;
            if (!QTest::qWaitFor([&] {
                    add = sessionItem(uiData, QStringLiteral("addParticipantButton"), &host);
                    return add && add->isVisible() && add->isEnabled();
                }))
                break;
            if (TestSupport::click(host, add))
                (void)QTest::qWaitFor([uiData] { return uiData->isAddParticipantsVisible(); }, 2000);
        }
        if (!uiData->isAddParticipantsVisible()) {
            qWarning() << "the Add picker did not open for" << name;
            return false;
        }
        QQuickItem* search = sessionItem(uiData, QStringLiteral("pickerSearch"));
        if (!search || !QTest::qWaitFor([search] { return search->hasActiveFocus(); }))
            return false;
        typeText(host, name.section(QLatin1Char(' '), 0, 0));
        if (!QTest::qWaitFor([&] { return pickerRow(uiData, name) != nullptr; })) {
            qWarning() << "no picker row for" << name << "after typing" << search->property("text").toString();
            return false;
        }
        QTest::keyClick(host, Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return !uiData->isAddParticipantsVisible() && participantRow(uiData, name); })) {
            qWarning() << name << "is not listed";
            return false;
        }
        const QString address = participantRow(uiData, name)->property("address").toString();
        if (!uiData->getSession()->getParticipants()->joinCall(address))
            return false;
    }
    return true;
}

const QString KInes = QStringLiteral("Ines Carvalho");
const QString KYuki = QStringLiteral("Yuki Tanaka");
const QString KMei = QStringLiteral("Mei Chen");

} // namespace

class TestConferenceMenuRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(
            TestSupport::Road::Log | TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown,
            {{Config::CommsWindowPolicy, QString()}, {Config::ConferenceModeration, true}}));
        mainWindow()->resize(1000, 700);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        QVERIFY(TestSupport::Road::endCommunications());
    }

    // The first caller's contact entries (Profile with Delete Contact) serve the call while it has
    // one peer, and go from the Communication menu once the call is a conference.
    void contactSectionGoesWithTheConference()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        Utils::MenuBarHandler* store = storeOf(uiData);
        MenuItem* communication = store->getMenuItem(MenuBar::MenuId::ECommunication);
        MenuItem* profile = store->getMenuItem(MenuBar::MenuId::EProfile);
        MenuItem* deleteContact = store->getMenuItem(Orq::Actions::ActionIds::DeleteContact);
        QVERIFY(communication && profile && deleteContact);
        QTRY_VERIFY(profile->isVisible() && deleteContact->isVisible() && deleteContact->isEnabled());
        QObject* menu = TestSupport::openBarMenu(window, communication);
        QVERIFY(menu);
        QVERIFY2(TestSupport::Road::drawnItem(menu, communication->getMenuModel()->indexOf(profile)),
            "the Profile submenu is drawn for the caller");
        QVERIFY(TestSupport::closeMenus());

        QVERIFY(addThroughPicker(uiData, {KYuki}));
        QVERIFY(session->isGroup());
        QTRY_VERIFY2(!profile->isVisible(), "a conference has no single contact to act on");
        QVERIFY2(!deleteContact->isEnabled(), "Delete Contact serves nobody now");
        for (const int id : {Orq::Actions::ActionIds::JoinRoom, Orq::Actions::ActionIds::InviteToMyRoom,
                 Orq::Actions::ActionIds::Email}) {
            MenuItem* entry = store->getMenuItem(static_cast<Orq::Actions::ActionIds::Id>(id));
            QVERIFY(entry);
            QVERIFY2(!entry->isVisible(), qPrintable(entry->getText()));
        }
        // What the user sees instead: a submenu per person of the call.
        QTRY_COMPARE(participantSubmenus(uiData), (QStringList{KInes, KYuki}));
        menu = TestSupport::openBarMenu(window, communication);
        QVERIFY(menu);
        QObject* drawnProfile = TestSupport::drawnEntries(menu).value(communication->getMenuModel()->indexOf(profile));
        QVERIFY(drawnProfile);
        QVERIFY2(!drawnProfile->property("visible").toBool(), "the drawn menu hides Profile as well");
        QVERIFY(TestSupport::closeMenus());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A participant who hangs up goes from the list and from the Communication menu, and nothing
    // in the program takes them out a second time.
    void leavingParticipantGoesOnce()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::shownCall(QStringLiteral("ines.carvalho"), session);
        QVERIFY(uiData);
        QML::CommunicationsWindow* window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        QVERIFY(addThroughPicker(uiData, {KYuki, KMei}));
        QTRY_COMPARE(participantSubmenus(uiData), (QStringList{KInes, KMei, KYuki}));
        const QString yuki = participantRow(uiData, KYuki)->property("address").toString();

        const TestSupport::LogWatch log;
        // Yuki hangs up, as the demo's events file has a participant do.
        Orq::Simulation::EventPlayer player(app()->client()->service(), app()->currentSession());
        QCOMPARE(player.parse(QStringLiteral("0 leave %1 %2").arg(session->address(), yuki)), 0);
        player.start();
        QTRY_VERIFY(!participantRow(uiData, KYuki));
        QTRY_COMPARE(participantSubmenus(uiData), (QStringList{KInes, KMei}));
        // The user opens the menu: the two who stay.
        MenuItem* communication = storeOf(uiData)->getMenuItem(MenuBar::MenuId::ECommunication);
        QObject* menu = TestSupport::openBarMenu(window, communication);
        QVERIFY(menu);
        QVERIFY(TestSupport::closeMenus());
        const QStringList failed = log.texts().filter(QStringLiteral("failed"));
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestConferenceMenuRoad)
#include "tst_conferencemenuroad.moc"
