// Signs in as the demo user and opens the Media page of the preferences, for a look at it (see
// ../shared/tools/screenshot):
//   mediapage_shots [noserver]
// With a pulseaudio binary and without "noserver" a private server with two null sinks and a null
// source stands behind the device lists, and noise fed into the ring sink moves the level meter when
// its monitor is chosen as microphone.
#include "privatepulse.h"
#include "testmain.h"

#include "Utils/Settings/settings_vocabulary.h"
#include "application.h"
#include "libqml/utils/style.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Simulation/Service.h>

#include <QTimer>

#include <memory>

int main(int argc, char** argv)
{
    TestSupport::TemporaryDataFolder dataFolder;
    std::unique_ptr<TestSupport::PrivatePulse> pulse;
    const bool server = !(argc > 1 && QByteArray(argv[1]) == "noserver");
    if (server && TestSupport::PrivatePulse::installed()) {
        pulse = std::make_unique<TestSupport::PrivatePulse>();
        QString problem;
        if (!pulse->start(problem))
            qWarning("%s", qPrintable(problem));
    }
    Application app(argc, argv);
    QML::Style style;
    if (!app.initialize())
        return 1;
    Orq::Simulation::Service* service = app.client()->service();
    Orq::Simulation::Account alice = service->account(QStringLiteral("alice@demo.quorvandel.example"));
    alice.configuration.insert(Orq::Configuration::ConfigId::TestCall, true);
    alice.configuration.insert(Orq::Configuration::ConfigId::VideoCalls, true);
    service->addAccount(alice);
    service->setStepDelay(0);
    app.signin(QStringLiteral("alice"), QStringLiteral("alice"), QString());

    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, poll, &pulse] {
        QML::MainWindow* window = app.getMainWindow();
        if (!window || !window->rootObject() || !app.currentSession())
            return;
        poll->stop();
        if (pulse) {
            Orq::Settings(Orq::Settings::UserSettings, app.currentSession()->userLocalData())
                .setValue(QStringLiteral("settings/audio/recordingdevice"),
                    (TestSupport::PrivatePulse::ringSink() + QStringLiteral(".monitor")).toUtf8());
            pulse->feed(TestSupport::PrivatePulse::ringSink());
        }
        app.openPreferences(Utils::Settings::SettingsPageType::Media);
    });
    poll->start(100);
    return app.exec();
}
