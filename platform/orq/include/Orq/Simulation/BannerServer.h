#pragma once

#include <Orq/Simulation/LocalHttpServer.h>

#include <QObject>
#include <QUrl>

class QTcpSocket;

namespace Orq {
namespace Simulation {

class Service;

// The provider's banner page for the accounts whose configuration shows one: a small web server
// on the loopback interface that answers GET /banner with the page, GET /rooms with the company's
// meeting-rooms page and anything else with 404.
class BannerServer : public QObject
{
    Q_OBJECT
public:
    // The service's banner server, made as the service's child on first use.
    static BannerServer* of(Service* service);

    // The address of the page, with the signed-in user's name for the page to greet; the server
    // listens from the first call.
    QUrl pageUrl();
    // The address of the meeting-rooms page, whose links join colleagues' rooms.
    QUrl roomsPageUrl();
    // Closes the port and every connection (at sign-out).
    void stop();
    // Pages served so far.
    int pagesServed() const { return m_PagesServed; }
    // The agent that asked for the last page, as the request named it.
    QByteArray lastUserAgent() const { return m_LastUserAgent; }

private:
    explicit BannerServer(QObject* parent);
    void answer(QTcpSocket* socket, const LocalHttpServer::Request& request);

    LocalHttpServer* m_Http;
    int m_PagesServed = 0;
    QByteArray m_LastUserAgent;
};

} // namespace Simulation
} // namespace Orq
