#pragma once

#include <QExplicitlySharedDataPointer>
#include <QPointer>
#include <QSharedData>

namespace Orq {
namespace Contacts {

class Contacts;
class IContact;

// A watched contact that a long list holds by the thousand (the history's records): a stored contact is
// named by its store and id, so that holding one takes no heap block of its own and reads no memory
// of the contact until it is asked for. Reads null once the store no longer holds the contact, and
// follows it to the new id the server gives it when it re-synchronises it.
class ContactRef
{
public:
    ContactRef() = default;
    ContactRef(IContact* contact);
    ContactRef& operator=(IContact* contact) { return *this = ContactRef(contact); }

    IContact* data() const;
    IContact* operator->() const { return data(); }
    explicit operator bool() const { return data() != nullptr; }

private:
    friend class Contacts;
    // What a reference points into: a store, shared by all its references, or one contact outside
    // any store.
    struct Target : QSharedData
    {
        QPointer<QObject> store;
        QPointer<QObject> contact;
    };
    ContactRef(const QExplicitlySharedDataPointer<Target>& target, int id)
        : m_Target(target)
        , m_Id(id)
    {
    }

    QExplicitlySharedDataPointer<Target> m_Target;
    int m_Id = -1;
};

} // namespace Contacts
} // namespace Orq
