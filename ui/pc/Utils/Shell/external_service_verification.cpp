/*
 * Runs an address verification: it asks the user, requests a session from the configured URL,
 * opens the page named in the answer in a browser, then reads status objects until one is final.
 * m_State tells the shared reply and timer handlers which step is running, and m_Reply is the one
 * request that counts. Failed session requests and status responses that end without a result are
 * repeated after growing pauses. Each round starts by dropping the earlier reply and boxes, and
 * its result goes out as verificationSuccessful or verificationFailed.
 */
#include "Utils/Shell/external_service_verification.h"

#include "Dialogs/message_window.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Shell/link_opener.h"

#include <Orq/Settings.h>
#include <Orq/Utils/HashedHex.h>
#include <Orq/Utils/System.h>

#include <QAuthenticator>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPushButton>
#include <QUrlQuery>

namespace Utils {

namespace {

const char* const KSimplifiedSslHandlingKey = "settings/simplifiedSslHandling";
// A status object larger than this is no status; the bytes are dropped.
const int KMaxStatusBytes = 64 * 1024;
const char* const KTryAgainButtonName = "tryAgainButton";

QString stateName(ExternalServiceVerification::State state)
{
    return QString::fromLatin1(QMetaEnum::fromType<ExternalServiceVerification::State>().valueToKey(state));
}

// The addresses of a verification carry its token in their query.
QString withoutQuery(const QString& address)
{
    return QUrl(address).adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toString();
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

// Splits off the JSON objects that have arrived whole; the rest stays in the buffer. Bytes
// outside an object are dropped.
QList<QByteArray> takeWholeObjects(QByteArray& buffer)
{
    QList<QByteArray> objects;
    // depth counts the open braces, begin marks the outermost one and consumed is the length that
    // can be cut off at the end. For x{"a":1}{"b the result is {"a":1}, consumed is 8 and {"b
    // waits for more bytes.
    int depth = 0;
    int begin = -1;
    int consumed = 0;
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < buffer.size(); ++i) {
        const char c = buffer.at(i);
        if (inString) {
            // Braces inside a string do not count, and an escaped quote does not end it:
            // {"a":"}\""} is one object.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        // A quote outside an object is skipped like other stray bytes; taken as the start of a
        // string it would hide the next opening brace.
        if (c == '"' && depth > 0) {
            inString = true;
        } else if (c == '{') {
            if (depth++ == 0)
                begin = i;
        } else if (c == '}' && depth > 0) {
            if (--depth == 0) {
                objects << buffer.mid(begin, i - begin + 1);
                consumed = i + 1;
                begin = -1;
            }
        } else if (depth == 0) {
            consumed = i + 1;
        }
    }
    buffer.remove(0, consumed);
    // What remains is one unfinished object, so the limit bounds what a response without an end
    // can pile up between reads.
    if (buffer.size() > KMaxStatusBytes)
        buffer.clear();
    return objects;
}

} // namespace

const int ExternalServiceVerification::KFirstRenewalPauseMs = 1000;
const int ExternalServiceVerification::KLongestRenewalPauseMs = 30 * 1000;
// With the pauses above, about a quarter of an hour for the user to fill in the page.
const int ExternalServiceVerification::KMaxStatusRequests = 40;
// With the pauses above, a few seconds before the user hears of a service that is not there.
const int ExternalServiceVerification::KMaxSessionRequests = 3;
// The service answers a session at once; this is long for a slow network.
const int ExternalServiceVerification::KSessionTimeoutMs = 10 * 1000;

// The codes that end a round as failed. Success is 0, and handleStatusBytes treats it before
// asking here; other codes, such as 2, keep the wait going.
bool ExternalServiceVerification::isFailureStatus(int code)
{
    return code == 1 || code == 3 || code == 5 || code == 30;
}

ExternalServiceVerification::ExternalServiceVerification(QObject* parent)
    : QObject(parent)
    , m_NetManager(new QNetworkAccessManager(this))
{
    APP_LOG(2) << "Constructing external service verification";
    CHECKED_CONNECT(m_NetManager, &QNetworkAccessManager::authenticationRequired, this,
        &ExternalServiceVerification::authenticationRequired);
    CHECKED_CONNECT(m_NetManager, &QNetworkAccessManager::sslErrors, this, &ExternalServiceVerification::onSslErrors);
    m_RetryTimer.setSingleShot(true);
    // One timer serves both kinds of retry. The state is left unchanged during the pause, so it
    // names the request to repeat; after stop() it is None and a timeout does nothing.
    CHECKED_CONNECT(&m_RetryTimer, &QTimer::timeout, this, [this] {
        if (m_State == WaitingStatus)
            startWaitingStatus(m_StatusUrl);
        else if (m_State == FetchingSession)
            requestSession();
    });
}

ExternalServiceVerification::~ExternalServiceVerification()
{
    APP_LOG(2) << "Destructing external service verification";
    abandonReply();
    // Boxes left behind would offer buttons that nothing answers any more.
    deleteWindows();
}

void ExternalServiceVerification::setUrl(const QString& url)
{
    m_Url = QUrl(url.trimmed());
}

void ExternalServiceVerification::setCredentials(const QString& username, const QString& password)
{
    m_Username = username;
    m_Password = password;
}

void ExternalServiceVerification::setCredentialsInQuery(bool inQuery)
{
    m_CredentialsInQuery = inQuery;
}

void ExternalServiceVerification::setRenewalLimits(int firstPauseMs, int longestPauseMs, int maxStatusRequests)
{
    // Each limit is raised to a usable value: 500, 100, 0 becomes 500, 500, 1, so the longest
    // pause is not below the first and at least one request is allowed.
    m_FirstRenewalPauseMs = qMax(0, firstPauseMs);
    m_LongestRenewalPauseMs = qMax(m_FirstRenewalPauseMs, longestPauseMs);
    m_MaxStatusRequests = qMax(1, maxStatusRequests);
}

void ExternalServiceVerification::setSessionLimits(int timeoutMs, int maxSessionRequests)
{
    // At least 1, because Qt takes a transfer timeout of 0 as none.
    m_SessionTimeoutMs = qMax(1, timeoutMs);
    m_MaxSessionRequests = qMax(1, maxSessionRequests);
}

void ExternalServiceVerification::start()
{
    APP_LOG(2) << "Entering function";
    if (m_Url.isEmpty()) {
        APP_LOG(4) << "Cannot start external service verification, because the configured URL is empty";
        return;
    }
    // A request of an earlier round must not act on the state of this one.
    abandonReply();
    deleteWindows();
    m_State = None;

    m_QuestionWindow = Dialogs::MessageWindow::asynch_question(tr("Address Verification"),
        tr("Do you need to update your address?"), false, QDialogButtonBox::Yes | QDialogButtonBox::No, false, true);
    // Acceptance leads to accepted(); a refusal is not connected here, so no request goes out.
    CHECKED_CONNECT(m_QuestionWindow.data(), &Dialogs::MessageWindow::messageAccepted, this,
        &ExternalServiceVerification::accepted);
}

void ExternalServiceVerification::update()
{
    if (m_QuestionWindow) {
        APP_LOG(4) << "Trying to update while still confirming";
        return;
    }
    APP_LOG(2) << "Entering function";
    m_State = None;
    accepted();
}

void ExternalServiceVerification::accepted()
{
    APP_LOG(2) << "Entering function";
    abandonReply();
    deleteWindows();

    Dialogs::MessageWindow* box = Dialogs::MessageWindow::asynch_question(
        tr("Waiting..."), waitingText(), false, QDialogButtonBox::Cancel, false, true);
    m_WaitingWindow = box;
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::closed, this, &ExternalServiceVerification::closed);
    // Qt calls these in the order of connection: stop() has set the state to None before
    // verificationFailed goes out, so a closed signal that follows reports no second failure.
    CHECKED_CONNECT(box, &Dialogs::MessageWindow::messageRejected, this, &ExternalServiceVerification::stop);
    CHECKED_CONNECT(
        box, &Dialogs::MessageWindow::messageRejected, this, &ExternalServiceVerification::verificationFailed);
    CHECKED_CONNECT(this, &ExternalServiceVerification::verificationFailed, box, &QObject::deleteLater);
    CHECKED_CONNECT(this, &ExternalServiceVerification::verificationSuccessful, box, &QObject::deleteLater);

    m_StatusRequests = 0;
    m_SessionRequests = 0;
    requestSession();
}

QString ExternalServiceVerification::waitingText()
{
    return tr("After your address has been updated you will be able to proceed.");
}

void ExternalServiceVerification::requestSession()
{
    // Counted before sending, so scheduleRenewal sees the number of requests made, this one
    // included.
    ++m_SessionRequests;
    m_Reply = sendRequest(m_Url, m_SessionTimeoutMs);
    CHECKED_CONNECT(m_Reply.data(), &QNetworkReply::finished, this, &ExternalServiceVerification::finished);
    CHECKED_CONNECT(m_Reply.data(), &QNetworkReply::errorOccurred, this, &ExternalServiceVerification::error);
    m_State = FetchingSession;
}

// Retries quietly while requests are left. After the last one the round is not yet reported as
// failed: the box stays open in state Unreachable, where the user can try again or cancel, and
// cancelling is what emits verificationFailed.
void ExternalServiceVerification::sessionRequestFailed()
{
    if (scheduleRenewal(m_SessionRequests, m_MaxSessionRequests))
        return;
    APP_LOG(4) << "No verification session after " << m_SessionRequests << " requests";
    m_State = Unreachable;
    if (!m_WaitingWindow)
        return;
    m_WaitingWindow->setText(tr("The verification service could not be reached. Check your network connection "
                                "and try again."));
    // The button is kept in the box and found by its object name, so a second run of failures
    // shows the same one instead of adding another.
    QPushButton* tryAgain = m_WaitingWindow->findChild<QPushButton*>(QLatin1String(KTryAgainButtonName));
    if (!tryAgain) {
        tryAgain = m_WaitingWindow->addButton(tr("Try Again"), QDialogButtonBox::ActionRole, true);
        tryAgain->setObjectName(QLatin1String(KTryAgainButtonName));
        CHECKED_CONNECT(tryAgain, &QPushButton::clicked, this, &ExternalServiceVerification::tryAgain);
    }
    tryAgain->show();
    tryAgain->setFocus(Qt::OtherFocusReason);
    // The box was sized for the other text.
    m_WaitingWindow->adjustSize();
}

void ExternalServiceVerification::tryAgain()
{
    if (m_State != Unreachable)
        return;
    APP_LOG(2) << "Entering function";
    if (m_WaitingWindow) {
        m_WaitingWindow->setText(waitingText());
        // Nothing to try again while the requests run.
        if (auto* button = m_WaitingWindow->findChild<QPushButton*>(QLatin1String(KTryAgainButtonName)))
            button->hide();
        m_WaitingWindow->adjustSize();
    }
    m_SessionRequests = 0;
    requestSession();
}

void ExternalServiceVerification::finished()
{
    APP_LOG(2) << "Entering function";
    if (m_State == Finished)
        return;
    if (!m_Reply) {
        emit verificationFailed();
        return;
    }
    if (!isCurrentReply())
        return;

    QNetworkReply* reply = m_Reply;
    // A reply that ran out of time is closed already.
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const bool failed = reply->error() != QNetworkReply::NoError;
    APP_LOG(2) << "http status: " << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The session's answer holds the token that opens the page.
    if (m_State != FetchingSession)
        APP_LOG(2) << "data: " << QString::fromUtf8(body);
    // Cleared before the switch, because handleSessionResponse may store the status request in
    // m_Reply. The reply is still emitting its signal, hence deleteLater.
    reply->deleteLater();
    m_Reply = nullptr;
    APP_LOG(2) << "State: " << stateName(m_State);

    // errorOccurred comes before finished, so a state set in error() is already in force: Error
    // reports failure, None ends without a signal.
    switch (m_State) {
    case FetchingSession:
        if (failed)
            sessionRequestFailed();
        else
            handleSessionResponse(body);
        break;
    case WaitingStatus:
        // The last status may come with the end of the response.
        if (handleStatusBytes(body))
            return;
        renewStatus();
        break;
    case Error:
        emit verificationFailed();
        break;
    case None:
    case Finished:
    case Unreachable:
        break;
    }
}

// An answer that arrived but cannot be used fails the round at once, while a request that failed
// is retried. The state is None before the signal, so a box closed because of it stays quiet in
// closed().
void ExternalServiceVerification::handleSessionResponse(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        APP_LOG(4) << "The verification session is no JSON object: " << parseError.errorString();
        m_State = None;
        emit verificationFailed();
        return;
    }
    const QJsonObject session = document.object();
    const QString redirectUrl = session.value(QStringLiteral("redirect_url")).toString();
    const QString statusUrl = session.value(QStringLiteral("status_url")).toString();
    const QString token = session.value(QStringLiteral("token")).toString();
    APP_LOG(2) << "redirectUrl: " << withoutQuery(redirectUrl) << " m_StatusUrl: " << withoutQuery(statusUrl)
               << " token: " << Orq::Utils::toHashedHex(token);
    // A relative address is resolved against the session's: /api/session and "status/7" give
    // /api/status/7. An absolute one stays as it is.
    m_StatusUrl = m_Url.resolved(QUrl(statusUrl));

    // Only a web page goes to the browser: another scheme could start any program of the user's.
    const QUrl page(redirectUrl);
    // The empty text needs its own test, since resolving it gives m_Url itself, which could pass
    // as a web address.
    if (!isWebAddress(page) || statusUrl.isEmpty() || !isWebAddress(m_StatusUrl)) {
        APP_LOG(4) << "The verification session names no web page or no status address";
        m_State = None;
        emit verificationFailed();
        return;
    }
    const QUrl address = pageUrl(page);
    // Not fatal: the address is shown for the user to open, and the wait for the status starts all
    // the same.
    if (!QDesktopServices::openUrl(address)) {
        APP_LOG(4) << "Failed to open the verification page in the browser";
        showPageAddress(address);
    }
    startWaitingStatus(m_StatusUrl);
}

Dialogs::MessageWindow* ExternalServiceVerification::questionWindow() const
{
    return m_QuestionWindow;
}

Dialogs::MessageWindow* ExternalServiceVerification::waitingWindow() const
{
    return m_WaitingWindow;
}

QUrl ExternalServiceVerification::pageUrl(const QUrl& redirectUrl) const
{
    QUrl url = redirectUrl;
    // The code in the page's address already stands for the credentials the session was opened
    // with; a password there would reach the browser's command line, the system's log of a browser
    // that failed to start, and whatever the user pastes the address into.
    url.setPassword(QString());
    if (m_CredentialsInQuery) {
        // Encoded here, so that "&", "=", "+" and "#" in a name reach the service as they are.
        QUrlQuery query(url);
        query.removeAllQueryItems(QStringLiteral("pwd"));
        query.addQueryItem(QStringLiteral("username"), QString::fromLatin1(QUrl::toPercentEncoding(m_Username)));
        url.setQuery(query);
    } else {
        // Decoded mode takes the name literally: a "%41" in it stays those three characters and is
        // not read as "A".
        url.setUserName(m_Username, QUrl::DecodedMode);
    }
    return url;
}

void ExternalServiceVerification::showPageAddress(const QUrl& page)
{
    LinkOpener::showAddress(m_WaitingWindow,
        tr("No browser opened the page where your address is updated. Open this address in a browser:"),
        page.toString(QUrl::FullyEncoded), waitingText());
    // A button added to the box shows all its buttons again, Try Again among them.
    if (auto* tryAgain
        = m_WaitingWindow ? m_WaitingWindow->findChild<QPushButton*>(QLatin1String(KTryAgainButtonName)) : nullptr)
        tryAgain->hide();
}

void ExternalServiceVerification::startWaitingStatus(const QUrl& statusUrl)
{
    APP_LOG(2) << "Waiting the status at " << withoutQuery(statusUrl.toString());
    ++m_StatusRequests;
    // A half object of the last response must not be joined to the first bytes of this one.
    m_StatusBuffer.clear();
    m_Reply = sendRequest(statusUrl);
    CHECKED_CONNECT(m_Reply.data(), &QNetworkReply::finished, this, &ExternalServiceVerification::finished);
    CHECKED_CONNECT(m_Reply.data(), &QNetworkReply::errorOccurred, this, &ExternalServiceVerification::error);
    // This and readyRead both drain the reply; whichever comes first takes the bytes and the other
    // finds none.
    CHECKED_CONNECT(
        m_Reply.data(), &QNetworkReply::downloadProgress, this, &ExternalServiceVerification::downloadProgress);
    // Bytes that come with the response's head are announced only as readable.
    CHECKED_CONNECT(m_Reply.data(), &QNetworkReply::readyRead, this, [this] {
        if (m_Reply && m_Reply->bytesAvailable() > 0)
            handleStatusBytes(m_Reply->readAll());
    });
    m_State = WaitingStatus;
}

void ExternalServiceVerification::renewStatus()
{
    if (!scheduleRenewal(m_StatusRequests, m_MaxStatusRequests))
        failAfterLastRequest();
}

bool ExternalServiceVerification::scheduleRenewal(int requestsMade, int maxRequests)
{
    if (requestsMade >= maxRequests)
        return false;
    // Pauses double from the first: with 1000 and 30000 ms, request 1 is followed by 1000, request
    // 3 by 4000 and request 6 by 32000 cut to 30000. The bound of 20 keeps the shift within 64
    // bits for any int.
    const int doublings = qBound(0, requestsMade - 1, 20);
    const qint64 pause = qMin<qint64>(qint64(m_FirstRenewalPauseMs) << doublings, m_LongestRenewalPauseMs);
    APP_LOG(2) << "Renewing the " << stateName(m_State) << " request after " << pause << " ms (request "
               << requestsMade + 1 << " of " << maxRequests << ")";
    m_RetryTimer.start(int(pause));
    return true;
}

void ExternalServiceVerification::failAfterLastRequest()
{
    APP_LOG(4) << "No final status after " << m_StatusRequests << " requests, giving up";
    stop();
    // Not kept with the other boxes: it outlives the sign-out that the failure may cause.
    Dialogs::MessageWindow::asynch_warning(tr("Address Verification"),
        tr("Your address could not be verified: the verification service gave no result. Please try again later."),
        false);
    emit verificationFailed();
}

void ExternalServiceVerification::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!m_Reply || !isCurrentReply() || m_Reply->bytesAvailable() <= 0)
        return;
    APP_LOG(2) << "bytesReceived: " << bytesReceived << ", bytesTotal: " << bytesTotal;
    handleStatusBytes(m_Reply->readAll());
}

// True tells the caller that the round has ended and no request may follow.
bool ExternalServiceVerification::handleStatusBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    APP_LOG(2) << QString::fromUtf8(bytes);
    m_StatusBuffer += bytes;
    // Two objects may arrive in one read; each counts, in order.
    for (const QByteArray& text : takeWholeObjects(m_StatusBuffer)) {
        const QJsonDocument document = QJsonDocument::fromJson(text);
        if (!document.isObject())
            continue;
        // A missing or non-numeric code becomes -1, which is not final, so the wait goes on.
        const int code = document.object().value(QStringLiteral("statusCode")).toInt(-1);
        APP_LOG(2) << "Status Received: " << code;
        // The first final code decides: with 2, 0, 1 in one read, 2 is passed over, 0 reports
        // success and 1 is not looked at. stop() leaves the state None before the signal goes out.
        if (code == 0) {
            m_State = Finished;
            stop();
            emit verificationSuccessful();
            return true;
        }
        if (isFailureStatus(code)) {
            m_State = Finished;
            stop();
            emit verificationFailed();
            return true;
        }
    }
    return false;
}

// Just records a state; finished(), which follows, acts on it. Session errors need no state
// because finished() reads them from the reply.
void ExternalServiceVerification::error(QNetworkReply::NetworkError code)
{
    if (!isCurrentReply())
        return;
    APP_LOG(4) << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code) << " (" << int(code) << ")";
    APP_LOG(2) << "State: " << stateName(m_State);
    switch (m_State) {
    case WaitingStatus:
        // Other errors renew the request like a stream without a final status.
        if (code == QNetworkReply::OperationCanceledError)
            m_State = None;
        else if (code == QNetworkReply::ProtocolUnknownError)
            m_State = Error;
        break;
    default:
        break;
    }
}

// Ends the requests without a signal and leaves the boxes open; callers that report a result emit
// it themselves.
void ExternalServiceVerification::stop()
{
    APP_LOG(2) << "Entering function";
    abandonReply();
    m_State = None;
}

void ExternalServiceVerification::endWithSession()
{
    abandonReply();
    deleteWindows();
    m_State = None;
}

void ExternalServiceVerification::closed()
{
    // None means the round is already over or was not started, so closing the box is no failure.
    if (m_State == None)
        return;
    stop();
    emit verificationFailed();
}

void ExternalServiceVerification::authenticationRequired(QNetworkReply*, QAuthenticator* authenticator)
{
    APP_LOG(2) << "Entering function";
    authenticator->setUser(m_Username);
    authenticator->setPassword(m_Password);
}

void ExternalServiceVerification::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    const bool simplified = Orq::Settings(Orq::Settings::ApplicationSettings)
                                .value(QString::fromLatin1(KSimplifiedSslHandlingKey), false)
                                .toBool();
    QList<QSslError> ignored;
    for (const QSslError& sslError : errors) {
        APP_LOG(4) << sslError.errorString();
        if (simplified) {
            ignored << sslError;
            APP_LOG(2) << "Ignoring " << sslError.errorString();
        } else if (sslError.error() == QSslError::NoError) {
            ignored << sslError;
            APP_LOG(2) << "Ignoring QSslError::NoError";
        }
    }
    // Qt carries on when the list covers the errors it met. With the setting off, a real error is
    // missing from the list and the request fails.
    reply->ignoreSslErrors(ignored);
}

QNetworkReply* ExternalServiceVerification::sendRequest(const QUrl& url, int timeoutMs)
{
    QNetworkRequest request(url);
    // Counts time without data, not the whole transfer. A session request that hits it finishes
    // with an error and is retried.
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, Orq::Utils::userAgent());
    request.setRawHeader("Accept", "application/json");
    return m_NetManager->get(request);
}

void ExternalServiceVerification::abandonReply()
{
    // Stopped first, and without a reply too: during a pause m_Reply is null and the timer alone
    // would start the next request.
    m_RetryTimer.stop();
    if (!m_Reply)
        return;
    QNetworkReply* reply = m_Reply;
    // The pointer is cleared and the signals cut before abort(), because abort() emits finished()
    // at once and would run the handlers for a reply that no longer counts.
    m_Reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// Disconnected before hiding, so that hiding a box cannot come back through closed() as a failure.
// The pointers are null at once, though the boxes live until the event loop runs.
void ExternalServiceVerification::deleteWindows()
{
    // A box may be the sender of what led here (Cancel signs the user out, which ends the session).
    for (QPointer<Dialogs::MessageWindow>* box : {&m_WaitingWindow, &m_QuestionWindow}) {
        if (*box) {
            (*box)->disconnect(this);
            (*box)->hide();
            (*box)->deleteLater();
        }
        *box = nullptr;
    }
}

// Called directly, or from a sender that is no reply, there is nothing to compare and the answer
// is true. A reply other than m_Reply is the one case for false.
bool ExternalServiceVerification::isCurrentReply() const
{
    return !sender() || sender() == m_Reply || !qobject_cast<QNetworkReply*>(sender());
}

} // namespace Utils
