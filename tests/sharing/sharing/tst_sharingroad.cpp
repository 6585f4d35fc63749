// Desktop sharing in a call, as a user meets it: the Share button opens the target selector with
// the displays and applications and their pictures, Start Sharing starts the share and puts the
// control panel in the screen's top-right corner, whose Stop Sharing ends it; a share that the
// service refuses shows its error under the call; another participant's share is drawn in
// the call's view, fills the session's window each time it starts and is noted in the chat.
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Utils/Comms/communication_session_ui_data.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/communications_window.h"
#include "libqml/window/share_control_panel.h"
#include "libqml/window/yrm_share_selector.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Simulation/EventPlayer.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QQuickPaintedItem>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

using Orq::Controllers::CommunicationSession;
using Orq::Webcollab::WebcollabNew;
using TestSupport::click;
using TestSupport::collect;
using TestSupport::findItem;
using TestSupport::Road::mainWindow;

namespace Demo = TestSupport::Demo;

namespace {

QQuickItem* rootOf(QQuickWindow* window)
{
    return window ? window->contentItem() : nullptr;
}

QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

WebcollabNew* shareOf(CommunicationSession* session)
{
    return session ? qobject_cast<WebcollabNew*>(session->getWebCollab()) : nullptr;
}

// The plain texts of the chat's information lines that the window shows, oldest first.
QStringList chatNotes(QQuickWindow* window)
{
    QList<QQuickItem*> lines;
    collect(window->contentItem(), QStringLiteral("infoText"), lines);
    QStringList texts;
    for (QQuickItem* line : qAsConst(lines)) {
        if (!line->isVisible())
            continue;
        QTextDocument document;
        document.setHtml(textOf(line));
        texts << document.toPlainText();
    }
    return texts;
}

// The information lines of every shown window's chats.
QStringList allChatNotes()
{
    QStringList texts;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible())
            texts << chatNotes(quick);
    }
    return texts;
}

int countStartingWith(const QStringList& texts, const QString& start)
{
    return int(
        std::count_if(texts.cbegin(), texts.cend(), [&start](const QString& text) { return text.startsWith(start); }));
}

} // namespace

class TestSharingRoad : public QObject
{
    Q_OBJECT

    QML::Style m_Style;
    QPointer<CommunicationSession> m_Session;

    // A connected call shown in the main window; its UI object.
    Utils::CommunicationSessionUiData* call(const QString& person)
    {
        return TestSupport::Road::shownCall(person, m_Session);
    }

    static const int KSelectorShownMs = 30000;

    // Clicks the call's Share button; the selector once it is shown and drawn, or null.
    QML::YrmShareSelector* openSelector(Utils::CommunicationSessionUiData* uiData)
    {
        QQuickItem* share = nullptr;
        if (!QTest::qWaitFor([&] {
                share = TestSupport::Road::sessionItem(uiData, QStringLiteral("shareButton"));
                return share && share->isEnabled();
            }))
            return nullptr;
        if (!click(mainWindow(), share))
            return nullptr;
        QPointer<QML::YrmShareSelector> selector;
        // A window of its own with a preview of every display: under a sanitizer on a loaded machine
        // it takes longer to show than the default wait.
        if (!QTest::qWaitFor(
                [&] { return (selector = uiData->shareSelector()) && selector->isExposed(); }, KSelectorShownMs))
            return nullptr;
        return selector;
    }

    // Picks the first display and starts; the panel once it is shown, or null.
    bool pickDisplayAndStart(QML::YrmShareSelector* selector)
    {
        QList<QQuickItem*> displays;
        if (!QTest::qWaitFor([&] {
                displays.clear();
                collect(rootOf(selector), QStringLiteral("displayCell"), displays);
                return !displays.isEmpty();
            }))
            return false;
        if (!click(selector, displays.first()))
            return false;
        QQuickItem* start = findItem(rootOf(selector), QStringLiteral("startSharingButton"));
        return start && QTest::qWaitFor([start] { return start->isEnabled(); }) && click(selector, start);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::PeersAnswerOnRequest | TestSupport::Road::Shown));
        mainWindow()->resize(1000, 700);
    }

    void cleanup() { QVERIFY(TestSupport::Road::endCommunications()); }

    void startAndStopSharing()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::CommunicationSessionUiData* uiData = call(QStringLiteral("ines.carvalho"));
        QVERIFY(uiData);
        QPointer<QML::YrmShareSelector> selector = openSelector(uiData);
        QVERIFY2(selector, "the Share button opens the selector");
        QCOMPARE(selector->title(), QStringLiteral("Share"));

        // The one screen of this machine, and this program among the applications with its picture.
        QList<QQuickItem*> displays;
        QList<QQuickItem*> applications;
        collect(rootOf(selector), QStringLiteral("displayCell"), displays);
        QTRY_VERIFY(([&] {
            applications.clear();
            collect(rootOf(selector), QStringLiteral("applicationCell"), applications);
            return applications.size() == 1 && applications.first()->property("selectable").toBool();
        }()));
        QCOMPARE(displays.size(), QGuiApplication::screens().size());
        QCOMPARE(displays.first()->property("title").toString(), QStringLiteral("Display 1"));
        QQuickItem* preview = findItem(rootOf(selector), QStringLiteral("sharePreview"));
        QVERIFY(preview);
        QTRY_VERIFY(preview->property("imageLoaded").toBool());

        QVERIFY(pickDisplayAndStart(selector));
        QTRY_VERIFY2(!selector, "the selector goes once the share starts");
        WebcollabNew* share = shareOf(m_Session);
        QVERIFY(share);
        QTRY_COMPARE(share->getState(), int(WebcollabNew::Sharing));

        QPointer<QML::ShareControlPanel> panel;
        QTRY_VERIFY((panel = uiData->shareControlPanel()) && panel->isExposed());
        QTRY_COMPARE(textOf(findItem(rootOf(panel), QStringLiteral("shareStatus"))), QStringLiteral("Now Sharing"));
        const QRect area = panel->screen()->availableGeometry();
        QCOMPARE(panel->position(), QPoint(area.x() + area.width() - 1 - panel->width() - 20, area.top() + 20));
        QCOMPARE(panel->size(), QSize(250, 240));

        QVERIFY(click(panel, findItem(rootOf(panel), QStringLiteral("stopShareButton"))));
        QTRY_VERIFY2(!panel, "Stop Sharing ends the panel");
        QCOMPARE(share->getState(), int(WebcollabNew::Ended));
        QVERIFY(uiData->getYrmError().isEmpty());
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void cancelledSelectorStartsNothing()
    {
        Utils::CommunicationSessionUiData* uiData = call(QStringLiteral("kwame.asante"));
        QVERIFY(uiData);
        QPointer<QML::YrmShareSelector> selector = openSelector(uiData);
        QVERIFY(selector);
        QVERIFY(shareOf(m_Session)->preparingShare());
        QVERIFY(click(selector, findItem(rootOf(selector), QStringLiteral("cancelSharingButton"))));
        QTRY_VERIFY(!selector);
        QVERIFY2(!shareOf(m_Session)->preparingShare(), "closing the selector ends the preparation");
        QCOMPARE(shareOf(m_Session)->getState(), int(WebcollabNew::Idle));
        QVERIFY(!uiData->shareControlPanel());
    }

    void refusedShareShowsItsError()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::CommunicationSessionUiData* uiData = call(QStringLiteral("priya.raman"));
        QVERIFY(uiData);
        m_Session->ensureWebCollab()->setRefusal(YRMClient::NotAllowed, YRMClient::StartError);
        QPointer<QML::YrmShareSelector> selector = openSelector(uiData);
        QVERIFY(selector);
        QVERIFY(pickDisplayAndStart(selector));
        QTRY_VERIFY(!selector);

        QQuickItem* error = nullptr;
        QTRY_VERIFY(
            (error = TestSupport::Road::sessionItem(uiData, QStringLiteral("shareErrorText"))) && error->isVisible());
        QCOMPARE(textOf(error), QStringLiteral("Error starting share. (4)"));
        QTRY_VERIFY2(!uiData->shareControlPanel(), "a refused share leaves no panel");
        QCOMPARE(shareOf(m_Session)->getState(), int(WebcollabNew::Idle));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    void peerShareIsDrawn()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        Utils::CommunicationSessionUiData* uiData = call(QStringLiteral("hannah.lindqvist"));
        QVERIFY(uiData);
        QVERIFY2(!uiData->isReceivingShare(), "nothing is received before the peer shares");
        QImage frame(160, 90, QImage::Format_RGB32);
        frame.fill(QColor(200, 30, 40));
        WebcollabNew* share = m_Session->ensureWebCollab();
        share->presentFrame(frame);
        QTRY_VERIFY(uiData->isReceivingShare());

        // The call's view shows the share over the call's stage; frames keep coming, as a share's do.
        QQuickItem* view = nullptr;
        QTRY_VERIFY(([&] {
            share->presentFrame(frame);
            QList<QQuickItem*> views;
            collect(mainWindow()->contentItem(), QStringLiteral("receivedShareView"), views);
            for (QQuickItem* candidate : qAsConst(views)) {
                if (candidate->isVisible() && candidate->width() > 0 && candidate->height() > 0
                    && candidate->property("shareShown").toBool())
                    view = candidate;
            }
            return view != nullptr;
        }()));

        // What the view paints in its middle is the frame.
        auto* painted = qobject_cast<QQuickPaintedItem*>(view);
        QVERIFY(painted);
        QImage drawn(view->size().toSize(), QImage::Format_RGB32);
        QPainter painter(&drawn);
        painted->paint(&painter);
        painter.end();
        QCOMPARE(QColor(drawn.pixel(drawn.width() / 2, drawn.height() / 2)), QColor(200, 30, 40));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // A participant shares twice in a call that has a chat, shown in its own window: the window fills
    // the screen each time a share starts and goes back when it stops, and the chat notes who started
    // and who stopped.
    void peerSharesTwiceInTheSessionWindow()
    {
        TestSupport::QmlMessages qml(mainWindow()->engine());
        const QString person = QStringLiteral("tomasz.wielgosz");
        Utils::CommunicationSessionUiData* uiData = call(person);
        QVERIFY(uiData);
        Demo::comms()->simulateIncomingChat(Demo::address(person), QStringLiteral("Let me show you something"));
        QTRY_VERIFY2(uiData->property("messageModel").value<QObject*>(), "the chat joins the call");
        QPointer<QML::CommunicationsWindow> window = TestSupport::Road::shownSessionWindow(uiData);
        QVERIFY(window);
        QVERIFY(!(window->windowState() & Qt::WindowMaximized));
        const QString name = m_Session->getContact()->displayName();
        QImage frame(320, 180, QImage::Format_RGB32);
        frame.fill(QColor(20, 120, 200));

        for (int round = 1; round <= 2; ++round) {
            WebcollabNew* share = m_Session->ensureWebCollab();
            share->presentFrame(frame, Demo::address(person));
            QTRY_VERIFY2(window->windowState() & Qt::WindowMaximized,
                qPrintable(QStringLiteral("share %1 fills the screen").arg(round)));
            QTRY_COMPARE(countStartingWith(chatNotes(window), name + QStringLiteral(" started sharing.")), round);

            share->endPeerShare();
            QTRY_VERIFY2(!(window->windowState() & Qt::WindowMaximized),
                qPrintable(QStringLiteral("the end of share %1 gives the screen back").arg(round)));
            QTRY_COMPARE(countStartingWith(chatNotes(window), name + QStringLiteral(" stopped sharing.")), round);
        }
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }

    // The service closes the room of a share: the chat says so when the share was the user's own,
    // not when it was a participant's that came after the user's own had ended.
    void closedShareRoomIsNotedForTheUsersShare_data()
    {
        QTest::addColumn<bool>("peerSharesAfterwards");
        QTest::addColumn<int>("noted");
        QTest::newRow("the user's share") << false << 1;
        QTest::newRow("a participant's share after the user's") << true << 0;
    }

    void closedShareRoomIsNotedForTheUsersShare()
    {
        QFETCH(bool, peerSharesAfterwards);
        QFETCH(int, noted);
        const QString person = QStringLiteral("mateo.ibarra");
        Utils::CommunicationSessionUiData* uiData = call(person);
        QVERIFY(uiData);
        Demo::comms()->simulateIncomingChat(Demo::address(person), QStringLiteral("Go ahead, share"));
        QTRY_VERIFY(uiData->property("messageModel").value<QObject*>());
        QPointer<QML::YrmShareSelector> selector = openSelector(uiData);
        QVERIFY(selector);
        QVERIFY(pickDisplayAndStart(selector));
        WebcollabNew* share = shareOf(m_Session);
        QVERIFY(share);
        QTRY_COMPARE(share->getState(), int(WebcollabNew::Sharing));

        // As the demo's events file has the participant share and the service close the room.
        Orq::Simulation::EventPlayer player(Demo::app()->client()->service(), Demo::app()->currentSession());
        if (peerSharesAfterwards) {
            QPointer<QML::ShareControlPanel> panel;
            QTRY_VERIFY((panel = uiData->shareControlPanel()) && panel->isExposed());
            QVERIFY(click(panel, findItem(rootOf(panel), QStringLiteral("stopShareButton"))));
            QTRY_VERIFY(!panel);
            QCOMPARE(player.parse(QStringLiteral("0 share %1 start").arg(Demo::address(person))), 0);
            player.start();
            const QString started = m_Session->getContact()->displayName() + QStringLiteral(" started sharing.");
            QTRY_COMPARE(countStartingWith(allChatNotes(), started), 1);
        }
        Orq::Simulation::EventPlayer closing(Demo::app()->client()->service(), Demo::app()->currentSession());
        QCOMPARE(closing.parse(QStringLiteral("0 share %1 close").arg(Demo::address(person))), 0);
        closing.start();
        QTRY_COMPARE(share->getState(), int(WebcollabNew::Ended));
        QTRY_VERIFY2(!uiData->shareControlPanel(), "the closed room ends the panel");
        // The participant's share ends with its room, in a line that follows the room's.
        if (peerSharesAfterwards)
            QTRY_COMPARE(countStartingWith(allChatNotes(),
                             m_Session->getContact()->displayName() + QStringLiteral(" stopped sharing.")),
                1);
        QTRY_COMPARE(countStartingWith(allChatNotes(), QStringLiteral("Your sharing was stopped.")), noted);
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestSharingRoad)
#include "tst_sharingroad.moc"
