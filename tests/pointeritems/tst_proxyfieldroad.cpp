// Blanks typed into the proxy fields of the preferences are dropped as they are typed, and the
// address is stored without them.
#include "../common/demosession.h"
#include "../common/logwatch.h"
#include "../common/menuwalk.h"
#include "../common/qmlwarnings.h"
#include "../common/quickitems.h"
#include "../common/testmain.h"

#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Settings.h>

#include <QQuickItem>
#include <QtTest>

using TestSupport::Demo::app;

namespace {

QML::MainWindow* window()
{
    return app()->getMainWindow();
}

QList<QQuickItem*> itemsNamed(const QString& name)
{
    QList<QQuickItem*> found;
    TestSupport::collect(qobject_cast<QQuickItem*>(window()->rootObject()), name, found);
    return found;
}

void typeText(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
}

} // namespace

class TestProxyFieldRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::startLog());
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }

    void blanksAreRemoved_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("server") << 0 << "proxyServerField"
                                << " proxy. example.com "
                                << "proxy_settings/httpserver"
                                << "proxy.example.com";
        QTest::newRow("port") << 0 << "proxyPortField"
                              << "80 80"
                              << "proxy_settings/httpport"
                              << "8080";
    }

    void blanksAreRemoved()
    {
        QFETCH(int, field);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        TestSupport::QmlMessages qml(window()->engine());

        // The options, from the menu bar as the user opens them, on the page with the proxy.
        auto* top = qobject_cast<Utils::Menu::MenuItem*>(
            window()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName));
        QVERIFY(top);
        Utils::Menu::MenuItem* options = TestSupport::findShown(
            top->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Options..."));
        QVERIFY(options);
        QVERIFY(TestSupport::clickBarEntry(window(), options));
        app()->settingsModel()->activatePage(Utils::Settings::SettingsPageType::Advanced);
        QTRY_COMPARE(itemsNamed(QStringLiteral("proxyChoice")).size(), 3);

        // "Use client proxy" opens the fields.
        QQuickItem* clientProxy = itemsNamed(QStringLiteral("proxyChoice")).at(2);
        QVERIFY(TestSupport::waitUntilReachable(
            window(), clientProxy, [clientProxy] { return QPointF(8, clientProxy->height() / 2); }));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier,
            clientProxy->mapToScene(QPointF(8, clientProxy->height() / 2)).toPoint());
        QQuickItem* input = itemsNamed(fieldName).value(field);
        QVERIFY(input);
        QTRY_VERIFY(input->parentItem()->isEnabled());
        QVERIFY(TestSupport::click(window(), input));
        QTRY_VERIFY(input->hasActiveFocus() || input->isAncestorOf(window()->activeFocusItem()));
        QTest::keySequence(window(), QKeySequence::SelectAll);
        QTest::keyClick(window(), Qt::Key_Delete);
        typeText(typed);
        QCOMPARE(input->property("text").toString(), stored);
        QTest::keyClick(window(), Qt::Key_Tab);
        QCOMPARE(Orq::Settings(Orq::Settings::ProxySettings).value(key).toString(), stored);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestProxyFieldRoad)
#include "tst_proxyfieldroad.moc"
