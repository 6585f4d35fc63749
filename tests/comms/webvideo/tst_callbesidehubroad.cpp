// A call beside the hub, as erin meets it in the main window at the size a desktop gives it: the call
// view keeps its picture, names and participants between the tab bar, the hub's button and the
// controls, a call made on an executive's behalf keeps the executive's name readable, and the
// controls' captions keep off the row below.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Menu/menu_item.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "libqml/window/main_window_layout.h"

#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <QTest>

using Config = Orq::Configuration::ConfigId;
using Orq::Controllers::CommunicationSession;
using TestSupport::Demo::address;
using TestSupport::Demo::app;
using TestSupport::Demo::comms;
using TestSupport::Road::mainWindow;
using TestSupport::Road::sessionItem;

namespace {

// The main window as tall as the offscreen screen lets it be: its call view beside the hub then has
// about the room the desktop's first window gave it.
const QSize KDesktopWindow(890, 600);

// The part of the item that is drawn: its own rectangle in the scene, cut by every clipping parent.
QRectF shownRect(QQuickItem* item)
{
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            shown &= parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()));
    }
    return shown;
}

QRectF sceneRect(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QString describe(const QRectF& rect)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class TestCallBesideHubRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

    // The session's call view once the hub shows beside it.
    QQuickItem* callViewBesideHub(Utils::CommunicationSessionUiData* uiData)
    {
        // The offscreen screen is narrower than the desktop's: the contacts give the sessions what they can.
        mainWindow()->setLeftAreaWidth(QML::MainWindowLayout::KLeftAreaMinimumWidth);
        QQuickItem* view = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            view = sessionItem(uiData, QStringLiteral("callView"));
            QQuickItem* hub = sessionItem(uiData, QStringLiteral("hubPage"));
            return view && view->isVisible() && hub && hub->isVisible();
        });
        return shown ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("erin")));
        comms()->setPeerAnswerDelay(-1);
        mainWindow()->resize(KDesktopWindow);
        mainWindow()->show();
        mainWindow()->requestActivate();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    }

    void cleanup()
    {
        mainWindow()->resize(KDesktopWindow);
        QVERIFY(TestSupport::Road::endCommunications());
    }

    // A call beside the hub made a conference: whatever the call view shows stays between its top and the
    // controls.
    void conferenceFitsItsArea_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("the desktop's first window") << 520;
        QTest::newRow("as tall as the screen") << KDesktopWindow.height();
    }

    void conferenceFitsItsArea()
    {
        QFETCH(int, height);
        mainWindow()->resize(KDesktopWindow.width(), height);
        TestSupport::QmlMessages qml(mainWindow()->engine());
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("alice"), session);
        QVERIFY(uiData);
        QVERIFY(callViewBesideHub(uiData));
        // As the Add button's picker adds them.
        for (const char* person : {"hannah.lindqvist", "elena.marsh", "priya.raman"})
            uiData->addParticipant(address(person), -1);
        QQuickItem* view = callViewBesideHub(uiData);
        QVERIFY(view);
        QTRY_COMPARE(TestSupport::Road::participantRow(uiData, QStringLiteral("Priya Raman")) != nullptr, true);

        QQuickItem* controls = sessionItem(uiData, QStringLiteral("callControls"))->parentItem();
        const qreal top = sceneRect(view).top();
        const qreal bottom = sceneRect(controls).top();
        QList<QQuickItem*> shown{sessionItem(uiData, QStringLiteral("callAvatar")),
            sessionItem(uiData, QStringLiteral("callTitle")), sessionItem(uiData, QStringLiteral("callState"))};
        TestSupport::collect(view, QStringLiteral("participantRow"), shown);
        QQuickItem* hubButton = sessionItem(uiData, QStringLiteral("hubToggleButton"));
        QVERIFY(hubButton && hubButton->isVisible());
        for (QQuickItem* item : qAsConst(shown)) {
            QVERIFY(item);
            const QRectF rect = shownRect(item);
            if (!item->isVisible() || rect.isEmpty())
                continue;
            QVERIFY2(rect.top() >= top && rect.bottom() <= bottom,
                qPrintable(QStringLiteral("%1 %2 outside %3..%4")
                               .arg(item->objectName(), describe(rect))
                               .arg(top)
                               .arg(bottom)));
            QVERIFY2(!rect.intersects(sceneRect(hubButton)),
                qPrintable(QStringLiteral("%1 %2 under the hub's button").arg(item->objectName(), describe(rect))));
        }
        QVERIFY2(shown.size() > 3, "no participant row");
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // Call As an executive, then a call out: the call's title and its tab both show whom it is for.
    void callAsKeepsTheExecutiveReadable()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const Orq::Contacts::ContactPtr executive
            = app()->currentSession()->contactsManager()->lookupContact(address("rafael.moreno"), false, false);
        QVERIFY(executive);
        Utils::Menu::MenuItem callAs(nullptr, 0);
        callAs.setData(executive->getId());
        mainWindow()->callAsExecutiveMenuTriggered(&callAs);
        QCOMPARE(mainWindow()->executiveCallContact(), executive.data());

        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("alice"), session);
        QVERIFY(uiData);
        QVERIFY(callViewBesideHub(uiData));
        QVERIFY2(uiData->getTitle().contains(QLatin1String("Rafael Moreno")), qPrintable(uiData->getTitle()));

        QQuickItem* title = sessionItem(uiData, QStringLiteral("callTitle"));
        QVERIFY(title);
        QTRY_VERIFY2(!title->property("truncated").toBool(), qPrintable(title->property("text").toString()));
        QQuickItem* tab = TestSupport::Road::tabOf(uiData);
        QVERIFY(tab);
        QQuickItem* tabTitle = TestSupport::findItem(tab, QStringLiteral("tabTitle"));
        QVERIFY(tabTitle);
        const QString tabText = tabTitle->property("text").toString();
        QVERIFY2(tabText.endsWith(QLatin1String("Rafael Moreno")), qPrintable(tabText));
        QVERIFY2(!tabTitle->property("truncated").toBool(), qPrintable(tabText));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // In the narrow call view the controls take several rows: a caption on two lines ("Mute
    // Microphone") ends above the row below it.
    void captionsKeepOffTheNextRow()
    {
        QPointer<CommunicationSession> session;
        Utils::CommunicationSessionUiData* uiData = TestSupport::Road::shownCall(QStringLiteral("alice"), session);
        QVERIFY(uiData);
        QVERIFY(callViewBesideHub(uiData));
        QQuickItem* flow = sessionItem(uiData, QStringLiteral("callControls"));
        QVERIFY(flow);
        QList<QQuickItem*> buttons;
        for (QQuickItem* child : flow->childItems()) {
            if (child->isVisible())
                buttons << child;
        }
        QTRY_VERIFY(flow->height() > buttons.first()->height() * 1.5);
        int belowChecked = 0;
        for (QQuickItem* above : qAsConst(buttons)) {
            QQuickItem* caption = TestSupport::findItem(above, QStringLiteral("callControlCaption"));
            QVERIFY(caption);
            const QRectF captionRect = sceneRect(caption);
            const QRectF aboveRect = sceneRect(above);
            for (QQuickItem* below : qAsConst(buttons)) {
                const QRectF belowRect = sceneRect(below);
                if (belowRect.top() <= aboveRect.top() || belowRect.right() <= aboveRect.left()
                    || belowRect.left() >= aboveRect.right())
                    continue;
                ++belowChecked;
                QVERIFY2(captionRect.bottom() < belowRect.top(),
                    qPrintable(QStringLiteral("\"%1\" %2 reaches %3 %4")
                                   .arg(caption->property("text").toString(), describe(captionRect),
                                       below->objectName(), describe(belowRect))));
            }
        }
        QVERIFY(belowChecked > 0);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestCallBesideHubRoad)
#include "tst_callbesidehubroad.moc"
