// The chat view made ahead for the first chat, where the scene graph cannot draw a window that is not
// shown: with OpenGL a window drawn unseen needs a context of its own, which the offscreen platform
// offers the scene graph without being able to make. The view is made, its rows with it, and not drawn.
#include "../../common/qmlwarnings.h"
#include "../../common/testmain.h"

#include "Utils/Chat/chat_view_warmup.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

class TestChatViewUnseen : public QObject
{
    Q_OBJECT

    QML::Style m_Style;

private slots:
    void madeNotDrawnWithoutTheSoftwareSceneGraph()
    {
        QQuickWindow probe;
        if (probe.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
            QSKIP("This platform gives Qt Quick no scene graph but the software one");
        Application::registerQmlTypes();
        auto* engineHelper = qApp->findChild<Utils::SharedQmlEngineHelper*>();
        QVERIFY(engineHelper);
        TestSupport::QmlMessages qml(Utils::SharedQmlEngineHelper::engine());

        Utils::ChatViewWarmup::startOnce(engineHelper);
        auto* warmup = engineHelper->findChild<Utils::ChatViewWarmup*>();
        QVERIFY(warmup);
        QTRY_VERIFY(warmup->isDone());
        QVERIFY2(warmup->rowsMade() > 0, "the chat view made no message rows");
        QVERIFY(!warmup->isDrawn());
        Utils::ChatViewWarmup::startOnce(engineHelper);
        QCOMPARE(engineHelper->findChildren<Utils::ChatViewWarmup*>().size(), 1);
        QVERIFY2(qml.seen().isEmpty(), qPrintable(qml.seen().join(QLatin1Char('\n'))));
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    // The scene graph the platform offers by itself, rather than the software one the tests run with.
    qunsetenv("QT_QUICK_BACKEND");
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestChatViewUnseen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chatviewunseen.moc"
