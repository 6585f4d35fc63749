#pragma once

#include <Orq/Contacts/IContact.h>

#include <QObject>

namespace Orq {
namespace Controllers {

// The assistant's side of the executive service: on whose behalf the user's calls go out.
class ExecutiveHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Null while the user calls as themselves (or the chosen executive's contact has gone).
    Contacts::IContact* getExecutiveCallContact() const { return m_CallContact.data(); }
    void setExecutiveCallContact(Contacts::IContact* contact);

signals:
    void executiveCallContactChanged();

private:
    Contacts::ContactPtr m_CallContact;
};

} // namespace Controllers
} // namespace Orq
