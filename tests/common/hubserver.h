#pragma once

// A web server on this computer that stands in for the hub: it serves the hub page to a request that
// carries a hub login token the service issued, refuses any other, and remembers the addresses asked
// for.

#include <Orq/Simulation/TokenIssuer.h>

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace TestSupport {

// The hub page: it shows the type of the last document it received and keeps the document's text
// in its title, so that a test reads what the page got.
constexpr char KHubPage[] = "<!doctype html><html><head><meta charset=\"utf-8\"><title>hub ready</title></head>"
                            "<body style=\"font-family:sans-serif\"><h3>Hub</h3><p id=\"context\">waiting</p><script>"
                            "window.addEventListener('message', function (e) {"
                            "  var d = JSON.parse(e.data);"
                            "  document.getElementById('context').textContent = 'Context: ' + d.type + ' with '"
                            "    + d.buddy_profile.name;"
                            "  document.title = e.data;"
                            "});</script></body></html>";

constexpr char KRefusedPage[] = "<!doctype html><html><head><title>not signed in</title></head>"
                                "<body>Not signed in</body></html>";

class HubServer : public QTcpServer
{
public:
    QStringList requests;

    static bool signedIn(const QString& path)
    {
        const QUrlQuery query(QUrl(QStringLiteral("http://hub") + path));
        return Orq::Simulation::TokenIssuer::isValid(Orq::Simulation::TokenIssuer::HubToken,
            query.queryItemValue(QStringLiteral("hubLoginToken"), QUrl::FullyDecoded));
    }

    HubServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    const QList<QByteArray> words = request.left(request.indexOf('\r')).split(' ');
                    const QString path = words.size() > 1 ? QString::fromLatin1(words.at(1)) : QString();
                    requests << path;
                    const bool ok = signedIn(path);
                    const QByteArray body(ok ? KHubPage : KRefusedPage);
                    socket->write(QByteArray(ok ? "HTTP/1.1 200 OK" : "HTTP/1.1 401 Unauthorized")
                        + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
                        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
};

} // namespace TestSupport
