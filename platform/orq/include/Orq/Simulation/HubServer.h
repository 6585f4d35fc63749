#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace Orq {
namespace Simulation {

class Service;

// The provider's hub for the accounts whose configuration has one: a small web server on the
// loopback interface that answers GET /hub carrying a hub login token the service issued with the hub
// page, a request without one with 401 and anything else with 404. Another local user can reach the
// port, so connections, each request's size and the time to send it are bounded.
class HubServer : public QObject
{
    Q_OBJECT
public:
    // At most this many connections are open at once; more are closed as they come.
    static constexpr int KMaxConnections = 16;
    // Requests larger than this are refused.
    static constexpr int KMaxRequestBytes = 8 * 1024;
    // A connection whose request is not complete after this long is closed.
    static constexpr int KRequestTimeoutMs = 5000;

    explicit HubServer(QObject* parent = nullptr);

    // The service's hub server, made as the service's child on first use.
    static HubServer* of(Service* service);

    // The address of the hub page; the server listens from the first call.
    QUrl pageUrl();
    // Closes the port and every connection (at sign-out).
    void stop();
    bool isListening() const;
    // Whether the address's query carries a hub login token the service issued and has not revoked.
    static bool signedIn(const QString& pathAndQuery);
    // The paths and queries asked for since the server was made, in order.
    const QStringList& requests() const { return m_Requests; }
    // Connections open now.
    int openConnections() const { return m_Connections.size(); }

private:
    void onNewConnection();
    void answer(QTcpSocket* socket);

    QTcpServer* m_Server;
    QSet<QTcpSocket*> m_Connections;
    QStringList m_Requests;
};

} // namespace Simulation
} // namespace Orq
