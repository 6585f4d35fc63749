#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

class QTcpSocket;
class QTimer;

namespace Orq {
namespace Simulation {

class LocalHttpServer;

// The provider's emergency-address verification service: a small web server on the loopback
// interface. A verification session (GET /session, Basic authentication) names the page where the
// user enters the address (/address) and the status stream (/status) that reports the result as
// JSON objects {"statusCode": n}: 2 while waiting, 0 verified, 1 cancelled on the page.
// The page's address carries a one-time code, not the session: the browser's command line and the
// address a user copies are seen by others, so the first load trades the code for a cookie that
// the form is posted with, and the code opens nothing afterwards.
// It serves one account at a time and runs only while that account is signed in. A wrong password
// and another account's right one get one answer, and each failed sign-in of a peer (a user id)
// makes its next answers wait longer.
class AddressVerification : public QObject
{
    Q_OBJECT
public:
    // The wait after a peer's first failed sign-in; it doubles with each further failure.
    static constexpr int KFirstPauseMs = 250;
    // Within the request time, so that a client that waits still hears its answer.
    static constexpr int KMaxPauseMs = 4000;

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
    int openConnections() const;
    // Driver: the wait after a first failed sign-in and the longest one (milliseconds).
    void setFailurePause(int firstMs, int maxMs);
    // The wait that the peer's last failed sign-in started; 0 when its last sign-in succeeded.
    int failurePause(qint64 peerUid) const;
    // At most this many verifications are open; a new one ends the oldest.
    static constexpr int KMaxVerifications = 8;
    // Verifications open now.
    int openVerifications() const { return m_Sessions.size(); }
    // Answers held back by a pause now.
    int heldAnswers() const;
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
        // The page's address carries it until the first load trades it for the cookie.
        QString code;
        QString cookie;
        int status = 2;
        Address address;
        QString error;
        QList<QPointer<QTcpSocket>> streams;
    };

    // A peer's failed sign-ins since its last success, and until when its requests wait.
    struct Throttle
    {
        int failures = 0;
        int pauseMs = 0;
        QDeadlineTimer until;
    };

    void handleRequest(QTcpSocket* socket, const QByteArray& method, const QUrl& target,
        const QHash<QByteArray, QByteArray>& headers, const QByteArray& body, qint64 peerUid);
    void answerSession(QTcpSocket* socket, const QHash<QByteArray, QByteArray>& headers, qint64 peerUid);
    void refuseSignIn(QTcpSocket* socket, Throttle& throttle);
    void holdBack(QTcpSocket* socket, qint64 ms, const std::function<void()>& then);
    void answerPage(QTcpSocket* socket, const QString& code, const QHash<QByteArray, QByteArray>& headers);
    void answerForm(QTcpSocket* socket, const QHash<QByteArray, QByteArray>& headers, const QByteArray& body);
    QHash<QString, Session>::iterator sessionOfCookie(const QHash<QByteArray, QByteArray>& headers);
    void openStream(QTcpSocket* socket, const QString& token);
    void finish(Session& session, int statusCode);
    void endStreams();
    QString page(const Session& session) const;

    std::function<QString(const QString&, const QString&)> m_Check;
    LocalHttpServer* m_Http;
    QTimer* m_StreamTimer;
    QHash<QString, Session> m_Sessions;
    // The sessions' tokens, oldest first.
    QStringList m_SessionOrder;
    QString m_ServedUser;
    QHash<QString, QString> m_Verified;
    QHash<qint64, Throttle> m_Throttles;
    QList<QPointer<QTcpSocket>> m_Held;
    int m_FirstPauseMs = KFirstPauseMs;
    int m_MaxPauseMs = KMaxPauseMs;
    int m_StatusRequests = 0;
};

} // namespace Simulation
} // namespace Orq
