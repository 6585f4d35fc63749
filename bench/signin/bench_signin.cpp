// From the sign-in request to the first frame of the main window, over a directory of 5,000
// contacts in 50 groups and 10,000 history entries, then the process's resident memory.
//   bench_signin [runs]   (needs a display or QT_QPA_PLATFORM=offscreen; software Qt Quick is used)
#include "Providers/menu_action_provider.h"
#include "application.h"
#include "libqml/components/loginwindow.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toLocal8Bit());
    qputenv("QTSINGLEAPP_LOCK_DIR", data.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    Application app(argc, argv);
    if (!app.initialize())
        return 1;

    Orq::Simulation::Account account;
    account.userName = QStringLiteral("scale@demo.quorvandel.example");
    account.password = QStringLiteral("scale");
    account.displayName = QStringLiteral("Scale Test");
    account.configuration
        = app.client()->service()->account(QStringLiteral("alice@demo.quorvandel.example")).configuration;
    account.generatedContacts = 5000;
    account.generatedGroups = 50;
    account.generatedHistory = 10000;
    app.client()->service()->addAccount(account);
    app.client()->service()->setStepDelay(0);

    QList<double> times;
    long rss = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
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
                        loop.quit();
                    }
                });
        });
        poll.start(0);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        timer.start();
        app.signin(QStringLiteral("scale"), QStringLiteral("scale"), QString());
        loop.exec();
        poll.stop();
        if (!framed) {
            std::fprintf(stderr, "no frame of the main window within 60 s\n");
            return 1;
        }
        rss = qMax(rss, residentKiB());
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
    std::sort(times.begin(), times.end());
    std::printf("sign-in to first main-window frame, 5000 contacts / 50 groups / 10000 history: median %.1f ms "
                "(min %.1f, max %.1f, %d runs)\n",
        times.at(times.size() / 2), times.first(), times.last(), int(times.size()));
    std::printf("highest resident memory after a first frame: %.1f MB\n", rss / 1024.0);
    return 0;
}
