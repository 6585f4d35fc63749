#pragma once

#include <Orq/Actions/SourceComposite.h>

#include <QPointer>
#include <QVector>

namespace Orq {
namespace Configuration {
class Config;
}
namespace Controllers {
class CommunicationSession;
}
namespace Actions {

// A source made of the other parties of the selected communication sessions (the own contact,
// ownId, left out).
class ActiveCommsSourceComposite : public SourceComposite
{
    Q_OBJECT
public:
    ActiveCommsSourceComposite(const Configuration::Config* config, int ownId, QObject* parent);

    QList<Contacts::IContact*> contacts() const override;
    // The sessions.
    QList<QObject*> getSources() const override;
    int getSourceType() const override { return CommsSessionSourceType; }
    void setSessions(const QList<Controllers::CommunicationSession*>& sessions);
    QList<Controllers::CommunicationSession*> sessions() const;

private:
    int m_OwnId;
    QVector<QPointer<Controllers::CommunicationSession>> m_Sessions;
};

} // namespace Actions
} // namespace Orq
