// An assistant who changes the sort order of names from the menu bar sees the executives, and the
// executive the calls are made for, named in the new order.
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "../execsections/execsession.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_adapter.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QSignalSpy>
#include <QTest>

namespace {

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;
using Utils::Menu::MenuItem;

} // namespace

// Signs in an assistant with two executives and picks each sort order by clicking its entry in the
// menu bar. Two signal spies then tell whether the window announced the executive the calls are
// made for again and whether the executives' model changed its layout. Both rows of the data run
// in the same window, so in a full run the second starts from the order the first one chose.
class TestExecSortRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        Orq::Settings(Orq::Settings::ApplicationSettings).setValue(QStringLiteral("settings/use_qml_menus"), true);
        QVERIFY(TestSupport::Assistant::signIn());
        TestSupport::Assistant::setExecutives({QStringLiteral("kwame.asante"), QStringLiteral("priya.raman")});
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // The test spies on this model; a failure here makes Qt Test skip the test functions
        // instead of letting them run without it.
        QVERIFY(mainWindow()->executivesModel());
    }

    void sortOrderRefreshesExecutives_data()
    {
        // The enumerators are cast to int because QFETCH needs the same type and name as the
        // column declared here.
        QTest::addColumn<int>("action");
        QTest::newRow("by first name") << int(Providers::ActionSortByFirstName);
        QTest::newRow("by last name") << int(Providers::ActionSortByLastName);
    }

    void sortOrderRefreshesExecutives()
    {
        QFETCH(int, action);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The entry is found through its action, not its text, so a reworded menu does not break
        // the lookup.
        MenuItem* entry = TestSupport::Walk::entryOfAction(
            mainWindow()->getMenuBarHandler()->getMenuModel(), app()->getMenuActionProvider()->getAction(action));
        QVERIFY(entry);
        // Both spies start just before the click, so signals from sign-in or from an earlier row
        // are not counted.
        QSignalSpy callFor(mainWindow(), &QML::MainWindow::executiveCallContactChanged);
        QSignalSpy executives(mainWindow()->executivesModel(), &QAbstractItemModel::layoutChanged);
        QVERIFY(TestSupport::Road::clickNestedBarEntry(mainWindow(), entry));
        QTRY_COMPARE(callFor.count(), 1);
        // Read without waiting: the layout change must have arrived by the time the window's
        // signal was seen. More than one is fine, whereas the window's signal is compared with
        // exactly one.
        QVERIFY(executives.count() >= 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestExecSortRoad)
#include "tst_execsortroad.moc"
