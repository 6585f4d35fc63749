// The scroll bar's handle of a long contact list follows the pointer that drags it, and the list
// moves only the way the pointer does.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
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

private slots:
    void initTestCase()
    {
        qputenv("QUORVANDEL_GENERATED_CONTACTS", "50000");
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("carol")));
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    void handleFollowsTheDrag()
    {
        QML::MainWindow* window = mainWindow();
        QQuickItem* list = TestSupport::Road::item(QStringLiteral("contactList"));
        QVERIFY(list);
        QTRY_VERIFY(list->property("count").toInt() > 1000);
        QQuickItem* bar = findItem(list, QStringLiteral("contactScrollBar"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible() && bar->height() > 0);
        QQuickItem* handle = findItem(bar, QStringLiteral("scrollBarHandle"));
        QVERIFY(handle);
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
