#include "testmain.h"

#include <Orq/Utils/CrashHandling/CrashReporter.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using Orq::Utils::CrashHandling::CrashReporter;

namespace {

const int FatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// The handlers in place for the fatal signals.
QVector<void (*)(int)> currentHandlers()
{
    QVector<void (*)(int)> handlers;
    for (int signalNumber : FatalSignals) {
        struct sigaction action = {};
        sigaction(signalNumber, nullptr, &action);
        handlers << action.sa_handler;
    }
    return handlers;
}

// Runs the child in a data folder of its own until it dies by signalNumber, logging record first
// when one is given.
void runCrashingChild(QProcess& child, const QString& data, int signalNumber, const QString& record = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVANDEL_DATA_DIR", data);
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(data);
    // The child itself stands in for the crash service: it only has to be an executable file.
    QStringList arguments{CRASHREPORTER_CHILD, QStringLiteral("4.5.6-test"), QString::number(signalNumber)};
    if (!record.isEmpty())
        arguments << record;
    child.start(CRASHREPORTER_CHILD, arguments);
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signalNumber);
}

} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT

private slots:
    void install_data();
    void install();
    void crashLeavesNote_data();
    void crashLeavesNote();
    void crashWritesWaitingLog_data();
    void crashWritesWaitingLog();
    void faultReachesTheEarlierHandler();
};

void TestCrashReporter::install_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("installed");

    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("not executable") << "plain file" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("executable") << "executable" << true;
}

void TestCrashReporter::install()
{
    QFETCH(QString, service);
    QFETCH(bool, installed);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = folder.filePath("ZorvCrashService.exe");
    if (service == "plain file" || service == "executable") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (service == "executable")
            QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));
    } else if (service == "folder") {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
    }

    const QVector<void (*)(int)> before = currentHandlers();
    {
        CrashReporter reporter;
        QCOMPARE(reporter.installExceptionHandler(path, QString()), installed);
        QCOMPARE(reporter.isInstalled(), installed);
        const QVector<void (*)(int)> during = currentHandlers();
        for (int i = 0; i < during.size(); ++i)
            QVERIFY2((during[i] != before[i]) == installed, qPrintable(QString::number(FatalSignals[i])));
        if (installed) {
            const QString logs = QDir::cleanPath(qEnvironmentVariable("QUORVANDEL_DATA_DIR") + "/logs");
            QVERIFY2(reporter.crashNotePath().startsWith(logs + "/crash-"), qPrintable(reporter.crashNotePath()));
            // Nothing is written until something crashes.
            QVERIFY(!QFile::exists(reporter.crashNotePath()));
        } else {
            QVERIFY(reporter.crashNotePath().isEmpty());
        }
    }
    QCOMPARE(currentHandlers(), before);
}

void TestCrashReporter::crashLeavesNote_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("signalName");

    QTest::newRow("SIGSEGV") << int(SIGSEGV) << "SIGSEGV";
    QTest::newRow("SIGABRT") << int(SIGABRT) << "SIGABRT";
    QTest::newRow("SIGFPE") << int(SIGFPE) << "SIGFPE";
    QTest::newRow("SIGILL") << int(SIGILL) << "SIGILL";
    QTest::newRow("SIGBUS") << int(SIGBUS) << "SIGBUS";
}

void TestCrashReporter::crashLeavesNote()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, signalName);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcess child;
    qint64 pid = 0;
    QObject::connect(&child, &QProcess::started, [&] { pid = child.processId(); });
    runCrashingChild(child, data.path(), signalNumber);
    if (QTest::currentTestFailed())
        return;

    const QStringList notes = QDir(data.filePath("logs")).entryList({"crash-*.txt"}, QDir::Files);
    QCOMPARE(notes.size(), 1);
    const QString notePath = data.filePath("logs/" + notes.first());
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), notePath);

    QFile note(notePath);
    QVERIFY(note.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(note.readAll());
    QVERIFY2(text.contains("4.5.6-test"), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("%1 (%2)").arg(signalName).arg(signalNumber)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Process: %1").arg(pid)), qPrintable(text));
}

// A record that still waits for the log's timed flush when the program crashes reaches the log file.
void TestCrashReporter::crashWritesWaitingLog_data()
{
    crashLeavesNote_data();
}

void TestCrashReporter::crashWritesWaitingLog()
{
    QFETCH(int, signalNumber);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    const QString record = QStringLiteral("the last words before signal %1").arg(signalNumber);
    QProcess child;
    runCrashingChild(child, data.path(), signalNumber, record);
    if (QTest::currentTestFailed())
        return;

    QFile log(data.filePath("logs/softphone.log"));
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QStringLiteral(" INFO AppLogger crashreporter_child.cpp:")), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(" main - ") + record + '\n'), qPrintable(text));
}

// A fault of the program is noted and then handled as it was before the handler came (by the default
// action, or by a sanitizer, which reports it with the fault's own context): here by the child's own
// handler, which ends it with exit code 42.
void TestCrashReporter::faultReachesTheEarlierHandler()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVANDEL_DATA_DIR", data.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(data.path());
    child.start(CRASHREPORTER_CHILD, {CRASHREPORTER_CHILD, QStringLiteral("4.5.6-test"), QStringLiteral("fault")});
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 42);
    const QStringList notes = QDir(data.filePath("logs")).entryList({"crash-*.txt"}, QDir::Files);
    QCOMPARE(notes.size(), 1);
    QFile note(data.filePath("logs/" + notes.first()));
    QVERIFY(note.open(QIODevice::ReadOnly));
    QVERIFY(note.readAll().contains("SIGSEGV (11)"));
}

SOFTPHONE_TEST_MAIN_CORE(TestCrashReporter)
#include "tst_crashreporter.moc"
