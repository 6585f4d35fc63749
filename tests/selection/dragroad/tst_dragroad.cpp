// Contacts dragged with the mouse from the main window's contact list onto a group header join
// that group and keep the groups they were in; the header is outlined while the drag hovers over
// it, and the groups the user does not edit take no contacts.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Models/Groups.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

using Orq::Contacts::IContact;
using Orq::Contacts::IGroup;
using TestSupport::Demo::app;
using TestSupport::Road::mainWindow;

namespace {

const char* const KContactFormat = "application/zorv.contact";

Orq::Contacts::Contacts* store()
{
    return app()->currentSession()->contactsManager().data();
}

QQuickItem* contactList()
{
    return TestSupport::findItem(mainWindow()->contentItem(), QStringLiteral("contactList"));
}

// The drawn items of the name whose whole middle is inside the list, top to bottom.
QList<QQuickItem*> shownRows(const QString& name)
{
    QQuickItem* list = contactList();
    QList<QQuickItem*> found;
    TestSupport::collect(list, name, found);
    QList<QQuickItem*> shown;
    for (QQuickItem* item : qAsConst(found)) {
        const QPointF middle = item->mapToItem(list, QPointF(item->width() / 2, item->height() / 2));
        if (item->isVisible() && item->isEnabled() && middle.y() > 0 && middle.y() < list->height())
            shown << item;
    }
    std::sort(shown.begin(), shown.end(),
        [](QQuickItem* a, QQuickItem* b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
    return shown;
}

QPoint middleOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The header's drop area of the group.
QQuickItem* headerOf(IGroup* group)
{
    QList<QQuickItem*> found;
    TestSupport::collect(contactList(), QStringLiteral("groupDropArea"), found);
    for (QQuickItem* area : qAsConst(found)) {
        if (area->property("group").value<QObject*>() == group)
            return area;
    }
    return nullptr;
}

// What the window system delivers while the user drags the data over the point and lets go there.
void dragOver(QWindow* target, const QPoint& at, QMimeData* data)
{
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

void dropAt(QWindow* target, const QPoint& at, QMimeData* data)
{
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

class TestDragRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn());
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    // The user closes the first group, selects the first two contacts of the next one with a click
    // and a Ctrl+click, drags them with the mouse and lets go over the closed group's header.
    void contactsOntoGroup()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        // The favourites, listed above every group, are closed out of the way.
        QList<QQuickItem*> areas;
        TestSupport::collect(contactList(), QStringLiteral("groupDropArea"), areas);
        QPointer<IGroup> favorites;
        for (QQuickItem* area : qAsConst(areas)) {
            auto* group = qobject_cast<IGroup*>(area->property("group").value<QObject*>());
            if (group && group->getId() == Orq::Models::Groups::KFavoritesGroupId && group->isOpen()) {
                favorites = group;
                QVERIFY(TestSupport::click(
                    mainWindow(), TestSupport::findItem(area->parentItem(), QStringLiteral("groupHeaderMouse"))));
                QTRY_VERIFY(!favorites->isOpen());
            }
        }
        IGroup* target = store()->groups().value(0);
        QVERIFY(target && target->isOpen());
        QQuickItem* header = nullptr;
        QTRY_VERIFY((header = headerOf(target)));
        QVERIFY(TestSupport::click(
            mainWindow(), TestSupport::findItem(header->parentItem(), QStringLiteral("groupHeaderMouse"))));
        QTRY_VERIFY(!target->isOpen());

        // The rows under the closed group's header are the next group's; the favourites, listed
        // above every group, may already be in the target.
        const auto nextGroupsRows = [header] {
            QList<QQuickItem*> rows = shownRows(QStringLiteral("contactDragArea"));
            const qreal below = header->mapToScene(QPointF(0, header->height())).y();
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                           [below](QQuickItem* row) { return row->mapToScene({}).y() < below; }),
                rows.end());
            return rows;
        };
        QList<QQuickItem*> rows;
        QTRY_VERIFY((rows = nextGroupsRows()).size() >= 2);
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, middleOf(rows.at(0)));
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::ControlModifier, middleOf(rows.at(1)));
        auto* selection = qobject_cast<Utils::SelectionHandlerBase*>(
            mainWindow()->context()->contextProperty("selectionHandler").value<QObject*>());
        QVERIFY(selection);
        const QStringList ids = selection->selectionAsString().split(QLatin1Char(','));
        QCOMPARE(ids.size(), 2);
        QList<IContact*> dragged;
        QList<QVector<IGroup*>> before;
        for (const QString& id : ids) {
            IContact* contact = store()->getContact(id.toInt());
            QVERIFY(contact);
            QVERIFY(!store()->groupsOf(contact).contains(target));
            dragged << contact;
            before << store()->groupsOf(contact);
        }

        // Pressed on the second contact and moved further than the start distance: the drag
        // carries both ids.
        auto* area = qobject_cast<DeclarativeDragArea*>(rows.at(1));
        QVERIFY(area);
        QSignalSpy started(area, &DeclarativeDragArea::startDrag);
        const QPoint from = middleOf(rows.at(1));
        const int far = QGuiApplication::styleHints()->startDragDistance() + 5;
        QTest::mousePress(mainWindow(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(mainWindow(), from - QPoint(0, far));
        QTest::mouseRelease(mainWindow(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, far));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toString(), QString::fromLatin1(KContactFormat));
        QCOMPARE(started.at(0).at(1).toByteArray(), ids.join(QLatin1Char(',')).toUtf8());
        QCOMPARE(selection->selectionAsString(), ids.join(QLatin1Char(',')));

        QMimeData data;
        data.setData(started.at(0).at(0).toString(), started.at(0).at(1).toByteArray());
        QQuickItem* feedback = TestSupport::findItem(header->parentItem(), QStringLiteral("groupDropFeedback"));
        QVERIFY(feedback && !feedback->isVisible());
        dragOver(mainWindow(), middleOf(header), &data);
        QVERIFY2(feedback->isVisible(), "the group is outlined while the contacts hover over it");
        dropAt(mainWindow(), middleOf(header), &data);
        QTRY_VERIFY(!feedback->isVisible());

        // Both are in the group now, as the service holds it, and still in their own groups.
        for (int i = 0; i < dragged.size(); ++i) {
            const QVector<IGroup*> now = store()->groupsOf(dragged.at(i));
            QVERIFY(now.contains(target));
            for (IGroup* group : before.at(i))
                QVERIFY(now.contains(group));
            QVERIFY(store()->members(target).contains(dragged.at(i)));
        }
        target->setOpen(true);
        if (favorites)
            favorites->setOpen(true);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Only groups the user edits take dropped contacts; a drop on another is refused.
    void groupsThatTakeContacts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("ofTheStore");
        QTest::addColumn<bool>("takes");
        QTest::newRow("a group of the user's") << -1 << true << true;
        QTest::newRow("My Contacts") << 0xFFFFF3 << false << false;
        QTest::newRow("Favorites") << 0xFFFFF4 << false << false;
        QTest::newRow("a list's own group") << 0 << false << false;
        QTest::newRow("a group of no store") << 4242 << false << false;
    }

    void groupsThatTakeContacts()
    {
        QFETCH(int, id);
        QFETCH(bool, ofTheStore);
        QFETCH(bool, takes);
        IGroup* user = store()->groups().value(1);
        QVERIFY(user);
        IGroup loose(id, QStringLiteral("Elsewhere"));
        IGroup* group = ofTheStore ? user : &loose;
        QCOMPARE(mainWindow()->canDropContactsOnGroup(group), takes);

        IContact* contact = nullptr;
        for (IContact* candidate : store()->contacts()) {
            if (candidate->getId() > 0 && !store()->groupsOf(candidate).contains(group) && !contact)
                contact = candidate;
        }
        QVERIFY(contact);
        mainWindow()->dropContactsOnGroup(QString::number(contact->getId()), group);
        QCOMPARE(store()->groupsOf(contact).contains(group), takes);
        if (takes)
            store()->removeFromGroup(contact, group);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestDragRoad)
#include "tst_dragroad.moc"
