// The main window as a signed-in user meets it: the keys move the selection that a long list's
// handler keeps and the list keeps the current row in sight, a list longer than its window shows
// its scroll bar, and the left pane's buttons name themselves in tooltips unless switched off.
#include "../../common/demosession.h"
#include "../../common/logwatch.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/items/qml_tool_tip.h"
#include "libqml/items/tool_tip_view.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPoint>
#include <QPointF>
#include <QQmlContext>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

namespace {

using TestSupport::findItem;
using TestSupport::Demo::app;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

Utils::SelectionHandlerBase* handler(const char* name)
{
    return qobject_cast<Utils::SelectionHandlerBase*>(
        qmlContext(mainWindow()->rootObject())->contextProperty(QString::fromLatin1(name)).value<QObject*>());
}

QQuickItem* rowItem(QQuickItem* list, int row)
{
    QQuickItem* found = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, found), Q_ARG(int, row));
    return found;
}

// Whether the row's delegate lies wholly inside the list's visible part.
bool rowInSight(QQuickItem* list, int row)
{
    QQuickItem* delegate = rowItem(list, row);
    if (!delegate || !delegate->isVisible())
        return false;
    const qreal top = list->property("contentY").toReal();
    return delegate->y() >= top - 0.5 && delegate->y() + delegate->height() <= top + list->height() + 0.5;
}

// A click in the middle of the row, as the user gives it.
bool clickRow(QQuickItem* list, int row)
{
    QQuickItem* delegate = rowItem(list, row);
    if (!delegate)
        return false;
    const QPointF centre(delegate->width() / 2, delegate->height() / 2);
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, delegate->mapToScene(centre).toPoint());
    return true;
}

// Whether the pointer hovers the button (its mouse area says so).
bool hovered(QQuickItem* button)
{
    for (QQuickItem* child : button->childItems()) {
        if (child->property("containsMouse").toBool())
            return true;
    }
    return false;
}

int firstContactRow(const QAbstractItemModel* model)
{
    const int headerRole = model->roleNames().key("isGroupHeader", -1);
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!model->index(row, 0).data(headerRole).toBool())
            return row;
    }
    return -1;
}

// One key and the row it must make current, from the rows the list holds and the rows a page key
// moves by (every row of these lists may be landed on).
struct Step
{
    Qt::Key key;
    const char* name;
    int (*expected)(int current, int rows, int page);
};

const Step KSteps[] = {
    {Qt::Key_Down, "Down", [](int current, int, int) { return current + 1; }},
    {Qt::Key_PageDown, "PageDown", [](int current, int rows, int page) { return qMin(current + page, rows - 1); }},
    {Qt::Key_End, "End", [](int, int rows, int) { return rows - 1; }},
    {Qt::Key_Down, "Down at the end", [](int current, int, int) { return current; }},
    {Qt::Key_PageUp, "PageUp", [](int current, int, int page) { return qMax(current - page, 0); }},
    {Qt::Key_Home, "Home", [](int, int, int) { return 0; }},
    {Qt::Key_Up, "Up at the start", [](int current, int, int) { return current; }},
    {Qt::Key_PageDown, "PageDown from the start", [](int, int rows, int page) { return qMin(page, rows - 1); }},
    {Qt::Key_Up, "Up", [](int current, int, int) { return current - 1; }},
};

} // namespace

class TestMainWindowRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

    // Presses the keys of KSteps on the focused list; each moves the handler's current row to
    // where the step says and the list shows that row.
    void walkKeys(QQuickItem* list, Utils::SelectionHandlerBase* selection)
    {
        const int rows = list->property("count").toInt();
        const int page = list->property("pageRows").toInt();
        QVERIFY(page > 1);
        QVERIFY2(rows > 2 * page, "the list must be longer than two pages");
        for (const Step& step : KSteps) {
            const int expected = step.expected(selection->currentIndex(), rows, page);
            QTest::keyClick(mainWindow(), step.key);
            QVERIFY2(selection->currentIndex() == expected,
                qPrintable(QStringLiteral("%1: row %2, expected %3")
                               .arg(QLatin1String(step.name))
                               .arg(selection->currentIndex())
                               .arg(expected)));
            QCOMPARE(list->property("currentIndex").toInt(), expected);
            QTRY_VERIFY2(rowInSight(list, expected), step.name);
        }
    }

    // The list overflows: its scroll bar shows, and its handle sits at the end when the list does.
    void checkScrollBar(QQuickItem* list, const char* name)
    {
        QQuickItem* bar = findItem(list, QString::fromLatin1(name));
        QVERIFY(bar);
        QVERIFY(list->property("contentHeight").toReal() > list->height());
        QVERIFY(bar->isVisible());
        QVERIFY(bar->height() > 0);
        QQuickItem* handle = findItem(bar, QStringLiteral("scrollBarHandle"));
        QVERIFY(handle);
        QVERIFY(handle->height() < bar->height());

        QTest::keyClick(mainWindow(), Qt::Key_End);
        QTRY_VERIFY(qAbs(handle->y() + handle->height() - bar->height()) < 1.0);
        QTest::keyClick(mainWindow(), Qt::Key_Home);
        QTRY_COMPARE(handle->y(), 0.0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Log | TestSupport::Road::Shown));
        QVERIFY(handler("selectionHandler"));
        QVERIFY(handler("timelineSelectionHandler"));
    }

    // Runs first, before any click: the window as it opens after sign-in. A letter typed searches,
    // and Down moves on into the contacts, without a click first.
    void keysWorkAfterSignIn()
    {
        QQuickItem* field = item("searchField");
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(mainWindow(), 'b');
        QCOMPARE(field->property("text").toString(), QStringLiteral("b"));
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QCOMPARE(field->property("text").toString(), QString());

        QQuickItem* list = item("contactList");
        QVERIFY(list);
        QVERIFY(list->isVisible());
        Utils::SelectionHandlerBase* selection = handler("selectionHandler");
        const int before = selection->currentIndex();
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QVERIFY2(selection->currentIndex() != before, "Down moves through the contacts at once");
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_COMPARE(list->property("currentIndex").toInt(), selection->currentIndex());
    }

    void contactListKeys()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QQuickItem* list = item("contactList");
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
        Utils::SelectionHandlerBase* selection = handler("selectionHandler");

        const int first = firstContactRow(mainWindow()->contactModel());
        QVERIFY(first >= 0);
        QVERIFY(clickRow(list, first));
        QCOMPARE(selection->currentIndex(), first);
        QTRY_VERIFY(list->hasActiveFocus());

        walkKeys(list, selection);
        if (QTest::currentTestFailed())
            return;
        checkScrollBar(list, "contactScrollBar");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void searchResultKeys()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QQuickItem* field = item("searchField");
        QVERIFY(field);
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
            field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        QTRY_VERIFY(field->hasActiveFocus());
        QTest::keyClick(mainWindow(), 'a');
        QTRY_VERIFY(mainWindow()->isSearchView());
        QQuickItem* list = item("contactList");
        QTRY_VERIFY(list->property("count").toInt() > 2);
        Utils::SelectionHandlerBase* selection = handler("selectionHandler");

        // Down leaves the field for the results, on the first person found (below their group's header).
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        const int first = firstContactRow(mainWindow()->contactModel());
        QVERIFY(first > 0);
        QCOMPARE(selection->currentIndex(), first);
        QTRY_VERIFY(list->hasActiveFocus());

        const int last = list->property("count").toInt() - 1;
        QTest::keyClick(mainWindow(), Qt::Key_End);
        QCOMPARE(selection->currentIndex(), last);
        QTRY_VERIFY(rowInSight(list, last));
        QTest::keyClick(mainWindow(), Qt::Key_Up);
        QCOMPARE(selection->currentIndex(), last - 1);
        QTRY_VERIFY(rowInSight(list, last - 1));
        QTest::keyClick(mainWindow(), Qt::Key_Home);
        QCOMPARE(selection->currentIndex(), 0);
        QTRY_VERIFY(rowInSight(list, 0));

        mainWindow()->clearSearchField();
        QTRY_VERIFY(!mainWindow()->isSearchView());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void historyKeys()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        mainWindow()->showContactList();
        QQuickItem* list = item("historyView");
        QVERIFY(list);
        // A window that opened on the contacts lists no history before the user asks for it.
        QVERIFY(!list->isVisible());
        QCOMPARE(list->property("count").toInt(), 0);
        // The call history, from its left-pane button.
        QQuickItem* button = item("leftPaneButton2");
        QVERIFY(button);
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier,
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QTRY_VERIFY(list->isVisible() && list->property("count").toInt() > 0);
        Utils::SelectionHandlerBase* selection = handler("timelineSelectionHandler");

        QVERIFY(clickRow(list, 0));
        QCOMPARE(selection->currentIndex(), 0);
        QTRY_VERIFY(list->hasActiveFocus());

        walkKeys(list, selection);
        if (QTest::currentTestFailed())
            return;
        checkScrollBar(list, "historyScrollBar");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void leftPaneTooltips()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        auto* toolTip = qobject_cast<QML::QmlToolTip*>(item("leftPaneToolTip"));
        QVERIFY(toolTip);
        QML::ToolTipView* view = toolTip->view();
        QQuickItem* contacts = item("leftPaneButton0");
        QQuickItem* history = item("leftPaneButton2");
        QVERIFY(contacts && history);
        const QString contactsText = contacts->property("toolTip").toString();
        QVERIFY(!contactsText.isEmpty());
        const auto centreOf = [](QQuickItem* button) {
            return button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        };
        const QPoint away = centreOf(item("contactList"));

        QTest::mouseMove(mainWindow(), away);
        QTest::mouseMove(mainWindow(), centreOf(contacts));
        QTRY_VERIFY(view->isVisible());
        QCOMPARE(view->text(), contactsText);
        QTest::mouseMove(mainWindow(), away);
        QTRY_VERIFY(!view->isVisible());

        // Switched off in the user's settings, as the preferences switch stores it.
        Orq::Utils::SettingsValueBool enabled(Orq::Settings::UserSettings,
            QStringLiteral("settings/accessibility/enableTooltips"), true, app()->currentSession());
        enabled.setValue(false);
        const auto restore = qScopeGuard([&enabled] { enabled.setValue(true); });
        QTest::mouseMove(mainWindow(), centreOf(history));
        // The pointer is over the button, and the button did not hand its text to the tooltip.
        QTRY_VERIFY(hovered(history));
        QCOMPARE(view->text(), contactsText);
        QVERIFY(!view->isVisible());
        QTest::mouseMove(mainWindow(), away);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestMainWindowRoad)
#include "tst_mainwindowroad.moc"
