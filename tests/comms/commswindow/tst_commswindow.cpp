// The scenes of a communication session (its window and its content) over a fixture session.
#include "qmlwarnings.h"
#include "quickitems.h"
#include "sceneturns.h"
#include "session_fixture.h"
#include "testmain.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"

#include <QFile>
#include <QMetaObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

namespace {

const char* const KWindowQml = "qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml";
const char* const KTabQml = "qrc:/windows/CommunicationsWindow/CommunicationTab.qml";

using Fixture::Facts;

using TestSupport::findItem;

// Visible on screen: the item and every ancestor.
bool shown(QQuickItem* item)
{
    return item && item->isVisible();
}

// One session in the state the test wants, with its scene.
struct Scene
{
    std::unique_ptr<Fixture::Session> session;
    std::unique_ptr<Fixture::Call> call;
    std::unique_ptr<Fixture::UiData> uiData;
    std::unique_ptr<QML::Window> window;
    std::unique_ptr<TestSupport::QmlMessages> messages;

    explicit Scene(const Facts& facts)
    {
        session = std::make_unique<Fixture::Session>();
        if (facts.hasCall) {
            call = std::make_unique<Fixture::Call>();
            session->setCall(call.get());
        }
        uiData = std::make_unique<Fixture::UiData>(
            session.get(), facts, QStringLiteral("Ada Lovelace"), QStringLiteral("AL"));
    }

    // Loads the file with the session as the scene's commsSessionUiData and waits for the content.
    bool load(const char* url, QObject* tabModel = nullptr)
    {
        window = std::make_unique<QML::Window>(false, false, nullptr);
        messages = std::make_unique<TestSupport::QmlMessages>(window->engine());
        window->setContextProperty(QStringLiteral("commsSessionUiData"), uiData.get());
        window->setContextProperty(QStringLiteral("tabbedCommunicationsModel"), tabModel);
        if (!window->loadQML(QString::fromLatin1(url), false))
            return false;
        window->resize(603, 436);
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    QQuickItem* item(const char* name) const
    {
        return findItem(window ? window->contentItem() : nullptr, QString::fromLatin1(name));
    }

    bool waitForContent() const
    {
        // The loader's item is set once the content is complete, not while it is being built.
        return QTest::qWaitFor(
            [this] {
                QQuickItem* loader = item("communicationUiLoader");
                return loader && loader->property("item").value<QObject*>();
            },
            5000);
    }

    // The scenes' own warnings; the chat view is the chat's, with tests of its own.
    QStringList warnings() const
    {
        QStringList own;
        const QStringList seen = messages ? messages->seen() : QStringList();
        for (const QString& message : seen) {
            if (!message.contains(QLatin1String("qrc:/windows/Chat/")))
                own << message;
        }
        return own;
    }
};

bool click(QQuickItem* button)
{
    return button && QMetaObject::invokeMethod(button, "clicked");
}

} // namespace

class TestCommsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Application::registerQmlTypes();
        // The windows' shared engine, with the program's module path, as the application makes it.
        if (!Utils::SharedQmlEngineHelper::engine())
            new Utils::SharedQmlEngineHelper(this);
        if (!QML::Style::instance())
            m_Style = std::make_unique<QML::Style>();
    }

    void sceneShowsTheSessionQuietly_data()
    {
        QTest::addColumn<bool>("chat");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("callView");
        QTest::addColumn<bool>("chatPane");
        QTest::addColumn<bool>("answerControls");

        QTest::newRow("chat only") << true << int(Facts::NoCall) << false << true << false;
        QTest::newRow("incoming call ringing") << false << int(Facts::Ringing) << true << false << true;
        QTest::newRow("outgoing call ringing at the peer") << false << int(Facts::Calling) << true << false << false;
        QTest::newRow("call with chat") << true << int(Facts::Connected) << true << true << false;
        QTest::newRow("call on hold") << false << int(Facts::OnHold) << true << false << false;
        QTest::newRow("nothing yet") << false << int(Facts::NoCall) << false << false << false;
    }

    // Every state of a session loads without a warning and shows the parts it has.
    void sceneShowsTheSessionQuietly()
    {
        QFETCH(bool, chat);
        QFETCH(int, phase);
        QFETCH(bool, callView);
        QFETCH(bool, chatPane);
        QFETCH(bool, answerControls);

        Scene scene(Facts(chat, Facts::Phase(phase)));
        QVERIFY(scene.load(KWindowQml));
        QVERIFY(scene.waitForContent());
        QCOMPARE(shown(scene.item("callView")), callView);
        QCOMPARE(shown(scene.item("chatPane")), chatPane);
        QCOMPARE(shown(scene.item("answerControls")), answerControls);
        QCOMPARE(shown(scene.item("callControls")), callView && !answerControls);
        QCOMPARE(shown(scene.item("sessionHeader")), !callView);
        QCOMPARE(scene.item("sessionTab")->property("facts").value<QObject*>()->property("title").toString(),
            QStringLiteral("Ada Lovelace"));
        // The state line and the avatars show what the UI object says.
        if (callView) {
            QCOMPARE(scene.item("callState")->property("text").toString(), scene.uiData->callStateText());
            QCOMPARE(scene.item("callAvatar")->property("initials").toString(), QStringLiteral("AL"));
        } else {
            QCOMPARE(scene.item("sessionHeaderAvatar")->property("initials").toString(), QStringLiteral("AL"));
        }
        QCOMPARE(scene.warnings(), QStringList());
    }

    // The scene outlives its session's objects: the session and then the UI object go away.
    void sceneSurvivesItsSession()
    {
        Scene scene(Facts(true, Facts::Connected));
        QVERIFY(scene.load(KWindowQml));
        QVERIFY(scene.waitForContent());
        scene.call.reset();
        scene.session.reset();
        // A UI object whose session is gone says it has nothing.
        scene.uiData->setFacts(Facts());
        QTRY_VERIFY(!shown(scene.item("callView")));
        scene.window->setContextProperty(QStringLiteral("commsSessionUiData"), nullptr);
        scene.uiData.reset();
        // What the scene makes of it shows by its next frame.
        QVERIFY(TestSupport::nextFrame(scene.window.get()));
        QCOMPARE(scene.warnings(), QStringList());
    }

    // An incoming call is answered or declined on the call, and the session hears of it the same
    // way as from the toaster.
    void answerAndDecline()
    {
        Scene scene(Facts(false, Facts::Ringing));
        QVERIFY(scene.load(KWindowQml));
        QVERIFY(scene.waitForContent());

        QVERIFY(click(scene.item("answerButton")));
        QCOMPARE(scene.uiData->answered, 1);
        QCOMPARE(scene.uiData->declined, 0);

        QVERIFY(click(scene.item("declineButton")));
        QCOMPARE(scene.uiData->declined, 1);

        // Answered: the controls of a running call replace answer and decline.
        scene.uiData->setFacts(Facts(false, Facts::Connected));
        QTRY_VERIFY(shown(scene.item("callControls")));
        QVERIFY(!shown(scene.item("answerControls")));
        QCOMPARE(scene.warnings(), QStringList());
    }

    void controlsFollowTheSessionActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("button");
        QTest::newRow("end") << 0 << "hangUpButton";
        QTest::newRow("mute") << 2 << "muteButton";
        QTest::newRow("hold") << 3 << "holdButton";
    }

    // A control shows only while the session has its action, follows the action's state and
    // triggers it.
    void controlsFollowTheSessionActions()
    {
        QFETCH(int, type);
        QFETCH(QString, button);

        QAction action(QStringLiteral("action"));
        {
            Scene scene(Facts(false, Facts::Connected));
            scene.uiData->actions.insert(type, &action);
            QVERIFY(scene.load(KWindowQml));
            QVERIFY(scene.waitForContent());
            QQuickItem* control = scene.item(button.toLatin1().constData());
            QVERIFY(shown(control));
            QVERIFY(control->isEnabled());

            QSignalSpy triggered(&action, &QAction::triggered);
            QVERIFY(click(control));
            QCOMPARE(triggered.count(), 1);

            action.setEnabled(false);
            QTRY_VERIFY(!control->isEnabled());
            action.setVisible(false);
            QTRY_VERIFY(!shown(control));
            QCOMPARE(scene.warnings(), QStringList());
        }

        // A session without the action has no such control.
        Scene bare(Facts(false, Facts::Connected));
        QVERIFY(bare.load(KWindowQml));
        QVERIFY(bare.waitForContent());
        QVERIFY(!shown(bare.item(button.toLatin1().constData())));
        QCOMPARE(bare.warnings(), QStringList());
    }

    // The microphone and hold controls show the call's state, not only the action's.
    void controlsShowTheCallState()
    {
        QAction mute(QStringLiteral("mute"));
        QAction hold(QStringLiteral("hold"));
        Scene scene(Facts(false, Facts::Connected));
        scene.uiData->actions.insert(2, &mute);
        scene.uiData->actions.insert(3, &hold);
        QVERIFY(scene.load(KWindowQml));
        QVERIFY(scene.waitForContent());
        QVERIFY(!scene.item("muteButton")->property("checked").toBool());
        Facts muted(false, Facts::Connected);
        muted.microphoneMuted = true;
        scene.uiData->setFacts(muted);
        QTRY_VERIFY(scene.item("muteButton")->property("checked").toBool());
        QVERIFY(!scene.item("holdButton")->property("checked").toBool());
        scene.uiData->setFacts(Facts(false, Facts::OnHold));
        QTRY_VERIFY(scene.item("holdButton")->property("checked").toBool());
        QCOMPARE(scene.warnings(), QStringList());
    }

    // The keypad opens through the session's dialpadVisible and sends what is typed to the call.
    void dialPadToggle()
    {
        Scene scene(Facts(false, Facts::Connected));
        QVERIFY(scene.load(KWindowQml));
        QVERIFY(scene.waitForContent());
        QVERIFY(!shown(scene.item("dialPad")));
        QVERIFY(click(scene.item("dialpadButton")));
        QVERIFY(scene.uiData->dialpadVisible());
        QTRY_VERIFY(shown(scene.item("dialPad")));

        QVERIFY(QMetaObject::invokeMethod(scene.item("dialPad"), "press", Q_ARG(QVariant, QStringLiteral("5"))));
        QVERIFY(QMetaObject::invokeMethod(scene.item("dialPad"), "press", Q_ARG(QVariant, QStringLiteral("#"))));
        QCOMPARE(scene.call->tones, QStringList({QStringLiteral("5"), QStringLiteral("#")}));
        QCOMPARE(scene.item("dialpadDisplay")->property("text").toString(), QStringLiteral("5#"));

        // Another scene of the same session (its tab, say) closing the keypad closes it here too.
        scene.uiData->setDialpadVisible(false);
        QTRY_VERIFY(!shown(scene.item("dialPad")));
        QCOMPARE(scene.warnings(), QStringList());
    }

    // The chat pane is a frame until the program has a chat view to put in it.
    void chatFrameWithoutChatView()
    {
        const bool available = QFile::exists(QStringLiteral(":/windows/Chat/ChatView.qml"));
        {
            Scene scene(Facts(true));
            QVERIFY(scene.load(KWindowQml));
            QVERIFY(scene.waitForContent());
            QCOMPARE(scene.item("chatView")->property("active").toBool(), available);
            QCOMPARE(shown(scene.item("emptyChatFrame")), !available);
            QCOMPARE(scene.warnings(), QStringList());
        }
        // A session without chat builds no chat view.
        Scene call(Facts(false, Facts::Connected));
        QVERIFY(call.load(KWindowQml));
        QVERIFY(call.waitForContent());
        QVERIFY(!call.item("chatView")->property("active").toBool());
        QCOMPARE(call.warnings(), QStringList());
    }

    void tabDragEnds_data()
    {
        QTest::addColumn<bool>("inCommsWindow");
        QTest::addColumn<int>("dropAction");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("detached");

        QTest::newRow("bar tab dropped on the bar")
            << false << int(Qt::MoveAction) << QStringList({"finalizeDragAsync"}) << 0;
        QTest::newRow("bar tab dropped outside")
            << false << int(Qt::IgnoreAction) << QStringList({"setDraggedUiData(null)"}) << 1;
        QTest::newRow("bar tab's call taken by a line")
            << false << int(Qt::CopyAction) << QStringList({"setDraggedUiData(null)"}) << 0;
        QTest::newRow("window tab dropped on the bar")
            << true << int(Qt::MoveAction) << QStringList({"finalizeDragAsync"}) << 0;
        QTest::newRow("window tab dropped nowhere")
            << true << int(Qt::IgnoreAction) << QStringList({"setDraggedUiData(null)"}) << 0;
    }

    // How a tab ends its drag: a move is finalised by the model, a bar tab dropped where nothing
    // takes it becomes a window, a tab whose call a line took (a copy) stays, and a window's tab
    // dropped nowhere stays where it is.
    void tabDragEnds()
    {
        QFETCH(bool, inCommsWindow);
        QFETCH(int, dropAction);
        QFETCH(QStringList, calls);
        QFETCH(int, detached);

        Scene scene(Facts(false, Facts::Connected));
        Fixture::TabModel model;
        QVERIFY(scene.load(KTabQml, &model));
        QObject* tab = scene.window->rootObject();
        tab->setProperty("uiData", QVariant::fromValue<QObject*>(scene.uiData.get()));
        tab->setProperty("tabModel", QVariant::fromValue<QObject*>(&model));
        tab->setProperty("tabIndex", 2);
        tab->setProperty("inCommsWindow", inCommsWindow);
        QSignalSpy detach(scene.uiData.get(), &Fixture::UiData::detachTab);

        QVERIFY(QMetaObject::invokeMethod(tab, "dragFinished", Q_ARG(QVariant, dropAction)));
        QCOMPARE(model.calls, calls);
        QCOMPARE(detach.count(), detached);
        QCOMPARE(scene.warnings(), QStringList());
    }

    void tabDragData_data()
    {
        QTest::addColumn<bool>("inCommsWindow");
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("overridden");
        QTest::newRow("tab of the bar") << false << "2" << int(Qt::MoveAction);
        QTest::newRow("tab of a window") << true << "-1" << int(Qt::IgnoreAction);
    }

    // What a dragged tab carries: its place in the bar and the drop action it stands for.
    void tabDragData()
    {
        QFETCH(bool, inCommsWindow);
        QFETCH(QString, index);
        QFETCH(int, overridden);

        Scene scene(Facts(false, Facts::Connected));
        Fixture::TabModel model;
        QVERIFY(scene.load(KTabQml, &model));
        QObject* tab = scene.window->rootObject();
        tab->setProperty("tabIndex", 2);
        tab->setProperty("inCommsWindow", inCommsWindow);
        QQuickItem* face = scene.item("tabFace");
        QVERIFY(face);
        const QVariantMap data = QQmlProperty::read(face, QStringLiteral("Drag.mimeData"), qmlContext(face)).toMap();
        QCOMPARE(data.value(QStringLiteral("zorv/communication-tab")).toString(), index);
        QCOMPARE(data.value(QStringLiteral("zorv/overridden-drop-action")).toInt(), overridden);
        QCOMPARE(scene.warnings(), QStringList());
    }

private:
    std::unique_ptr<QML::Style> m_Style;
};

SOFTPHONE_TEST_MAIN_GUI(TestCommsWindow)
#include "tst_commswindow.moc"
