/*
 * Serves two small web pages, the hub and its banner, to the local program over HTTP. pageUrl()
 * and bannerUrl() give out the addresses and thereby start the listening. LocalHttpServer hands
 * each parsed request to answer(), which notes it, picks a page by its path and checks the token
 * in the query before it sends anything. The notes and their count grow until stop() empties them.
 */
#include <Orq/Simulation/HubServer.h>

#include <Orq/Simulation/LocalHttpServer.h>
#include <Orq/Simulation/Service.h>
#include <Orq/Simulation/TokenIssuer.h>

#include "servicechild.h"

#include <QUrlQuery>

#include <climits>

namespace Orq {
namespace Simulation {

namespace {

// The hub's commands, links on both of its pages: one opens the main window's hub view, the other a
// page in the browser.
const char KHubLinks[] = R"(<a id="showhub" href="hub://showhublinks">Open Hub</a>
<a id="openurl" href="hub://openurl?url=https%3A%2F%2Fintranet.demo.quorvandel.example%2Fhub%2Fnews">News</a>)";

// The hub, as a view of the main window and beside a conversation: the program posts it a document
// saying whom the conversation is with. The page shows that person as text and keeps the last
// document in its title, where the program's tests read what it received.
const char KHubPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>hub ready</title>
<style>
  body { margin: 0; padding: 16px; background: #f4f6f9; color: #1d2733;
         font: 13px/1.4 "Segoe UI", "Noto Sans", "DejaVu Sans", sans-serif; }
  h1 { margin: 0 0 12px; font-size: 15px; font-weight: 600; color: #0f4c81; }
  .card { padding: 12px; border-radius: 6px; background: #ffffff; border: 1px solid #d8dee6; }
  .label { font-size: 11px; text-transform: uppercase; letter-spacing: .04em; color: #5b6878; }
  #person { margin-top: 4px; font-size: 16px; font-weight: 600; overflow-wrap: anywhere; }
  #address { color: #5b6878; overflow-wrap: anywhere; }
  .links { margin-top: 12px; display: flex; gap: 16px; }
  .links a { color: #0f4c81; font-weight: 600; }
</style></head>
<body><h1>Hub</h1>
<div class="card"><div class="label" id="context">No conversation</div>
<div id="person">Open a conversation with someone to see them here.</div><div id="address"></div></div>
<div class="links">)";
// A message that is not JSON leaves the page and its title as they were. The document
// {"type":"call","buddy_profile":{"name":"N","jid":"n@x"}} shows "Call with", N and n@x; a type
// missing from kinds shows "Conversation with".
const char KHubPageEnd[] = R"(</div>
<script>
  var kinds = { chat: 'Chat with', call: 'Call with', share: 'Sharing with' };
  window.addEventListener('message', function (e) {
    var d;
    try { d = JSON.parse(e.data); } catch (err) { return; }
    var buddy = d.buddy_profile || {};
    document.getElementById('context').textContent = kinds[d.type] || 'Conversation with';
    document.getElementById('person').textContent = buddy.name || '';
    document.getElementById('address').textContent = buddy.jid || '';
    document.title = e.data;
  });
</script></body></html>
)";

// The hub's banner above the main window's lists.
const char KHubBannerPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>hub banner</title>
<style>
  html, body { margin: 0; height: 100%; overflow: hidden; }
  body { display: flex; align-items: center; gap: 12px; padding: 0 12px; box-sizing: border-box;
         background: #0f4c81; color: #ffffff;
         font: 12px/1.3 "Segoe UI", "Noto Sans", "DejaVu Sans", sans-serif; }
  .text { flex: 1; min-width: 0; overflow: hidden; text-overflow: ellipsis; white-space: nowrap; }
  a { flex: none; color: #ffffff; font-weight: 600; }
</style></head>
<body><span class="text">Hub: your team's apps in one place</span>
)";
// Each page is kept in two halves so that answer() can put the same KHubLinks between them.
const char KHubBannerPageEnd[] = R"(
</body></html>
)";

const char KRefusedPage[] = "<!doctype html><html><head><meta charset=\"utf-8\"><title>not signed in</title></head>"
                            "<body>Not signed in</body></html>";

// answer() compares the whole path with these, so "/hub/" is not "/hub" and gets a 404.
const char KHubPath[] = "/hub";
const char KHubBannerPath[] = "/hub/banner";

} // namespace

// Nothing listens yet after construction; the handler runs only once an address has been asked
// for.
HubServer::HubServer(QObject* parent)
    : QObject(parent)
    , m_Http(new LocalHttpServer(
          QStringLiteral("The hub server"),
          [this](QTcpSocket* socket, const LocalHttpServer::Request& request) {
              answer(socket, request.method, request.target);
          },
          this))
{
}

HubServer* HubServer::of(Service* service)
{
    return serviceChild<HubServer>(service, [](Service* parent) { return new HubServer(parent); });
}

// The first call starts listening on a port the system picks, so an address from before stop() may
// not hold afterwards. The address carries no token: the caller adds hubLoginToken to the query,
// or answer() refuses with 401.
QUrl HubServer::pageUrl()
{
    return m_Http->url(QLatin1String(KHubPath));
}

QUrl HubServer::bannerUrl()
{
    return m_Http->url(QLatin1String(KHubBannerPath));
}

void HubServer::stop()
{
    m_Http->stop();
    m_Requests.clear();
    m_RequestCount = 0;
}

bool HubServer::isListening() const
{
    return m_Http->isListening();
}

int HubServer::openConnections() const
{
    return m_Http->openConnections();
}

// A request names only path and query, so a made-up host is put in front to let QUrl parse it.
// Full decoding turns a token sent as "a%2Bb" back into "a+b" before it is checked.
bool HubServer::signedIn(const QString& pathAndQuery)
{
    const QUrlQuery query(QUrl(QStringLiteral("http://hub") + pathAndQuery));
    return TokenIssuer::isValid(
        TokenIssuer::HubToken, query.queryItemValue(QStringLiteral("hubLoginToken"), QUrl::FullyDecoded));
}

void HubServer::answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& target)
{
    const QString pathAndQuery = QString::fromLatin1(target);
    // What a peer sends must not grow the program: a few of the latest, shortened, and a count.
    if (m_Requests.size() >= KKeptRequests)
        m_Requests.removeFirst();
    m_Requests << pathAndQuery.left(KKeptRequestChars);
    // Counts refused requests too, and stays at INT_MAX because a signed overflow is undefined.
    m_RequestCount = m_RequestCount < INT_MAX ? m_RequestCount + 1 : m_RequestCount;
    // The query is cut off here: "/hub?hubLoginToken=x" gives "/hub".
    const QString path = QUrl(QStringLiteral("http://hub") + pathAndQuery).path();
    const QByteArray page = path == QLatin1String(KHubPath) ? QByteArray(KHubPage) + KHubLinks + KHubPageEnd
        : path == QLatin1String(KHubBannerPath)             ? QByteArray(KHubBannerPage) + KHubLinks + KHubBannerPageEnd
                                                            : QByteArray();
    // An empty page stands for an unknown path. This test comes before the token's, so an unknown
    // path or another method gets 404 even with a valid token, and 401 is sent only for a page
    // that exists.
    if (method != "GET" || page.isEmpty())
        LocalHttpServer::reply(socket, 404, "text/plain; charset=utf-8", "Not found");
    else if (!signedIn(pathAndQuery))
        LocalHttpServer::reply(socket, 401, "text/html; charset=utf-8", KRefusedPage);
    else
        LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", page);
}

} // namespace Simulation
} // namespace Orq
