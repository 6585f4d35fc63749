#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace Orq {
namespace Simulation {

// The web server under each of the simulated provider's local pages, on the loopback interface.
// Every user of the machine can reach its port, so what a peer may cost the program is bounded:
// the connections open at once, each request's size, the time to send it, and the connections
// taken in at each turn of the event loop. A connection carries one request, which the owner's
// handler answers, at once or later.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    // At most this many connections are open at once; more are closed as they come.
    static constexpr int KMaxConnections = 16;
    // Requests (head and body) larger than this are refused.
    static constexpr int KMaxRequestBytes = 16 * 1024;
    // A connection that has not sent its whole request, or has not read its answer, after this long
    // is closed.
    static constexpr int KDefaultRequestTimeoutMs = 5000;

    struct Request
    {
        QByteArray method;
        // As sent: the path and query.
        QByteArray target;
        // Names in lower case.
        QHash<QByteArray, QByteArray> headers;
        QByteArray body;

        QUrl url() const;
    };
    using Handler = std::function<void(QTcpSocket* socket, const Request& request)>;

    // name starts the server's log lines ("The hub server").
    LocalHttpServer(const QString& name, Handler handler, QObject* parent);

    // The address of the path on this server; the server listens from the first call.
    QUrl url(const QString& pathAndQuery);
    // Closes the port and every connection (at sign-out).
    void stop();
    bool isListening() const;
    // Driver: the time a connection has to send its whole request (milliseconds).
    void setRequestTimeout(int ms);
    // Connections open now.
    int openConnections() const { return m_Connections.size(); }

    // The whole answer; the connection closes once it is sent.
    static void reply(QTcpSocket* socket, int code, const QByteArray& type, const QByteArray& body,
        const QByteArray& extraHeaders = QByteArray());
    // The head of an answer whose body follows as it comes, for as long as the owner keeps the
    // connection; the request time no longer applies to it.
    void beginStream(QTcpSocket* socket, const QByteArray& type);

private:
    struct Connection
    {
        QByteArray buffer;
        bool answered = false;
        bool streaming = false;
    };

    void onNewConnection();
    void takeIn();
    void onReadyRead(QTcpSocket* socket);
    void onRequestTimeout(QTcpSocket* socket);
    void forget(QTcpSocket* socket);
    void refuse(QTcpSocket* socket, int code);
    void noteDropped(int& count);
    void logDropped();

    QString m_Name;
    Handler m_Handler;
    QTcpServer* m_Server;
    QTimer* m_DropLog;
    QHash<QTcpSocket*, Connection> m_Connections;
    int m_RequestTimeoutMs = KDefaultRequestTimeoutMs;
    bool m_TakeInQueued = false;
    int m_Refused = 0;
    int m_TimedOut = 0;
};

} // namespace Simulation
} // namespace Orq
