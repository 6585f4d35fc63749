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

} // namespace

class TestCrashReporter : public QObject
{
    Q_OBJECT

private slots:
    void install_data();
    void install();
    void crashLeavesNote_data();
    void crashLeavesNote();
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVANDEL_DATA_DIR", data.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(data.path());
    // The child itself stands in for the crash service: it only has to be an executable file.
    child.start(
        CRASHREPORTER_CHILD, {CRASHREPORTER_CHILD, QStringLiteral("4.5.6-test"), QString::number(signalNumber)});
    QVERIFY(child.waitForStarted(30000));
    const qint64 pid = child.processId();
    QVERIFY(child.waitForFinished(30000));

    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(child.exitCode(), signalNumber);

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

SOFTPHONE_TEST_MAIN_CORE(TestCrashReporter)
#include "tst_crashreporter.moc"
