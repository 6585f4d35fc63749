#pragma once

// The signed-in application of the tests that drive the simulated service end to end: sign-in of
// a demo user and the session objects those tests reach for.

#include "Providers/factory.h"
#include "Utils/Comms/communications_window_manager.h"
#include "application.h"
#include "libqml/window/main_window.h"

#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QTest>

namespace TestSupport {
namespace Demo {

inline Application* app()
{
    return Application::instance();
}

inline Utils::CommunicationsWindowManager* commsManager()
{
    Providers::Factory* factory = app()->providersFactory();
    return factory ? factory->getCommunicationsWindowManager() : nullptr;
}

inline NotificationManager* toasters()
{
    Utils::CommunicationsWindowManager* manager = commsManager();
    return manager ? manager->getNotificationManager() : nullptr;
}

inline Orq::Controllers::CommsSessionController* comms()
{
    return app()->currentSession()->commsSessionController();
}

inline void setConfig(Orq::Configuration::ConfigId::Id id, const QVariant& value)
{
    app()->client()->configuration()->setValue(id, value);
}

// The address of a person of the demo service.
inline QString address(const QString& name)
{
    return name + QStringLiteral("@demo.quorvandel.example");
}

// Signs the demo user in without the service's pauses; true once the main window and the
// communications window manager are there.
inline bool signIn(const QString& user = QStringLiteral("alice"))
{
    if (!app()->initialize())
        return false;
    app()->client()->service()->setStepDelay(0);
    app()->signin(user, user, QString());
    return QTest::qWaitFor([] { return app()->getMainWindow() && commsManager(); });
}

} // namespace Demo
} // namespace TestSupport
