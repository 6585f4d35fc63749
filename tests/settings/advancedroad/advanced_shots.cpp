// The Advanced or Extensions page of the signed-in preferences, for a look at them (see
// ../shared/tools/screenshot):
//   advanced_shots PAGE [SECTION]
// PAGE and SECTION are numbers of the settings vocabulary (7 Advanced, 6 Extensions; 19 Proxy,
// 20 Credentials). The service lets add-ins in, and two are installed, one of them accepted.
#include "testmain.h"

#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/ApiProvider/ConnectorData.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Simulation/Service.h>

#include <QCoreApplication>
#include <QTimer>

using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSectionType;

int main(int argc, char** argv)
{
    // Declared before the application so that it is destroyed after it: the data folder outlives
    // whatever the application still does while closing down.
    TestSupport::TemporaryDataFolder dataFolder;
    Application app(argc, argv);
    QML::Style style;
    const QStringList arguments = QCoreApplication::arguments();
    // Both numbers are cast without a range check, and toInt() gives 0 for text that is no number.
    // With no arguments the page is 7 and the section -1.
    const auto page = SettingsPageType::Value(arguments.value(1, QStringLiteral("7")).toInt());
    const auto section = SettingsSectionType::Value(arguments.value(2, QStringLiteral("-1")).toInt());
    if (!app.initialize())
        return 1;

    Orq::Simulation::Service* service = app.client()->service();
    // The account is held by value here, so the added setting is handed to the service with
    // addAccount(), and that before signin() runs.
    Orq::Simulation::Account account = service->account(QStringLiteral("alice@demo.quorvandel.example"));
    account.configuration.insert(Orq::Configuration::ConfigId::ApiProvider, true);
    service->addAccount(account);
    Orq::ApiProvider::Controller* addIns = app.apiProviderController();
    Orq::ApiProvider::ConnectorData* bridge = addIns->addConnector(QStringLiteral("Calendar Bridge"),
        QStringLiteral("Northwind Tools"), QStringLiteral("Puts calls in the diary"), QStringLiteral("2.1"));
    bridge->setState(Orq::ApiProvider::ConnectorData::Accepted);
    bridge->setConnected(true);
    addIns
        ->addConnector(QStringLiteral("Recorder"), QStringLiteral("Contoso Audio"), QStringLiteral("Records calls"),
            QStringLiteral("1.0"))
        ->setState(Orq::ApiProvider::ConnectorData::Rejected);
    service->setStepDelay(0);
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());

    QTimer poll;
    // The main window and its root object are not there at once after signin(), so they are looked
    // for every 100 ms. The timer stops before the preferences open, so that they open once. The
    // lambda captures locals of main() by reference, which works because exec() keeps main()
    // running.
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!app.getMainWindow() || !app.getMainWindow()->rootObject())
            return;
        poll.stop();
        app.openPreferences(page, section);
    });
    poll.start(100);
    return app.exec();
}
