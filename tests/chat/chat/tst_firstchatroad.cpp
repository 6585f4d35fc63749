// The first chat of a process: once the main window shows after sign-in, the program draws a chat view
// with a few messages where nobody sees it, so that the first chat the user opens finds what the view
// loads when it first draws. It does so once per process and shows no window for it; the user's first
// chat, opened from its toaster, then shows its messages.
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
    return app()->findChild<Utils::ChatViewWarmup*>(QString(), Qt::FindDirectChildrenOnly);
}

using TestSupport::shownMessages;

} // namespace

class TestFirstChatRoad : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void chatViewDrawnUnseenOnceThenFirstChatOpens()
    {
        QVERIFY(app()->initialize());
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());
        ShownWindows shown;
        QVERIFY(TestSupport::Demo::signInAgain());
        QTRY_VERIFY_WITH_TIMEOUT(warmup() && warmup()->isDone(), TestSupport::Demo::KSlowStepMs);
        QVERIFY2(warmup()->rowsDrawn() > 0, "the chat view drew no message rows");
        const QUrl chatView(QString::fromLatin1(Utils::ChatViewWarmup::KChatViewUrl));
        QVERIFY2(!shown.sources.contains(chatView), "the chat view showed in a window of its own");
        for (const QWindow* window : QGuiApplication::topLevelWindows()) {
            const auto* view = qobject_cast<const QQuickView*>(window);
            QVERIFY2(!view || view->source() != chatView, "the chat view's window is still there");
        }

        // A second sign-in finds it done.
        QSignalSpy again(warmup(), &Utils::ChatViewWarmup::done);
        app()->getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QTRY_VERIFY(!app()->currentSession() && app()->client()->service()->session() == nullptr);
        QVERIFY(TestSupport::Demo::signInAgain());
        QML::MainWindow* main = app()->getMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QSignalSpy framed(main, &QQuickWindow::frameSwapped);
        main->update();
        QVERIFY(framed.wait(TestSupport::Demo::KSlowStepMs));
        // What the program does at the frame, queued behind it.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(app()->findChildren<Utils::ChatViewWarmup*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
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
