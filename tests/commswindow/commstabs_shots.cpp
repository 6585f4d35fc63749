// Signs in as the demo user and shows two sessions as tabs of the main window, for looking at the
// communications area (see /work/shared/tools/screenshot):
//   commstabs_shots [demo user]
#include "testmain.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/factory.h"
#include "Utils/communication_session_ui_data.h"
#include "Utils/communications_window_manager.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Simulation/Service.h>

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
        const QStringList titles{QStringLiteral("Grace Hopper"), QStringLiteral("Ada Lovelace")};
        for (const QString& title : titles) {
            auto* session = new CommunicationSession(CommunicationSession::Chat | CommunicationSession::Call, &app);
            auto* uiData = new Utils::CommunicationSessionUiData(session, nullptr, nullptr, nullptr, &app);
            uiData->setTitle(title);
            tabs->addCommunication(uiData, 0);
        }
    });
    poll->start(50);
    return app.exec();
}
