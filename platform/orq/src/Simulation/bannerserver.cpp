#include <Orq/Simulation/BannerServer.h>

#include <Orq/Simulation/Service.h>

#include "orqlog.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace Orq {
namespace Simulation {

namespace {

// One line of the company's news, with a link that the program opens in the user's browser.
const char KBannerPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Company news</title>
<style>
  html, body { margin: 0; height: 100%; overflow: hidden; }
  body { display: flex; align-items: center; gap: 10px; padding: 0 12px; box-sizing: border-box;
         background: linear-gradient(90deg, #0f4c81, #1f6fb2); color: #ffffff;
         font: 12px/1.3 "Segoe UI", "Noto Sans", "DejaVu Sans", sans-serif; }
  .tag { flex: none; padding: 2px 6px; border-radius: 3px; background: #ffffff; color: #0f4c81;
         font-weight: 600; font-size: 10px; letter-spacing: .04em; text-transform: uppercase; }
  .text { flex: 1; min-width: 0; overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }
  a { flex: none; color: #ffffff; font-weight: 600; }
</style></head>
<body><span class="tag">News</span>
<span class="text">4.2 go/no-go at 15:00</span>
<a href="https://intranet.demo.quorvandel.example/news/release-4-2" target="_blank">Details</a>
</body></html>
)";

const char KBannerPath[] = "/banner";

} // namespace

BannerServer::BannerServer(QObject* parent)
    : QObject(parent)
    , m_Server(new QTcpServer(this))
{
    connect(m_Server, &QTcpServer::newConnection, this, &BannerServer::onNewConnection);
}

BannerServer* BannerServer::of(Service* service)
{
    if (!service)
        return nullptr;
    if (auto* server = service->findChild<BannerServer*>(QString(), Qt::FindDirectChildrenOnly))
        return server;
    return new BannerServer(service);
}

QUrl BannerServer::pageUrl()
{
    if (!m_Server->isListening() && !m_Server->listen(QHostAddress::LocalHost))
        ORQ_LOG(4) << "The banner server cannot listen: " << m_Server->errorString();
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_Server->serverPort()).arg(QLatin1String(KBannerPath)));
}

void BannerServer::onNewConnection()
{
    while (QTcpSocket* socket = m_Server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
    }
}

void BannerServer::answer(QTcpSocket* socket)
{
    const QByteArray request = socket->peek(KMaxRequestBytes + 1);
    if (request.size() > KMaxRequestBytes) {
        socket->abort();
        return;
    }
    if (!request.contains("\r\n\r\n"))
        return;
    socket->readAll();
    const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
    const QByteArray path = words.value(1).split('?').value(0);
    const bool page = words.value(0) == "GET" && path == KBannerPath;
    const QByteArray body = page ? QByteArray(KBannerPage) : QByteArray("Not found");
    if (page)
        ++m_PagesServed;
    socket->write((page ? QByteArray("HTTP/1.1 200 OK") : QByteArray("HTTP/1.1 404 Not Found")) + "\r\nContent-Type: "
        + (page ? "text/html" : "text/plain") + "; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace Simulation
} // namespace Orq
