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
// Every user of the machine can reach its port, so a connection is served only when the socket at
// its other end belongs to the user the program runs as; any other is closed unread as it comes.
// What the user's own peers may cost the program is bounded too: the connections open at once,
// each request's size, the time to send it, and the connections taken in at each turn of the event
// loop. A connection carries one request, which the owner's handler answers, at once or later.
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

    // The user id owning the socket at the other end of a loopback connection; -1 when unknown.
    using PeerUidLookup = std::function<qint64(qintptr descriptor)>;

    struct Request
    {
        // The user id of the peer that sent it.
        qint64 peerUid = -1;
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
    // Connections of other users closed unread since the server was made.
    int strangersRefused() const { return m_StrangersRefused; }

    // The user id owning the peer's socket, as the kernel reports it (sock_diag, else /proc/net/tcp).
    static qint64 systemPeerUid(qintptr descriptor);
    // Driver: how every server finds a peer's user; an empty function restores systemPeerUid.
    static void setPeerUidLookup(PeerUidLookup lookup);

    // The whole answer; the connection closes once it is sent.
    static void reply(QTcpSocket* socket, int code, const QByteArray& type, const QByteArray& body,
        const QByteArray& extraHeaders = QByteArray());
    // The head of an answer whose body follows as it comes, for as long as the owner keeps the
    // connection; the request time no longer applies to it.
    void beginStream(QTcpSocket* socket, const QByteArray& type);

private:
    struct Connection
    {
        qint64 peerUid = -1;
        QByteArray buffer;
        bool answered = false;
        bool streaming = false;
    };

    bool admit(qintptr descriptor, qint64* peerUid);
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
    int m_Strangers = 0;
    int m_StrangersRefused = 0;
};

} // namespace Simulation
} // namespace Orq
