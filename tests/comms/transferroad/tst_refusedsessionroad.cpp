// A stranger's chat that the session limit turns away while the service still announces it: the
// service removes it before the menus hear that it was created. The Transfer to submenus of the
// user's calls list only the sessions that are there, a later call gets its entry, and the log
// stays free of errors.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "tabmenu.h"

#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/Enabler.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QTest>

using Config = Orq::Configuration::ConfigId;
using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using namespace TestSupport::TabMenu;
using TestSupport::Demo::commsManager;

namespace {

const QString KStranger = QStringLiteral("stranger@elsewhere.example");
// The sessions' section of Transfer To stands after its second separator.
const int KTransferSectionSeparator = 2;

using TestSupport::Demo::sessionWatcher;

// The texts of the session entries of the call's Transfer To submenu, shown or not.
QStringList transferSection(Utils::CommunicationSessionUiData* uiData)
{
    auto* store = qobject_cast<Utils::MenuBarHandler*>(uiData->getMenuBarHandler());
    MenuItem* transferTo = store ? store->getMenuItem(Utils::MenuBar::MenuId::ETransferTo) : nullptr;
    const MenuModel* model = transferTo ? transferTo->getMenuModel() : nullptr;
    QStringList texts;
    int separators = 0;
    for (const MenuItem* entry : model ? model->getItems() : QList<MenuItem*>()) {
        if (entry->isSeparator())
            ++separators;
        else if (separators == KTransferSectionSeparator)
            texts << entry->getText();
    }
    return texts;
}

} // namespace

class TestRefusedSessionRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // A call out to the person, answered, shown as a tab of the main window.
    static Utils::CommunicationSessionUiData* connectedCall(
        const QString& person, QPointer<CommunicationSession>& session)
    {
        session = TestSupport::Road::answeredCall(person);
        Utils::CommunicationSessionUiData* uiData = session ? commsManager()->getCommsSessionUiData(session) : nullptr;
        if (!uiData || !QTest::qWaitFor([uiData] { return tabOf(uiData); }))
            return nullptr;
        return uiData;
    }

private slots:
    void initTestCase()
    {
        using namespace TestSupport::Road;
        QVERIFY(signIn(Log | PeersAnswerOnRequest | Shown,
            {{Config::CommsWindowPolicy, QString()}, {Config::CallTransfer, true}}));
        mainWindow()->resize(1000, 700);
    }

    void refusedChatLeavesNoEntry()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const TestSupport::LogWatch log;
        QPointer<CommunicationSession> own;
        QPointer<CommunicationSession> other;
        Utils::CommunicationSessionUiData* uiData = connectedCall(QStringLiteral("ines.carvalho"), own);
        QVERIFY(uiData);
        QVERIFY(connectedCall(QStringLiteral("kwame.asante"), other));
        QTRY_COMPARE(transferSection(uiData), QStringList{QStringLiteral("Kwame Asante")});

        // At the limit the stranger's chat is the one that gives way, while its creation is announced.
        const int limit = sessionWatcher()->limit();
        sessionWatcher()->setLimit(comms()->sessions().size());
        const QPointer<CommunicationSession> refused
            = comms()->simulateIncomingChat(KStranger, QStringLiteral("Remember me?"));
        sessionWatcher()->setLimit(limit);
        QVERIFY(refused && refused->hasEnded());
        QTRY_VERIFY(!refused);
        QCOMPARE(transferSection(uiData), QStringList{QStringLiteral("Kwame Asante")});

        // A later call, made once the stranger's session is gone, is a target as the user sees it.
        QVERIFY(other->getCall());
        other->getCall()->hangUp();
        QTRY_VERIFY(!other);
        QPointer<CommunicationSession> later;
        QVERIFY(connectedCall(QStringLiteral("hannah.lindqvist"), later));
        QTRY_COMPARE(transferSection(uiData), QStringList{QStringLiteral("Hannah Lindqvist")});
        MenuModel* model = nullptr;
        QVERIFY2(openTransferMenu(uiData, model), "the tab's menu offers Transfer to");
        QVERIFY(shownEntry(model, QStringLiteral("Hannah Lindqvist")));
        QVERIFY(TestSupport::closeMenus());

        QVERIFY(TestSupport::Road::endCommunications());
        const QStringList errors = log.texts(4);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestRefusedSessionRoad)
#include "tst_refusedsessionroad.moc"
