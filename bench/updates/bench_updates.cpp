// Presence changes, contact additions and removals per second at 1,000 / 20,000 / 100,000 contacts:
// the program signs in (main window on screen, every contact model built), then the simulated
// service's driver changes the directory and the real models follow. Each operation is timed with
// the events it posts, so queued model work counts too. Then single presence changes to the frame that
// follows each: the change, its queued work, the list's layout and the rendered frame of the main
// window (frameSwapped; the software scene graph renders on the main thread). The bench asks for that
// frame itself, since a change to a contact off screen changes nothing visible and would render none;
// every other change is to a contact the list shows, whose new presence the frame draws. Prints one
// table, beside the goals, with the machine's load. First of all, the slowest frame of the first
// second after sign-in, the window redrawn all along: work the program leaves for after the main
// window shows must not stop it.
//   bench_updates [contacts...]   (QT_QPA_PLATFORM=offscreen works; software Qt Quick is used)
#include "../common/measures.h"
#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/Roles.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Goals: a presence change under 20 us at 100,000 contacts; 1,000 of them at 20,000 contacts keep
// every frame under 16 ms.
const double KPresenceGoalUs = 20.0;
const double KFrameGoalMs = 16.0;
const int KBurst = 1000;
// Single changes to their frames: three rounds of this many, the median of the rounds' slowest frames.
const int KFramedChanges = 60;
const int KFrameRounds = 3;
// The first second after the main window's first frame, redrawn all along.
const int KIdleMs = 1000;

struct Rate
{
    double meanUs = 0; // per operation
    double worstUs = 0; // the slowest single operation
    double cpuUs = 0; // processor time of the main thread per operation: steadier on a busy machine
    int operations = 0;
};

// Runs operation(i) until budgetMs has passed (at least minimum, at most maximum times), each with
// the events it posted.
Rate measure(const std::function<void(int)>& operation, int minimum, int maximum, double budgetMs)
{
    Rate rate;
    const double cpuBefore = Measure::threadCpuUs();
    QElapsedTimer total;
    total.start();
    double sumUs = 0;
    while (rate.operations < maximum && (rate.operations < minimum || total.nsecsElapsed() / 1e6 < budgetMs)) {
        QElapsedTimer one;
        one.start();
        operation(rate.operations);
        QCoreApplication::sendPostedEvents();
        const double us = one.nsecsElapsed() / 1e3;
        sumUs += us;
        rate.worstUs = std::max(rate.worstUs, us);
        ++rate.operations;
    }
    rate.meanUs = rate.operations ? sumUs / rate.operations : 0;
    rate.cpuUs = rate.operations ? (Measure::threadCpuUs() - cpuBefore) / rate.operations : 0;
    return rate;
}

bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

struct Row
{
    int contacts = 0;
    double signinMs = 0;
    Rate presence, added, removed;
    double burstMs = 0;
    QVector<double> frameMs; // every single change to its frame
    QVector<double> worstFrameMs; // the slowest frame of each round
    QVector<double> frameCpuMs; // the main thread's processor time from a change to its frame
    double idleWorstMs = 0; // the slowest frame of the first second after sign-in
    int idleFrames = 0;
};

// The window redrawn over and over for ms milliseconds (each frame asks for the next), as a person
// sees it while the program settles: the slowest frame, from the one before it, in ms.
double slowestFrame(QQuickWindow* window, int ms, int& frames)
{
    QEventLoop loop;
    QElapsedTimer since;
    double slowest = 0;
    frames = 0;
    const QMetaObject::Connection frame = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        slowest = std::max(slowest, since.nsecsElapsed() / 1e6);
        since.restart();
        ++frames;
        window->update();
    });
    since.start();
    window->update();
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(frame);
    return slowest;
}

// Time from operation() to the window's next frame, in ms; -1 when no frame came within 5 s. The
// frame is asked for, so that a change that shows nothing still ends in one.
double toFrame(QQuickWindow* window, const std::function<void()>& operation, double& cpuMs)
{
    QEventLoop loop;
    double ms = -1;
    QElapsedTimer timer;
    const double cpuBefore = Measure::threadCpuUs();
    // Read at the frame: what the loop does after it belongs to no change.
    const QMetaObject::Connection frame = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        ms = timer.nsecsElapsed() / 1e6;
        cpuMs = (Measure::threadCpuUs() - cpuBefore) / 1e3;
        loop.quit();
    });
    timer.start();
    operation();
    window->update();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(frame);
    return ms;
}

// The contacts of the main window's list that the window shows (the rows of its top).
QVector<int> shownContactIds(QML::MainWindow* window)
{
    QVector<int> ids;
    QAbstractItemModel* model = window->contactModel();
    const int shownRows = std::max(1, window->height() / 30);
    for (int row = 0; model && row < std::min(shownRows, model->rowCount()); ++row) {
        const int id = model->index(row, 0).data(Orq::Models::ContactIdRole).toInt();
        if (id > 0)
            ids << id;
    }
    return ids;
}

bool runSize(Application& app, int size, Row& row)
{
    Orq::Simulation::Service* service = app.client()->service();
    Orq::Simulation::Account account;
    const QString name = QStringLiteral("updates%1").arg(size);
    account.userName = name + QStringLiteral("@demo.quorvandel.example");
    account.password = name;
    account.displayName = QStringLiteral("Updates Bench");
    account.configuration = service->account(QStringLiteral("alice@demo.quorvandel.example")).configuration;
    account.generatedContacts = size;
    account.generatedGroups = 50;
    account.generatedHistory = size;
    service->addAccount(account);

    QElapsedTimer signin;
    signin.start();
    app.signin(name, name, QString());
    bool framed = false;
    QMetaObject::Connection frame;
    if (!runUntil(
            [&] {
                QML::MainWindow* window = app.getMainWindow();
                if (window && !frame)
                    frame = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { framed = true; });
                return framed;
            },
            300000)) {
        std::fprintf(stderr, "no main window at %d contacts\n", size);
        return false;
    }
    QObject::disconnect(frame);
    row.contacts = size;
    row.signinMs = signin.nsecsElapsed() / 1e6;
    // What the program does while idle after sign-in (delayed work, slices of it) shows in these frames.
    row.idleWorstMs = slowestFrame(app.getMainWindow(), KIdleMs, row.idleFrames);

    Orq::Contacts::Contacts* contacts = app.currentSession()->contactsManager().data();
    // A copy of the pointers, not of the store's list: a shared list would make the store copy its
    // whole list at the first contact added, which the program itself never does.
    const QVector<Orq::Contacts::IContact*> people = contacts->contacts().toVector();
    // Every change is a real one (the store drops a change to the state a contact already has), spread
    // over the directory so that every part of the sorted lists moves.
    const auto presenceChange = [&](int i) {
        Orq::Contacts::IContact* contact = people.at(int((qint64(i) * 7919) % people.size()));
        const int state = contact->presenceState() == Orq::Models::PresenceAvailable ? Orq::Models::PresenceAway
                                                                                     : Orq::Models::PresenceAvailable;
        contacts->setPresence(contact->getId(), state, contact->statusText());
    };
    row.presence = measure(presenceChange, 200, 200000, 1000);

    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < KBurst; ++i)
        presenceChange(i + 1);
    QCoreApplication::sendPostedEvents();
    row.burstMs = burst.nsecsElapsed() / 1e6;

    QML::MainWindow* window = app.getMainWindow();
    const QVector<int> shown = shownContactIds(window);
    for (int round = 0; round < KFrameRounds; ++round) {
        double worst = 0;
        for (int i = 0; i < KFramedChanges; ++i) {
            double cpuMs = 0;
            const int n = round * KFramedChanges + i;
            const double ms = toFrame(
                window,
                [&] {
                    if (n % 2 && !shown.isEmpty()) {
                        Orq::Contacts::IContact* contact = contacts->getContact(shown.at(n / 2 % shown.size()));
                        const int state = contact->presenceState() == Orq::Models::PresenceAvailable
                            ? Orq::Models::PresenceBusy
                            : Orq::Models::PresenceAvailable;
                        contacts->setPresence(contact->getId(), state, contact->statusText());
                    } else {
                        presenceChange(KBurst + 1 + n);
                    }
                },
                cpuMs);
            if (ms < 0) {
                std::fprintf(stderr, "no frame after a presence change at %d contacts\n", size);
                return false;
            }
            worst = std::max(worst, ms);
            row.frameMs << ms;
            row.frameCpuMs << cpuMs;
        }
        row.worstFrameMs << worst;
    }

    Orq::Contacts::IGroup* group = contacts->groups().value(0);
    QVector<int> addedIds;
    row.added = measure(
        [&](int i) {
            Orq::Contacts::ContactInfo info;
            info.firstName = QStringLiteral("Bench");
            info.lastName = QString::number(i);
            info.displayName = info.firstName + QLatin1Char(' ') + info.lastName;
            info.imAddress = QStringLiteral("bench.%1@gen.demo.quorvandel.example").arg(i);
            info.phoneNumber = QStringLiteral("+1 555 9%1").arg(i, 6, 10, QLatin1Char('0'));
            addedIds << contacts->addContact(info, group)->getId();
        },
        20, 100000, 1000);
    row.removed = measure([&](int i) { contacts->removeContact(addedIds.at(i)); }, std::min(20, int(addedIds.size())),
        addedIds.size(), 1000);

    app.getMenuActionProvider()->getAction(Providers::ActionSignOut)->trigger();
    return runUntil([&] { return !app.currentSession() && app.loginWindow(); }, 60000);
}

double perSecond(const Rate& rate)
{
    return rate.meanUs > 0 ? 1e6 / rate.meanUs : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toLocal8Bit());
    qputenv("QTSINGLEAPP_LOCK_DIR", data.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", data.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    QList<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (atoi(argv[i]) > 0)
            sizes << atoi(argv[i]);
    }
    if (sizes.isEmpty())
        sizes = {1000, 20000, 100000};

    Application app(argc, argv);
    // The theme the windows' colours and fonts come from, made as the program makes it.
    QML::Style style;
    if (!app.initialize())
        return 1;
    app.client()->service()->setStepDelay(0);

    QList<Row> rows;
    for (int size : qAsConst(sizes)) {
        Row row;
        if (!runSize(app, size, row))
            return 1;
        rows << row;
        std::fprintf(stderr, "%d contacts done\n", size);
    }

    std::printf("Directory updates through the signed-in program's models (history as long as the directory)\n");
    std::printf("%9s | %10s | %22s | %10s | %22s | %22s | %s\n", "contacts", "sign-in", "presence change", "worst",
        "contact added", "contact removed", "burst of 1,000 changes");
    for (const Row& row : qAsConst(rows)) {
        std::printf("%9d | %7.0f ms | %8.1f us %7.0f/s | %7.0f us | %8.1f us %7.0f/s | %8.1f us %7.0f/s | %.1f ms\n",
            row.contacts, row.signinMs, row.presence.meanUs, perSecond(row.presence), row.presence.worstUs,
            row.added.meanUs, perSecond(row.added), row.removed.meanUs, perSecond(row.removed), row.burstMs);
    }
    std::printf("\nProcessor time of the main thread per operation\n");
    std::printf("%9s | %16s | %16s | %16s\n", "contacts", "presence change", "contact added", "contact removed");
    for (const Row& row : qAsConst(rows)) {
        std::printf("%9d | %13.1f us | %13.1f us | %13.1f us\n", row.contacts, row.presence.cpuUs, row.added.cpuUs,
            row.removed.cpuUs);
    }
    std::printf("\nSingle presence changes to their frames (%d rounds of %d, half of them to contacts on screen)\n",
        KFrameRounds, KFramedChanges);
    std::printf("%9s | %12s | %12s | %26s | %s\n", "contacts", "median frame", "slowest", "slowest of each round",
        "processor time to the frame, median and slowest");
    for (const Row& row : qAsConst(rows)) {
        QByteArray rounds;
        for (double ms : row.worstFrameMs)
            rounds += QByteArray::number(ms, 'f', 1) + " ";
        std::printf("%9d | %9.2f ms | %9.2f ms | %23s ms | %.2f ms, %.2f ms\n", row.contacts,
            Measure::median(row.frameMs), *std::max_element(row.frameMs.cbegin(), row.frameMs.cend()),
            rounds.trimmed().constData(), Measure::median(row.frameCpuMs),
            *std::max_element(row.frameCpuMs.cbegin(), row.frameCpuMs.cend()));
    }
    std::printf("\nThe first %d ms after the main window's first frame, redrawn all along\n", KIdleMs);
    for (const Row& row : qAsConst(rows))
        std::printf("%9d | slowest frame %7.1f ms | %d frames\n", row.contacts, row.idleWorstMs, row.idleFrames);
    std::printf("\nGoals (load %s):\n", Measure::loadAverage().constData());
    for (const Row& row : qAsConst(rows)) {
        std::printf("  every frame of the first %d ms after sign-in at %d contacts under %.0f ms: slowest %.1f ms "
                    "(%.2fx the goal)\n",
            KIdleMs, row.contacts, KFrameGoalMs, row.idleWorstMs, row.idleWorstMs / KFrameGoalMs);
    }
    for (const Row& row : qAsConst(rows)) {
        const double worst = Measure::median(row.worstFrameMs);
        std::printf("  every frame of a single presence change at %d contacts under %.0f ms: slowest frame, median "
                    "of %d rounds, %.2f ms (%.2fx the goal)\n",
            row.contacts, KFrameGoalMs, KFrameRounds, worst, worst / KFrameGoalMs);
    }
    for (const Row& row : qAsConst(rows)) {
        if (row.contacts == 100000)
            std::printf("  presence change at 100,000 contacts under %.0f us: %.1f us (%.2fx the goal); processor "
                        "time %.1f us (%.2fx)\n",
                KPresenceGoalUs, row.presence.meanUs, row.presence.meanUs / KPresenceGoalUs, row.presence.cpuUs,
                row.presence.cpuUs / KPresenceGoalUs);
        if (row.contacts == 20000)
            std::printf("  1,000 presence changes at 20,000 contacts keep frames under %.0f ms: slowest change "
                        "%.2f ms (%.2fx), all 1,000 in one turn %.1f ms (%.2fx)\n",
                KFrameGoalMs, row.presence.worstUs / 1e3, row.presence.worstUs / 1e3 / KFrameGoalMs, row.burstMs,
                row.burstMs / KFrameGoalMs);
    }
    for (int i = 1; i < rows.size(); ++i) {
        const Row& a = rows.at(0);
        const Row& b = rows.at(i);
        std::printf("  %d against %d contacts (%.0fx the size): presence %.1fx, add %.1fx, remove %.1fx the cost\n",
            b.contacts, a.contacts, double(b.contacts) / a.contacts, b.presence.meanUs / a.presence.meanUs,
            b.added.meanUs / a.added.meanUs, b.removed.meanUs / a.removed.meanUs);
    }
    return 0;
}
