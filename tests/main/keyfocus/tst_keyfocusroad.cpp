// The main window worked from the keyboard alone: the search has the keys after sign-in, Tab and
// Shift+Tab reach every control in the order they are seen, each drawing its ring in the theme's
// focus colour, and the keys go back where they were once a call ends, in a tab or a window of its own.
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Roles.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <algorithm>

namespace {

using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Road::item;
using TestSupport::Road::mainWindow;

QString nameOf(const QQuickItem* stop)
{
    return stop ? stop->objectName() : QStringLiteral("nothing");
}

// The control the keys are on: the item with the focus, or the control that holds it (the search
// field holds the text input that has it).
QQuickItem* keyboardPlace(const QList<QQuickItem*>& stops)
{
    QQuickItem* focused = mainWindow()->activeFocusItem();
    for (QQuickItem* stop : stops) {
        if (focused && (focused == stop || stop->isAncestorOf(focused)))
            return stop;
    }
    return focused;
}

// The rings the window shows now.
QList<QQuickItem*> shownRings()
{
    QList<QQuickItem*> rings;
    collect(mainWindow()->contentItem(), QStringLiteral("focusRing"), rings);
    rings.erase(std::remove_if(rings.begin(), rings.end(), [](const QQuickItem* ring) { return !ring->isVisible(); }),
        rings.end());
    return rings;
}

// The visible items of these names, top to bottom.
QList<QQuickItem*> shownInColumn(const QStringList& names)
{
    QList<QQuickItem*> found;
    for (const QString& name : names) {
        QList<QQuickItem*> items;
        collect(mainWindow()->contentItem(), name, items);
        for (QQuickItem* at : qAsConst(items)) {
            if (at->isVisible())
                found << at;
        }
    }
    std::sort(found.begin(), found.end(), [](const QQuickItem* a, const QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return found;
}

} // namespace

class TestKeyFocusRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;
    QList<QQuickItem*> m_Stops;

    // The controls of the main window in the order the keys walk them: the user's own availability
    // and location, the search, the view buttons from the top, the buttons at the foot of the pane,
    // the list.
    QList<QQuickItem*> expectedStops()
    {
        QList<QQuickItem*> stops;
        stops << item(QStringLiteral("presenceSelector"));
        QQuickItem* location = item(QStringLiteral("locationButton"));
        if (location && location->isVisible())
            stops << location;
        stops << item(QStringLiteral("searchField"));
        QStringList views;
        for (int type = 0; type < 9; ++type)
            views << QStringLiteral("leftPaneButton%1").arg(type);
        views << QStringLiteral("leftPaneRoomsButton");
        stops << shownInColumn(views);
        stops << shownInColumn({QStringLiteral("myRoomButton"), QStringLiteral("callSettingsButton")});
        stops << item(QStringLiteral("contactList"));
        stops.removeAll(nullptr);
        return stops;
    }

    // The keys are on the control, and its ring, in the focus colour, is the one ring shown.
    void checkOn(QQuickItem* stop)
    {
        QTRY_COMPARE(nameOf(keyboardPlace(m_Stops)), nameOf(stop));
        const QList<QQuickItem*> rings = shownRings();
        QVERIFY2(rings.size() == 1, qPrintable(QStringLiteral("%1 rings on %2").arg(rings.size()).arg(nameOf(stop))));
        QQuickItem* ring = rings.constFirst();
        QVERIFY2(stop->isAncestorOf(ring), qPrintable(nameOf(stop)));
        QObject* border = ring->property("border").value<QObject*>();
        QVERIFY(border);
        QCOMPARE(border->property("color").value<QColor>(), m_Style.getColor(QStringLiteral("FocusRing")));
        QVERIFY(border->property("width").toReal() >= 2);
        QVERIFY(ring->width() > 0 && ring->height() > 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    // Runs first: the window as it opens after sign-in.
    void typingSearchesAfterSignIn()
    {
        QQuickItem* field = item(QStringLiteral("searchField"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
        TestSupport::typeText(mainWindow(), QStringLiteral("bo"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("bo"));
        QTRY_VERIFY(mainWindow()->isSearchView());
        QTest::keyClick(mainWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!mainWindow()->isSearchView());
        QVERIFY(field->hasActiveFocus());
    }

    void tabWalksEveryControl()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        m_Stops = expectedStops();
        // The availability, the search, the upper view buttons, the foot's and the list at least.
        QVERIFY2(m_Stops.size() >= 7, qPrintable(QString::number(m_Stops.size())));
        QQuickItem* field = item(QStringLiteral("searchField"));
        const int start = m_Stops.indexOf(field);
        checkOn(field);
        if (QTest::currentTestFailed())
            return;

        // Round once forward from the search field and once back, the menu bar left to Alt.
        for (const bool forward : {true, false}) {
            for (int step = 1; step <= m_Stops.size(); ++step) {
                QTest::keyClick(mainWindow(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
                const int at = (start + (forward ? step : -step) + m_Stops.size()) % m_Stops.size();
                checkOn(m_Stops.at(at));
                if (QTest::currentTestFailed()) {
                    qWarning("%s, step %d", forward ? "Tab" : "Shift+Tab", step);
                    return;
                }
            }
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void keysComeBackAfterCall_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("ownWindow");
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("changes");
        // The call's tab takes the keys from the list; Down moves in the list again.
        QTest::newRow("list, call in a tab")
            << QStringLiteral("contactList") << false << int(Qt::Key_Down) << QByteArray("currentIndex");
        // The call's window takes the keys; Space on the view button shows its view.
        QTest::newRow("view button, call in its window")
            << QStringLiteral("leftPaneButton2") << true << int(Qt::Key_Space) << QByteArray("active");
    }

    void keysComeBackAfterCall()
    {
        QFETCH(QString, place);
        QFETCH(bool, ownWindow);
        QFETCH(int, key);
        QFETCH(QByteArray, changes);
        m_Stops = expectedStops();
        QQuickItem* field = item(QStringLiteral("searchField"));
        QQuickItem* target = item(place);
        QVERIFY(field && target);
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        // From the search field, where a click puts the keys, on to the place.
        QVERIFY(TestSupport::click(mainWindow(), field));
        QTRY_VERIFY(field->hasActiveFocus());
        for (int i = 0; i < m_Stops.size() && keyboardPlace(m_Stops) != target; ++i)
            QTest::keyClick(mainWindow(), Qt::Key_Tab);
        QCOMPARE(nameOf(keyboardPlace(m_Stops)), place);

        QPointer<Orq::Controllers::CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("bob"), session);
        QVERIFY(uiData);
        if (ownWindow) {
            QVERIFY(TestSupport::Road::shownSessionWindow(uiData));
        } else {
            QQuickItem* callArea = item(QStringLiteral("communicationArea"));
            QTRY_VERIFY(callArea->isAncestorOf(mainWindow()->activeFocusItem()));
        }
        QVERIFY(TestSupport::Road::endCommunications());

        QTRY_VERIFY(mainWindow()->isActive());
        checkOn(target);
        if (QTest::currentTestFailed())
            return;
        const QVariant before = target->property(changes.constData());
        QTest::keyClick(mainWindow(), Qt::Key(key));
        QTRY_VERIFY2(target->property(changes.constData()) != before, changes.constData());
    }

    // Down from the search lands on the first person, not on their group's header; Return calls
    // them, the call's End button has the keys at once and Space ends the call.
    void downReturnSpaceCallsAndEnds()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QQuickItem* field = item(QStringLiteral("searchField"));
        QQuickItem* list = item(QStringLiteral("contactList"));
        QVERIFY(field && list);
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QVERIFY(TestSupport::click(mainWindow(), field));
        QTRY_VERIFY(field->hasActiveFocus());

        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QTRY_VERIFY(list->hasActiveFocus());
        const QAbstractItemModel* model = mainWindow()->contactModel();
        const QModelIndex current = model->index(list->property("currentIndex").toInt(), 0);
        QVERIFY(current.isValid());
        QVERIFY2(!current.data(Orq::Models::IsGroupHeaderRole).toBool(),
            qPrintable(current.data(Orq::Models::DisplayNameRole).toString()));
        // Nobody comes before that person.
        for (int row = 0; row < current.row(); ++row)
            QVERIFY(model->index(row, 0).data(Orq::Models::IsGroupHeaderRole).toBool());

        // Up goes on to the group's header, where Return closes and opens the group as a click does.
        const int person = current.row();
        QTest::keyClick(mainWindow(), Qt::Key_Up);
        QTRY_COMPARE(list->property("currentIndex").toInt(), person - 1);
        QObject* group = model->index(person - 1, 0).data(model->roleNames().key("group")).value<QObject*>();
        QVERIFY(group && group->property("isOpen").toBool());
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_VERIFY(!group->property("isOpen").toBool());
        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_VERIFY(group->property("isOpen").toBool());
        QCOMPARE(TestSupport::Demo::comms()->sessions().size(), 0);
        QTest::keyClick(mainWindow(), Qt::Key_Down);
        QTRY_COMPARE(list->property("currentIndex").toInt(), person);

        QTest::keyClick(mainWindow(), Qt::Key_Return);
        QTRY_COMPARE(TestSupport::Demo::comms()->sessions().size(), 1);
        QPointer<Orq::Controllers::CommunicationSession> session = TestSupport::Demo::comms()->sessions().constFirst();
        QTRY_VERIFY(session && TestSupport::Demo::commsManager()->getCommsSessionUiData(session));
        QPointer<Utils::CommunicationSessionUiData> uiData
            = TestSupport::Demo::commsManager()->getCommsSessionUiData(session);
        QTRY_VERIFY(TestSupport::Road::tabOf(uiData));
        QQuickItem* end = nullptr;
        QTRY_VERIFY(end = TestSupport::Road::sessionItem(uiData, QStringLiteral("hangUpButton")));
        QTRY_VERIFY2(
            end->isAncestorOf(mainWindow()->activeFocusItem()), qPrintable(nameOf(mainWindow()->activeFocusItem())));

        QTest::keyClick(mainWindow(), Qt::Key_Space);
        QTRY_VERIFY(TestSupport::Demo::comms()->sessions().isEmpty());
        QTRY_VERIFY(!uiData || !TestSupport::Road::tabOf(uiData));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestKeyFocusRoad)
#include "tst_keyfocusroad.moc"
