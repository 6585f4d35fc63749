/*
 * Declares a QML-facing window that keeps the state of a paged setup and leaves the outside work
 * to others. QML binds to the properties and reports clicks through the invokable methods. The
 * results of the sign-in, the agreement's download and the calendar check come in through
 * onSignedIn(), onSignInFailed() and the slots. Changes reach QML through the notify signals,
 * while signIn() and setupFinished() have no property behind them.
 */
#pragma once

#include "libqml/window/qml_window.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace Orq {
namespace Services {
class CalendarManager;
}
namespace Utils {
class ConferenceRoomHelper;
}
} // namespace Orq

namespace Utils {
// This Utils is the global namespace, distinct from Orq::Utils above, so the two helpers need
// their different qualifiers.
class ConferenceRoomSizeHelper;
}

namespace QML {
namespace ConferenceRoom {

// The setup of a conference-room device, one page at a time: the room's account, the licence
// agreement, the calendar, the language and the session behaviour.
class ConferenceRoomAdminUi : public Window
{
    Q_OBJECT
    Q_PROPERTY(Page currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(QObject* calendarManager READ calendarManager CONSTANT)
    Q_PROPERTY(
        QString loginErrorMessage READ loginErrorMessage WRITE setLoginErrorMessage NOTIFY loginErrorMessageChanged)
    Q_PROPERTY(QString eulaContent READ eulaContent NOTIFY eulaContentChanged)
    Q_PROPERTY(bool signingIn READ signingIn WRITE setSigningIn NOTIFY signingInChanged)
    Q_PROPERTY(bool pendingExit READ pendingExit WRITE setPendingExit NOTIFY pendingExitChanged)
    Q_PROPERTY(QStringList languageNames READ languageNames CONSTANT)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLanguageChanged)
    Q_PROPERTY(QString versionNumber READ versionNumber CONSTANT)
    // One of the calendar account's calendars is the room's: the calendar page may be left forward.
    Q_PROPERTY(bool roomCalendarChosen READ roomCalendarChosen NOTIFY roomCalendarChosenChanged)

public:
    enum Page {
        NoPage = 0,
        LoginPage = 1,
        EulaPage = 2,
        ConnectWithCalendarPage = 3,
        GoogleSigninPage = 4,
        CalendarSelectionPage = 5,
        LanguageSelectionPage = 6,
        SessionBehaviorPage = 7,
        ExitPage = 8
    };
    // Makes the page names usable from QML; moc needs it after the enum's declaration and inside
    // the class.
    Q_ENUM(Page)

    // The key of the accepted licence agreement in the conference-room settings.
    static const char* const KEulaAcceptedKey;
    // Three seconds, in the milliseconds that QTimer takes.
    static const int KEulaFetchTimeoutMs = 3000;

    ConferenceRoomAdminUi(Orq::Services::CalendarManager* calendarManager, const QMap<QString, QString>& languages,
        Orq::Utils::ConferenceRoomHelper* conferenceRoomHelper, bool eulaOnly, QWindow* parent = nullptr);
    ~ConferenceRoomAdminUi() override;

    Page currentPage() const { return m_CurrentPage; }
    void setCurrentPage(Page page);
    QObject* calendarManager() const;
    QString loginErrorMessage() const { return m_LoginErrorMessage; }
    void setLoginErrorMessage(const QString& message);
    QString eulaContent() const { return m_EulaContent; }
    bool signingIn() const { return m_SigningIn; }
    void setSigningIn(bool signingIn);
    bool pendingExit() const { return m_PendingExit; }
    void setPendingExit(bool pending);
    // The property is CONSTANT, so a QML binding would not notice a later change of the list.
    QStringList languageNames() const;
    QString currentLanguage() const;
    QString versionNumber() const;
    bool roomCalendarChosen() const;
    // The timer doubles as the flag: a fetch counts as pending as long as the timer object exists,
    // and the QPointer turns null by itself once that object is deleted.
    bool isEulaFetchPending() const { return m_EulaFetchTimer; }

    Q_INVOKABLE void eulaAccepted();
    Q_INVOKABLE void previousClicked();
    Q_INVOKABLE void nextClicked();
    Q_INVOKABLE void languageSelected(QString languageName);
    Q_INVOKABLE void signInClicked();

    // The owner of the sign-in reports its outcome.
    void onSignedIn(bool eulaFetchPending);
    void onSignInFailed(const QString& message);

signals:
    void eulaContentChanged();
    void currentPageChanged();
    void setupFinished();
    void currentLanguageChanged(QString languageName);
    void loginErrorMessageChanged(QString message);
    void signingInChanged(bool signingIn);
    void pendingExitChanged(bool pending);
    void roomCalendarChosenChanged();
    void signIn();

public slots:
    void onEulaFileReceived(QString path);
    void onEulaFetchTimeout();
    void onExchangeAutodiscoveryCheckRunningChanged(bool running);

private:
    void stopEulaFetchTimer();

    Page m_CurrentPage = LoginPage;
    // A QPointer becomes null when the manager is destroyed elsewhere, so test it before each use;
    // it does not keep the manager alive.
    QPointer<Orq::Services::CalendarManager> m_CalendarManager;
    QMap<QString, QString> m_Languages;
    QPointer<Orq::Utils::ConferenceRoomHelper> m_ConferenceRoomHelper;
    QString m_LoginErrorMessage;
    QString m_EulaContent;
    QPointer<QTimer> m_EulaFetchTimer;
    bool m_SigningIn = false;
    // Has no default here, unlike the flags around it, so the constructor must set it before
    // anything reads it.
    bool m_EulaOnly;
    bool m_PendingExit = false;
    // A plain pointer without a default: the constructor has to fill it, and it does not turn null
    // if the helper is deleted.
    Utils::ConferenceRoomSizeHelper* m_SizeHelper;
};

} // namespace ConferenceRoom
} // namespace QML
