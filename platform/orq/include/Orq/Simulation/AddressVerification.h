#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace Orq {
namespace Simulation {

// The provider's emergency-address verification service: a small web server on the loopback
// interface. A verification session (GET /session, Basic authentication) names the page where the
// user enters the address (/address) and the status stream (/status) that reports the result as
// JSON objects {"statusCode": n}: 2 while waiting, 0 verified, 1 cancelled on the page.
// It serves one account at a time and runs only while that account is signed in. Another local user
// can reach the port, so connections, each request's size and the time to send it are bounded.
class AddressVerification : public QObject
{
    Q_OBJECT
public:
    // At most this many connections are open at once; more are closed as they come.
    static constexpr int KMaxConnections = 16;
    // Requests (head and body) larger than this are refused.
    static constexpr int KMaxRequestBytes = 16 * 1024;
    // A connection whose request is not complete after this long is closed.
    static constexpr int KDefaultRequestTimeoutMs = 5000;

    // check gives the account a user name and password sign in to, or an empty text when none.
    AddressVerification(std::function<QString(const QString&, const QString&)> check, QObject* parent = nullptr);
    ~AddressVerification() override;

    // The address of the verification-session request for the account; the server listens from
    // the first call and answers only that account's user and password.
    QUrl sessionUrl(const QString& userName);
    // Closes the port and every connection and forgets the open verifications (at sign-out).
    void stop();
    bool isListening() const;
    // Driver: the time a connection has to send its whole request (milliseconds).
    void setRequestTimeout(int ms);
    // Connections open now, status streams included.
    int openConnections() const { return m_Connections.size(); }
    // The address the service last verified for the user; empty when none.
    QString verifiedAddress(const QString& userName) const { return m_Verified.value(userName); }
    // Driver: status streams end without a final status after this many milliseconds.
    void setStreamDuration(int ms);
    // Driver: ends every open verification with the status code (1, 3, 5 and 30 are failures).
    void endVerifications(int statusCode);
    // Sessions whose status stream is open now.
    int openStatusStreams() const;
    // Requests the server has answered, for tests that count renewals.
    int statusRequests() const { return m_StatusRequests; }

    // The fields of the address form and the service's rule for them; empty when acceptable.
    struct Address
    {
        QString street;
        QString city;
        QString postcode;
    };
    static QString refusalReason(const Address& address);

private:
    struct Session
    {
        QString userName;
        int status = 2;
        Address address;
        QString error;
        QList<QPointer<QTcpSocket>> streams;
    };

    // What a connection has sent so far; answered once its request is complete.
    struct Connection
    {
        QByteArray buffer;
        bool answered = false;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void onRequestTimeout(QTcpSocket* socket);
    void forget(QTcpSocket* socket);
    bool isStream(const QTcpSocket* socket) const;
    void handleRequest(QTcpSocket* socket, const QByteArray& method, const QUrl& target,
        const QHash<QByteArray, QByteArray>& headers, const QByteArray& body);
    void answerSession(QTcpSocket* socket, const QHash<QByteArray, QByteArray>& headers);
    void answerPage(QTcpSocket* socket, const QString& token);
    void answerForm(QTcpSocket* socket, const QByteArray& body);
    void openStream(QTcpSocket* socket, const QString& token);
    void finish(Session& session, int statusCode);
    void endStreams();
    QString page(const QString& token, const Session& session) const;
    static void reply(QTcpSocket* socket, int code, const QByteArray& type, const QByteArray& body,
        const QByteArray& extraHeaders = QByteArray());

    std::function<QString(const QString&, const QString&)> m_Check;
    QTcpServer* m_Server;
    QTimer* m_StreamTimer;
    QHash<QString, Session> m_Sessions;
    QHash<QTcpSocket*, Connection> m_Connections;
    QString m_ServedUser;
    int m_RequestTimeoutMs = KDefaultRequestTimeoutMs;
    QHash<QString, QString> m_Verified;
    int m_StatusRequests = 0;
};

} // namespace Simulation
} // namespace Orq
