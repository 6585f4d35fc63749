#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Sessions {
class SessionManagerBase;
}
namespace Vek {

// The session's access to the server's token service; available while the session is online.
class TokenRetriever : public QObject
{
    Q_OBJECT
public:
    explicit TokenRetriever(Sessions::SessionManagerBase* session);

    bool isAvailable() const;
    // A token the server issued now; empty when it refused.
    QString retrieveToken() const;

private:
    Sessions::SessionManagerBase* m_Session;
};

} // namespace Vek
} // namespace Orq
