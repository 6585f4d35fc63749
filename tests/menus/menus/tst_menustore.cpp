// The menu action store of a communication window and of the main window: the Call, Video and
// Call from Phone entries read as the session's call stands, the call-security menu follows the
// call, the main window's store takes its session objects from the popup-menu handler, and an
// entry that dies before its store is traced.
#include "testmain.h"

#include "logwatch.h"

#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Path.h>

#include <QPointer>

#include <algorithm>
#include <memory>

using Config = Orq::Configuration::ConfigId;

using Orq::Actions::ActionIds;
using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using Utils::MenuActionStore;
using Utils::MenuBarHandler;
using Utils::Menu::MenuItem;
namespace MenuBar = Utils::MenuBar;

namespace {

const int KNoCall = -1;
// The service offers call security levels.

struct Fixture
{
    Fixture()
    {
        manager.setConfiguration(&config);
        config.setValue(Config::CallSecurity, true);
    }

    std::unique_ptr<CommunicationSession> session(uint state)
    {
        auto session = std::make_unique<CommunicationSession>(state);
        session->setContacts(manager.contactsManager());
        session->setAddress(QStringLiteral("bob@demo.quorvandel.example"));
        return session;
    }

    std::unique_ptr<Utils::CommunicationSessionUiData> uiData(CommunicationSession* session)
    {
        return std::make_unique<Utils::CommunicationSessionUiData>(session, nullptr, &manager, nullptr, nullptr);
    }

    static MenuBarHandler* store(Utils::CommunicationSessionUiData* uiData)
    {
        return qobject_cast<MenuBarHandler*>(uiData->getMenuBarHandler());
    }

    Orq::Sessions::SessionManagerBase manager{QStringLiteral("alice")};
    Orq::Configuration::Config config;
};

QString textOf(MenuActionStore* store, int id)
{
    auto* entry = qobject_cast<MenuItem*>(store->getMenuItem(id));
    return entry ? entry->getText() : QStringLiteral("<no entry>");
}

} // namespace

class TestMenuStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Orq::Settings::setPath(Orq::Settings::ApplicationSettings, Orq::Utils::Path::writableDataPath());
        QVERIFY(TestSupport::startLog());
    }

    void communicationWindowHasItsMenuBar()
    {
        Fixture f;
        auto session = f.session(CommunicationSession::Chat);
        auto uiData = f.uiData(session.get());
        MenuBarHandler* store = Fixture::store(uiData.get());
        QVERIFY(store);
        QCOMPARE(store->parent(), uiData.get());
        QCOMPARE(store->getWindowContext(), uint(MenuBar::WindowContext::ECommsWindow));
        QVERIFY(store->getMenuModel());
        QVERIFY(store->getMenuItem(MenuBar::MenuId::ECommunication));
        QCOMPARE(store->getTextFieldActionsHandler(), uiData->getTextFieldActionsHandler());
        QCOMPARE(store->getCommsUiData(), uiData.get());
    }

    // The entries offer to add a medium to the session, or to end or drop the one that runs, and
    // change their text as the call comes, moves and goes.
    void platformActionTextsFollowTheCall_data()
    {
        QTest::addColumn<int>("callState");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("callText");
        QTest::addColumn<QString>("videoText");

        QTest::newRow("no call") << KNoCall << false << "Add C&all"
                                 << "Add &Video";
        QTest::newRow("calling") << int(CallBase::Calling) << false << "End C&all"
                                 << "Add &Video";
        QTest::newRow("ringing") << int(CallBase::Ringing) << false << "End C&all"
                                 << "Add &Video";
        QTest::newRow("connected") << int(CallBase::Connected) << false << "End C&all"
                                   << "Add &Video";
        QTest::newRow("connected with video") << int(CallBase::Connected) << true << "End C&all"
                                              << "Remove &Video";
        QTest::newRow("held") << int(CallBase::Held) << false << "End C&all"
                              << "Add &Video";
        QTest::newRow("ended") << int(CallBase::Ended) << true << "Add C&all"
                               << "Add &Video";
    }

    void platformActionTextsFollowTheCall()
    {
        QFETCH(int, callState);
        QFETCH(bool, video);
        QFETCH(QString, callText);
        QFETCH(QString, videoText);

        Fixture f;
        auto session = f.session(CommunicationSession::Chat | CommunicationSession::Call);
        auto uiData = f.uiData(session.get());
        MenuBarHandler* store = Fixture::store(uiData.get());
        QVERIFY(store);
        QCOMPARE(textOf(store, ActionIds::Call), QStringLiteral("Add C&all"));
        QCOMPARE(textOf(store, ActionIds::Chat), QStringLiteral("Add &Chat"));
        // This service places no calls through a desk phone.
        QCOMPARE(textOf(store, ActionIds::VekCall), QStringLiteral("Add Call fro&m Phone"));

        if (callState != KNoCall)
            session->setCall(new CallBase(1, callState, video));
        QCOMPARE(textOf(store, ActionIds::Call), callText);
        QCOMPARE(textOf(store, ActionIds::VideoCall), videoText);
        QCOMPARE(textOf(store, ActionIds::VekCall), QStringLiteral("Add Call fro&m Phone"));

        // The call ends while the window is open.
        if (callState != KNoCall && session->callActive()) {
            session->getCall()->setCallState(CallBase::Ended);
            QCOMPARE(textOf(store, ActionIds::Call), QStringLiteral("Add C&all"));
            QCOMPARE(textOf(store, ActionIds::VideoCall), QStringLiteral("Add &Video"));
        }
    }

    // Call Security can be chosen only while the session has a call.
    void callSecurityFollowsTheCall()
    {
        Fixture f;
        auto session = f.session(CommunicationSession::Chat);
        auto uiData = f.uiData(session.get());
        MenuBarHandler* store = Fixture::store(uiData.get());
        QVERIFY(store);
        MenuItem* security = store->getMenuItem(MenuBar::MenuId::ECallSecurity);
        QVERIFY(security);
        QVERIFY(!security->isEnabled());
        session->setCall(new CallBase(1, CallBase::Connected, false));
        QVERIFY(security->isEnabled());
        session->setCall(nullptr);
        QVERIFY(!security->isEnabled());
    }

    // The main window's store reaches the session through the popup-menu handler it was made with.
    void mainWindowStoreTakesTheMenuHandlersObjects()
    {
        Fixture f;
        Providers::Factory factory(&f.manager, f.manager.contactsManager(), nullptr);
        std::unique_ptr<Providers::MenuActionProvider> provider(Providers::createMenuActionProvider(nullptr));
        QObject window;
        auto* menuHandler = new Utils::MenuHandler(
            &f.manager, &factory, provider.get(), &f.config, nullptr, nullptr, nullptr, nullptr, &window);
        MenuBarHandler store(Utils::MenuBarLayout(MenuBar::WindowContext::EMainWindow), menuHandler, &window);

        QCOMPARE(store.getMenuHandler(), menuHandler);
        QCOMPARE(store.getProvidersFactory(), &factory);
        QCOMPARE(store.getTextFieldActionsHandler(), menuHandler->getTextFieldActionsHandler());
        QVERIFY(store.getContactsManager());
        QCOMPARE(store.getContactsManager().data(), f.manager.contactsManager().data());
        QVERIFY(!store.getCommsUiData());
        QVERIFY(!store.getParticipant());
    }

    // Without a main window or an application there is no main window to hand out, and it is said.
    void noMainWindowWithoutTheApplication()
    {
        QObject parent;
        MenuActionStore store(nullptr, nullptr, nullptr, &parent);
        TestSupport::LogWatch log;
        QVERIFY(!store.getMainWindow());
        QVERIFY2(log.texts(4).contains(QStringLiteral("GETAPP() failed. Returning from failed assertion with "
                                                      "return value")),
            qPrintable(log.texts().join(QLatin1Char('\n'))));
    }

    // An entry that goes before its store is a fault to trace: a warning with the stack, then the
    // error; the store's own end, which takes its entries along, says nothing.
    void earlyEntryDeathIsTraced()
    {
        Fixture f;
        auto session = f.session(CommunicationSession::Chat);
        auto uiData = f.uiData(session.get());
        MenuBarHandler* store = Fixture::store(uiData.get());
        QVERIFY(store);
        QPointer<MenuItem> communication = store->getMenuItem(MenuBar::MenuId::ECommunication);
        QVERIFY(communication);
        {
            TestSupport::LogWatch log;
            delete communication.data();
            QVERIFY(!store->getMenuItem(MenuBar::MenuId::ECommunication));
            const QStringList warnings = log.texts(3);
            QVERIFY2(std::any_of(warnings.cbegin(), warnings.cend(),
                         [](const QString& text) { return text.startsWith(QStringLiteral("Backtrace:")); }),
                qPrintable(warnings.join(QLatin1Char('\n'))));
            const QStringList errors = log.texts(4);
            QVERIFY(std::any_of(errors.cbegin(), errors.cend(), [](const QString& text) {
                return text.endsWith(QStringLiteral("MenuItem destroyed before MenuActionStore containing it was "
                                                    "destroyed"));
            }));
        }
        TestSupport::LogWatch log;
        uiData.reset();
        QVERIFY(!log.texts(4).join(QLatin1Char('\n')).contains(QStringLiteral("MenuItem destroyed before")));
        QVERIFY(!log.texts(3).join(QLatin1Char('\n')).contains(QStringLiteral("Backtrace:")));
    }
};

SOFTPHONE_TEST_MAIN_GUI(TestMenuStore)
#include "tst_menustore.moc"
