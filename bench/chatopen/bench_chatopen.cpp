// Opens the chat pane on a conversation of 100,000 messages and prints how long it takes from the
// simulated service restoring the conversation into the chat (what a new chat does when the user
// opens it) to the first frame that shows the newest message (what the user opened the chat for),
// in phases (the service making the messages, the chat's store taking them, the message models,
// the scene), with the first frame of all and the number of message delegates the view made,
// beside the goal. Each run opens the chat as the program does, with its newest messages listed,
// and once more with every message listed beforehand, so the two stand side by side.
//
// Usage: bench_chatopen [runs, default 5] [messages]   (QT_QPA_PLATFORM=offscreen works); the number of
// messages defaults to QUORVANDEL_GENERATED_CHAT_MESSAGES when set, else 100,000.

#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Utils/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Data/Message.h>
#include <Orq/Models/ChatModel.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Simulation/Directory.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QString KPeer = QStringLiteral("ann@demo.example");
// The newest message says this, and no other does.
const QString KNewest = QStringLiteral("the newest message, 7f3a");
const double KGoalMs = 100;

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

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("QUORVANDEL_DATA_DIR", data.path().toUtf8());
    // The software scene graph renders on the main thread, so the frame is timed where it is made
    // and the figures do not depend on the machine's OpenGL.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bool sized = false;
    const int fromEnvironment = qEnvironmentVariableIntValue("QUORVANDEL_GENERATED_CHAT_MESSAGES", &sized);
    const int count = argc > 2 ? std::max(1, atoi(argv[2])) : (sized && fromEnvironment > 0 ? fromEnvironment : 100000);

    QML::Style style;
    new Utils::SharedQmlEngineHelper(&app);
    // The chat view reads the program's QML types.
    Application::registerQmlTypes();
    Orq::Contacts::Contacts contacts;
    Orq::Contacts::ContactInfo ann;
    ann.displayName = QStringLiteral("Ann Archer");
    ann.imAddress = KPeer;
    contacts.addContact(ann, nullptr);

    // As the program opens a chat (its newest messages listed, older ones when the view asks) beside
    // the same chat with every message listed before the view opens, in one run.
    struct Way
    {
        const char* name;
        bool listAll;
        QVector<double> newest;
    };
    Way ways[] = {{"newest messages first", false, {}}, {"every message listed", true, {}}};
    for (int run = 0; run < runs; ++run) {
        for (Way& way : ways) {
            QElapsedTimer timer;
            timer.start();
            // As the service restores a chat and the peer's message that opened it comes in.
            const QVector<Orq::Data::Message::Data> restored = Orq::Simulation::restoredConversation(KPeer, count - 1);
            const double serviceMs = timer.nsecsElapsed() / 1e6;
            Orq::Models::ChatModel chat;
            chat.addMessages(restored);
            if (!restored.isEmpty())
                chat.setMessagesRead(restored.constLast().localTime);
            Orq::Data::Message::Data newest;
            newest.sender = KPeer;
            newest.direction = Orq::Data::Message::Incoming;
            newest.text = KNewest;
            chat.addMessage(newest);
            const double storeMs = timer.nsecsElapsed() / 1e6;

            auto* model = new Models::Chat::MessageModel(&chat, nullptr,
                Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(&contacts), true,
                ZQ::Core::Refcounting::SmartPtr<Orq::Models::SmileysPtr>(new Orq::Models::SmileysPtr));
            if (way.listAll)
                model->fetchAll();
            auto* sorted = new Models::Chat::SortedMessageModel(model);
            sorted->setSourceModel(model);
            sorted->sort(0, Qt::AscendingOrder);
            const double modelsMs = timer.nsecsElapsed() / 1e6;

            std::unique_ptr<QML::Window> window(new QML::Window);
            if (!window->loadQML(QStringLiteral("qrc:/windows/Chat/ChatView.qml"), false)) {
                std::fprintf(stderr, "ChatView.qml did not load\n");
                return 1;
            }
            window->rootObject()->setProperty("messageModel", QVariant::fromValue<QObject*>(sorted));
            window->resize(420, 640);
            const double loadedMs = timer.nsecsElapsed() / 1e6;

            // Frames until one shows the newest message: a first frame of older ones is not what the user waits for.
            QEventLoop loop;
            double firstFrameMs = -1;
            double newestMs = -1;
            int frames = 0;
            QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, [&] {
                ++frames;
                const double now = timer.nsecsElapsed() / 1e6;
                if (firstFrameMs < 0)
                    firstFrameMs = now;
                if (showsNewest(window->contentItem(), QRectF(0, 0, window->width(), window->height()))) {
                    newestMs = now;
                    loop.quit();
                }
            });
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            window->show();
            loop.exec();
            if (newestMs < 0) {
                std::fprintf(stderr, "run %d (%s): no frame showed the newest message within 10 s (%d frames)\n",
                    run + 1, way.name, frames);
                return 1;
            }
            way.newest << newestMs;

            std::printf("run %d, %s: service %.1f ms, store %.1f ms, models %.1f ms, scene %.1f ms, first frame "
                        "%.1f ms, newest message shown %.1f ms (frame %d), %d message delegates for %d rows\n",
                run + 1, way.name, serviceMs, storeMs - serviceMs, modelsMs - storeMs, loadedMs - modelsMs,
                firstFrameMs, newestMs, frames, delegatesIn(window->contentItem()), sorted->rowCount());
            window.reset();
            delete model;
        }
    }
    const auto median = [](QVector<double> values) {
        std::sort(values.begin(), values.end());
        const int n = values.size();
        return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
    };
    const double chunked = median(ways[0].newest);
    const double whole = median(ways[1].newest);
    std::printf("chat of %d messages to the first frame showing the newest message, median of %d runs:\n", count, runs);
    std::printf("  %-24s %8.1f ms  %.2fx the goal of %.0f ms\n", ways[0].name, chunked, chunked / KGoalMs, KGoalMs);
    // The first opening of a process also loads the chat's QML, fonts and text shaping once.
    const double first = ways[0].newest.constFirst();
    std::printf("  %-24s %8.1f ms  %.2fx the goal (the first chat opened in the process)\n", "first opening", first,
        first / KGoalMs);
    std::printf("  %-24s %8.1f ms  %.2fx the goal, %.1fx the time of the newest messages first\n", ways[1].name, whole,
        whole / KGoalMs, whole / chunked);
    return 0;
}
