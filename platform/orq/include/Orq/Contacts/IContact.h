#pragma once

#include <Orq/Utils/SharedPointer.h>

#include <QObject>

namespace Orq {
namespace Contacts {

// A contact of the platform library. So far only its identity is asked of it.
class IContact : public QObject
{
    Q_OBJECT
public:
    explicit IContact(QObject* parent = nullptr);
    ~IContact() override;
};

// A watched contact: reads null once the library has deleted the contact.
using ContactPtr = Utils::SharedPointer<IContact>;

} // namespace Contacts
} // namespace Orq
