// Cold start of the program to the first frame of its sign-in window, against the minimal Qt Quick
// program beside this file, under the software and the OpenGL scene graph, and as a user starts both
// (no back end forced: the program picks its own, the minimal one Qt's default). Both run in one private
// Xvfb, alternately; every run gets a fresh home (so no warm QML or shader cache), data folder and
// single-instance lock folder, and is killed once its first frame is on screen, after its resident
// memory is read. Then the hand-over: a second start beside a running instance, from exec to exit.
// Prints every run with the machine's load, then per backend both medians, their ratio and the
// memory, the hand-over's median, and the goals (at most 1.2x the minimal program under software,
// at most 70 MB as a user starts it, a hand-over under 100 ms).
//
// The X server runs with -noreset: without it the server resets whenever its last client leaves,
// and rebuilds its keymap inside the next run's timed interval.
//
// Usage: startup_bench PROGRAM MINIMAL [--runs N] [--timeout SECONDS] [--software-only]
//   e.g. (pinned to cores nobody else loads, with the binaries of build/)
//   taskset -c 0,1 startup_bench build/ui/pc/quorvandel-softphone build/bench/startup/minimal_quick
//
// The program's first frame is read from its log: with the scene graph's render-loop timing on, the
// render loop logs a line for every frame; the first one is the sign-in window's (the only window
// then). The minimal program prints FIRST_FRAME and its graphics API at its first swap.

#include "../common/measures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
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
// The threaded render loop names the window on the GUI thread; the others log one line per frame.
const QList<QList<QByteArray>> KProgramFrameLines = {
    {"Frame prepared with", "QML::LoginWindow("}, {"Frame rendered with 'basic'"}, {"Frame rendered with 'software'"}};
// What the program logs when it finds no OpenGL and falls back to software.
const char* const KNoOpenGL = "No OpenGL available";
const char* const KLoginWindowShown = "Application initialization is complete";
const double KRatioGoal = 1.2;
const double KMemoryGoalMB = 70;
const double KHandOverGoalMs = 100;
const char KHelpOption[] = "--help";

enum class Backend { Software, OpenGL, AsStarted };

void print(const QString& text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Reads what was appended to a file since the last call and finds the first whole line holding
// every needle of one of the alternatives. The file may not exist yet.
class LineWatcher
{
public:
    LineWatcher(QString path, QList<QList<QByteArray>> alternatives)
        : m_Path(std::move(path))
        , m_Alternatives(std::move(alternatives))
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
            for (const QList<QByteArray>& needles : m_Alternatives) {
                if (std::all_of(needles.cbegin(), needles.cend(),
                        [&line](const QByteArray& needle) { return line.contains(needle); })) {
                    m_Line = line;
                    return true;
                }
            }
        }
        return false;
    }
    QByteArray line() const { return m_Line; }

private:
    QString m_Path;
    QList<QList<QByteArray>> m_Alternatives;
    qint64 m_Offset = 0;
    QByteArray m_Pending;
    QByteArray m_Line;
};

// When a log record was made, in ms since the epoch, from its leading local time stamp.
qint64 recordTime(const QByteArray& line)
{
    const QString stamp = QString::fromLatin1(line.left(23));
    const QDateTime time = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return time.isValid() ? time.toMSecsSinceEpoch() : -1;
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
QString loadAverages()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() < 3 ? QStringLiteral("unknown")
                             : QString::fromLatin1(fields.at(0) + ' ' + fields.at(1) + ' ' + fields.at(2));
}

bool fileContains(const QString& path, const QByteArray& needle)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(needle);
}

struct Run
{
    qint64 ms = -1;
    long rssKiB = -1;
    bool usedOpenGL = false;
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
        // -noreset: the server keeps its state between runs instead of resetting when the last
        // client leaves, which would put its keymap rebuild into the next run's time.
        m_Xvfb.start(QStringLiteral("Xvfb"),
            {"-displayfd", "1", "-noreset", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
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

    // Times from exec to exit of each of runs second starts while a first instance shows its sign-in
    // window; empty with the reason in error when one fails or the first never shows its window.
    // Each is followed by a start with --help, which ends before main does any work: what loading the
    // launcher costs, the floor under any hand-over, goes to floor.
    std::vector<qint64> handOvers(
        const QString& executable, int runs, int timeoutMs, std::vector<qint64>* floor, QString* error)
    {
        const Folders folders;
        if (!folders.isValid()) {
            *error = QStringLiteral("cannot create temporary folders");
            return {};
        }
        const QProcessEnvironment env = environment(folders, Backend::Software);
        QProcess first;
        first.setProcessEnvironment(env);
        first.setStandardOutputFile(QProcess::nullDevice());
        first.setStandardErrorFile(folders.data.filePath(QStringLiteral("first-stderr.txt")));
        first.start(executable, QStringList());
        const QString logPath = folders.data.filePath(QStringLiteral("logs/softphone.log"));
        LineWatcher shown(logPath, {{QByteArray(KLoginWindowShown)}});
        QElapsedTimer timer;
        timer.start();
        while (!shown.poll()) {
            if (first.state() == QProcess::NotRunning || first.waitForFinished(1) || timer.elapsed() > timeoutMs) {
                *error = QStringLiteral("the first instance showed no sign-in window\n")
                    + tail(folders.data.filePath(QStringLiteral("first-stderr.txt")));
                first.kill();
                first.waitForFinished(5000);
                return {};
            }
        }

        std::vector<qint64> times;
        for (int i = 0; i < runs; ++i) {
            QProcess second;
            second.setProcessEnvironment(env);
            second.setStandardOutputFile(QProcess::nullDevice());
            const QString errPath = folders.data.filePath(QStringLiteral("second-stderr.txt"));
            second.setStandardErrorFile(errPath);
            timer.restart();
            second.start(executable, QStringList());
            // A second start that fails to find the first one becomes a primary and never ends.
            const bool ended = second.waitForFinished(timeoutMs);
            const qint64 ms = timer.elapsed();
            if (!ended || second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0) {
                *error = QStringLiteral("the second start %1\n%2")
                             .arg(ended ? QStringLiteral("ended with exit code %1").arg(second.exitCode())
                                        : QStringLiteral("did not end"),
                                 tail(errPath));
                second.kill();
                second.waitForFinished(5000);
                times.clear();
                break;
            }
            times.push_back(ms);
            print(QStringLiteral("hand-over run %1: %2 ms (load %3)").arg(i + 1).arg(ms).arg(loadAverages()));

            QProcess help;
            help.setProcessEnvironment(env);
            help.setStandardOutputFile(QProcess::nullDevice());
            help.setStandardErrorFile(QProcess::nullDevice());
            timer.restart();
            help.start(executable, {QString::fromLatin1(KHelpOption)});
            if (!help.waitForFinished(timeoutMs) || help.exitStatus() != QProcess::NormalExit || help.exitCode() != 0) {
                *error = QStringLiteral("the start with %1 failed").arg(QString::fromLatin1(KHelpOption));
                help.kill();
                help.waitForFinished(5000);
                times.clear();
                break;
            }
            floor->push_back(timer.elapsed());
            print(QStringLiteral("--help run %1: %2 ms (load %3)").arg(i + 1).arg(floor->back()).arg(loadAverages()));
        }
        first.kill();
        first.waitForFinished(5000);
        return times;
    }

    // Time from start to the first frame and the memory then; ms is -1 with the reason in error.
    Run run(const QString& executable, bool isProgram, Backend backend, int timeoutMs, QString* error)
    {
        Run result;
        const Folders folders;
        if (!folders.isValid()) {
            *error = QStringLiteral("cannot create temporary folders");
            return result;
        }
        const QTemporaryDir& data = folders.data;
        const QProcessEnvironment env = environment(folders, backend);

        // Output goes to files, so that a chatty child never blocks on a full pipe.
        const QString outPath = data.filePath(QStringLiteral("bench-stdout.txt"));
        const QString errPath = data.filePath(QStringLiteral("bench-stderr.txt"));
        const QString logPath = data.filePath(QStringLiteral("logs/softphone.log"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(outPath);
        process.setStandardErrorFile(errPath);

        LineWatcher watcher = isProgram ? LineWatcher(logPath, KProgramFrameLines)
                                        : LineWatcher(outPath, {{QByteArray(KMinimalMarker)}});

        QElapsedTimer timer;
        timer.start();
        const qint64 startedAt = QDateTime::currentMSecsSinceEpoch();
        process.start(executable, QStringList());
        while (result.ms < 0) {
            if (watcher.poll()) {
                // The program's log is written in batches, so its line shows up later than the frame; the
                // record's own time is the frame's.
                const qint64 madeAt = isProgram ? recordTime(watcher.line()) : -1;
                if (isProgram && madeAt < startedAt) {
                    *error = QStringLiteral("no time stamp on the frame's log line: %1")
                                 .arg(QString::fromUtf8(watcher.line()));
                    break;
                }
                result.ms = isProgram ? madeAt - startedAt : timer.elapsed();
                result.rssKiB = Measure::residentKiB(process.processId());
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
                *error = QStringLiteral("no first frame of %1 within %2 s\n%3")
                             .arg(executable)
                             .arg(timeoutMs / 1000)
                             .arg(tail(errPath));
                break;
            }
        }
        process.kill();
        process.waitForFinished(5000);
        if (backend != Backend::Software) {
            result.usedOpenGL = isProgram ? !watcher.line().contains("'software'") && !fileContains(logPath, KNoOpenGL)
                                          : watcher.line().contains("OpenGL");
        }
        return result;
    }

private:
    // A fresh home, data folder and single-instance lock folder, removed when done.
    struct Folders
    {
        bool isValid() const { return home.isValid() && data.isValid() && lock.isValid(); }
        QTemporaryDir home;
        QTemporaryDir data;
        QTemporaryDir lock;
    };

    QProcessEnvironment environment(const Folders& folders, Backend backend) const
    {
        const QTemporaryDir& home = folders.home;
        const QTemporaryDir& data = folders.data;
        const QTemporaryDir& lock = folders.lock;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_Display);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // A cold start: no QML or shader cache, no settings of an earlier run.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("QUORVANDEL_DATA_DIR"), data.path());
        env.insert(QStringLiteral("QTSINGLEAPP_LOCK_DIR"), lock.path());
        // The same rules for both, so that neither pays for logging the other does not.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QString::fromLatin1(KTimingRules));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        env.remove(QStringLiteral("QMLSCENE_DEVICE"));
        env.remove(QStringLiteral("QSG_RHI_BACKEND"));
        if (backend == Backend::Software)
            env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // A back end the user names is one the program keeps, even on a processor rasteriser.
        if (backend == Backend::OpenGL)
            env.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        if (env.value(QStringLiteral("XDG_RUNTIME_DIR")).isEmpty())
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_RuntimeDir.path());
        return env;
    }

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
        QStringLiteral("runs"), QStringLiteral("runs of each (default 3)"), QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"),
        QStringLiteral("seconds to wait for a first frame (default 60)"), QStringLiteral("SECONDS"),
        QStringLiteral("60"));
    const QCommandLineOption softwareOption(
        QStringLiteral("software-only"), QStringLiteral("measure the software scene graph only"));
    parser.addOption(runsOption);
    parser.addOption(softwareOption);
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
    print(QStringLiteral("Xvfb -noreset on %1, %2 runs of each program per backend, fresh home every run; load %3")
              .arg(bench.display())
              .arg(runs)
              .arg(loadAverages()));

    struct Figures
    {
        QString name;
        bool available = true;
        double program = 0, minimal = 0, roundRatio = 0, programMB = 0, minimalMB = 0;
    };
    QList<Figures> table;
    QList<Backend> backends = {Backend::Software};
    if (!parser.isSet(softwareOption))
        backends << Backend::OpenGL << Backend::AsStarted;
    for (Backend backend : qAsConst(backends)) {
        Figures figures;
        figures.name = backend == Backend::Software ? QStringLiteral("software")
            : backend == Backend::OpenGL            ? QStringLiteral("OpenGL")
                                                    : QStringLiteral("as started");
        // Alternating keeps a drift of the machine's load from favouring either side.
        std::vector<qint64> programTimes, minimalTimes, programMemory, minimalMemory;
        std::vector<double> roundRatios;
        for (int i = 0; i < runs && figures.available; ++i) {
            const Run p = bench.run(program, true, backend, timeoutS * 1000, &error);
            const Run m = p.ms < 0 ? Run() : bench.run(minimal, false, backend, timeoutS * 1000, &error);
            if (backend == Backend::OpenGL && (m.ms < 0 || !m.usedOpenGL || !p.usedOpenGL)) {
                // Headless machines often have no OpenGL; that is a finding, not a failure.
                print(QStringLiteral("OpenGL: unavailable on this display, not measured%1")
                          .arg(m.ms < 0 || p.ms < 0
                                  ? QStringLiteral(" (") + error.section(QLatin1Char('\n'), 0, 0) + QLatin1Char(')')
                                  : QString()));
                figures.available = false;
                break;
            }
            if (backend == Backend::AsStarted && i == 0) {
                print(QStringLiteral("as started: the program drew with %1, the minimal program with %2")
                          .arg(p.usedOpenGL ? QStringLiteral("OpenGL") : QStringLiteral("software"),
                              m.usedOpenGL ? QStringLiteral("OpenGL") : QStringLiteral("software")));
            }
            if (p.ms < 0 || m.ms < 0) {
                std::fprintf(stderr, "%s run %d failed: %s\n", qPrintable(figures.name), i + 1, qPrintable(error));
                return 1;
            }
            programTimes.push_back(p.ms);
            minimalTimes.push_back(m.ms);
            programMemory.push_back(p.rssKiB);
            minimalMemory.push_back(m.rssKiB);
            roundRatios.push_back(double(p.ms) / qMax<qint64>(1, m.ms));
            print(QStringLiteral("%1 run %2: program %3 ms %4 MB, minimal %5 ms %6 MB (load %7)")
                      .arg(figures.name)
                      .arg(i + 1)
                      .arg(p.ms)
                      .arg(p.rssKiB / 1024.0, 0, 'f', 1)
                      .arg(m.ms)
                      .arg(m.rssKiB / 1024.0, 0, 'f', 1)
                      .arg(loadAverages()));
        }
        if (figures.available) {
            figures.program = Measure::median(programTimes);
            figures.minimal = Measure::median(minimalTimes);
            figures.roundRatio = Measure::median(roundRatios);
            figures.programMB = Measure::median(programMemory) / 1024.0;
            figures.minimalMB = Measure::median(minimalMemory) / 1024.0;
        }
        table << figures;
    }

    std::vector<qint64> loadFloor;
    const std::vector<qint64> handOvers = bench.handOvers(program, runs, timeoutS * 1000, &loadFloor, &error);
    if (handOvers.empty()) {
        std::fprintf(stderr, "hand-over failed: %s\n", qPrintable(error));
        return 1;
    }
    const double handOverMs = Measure::median(handOvers);

    print(QString());
    print(QStringLiteral(
        "backend  | program median | minimal median | ratio | round ratio | program memory | minimal memory"));
    for (const Figures& f : qAsConst(table)) {
        if (!f.available) {
            print(QStringLiteral("%1 | not measured: no OpenGL on this display").arg(f.name, -8));
            continue;
        }
        print(QStringLiteral("%1 | %2 ms | %3 ms | %4 | %5 | %6 MB | %7 MB")
                  .arg(f.name, -8)
                  .arg(f.program, 11, 'f', 1)
                  .arg(f.minimal, 11, 'f', 1)
                  .arg(f.program / f.minimal, 5, 'f', 2)
                  .arg(f.roundRatio, 11, 'f', 2)
                  .arg(f.programMB, 11, 'f', 1)
                  .arg(f.minimalMB, 11, 'f', 1));
    }
    print(QStringLiteral("hand-over to a running instance, exec to exit: median %1 ms").arg(handOverMs, 0, 'f', 1));
    print(QStringLiteral("the program with --help, exec to exit (loading alone): median %1 ms")
              .arg(Measure::median(loadFloor), 0, 'f', 1));
    print(QStringLiteral("load at the end: %1").arg(loadAverages()));
    const Figures& software = table.first();
    // Memory is judged as a user meets it; with --software-only that is the software row.
    const Figures& asStarted = table.last();
    print(QStringLiteral("goals: software ratio at most %1 (now %2, %3x the goal); memory at the login window as "
                         "started at most %4 MB (now %5 MB, %6x the goal)")
              .arg(KRatioGoal, 0, 'f', 1)
              .arg(software.program / software.minimal, 0, 'f', 2)
              .arg(software.program / software.minimal / KRatioGoal, 0, 'f', 2)
              .arg(KMemoryGoalMB, 0, 'f', 0)
              .arg(asStarted.programMB, 0, 'f', 1)
              .arg(asStarted.programMB / KMemoryGoalMB, 0, 'f', 2));
    print(QStringLiteral("goal: hand-over under %1 ms (now %2 ms)")
              .arg(KHandOverGoalMs, 0, 'f', 0)
              .arg(handOverMs, 0, 'f', 1));
    return 0;
}
