// The main window's menu bar by keyboard alone: right after sign-in, Alt with a header's letter
// opens that menu wherever the keys are; while a menu is open, Left and Right open the previous or
// next menu of the bar instead, round the bar, past hidden headers, the overflow button's menu
// included when the bar has one.
#include "../../common/menuwalk.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

namespace {

using TestSupport::Road::mainWindow;

// The menu the bar stop opens: a header's own, or the overflow button's.
QObject* menuOf(QQuickItem* stop)
{
    if (stop->objectName() == QLatin1String("menuBarOverflow"))
        return stop->findChild<QObject*>(QStringLiteral("menuBarOverflowMenu"));
    return stop->property("menu").value<QObject*>();
}

bool isOpen(QObject* menu)
{
    return menu && menu->property("__popupVisible").toBool();
}

} // namespace

class TestMenuBarKeysRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    // The main window's width after sign-in, too narrow for all of its menus.
    int m_FirstWidth = 0;

    // Where the keyboard stops on the bar, in its order: the menus in the bar, then the overflow
    // button while it shows.
    static QList<QQuickItem*> stops(QQuickItem* bar)
    {
        QList<QQuickItem*> found;
        for (QQuickItem* header : TestSupport::menuBarHeaders(bar)) {
            if (header->isVisible() && header->property("isMenu").toBool() && header->property("keyReachable").toBool())
                found << header;
        }
        QQuickItem* overflow = TestSupport::findItem(bar, QStringLiteral("menuBarOverflow"));
        if (overflow && overflow->isVisible())
            found << overflow;
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        m_FirstWidth = mainWindow()->width();
    }

    void cleanup() { QVERIFY(TestSupport::closeMenus()); }

    void arrowsWalkTheOpenMenus_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("key");
        QTest::newRow("every menu in the bar, Right") << 1800 << int(Qt::Key_Right);
        QTest::newRow("every menu in the bar, Left") << 1800 << int(Qt::Key_Left);
        QTest::newRow("some behind the overflow button, Right") << 0 << int(Qt::Key_Right);
        QTest::newRow("some behind the overflow button, Left") << 0 << int(Qt::Key_Left);
    }

    void arrowsWalkTheOpenMenus()
    {
        QFETCH(int, width);
        QFETCH(int, key);
        QML::MainWindow* main = mainWindow();
        TestSupport::QmlMessages qml(main->engine());
        main->resize(width > 0 ? width : m_FirstWidth, main->height());
        main->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QQuickItem* bar = TestSupport::menuBarOf(main);
        QVERIFY(bar);
        QTRY_COMPARE(TestSupport::findItem(bar, QStringLiteral("menuBarOverflow"))->isVisible(), width == 0);
        const QList<QQuickItem*> order = stops(bar);
        QVERIFY(order.size() > 2);

        // The keys stay where the window put them after sign-in; the first menu opens by its letter.
        QQuickItem* first = order.first();
        const QString letter = first->property("mnemonic").toString();
        QVERIFY(!letter.isEmpty());
        QTest::keyPress(main, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(main, letter.at(0).toLatin1(), Qt::AltModifier);
        QTest::keyRelease(main, Qt::Key_Alt);
        QTRY_VERIFY2(isOpen(menuOf(first)), qPrintable(letter));

        const int step = key == Qt::Key_Right ? 1 : -1;
        int at = 0;
        for (int i = 0; i < order.size(); ++i) {
            const QList<QWindow*> popups = TestSupport::openPopups();
            QCOMPARE(popups.size(), 1);
            QTest::keyClick(popups.first(), Qt::Key(key));
            const int next = (at + step + order.size()) % order.size();
            QObject* menu = menuOf(order.at(next));
            QVERIFY(menu);
            QTRY_VERIFY2(isOpen(menu), qPrintable(QStringLiteral("stop %1 of %2").arg(next).arg(order.size())));
            QTRY_VERIFY(!isOpen(menuOf(order.at(at))) || order.size() == 1);
            QTRY_COMPARE(TestSupport::openPopups().size(), 1);
            at = next;
        }
        QCOMPARE(at, 0);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMenuBarKeysRoad)
#include "tst_menubarkeysroad.moc"
