#pragma once

#include <QObject>
#include <QPointer>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Orq

namespace Providers {

// The session's numbered configuration values for QML, read by id at the time QML asks.
class ConfigXML : public QObject
{
    Q_OBJECT
public:
    ConfigXML(Orq::Sessions::SessionManagerBase* sessionManager, QObject* parent);

    // False, or an empty text, when the session has no configuration or the value is not set.
    Q_INVOKABLE bool boolValue(int id) const;
    Q_INVOKABLE QString stringValue(int id) const;

private:
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
};

} // namespace Providers
