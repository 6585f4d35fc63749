// From the sign-in request to the first frame of the main window, over a directory of 50,000 contacts
// in 50 groups and 100,000 history entries (QUORVANDEL_GENERATED_CONTACTS, _GROUPS and _HISTORY
// change them), in a fresh process with a fresh home (no warm QML cache): the first sign-in, which
// makes the main window's QML types for the first time, beside the later ones; and the resident memory of the
// whole program at the login window and after sign-in, per contact. Prints them beside the goals, and
// the processor time each sign-in took, which a loaded machine disturbs less than the wall clock, and the
// pages it touched for the first time, with what they cost on this machine.
// Then signing out at two directory sizes (QUORVANDEL_SIGNOUT_CONTACTS, 100,000 unless set, and half
// of it), from the request to the session's end, side by side: twice the contacts should take twice
// the time, not four times.
//   bench_signin [runs]   (runs a display's platform, X11 with DISPLAY set, or QT_QPA_PLATFORM=offscreen;
//   software Qt Quick is used)
#include "../common/measures.h"
#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using Measure::median;
using Measure::residentKiB;
using Measure::sizeFromEnvironment;

// What the program's heap holds, and what it keeps free but resident, in KiB.
struct Heap
{
    long used;
    long free;
};
Heap heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return {long(info.uordblks / 1024), long(info.fordblks / 1024)};
}

// What the kernel takes, in microseconds, to hand the program one fresh page of memory on this
// machine, a small one (4 KB) or, where the kernel has them, a huge one (2 MB, as the heap takes them
// where it asks): the first sign-in touches thousands that the later ones find ready in the heap.
const size_t KHugePageSize = size_t(2) << 20;
double microsecondsPerPageFault(bool huge)
{
    const size_t pageSize = size_t(sysconf(_SC_PAGESIZE));
    const size_t size = 32 * KHugePageSize;
    // Room to start the block at a huge page's edge.
    const size_t mapped = size + KHugePageSize;
    void* mapping = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return 0;
    char* block
        = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(mapping) + KHugePageSize - 1) & ~(KHugePageSize - 1));
    madvise(block, size, huge ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
    const long faultsBefore = Measure::minorPageFaults();
    QElapsedTimer timer;
    timer.start();
    for (size_t offset = 0; offset < size; offset += pageSize)
        static_cast<volatile char*>(block)[offset] = 1;
    const double micros = timer.nsecsElapsed() / 1e3;
    const long faults = Measure::minorPageFaults() - faultsBefore;
    munmap(mapping, mapped);
    return faults > 0 ? micros / faults : 0;
}

// Goals: the first sign-in under 300 ms to the first frame, at most 1.5 KB per contact.
const double KSigninGoalMs = 300;
const double KPerContactGoalKiB = 1.5;
// Resident memory after signing out, against the login window's before the first sign-in.
const double KSignedOutGoal = 1.3;
const int KSignoutRuns = 3;

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromUtf8(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Runs the event loop until done() holds, looking after every event turn; false after timeoutMs.
template <typename Done> bool runUntil(Done done, int timeoutMs)
{
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    look.start(0);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// The longest the program leaves its event loop waiting over the next ms milliseconds, in ms.
double longestPauseMs(int ms)
{
    QElapsedTimer since;
    since.start();
    qint64 last = 0;
    double longest = 0;
    runUntil(
        [&] {
            const qint64 now = since.nsecsElapsed();
            longest = qMax(longest, (now - last) / 1e6);
            last = now;
            return false;
        },
        ms);
    return longest;
}

// Signs the account of that many contacts in and out KSignoutRuns times; the median time of the
// sign-outs, from the request until the session and its contacts are gone, in ms; -1 when one failed.
double signOutMs(Application& app, int contacts)
{
    const QString user = QStringLiteral("signout%1").arg(contacts);
    Orq::Simulation::Account account;
    account.userName = user + QStringLiteral("@demo.quorvandel.example");
    account.password = user;
    account.displayName = QStringLiteral("Sign-out Test");
    account.configuration
        = app.client()->service()->account(QStringLiteral("alice@demo.quorvandel.example")).configuration;
    account.generatedContacts = contacts;
    account.generatedGroups = 50;
    app.client()->service()->addAccount(account);
    QList<double> times;
    for (int run = 0; run < KSignoutRuns; ++run) {
        app.signin(user, user, QString());
        if (!runUntil([&] { return app.currentSession() && app.getMainWindow(); }, 120000))
            return -1;
        // The main window's first frames and the session's first work are not the sign-out's.
        runUntil([] { return false; }, 1000);
        QPointer<Orq::Sessions::SessionManagerBase> session = app.currentSession();
        // The contacts may outlive the session in the hands of others; the sign-out ends with them.
        QPointer<Orq::Contacts::Contacts> contactStore = session->contactsManager().data();
        QElapsedTimer timer;
        timer.start();
        app.getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        if (!runUntil([&] { return session.isNull() && contactStore.isNull() && app.loginWindow(); }, 120000))
            return -1;
        times << timer.nsecsElapsed() / 1e6;
        std::fprintf(stderr, "sign-out at %d contacts, run %d: %.1f ms\n", contacts, run + 1, times.last());
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? qMax(2, atoi(argv[1])) : 5;
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toLocal8Bit());
    qputenv("QTSINGLEAPP_LOCK_DIR", data.path().toLocal8Bit());
    // A fresh home: the first sign-in finds no QML cache of an earlier process.
    qputenv("HOME", data.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (data.path() + QStringLiteral("/.cache")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const int contacts = sizeFromEnvironment("QUORVANDEL_GENERATED_CONTACTS", 50000);
    const int groups = sizeFromEnvironment("QUORVANDEL_GENERATED_GROUPS", 50);
    const int history = sizeFromEnvironment("QUORVANDEL_GENERATED_HISTORY", 100000);

    Application app(argc, argv);
    // The theme the windows' colours and fonts come from, made as the program makes it.
    QML::Style style;
    if (!app.initialize())
        return 1;
    // The login window's first frame, as the user sees it before signing in.
    {
        QEventLoop shown;
        if (app.loginWindow())
            QObject::connect(app.loginWindow(), &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit);
        QTimer::singleShot(10000, &shown, &QEventLoop::quit);
        shown.exec();
    }
    // Nobody signs in within half a second of the window's showing: what the program does behind the
    // login window's first frame is done by the time the user asks to sign in.
    {
        QEventLoop reading;
        QTimer::singleShot(500, &reading, &QEventLoop::quit);
        reading.exec();
    }
    const long loginRss = residentKiB();
    const Heap loginHeap = heapKiB();
    const Measure::ResidentParts loginParts = Measure::residentParts();

    Orq::Simulation::Account account;
    account.userName = QStringLiteral("scale@demo.quorvandel.example");
    account.password = QStringLiteral("scale");
    account.displayName = QStringLiteral("Scale Test");
    account.configuration
        = app.client()->service()->account(QStringLiteral("alice@demo.quorvandel.example")).configuration;
    account.generatedContacts = contacts;
    account.generatedGroups = groups;
    account.generatedHistory = history;
    app.client()->service()->addAccount(account);
    app.client()->service()->setStepDelay(0);

    QList<double> times;
    QList<double> cpuTimes;
    QList<long> faults;
    QList<long> hugeFaults;
    long rss = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        double cpuStart = 0;
        long faultsStart = 0;
        long hugeStart = 0;
        bool framed = false;
        QMetaObject::Connection frame;
        QEventLoop loop;
        QTimer poll;
        // The window is made inside the sign-in road; its first frame is what the user waits for.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QML::MainWindow* window = app.getMainWindow();
            if (window && !frame)
                frame = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
                    if (!framed) {
                        framed = true;
                        times << timer.nsecsElapsed() / 1e6;
                        cpuTimes << Measure::processCpuMs() - cpuStart;
                        faults << Measure::minorPageFaults() - faultsStart;
                        // Only a net figure is known: huge pages the kernel took back meanwhile (the last
                        // session's heap, given back) can outweigh the ones taken, never below none.
                        hugeFaults << qMax(0L, (Measure::anonHugePagesKiB() - hugeStart) / long(KHugePageSize / 1024));
                        loop.quit();
                    }
                });
        });
        poll.start(0);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        cpuStart = Measure::processCpuMs();
        faultsStart = Measure::minorPageFaults();
        hugeStart = Measure::anonHugePagesKiB();
        timer.start();
        app.signin(QStringLiteral("scale"), QStringLiteral("scale"), QString());
        loop.exec();
        poll.stop();
        if (!framed) {
            std::fprintf(stderr, "no frame of the main window within 60 s\n");
            return 1;
        }
        const long runRss = residentKiB();
        rss = qMax(rss, runRss);
        const Heap heap = heapKiB();
        std::fprintf(stderr,
            "run %d: %.1f ms (%.1f ms of processor time, %ld page faults, %ld of them huge pages), %.1f MB resident, "
            "heap %.1f MB in use, %.1f MB free\n",
            run + 1, times.last(), cpuTimes.last(), faults.last(), hugeFaults.last(), runRss / 1024.0,
            heap.used / 1024.0, heap.free / 1024.0);
        QObject::disconnect(frame);

        // Back to the login window for the next run.
        app.getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
        QEventLoop out;
        QTimer wait;
        QObject::connect(&wait, &QTimer::timeout, &out, [&] {
            if (!app.currentSession() && app.loginWindow())
                out.quit();
        });
        wait.start(5);
        out.exec();
    }
    const double first = times.takeFirst();
    const double firstCpu = cpuTimes.takeFirst();
    std::sort(times.begin(), times.end());
    const double later = median(times);
    const double laterCpu = median(cpuTimes);
    const long firstFaults = faults.takeFirst();
    const long firstHuge = hugeFaults.takeFirst();
    const long laterFaults = long(median(faults));
    const long laterHuge = long(median(hugeFaults));
    const double smallMicros = microsecondsPerPageFault(false);
    const double hugeMicros = microsecondsPerPageFault(true);
    const auto faultMs = [&](long all, long huge) { return ((all - huge) * smallMicros + huge * hugeMicros) / 1e3; };
    const double perContact = contacts > 0 ? double(rss - loginRss) / contacts : 0;
    std::printf("sign-in to the first main-window frame, %d contacts / %d groups / %d history, %s platform\n", contacts,
        groups, history, qPrintable(QGuiApplication::platformName()));
    std::printf("  first sign-in of the process: %8.1f ms (%.2fx the goal of %.0f ms)\n", first, first / KSigninGoalMs,
        KSigninGoalMs);
    std::printf("  later sign-ins, median:       %8.1f ms (%.2fx the goal; min %.1f, max %.1f, %d runs)\n", later,
        later / KSigninGoalMs, times.first(), times.last(), int(times.size()));
    std::printf("  first against later:          %8.2fx\n", later > 0 ? first / later : 0);
    std::printf("  processor time (all threads): %8.1f ms first, %.1f ms later (median), %.2fx\n", firstCpu, laterCpu,
        laterCpu > 0 ? firstCpu / laterCpu : 0);
    std::printf(
        "  page faults:                  %8ld first (%ld of them huge pages), %ld later (median, %ld huge);\n"
        "                                one costs %.2f us on this machine, a huge one %.0f us,\n"
        "                                so the first sign-in's faults take about %.0f ms, the later ones' %.0f ms\n",
        firstFaults, firstHuge, laterFaults, laterHuge, smallMicros, hugeMicros, faultMs(firstFaults, firstHuge),
        faultMs(laterFaults, laterHuge));
    std::printf("resident memory of the whole program: %.1f MB at the login window, %.1f MB after sign-in\n",
        loginRss / 1024.0, rss / 1024.0);
    std::printf("  per contact: %.2f KB (%.2fx the goal of %.1f KB)\n", perContact, perContact / KPerContactGoalKiB,
        KPerContactGoalKiB);

    const int large = sizeFromEnvironment("QUORVANDEL_SIGNOUT_CONTACTS", 100000);
    const int small = large / 2;
    const double smallMs = signOutMs(app, small);
    const double largeMs = signOutMs(app, large);
    if (smallMs < 0 || largeMs < 0) {
        std::fprintf(stderr, "a sign-out did not finish within 120 s\n");
        return 1;
    }
    // What the session leaves resident once it is gone, judged at the login window as the user waits there;
    // meanwhile the program gives the session's memory back, which must not stop the window for long.
    const double pauseMs = longestPauseMs(500);
    const long signedOutRss = residentKiB();
    std::printf("resident memory after signing out of %d contacts: %.1f MB, %.2fx the login window's (goal %.1fx)\n",
        large, signedOutRss / 1024.0, loginRss > 0 ? double(signedOutRss) / loginRss : 0, KSignedOutGoal);
    // Where it lies: what the program's heap still holds beside what it keeps free, and the rest.
    const Heap signedOutHeap = heapKiB();
    const Measure::ResidentParts signedOutParts = Measure::residentParts();
    const auto mb = [](long kib) { return kib / 1024.0; };
    std::printf(
        "  at the login window / after signing out, MB: heap in use %.1f / %.1f, heap free %.1f / %.1f;\n"
        "  resident in the main heap %.1f / %.1f, in other anonymous memory %.1f / %.1f, in files %.1f / %.1f\n",
        mb(loginHeap.used), mb(signedOutHeap.used), mb(loginHeap.free), mb(signedOutHeap.free), mb(loginParts.heap),
        mb(signedOutParts.heap), mb(loginParts.anonymous), mb(signedOutParts.anonymous), mb(loginParts.files),
        mb(signedOutParts.files));
    std::printf("  the longest pause of the program in the half second after signing out: %.1f ms\n", pauseMs);
    std::printf("sign-out to the session's end, median of %d, load %s\n", KSignoutRuns, qPrintable(loadAverage()));
    std::printf("  %6d contacts: %8.1f ms\n  %6d contacts: %8.1f ms\n", small, smallMs, large, largeMs);
    std::printf(
        "  twice the contacts take %.2fx the time (2 is linear, 4 quadratic)\n", smallMs > 0 ? largeMs / smallMs : 0);
    return 0;
}
