#pragma once

#include <QObject>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace Orq {
namespace Simulation {

class Service;

// The provider's banner page for the accounts whose configuration shows one: a small web server
// on the loopback interface that answers GET /banner with the page and anything else with 404.
class BannerServer : public QObject
{
    Q_OBJECT
public:
    // Requests larger than this are refused.
    static constexpr int KMaxRequestBytes = 8 * 1024;

    // The service's banner server, made as the service's child on first use.
    static BannerServer* of(Service* service);

    // The address of the page, with the signed-in user's name for the page to greet; the server
    // listens from the first call.
    QUrl pageUrl();
    // Pages served so far.
    int pagesServed() const { return m_PagesServed; }

private:
    explicit BannerServer(QObject* parent);
    void onNewConnection();
    void answer(QTcpSocket* socket);

    QTcpServer* m_Server;
    int m_PagesServed = 0;
};

} // namespace Simulation
} // namespace Orq
