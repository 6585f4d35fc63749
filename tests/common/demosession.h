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
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QHash>
#include <QTest>
#include <QVariant>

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

// What the windows show of a session, or null.
inline Utils::CommunicationSessionUiData* uiData(Orq::Controllers::CommunicationSession* session)
{
    return session ? commsManager()->getCommsSessionUiData(session) : nullptr;
}

inline NotificationManager* toasters()
{
    Utils::CommunicationsWindowManager* manager = commsManager();
    return manager ? manager->getNotificationManager() : nullptr;
}

// What limits the sessions that run at once.
inline Orq::Actions::CommsSessionWatcherEnabler* sessionWatcher()
{
    return app()->providersFactory()->getCommsSessionWatcherEnabler();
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

// Configuration values of an account, by number, as the service offers them from the start of a session.
using AccountConfig = QHash<int, QVariant>;

// Puts the values into the demo user's account of the service; false when the service does not know
// the user.
inline bool configureAccount(const QString& user, const AccountConfig& values)
{
    Orq::Simulation::Service* service = app()->client()->service();
    Orq::Simulation::Account account = service->account(address(user));
    if (account.userName != address(user))
        return false;
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        account.configuration.insert(value.key(), value.value());
    service->addAccount(account);
    return true;
}

// The longest a step that loads the program may take before a test gives up on it.
const int KSlowStepMs = 60000;

// Signs the demo user in, without the service's pauses, on an application that is initialized
// already (a test that readied the service first, or a sign-in after a sign-out); true once the main
// window and the communications window manager are there.
inline bool signInAgain(const QString& user = QStringLiteral("alice"))
{
    app()->client()->service()->setStepDelay(0);
    app()->signin(user, user, QString());
    // Under load (parallel tests, sanitizers) a sign-in takes well over the default five seconds.
    return QTest::qWaitFor([] { return app()->getMainWindow() && commsManager(); }, KSlowStepMs);
}

// Signs the demo user in without the service's pauses, the account offering the values; true once
// the main window and the communications window manager are there.
inline bool signIn(const QString& user = QStringLiteral("alice"), const AccountConfig& values = {})
{
    if (!app()->initialize())
        return false;
    if (!values.isEmpty() && !configureAccount(user, values))
        return false;
    return signInAgain(user);
}

// True once the server has sent the signed-in user's own profile (name and the rest), which it does
// a little after sign-in, over whatever the test set on the user's contact by then.
inline bool ownProfileArrived()
{
    return QTest::qWaitFor([] {
        const Orq::Sessions::SessionManagerBase* session = app()->currentSession();
        const Orq::Contacts::Contacts* contacts = session ? session->contactsManager().data() : nullptr;
        return contacts && contacts->isOwnProfileLoaded();
    });
}

} // namespace Demo
} // namespace TestSupport
