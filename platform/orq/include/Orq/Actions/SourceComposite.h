#pragma once

#include <Orq/Actions/Source.h>

#include <QPointer>

namespace Orq {
namespace Contacts {
class Contacts;
class IGroup;
} // namespace Contacts
} // namespace Orq

namespace Orq {
namespace Actions {

// A source made of several sources: contacts, history entries or communication sessions.
class SourceComposite : public Source
{
    Q_OBJECT
public:
    // The platform's numbers for the kinds of the sources a composite holds.
    enum SourceType : int { ContactSourceType = 5, CommsSessionSourceType = 6 };

    using Source::Source;

    virtual QList<QObject*> getSources() const = 0;
    // ContactSourceType for a contact or a history entry, CommsSessionSourceType for a
    // communication session, 0 for anything else.
    static int sourceTypeOf(const QObject* source);

signals:
    // One of the sources is gone.
    void sourceDestroyed();
};

// The one contact a popup is about.
class ContactSource : public Source
{
    Q_OBJECT
public:
    ContactSource(Contacts::IContact* contact, QObject* parent);

    Contacts::IContact* getContact() const;
    QList<Contacts::IContact*> contacts() const override;
    int getSourceType() const override { return SourceComposite::ContactSourceType; }

private:
    QPointer<Contacts::IContact> m_Contact;
};

// A contact group whose members the actions act on.
class ContactGroupSource : public Source
{
    Q_OBJECT
public:
    ContactGroupSource(Contacts::IGroup* group, Contacts::Contacts* store, QObject* parent);

    Contacts::IGroup* getGroup() const;
    QList<Contacts::IContact*> contacts() const override;

private:
    QPointer<Contacts::IGroup> m_Group;
    QPointer<Contacts::Contacts> m_Store;
};

} // namespace Actions
} // namespace Orq
