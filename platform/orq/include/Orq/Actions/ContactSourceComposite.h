#pragma once

#include <Orq/Actions/Source.h>

#include <QPointer>
#include <QVector>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Actions {

// A source made of the contacts a window selects.
class ContactSourceComposite : public Source
{
    Q_OBJECT
public:
    ContactSourceComposite(const Configuration::Config* config, QObject* parent);

    QList<Contacts::IContact*> contacts() const override;
    void setContacts(const QList<Contacts::IContact*>& contacts);
    void addContact(Contacts::IContact* contact);
    void removeContact(Contacts::IContact* contact);

private:
    QVector<QPointer<Contacts::IContact>> m_Contacts;
};

} // namespace Actions
} // namespace Orq
