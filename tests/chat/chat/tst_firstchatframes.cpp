// The chat view made ahead for the first chat is made over several turns of the main thread: the main
// window, kept drawing, draws frames between the start of the view and the moment it is made, instead
// of waiting for one long turn that makes it all.
#include "../../common/demosession.h"
#include "../../common/testmain.h"

#include "Utils/Chat/chat_view_warmup.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

using TestSupport::Demo::app;

namespace {

// Counts the main window's frames from the start of the view to the moment it is made, asking for
// a frame after each so that the window draws whenever the main thread lets it.
class FramesWhileMade : public QObject
{
public:
    QPointer<Utils::ChatViewWarmup> warmup;
    int frames = 0;
    int framesWhenMade = -1;

    FramesWhileMade() { app()->findChild<Utils::SharedQmlEngineHelper*>()->installEventFilter(this); }

protected:
    // The warm-up is being made as its owner hears of it; it starts its view turns later, so a call
    // queued now connects in time.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded)
            QTimer::singleShot(0, this, &FramesWhileMade::follow);
        return false;
    }

private:
    void follow()
    {
        warmup = app()->findChild<Utils::ChatViewWarmup*>();
        if (!warmup)
            return;
        connect(warmup, &Utils::ChatViewWarmup::viewStarted, this, &FramesWhileMade::onStarted, Qt::UniqueConnection);
        connect(warmup, &Utils::ChatViewWarmup::viewMade, this, &FramesWhileMade::onMade, Qt::UniqueConnection);
    }

    void onStarted()
    {
        m_Main = app()->getMainWindow();
        if (!m_Main)
            return;
        m_Frame = connect(m_Main, &QQuickWindow::frameSwapped, this, [this] {
            ++frames;
            m_Main->update();
        });
        m_Main->update();
    }

    void onMade()
    {
        framesWhenMade = frames;
        disconnect(m_Frame);
    }

    QPointer<QQuickWindow> m_Main;
    QMetaObject::Connection m_Frame;
};

} // namespace

class TestFirstChatFrames : public QObject
{
    Q_OBJECT

    // The program's theme, as main() makes it.
    QML::Style m_Style;

private slots:
    void mainWindowDrawsWhileChatViewIsMade()
    {
        QVERIFY(app()->initialize());
        FramesWhileMade frames;
        QVERIFY(TestSupport::Demo::signInAgain());
        QTRY_VERIFY_WITH_TIMEOUT(frames.warmup && frames.warmup->isDone(), TestSupport::Demo::KSlowStepMs);
        QVERIFY2(frames.framesWhenMade >= 0, "the chat view was never made");
        QVERIFY2(frames.framesWhenMade > 0, "the main window drew no frame while the chat view was made");
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestFirstChatFrames)
#include "tst_firstchatframes.moc"
