// Opens the chat pane on a conversation of 100,000 messages and prints how long it takes from the
// simulated service restoring the conversation into the chat (what a new chat does when the user
// opens it) to the first frame that shows the newest message (what the user opened the chat for),
// in phases (the service handing the conversation over, the chat's store taking it, which makes
// the messages as they are read, the message models, the scene), with the first frame of all, the
// number of message delegates the view made and the processor time, beside the goal. Each run
// opens the chat as the program does, with its newest messages listed, and once more with every
// message listed beforehand, so the two stand side by side.
//
// The first chat of a process is timed apart, in processes of its own that sign the demo user in as the
// program does and open the chat a second after the main window's first frame, as a person would at
// the earliest (the program readies the chat while it is idle after sign-in), and once more at that
// frame itself: what the program loads once (the first window, fonts, Qt Quick's plugins) is then
// loaded as it is when a user opens a chat.
//
// Usage: bench_chatopen [runs, default 5] [messages]   (QT_QPA_PLATFORM=offscreen works); the number of
// messages defaults to QUORVANDEL_GENERATED_CHAT_MESSAGES when set, else 100,000.

#include "../common/measures.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"
#include "libqml/window/qml_window.h"

#include <Orq/Client.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Simulation/Directory.h>
#include <Orq/Simulation/Service.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

const QString KPeer = QStringLiteral("ann@demo.example");
// The newest message says this, and no other does.
const QString KNewest = QStringLiteral("the newest message, 7f3a");
const double KGoalMs = 100;
const char* const KFirstChatOption = "--first-chat";
// How long a person takes at the least from seeing the main window to opening a chat.
const int KReactionMs = 1000;

// Whether a visible text inside the window's area shows the newest message.
bool showsNewest(QQuickItem* item, const QRectF& area)
{
    if (!item->isVisible())
        return false;
    if (item->property("text").toString().contains(KNewest)) {
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (shown.intersects(area))
            return true;
    }
    for (QQuickItem* child : item->childItems()) {
        if (showsNewest(child, area))
            return true;
    }
    return false;
}

int delegatesIn(QQuickItem* item)
{
    int count = item->objectName() == QLatin1String("chatMessageDelegate") ? 1 : 0;
    for (QQuickItem* child : item->childItems())
        count += delegatesIn(child);
    return count;
}

// Where the time of one opening went, in milliseconds from the service restoring the conversation.
struct Opening
{
    double service = 0;
    double store = 0;
    double models = 0;
    double scene = 0;
    double firstFrame = -1;
    double newest = -1;
    int frames = 0;
    int delegates = 0;
    int rows = 0;
    // Pages the process touched for the first time: on a busy or virtualised machine each costs far
    // more than the work on it, which is what sets the first opening of a process apart.
    long pageFaults = 0;
    // The process's processor time over the opening: steadier than the clock on a busy machine.
    double cpu = 0;
};

// Opens the chat pane on a conversation of count messages, as the program does when the user opens a
// restored chat, or with every message listed beforehand; false when no frame showed the newest message.
bool openChat(Orq::Contacts::Contacts& contacts, int count, bool listAll, Opening& opening)
{
    const long faultsBefore = Measure::minorPageFaults();
    const double cpuBefore = Measure::processCpuMs();
    QElapsedTimer timer;
    timer.start();
    // As the service restores a chat (its messages gone once handed over) and the peer's message that
    // opened it comes in.
    Orq::Models::ChatModel chat;
    {
        Orq::Models::ChatModel::MessageMaker restored = Orq::Simulation::conversationMaker(KPeer, count - 1);
        opening.service = timer.nsecsElapsed() / 1e6;
        chat.restoreMessages(count - 1, std::move(restored));
    }
    Orq::Data::Message::Data newest;
    newest.sender = KPeer;
    newest.direction = Orq::Data::Message::Incoming;
    newest.text = KNewest;
    chat.addMessage(newest);
    opening.store = timer.nsecsElapsed() / 1e6;

    std::unique_ptr<Models::Chat::MessageModel> model(
        new Models::Chat::MessageModel(&chat, nullptr, Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(&contacts),
            true, ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(new Orq::Models::SmileysPtr)));
    if (listAll)
        model->fetchAll();
    auto* sorted = new Models::Chat::SortedMessageModel(model.get());
    sorted->setSourceModel(model.get());
    sorted->sort(0, Qt::AscendingOrder);
    opening.models = timer.nsecsElapsed() / 1e6;

    std::unique_ptr<QML::Window> window(new QML::Window);
    if (!window->loadQML(QStringLiteral("qrc:/windows/Chat/ChatView.qml"), false)) {
        std::fprintf(stderr, "ChatView.qml did not load\n");
        return false;
    }
    window->rootObject()->setProperty("messageModel", QVariant::fromValue<QObject*>(sorted));
    window->resize(420, 640);
    opening.scene = timer.nsecsElapsed() / 1e6;

    // Frames until one shows the newest message: a first frame of older ones is not what the user waits for.
    QEventLoop loop;
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, [&] {
        ++opening.frames;
        const double now = timer.nsecsElapsed() / 1e6;
        if (opening.firstFrame < 0)
            opening.firstFrame = now;
        if (showsNewest(window->contentItem(), QRectF(0, 0, window->width(), window->height()))) {
            opening.newest = now;
            opening.cpu = Measure::processCpuMs() - cpuBefore;
            loop.quit();
        }
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window->show();
    loop.exec();
    opening.delegates = delegatesIn(window->contentItem());
    opening.rows = sorted->rowCount();
    opening.pageFaults = Measure::minorPageFaults() - faultsBefore;
    return opening.newest >= 0;
}

void printOpening(const char* what, const Opening& opening)
{
    std::printf(
        "%s: service %.1f ms, store %.1f ms, models %.1f ms, scene %.1f ms, first frame %.1f ms, newest "
        "message shown %.1f ms (frame %d, %.1f ms processor time), %d message delegates for %d rows, %ld page faults\n",
        what, opening.service, opening.store - opening.service, opening.models - opening.store,
        opening.scene - opening.models, opening.firstFrame, opening.newest, opening.frames, opening.cpu,
        opening.delegates, opening.rows, opening.pageFaults);
}

// A process of its own: signs the demo user in, waits for the main window's first frame and pauseMs
// more, opens one chat and prints how long the newest message took, in milliseconds, on its last line.
int firstChat(char** argv, int count, int pauseMs)
{
    // The program's own arguments only: these are the benchmark's.
    int argc = 1;
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    app.client()->service()->setStepDelay(0);
    QElapsedTimer signin;
    signin.start();
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());
    QEventLoop shown;
    QMetaObject::Connection frame;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &shown, [&] {
        QML::MainWindow* window = app.getMainWindow();
        if (window && !frame)
            frame = QObject::connect(window, &QQuickWindow::frameSwapped, &shown, &QEventLoop::quit);
    });
    poll.start(0);
    QTimer::singleShot(30000, &shown, &QEventLoop::quit);
    shown.exec();
    poll.stop();
    if (!frame) {
        std::fprintf(stderr, "no main window after sign-in\n");
        return 1;
    }
    QObject::disconnect(frame);
    const double signinMs = signin.nsecsElapsed() / 1e6;
    if (pauseMs > 0) {
        QEventLoop idle;
        QTimer::singleShot(pauseMs, &idle, &QEventLoop::quit);
        idle.exec();
    }

    Orq::Contacts::Contacts contacts;
    Orq::Contacts::ContactInfo ann;
    ann.displayName = QStringLiteral("Ann Archer");
    ann.imAddress = KPeer;
    contacts.addContact(ann, nullptr);
    Opening opening;
    if (!openChat(contacts, count, false, opening)) {
        std::fprintf(stderr, "the first chat showed no frame with the newest message within 10 s\n");
        return 1;
    }
    printOpening("  first chat of a signed-in process", opening);
    std::printf(
        "sign-in %.1f ms\ncpu %.3f\nfaults %ld\n%.3f\n", signinMs, opening.cpu, opening.pageFaults, opening.newest);
    return 0;
}

// Runs the first chat of a fresh process; the figure, or a negative one when the process failed.
double firstChatProcess(const QString& program, int count, int pauseMs, double& signinMs, double& cpu, long& pageFaults)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QString::fromLatin1(KFirstChatOption), QString::number(count), QString::number(pauseMs)});
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    if (lines.size() < 4)
        return -1;
    bool valid = false;
    const double ms = lines.takeLast().toDouble(&valid);
    pageFaults = lines.takeLast().mid(7).toLong();
    cpu = lines.takeLast().mid(4).toDouble();
    const QByteArray signin = lines.takeLast();
    signinMs = signin.mid(8).split(' ').first().toDouble();
    for (const QByteArray& line : qAsConst(lines))
        std::printf("%s\n", line.constData());
    return valid ? ms : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toUtf8());
    qputenv("QTSINGLEAPP_LOCK_DIR", data.path().toUtf8());
    // The software scene graph renders on the main thread, so the frame is timed where it is made
    // and the figures do not depend on the machine's OpenGL.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    bool sized = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("QUORVANDEL_GENERATED_CHAT_MESSAGES", &sized);
    const int defaultCount = sized && fromEnvironment > 0 ? fromEnvironment : 100000;
    if (argc > 2 && qstrcmp(argv[1], KFirstChatOption) == 0) {
        // A fresh home: no QML cache of an earlier process.
        qputenv("HOME", data.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (data.path() + QStringLiteral("/.cache")).toUtf8());
        return firstChat(argv, std::max(1, atoi(argv[2])), argc > 3 ? std::max(0, atoi(argv[3])) : 0);
    }

    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : defaultCount;

    // The first chat of a process, in processes of their own, each signed in as the program is: a
    // person's pause after the main window shows, and none.
    struct First
    {
        int pauseMs;
        QVector<double> ms, signins, faults, cpu;
    };
    First firsts[] = {{KReactionMs, {}, {}, {}, {}}, {0, {}, {}, {}, {}}};
    for (int run = 0; run < runs; ++run) {
        for (First& first : firsts) {
            double signinMs = 0;
            double cpu = 0;
            long pageFaults = 0;
            const double ms = firstChatProcess(
                QCoreApplication::applicationFilePath(), count, first.pauseMs, signinMs, cpu, pageFaults);
            if (ms < 0) {
                std::fprintf(stderr, "run %d: the first chat's process failed\n", run + 1);
                return 1;
            }
            first.ms << ms;
            first.signins << signinMs;
            first.faults << pageFaults;
            first.cpu << cpu;
        }
    }

    // Later chats of this process, as the program opens a chat (its newest messages listed, older
    // ones when the view asks) beside the same chat with every message listed before the view opens.
    QML::Style style;
    new Utils::SharedQmlEngineHelper(&app);
    // The chat view reads the program's QML types.
    Application::registerQmlTypes();
    Orq::Contacts::Contacts contacts;
    Orq::Contacts::ContactInfo ann;
    ann.displayName = QStringLiteral("Ann Archer");
    ann.imAddress = KPeer;
    contacts.addContact(ann, nullptr);
    struct Way
    {
        const char* name;
        bool listAll;
        QVector<double> newest;
        QVector<double> pageFaults;
        QVector<double> cpu;
    };
    Way ways[] = {{"newest messages first", false, {}, {}, {}}, {"every message listed", true, {}, {}, {}}};
    // The first opening of this process loads the chat's QML, fonts and text shaping once: it is not counted.
    for (int run = 0; run <= runs; ++run) {
        for (Way& way : ways) {
            Opening opening;
            if (!openChat(contacts, count, way.listAll, opening)) {
                std::fprintf(stderr, "run %d (%s): no frame showed the newest message within 10 s (%d frames)\n", run,
                    way.name, opening.frames);
                return 1;
            }
            if (run == 0)
                continue;
            way.newest << opening.newest;
            way.pageFaults << opening.pageFaults;
            way.cpu << opening.cpu;
            const QByteArray what = QByteArray("run ") + QByteArray::number(run) + ", " + way.name;
            printOpening(what.constData(), opening);
        }
    }
    const double chunked = Measure::median(ways[0].newest);
    const double whole = Measure::median(ways[1].newest);
    std::printf("chat of %d messages to the first frame showing the newest message, median of %d runs (load %s):\n",
        count, runs, Measure::loadAverage().constData());
    std::printf("  %-32s %8.1f ms  %.2fx the goal of %.0f ms, %.1f ms processor time, %.0f page faults\n",
        "later chats", chunked, chunked / KGoalMs, KGoalMs, Measure::median(ways[0].cpu),
        Measure::median(ways[0].pageFaults));
    for (const First& way : firsts) {
        const double first = Measure::median(way.ms);
        std::printf("  %-32s %8.1f ms  %.2fx the goal, %.1f ms processor time, %.0f page faults (opened %d ms after "
                    "the main window's first frame; min %.1f, max %.1f ms)\n",
            "first chat of a process", first, first / KGoalMs, Measure::median(way.cpu), Measure::median(way.faults),
            way.pauseMs, *std::min_element(way.ms.cbegin(), way.ms.cend()),
            *std::max_element(way.ms.cbegin(), way.ms.cend()));
    }
    std::printf("  %-32s %8.1f ms  %.2fx the goal, %.1fx the time of later chats, %.1f ms processor time, %.0f page "
                "faults\n",
        "every message listed", whole, whole / KGoalMs, whole / chunked, Measure::median(ways[1].cpu),
        Measure::median(ways[1].pageFaults));
    std::printf("  demo sign-in to the main window's first frame in those processes, median: %.1f ms\n",
        Measure::median(firsts[0].signins));
    return 0;
}
