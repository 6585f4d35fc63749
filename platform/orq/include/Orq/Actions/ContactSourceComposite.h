#pragma once

#include <Orq/Actions/SourceComposite.h>

#include <QPointer>
#include <QVector>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Models {
class TimelineEntry;
}
namespace Actions {

// A source made of the contacts a window selects, or of the history entries it selects (whose
// contacts are then the contacts).
class ContactSourceComposite : public SourceComposite
{
    Q_OBJECT
public:
    ContactSourceComposite(const Configuration::Config* config, QObject* parent);

    QList<Contacts::IContact*> contacts() const override;
    // The selected history entries when there are any, else the contacts.
    QList<QObject*> getSources() const override;
    int getSourceType() const override { return ContactSourceType; }
    // Clears the history entries too.
    void setContacts(const QList<Contacts::IContact*>& contacts);
    void addContact(Contacts::IContact* contact);
    void removeContact(Contacts::IContact* contact);
    void setTimelineEntries(const QList<Models::TimelineEntry*>& entries);

private:
    void watch(QObject* source);

    QVector<QPointer<Contacts::IContact>> m_Contacts;
    QVector<QPointer<Models::TimelineEntry>> m_Entries;
};

} // namespace Actions
} // namespace Orq
