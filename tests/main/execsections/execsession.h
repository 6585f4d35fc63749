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
    return Demo::signIn(QStringLiteral("bob"), {{Orq::Configuration::ConfigId::ExecutiveAssistant, true}});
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
