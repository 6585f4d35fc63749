#pragma once

// Signs in an assistant of the simulated service: a demo account whose configuration also offers
// the executive assistant's menus.
#include "../../common/demosession.h"

#include "application.h"

#include <Orq/Client.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Simulation/Service.h>

#include <QStringList>
#include <QTest>

namespace TestSupport {
namespace Assistant {

// Bob of the demo service, working as an assistant.
inline bool signIn()
{
    using Demo::app;
    if (!app()->initialize())
        return false;
    Orq::Simulation::Service* service = app()->client()->service();
    const QString bob = QStringLiteral("bob@") + Orq::Simulation::Service::KDefaultDomain;
    Orq::Simulation::Account account = service->account(bob);
    if (account.userName != bob)
        return false;
    account.configuration.insert(Orq::Configuration::ConfigId::ExecutiveAssistant, true);
    service->addAccount(account);
    service->setStepDelay(0);
    app()->signin(QStringLiteral("bob"), QStringLiteral("bob"), QString());
    return QTest::qWaitFor([] { return app()->getMainWindow() && Demo::commsManager(); });
}

inline Orq::Contacts::Contacts& store()
{
    return *Demo::app()->currentSession()->contactsManager();
}

inline Orq::Contacts::IContact* person(const QString& name)
{
    return store().getContactByJid(Demo::address(name));
}

// Exactly these people are the user's executives.
inline void setExecutives(const QStringList& names)
{
    for (Orq::Contacts::IContact* contact : store().contacts()) {
        Orq::Contacts::ContactInfo info = contact->info();
        const bool executive = names.contains(contact->imAddress().section(QLatin1Char('@'), 0, 0));
        if (info.executive != executive) {
            info.executive = executive;
            store().updateContact(contact->getId(), info);
        }
    }
}

} // namespace Assistant
} // namespace TestSupport
