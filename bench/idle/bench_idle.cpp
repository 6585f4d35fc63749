// Signed in to the simulated service and doing nothing: the share of a core the whole program uses
// and how often its threads wake up (voluntary context switches), sampled over a span of idle time
// (60 s unless told), three spans, their medians beside the goal and the machine's load. The threads
// that woke most are named, since a thread that wakes without a cause is what to look for.
//   bench_idle [seconds per span] [spans]   (runs a display's platform, X11 with DISPLAY set, or
//   QT_QPA_PLATFORM=offscreen; software Qt Quick is used)
#include "../common/measures.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/MediaEngine/CallController.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

using Measure::median;

// Goal: signed in and idle, under half a percent of one core.
const double KIdleGoalPercent = 0.5;
// What the program does right after sign-in (history, presence, the first frames) is not idleness.
const int KSettleMs = 5000;
const int KDefaultSpanSeconds = 60;
const int KDefaultSpans = 3;
const int KThreadsShown = 6;

struct Usage
{
    double cpuMs;
    long wakeUps;
};

Usage processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {cpuMs, usage.ru_nvcsw};
}

// Each thread's voluntary context switches, by "name (id)".
QMap<QString, long> threadWakeUps()
{
    QMap<QString, long> wakeUps;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        long switches = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromUtf8(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:"))
                switches = line.mid(24).trimmed().toLong();
        }
        wakeUps.insert(QStringLiteral("%1 (%2)").arg(name, task), switches);
    }
    return wakeUps;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromUtf8(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const int spanSeconds = argc > 1 ? qMax(1, atoi(argv[1])) : KDefaultSpanSeconds;
    const int spans = argc > 2 ? qMax(1, atoi(argv[2])) : KDefaultSpans;
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toLocal8Bit());
    qputenv("QTSINGLEAPP_LOCK_DIR", data.path().toLocal8Bit());
    qputenv("HOME", data.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (data.path() + QStringLiteral("/.cache")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    bool framed = false;
    {
        QEventLoop signedIn;
        QTimer watch;
        QMetaObject::Connection frame;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QML::MainWindow* window = app.getMainWindow();
            if (window && !frame)
                frame = QObject::connect(window, &QQuickWindow::frameSwapped, &signedIn, [&] {
                    framed = true;
                    signedIn.quit();
                });
        });
        watch.start(0);
        QTimer::singleShot(60000, &signedIn, &QEventLoop::quit);
        app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());
        signedIn.exec();
        QObject::disconnect(frame);
    }
    if (!framed) {
        std::fprintf(stderr, "no frame of the main window within 60 s\n");
        return 1;
    }
    runEventLoopFor(KSettleMs);

    using Orq::MediaEngine::IMediaHandlerAudio;
    QList<double> percents;
    QList<double> wakeUpRates;
    for (int span = 0; span < spans; ++span) {
        const QString load = loadAverage();
        const int listings = IMediaHandlerAudio::deviceListings();
        const QMap<QString, long> threadsBefore = threadWakeUps();
        const Usage before = processUsage();
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(spanSeconds * 1000);
        const Usage after = processUsage();
        const double seconds = wall.nsecsElapsed() / 1e9;
        const QMap<QString, long> threadsAfter = threadWakeUps();
        percents << (after.cpuMs - before.cpuMs) / (seconds * 10);
        wakeUpRates << (after.wakeUps - before.wakeUps) / seconds;
        std::fprintf(stderr, "span %d: %.1f s, %.3f%% of a core, %.1f wake-ups/s, %d device listings, load %s\n",
            span + 1, seconds, percents.last(), wakeUpRates.last(), IMediaHandlerAudio::deviceListings() - listings,
            qPrintable(load));
        QList<QPair<long, QString>> busiest;
        for (auto thread = threadsAfter.cbegin(); thread != threadsAfter.cend(); ++thread)
            busiest.append({thread.value() - threadsBefore.value(thread.key()), thread.key()});
        std::sort(busiest.begin(), busiest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < qMin(KThreadsShown, int(busiest.size())) && busiest.at(i).first > 0; ++i)
            std::fprintf(
                stderr, "    %-28s %.1f wake-ups/s\n", qPrintable(busiest.at(i).second), busiest.at(i).first / seconds);
    }
    const double percent = median(percents);
    std::printf("signed in and idle, %d spans of %d s, %s platform, load now %s\n", spans, spanSeconds,
        qPrintable(QGuiApplication::platformName()), qPrintable(loadAverage()));
    std::printf("  processor, median: %8.3f%% of a core (%.2fx the goal of %.1f%%; min %.3f, max %.3f)\n", percent,
        percent / KIdleGoalPercent, KIdleGoalPercent, *std::min_element(percents.cbegin(), percents.cend()),
        *std::max_element(percents.cbegin(), percents.cend()));
    std::printf(
        "  wake-ups, median:  %8.1f per second (voluntary context switches, all threads)\n", median(wakeUpRates));
    return 0;
}
