// Signs in as the demo user and lets a call ring in, for looking at the call toaster and, once
// answered, the call's window (see ../shared/tools/screenshot):
//   callroad_shots [toaster|window|chat|keypad]
// "window" answers the call after a second and shows it in a window of its own; "chat" adds a
// chat message from someone else, so that both kinds of toaster stack; "keypad" answers it too and
// opens the call's keypad with a few keys typed.
#include "testmain.h"

#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QPointer>
#include <QTimer>

using Config = Orq::Configuration::ConfigId;

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    const bool keypad = app.arguments().value(1) == QLatin1String("keypad");
    const bool answer = keypad || app.arguments().value(1) == QLatin1String("window");
    const bool chat = app.arguments().value(1) == QLatin1String("chat");
    app.client()->service()->setStepDelay(0);
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());

    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, answer, chat, keypad] {
        QML::MainWindow* window = app.getMainWindow();
        Providers::Factory* factory = app.providersFactory();
        if (!window || !window->rootObject() || !factory || !factory->getCommunicationsWindowManager())
            return;
        poll->stop();
        window->setPosition(40, 40);
        // A window of its own for every session.
        app.client()->configuration()->setValue(Config::CommsWindowPolicy, QStringLiteral("always"));
        Orq::Controllers::CommsSessionController* comms = app.currentSession()->commsSessionController();
        QPointer<Orq::Controllers::CommunicationSession> session
            = comms->simulateIncomingCall(QStringLiteral("hannah.lindqvist@demo.quorvandel.example"));
        if (chat)
            comms->simulateIncomingChat(QStringLiteral("tomasz.wielgosz@demo.quorvandel.example"),
                QStringLiteral("Have you got a minute for the release notes? The draft is in the shared folder."));
        if (answer) {
            QTimer::singleShot(1000, &app, [session, factory, keypad] {
                if (!session || !session->getCall())
                    return;
                session->getCall()->answer();
                Utils::CommunicationSessionUiData* uiData
                    = keypad ? factory->getCommunicationsWindowManager()->getCommsSessionUiData(session) : nullptr;
                if (uiData) {
                    uiData->setDialpadVisible(true);
                    uiData->sendDtmf(QStringLiteral("12#"));
                }
            });
        }
    });
    poll->start(50);
    return app.exec();
}
