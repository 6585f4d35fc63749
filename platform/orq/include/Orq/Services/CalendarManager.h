#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QTimer;

namespace Orq {
namespace Models {
class CalendarEventModel;
}
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
namespace Services {

// The room's calendar account. Signing in to an Exchange account first looks the account's server
// up (autodiscovery), then lists the account's calendars, from which the room's is chosen.
// Once signed in, the room's meetings of today fill the event model. The account stays connected
// across starts: the account is kept in the conference-room settings, the service's token for it
// (never the password) in the credential store, and resumeStoredAccount() signs in with it again.
// The simulated Exchange service knows the demo accounts: "<name>@demo.quorvandel.example" with the
// password <name>.
class CalendarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool authenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    Q_PROPERTY(bool exchangeAutodiscoveryCheckRunning READ isExchangeAutodiscoveryCheckRunning NOTIFY
            exchangeAutodiscoveryCheckRunningChanged)
    Q_PROPERTY(bool calendarListLoadingFailed READ calendarListLoadingFailed NOTIFY calendarListLoadingFailedChanged)
    Q_PROPERTY(QStringList calendars READ calendars NOTIFY calendarsChanged)
    Q_PROPERTY(QString authenticationError READ authenticationError NOTIFY authenticationErrorChanged)

public:
    explicit CalendarManager(QObject* parent = nullptr);

    // Where the token is kept; asked each time, as the store is made when first needed.
    using CredentialStore = std::function<Utils::Credentials::CredentialsManager*()>;
    void setCredentialStore(CredentialStore store) { m_CredentialStore = std::move(store); }

    bool isAuthenticated() const { return m_Authenticated; }
    bool isCalendarAuthenticated() const { return m_Authenticated; }
    bool isExchangeAutodiscoveryCheckRunning() const { return m_AutodiscoveryRunning; }
    bool calendarListLoadingFailed() const { return m_ListFailed; }
    QStringList calendars() const { return m_Calendars; }
    QString authenticationError() const { return m_AuthenticationError; }

    // Starts the sign-in; the outcome arrives as isAuthenticatedChanged or authenticationErrorChanged.
    Q_INVOKABLE void connectExchange(const QString& email, const QString& password);
    // Signs the account is connected to in again with its stored token; nothing without one.
    void resumeStoredAccount();
    bool hasStoredAccount() const;
    // Ends the connection but keeps the account for resumeStoredAccount().
    void signOut();
    // Ends the connection and forgets the account.
    Q_INVOKABLE void disconnectCalendar();

    Models::CalendarEventModel* getCalendarEventModel() const { return m_EventModel; }
    // The words by which invitations name the organiser's own bridge ("My Room"), a room, and the
    // dial-in code ("Conference PIN", ...), in every language of the program.
    void setTranslations(const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords);
    QStringList myRoomWords() const { return m_MyRoomWords; }
    QStringList roomWords() const { return m_RoomWords; }
    QStringList accessCodeKeywords() const { return m_Keywords; }

    // Drivers of the simulated service.
    void setStepDelay(int milliseconds) { m_StepDelay = milliseconds; }
    // The next calendar list cannot be loaded.
    void setCalendarListFails(bool fails) { m_ListFails = fails; }
    // The service no longer accepts the stored token (the account's password was changed).
    void setStoredSignInRefused(bool refused) { m_StoredSignInRefused = refused; }

signals:
    void isAuthenticatedChanged();
    void exchangeAutodiscoveryCheckRunningChanged(bool running);
    void calendarListLoadingFailedChanged();
    void calendarsChanged();
    void authenticationErrorChanged();

private:
    void finishAutodiscovery();
    void finishResume();
    void setAutodiscoveryRunning(bool running);
    void signedIn(const QString& name);
    void storeAccount(bool keep);
    // The token kept for the account; one still in the settings from an earlier version moves to
    // the credential store.
    QString storedToken(const QString& account) const;
    static QString serviceToken(const QString& email);

    CredentialStore m_CredentialStore;
    QTimer* m_Timer;
    QTimer* m_ProgressTimer;
    Models::CalendarEventModel* m_EventModel;
    int m_StepDelay = 500;
    bool m_Resuming = false;
    bool m_StoredSignInRefused = false;
    bool m_Authenticated = false;
    bool m_AutodiscoveryRunning = false;
    bool m_ListFailed = false;
    bool m_ListFails = false;
    QString m_Email;
    QString m_Password;
    QStringList m_Calendars;
    QString m_AuthenticationError;
    QStringList m_MyRoomWords;
    QStringList m_RoomWords;
    QStringList m_Keywords;
};

} // namespace Services
} // namespace Orq
