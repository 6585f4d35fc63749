/*
 * Serves two fixed HTML pages from a local HTTP server: a news banner and a list of meeting rooms.
 * The URL methods hand out the addresses, and incoming requests reach answer through the callback
 * given to LocalHttpServer. Both sides use the same path constants, so an address and the path it
 * is matched against change together. A banner load is also recorded, as a count and the last user
 * agent.
 */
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

// The company's meeting rooms, which the web button opens inside the main window: each link is a
// link of the program's own scheme that joins a colleague's My Room.
const char KRoomsPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Meeting rooms</title>
<style>
  body { margin: 0; padding: 16px; background: #f4f6f9; color: #1d2733;
         font: 13px/1.4 "Segoe UI", "Noto Sans", "DejaVu Sans", sans-serif; }
  h1 { margin: 0 0 12px; font-size: 15px; font-weight: 600; color: #0f4c81; }
  .room { margin-bottom: 8px; padding: 10px 12px; border-radius: 6px; background: #ffffff;
          border: 1px solid #d8dee6; }
  .when { font-size: 11px; color: #5b6878; }
  a { color: #0f4c81; font-weight: 600; }
</style></head>
<body><h1>Meeting rooms</h1>
<div class="room"><div class="when">Mondays 09:30</div>
<a id="planning" href="zorv:amlkPSJoYW5uYWgubGluZHF2aXN0QGRlbW8ucXVvcnZhbmRlbC5leGFtcGxlIg==">Planning in Hannah Lindqvist's room</a></div>
<div class="room"><div class="when">Thursdays 14:00</div>
<a id="review" href="zorv:amlkPSJtYXRlby5pYmFycmFAZGVtby5xdW9ydmFuZGVsLmV4YW1wbGUi">Design review in Mateo Ibarra's room</a></div>
</body></html>
)";

// Used both to build the addresses and to match requests; the two must differ, or the rooms page
// would hide the banner.
const char KBannerPath[] = "/banner";
const char KRoomsPath[] = "/rooms";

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
    // The function passed in makes the service the server's QObject parent, so the server is
    // deleted along with it.
    return serviceChild<BannerServer>(service, [](Service* parent) { return new BannerServer(parent); });
}

QUrl BannerServer::pageUrl()
{
    return m_Http->url(QLatin1String(KBannerPath));
}

QUrl BannerServer::roomsPageUrl()
{
    return m_Http->url(QLatin1String(KRoomsPath));
}

void BannerServer::stop()
{
    // Stops the HTTP server only; the page count and the last user agent keep their values.
    m_Http->stop();
}

void BannerServer::answer(QTcpSocket* socket, const LocalHttpServer::Request& request)
{
    // The path leaves out the query, so "/banner?x=1" is still answered with the banner.
    const QString path = request.url().path();
    // Answered ahead of the counting below, so loads of the rooms page do not show up in
    // m_PagesServed.
    if (request.method == "GET" && path == QLatin1String(KRoomsPath)) {
        LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", KRoomsPage);
        return;
    }
    // What passes this test is a GET for the banner. Other methods get a 404 too, even on a known
    // path.
    if (request.method != "GET" || path != QLatin1String(KBannerPath)) {
        LocalHttpServer::reply(socket, 404, "text/plain; charset=utf-8", "Not found");
        return;
    }
    ++m_PagesServed;
    // Overwritten at each banner load, and left empty if the request names no user agent.
    m_LastUserAgent = request.headers.value("user-agent");
    LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", KBannerPage);
}

} // namespace Simulation
} // namespace Orq
