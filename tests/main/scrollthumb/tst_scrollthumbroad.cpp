// The scroll bar's handle of a long contact list follows the pointer that drags it, and the list
// moves only the way the pointer does.
#include "../../common/hoverpointer.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <QQuickItem>
#include <QTest>

namespace {

using TestSupport::findItem;
using TestSupport::Road::mainWindow;

// The row at the top of the list.
int topRow(QQuickItem* list)
{
    int row = -1;
    QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, list->width() / 2),
        Q_ARG(qreal, list->property("contentY").toReal() + 1));
    return row;
}

} // namespace

class TestScrollThumbRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;
    QQuickItem* m_List = nullptr;
    QQuickItem* m_Bar = nullptr;
    QQuickItem* m_Handle = nullptr;

private slots:
    void initTestCase()
    {
        qputenv("QUORVANDEL_GENERATED_CONTACTS", "50000");
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("carol")));
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    // The long list, its scroll bar and the bar's handle, once the list is filled and the bar shown.
    void init()
    {
        m_List = TestSupport::Road::item(QStringLiteral("contactList"));
        QVERIFY(m_List);
        QTRY_VERIFY(m_List->property("count").toInt() > 1000);
        m_Bar = findItem(m_List, QStringLiteral("contactScrollBar"));
        QVERIFY(m_Bar);
        QTRY_VERIFY(m_Bar->isVisible() && m_Bar->height() > 0);
        m_Handle = findItem(m_Bar, QStringLiteral("scrollBarHandle"));
        QVERIFY(m_Handle);
    }

    // The hand rests on the first people of the list on its way to the handle at the top: the card
    // that comes up leaves the handle free, and a press at its very top takes it.
    void handleAtTheTopTakesThePressBesideACard()
    {
        namespace Hover = TestSupport::Hover;
        QML::MainWindow* window = mainWindow();
        QQuickItem* list = m_List;
        QQuickItem* bar = m_Bar;
        QQuickItem* handle = m_Handle;
        QTRY_COMPARE(handle->y(), 0.0);

        const int row = Hover::firstContactRow(window, [](const Orq::Contacts::IContact*) { return true; });
        QQuickItem* delegate = Hover::rowItem(list, row);
        QVERIFY(delegate);
        const auto rest = [delegate] { return QPointF(delegate->width() / 3, delegate->height() / 2); };
        QVERIFY(Hover::restOnItem(delegate, rest, [] { return Hover::shownCard() != nullptr; }));
        const QPointF top = handle->mapToItem(bar, QPointF(handle->width() / 2, 1));
        const QPoint global = bar->mapToGlobal(top).toPoint();
        QVERIFY2(!Hover::shownCard()->geometry().contains(global), "the card lies over the handle");

        const QPoint start = bar->mapToScene(top).toPoint();
        Hover::pointAt(window, start);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        QVERIFY(bar->property("pressed").toBool());
        const QPoint below(start.x(), start.y() + int(bar->height() / 2));
        QTest::mouseMove(window, below);
        QTRY_VERIFY2(
            qAbs(handle->mapToScene(QPointF(0, 1)).y() - below.y()) <= 2, qPrintable(QString::number(handle->y())));
        QVERIFY(topRow(list) > 0);
        // Back to the top, where the next test takes the handle from.
        QTest::mouseMove(window, start);
        QTRY_COMPARE(handle->y(), 0.0);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start);
        QTRY_COMPARE(topRow(list), 0);
        Hover::pointAt(window, QPoint(1, 1));
    }

    void handleFollowsTheDrag()
    {
        QML::MainWindow* window = mainWindow();
        QQuickItem* list = m_List;
        QQuickItem* bar = m_Bar;
        QQuickItem* handle = m_Handle;
        const auto centre
            = [handle] { return handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint(); };

        const QPoint start = centre();
        const qreal travel = bar->height() - handle->height();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        int row = topRow(list);
        const int steps = 12;
        for (int step = 1; step <= steps; ++step) {
            const QPoint at(start.x(), start.y() + int(travel * step / (steps + 1)));
            QTest::mouseMove(window, at);
            QTRY_VERIFY2(qAbs(centre().y() - at.y()) <= 2,
                qPrintable(
                    QStringLiteral("step %1: handle at %2, pointer at %3").arg(step).arg(centre().y()).arg(at.y())));
            const int now = topRow(list);
            QVERIFY2(now >= row, qPrintable(QStringLiteral("step %1: row %2 after %3").arg(step).arg(now).arg(row)));
            row = now;
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, centre());
        QVERIFY2(row > list->property("count").toInt() / 2, qPrintable(QString::number(row)));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestScrollThumbRoad)
#include "tst_scrollthumbroad.moc"
