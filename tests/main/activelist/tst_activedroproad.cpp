// A contact who is on a second call, dragged with the mouse from the contact list onto the row of the
// first call: the program asks whether to transfer the dragged call to the first or to confer, and
// each answer reaches the service.
#include "../../common/messagebox_answerer.h"
#include "../../common/qmlwarnings.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"
#include "activelistitems.h"

#include "Dialogs/message_window.h"
#include "Utils/Selection/selection_handler_base.h"
#include "application.h"
#include "libqml/items/declarative_drag_area.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CommsSessionParticipants.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;
using TestSupport::findItem;
using TestSupport::Road::mainWindow;
using namespace TestSupport::ActiveList;

QPoint middleOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool showsText(QQuickItem* item, const QString& text)
{
    if (item->isVisible() && item->property("text").toString() == text)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(), [&](QQuickItem* child) { return showsText(child, text); });
}

// The contact list's row (its drag area) that names the person, inside the list's view; null for none.
QQuickItem* contactRowNaming(const QString& name)
{
    QQuickItem* list = TestSupport::Road::item(QStringLiteral("contactList"));
    if (!list)
        return nullptr;
    QList<QQuickItem*> areas;
    TestSupport::collect(list, QStringLiteral("contactDragArea"), areas);
    for (QQuickItem* area : qAsConst(areas)) {
        const QPointF middle = area->mapToItem(list, QPointF(area->width() / 2, area->height() / 2));
        if (area->isVisible() && middle.y() > 0 && middle.y() < list->height() && showsText(area->parentItem(), name))
            return area;
    }
    return nullptr;
}

Utils::SelectionHandlerBase* contactSelection()
{
    return qobject_cast<Utils::SelectionHandlerBase*>(
        mainWindow()->context()->contextProperty("selectionHandler").value<QObject*>());
}

bool conferenceHolds(const CommunicationSession* session, const QString& address)
{
    const Orq::Models::CommsSessionParticipants* people = session ? session->getParticipants() : nullptr;
    return people && session->getCall() && session->getCall()->isConferenceCall() && people->find(address);
}

// Presses the drag area at the point with the modifiers and moves the pointer far enough for a drag; the drag's
// data as the area hands it to the application, empty when no drag started.
std::unique_ptr<QMimeData> dragFrom(
    QQuickItem* area, const QPoint& from, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    auto* dragArea = qobject_cast<DeclarativeDragArea*>(area);
    if (!dragArea || from.isNull())
        return nullptr;
    QSignalSpy started(dragArea, &DeclarativeDragArea::startDrag);
    const int far = QGuiApplication::styleHints()->startDragDistance() + 5;
    QTest::mousePress(mainWindow(), Qt::LeftButton, modifiers, from);
    QTest::mouseMove(mainWindow(), from + QPoint(far, 0));
    QTest::mouseRelease(mainWindow(), Qt::LeftButton, modifiers, from + QPoint(far, 0));
    if (started.count() != 1)
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setData(started.at(0).at(0).toString(), started.at(0).at(1).toByteArray());
    return data;
}

// Brings the dragged data over the row, as the pointer enters it; true once the row shows it
// takes the drop.
bool dragOverRow(QQuickItem* targetRow, QMimeData* data, QPoint& at)
{
    at = settledPointOn(targetRow);
    if (at.isNull())
        return false;
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow(), &move);
    QQuickItem* feedback = findItem(targetRow, QStringLiteral("activeCommDropFeedback"));
    return feedback && QTest::qWaitFor([feedback] { return feedback->isVisible(); });
}

void dropAtPoint(const QPoint& at, QMimeData* data)
{
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mainWindow(), &drop);
}

// The drag area of the session's row in the list of running communications.
QQuickItem* dragAreaOf(CommunicationSession* session)
{
    QQuickItem* row = rowOf(session);
    return row ? findItem(row, QStringLiteral("activeCommMouse")) : nullptr;
}

QStringList sortedIds(const QString& payload)
{
    QStringList ids = payload.split(QLatin1Char(','));
    ids.sort();
    return ids;
}

} // namespace

class TestActiveDropRoad : public QObject
{
    Q_OBJECT
    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        // Tall enough for the contact list to show its first group under two calls.
        mainWindow()->resize(1000, 900);
    }

    void cleanup()
    {
        if (Dialogs::MessageWindow* box = TestSupport::shownMessageWindow())
            box->close();
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void eachAnswerActs_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("transfer") << QStringLiteral("Transfer");
        QTest::newRow("conference") << QStringLiteral("Conference");
    }

    void eachAnswerActs()
    {
        QFETCH(QString, answer);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> target;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), target));
        QVERIFY(target->getContact());
        const QPointer<CommunicationSession> dragged = TestSupport::Road::answeredCall(QStringLiteral("priya.raman"));
        QVERIFY(dragged && dragged->getContact());
        QTRY_VERIFY(target->isAllowedToInvite());
        const QString draggedName = dragged->getContact()->displayName();

        mainWindow()->showContactList();
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = contactRowNaming(draggedName)));
        const std::unique_ptr<QMimeData> data = dragFrom(row, middleOf(row));
        QVERIFY(data);
        QCOMPARE(contactSelection()->selectionAsString(), QString::number(dragged->getContact()->getId()));

        QQuickItem* targetRow = rowOf(target);
        QVERIFY(targetRow);
        QPoint at;
        QVERIFY2(dragOverRow(targetRow, data.get(), at), "the call's row takes the dragged contact");
        dropAtPoint(at, data.get());

        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = TestSupport::shownMessageWindow()));
        QCOMPARE(box->windowTitle(), QStringLiteral("Transfer or Conference"));
        QCOMPARE(box->text(),
            QStringLiteral("Do you want to transfer %1 to %2 or start a conference?")
                .arg(draggedName, target->getContact()->displayName()));
        const QPointer<CallBase> targetCall = target->getCall().data();
        const QPointer<CallBase> draggedCall = dragged->getCall().data();
        const QString draggedAddress = dragged->getContact()->callableAddress();
        QPushButton* button = TestSupport::buttonLabelled(box, answer);
        QVERIFY2(button, qPrintable(answer));
        QTest::mouseClick(button, Qt::LeftButton);

        if (answer == QLatin1String("Transfer")) {
            // The click hands the dragged call over at once; the two far ends then talk to each
            // other and the user leaves both calls.
            QVERIFY(dragged && target);
            QCOMPARE(dragged->lastTransferTarget(), target->address());
            QTRY_VERIFY(!targetCall || targetCall->getCallState() == CallBase::Ended);
            QTRY_VERIFY(!draggedCall || draggedCall->getCallState() == CallBase::Ended);
        } else {
            QTRY_VERIFY(target && conferenceHolds(target, draggedAddress));
            QVERIFY(dragged && dragged->lastTransferTarget().isEmpty());
        }
        QTRY_VERIFY(!TestSupport::shownMessageWindow());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Running calls dragged from their own rows: one call onto another asks whether to transfer
    // or confer; several selected calls join the call they are dropped on at once. Either drop
    // clears the search field.
    void callsDraggedFromTheirRows_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::newRow("one call") << 1;
        QTest::newRow("two selected calls") << 2;
    }

    void callsDraggedFromTheirRows()
    {
        QFETCH(int, dragged);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> target;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("hannah.lindqvist"), target));
        QList<QPointer<CommunicationSession>> calls;
        const QStringList people{QStringLiteral("priya.raman"), QStringLiteral("kwame.asante")};
        for (const QString& person : people.mid(0, dragged)) {
            calls << TestSupport::Road::answeredCall(person);
            QVERIFY(calls.constLast() && calls.constLast()->getContact());
        }
        QTRY_VERIFY(target->isAllowedToInvite());
        mainWindow()->showContactList();
        contactSelection()->clearSelection();
        QQuickItem* search = TestSupport::Road::item(QStringLiteral("searchField"));
        QVERIFY(search);
        search->setProperty("text", QStringLiteral("kw"));

        // The first row by a click, the others added with Ctrl; the drag starts on the last one.
        QStringList ids;
        for (int i = 0; i < calls.size(); ++i) {
            ids << QString::number(calls.at(i)->getContact()->getId());
            if (i + 1 < calls.size()) {
                QQuickItem* row = rowOf(calls.at(i));
                QVERIFY(row);
                QTest::mouseClick(
                    mainWindow(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier, settledPointOn(row));
            }
        }
        QQuickItem* area = dragAreaOf(calls.constLast());
        QVERIFY(area);
        // On the name: the row's buttons take their own presses.
        const std::unique_ptr<QMimeData> data = dragFrom(
            area, settledPointOn(rowOf(calls.constLast())), calls.size() > 1 ? Qt::ControlModifier : Qt::NoModifier);
        QVERIFY2(data, "the call's row starts a drag");
        QVERIFY2(data->hasFormat(QStringLiteral("application/zorv.activecomm.contact")),
            qPrintable(data->formats().join(QLatin1Char('|'))));
        QCOMPARE(sortedIds(QString::fromUtf8(data->data(QStringLiteral("application/zorv.activecomm.contact")))),
            sortedIds(ids.join(QLatin1Char(','))));

        QQuickItem* targetRow = rowOf(target);
        QVERIFY(targetRow);
        QPoint at;
        QVERIFY2(dragOverRow(targetRow, data.get(), at), "the call's row takes the dragged calls");
        dropAtPoint(at, data.get());
        QTRY_COMPARE(search->property("text").toString(), QString());

        if (calls.size() == 1) {
            Dialogs::MessageWindow* box = nullptr;
            QTRY_VERIFY((box = TestSupport::shownMessageWindow()));
            QCOMPARE(box->windowTitle(), QStringLiteral("Transfer or Conference"));
            QPushButton* conference = TestSupport::buttonLabelled(box, QStringLiteral("Conference"));
            QVERIFY(conference);
            QTest::mouseClick(conference, Qt::LeftButton);
        } else {
            QVERIFY(!TestSupport::shownMessageWindow());
        }
        for (const QPointer<CommunicationSession>& call : qAsConst(calls)) {
            const QString address = call->getContact()->callableAddress();
            QTRY_VERIFY2(target && conferenceHolds(target, address), qPrintable(address));
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestActiveDropRoad)
#include "tst_activedroproad.moc"
