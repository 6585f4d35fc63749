// Typing a four-letter name into the main window's search over 5,000 contacts and a server
// directory of 50,000 people (QUORVANDEL_GENERATED_CONTACTS and _DIRECTORY change them): the longest
// time from a key to its frame while typing, and the time from the end of the search pause to the
// first frame that shows the results, once with the local filter alone and once with the directory
// search as well (the service answering at once, so the time is the program's own). Prints them
// side by side with the goals.
//   bench_search [runs]   (a display's platform, or QT_QPA_PLATFORM=offscreen; software Qt Quick)
#include "../common/measures.h"
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Contacts/ContactsImpl.h>
#include <Orq/Contacts/Search.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const double KResultsGoalMs = 50;
const double KFrameGoalMs = 16;
const char KName[] = "carl";

// Notes when the search pause ends: the window's single-shot timer of 1000 ms fires.
class PauseWatch : public QObject
{
public:
    QElapsedTimer clock;
    qint64 pauseEnded = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && pauseEnded < 0) {
            auto* timer = qobject_cast<QTimer*>(watched);
            if (timer && timer->isSingleShot() && timer->interval() == QML::MainWindow::KSearchDelayMs)
                pauseEnded = clock.nsecsElapsed();
        }
        return false;
    }
};

struct Run
{
    double worstKeyMs = 0;
    double resultsMs = -1;
    int directoryResults = 0;
};

bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Waits for the next frame of the window; its time from the clock's start, or -1.
qint64 nextFrame(QML::MainWindow* window, const QElapsedTimer& clock)
{
    qint64 at = -1;
    QEventLoop loop;
    const QMetaObject::Connection frame = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        at = clock.nsecsElapsed();
        loop.quit();
    });
    window->update();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(frame);
    return at;
}

Run typeName(Application& app, bool directory)
{
    Run run;
    QML::MainWindow* window = app.getMainWindow();
    Orq::Controllers::Search::SearchController* controller = app.currentSession()->searchController();
    controller->setAvailable(Orq::Contacts::Search::Vek, directory);
    controller->setAvailable(Orq::Contacts::Search::Ldap, directory);
    window->clearSearchField();
    waitFor([window] { return !window->isSearchView(); });
    window->setSearchFieldFocused();
    QCoreApplication::processEvents();

    PauseWatch watch;
    watch.clock.start();
    app.installEventFilter(&watch);
    for (const char* key = KName; *key; ++key) {
        const qint64 pressed = watch.clock.nsecsElapsed();
        QTest::keyClick(window, *key);
        const qint64 framed = nextFrame(window, watch.clock);
        if (framed > 0)
            run.worstKeyMs = qMax(run.worstKeyMs, (framed - pressed) / 1e6);
        QTest::qWait(120);
    }
    Utils::Search::Search* server = nullptr;
    for (Utils::Search::Search* search : window->searchManager()->searches()) {
        if (search->searchType() == Orq::Contacts::Search::Vek)
            server = search;
    }
    const auto shown = [&] {
        if (watch.pauseEnded < 0 || !window->isSearchView())
            return false;
        return !directory || (server && !server->isSearching() && !server->contacts()->contacts().isEmpty());
    };
    if (!waitFor(shown))
        return run;
    const qint64 frame = nextFrame(window, watch.clock);
    app.removeEventFilter(&watch);
    run.resultsMs = frame > 0 ? (frame - watch.pauseEnded) / 1e6 : -1;
    run.directoryResults = server ? server->contacts()->contacts().size() : 0;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toLocal8Bit());
    qputenv("QTSINGLEAPP_LOCK_DIR", data.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const int contacts = Measure::sizeFromEnvironment("QUORVANDEL_GENERATED_CONTACTS", 5000);
    const int directory = Measure::sizeFromEnvironment("QUORVANDEL_GENERATED_DIRECTORY", 50000);

    Application app(argc, argv);
    // The theme the windows' colours and fonts come from, made as the program makes it.
    QML::Style style;
    if (!app.initialize())
        return 1;
    Orq::Simulation::Account account
        = app.client()->service()->account(QStringLiteral("carol@demo.quorvandel.example"));
    account.generatedContacts = contacts;
    account.generatedDirectory = directory;
    app.client()->service()->addAccount(account);
    app.client()->service()->setStepDelay(0);
    app.signin(QStringLiteral("carol"), QStringLiteral("carol"), QString());
    if (!waitFor([&app] { return app.getMainWindow() && app.currentSession()->searchController(); }, 60000)) {
        std::fprintf(stderr, "no main window within 60 s\n");
        return 1;
    }
    QML::MainWindow* window = app.getMainWindow();
    window->show();
    nextFrame(window, QElapsedTimer());
    // The service answers at once: what is measured is the program's own work.
    app.currentSession()->searchController()->setDelay(0);

    QList<Run> local, withDirectory;
    for (int n = 0; n < runs; ++n) {
        local << typeName(app, false);
        withDirectory << typeName(app, true);
    }
    const auto median = [](QList<Run> list, double Run::*field) {
        std::sort(list.begin(), list.end(), [field](const Run& a, const Run& b) { return a.*field < b.*field; });
        return list.at(list.size() / 2).*field;
    };
    std::printf(
        "typing \"%s\" into the search, %d contacts, directory of %d, %s platform, median of %d runs (load %s)\n",
        KName, contacts, directory, qPrintable(QGuiApplication::platformName()), runs,
        Measure::loadAverage().constData());
    std::printf("                                 local filter   local + directory (%d results)\n",
        withDirectory.first().directoryResults);
    const double localResults = median(local, &Run::resultsMs);
    const double directoryResults = median(withDirectory, &Run::resultsMs);
    std::printf("  pause end to results' frame: %9.1f ms %12.1f ms   (%.2fx and %.2fx the goal of %.0f ms)\n",
        localResults, directoryResults, localResults / KResultsGoalMs, directoryResults / KResultsGoalMs,
        KResultsGoalMs);
    const double localKey = median(local, &Run::worstKeyMs);
    const double directoryKey = median(withDirectory, &Run::worstKeyMs);
    std::printf("  longest key to its frame:    %9.1f ms %12.1f ms   (%.2fx and %.2fx the goal of %.0f ms)\n", localKey,
        directoryKey, localKey / KFrameGoalMs, directoryKey / KFrameGoalMs, KFrameGoalMs);
    return 0;
}
