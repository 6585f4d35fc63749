/*
 * Starts the application with a lock folder whose path is too long for a local socket, then checks
 * that the failed hand-over is reported once, in the log and in a message box. The entry point
 * prepares the folder and the environment variable first, because the start itself is under test.
 */
#include "demosession.h"
#include "logwatch.h"
#include "messagebox_answerer.h"
#include "testmain.h"

#include "Utils/Shell/single_instance_notice.h"
#include "application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

using TestSupport::Demo::app;

} // namespace

// The program as its first instance starts when its socket cannot be set up (here: the path is
// longer than a local socket's name may be).
class TestHandOverNotice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestSupport::startLog()); }

    void unavailableHandOverIsLoggedAndShownOnce()
    {
        QVERIFY(!app()->isRunning());
        const QString reason = app()->handOverError();
        // Makes sure that the start failed for the intended cause and not for another one.
        QVERIFY2(reason.contains(QLatin1String("cannot listen")), qPrintable(reason));
        const TestSupport::LogWatch log;
        const TestSupport::MessageBoxAnswerer answerer;

        QVERIFY(Utils::reportUnavailableHandOver(*app()));
        QVERIFY(!Utils::reportUnavailableHandOver(*app()));
        // The box may come up only once events run, so the check waits for it.
        QTRY_COMPARE(answerer.seen().size(), 1);
        const TestSupport::SeenBox box = answerer.seen().first();
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QVERIFY2(box.text.contains(QLatin1String("Links")), qPrintable(box.text));
        QCOMPARE(box.buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));

        // One record for both calls: the second returned false and logged nothing.
        const QStringList records = log.texts(3);
        QCOMPARE(records.size(), 1);
        QVERIFY2(records.first().contains(reason), qPrintable(records.first()));
    }
};

SOFTPHONE_TEST_ENTRY(argc, argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    // 120 characters stay below the usual limit of 255 for a folder name, but exceed the 108 bytes
    // of a Linux socket address on their own.
    const QString runtime = QDir(dataFolder.path()).filePath(QString(120, QLatin1Char('r')));
    if (!QDir().mkdir(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return 2;
    qputenv("QTSINGLEAPP_LOCK_DIR", QFile::encodeName(runtime));
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestHandOverNotice tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_handovernotice.moc"
