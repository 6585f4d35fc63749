// The program starting where it cannot write its log: a file lies where the logs folder belongs (no
// folder mode keeps root from writing, a file in the way keeps everyone). It starts all the same,
// without a log, and tells the user once.
#include "../../common/demosession.h"
#include "../../common/messagebox_answerer.h"
#include "../../common/testmain.h"

#include "application.h"
#include "libqml/components/loginwindow.h"

#include <Orq/Utils/Path.h>
#include <ZQ/Core/Logging/ApacheLogger.h>

#include <QDir>
#include <QFile>

namespace {

QString logsPath()
{
    return Orq::Utils::Path::writableDataPath() + QStringLiteral("/logs");
}

} // namespace

class TestUnusableLogFolder : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutALogAndTellsOnce()
    {
        using ZQ::Core::Logging::ApacheLogger;
        TestSupport::MessageBoxAnswerer answerer({QDialogButtonBox::Ok});
        QVERIFY(TestSupport::Demo::app()->initialize());
        QTRY_COMPARE(answerer.seen().size(), 1);
        QVERIFY(TestSupport::Demo::app()->loginWindow()->isVisible());
        QVERIFY(!ApacheLogger::isRunning());
        const QString text = answerer.seen().first().text;
        QVERIFY2(text.contains(QStringLiteral("cannot write its log")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(logsPath())), qPrintable(text));
        QCOMPARE(answerer.seen().first().buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));

        // Logging turned off and on again in the preferences fails the same way, without a second message.
        TestSupport::Demo::app()->enableBasicLogging(false);
        TestSupport::Demo::app()->enableBasicLogging(true);
        QVERIFY(!ApacheLogger::isRunning());
        QVERIFY(TestSupport::Demo::signIn(QStringLiteral("alice")));
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::shownMessageWindow() == nullptr);
        QCOMPARE(answerer.seen().size(), 1);
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder data;
    QFile inTheWay(logsPath());
    if (!inTheWay.open(QIODevice::WriteOnly) || inTheWay.write("not a folder\n") < 0)
        return 1;
    inTheWay.close();
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestUnusableLogFolder test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unusablelogfolder.moc"
