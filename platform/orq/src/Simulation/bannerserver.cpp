#include <Orq/Simulation/BannerServer.h>

#include <Orq/Simulation/LocalHttpServer.h>
#include <Orq/Simulation/Service.h>

#include "servicechild.h"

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
    , m_Http(new LocalHttpServer(
          QStringLiteral("The banner server"),
          [this](QTcpSocket* socket, const LocalHttpServer::Request& request) { answer(socket, request); }, this))
{
}

BannerServer* BannerServer::of(Service* service)
{
    return serviceChild<BannerServer>(service, [](Service* parent) { return new BannerServer(parent); });
}

QUrl BannerServer::pageUrl()
{
    return m_Http->url(QLatin1String(KBannerPath));
}

void BannerServer::stop()
{
    m_Http->stop();
}

void BannerServer::answer(QTcpSocket* socket, const LocalHttpServer::Request& request)
{
    if (request.method != "GET" || request.url().path() != QLatin1String(KBannerPath)) {
        LocalHttpServer::reply(socket, 404, "text/plain; charset=utf-8", "Not found");
        return;
    }
    ++m_PagesServed;
    m_LastUserAgent = request.headers.value("user-agent");
    LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", KBannerPage);
}

} // namespace Simulation
} // namespace Orq
