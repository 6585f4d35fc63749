// A running call handed to a team line with the mouse, through the signed-in application, the
// simulated service and the real windows: what a drag of the call's tab carries is taken by a line
// of the team telephony window, the user agrees and the service transfers the call; the tab stays.
// A tab dropped nowhere becomes a window of its own that stays on the screen.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/components/blf_window.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/main_window.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/BlfController.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

using Config = Orq::Configuration::ConfigId;

using Orq::Controllers::CommunicationSession;
using TestSupport::findItem;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;

namespace {

QML::BlfWindow* teamWindow()
{
    QML::MainWindow* main = mainWindow();
    return main ? main->getBlfWindow() : nullptr;
}

// The team telephony window's row of the person's line, or null.
QQuickItem* lineRow(const QString& person)
{
    const Orq::Contacts::IContact* line = app()->currentSession()->getBlfController()->findLine(address(person));
    QList<QQuickItem*> rows;
    if (teamWindow())
        TestSupport::collect(teamWindow()->contentItem(), QStringLiteral("blfRow"), rows);
    for (QQuickItem* row : qAsConst(rows)) {
        if (line && row->property("line").value<QObject*>() == line)
            return row;
    }
    return nullptr;
}

// What a drag of the tab carries, as its drag attached object hands it to the drag.
void fillWithTabDrag(QQuickItem* tab, QMimeData& data)
{
    QQuickItem* face = findItem(tab, QStringLiteral("tabFace"));
    if (!face)
        return;
    const QVariantMap carried = QQmlProperty::read(face, QStringLiteral("Drag.mimeData"), qmlContext(face)).toMap();
    for (auto it = carried.cbegin(); it != carried.cend(); ++it)
        data.setData(it.key(), it.value().toString().toUtf8());
}

// The tab's own end of a drag, with the action the drop target chose, as the drag reports it.
void finishTabDrag(QQuickItem* tab, Qt::DropAction action)
{
    QMetaObject::invokeMethod(tab, "dragFinished", Q_ARG(QVariant, int(action)));
}

QPushButton* transferButton(QWidget* box)
{
    return box ? TestSupport::buttonLabelled(box, QStringLiteral("Transfer")) : nullptr;
}

} // namespace

class TestCallToLineRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("bob")));
        TestSupport::Demo::setConfig(Config::CommsWindowPolicy, QString());
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        QVERIFY(QTest::qWaitFor([] { return teamWindow() && teamWindow()->isVisible(); }));
        QVERIFY(QTest::qWaitForWindowExposed(teamWindow()));
    }

    void cleanup()
    {
        for (Dialogs::MessageWindow* box : TestSupport::openMessageBoxes())
            box->close();
        QVERIFY(TestSupport::Road::endCommunications());
    }

    void callTabDroppedOnALine();
    void tornOffCallStaysOnTheScreen();
};

// The tab of a running call, dragged onto Priya's line: the line takes it, the user agrees to the
// transfer and the service hands the call to her extension, while the tab stays in the main window.
void TestCallToLineRoad::callTabDroppedOnALine()
{
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("rafael.moreno"), session);
    QVERIFY(uiData);
    QCOMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
    QQuickItem* tab = nullptr;
    QTRY_VERIFY((tab = TestSupport::Road::tabOf(uiData)));
    QQuickItem* row = nullptr;
    QTRY_VERIFY((row = lineRow(QStringLiteral("priya.raman"))));

    QMimeData data;
    fillWithTabDrag(tab, data);
    const QPoint at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint();
    const Qt::DropActions offered = Qt::MoveAction | Qt::CopyAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(teamWindow(), &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(teamWindow(), &move);
    QVERIFY2(move.isAccepted(), "the line takes the dragged call");
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(teamWindow(), &drop);
    QVERIFY(drop.isAccepted());
    finishTabDrag(tab, drop.dropAction());

    Dialogs::MessageWindow* box = nullptr;
    QTRY_VERIFY((box = TestSupport::shownMessageWindow()));
    QPushButton* transfer = transferButton(box);
    QVERIFY(transfer);
    QTest::mouseClick(transfer, Qt::LeftButton);
    QTRY_COMPARE(session ? session->lastTransferTarget() : QString(), QStringLiteral("2101"));
    QCOMPARE(uiData->getUiShowMode(), Utils::CommsUIDefs::ShownInTab);
}

// A tab dropped where nothing takes it gets a window of its own, sized from the main window but
// whole on the screen, even when the main window is taller than the screen's free area.
void TestCallToLineRoad::tornOffCallStaysOnTheScreen()
{
    const QRect area = Utils::WindowManager::availableGeometry();
    QVERIFY(!area.isNull());
    mainWindow()->resize(area.width(), area.height() + 100);
    QPointer<CommunicationSession> session;
    Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("rafael.moreno"), session);
    QVERIFY(uiData);
    QQuickItem* tab = nullptr;
    QTRY_VERIFY((tab = TestSupport::Road::tabOf(uiData)));

    finishTabDrag(tab, Qt::IgnoreAction);
    QML::CommunicationsWindow* window = nullptr;
    QTRY_VERIFY((window = TestSupport::Road::windowOf(uiData)) && window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(area.contains(window->frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(window->frameGeometry().x())
                       .arg(window->frameGeometry().y())
                       .arg(window->frameGeometry().width())
                       .arg(window->frameGeometry().height())));
}

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallToLineRoad)
#include "tst_calltolineroad.moc"
