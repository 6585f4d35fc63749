// Signs in as the demo user and shows two sessions as tabs of the main window, for looking at the
// communications area (see ../shared/tools/screenshot):
//   commstabs_shots [demo user]
// The sessions come from the simulated service: a call out waiting for its answer and a chat in.
#include "testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Simulation/Service.h>

#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QTimer>

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    const QString user = app.arguments().value(1, QStringLiteral("alice"));
    app.client()->service()->setStepDelay(0);
    app.signin(user, user, QString());

    using Orq::Controllers::CommunicationSession;
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll] {
        QML::MainWindow* window = app.getMainWindow();
        Providers::Factory* factory = app.providersFactory();
        Utils::CommunicationsWindowManager* manager = factory ? factory->getCommunicationsWindowManager() : nullptr;
        auto* tabs = manager ? qobject_cast<Models::TabbedCommunicationsModel*>(manager->getTabbedCommunicationsModel())
                             : nullptr;
        if (!window || !window->rootObject() || !tabs)
            return;
        poll->stop();
        window->setPosition(40, 40);
        // Through the service: a call out that waits for its answer, and a call coming in.
        Orq::Controllers::CommsSessionController* comms = app.currentSession()->commsSessionController();
        comms->setPeerAnswerDelay(-1);
        comms->simulateIncomingChat(QStringLiteral("tomasz.wielgosz@demo.quorvandel.example"),
            QStringLiteral("Have you got a minute for the release notes?"));
        comms->createCall(QStringLiteral("priya.raman@demo.quorvandel.example"), false);
        const auto show = [comms] {
            for (CommunicationSession* session : comms->sessions())
                session->activated();
        };
        QTimer::singleShot(300, &app, show);
    });
    poll->start(50);
    return app.exec();
}
