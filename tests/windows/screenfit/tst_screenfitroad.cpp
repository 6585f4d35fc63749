// The main window stays wholly inside the screen's available area at any scale factor: when it
// first shows, when a call widens it for its tab and when the call ends. The factor is read when
// the application starts, so each row runs in a process of its own on the small offscreen screen.
#include "../../common/roadfixture.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/window/main_window.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

namespace {

const char KScaleVariable[] = "QT_SCALE_FACTOR";

using TestSupport::Road::mainWindow;

QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Empty while the main window's frame lies inside the area of its screen.
QString offScreen(const char* when)
{
    QML::MainWindow* window = mainWindow();
    const QRect area = window->screen()->availableGeometry();
    if (area.contains(window->frameGeometry()))
        return QString();
    return QStringLiteral("%1: %2 off %3").arg(QLatin1String(when), describe(window->frameGeometry()), describe(area));
}

} // namespace

class TestScreenFitRoad : public QObject
{
    Q_OBJECT

private slots:
    void staysInsideTheScreen_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("scale 1") << QByteArray("1");
        QTest::newRow("scale 1.5") << QByteArray("1.5");
        QTest::newRow("scale 2") << QByteArray("2");
    }

    void staysInsideTheScreen()
    {
        QFETCH(QByteArray, scale);
        if (qgetenv(KScaleVariable) != scale) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(KScaleVariable), QString::fromLatin1(scale));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                {QString(QLatin1String(SOFTPHONE_TEST_NAME.data(), int(SOFTPHONE_TEST_NAME.size()))),
                    QStringLiteral("staysInsideTheScreen:") + QString::fromLatin1(QTest::currentDataTag())});
            QVERIFY(child.waitForFinished(240000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
            return;
        }

        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown | TestSupport::Road::PeersAnswerOnRequest));
        QML::MainWindow* window = mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(offScreen("shown").isEmpty(), qPrintable(offScreen("shown")));

        QPointer<Orq::Controllers::CommunicationSession> session;
        QVERIFY(TestSupport::Road::shownCall(QStringLiteral("bob"), session));
        QTRY_VERIFY(window->width() > QML::MainWindowLayout::KMaxWidthWithoutTabs);
        QTRY_VERIFY2(offScreen("with the call").isEmpty(), qPrintable(offScreen("with the call")));

        QVERIFY(TestSupport::Road::endCommunications());
        QTRY_VERIFY(window->width() <= QML::MainWindowLayout::KMaxWidthWithoutTabs);
        QTRY_VERIFY2(offScreen("after the call").isEmpty(), qPrintable(offScreen("after the call")));
    }

    // Maximised with no conversation open, the window and what it shows take the whole screen, and
    // give it back when restored.
    void maximisedFillsTheScreen()
    {
        QVERIFY(TestSupport::Road::signIn(TestSupport::Road::Shown));
        QML::MainWindow* window = mainWindow();
        QQuickItem* leftArea = TestSupport::Road::item(QStringLiteral("leftArea"));
        QVERIFY(leftArea);
        const int screenWidth = window->screen()->availableGeometry().width();
        window->showMaximized();
        QTRY_COMPARE(window->frameGeometry().width(), screenWidth);
        // A window system keeps a window within its limits, where this platform does not.
        QTRY_VERIFY2(window->maximumWidth() >= window->width(),
            qPrintable(QStringLiteral("at most %1 wide").arg(window->maximumWidth())));
        QTRY_COMPARE(int(leftArea->width()), window->width());

        window->showNormal();
        QTRY_VERIFY(window->width() <= QML::MainWindowLayout::KMaxWidthWithoutTabs);
        QTRY_COMPARE(int(leftArea->width()), window->width());
    }
};

SOFTPHONE_TEST_MAIN_IMPL(Application, TestScreenFitRoad)
#include "tst_screenfitroad.moc"
