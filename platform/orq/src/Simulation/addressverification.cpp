/*
 * Plays an emergency address verification service over a local HTTP server. A client signs in at
 * /session with Basic credentials and receives two addresses: a page for the browser, opened by a
 * one-time code and then by a cookie, and a status stream named by a token. The form posted to
 * /address verifies or cancels, and finish sends the result down the waiting streams. A session's
 * status is 2 while open, 0 once verified and 1 when cancelled; endVerifications can set another
 * final code. Failed sign-ins are answered after growing pauses, kept per peer uid.
 */
#include <Orq/Simulation/AddressVerification.h>

#include <Orq/Simulation/LocalHttpServer.h>

#include "orqlog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace Orq {
namespace Simulation {

namespace {

const int KDefaultStreamMs = 20000;

QString newToken()
{
    // Two 64-bit random numbers in hex, up to 32 digits. Leading zeros are not padded, so the
    // length varies.
    return QString::number(QRandomGenerator::global()->generate64(), 16)
        + QString::number(QRandomGenerator::global()->generate64(), 16);
}

QByteArray statusObject(int code)
{
    // One compact object per line, such as {"statusCode":2}, so that a reader of the stream can
    // split it at the newlines.
    return QJsonDocument(QJsonObject{{QStringLiteral("statusCode"), code}}).toJson(QJsonDocument::Compact) + '\n';
}

QString formValue(const QUrlQuery& form, const char* key)
{
    // A missing field comes back as an empty string, just like one left blank or filled with
    // spaces.
    return form.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).trimmed();
}

const char KCookieName[] = "verification";

// The value of the named cookie in the request; empty when it has none.
QString cookieValue(const QHash<QByteArray, QByteArray>& headers, const QByteArray& name)
{
    for (const QByteArray& pair : headers.value("cookie").split(';')) {
        // Only the first "=" separates name and value, so a value may contain more of them. For
        // "a=1; verification=xyz" the second piece starts with a space, which trimmed() takes off
        // before the comparison.
        const int equals = pair.indexOf('=');
        if (equals > 0 && pair.left(equals).trimmed() == name)
            return QString::fromLatin1(pair.mid(equals + 1).trimmed());
    }
    return QString();
}

} // namespace

// The check takes a user name and a password and returns the account's name, or an empty string if
// they are wrong.
AddressVerification::AddressVerification(std::function<QString(const QString&, const QString&)> check, QObject* parent)
    : QObject(parent)
    , m_Check(std::move(check))
    , m_Http(new LocalHttpServer(
          QStringLiteral("The address verification service"),
          [this](QTcpSocket* socket, const LocalHttpServer::Request& request) {
              handleRequest(socket, request.method, request.url(), request.headers, request.body, request.peerUid);
          },
          this))
    , m_StreamTimer(new QTimer(this))
{
    m_StreamTimer->setInterval(KDefaultStreamMs);
    connect(m_StreamTimer, &QTimer::timeout, this, &AddressVerification::endStreams);
}

AddressVerification::~AddressVerification() = default;

QUrl AddressVerification::sessionUrl(const QString& userName)
{
    // Sign-ins are accepted for m_ServedUser alone, so this must run before a client can get a
    // verification. The same name again keeps the open ones.
    if (m_ServedUser != userName) {
        // Another account's open verifications are not this one's business.
        stop();
        m_ServedUser = userName;
    }
    return m_Http->url(QStringLiteral("/session"));
}

// Forgets the open verifications and the served user. The verified addresses and the sign-in
// pauses stay, so stopping does not shorten a pause.
void AddressVerification::stop()
{
    m_Http->stop();
    m_StreamTimer->stop();
    m_Sessions.clear();
    m_SessionOrder.clear();
    m_ServedUser.clear();
}

bool AddressVerification::isListening() const
{
    return m_Http->isListening();
}

void AddressVerification::setRequestTimeout(int ms)
{
    m_Http->setRequestTimeout(ms);
}

int AddressVerification::openConnections() const
{
    return m_Http->openConnections();
}

void AddressVerification::setFailurePause(int firstMs, int maxMs)
{
    // Keeps the first pause at 1 ms or more and the maximum no lower than the first: (0, 0)
    // becomes 1 and 1.
    m_FirstPauseMs = qMax(1, firstMs);
    m_MaxPauseMs = qMax(m_FirstPauseMs, maxMs);
}

int AddressVerification::failurePause(qint64 peerUid) const
{
    // value() does not add an entry for a peer that has none, unlike the operator used in
    // answerSession.
    return m_Throttles.value(peerUid).pauseMs;
}

int AddressVerification::heldAnswers() const
{
    // Sockets that were deleted or have disconnected may still be in the list, so they are left
    // out of the count.
    return int(std::count_if(m_Held.cbegin(), m_Held.cend(), [](const QPointer<QTcpSocket>& socket) {
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void AddressVerification::setStreamDuration(int ms)
{
    // A running timer is started anew, so streams already open get the full new duration from now
    // on.
    m_StreamTimer->setInterval(qMax(1, ms));
    if (m_StreamTimer->isActive())
        m_StreamTimer->start();
}

void AddressVerification::endVerifications(int statusCode)
{
    for (Session& session : m_Sessions) {
        // Sessions that have already ended keep their result.
        if (session.status == 2)
            finish(session, statusCode);
    }
}

int AddressVerification::openStatusStreams() const
{
    int open = 0;
    for (const Session& session : m_Sessions) {
        for (const QPointer<QTcpSocket>& stream : session.streams)
            open += stream && stream->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    }
    return open;
}

// Returns the first problem found, as text for the user, or an empty string when the address is
// accepted. It expects trimmed fields, since a street of spaces would not count as empty.
QString AddressVerification::refusalReason(const Address& address)
{
    if (address.street.isEmpty())
        return tr("Enter the street and house number.");
    if (!address.street.contains(QRegularExpression(QStringLiteral("\\d"))))
        return tr("The street address needs a house number.");
    if (address.city.isEmpty())
        return tr("Enter the city.");
    static const QRegularExpression postcode(QStringLiteral("^\\d{5}$"));
    if (!postcode.match(address.postcode).hasMatch())
        return tr("The postcode must have five digits.");
    return QString();
}

void AddressVerification::handleRequest(QTcpSocket* socket, const QByteArray& method, const QUrl& target,
    const QHash<QByteArray, QByteArray>& headers, const QByteArray& body, qint64 peerUid)
{
    // The path is compared without its query. A known path with another method ends in the same
    // 404 as an unknown path.
    const QUrlQuery query(target);
    const QString path = target.path();
    if (method == "GET" && path == QLatin1String("/session"))
        answerSession(socket, headers, peerUid);
    else if (method == "GET" && path == QLatin1String("/address"))
        answerPage(socket, query.queryItemValue(QStringLiteral("code")), headers);
    else if (method == "POST" && path == QLatin1String("/address"))
        answerForm(socket, headers, body);
    else if (method == "GET" && path == QLatin1String("/status"))
        openStream(socket, query.queryItemValue(QStringLiteral("session")));
    else
        LocalHttpServer::reply(socket, 404, "text/plain", "Not found");
}

void AddressVerification::answerSession(
    QTcpSocket* socket, const QHash<QByteArray, QByteArray>& headers, qint64 peerUid)
{
    // A reference into m_Throttles, which adds an entry for a new peer. It must not be used after
    // the remove() further down.
    Throttle& throttle = m_Throttles[peerUid];
    // Guesses sent side by side wait their turn too.
    const qint64 wait = throttle.until.remainingTime();
    if (wait > 0) {
        // The headers are copied into the callback, as the request is gone by then. The whole
        // check runs again after the wait, so a failure in the meantime makes this request wait
        // once more.
        holdBack(socket, wait, [this, socket, headers, peerUid] { answerSession(socket, headers, peerUid); });
        return;
    }
    const QByteArray authorization = headers.value("authorization");
    // Without a Basic header the credentials are empty, no colon is found, and the sign-in is
    // refused without calling the check.
    const QByteArray credentials
        = authorization.startsWith("Basic ") ? QByteArray::fromBase64(authorization.mid(6)) : QByteArray();
    // The first colon ends the name, so a password may contain colons: "user:a:b" gives "user" and
    // "a:b".
    const int colon = credentials.indexOf(':');
    const QString userName = colon < 0
        ? QString()
        : m_Check(QString::fromUtf8(credentials.left(colon)), QString::fromUtf8(credentials.mid(colon + 1)));
    // Another account's right password still verifies nobody's address here, and is answered as a
    // wrong one: a different answer would tell a guesser that it is right.
    if (userName.isEmpty() || userName != m_ServedUser) {
        refuseSignIn(socket, throttle);
        return;
    }
    // A right sign-in wipes the peer's failures, and the next wrong one starts again at the first
    // pause.
    m_Throttles.remove(peerUid);
    const QString token = newToken();
    Session session;
    session.userName = userName;
    session.code = newToken();
    // The last verified address, stored as three lines, fills the form in advance. value() gives
    // empty strings when the user has none.
    const QStringList verified = m_Verified.value(userName).split(QLatin1Char('\n'));
    session.address = Address{verified.value(0), verified.value(1), verified.value(2)};
    m_Sessions.insert(token, session);
    m_SessionOrder << token;
    // m_SessionOrder keeps the order of creation, which the hash does not. The oldest session goes
    // first, and its streams are closed without a final status.
    while (m_SessionOrder.size() > KMaxVerifications) {
        Session oldest = m_Sessions.take(m_SessionOrder.takeFirst());
        for (const QPointer<QTcpSocket>& stream : qAsConst(oldest.streams)) {
            if (stream)
                stream->disconnectFromHost();
        }
    }

    // The code and the token are separate values: the page address does not give access to the
    // status stream, nor the other way round.
    const QJsonObject answer{
        {QStringLiteral("redirect_url"), m_Http->url(QStringLiteral("/address?code=") + session.code).toString()},
        {QStringLiteral("status_url"), m_Http->url(QStringLiteral("/status?session=") + token).toString()},
        {QStringLiteral("token"), token}};
    LocalHttpServer::reply(socket, 200, "application/json", QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void AddressVerification::refuseSignIn(QTcpSocket* socket, Throttle& throttle)
{
    ++throttle.failures;
    // Doubles with each failure: a first pause of 500 and a maximum of 8000 give 500, 1000, 2000,
    // 4000, 8000 and then 8000 again. The shift stops at 30, so even the largest int stays below
    // 2^61 and cannot overflow a qint64.
    throttle.pauseMs = int(qMin(qint64(m_MaxPauseMs), qint64(m_FirstPauseMs) << qMin(throttle.failures - 1, 30)));
    // Set before the answer is held back, so other requests from this peer find the deadline
    // running.
    throttle.until = QDeadlineTimer(throttle.pauseMs, Qt::PreciseTimer);
    ORQ_LOG(3) << "Address verification sign-in refused; the next answer waits " << throttle.pauseMs << " ms";
    // Captures the socket but not throttle, whose entry may have been removed when the timer
    // fires.
    holdBack(socket, throttle.pauseMs, [socket] {
        LocalHttpServer::reply(
            socket, 401, "text/plain", "Unauthorized", "WWW-Authenticate: Basic realm=\"Emergency address\"\r\n");
    });
}

void AddressVerification::holdBack(QTcpSocket* socket, qint64 ms, const std::function<void()>& then)
{
    // Entries of deleted sockets have turned null. Their timers were dropped with them, so this is
    // where they leave the list.
    m_Held.removeAll(QPointer<QTcpSocket>());
    m_Held << socket;
    // A timer, not a wait: the program and the other connections go on meanwhile.
    QTimer::singleShot(int(ms), Qt::PreciseTimer, socket, [this, socket, then] {
        // Removed before the callback runs, because answerSession may hold the same socket back
        // again.
        m_Held.removeOne(socket);
        if (socket->state() == QAbstractSocket::ConnectedState)
            then();
    });
}

QHash<QString, AddressVerification::Session>::iterator AddressVerification::sessionOfCookie(
    const QHash<QByteArray, QByteArray>& headers)
{
    const QString cookie = cookieValue(headers, KCookieName);
    // A session whose page has not been opened has an empty cookie, so an empty value would match
    // it by mistake.
    if (cookie.isEmpty())
        return m_Sessions.end();
    return std::find_if(
        m_Sessions.begin(), m_Sessions.end(), [&cookie](const Session& session) { return session.cookie == cookie; });
}

void AddressVerification::answerPage(
    QTcpSocket* socket, const QString& code, const QHash<QByteArray, QByteArray>& headers)
{
    // Spent codes are empty, so a request without a code must not be searched for: it would find a
    // session whose page is already taken.
    auto session = code.isEmpty() ? m_Sessions.end()
                                  : std::find_if(m_Sessions.begin(), m_Sessions.end(),
                                      [&code](const Session& each) { return each.code == code; });
    if (session != m_Sessions.end()) {
        // The first load takes the code; whoever saw the address later finds it spent.
        session->code.clear();
        session->cookie = newToken();
        // HttpOnly hides the cookie from scripts, and SameSite=Strict keeps browsers from sending
        // it with requests that come from other sites.
        const QByteArray setCookie = QByteArray("Set-Cookie: ") + KCookieName + '=' + session->cookie.toLatin1()
            + "; Path=/address; HttpOnly; SameSite=Strict\r\n";
        LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", page(*session).toUtf8(), setCookie);
        return;
    }
    // The browser that took the code may load the page again.
    session = sessionOfCookie(headers);
    if (session == m_Sessions.end()) {
        LocalHttpServer::reply(socket, 404, "text/plain", "No such verification");
        return;
    }
    LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", page(*session).toUtf8());
}

void AddressVerification::answerForm(
    QTcpSocket* socket, const QHash<QByteArray, QByteArray>& headers, const QByteArray& body)
{
    // The cookie alone names the verification, so a form posted without it gets a 404.
    auto session = sessionOfCookie(headers);
    if (session == m_Sessions.end()) {
        LocalHttpServer::reply(socket, 404, "text/plain", "No such verification");
        return;
    }
    // Browsers send spaces in forms as "+".
    QByteArray decoded = body;
    // Must come before percent decoding. "Main+St+5%2B" becomes "Main St 5%2B" here and "Main St
    // 5+" in formValue; in the other order the typed plus would be lost.
    decoded.replace('+', ' ');
    const QUrlQuery form(QString::fromLatin1(decoded));
    // A form sent again after the end changes nothing; the page simply shows the result.
    if (session->status == 2) {
        if (!formValue(form, "cancel").isEmpty()) {
            finish(*session, 1);
        } else {
            // Stored even when it is refused, so the page shows the entries again next to the
            // error.
            session->address = Address{formValue(form, "street"), formValue(form, "city"), formValue(form, "postcode")};
            session->error = refusalReason(session->address);
            ORQ_LOG(2) << "Emergency address of " << session->userName
                       << (session->error.isEmpty() ? " verified" : " refused: ") << session->error;
            if (session->error.isEmpty()) {
                // Kept by user name in the three-line form that answerSession splits at the next
                // sign-in.
                m_Verified.insert(session->userName,
                    session->address.street + QLatin1Char('\n') + session->address.city + QLatin1Char('\n')
                        + session->address.postcode);
                finish(*session, 0);
            }
        }
    }
    LocalHttpServer::reply(socket, 200, "text/html; charset=utf-8", page(*session).toUtf8());
}

void AddressVerification::openStream(QTcpSocket* socket, const QString& token)
{
    // Counts every request for a stream, also those with an unknown token.
    ++m_StatusRequests;
    auto session = m_Sessions.find(token);
    if (session == m_Sessions.end()) {
        LocalHttpServer::reply(socket, 404, "text/plain", "No such verification");
        return;
    }
    m_Http->beginStream(socket, "application/json");
    // The present status goes out at once, so a client that asks after the end still learns the
    // result before the stream closes.
    socket->write(statusObject(session->status));
    if (session->status != 2) {
        socket->disconnectFromHost();
        return;
    }
    session->streams << socket;
    // One timer serves all the streams and is not restarted for a new one. With 20000 ms, a stream
    // opened 15000 ms after the first is closed after 5000.
    if (!m_StreamTimer->isActive())
        m_StreamTimer->start();
}

void AddressVerification::finish(Session& session, int statusCode)
{
    session.status = statusCode;
    for (const QPointer<QTcpSocket>& stream : qAsConst(session.streams)) {
        if (stream) {
            stream->write(statusObject(statusCode));
            // disconnectFromHost() closes the socket only after pending data is written, so the
            // last status line still goes out.
            stream->disconnectFromHost();
        }
    }
    session.streams.clear();
}

void AddressVerification::endStreams()
{
    // Runs once per period; the next openStream starts the timer again. The sessions stay open, so
    // a client can ask for a new stream with the same token.
    m_StreamTimer->stop();
    for (Session& session : m_Sessions) {
        for (const QPointer<QTcpSocket>& stream : qAsConst(session.streams)) {
            if (stream)
                stream->disconnectFromHost();
        }
        session.streams.clear();
    }
}

QString AddressVerification::page(const Session& session) const
{
    // The arguments are filled in together, so a "%1" typed by the user stays as typed. The name
    // is not escaped, as the callers below pass only fixed words.
    const auto field = [](const QString& name, const QString& label, const QString& value) {
        return QStringLiteral("<p><label>%1<br><input name=\"%2\" value=\"%3\" size=\"40\"></label></p>")
            .arg(label.toHtmlEscaped(), name, value.toHtmlEscaped());
    };
    QString content;
    if (session.status == 0) {
        content
            = QStringLiteral("<p id=\"result\">%1</p>")
                  .arg(
                      tr("Your emergency address has been verified. You can return to the softphone.").toHtmlEscaped());
    } else if (session.status != 2) {
        content = QStringLiteral("<p id=\"result\">%1</p>").arg(tr("The verification has ended.").toHtmlEscaped());
    } else {
        // The error comes from refusalReason for the last form sent.
        if (!session.error.isEmpty())
            content += QStringLiteral("<p id=\"error\" style=\"color:#b00020\">%1</p>")
                           .arg(tr("The address could not be verified: %1").arg(session.error).toHtmlEscaped());
        content += QStringLiteral("<form method=\"post\" action=\"/address\">");
        content += field(QStringLiteral("street"), tr("Street and house number"), session.address.street);
        content += field(QStringLiteral("city"), tr("City"), session.address.city);
        content += field(QStringLiteral("postcode"), tr("Postcode"), session.address.postcode);
        // Browsers send the name of the button that was pressed, so "cancel" reaches answerForm
        // only from the second one.
        content += QStringLiteral("<p><button type=\"submit\">%1</button> "
                                  "<button type=\"submit\" name=\"cancel\" value=\"1\">%2</button></p></form>")
                       .arg(tr("Verify address").toHtmlEscaped(), tr("Cancel").toHtmlEscaped());
    }
    // The content is finished HTML with its texts already escaped, so it goes in as it is.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;max-width:36em;margin:2em auto\"><h1>%1</h1>%2"
                          "</body></html>")
        .arg(tr("Emergency Address").toHtmlEscaped(), content);
}

} // namespace Simulation
} // namespace Orq
