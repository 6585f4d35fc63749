// The first chat of a process: once the main window shows after sign-in, the program makes a chat view
// with a few messages where nobody sees it, and draws it where the scene graph can, so that the first
// chat the user opens finds what the view loads. It does so once per process, shows no window for it and
// goes on when the user signs out meanwhile; the user's first chat, opened from its toaster, then shows
// its messages.
#include "../../common/chatrows.h"
#include "../../common/demosession.h"
#include "../../common/qmlwarnings.h"
#include "../../common/quickitems.h"
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Chat/chat_view_warmup.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Controllers/CommunicationSession.h>

#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using TestSupport::Demo::app;

namespace {

// The views of every window shown while it lives.
class ShownWindows : public QObject
{
public:
    ShownWindows() { qApp->installEventFilter(this); }
    QList<QUrl> sources;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* view = qobject_cast<QQuickView*>(watched))
                sources << view->source();
        }
        return false;
    }
};

Utils::ChatViewWarmup* warmup()
{
    return app()->findChild<Utils::ChatViewWarmup*>();
}

// Signs the user out once the view is made, before it is drawn. The warm-up's owner hears of it as it
// is made; the warm-up makes its view turns later, so a call queued then connects in time.
class SignOutOnceViewMade : public QObject
{
public:
    bool signedOut = false;

    SignOutOnceViewMade() { app()->findChild<Utils::SharedQmlEngineHelper*>()->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ChildAdded)
            return false;
        QTimer::singleShot(0, this, [this] {
            if (Utils::ChatViewWarmup* made = warmup())
                connect(
                    made, &Utils::ChatViewWarmup::viewMade, this, &SignOutOnceViewMade::signOut, Qt::UniqueConnection);
        });
        return false;
    }

private:
    void signOut()
    {
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        signedOut = true;
    }
};

using TestSupport::shownMessages;

} // namespace

class TestFirstChatRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void chatViewMadeUnseenOnceThenFirstChatOpens()
    {
        QVERIFY(app()->initialize());
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        ShownWindows shown;
        SignOutOnceViewMade signOut;
        QVERIFY(TestSupport::Demo::signInAgain());
        QTRY_VERIFY_WITH_TIMEOUT(warmup() && warmup()->isDone(), TestSupport::Demo::KSlowStepMs);
        QVERIFY2(signOut.signedOut, "the view was never made");
        QTRY_VERIFY(!app()->currentSession() && app()->client()->service()->session() == nullptr);
        QVERIFY2(warmup()->rowsMade() > 0, "the chat view made no message rows");
        QCOMPARE(warmup()->isDrawn(), QQuickWindow::sceneGraphBackend() == QLatin1String("software"));
        const QUrl chatView(QString::fromLatin1(Utils::ChatViewWarmup::KChatViewUrl));
        QVERIFY2(!shown.sources.contains(chatView), "the chat view showed in a window of its own");
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            const auto* view = qobject_cast<const QQuickView*>(window);
            QVERIFY2(!view || view->source() != chatView, "the chat view's window is still there");
        }

        // The next sign-in finds it done.
        QSignalSpy again(warmup(), &Utils::ChatViewWarmup::done);
        QVERIFY(TestSupport::Demo::signInAgain());
        QML::MainWindow* main = app()->getMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QSignalSpy framed(main, &QQuickWindow::frameSwapped);
        main->update();
        QVERIFY(framed.wait(TestSupport::Demo::KSlowStepMs));
        // What the program does at the frame, queued behind it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(app()->findChildren<Utils::ChatViewWarmup*>().size(), 1);
        QCOMPARE(again.count(), 0);

        // The user's first chat.
        QPointer<Orq::Controllers::CommunicationSession> session;
        const QString text = QStringLiteral("Lunch at noon?");
        Utils::CommunicationSessionUiData* uiData
            = TestSupport::Road::openChatFromToaster(QStringLiteral("bob"), text, session);
        QVERIFY(uiData);
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = TestSupport::Road::shownSceneItem(main, uiData, QStringLiteral("messageList"))));
        QTRY_VERIFY(shownMessages(list).contains(text));
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestFirstChatRoad)
#include "tst_firstchatroad.moc"
