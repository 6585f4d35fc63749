/*
 * Turns what a user acts on (a contact, a contact group, or contacts mixed with active
 * communications) into lists of contacts and source objects. The lists are built anew at each
 * call, so nothing here has to be kept in step with the store. Change signals of a contact, or of
 * the parts of a mixed source, are passed on as the source's own.
 */
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/MixedSourceComposite.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/TimelineEntry.h>

namespace Orq {
namespace Actions {

// The type follows from the object's class, tested by qobject_cast. A null source fails both casts
// and gets 0, as does an object of another class.
int SourceComposite::sourceTypeOf(const QObject* source)
{
    if (qobject_cast<const Contacts::IContact*>(source) || qobject_cast<const Models::TimelineEntry*>(source))
        return ContactSourceType;
    if (qobject_cast<const Controllers::CommunicationSession*>(source))
        return CommsSessionSourceType;
    return 0;
}

ContactSource::ContactSource(Contacts::IContact* contact, QObject* parent)
    : Source(parent)
    , m_Contact(contact)
{
    // A source may be made without a contact; there is then no sender to connect.
    if (contact)
        connect(contact, &Contacts::IContact::changed, this, &Source::actionsChanged);
}

Contacts::IContact* ContactSource::getContact() const
{
    return m_Contact.data();
}

QList<Contacts::IContact*> ContactSource::contacts() const
{
    // Gives an empty list, not a list holding a null pointer, so callers can use each entry
    // unchecked.
    if (!m_Contact)
        return {};
    return {m_Contact.data()};
}

ContactGroupSource::ContactGroupSource(Contacts::IGroup* group, Contacts::Contacts* store, QObject* parent)
    : Source(parent)
    , m_Group(group)
    , m_Store(store)
{
}

Contacts::IGroup* ContactGroupSource::getGroup() const
{
    return m_Group.data();
}

QList<Contacts::IContact*> ContactGroupSource::contacts() const
{
    if (!m_Group || !m_Store)
        return {};
    // The favourites' group is the list's, not the store's: its members are the favourites.
    if (m_Group->getId() == Models::Groups::KFavoritesGroupId) {
        QList<Contacts::IContact*> favorites;
        for (Contacts::IContact* contact : m_Store->contacts()) {
            if (contact->isFavorite())
                favorites.append(contact);
        }
        return favorites;
    }
    // The store answers with a QVector while sources answer with a QList, hence the copy.
    const QVector<Contacts::IContact*> members = m_Store->members(m_Group);
    return QList<Contacts::IContact*>(members.cbegin(), members.cend());
}

MixedSourceComposite::MixedSourceComposite(const Configuration::Config* /*config*/, ContactSourceComposite* contacts,
    ActiveCommsSourceComposite* activeComms, QObject* parent)
    : SourceComposite(parent)
    , m_Contacts(contacts)
    , m_ActiveComms(activeComms)
{
    // The casts give both entries the same type, without which the braced list would not compile.
    for (SourceComposite* part :
        {static_cast<SourceComposite*>(contacts), static_cast<SourceComposite*>(activeComms)}) {
        if (!part)
            continue;
        // Signals are chained to signals: whoever listens to the mixed source needs no connection
        // to its parts.
        connect(part, &Source::actionsChanged, this, &Source::actionsChanged);
        connect(part, &SourceComposite::sourceDestroyed, this, &SourceComposite::sourceDestroyed);
    }
}

// Contacts of the first part come first, then those of active communications not yet listed. With
// A, B in one and B, C in the other the result is A, B, C.
QList<Contacts::IContact*> MixedSourceComposite::contacts() const
{
    QList<Contacts::IContact*> result = m_Contacts ? m_Contacts->contacts() : QList<Contacts::IContact*>();
    if (m_ActiveComms) {
        for (Contacts::IContact* contact : m_ActiveComms->contacts()) {
            if (!result.contains(contact))
                result.append(contact);
        }
    }
    return result;
}

QList<QObject*> MixedSourceComposite::getSources() const
{
    // The sources are simply joined, without the check for duplicates that contacts() makes.
    QList<QObject*> result;
    if (m_Contacts)
        result += m_Contacts->getSources();
    if (m_ActiveComms)
        result += m_ActiveComms->getSources();
    return result;
}

} // namespace Actions
} // namespace Orq
