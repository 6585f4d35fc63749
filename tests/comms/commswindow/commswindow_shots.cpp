// Puts a session's window on screen over a fixture session, for looking at it
// (see ../shared/tools/screenshot):
//   commswindow_shots [incoming | calling | call | held | callchat | chat | dialpad]...
// Each name opens one window, cascaded.
#include "session_fixture.h"
#include "testmain.h"

#include "Utils/Shell/shared_qml_engine.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/qml_window.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace {

// Members are destroyed in reverse order, so the window goes before the UI object, call and
// session that its scene reads.
struct Shot
{
    std::unique_ptr<Fixture::Session> session;
    std::unique_ptr<Fixture::Call> call;
    std::unique_ptr<Fixture::UiData> uiData;
    std::unique_ptr<QML::Window> window;
    std::vector<std::unique_ptr<QAction>> actions;
};

} // namespace

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    QApplication app(argc, argv);
    QML::Style style;
    // QML resolves type names while a file loads, so this has to come before the first loadQML.
    Application::registerQmlTypes();
    Utils::SharedQmlEngineHelper engine(nullptr);
    const QStringList names
        = app.arguments().mid(1).isEmpty() ? QStringList{QStringLiteral("call")} : app.arguments().mid(1);
    // Declared after the application and the engine helper, so the windows are destroyed before
    // both.
    std::vector<std::unique_ptr<Shot>> shots;
    int place = 0;
    for (const QString& name : names) {
        auto shot = std::make_unique<Shot>();
        // Chat is matched as a substring, the missing call by exact name: callchat has both, chat
        // has no call, and dialpad or an unknown name gives a connected call without chat.
        const bool chat = name.contains(QLatin1String("chat"));
        const bool call = name != QLatin1String("chat");
        Fixture::Facts::Phase phase = call ? Fixture::Facts::Connected : Fixture::Facts::NoCall;
        QString stateText = QStringLiteral("Call Active");
        if (name == QLatin1String("incoming")) {
            phase = Fixture::Facts::Ringing;
            stateText = QStringLiteral("Incoming Call");
        } else if (name == QLatin1String("calling")) {
            phase = Fixture::Facts::Calling;
            stateText = QStringLiteral("Calling");
        } else if (name == QLatin1String("held")) {
            phase = Fixture::Facts::OnHold;
            stateText = QStringLiteral("On Hold");
        }
        // Facts makes up a text such as "phase 3", so the readable one chosen above replaces it.
        Fixture::Facts facts(chat, phase);
        if (call)
            facts.callStateText = stateText;
        shot->session = std::make_unique<Fixture::Session>();
        if (call) {
            shot->call = std::make_unique<Fixture::Call>();
            shot->session->setCall(shot->call.get());
        }
        const bool grace = name == QLatin1String("chat");
        shot->uiData = std::make_unique<Fixture::UiData>(shot->session.get(), facts,
            grace ? QStringLiteral("Grace Hopper") : QStringLiteral("Ada Lovelace"),
            grace ? QStringLiteral("GH") : QStringLiteral("AL"));
        // The keys are those that tst_commswindow pairs with the hang-up, mute and hold buttons.
        // The UI object gets bare pointers; the shot owns the actions.
        for (int type : {0, 2, 3}) {
            shot->actions.push_back(std::make_unique<QAction>(QStringLiteral("action %1").arg(type)));
            shot->uiData->actions.insert(type, shot->actions.back().get());
        }
        if (name == QLatin1String("dialpad"))
            shot->uiData->setDialpadVisible(true);
        shot->window = std::make_unique<QML::Window>(false, false, nullptr);
        shot->window->setContextProperty(QStringLiteral("commsSessionUiData"), shot->uiData.get());
        // Set although there is no tab model: QML can test a null, but a name missing from the
        // context is a ReferenceError.
        shot->window->setContextProperty(QStringLiteral("tabbedCommunicationsModel"), nullptr);
        shot->window->setWindowTitle(shot->uiData->title());
        if (!shot->window->loadQML(QStringLiteral("qrc:/windows/CommunicationsWindow/CommunicationsWindow.qml"), false))
            return 1;
        // Three windows to a row: the fifth has place 4 and opens at x = 20 + 1 * 630 = 650, y =
        // 30 + 1 * 500 = 530.
        shot->window->setGeometry(20 + (place % 3) * 630, 30 + (place / 3) * 500, 603, 436);
        shot->window->show();
        ++place;
        shots.push_back(std::move(shot));
    }
    return app.exec();
}
