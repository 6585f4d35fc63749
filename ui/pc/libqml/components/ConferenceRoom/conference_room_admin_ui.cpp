/*
 * Drives the setup window of a conference room as a sequence of pages held in m_CurrentPage.
 * Sign-in results and the agreement lead from the login page to the calendar pages; from there
 * nextClicked() and previousClicked() move through calendar, language and session choices to the
 * exit page. Sign-in itself is left to whoever handles signIn(), which reports back through
 * onSignedIn() or onSignInFailed(). The end is announced by setupFinished(), just before the
 * window closes.
 */
#include "conference_room_admin_ui.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Windows/conference_room_size_helper.h"
#include "Utils/Windows/windowmanager.h"

#include <Orq/Services/CalendarManager.h>
#include <Orq/Settings.h>
#include <Orq/Utils/ConferenceRoomHelper.h>

#include <QFile>
#include <QTimer>

namespace QML {
namespace ConferenceRoom {

const char* const ConferenceRoomAdminUi::KEulaAcceptedKey = "eulaAccepted";

ConferenceRoomAdminUi::ConferenceRoomAdminUi(Orq::Services::CalendarManager* calendarManager,
    const QMap<QString, QString>& languages, Orq::Utils::ConferenceRoomHelper* conferenceRoomHelper, bool eulaOnly,
    QWindow* parent)
    : Window(false, false, parent)
    , m_CalendarManager(calendarManager)
    , m_Languages(languages)
    , m_ConferenceRoomHelper(conferenceRoomHelper)
    , m_EulaOnly(eulaOnly)
    , m_SizeHelper(new Utils::ConferenceRoomSizeHelper(screen(), this))
{
    setResizeMode(QQuickView::SizeViewToRootObject);
    // Context properties are set before loadQML(), so that the bindings find them when the page is
    // first evaluated.
    setContextProperty(QStringLiteral("sizeHelper"), m_SizeHelper);
    setContextProperty(QStringLiteral("confRoomHelper"), conferenceRoomHelper);
    setFlags(flags() | Qt::FramelessWindowHint);
    // roomCalendarChosen() depends on both the stored choice and the account's calendar list, so a
    // change in either must announce it. Both objects may be null.
    if (conferenceRoomHelper)
        CHECKED_CONNECT(conferenceRoomHelper, &Orq::Utils::ConferenceRoomHelper::valueChanged, this, [this](int key) {
            if (key == Orq::Utils::ConferenceRoomHelper::RoomCalendar)
                emit roomCalendarChosenChanged();
        });
    if (calendarManager)
        CHECKED_CONNECT(calendarManager, &Orq::Services::CalendarManager::calendarsChanged, this,
            &ConferenceRoomAdminUi::roomCalendarChosenChanged);
    loadQML(QStringLiteral("qrc:/windows/ConferenceRoom/Admin/CRSetup.qml"), false);
    Utils::WindowManager::centerWindow(this);
}

ConferenceRoomAdminUi::~ConferenceRoomAdminUi() = default;

// Like the other setters here, it signals only a real change, so setting the same value again
// causes no updates.
void ConferenceRoomAdminUi::setCurrentPage(Page page)
{
    if (m_CurrentPage == page)
        return;
    m_CurrentPage = page;
    emit currentPageChanged();
}

QObject* ConferenceRoomAdminUi::calendarManager() const
{
    return m_CalendarManager;
}

void ConferenceRoomAdminUi::setLoginErrorMessage(const QString& message)
{
    if (m_LoginErrorMessage == message)
        return;
    m_LoginErrorMessage = message;
    emit loginErrorMessageChanged(message);
}

void ConferenceRoomAdminUi::setSigningIn(bool signingIn)
{
    if (m_SigningIn == signingIn)
        return;
    m_SigningIn = signingIn;
    emit signingInChanged(signingIn);
}

void ConferenceRoomAdminUi::setPendingExit(bool pending)
{
    if (m_PendingExit == pending)
        return;
    m_PendingExit = pending;
    emit pendingExitChanged(pending);
}

// Sorted by name, whereas the map is ordered by code. A position in this list therefore says
// nothing about the code, and languageSelected() takes the name.
QStringList ConferenceRoomAdminUi::languageNames() const
{
    QStringList names = m_Languages.values();
    names.sort(Qt::CaseSensitive);
    return names;
}

// Empty when there is no helper or when the stored code is not among the offered languages.
QString ConferenceRoomAdminUi::currentLanguage() const
{
    if (!m_ConferenceRoomHelper)
        return QString();
    const QString code = m_ConferenceRoomHelper->value(Orq::Utils::ConferenceRoomHelper::Language).toString();
    return m_Languages.value(code);
}

bool ConferenceRoomAdminUi::roomCalendarChosen() const
{
    if (!m_ConferenceRoomHelper || !m_CalendarManager)
        return false;
    // A calendar kept from an earlier setup counts only while the account still has it.
    const QString chosen = m_ConferenceRoomHelper->value(Orq::Utils::ConferenceRoomHelper::RoomCalendar).toString();
    return !chosen.isEmpty() && m_CalendarManager->calendars().contains(chosen);
}

QString ConferenceRoomAdminUi::versionNumber() const
{
    return QStringLiteral(SOFTPHONE_VERSION);
}

// Clears the message of the previous attempt before asking for a new one. The page stays until
// onSignedIn() moves it on.
void ConferenceRoomAdminUi::signInClicked()
{
    setSigningIn(true);
    setLoginErrorMessage(QString());
    emit signIn();
}

void ConferenceRoomAdminUi::onSignInFailed(const QString& message)
{
    // The message is set first, so that it is already in place when signingInChanged is emitted.
    setLoginErrorMessage(message);
    setSigningIn(false);
}

// Picks the page after login: an agreement accepted earlier is skipped, a text still being fetched
// is awaited for a limited time, and otherwise the agreement is shown at once.
void ConferenceRoomAdminUi::onSignedIn(bool eulaFetchPending)
{
    // A sign-in reported again later must not pull the user back from a further page.
    if (m_CurrentPage != LoginPage)
        return;
    setSigningIn(false);
    const Orq::Settings store(Orq::Settings::ConfRoomSettings);
    if (store.value(QString::fromLatin1(KEulaAcceptedKey), false).toBool()) {
        setCurrentPage(ConnectWithCalendarPage);
    } else if (eulaFetchPending) {
        if (!m_EulaFetchTimer) {
            m_EulaFetchTimer = new QTimer(this);
            m_EulaFetchTimer->setSingleShot(true);
            m_EulaFetchTimer->setInterval(KEulaFetchTimeoutMs);
            CHECKED_CONNECT(
                m_EulaFetchTimer.data(), &QTimer::timeout, this, &ConferenceRoomAdminUi::onEulaFetchTimeout);
            // After firing, the timer removes itself; one stopped early is removed by
            // stopEulaFetchTimer().
            CHECKED_CONNECT(m_EulaFetchTimer.data(), &QTimer::timeout, m_EulaFetchTimer.data(), &QObject::deleteLater);
        }
        // Starting a running timer begins the full interval again, so a repeated report extends
        // the wait.
        m_EulaFetchTimer->start();
    } else {
        setCurrentPage(EulaPage);
    }
}

// Shows the agreement page even though no text has come. A text that arrives later still reaches
// it through eulaContentChanged().
void ConferenceRoomAdminUi::onEulaFetchTimeout()
{
    setCurrentPage(EulaPage);
}

void ConferenceRoomAdminUi::stopEulaFetchTimer()
{
    if (!m_EulaFetchTimer)
        return;
    m_EulaFetchTimer->stop();
    m_EulaFetchTimer->deleteLater();
    // Cleared at once, because deleteLater() acts only when control returns to the event loop, and
    // onEulaFileReceived() tests the pointer right after this call.
    m_EulaFetchTimer = nullptr;
}

void ConferenceRoomAdminUi::onEulaFileReceived(QString path)
{
    // Only a sign-in that waits for the agreement moves on: an early text must not skip the sign-in.
    const bool signInWaiting = m_EulaFetchTimer;
    QFile file(path);
    // A missing, unreadable or empty file changes nothing and leaves the timer running, so the
    // timeout still moves the user on.
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        if (!text.isEmpty()) {
            m_EulaContent = text;
            emit eulaContentChanged();
            stopEulaFetchTimer();
        }
    }
    // The timer existed on entry and is gone now, so this call delivered the text that the sign-in
    // was waiting for.
    if (signInWaiting && !m_EulaFetchTimer && m_CurrentPage == LoginPage)
        setCurrentPage(EulaPage);
}

// Stores the acceptance under the key that onSignedIn() reads, so the next sign-in skips the
// agreement. With m_EulaOnly set, setup ends here.
void ConferenceRoomAdminUi::eulaAccepted()
{
    Orq::Settings store(Orq::Settings::ConfRoomSettings);
    store.setValue(QString::fromLatin1(KEulaAcceptedKey), true);
    if (m_EulaOnly) {
        emit setupFinished();
        close();
        return;
    }
    setCurrentPage(ConnectWithCalendarPage);
}

void ConferenceRoomAdminUi::nextClicked()
{
    switch (m_CurrentPage) {
    case ConnectWithCalendarPage:
        // Calendar type 0, or no helper, skips all calendar pages and goes straight to the
        // language.
        if (!m_ConferenceRoomHelper || m_ConferenceRoomHelper->getCalendarType() == 0)
            setCurrentPage(LanguageSelectionPage);
        // Without an account the selection page would have no calendars to offer.
        else if (m_CalendarManager && !m_CalendarManager->isAuthenticated())
            setCurrentPage(GoogleSigninPage);
        else
            setCurrentPage(CalendarSelectionPage);
        break;
    case GoogleSigninPage:
        setCurrentPage(CalendarSelectionPage);
        break;
    case CalendarSelectionPage:
        // Next has no effect here until the chosen calendar is one the account has.
        if (roomCalendarChosen())
            setCurrentPage(LanguageSelectionPage);
        break;
    case LanguageSelectionPage:
        setCurrentPage(SessionBehaviorPage);
        break;
    case SessionBehaviorPage:
        setCurrentPage(ExitPage);
        break;
    case ExitPage:
        // The owner goes on once, when the window really closes.
        if (m_CalendarManager && m_CalendarManager->isExchangeAutodiscoveryCheckRunning()) {
            // While the check runs, the window stays open and
            // onExchangeAutodiscoveryCheckRunningChanged() finishes later. Qt::UniqueConnection
            // keeps a second click from connecting that slot twice.
            setPendingExit(true);
            CHECKED_CONNECT(m_CalendarManager.data(),
                &Orq::Services::CalendarManager::exchangeAutodiscoveryCheckRunningChanged, this,
                &ConferenceRoomAdminUi::onExchangeAutodiscoveryCheckRunningChanged, Qt::UniqueConnection);
        } else {
            emit setupFinished();
            close();
        }
        break;
    // The login and agreement pages do not react to Next; they are left through onSignedIn() and
    // eulaAccepted().
    default:
        break;
    }
}

// ConnectWithCalendarPage is the earliest page reachable by going back, so login and agreement are
// not repeated. Going back never lands on GoogleSigninPage either.
void ConferenceRoomAdminUi::previousClicked()
{
    switch (m_CurrentPage) {
    case GoogleSigninPage:
    case CalendarSelectionPage:
        setCurrentPage(ConnectWithCalendarPage);
        break;
    case LanguageSelectionPage:
        setCurrentPage(m_CalendarManager && m_CalendarManager->isAuthenticated() ? CalendarSelectionPage
                                                                                 : ConnectWithCalendarPage);
        break;
    case SessionBehaviorPage:
        setCurrentPage(LanguageSelectionPage);
        break;
    case ExitPage:
        setCurrentPage(SessionBehaviorPage);
        break;
    default:
        break;
    }
}

void ConferenceRoomAdminUi::onExchangeAutodiscoveryCheckRunningChanged(bool running)
{
    // The connection outlives the check, so the pending flag decides. It is cleared before
    // closing, and a later change of the check then does not finish the setup twice.
    if (running || !m_PendingExit)
        return;
    setPendingExit(false);
    emit setupFinished();
    close();
}

void ConferenceRoomAdminUi::languageSelected(QString languageName)
{
    // Looks the code up by its name. If two languages shared a name, the first code in map order
    // would be taken, so names need to be distinct.
    const QString code = m_Languages.key(languageName);
    if (m_ConferenceRoomHelper)
        m_ConferenceRoomHelper->setValue(Orq::Utils::ConferenceRoomHelper::Language, code, false);
    emit currentLanguageChanged(languageName);
}

} // namespace ConferenceRoom
} // namespace QML
