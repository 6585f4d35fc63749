#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Actions {
class Enabler;
}
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Utils {

// Session-wide services that the scenes of every communication session share; one per session,
// owned by the providers factory.
class CommunicationSessionUiHelper : public QObject
{
    Q_OBJECT
public:
    // callServicesEnabler: the platform library's enabler of the call services, or null.
    CommunicationSessionUiHelper(
        Orq::Sessions::SessionManagerBase* session, Orq::Actions::Enabler* callServicesEnabler, QObject* parent);

    Orq::Sessions::SessionManagerBase* getSession() const;
    Orq::Actions::Enabler* getCallServicesEnabler() const;

private:
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QPointer<Orq::Actions::Enabler> m_CallServicesEnabler;
};

} // namespace Utils
