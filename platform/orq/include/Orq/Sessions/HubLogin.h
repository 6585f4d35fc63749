#pragma once

#include <QObject>
#include <QString>

namespace Orq {
namespace Sessions {

class SessionManagerBase;

// The session's login to the hub: a token the service issues after sign-in and renews; a hub page
// is opened with it.
class HubLogin : public QObject
{
    Q_OBJECT
public:
    explicit HubLogin(SessionManagerBase* session);
    ~HubLogin() override;

    // A first answer of the service came (the token may be empty when it refused).
    bool isReady() const { return m_Ready; }
    QString getHubToken() const { return m_Token; }

    // Asks the service for the first token; the answer comes later.
    void fetch();
    // Driver of the simulated service: a new token replaces the current one, which stops being valid.
    void renew();

signals:
    void hubTokenFetched();
    void hubTokenChanged(QString token);

private:
    void answer();

    SessionManagerBase* m_Session;
    QString m_Token;
    bool m_Ready = false;
};

} // namespace Sessions
} // namespace Orq
