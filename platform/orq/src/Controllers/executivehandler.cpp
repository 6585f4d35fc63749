/*
 * Holds one call contact, announced only when it differs from the last, and a name mode and a
 * number mode per contact id, which are stored without a signal.
 */
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ExecutiveHandler.h>

namespace Orq {
namespace Controllers {

ExecutiveHandler::ExecutiveHandler(QObject* parent)
    : QObject(parent)
{
}

void ExecutiveHandler::setExecutiveCallContact(Contacts::IContact* contact)
{
    if (contact == m_CallContact.data())
        return;
    m_CallContact = Contacts::ContactPtr(contact);
    emit executiveCallContactChanged();
}

void ExecutiveHandler::setModes(int contactId, int nameMode, int numberMode)
{
    m_NameModes.insert(contactId, nameMode);
    m_NumberModes.insert(contactId, numberMode);
}

} // namespace Controllers
} // namespace Orq
