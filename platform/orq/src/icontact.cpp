#include <Orq/Contacts/IContact.h>

namespace Orq {
namespace Contacts {

IContact::IContact(QObject* parent)
    : QObject(parent)
{
}

IContact::~IContact() = default;

} // namespace Contacts
} // namespace Orq
