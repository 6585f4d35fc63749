/*
 * Stores a name mode and a number mode per contact id; setting an id again replaces both, and no
 * signal is sent.
 */
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ExecutiveHandler.h>

namespace Orq {
namespace Controllers {

ExecutiveHandler::ExecutiveHandler(QObject* parent)
    : QObject(parent)
{
}

void ExecutiveHandler::setModes(int contactId, int nameMode, int numberMode)
{
    m_NameModes.insert(contactId, nameMode);
    m_NumberModes.insert(contactId, numberMode);
}

} // namespace Controllers
} // namespace Orq
