#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslError>
#include <QString>
#include <QTimer>
#include <QUrl>

class QAuthenticator;
class QNetworkAccessManager;

namespace Dialogs {
class MessageWindow;
}

namespace Utils {

// Confirms the user's emergency address on the provider's verification service: asks the user,
// opens the service's page in the browser and follows the service's status stream to the result.
class ExternalServiceVerification : public QObject
{
    Q_OBJECT
public:
    // Unreachable: no session came after the last request; the waiting box offers Try Again.
    enum State { None = 0, FetchingSession = 1, WaitingStatus = 2, Finished = 3, Error = 4, Unreachable = 5 };
    Q_ENUM(State)

    // Status codes with which the service ends a verification as failed.
    static bool isFailureStatus(int code);
    // A status request that ends without a final status is renewed after a pause that doubles from
    // the first to the longest, so that a service that answers at once is not asked in a tight loop;
    // after the last request allowed the verification fails.
    static const int KFirstRenewalPauseMs;
    static const int KLongestRenewalPauseMs;
    static const int KMaxStatusRequests;
    // A failed request for the verification session is renewed after the same pauses, and a
    // request without an answer fails after the timeout (something else may hold the service).
    static const int KMaxSessionRequests;
    static const int KSessionTimeoutMs;

    explicit ExternalServiceVerification(QObject* parent);
    ~ExternalServiceVerification() override;

    void setUrl(const QString& url);
    void setCredentials(const QString& username, const QString& password);
    void setCredentialsInQuery(bool inQuery);
    void setRenewalLimits(int firstPauseMs, int longestPauseMs, int maxStatusRequests);
    void setSessionLimits(int timeoutMs, int maxSessionRequests);
    // Starts the flow without the question.
    void update();

    State state() const { return m_State; }
    bool renewalPending() const { return m_RetryTimer.isActive(); }
    // The pause before the latest renewal of a request.
    int renewalPauseMs() const { return m_RetryTimer.interval(); }
    Dialogs::MessageWindow* questionWindow() const;
    Dialogs::MessageWindow* waitingWindow() const;
    // The service's page with the user's name (never the password), as the browser gets it.
    QUrl pageUrl(const QUrl& redirectUrl) const;

signals:
    void verificationFailed();
    void verificationSuccessful();

public slots:
    void start();
    void stop();
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);
    void accepted();
    void closed();
    void finished();
    void error(QNetworkReply::NetworkError code);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    // The session ends: the boxes go and the service is no longer asked, without a result.
    void endWithSession();
    // Asks the service for a session again after the last request failed.
    void tryAgain();

private:
    static QString waitingText();
    void requestSession();
    // Renews the session request, or tells the user in the waiting box when none is left.
    void sessionRequestFailed();
    // Starts the pause before the next of maxRequests requests; false when none is left.
    bool scheduleRenewal(int requestsMade, int maxRequests);
    void startWaitingStatus(const QUrl& statusUrl);
    // Schedules the next status request, or fails the verification when none is left.
    void renewStatus();
    void failAfterLastRequest();
    // A timeout of 0 waits as long as the answer takes.
    QNetworkReply* sendRequest(const QUrl& url, int timeoutMs = 0);
    // A reply this object no longer waits for can report nothing more.
    void abandonReply();
    void deleteWindows();
    void handleSessionResponse(const QByteArray& body);
    // Without a browser the waiting box shows the page's address to be opened by hand.
    void showPageAddress(const QUrl& page);
    // True when a final status ended the flow.
    bool handleStatusBytes(const QByteArray& bytes);
    bool isCurrentReply() const;

    QUrl m_Url;
    QNetworkAccessManager* m_NetManager = nullptr;
    QPointer<QNetworkReply> m_Reply;
    State m_State = None;
    QPointer<Dialogs::MessageWindow> m_WaitingWindow;
    QPointer<Dialogs::MessageWindow> m_QuestionWindow;
    QString m_Username;
    QString m_Password;
    QUrl m_StatusUrl;
    bool m_CredentialsInQuery = false;
    // Status bytes of an object that has not arrived whole yet.
    QByteArray m_StatusBuffer;
    QTimer m_RetryTimer;
    int m_StatusRequests = 0;
    int m_FirstRenewalPauseMs = KFirstRenewalPauseMs;
    int m_LongestRenewalPauseMs = KLongestRenewalPauseMs;
    int m_MaxStatusRequests = KMaxStatusRequests;
    int m_SessionRequests = 0;
    int m_MaxSessionRequests = KMaxSessionRequests;
    int m_SessionTimeoutMs = KSessionTimeoutMs;
};

} // namespace Utils
