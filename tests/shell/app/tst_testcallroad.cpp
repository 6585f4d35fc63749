// The test call as a signed-in user places it: Calls > Test Call in the main window's menu bar
// calls the service's test number for the user's language.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Simulation/Service.h>

#include <QPointF>
#include <QQmlListReference>
#include <QQuickItem>
#include <QTest>

using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Config = Orq::Configuration::ConfigId;

namespace {

// The entry of the menu whose text, without its mnemonic, is text.
MenuItem* entryNamed(MenuModel* menu, const QString& text)
{
    for (MenuItem* entry : menu->getItems()) {
        if (QString(entry->getText()).remove(QLatin1Char('&')) == text)
            return entry;
    }
    return nullptr;
}

QStringList calledAddresses()
{
    QStringList addresses;
    for (Orq::Controllers::CommunicationSession* session : comms()->sessions())
        addresses << session->address();
    return addresses;
}

} // namespace

class TestTestCallRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(app()->initialize());
        // A service that offers the test call, with numbers for two languages.
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice"),
            {{Config::TestCall, true},
                {Config::TestCallNumbers,
                    QVariantList{QStringList{"fr", "+33100000000"}, QStringList{"en", "+15550177"}}}}));
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void testCallFromTheCallsMenu()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        MenuModel* bar = mainWindow()->getMenuBarHandler()->getMenuModel();
        auto* calls
            = qobject_cast<MenuItem*>(mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::ECalls));
        QVERIFY(calls);
        MenuItem* testCall = entryNamed(calls->getMenuModel(), "Test Call");
        QVERIFY(testCall);
        QVERIFY(testCall->isVisible());
        QVERIFY(testCall->isEnabled());

        // Calls opens with the mouse on its header; Test Call is clicked where it is drawn.
        QQuickItem* header
            = findItem(mainWindow()->contentItem(), QStringLiteral("menuBarHeader%1").arg(bar->indexOf(calls)));
        QVERIFY(TestSupport::click(mainWindow(), header));
        auto* menu = header->property("menu").value<QObject*>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->property("__popupVisible").toBool());
        QQmlListReference drawn(menu, "items");
        const int row = calls->getMenuModel()->indexOf(testCall);
        QVERIFY(row >= 0 && row < drawn.count());
        QQuickItem* visual = drawn.at(row)->property("__visualItem").value<QQuickItem*>();
        QVERIFY(visual && visual->window());
        QTRY_VERIFY(visual->isVisible() && visual->height() > 0);
        // The popup is a window of its own, in front of the main window: the click goes there.
        QTest::mouseClick(visual->window(), Qt::LeftButton, Qt::NoModifier,
            visual->mapToScene(QPointF(visual->width() / 2, visual->height() / 2)).toPoint());

        QTRY_COMPARE(calledAddresses(), QStringList{"+15550177"});
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestTestCallRoad)
#include "tst_testcallroad.moc"
