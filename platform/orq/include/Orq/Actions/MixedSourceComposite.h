#pragma once

#include <Orq/Actions/SourceComposite.h>

#include <QPointer>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Actions {

class ActiveCommsSourceComposite;
class ContactSourceComposite;

// Selected contacts and selected communication sessions together.
class MixedSourceComposite : public SourceComposite
{
    Q_OBJECT
public:
    MixedSourceComposite(const Configuration::Config* config, ContactSourceComposite* contacts,
        ActiveCommsSourceComposite* activeComms, QObject* parent);

    // The contacts of both, each once.
    QList<Contacts::IContact*> contacts() const override;
    // The contacts' sources, then the sessions.
    QList<QObject*> getSources() const override;

private:
    QPointer<ContactSourceComposite> m_Contacts;
    QPointer<ActiveCommsSourceComposite> m_ActiveComms;
};

} // namespace Actions
} // namespace Orq
