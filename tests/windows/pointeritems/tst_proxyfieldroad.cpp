// Blanks typed into the proxy fields of the preferences are dropped as they are typed, and the
// address is stored without them.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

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

#include <QClipboard>
#include <QGuiApplication>
#include <QPoint>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QTest>

using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

namespace {

QList<QQuickItem*> itemsNamed(const QString& name)
{
    QList<QQuickItem*> found;
    TestSupport::collect(qobject_cast<QQuickItem*>(mainWindow()->rootObject()), name, found);
    return found;
}

// The mouse wheel turned one notch towards the user over the item, as a page is scrolled down.
void wheelDown(QQuickItem* over)
{
    const QPoint at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2)).toPoint();
    QWheelEvent wheel(QPointF(at), QPointF(mainWindow()->mapToGlobal(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // The page reads how fast the wheel turns from the events' times, as a hand turns it.
    static ulong time = 0;
    time += 200;
    wheel.setTimestamp(time);
    QGuiApplication::sendEvent(mainWindow(), &wheel);
}

// Whether the item's middle shows in the page's visible part.
bool shownIn(QQuickItem* page, QQuickItem* item)
{
    const QRectF visible = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
    return item->isVisible() && visible.contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
}

// Turns the wheel over the page until the item shows, each notch once the page has settled.
bool scrollIntoView(QQuickItem* page, QQuickItem* item)
{
    for (int notch = 0; notch < 30 && !shownIn(page, item); ++notch) {
        const qreal before = page->property("contentY").toReal();
        wheelDown(page);
        const bool settled = QTest::qWaitFor([page, item, before] {
            return shownIn(page, item)
                || (page->property("contentY").toReal() != before && !page->property("moving").toBool());
        });
        if (!settled)
            break;
    }
    return shownIn(page, item);
}

// A click at the item's point. The main window's drop targets lie over its panes and let clicks
// through to what is below, as the window system delivers them.
void clickAt(QQuickItem* item, const QPointF& local)
{
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(local).toPoint());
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
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void blanksAreRemoved_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("server") << 0 << 0 << "proxyServerField"
                                << " proxy. example.com "
                                << "proxy_settings/httpserver"
                                << "proxy.example.com" << false;
        // Pasted whole: blanks would make the text invalid, so it would be refused as a whole.
        QTest::newRow("server, pasted") << 0 << 0 << "proxyServerField"
                                        << " proxy. example.com "
                                        << "proxy_settings/httpserver"
                                        << "proxy.example.com" << true;
        QTest::newRow("port") << 0 << 1 << "proxyPortField"
                              << "80 80"
                              << "proxy_settings/httpport"
                              << "8080" << false;
        QTest::newRow("port, pasted") << 0 << 1 << "proxyPortField"
                                      << "80 81"
                                      << "proxy_settings/httpport"
                                      << "8081" << true;
    }

    void blanksAreRemoved()
    {
        QFETCH(int, field);
        QFETCH(int, tabs);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, pasted);
        TestSupport::QmlMessages qml(mainWindow()->engine());

        // The options, from the menu bar as the user opens them, on the page with the proxy.
        auto* top = qobject_cast<Utils::Menu::MenuItem*>(
            mainWindow()->getMenuBarHandler()->getMenuItem(Utils::MenuBar::MenuId::EFileOrAppName));
        QVERIFY(top);
        Utils::Menu::MenuItem* options = TestSupport::findShown(
            top->getMenuModel(), Utils::MenuBar::WindowContext::EMainWindow, QStringLiteral("&Options..."));
        QVERIFY(options);
        QVERIFY(TestSupport::clickBarEntry(mainWindow(), options));
        app()->settingsModel()->activatePage(Utils::Settings::SettingsPageType::Advanced);
        QTRY_COMPARE(itemsNamed(QStringLiteral("proxyChoice")).size(), 3);

        // "Use client proxy" opens the fields; the page is scrolled down to it with the wheel.
        QQuickItem* clientProxy = itemsNamed(QStringLiteral("proxyChoice")).at(2);
        QQuickItem* page = itemsNamed(QStringLiteral("preferencesContent")).value(0);
        QVERIFY(page);
        QVERIFY(scrollIntoView(page, clientProxy));
        clickAt(clientProxy, QPointF(8, clientProxy->height() / 2));
        QQuickItem* input = itemsNamed(fieldName).value(field);
        QVERIFY(input);
        QTRY_VERIFY(input->parentItem()->isEnabled());
        // The choice hands the keys to the first server field; Tab goes on to its port.
        QTRY_VERIFY(itemsNamed(QStringLiteral("proxyServerField")).value(0)->property("activeFocus").toBool()
            || itemsNamed(QStringLiteral("proxyServerField")).value(0)->isAncestorOf(mainWindow()->activeFocusItem()));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(mainWindow(), Qt::Key_Tab);
        QTRY_VERIFY(input->hasActiveFocus() || input->isAncestorOf(mainWindow()->activeFocusItem()));
        QTest::keySequence(mainWindow(), QKeySequence::SelectAll);
        QTest::keyClick(mainWindow(), Qt::Key_Delete);
        if (pasted) {
            QGuiApplication::clipboard()->setText(typed);
            QTest::keySequence(mainWindow(), QKeySequence::Paste);
        } else {
            TestSupport::typeText(mainWindow(), typed);
        }
        QCOMPARE(input->property("text").toString(), stored);
        QTest::keyClick(mainWindow(), Qt::Key_Tab);
        QCOMPARE(Orq::Settings(Orq::Settings::ProxySettings).value(key).toString(), stored);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestProxyFieldRoad)
#include "tst_proxyfieldroad.moc"
