// The demo events of the user's own line: the service moves it to another number.
#include <Orq/Simulation/EventPlayer.h>

#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include "orqlog.h"

namespace Orq {
namespace Simulation {

bool EventPlayer::isOwnLineEvent(const QString& name)
{
    return name == QLatin1String("ownnumber");
}

bool EventPlayer::parseOwnLineEvent(const QStringList& words, Event& event, QString& problem)
{
    if (words.size() != 1) {
        problem = QStringLiteral("ownnumber needs the line's new number");
        return false;
    }
    event.args = words;
    return true;
}

void EventPlayer::playOwnLineEvent(const Event& event)
{
    const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
    Contacts::IContact* own = contacts ? contacts->getContact(0) : nullptr;
    if (!own) {
        ORQ_LOG(3) << "No own contact to give the number " << event.args.at(0);
        return;
    }
    // The service sends the profile again: the number calls reach the user at is the new one.
    if (own->getContactProperty(Contacts::IContact::CallableNumber).isValid()) {
        own->setContactProperty(Contacts::IContact::CallableNumber, event.args.at(0));
        return;
    }
    Contacts::ContactInfo info = own->info();
    info.phoneNumber = event.args.at(0);
    own->setInfo(info);
}

} // namespace Simulation
} // namespace Orq
