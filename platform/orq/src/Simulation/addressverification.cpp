#include <Orq/Simulation/AddressVerification.h>

#include "orqlog.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace Orq {
namespace Simulation {

namespace {

const int KDefaultStreamMs = 20000;

QString newToken()
{
    return QString::number(QRandomGenerator::global()->generate64(), 16)
        + QString::number(QRandomGenerator::global()->generate64(), 16);
}

QByteArray statusObject(int code)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("statusCode"), code}}).toJson(QJsonDocument::Compact) + '\n';
}

QString formValue(const QUrlQuery& form, const char* key)
{
    return form.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded).trimmed();
}

} // namespace

AddressVerification::AddressVerification(std::function<QString(const QString&, const QString&)> check, QObject* parent)
    : QObject(parent)
    , m_Check(std::move(check))
    , m_Server(new QTcpServer(this))
    , m_StreamTimer(new QTimer(this))
{
    connect(m_Server, &QTcpServer::newConnection, this, &AddressVerification::onNewConnection);
    m_StreamTimer->setInterval(KDefaultStreamMs);
    connect(m_StreamTimer, &QTimer::timeout, this, &AddressVerification::endStreams);
}

AddressVerification::~AddressVerification() = default;

QUrl AddressVerification::sessionUrl(const QString& userName)
{
    if (m_ServedUser != userName) {
        // Another account's open verifications are not this one's business.
        stop();
        m_ServedUser = userName;
    }
    if (!m_Server->isListening() && !m_Server->listen(QHostAddress::LocalHost))
        ORQ_LOG(4) << "The address verification service cannot listen: " << m_Server->errorString();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/session").arg(m_Server->serverPort()));
}

void AddressVerification::stop()
{
    m_Server->close();
    m_StreamTimer->stop();
    m_Sessions.clear();
    m_ServedUser.clear();
    // abort() reports the disconnection at once, which forgets the socket.
    const QList<QTcpSocket*> sockets = m_Connections.keys();
    for (QTcpSocket* socket : sockets)
        socket->abort();
    m_Connections.clear();
}

bool AddressVerification::isListening() const
{
    return m_Server->isListening();
}

void AddressVerification::setRequestTimeout(int ms)
{
    m_RequestTimeoutMs = qMax(1, ms);
}

void AddressVerification::setStreamDuration(int ms)
{
    m_StreamTimer->setInterval(qMax(1, ms));
    if (m_StreamTimer->isActive())
        m_StreamTimer->start();
}

void AddressVerification::endVerifications(int statusCode)
{
    for (Session& session : m_Sessions) {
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

void AddressVerification::onNewConnection()
{
    while (QTcpSocket* socket = m_Server->nextPendingConnection()) {
        if (m_Connections.size() >= KMaxConnections) {
            // Each connection holds a descriptor the program needs for its own sockets and files.
            ORQ_LOG(3) << "The address verification service has " << m_Connections.size()
                       << " open connections; closing a new one";
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Qt reads no further than this ahead of the request's parser.
        socket->setReadBufferSize(KMaxRequestBytes + 1);
        m_Connections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { forget(socket); });
        QTimer::singleShot(m_RequestTimeoutMs, socket, [this, socket] { onRequestTimeout(socket); });
    }
}

void AddressVerification::forget(QTcpSocket* socket)
{
    m_Connections.remove(socket);
    socket->deleteLater();
}

bool AddressVerification::isStream(const QTcpSocket* socket) const
{
    for (const Session& session : m_Sessions) {
        for (const QPointer<QTcpSocket>& stream : session.streams) {
            if (stream == socket)
                return true;
        }
    }
    return false;
}

void AddressVerification::onRequestTimeout(QTcpSocket* socket)
{
    // A status stream has its own end; anything else has had its time, answered or not (a client
    // that never reads its answer holds the connection as well as one that never sends).
    if (!m_Connections.contains(socket) || isStream(socket))
        return;
    if (!m_Connections.value(socket).answered)
        ORQ_LOG(3) << "Address verification request not complete in " << m_RequestTimeoutMs << " ms; closing";
    socket->abort();
}

void AddressVerification::onReadyRead(QTcpSocket* socket)
{
    auto connection = m_Connections.find(socket);
    if (connection == m_Connections.end() || connection->answered) {
        // One request per connection; whatever follows it is dropped.
        socket->readAll();
        return;
    }
    QByteArray& buffer = connection->buffer;
    buffer += socket->read(KMaxRequestBytes + 1 - buffer.size());
    if (buffer.size() > KMaxRequestBytes) {
        connection->answered = true;
        buffer.clear();
        // Unread data would make the close a reset that may lose the answer.
        socket->readAll();
        reply(socket, 413, "text/plain", "Request too large");
        return;
    }
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QHash<QByteArray, QByteArray> headers;
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    bool lengthRead = true;
    const QByteArray lengthHeader = headers.value("content-length");
    const int length = lengthHeader.isEmpty() ? 0 : lengthHeader.toInt(&lengthRead);
    if (!lengthRead || length < 0 || headerEnd + 4 + qint64(length) > KMaxRequestBytes) {
        connection->answered = true;
        buffer.clear();
        if (lengthRead && length > 0)
            reply(socket, 413, "text/plain", "Request too large");
        else
            reply(socket, 400, "text/plain", "Bad request");
        return;
    }
    const QByteArray body = buffer.mid(headerEnd + 4);
    if (body.size() < length)
        return;
    connection->answered = true;
    buffer.clear();
    if (requestLine.size() != 3) {
        reply(socket, 400, "text/plain", "Bad request");
        return;
    }
    handleRequest(socket, requestLine.at(0), QUrl(QString::fromLatin1(requestLine.at(1))), headers, body.left(length));
}

void AddressVerification::handleRequest(QTcpSocket* socket, const QByteArray& method, const QUrl& target,
    const QHash<QByteArray, QByteArray>& headers, const QByteArray& body)
{
    const QString token = QUrlQuery(target).queryItemValue(QStringLiteral("session"));
    const QString path = target.path();
    if (method == "GET" && path == QLatin1String("/session"))
        answerSession(socket, headers);
    else if (method == "GET" && path == QLatin1String("/address"))
        answerPage(socket, token);
    else if (method == "POST" && path == QLatin1String("/address"))
        answerForm(socket, body);
    else if (method == "GET" && path == QLatin1String("/status"))
        openStream(socket, token);
    else
        reply(socket, 404, "text/plain", "Not found");
}

void AddressVerification::answerSession(QTcpSocket* socket, const QHash<QByteArray, QByteArray>& headers)
{
    const QByteArray authorization = headers.value("authorization");
    const QByteArray credentials
        = authorization.startsWith("Basic ") ? QByteArray::fromBase64(authorization.mid(6)) : QByteArray();
    const int colon = credentials.indexOf(':');
    const QString userName = colon < 0
        ? QString()
        : m_Check(QString::fromUtf8(credentials.left(colon)), QString::fromUtf8(credentials.mid(colon + 1)));
    if (userName.isEmpty()) {
        reply(socket, 401, "text/plain", "Unauthorized", "WWW-Authenticate: Basic realm=\"Emergency address\"\r\n");
        return;
    }
    // Another account's right password still verifies nobody's address here.
    if (userName != m_ServedUser) {
        ORQ_LOG(3) << "Address verification refused for " << userName << ": not the signed-in account";
        reply(socket, 403, "text/plain", "Forbidden");
        return;
    }
    const QString token = newToken();
    Session session;
    session.userName = userName;
    const QStringList verified = m_Verified.value(userName).split(QLatin1Char('\n'));
    session.address = Address{verified.value(0), verified.value(1), verified.value(2)};
    m_Sessions.insert(token, session);

    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(m_Server->serverPort());
    const QJsonObject answer{{QStringLiteral("redirect_url"), base + QStringLiteral("/address?session=") + token},
        {QStringLiteral("status_url"), base + QStringLiteral("/status?session=") + token},
        {QStringLiteral("token"), token}};
    reply(socket, 200, "application/json", QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void AddressVerification::answerPage(QTcpSocket* socket, const QString& token)
{
    const auto session = m_Sessions.constFind(token);
    if (session == m_Sessions.constEnd()) {
        reply(socket, 404, "text/plain", "No such verification");
        return;
    }
    reply(socket, 200, "text/html; charset=utf-8", page(token, *session).toUtf8());
}

void AddressVerification::answerForm(QTcpSocket* socket, const QByteArray& body)
{
    // Browsers send spaces in forms as "+".
    QByteArray decoded = body;
    decoded.replace('+', ' ');
    const QUrlQuery form(QString::fromLatin1(decoded));
    const QString token = formValue(form, "session");
    auto session = m_Sessions.find(token);
    if (session == m_Sessions.end()) {
        reply(socket, 404, "text/plain", "No such verification");
        return;
    }
    if (session->status == 2) {
        if (!formValue(form, "cancel").isEmpty()) {
            finish(*session, 1);
        } else {
            session->address = Address{formValue(form, "street"), formValue(form, "city"), formValue(form, "postcode")};
            session->error = refusalReason(session->address);
            ORQ_LOG(2) << "Emergency address of " << session->userName
                       << (session->error.isEmpty() ? " verified" : " refused: ") << session->error;
            if (session->error.isEmpty()) {
                m_Verified.insert(session->userName,
                    session->address.street + QLatin1Char('\n') + session->address.city + QLatin1Char('\n')
                        + session->address.postcode);
                finish(*session, 0);
            }
        }
    }
    reply(socket, 200, "text/html; charset=utf-8", page(token, *session).toUtf8());
}

void AddressVerification::openStream(QTcpSocket* socket, const QString& token)
{
    ++m_StatusRequests;
    auto session = m_Sessions.find(token);
    if (session == m_Sessions.end()) {
        reply(socket, 404, "text/plain", "No such verification");
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nCache-Control: no-store\r\n"
                  "Connection: close\r\n\r\n");
    socket->write(statusObject(session->status));
    if (session->status != 2) {
        socket->disconnectFromHost();
        return;
    }
    session->streams << socket;
    if (!m_StreamTimer->isActive())
        m_StreamTimer->start();
}

void AddressVerification::finish(Session& session, int statusCode)
{
    session.status = statusCode;
    for (const QPointer<QTcpSocket>& stream : qAsConst(session.streams)) {
        if (stream) {
            stream->write(statusObject(statusCode));
            stream->disconnectFromHost();
        }
    }
    session.streams.clear();
}

void AddressVerification::endStreams()
{
    m_StreamTimer->stop();
    for (Session& session : m_Sessions) {
        for (const QPointer<QTcpSocket>& stream : qAsConst(session.streams)) {
            if (stream)
                stream->disconnectFromHost();
        }
        session.streams.clear();
    }
}

QString AddressVerification::page(const QString& token, const Session& session) const
{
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
        if (!session.error.isEmpty())
            content += QStringLiteral("<p id=\"error\" style=\"color:#b00020\">%1</p>")
                           .arg(tr("The address could not be verified: %1").arg(session.error).toHtmlEscaped());
        content += QStringLiteral("<form method=\"post\" action=\"/address\">"
                                  "<input type=\"hidden\" name=\"session\" value=\"%1\">")
                       .arg(token.toHtmlEscaped());
        content += field(QStringLiteral("street"), tr("Street and house number"), session.address.street);
        content += field(QStringLiteral("city"), tr("City"), session.address.city);
        content += field(QStringLiteral("postcode"), tr("Postcode"), session.address.postcode);
        content += QStringLiteral("<p><button type=\"submit\">%1</button> "
                                  "<button type=\"submit\" name=\"cancel\" value=\"1\">%2</button></p></form>")
                       .arg(tr("Verify address").toHtmlEscaped(), tr("Cancel").toHtmlEscaped());
    }
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body style=\"font-family:sans-serif;max-width:36em;margin:2em auto\"><h1>%1</h1>%2"
                          "</body></html>")
        .arg(tr("Emergency Address").toHtmlEscaped(), content);
}

void AddressVerification::reply(
    QTcpSocket* socket, int code, const QByteArray& type, const QByteArray& body, const QByteArray& extraHeaders)
{
    static const QHash<int, QByteArray> reasons{{200, "OK"}, {400, "Bad Request"}, {401, "Unauthorized"},
        {403, "Forbidden"}, {404, "Not Found"}, {413, "Payload Too Large"}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(code) + ' ' + reasons.value(code) + "\r\n";
    head += "Content-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nCache-Control: no-store\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();
}

} // namespace Simulation
} // namespace Orq
