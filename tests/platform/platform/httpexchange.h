#pragma once

// One request to a local web server of the simulated provider, as a browser would send it.

#include <QByteArray>
#include <QTcpSocket>
#include <QTest>

namespace TestSupport {

// Sends the request on a connection of its own; what came back once the server closed it.
inline QByteArray httpExchange(quint16 port, const QByteArray& request, int timeoutMs = 5000)
{
    QTcpSocket socket;
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::readyRead, &socket, [&] { answer += socket.readAll(); });
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(timeoutMs))
        return QByteArray();
    socket.write(request);
    // An answer the server did not finish is none.
    if (!QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::UnconnectedState; }, timeoutMs))
        return QByteArray();
    return answer;
}

} // namespace TestSupport
