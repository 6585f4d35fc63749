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
    enum State { None = 0, FetchingSession = 1, WaitingStatus = 2, Finished = 3, Error = 4 };
    Q_ENUM(State)

    // Status codes with which the service ends a verification as failed.
    static bool isFailureStatus(int code);
    // After a transport error the status request is renewed after this pause, so that a service
    // that cannot be reached is not asked in a tight loop.
    static const int KRetryAfterErrorMs;

    explicit ExternalServiceVerification(QObject* parent);
    ~ExternalServiceVerification() override;

    void setUrl(const QString& url);
    void setCredentials(const QString& username, const QString& password);
    void setCredentialsInQuery(bool inQuery);
    // Starts the flow without the question.
    void update();

    State state() const { return m_State; }
    Dialogs::MessageWindow* questionWindow() const;
    Dialogs::MessageWindow* waitingWindow() const;
    // The service's page with the user's credentials, as the browser gets it.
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

private:
    void startWaitingStatus(const QUrl& statusUrl);
    QNetworkReply* sendRequest(const QUrl& url);
    // A reply this object no longer waits for can report nothing more.
    void abandonReply();
    void deleteWindows();
    void handleSessionResponse(const QByteArray& body);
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
    bool m_TransportError = false;
    QTimer m_RetryTimer;
};

} // namespace Utils
