// Cold start of the program to the first frame of its sign-in window, against the minimal Qt Quick
// program beside this file. Both run in one private Xvfb, alternately, each run on a fresh data
// folder and single-instance lock folder, and are killed once their first frame is on screen.
// Prints every run, both medians and their ratio (goal: at most 1.3).
//
// Usage: startup_bench PROGRAM MINIMAL [--runs N] [--timeout SECONDS]
//   e.g. build/bench/startup/startup_bench build/ui/pc/quorvandel-softphone build/bench/startup/minimal_quick
//
// The program's first frame is read from its log: with the scene graph's render-loop timing on,
// the GUI thread logs "Frame prepared with ..." naming the window once the first frame it waited
// for is swapped (threaded render loop). The minimal program prints FIRST_FRAME at its first swap.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const KTimingRules = "qt.scenegraph.time.renderloop.debug=true";
const char* const KMinimalMarker = "FIRST_FRAME";
const char* const KFramePrepared = "Frame prepared with";
const char* const KLoginWindow = "QML::LoginWindow(";

void print(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Reads what was appended to a file since the last call and finds the first whole line holding
// every needle. The file may not exist yet.
class LineWatcher
{
public:
    LineWatcher(QString path, QList<QByteArray> needles)
        : m_Path(std::move(path))
        , m_Needles(std::move(needles))
    {
    }

    bool poll()
    {
        QFile file(m_Path);
        if (!file.open(QIODevice::ReadOnly) || file.size() <= m_Offset)
            return false;
        file.seek(m_Offset);
        const QByteArray added = file.readAll();
        m_Offset += added.size();
        m_Pending += added;
        int end;
        while ((end = m_Pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_Pending.left(end);
            m_Pending.remove(0, end + 1);
            if (std::all_of(m_Needles.cbegin(), m_Needles.cend(),
                    [&line](const QByteArray& needle) { return line.contains(needle); }))
                return true;
        }
        return false;
    }

private:
    QString m_Path;
    QList<QByteArray> m_Needles;
    qint64 m_Offset = 0;
    QByteArray m_Pending;
};

QString tail(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    if (file.size() > 2000)
        file.seek(file.size() - 2000);
    return QString::fromLocal8Bit(file.readAll());
}

class Bench
{
public:
    ~Bench() { stopXvfb(); }

    bool startXvfb(QString* error)
    {
        // -displayfd lets the server pick a free display and tell us which.
        m_Xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        if (!m_Xvfb.waitForStarted(5000)) {
            *error = QStringLiteral("cannot start Xvfb: ") + m_Xvfb.errorString();
            return false;
        }
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        while (!out.contains('\n') && timer.elapsed() < 10000 && m_Xvfb.state() == QProcess::Running) {
            m_Xvfb.waitForReadyRead(100);
            out += m_Xvfb.readAllStandardOutput();
        }
        bool ok = false;
        const int display = out.trimmed().toInt(&ok);
        if (!ok) {
            *error = QStringLiteral("Xvfb did not report its display: ")
                + QString::fromLocal8Bit(m_Xvfb.readAllStandardError().right(500));
            return false;
        }
        m_Display = QStringLiteral(":%1").arg(display);
        return true;
    }

    QString display() const { return m_Display; }

    // Milliseconds from start to the first frame, or -1 with the reason in error.
    qint64 run(const QString& executable, bool isProgram, int timeoutMs, QString* error)
    {
        QTemporaryDir data;
        QTemporaryDir lock;
        if (!data.isValid() || !lock.isValid()) {
            *error = QStringLiteral("cannot create temporary folders");
            return -1;
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_Display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QUORVANDEL_DATA_DIR"), data.path());
        env.insert(QStringLiteral("QTSINGLEAPP_LOCK_DIR"), lock.path());
        // The same rules for both, so that neither pays for logging the other does not.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(KTimingRules));
        if (env.value(QStringLiteral("XDG_RUNTIME_DIR")).isEmpty())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_RuntimeDir.path());

        // Output goes to files, so that a chatty child never blocks on a full pipe.
        const QString outPath = data.filePath(QStringLiteral("bench-stdout.txt"));
        const QString errPath = data.filePath(QStringLiteral("bench-stderr.txt"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(outPath);
        process.setStandardErrorFile(errPath);

        LineWatcher watcher = isProgram ? LineWatcher(data.filePath(QStringLiteral("logs/softphone.log")),
                                  {QByteArray(KFramePrepared), QByteArray(KLoginWindow)})
                                        : LineWatcher(outPath, {QByteArray(KMinimalMarker)});

        QElapsedTimer timer;
        timer.start();
        process.start(executable, QStringList());
        qint64 elapsed = -1;
        while (elapsed < 0) {
            if (watcher.poll()) {
                elapsed = timer.elapsed();
                break;
            }
            // Doubles as the pause between polls; without an event loop only a wait notices an exit.
            if (process.state() == QProcess::NotRunning || process.waitForFinished(1)) {
                const QString how
                    = process.exitStatus() == QProcess::CrashExit || process.error() == QProcess::FailedToStart
                    ? process.errorString()
                    : QStringLiteral("exit code %1").arg(process.exitCode());
                *error = QStringLiteral("%1 ended before its first frame (%2)\n%3").arg(executable, how, tail(errPath));
                break;
            }
            if (timer.elapsed() > timeoutMs) {
                *error = QStringLiteral("no first frame of %1 within %2 s (is the render loop threaded?)\n%3")
                             .arg(executable)
                             .arg(timeoutMs / 1000)
                             .arg(tail(errPath));
                break;
            }
        }
        process.kill();
        process.waitForFinished(5000);
        return elapsed;
    }

private:
    void stopXvfb()
    {
        if (m_Xvfb.state() == QProcess::NotRunning)
            return;
        m_Xvfb.terminate();
        if (!m_Xvfb.waitForFinished(3000)) {
            m_Xvfb.kill();
            m_Xvfb.waitForFinished(3000);
        }
    }

    QProcess m_Xvfb;
    QString m_Display;
    QTemporaryDir m_RuntimeDir;
};

double median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Start-up time of the program to its sign-in window's first frame, against a minimal Qt "
                       "Quick program, under a private Xvfb."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("the softphone executable"));
    parser.addPositionalArgument(QStringLiteral("minimal"), QStringLiteral("the minimal_quick executable"));
    const QCommandLineOption runsOption(
        QStringLiteral("runs"), QStringLiteral("runs of each (default 7)"), QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"),
        QStringLiteral("seconds to wait for a first frame (default 60)"), QStringLiteral("SECONDS"),
        QStringLiteral("60"));
    parser.addOption(runsOption);
    parser.addOption(timeoutOption);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    bool runsOk = false;
    bool timeoutOk = false;
    const int runs = parser.value(runsOption).toInt(&runsOk);
    const int timeoutS = parser.value(timeoutOption).toInt(&timeoutOk);
    if (positional.size() != 2 || !runsOk || runs < 1 || !timeoutOk || timeoutS < 1) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    const QString program = QFileInfo(positional.at(0)).absoluteFilePath();
    const QString minimal = QFileInfo(positional.at(1)).absoluteFilePath();
    for (const QString& path : {program, minimal}) {
        if (!QFileInfo(path).isExecutable()) {
            std::fprintf(stderr, "not an executable: %s\n", qPrintable(path));
            return 2;
        }
    }

    Bench bench;
    QString error;
    if (!bench.startXvfb(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    print(QStringLiteral("Xvfb on %1, %2 runs each").arg(bench.display()).arg(runs));

    // Alternating keeps a drift of the machine's load from favouring either side.
    std::vector<qint64> programTimes;
    std::vector<qint64> minimalTimes;
    for (int i = 0; i < runs; ++i) {
        const qint64 p = bench.run(program, true, timeoutS * 1000, &error);
        const qint64 m = p < 0 ? -1 : bench.run(minimal, false, timeoutS * 1000, &error);
        if (p < 0 || m < 0) {
            std::fprintf(stderr, "run %d failed: %s\n", i + 1, qPrintable(error));
            return 1;
        }
        programTimes.push_back(p);
        minimalTimes.push_back(m);
        print(QStringLiteral("run %1: program %2 ms, minimal %3 ms").arg(i + 1).arg(p).arg(m));
    }

    const double programMedian = median(programTimes);
    const double minimalMedian = median(minimalTimes);
    print(QStringLiteral("program median: %1 ms").arg(programMedian, 0, 'f', 1));
    print(QStringLiteral("minimal median: %1 ms").arg(minimalMedian, 0, 'f', 1));
    print(QStringLiteral("ratio: %1 (goal: at most 1.3)").arg(programMedian / minimalMedian, 0, 'f', 2));
    return 0;
}
