#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

class QTcpSocket;

namespace Orq {
namespace Simulation {

class LocalHttpServer;
class Service;

// The provider's hub for the accounts whose configuration has one: a small web server on the
// loopback interface that answers GET /hub (the hub page) and GET /hub/banner (the hub's banner)
// carrying a hub login token the service issued with the page, a request without one with 401 and
// anything else with 404.
class HubServer : public QObject
{
    Q_OBJECT
public:
    explicit HubServer(QObject* parent = nullptr);

    // The service's hub server, made as the service's child on first use.
    static HubServer* of(Service* service);

    // The address of the hub page; the server listens from the first call.
    QUrl pageUrl();
    // The address of the hub's banner page.
    QUrl bannerUrl();
    // Closes the port and every connection (at sign-out).
    void stop();
    bool isListening() const;
    // Whether the address's query carries a hub login token the service issued and has not revoked.
    static bool signedIn(const QString& pathAndQuery);
    // At most this many requests are kept, the latest ones, each shortened to KKeptRequestChars.
    static constexpr int KKeptRequests = 32;
    static constexpr int KKeptRequestChars = 1024;
    // The paths and queries last asked for since the server started listening, oldest first.
    const QStringList& requests() const { return m_Requests; }
    // Requests answered since the server started listening.
    int requestCount() const { return m_RequestCount; }
    // Connections open now.
    int openConnections() const;

private:
    void answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& target);

    LocalHttpServer* m_Http;
    QStringList m_Requests;
    int m_RequestCount = 0;
};

} // namespace Simulation
} // namespace Orq
