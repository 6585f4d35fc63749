// The Call Security submenu of a session's Communication menu: one checkable entry per level the
// service offers, the level in force of the user's current call checked; picking a level with the
// mouse hands it to the service, and a level the service gives the call moves the check mark.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "commsrender.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Menu/call_security_handler.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QPointer>
#include <QQuickItem>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using Orq::Controllers::SecurityClassificationController;
using TestSupport::clickNow;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::answeredCall;
using TestSupport::Road::drawnItem;
using TestSupport::Road::openSubmenu;
using TestSupport::Road::waitForUi;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
namespace MenuBar = Utils::MenuBar;
using TestSupport::Demo::commsManager;

namespace {
const int KIsCurrentRole = 351;

SecurityClassificationController* classifications()
{
    return app()->currentSession()->securityClassificationController();
}

using TestSupport::Demo::uiData;

MenuItem* securityMenu(CommunicationSession* session)
{
    Utils::MenuBarHandler* bar = TestSupport::menuBarOf(uiData(session));
    return bar ? bar->getMenuItem(MenuBar::MenuId::ECallSecurity) : nullptr;
}

// The levels as names with their marks in force, built from a list and the checked row.
QStandardItemModel* levels(const QStringList& names, int current, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    for (int row = 0; row < names.size(); ++row) {
        auto* item = new QStandardItem(names.at(row));
        item->setData(row == current, KIsCurrentRole);
        model->appendRow(item);
    }
    return model;
}

// Picks the level in the window's Communication > Call Security menu with the mouse.
bool pickLevel(QQuickWindow* window, Utils::MenuBarHandler* bar, const QString& level)
{
    MenuItem* communication = bar->getMenuItem(MenuBar::MenuId::ECommunication);
    MenuItem* security = bar->getMenuItem(MenuBar::MenuId::ECallSecurity);
    MenuItem* target
        = security ? TestSupport::findShown(security->getMenuModel(), bar->getWindowContext(), level) : nullptr;
    if (!target)
        return false;
    // A window that has just come up may still draw its bar anew, taking the open menu and its
    // drawn entries along: the user opens the menu again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QPointer<QObject> menu = TestSupport::openBarMenu(window, communication);
        QObject* submenu = menu ? openSubmenu(menu, communication->getMenuModel()->indexOf(security)) : nullptr;
        QQuickItem* visual = submenu ? drawnItem(submenu, security->getMenuModel()->indexOf(target)) : nullptr;
        if (!visual) {
            if (!TestSupport::closeMenus())
                return false;
            continue;
        }
        clickNow(visual->window(), visual);
        return QTest::qWaitFor([menu] { return !menu || !menu->property("__popupVisible").toBool(); });
    }
    return false;
}

} // namespace

class TestCallSecurity : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        comms()->setPeerAnswerDelay(-1);
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        TestSupport::Demo::setConfig(Config::CallSecurity, true);
    }

    void cleanup()
    {
        QVERIFY(TestSupport::closeMenus());
        comms()->endAllSessions();
        QTRY_VERIFY(commsManager()->getAllCommsSessionUiData().isEmpty());
    }

    // The handler on its own: built from the list, rebuilt on a reset, marks re-read on any change.
    void followsTheList()
    {
        QObject owner;
        auto* menu = new MenuModel(&owner, MenuBar::WindowContext::ECommsWindow);
        QStandardItemModel* model = levels({"Low", "Medium", "High"}, 1, &owner);
        new Utils::CallSecurityHandler(menu, model, menu);
        QCOMPARE(TestSupport::renderMenu(menu), QStringLiteral("Low|*Medium|High"));
        for (MenuItem* entry : menu->getItems())
            QVERIFY(entry->isCheckable());

        // One changed row is announced; every row's mark is read again.
        model->blockSignals(true);
        model->item(1)->setData(false, KIsCurrentRole);
        model->item(2)->setData(true, KIsCurrentRole);
        model->item(0)->setData(true, KIsCurrentRole);
        model->blockSignals(false);
        emit model->dataChanged(model->index(0, 0), model->index(0, 0));
        QCOMPARE(TestSupport::renderMenu(menu), QStringLiteral("*Low|Medium|*High"));

        // A row the menu does not have yet is logged; the others still follow.
        TestSupport::LogWatch log;
        model->blockSignals(true);
        model->appendRow(new QStandardItem(QStringLiteral("Top")));
        model->item(0)->setData(false, KIsCurrentRole);
        model->blockSignals(false);
        emit model->dataChanged(model->index(0, 0), model->index(0, 0));
        QCOMPARE(TestSupport::renderMenu(menu), QStringLiteral("Low|Medium|*High"));
        QCOMPARE(log.texts(4).filter(QStringLiteral("menuItem failed")).size(), 1);

        model->clear();
        QCOMPARE(TestSupport::renderMenu(menu), QString());
        QCOMPARE(menu->rowCount(), 0);
    }

    void sessionStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("entries");

        QTest::newRow("chat, no call") << "chat" << false << "Unclassified|Restricted|Confidential|Secret";
        QTest::newRow("one call, no level yet") << "one call" << true << "Unclassified|Restricted|Confidential|Secret";
        QTest::newRow("the service classifies the call")
            << "classified" << true << "Unclassified|Restricted|Confidential|*Secret";
        QTest::newRow("held call") << "held" << true << "Unclassified|Restricted|*Confidential|Secret";
        QTest::newRow("the connected call counts, not the held one")
            << "two calls" << true << "Unclassified|*Restricted|Confidential|Secret";
    }

    void sessionStates()
    {
        QFETCH(QString, state);
        QFETCH(bool, enabled);
        QFETCH(QString, entries);

        QPointer<CommunicationSession> session;
        if (state == QLatin1String("chat")) {
            comms()->createChat(address(QStringLiteral("ines.carvalho")));
            session = waitForUi(comms()->sessions().constLast());
        } else {
            session = answeredCall(QStringLiteral("ines.carvalho"));
        }
        QVERIFY(session);
        if (state == QLatin1String("classified")) {
            classifications()->setCallClassification(session, QStringLiteral("Secret"));
        } else if (state == QLatin1String("held")) {
            classifications()->setCallClassification(session, QStringLiteral("Confidential"));
            QVERIFY(session->getCall()->hold());
        } else if (state == QLatin1String("two calls")) {
            classifications()->setCallClassification(session, QStringLiteral("Secret"));
            QVERIFY(session->getCall()->hold());
            QPointer<CommunicationSession> other = answeredCall(QStringLiteral("kwame.asante"));
            QVERIFY(other);
            classifications()->setCallClassification(other, QStringLiteral("Restricted"));
        }
        MenuItem* menu = securityMenu(session);
        QVERIFY(menu);
        QTRY_COMPARE(menu->isEnabled(), enabled);
        QCOMPARE(TestSupport::renderMenu(menu->getMenuModel()), entries);
        // What the session's scenes read of the classifications.
        QCOMPARE(uiData(session)->property("callClassificationsModel").value<QObject*>(),
            static_cast<QObject*>(classifications()->getCallClassificationsModel()));
    }

    // A new list from the service rebuilds the submenu.
    void newLevelsRebuild()
    {
        QPointer<CommunicationSession> session = answeredCall(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        const QStringList offered = classifications()->classifications();
        classifications()->setClassifications({QStringLiteral("Public"), QStringLiteral("Internal")});
        QCOMPARE(TestSupport::renderMenu(securityMenu(session)->getMenuModel()), QStringLiteral("Public|Internal"));
        classifications()->setClassifications({});
        QCOMPARE(securityMenu(session)->getMenuModel()->rowCount(), 0);
        classifications()->setClassifications(offered);
        QCOMPARE(securityMenu(session)->getMenuModel()->rowCount(), offered.size());
    }

    // The user picks a level from the call's menu with the mouse; the service holds it and the
    // mark shows it, also when the same level is picked again; a level the service sets later
    // moves the mark.
    void pickFromTheCallsMenu()
    {
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QStringLiteral("always"));
        QPointer<CommunicationSession> session = answeredCall(QStringLiteral("ines.carvalho"));
        QVERIFY(session);
        QML::CommunicationsWindow* window = nullptr;
        QTRY_VERIFY((window = commsManager()->getCommsWindow(session)));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        TestSupport::QmlMessages qml(window->engine());
        Utils::MenuBarHandler* bar = TestSupport::menuBarOf(uiData(session));
        QVERIFY(bar);
        MenuModel* levelsMenu = securityMenu(session)->getMenuModel();
        QTRY_VERIFY(securityMenu(session)->isEnabled());

        QVERIFY(pickLevel(window, bar, QStringLiteral("Confidential")));
        QTRY_COMPARE(session->getCurrentCallSecurityClassification(), QStringLiteral("Confidential"));
        QCOMPARE(TestSupport::renderMenu(levelsMenu), QStringLiteral("Unclassified|Restricted|*Confidential|Secret"));

        QVERIFY(pickLevel(window, bar, QStringLiteral("Confidential")));
        QCOMPARE(session->getCurrentCallSecurityClassification(), QStringLiteral("Confidential"));
        QCOMPARE(TestSupport::renderMenu(levelsMenu), QStringLiteral("Unclassified|Restricted|*Confidential|Secret"));

        classifications()->setCallClassification(session, QStringLiteral("Secret"));
        QCOMPARE(TestSupport::renderMenu(levelsMenu), QStringLiteral("Unclassified|Restricted|Confidential|*Secret"));
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallSecurity)
#include "tst_callsecurity.moc"
