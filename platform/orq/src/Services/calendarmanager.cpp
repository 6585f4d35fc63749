/*
 * Simulates signing a room in to an Exchange calendar, either with e-mail and password or with a
 * token kept from before. Both ways set the running flag and start one single-shot timer, whose
 * handler finishes the attempt according to m_Resuming. Success fills the calendar list and the
 * event model and starts the progress timer; failure leaves an error text. The account name lives
 * in the room's settings, its token in the credential store if there is one. Signing out undoes
 * the session, while disconnecting also forgets the account.
 */
#include <Orq/Models/CalendarEventModel.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/CredentialsManager.h>

#include "orqlog.h"

#include <QCryptographicHash>
#include <QTimer>

namespace Orq {
namespace Services {

namespace {

const char* const KDemoDomain = "@demo.quorvandel.example";
const char* const KAccountKey = "calendar/account";
// Where earlier versions kept the token in plain text; now the name of the account's secret.
const char* const KTokenKey = "calendar/token";
// Which meeting runs now is looked at again this often.
const int KProgressIntervalMs = 60 * 1000;

// The simulated Exchange service's calendar of a room for today: one meeting running, two later.
QVector<Models::CalendarEventModel::Event> todaysMeetings()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    // Rounded down to the quarter hour by integer division: at 10:37 the base is 10:30, so the
    // first meeting runs from 10:15 to 11:00 and is in progress whatever the minute.
    const QDateTime base(today, QTime(time.hour(), time.minute() / 15 * 15));
    const auto at = [&base](int minutes) { return base.addSecs(minutes * 60); };
    const QVector<Models::CalendarEventModel::Event> all{
        {CalendarManager::tr("Weekly planning"), QStringLiteral("Ravi Iyer"), at(-15), at(30),
            CalendarManager::tr("Harbour room (2nd floor)"),
            QStringLiteral("Join by phone: +1 555 0100\nConference PIN: 482 913")},
        {CalendarManager::tr("Design review"), QStringLiteral("Mei Lin"), at(60), at(120),
            CalendarManager::tr("Harbour room (2nd floor)"), QStringLiteral("Dial in with access code 771204.")},
        {CalendarManager::tr("Customer call"), QStringLiteral("Oskar Lind"), at(150), at(180),
            CalendarManager::tr("Harbour room (2nd floor)"), QStringLiteral("The customer calls the room.")}};
    QVector<Models::CalendarEventModel::Event> meetings;
    const QDateTime dayStart(today, QTime(0, 0));
    const QDateTime dayEnd = dayStart.addDays(1);
    for (const auto& meeting : all) {
        // Keeps meetings that overlap today, even partly. At 23:50 the base is 23:45: the first
        // meeting stays, as it starts at 23:30, and the one at 00:45 is dropped.
        if (meeting.end > dayStart && meeting.start < dayEnd)
            meetings << meeting;
    }
    return meetings;
}

} // namespace

CalendarManager::CalendarManager(QObject* parent)
    : QObject(parent)
    , m_Timer(new QTimer(this))
    , m_ProgressTimer(new QTimer(this))
    , m_EventModel(new Models::CalendarEventModel(this))
{
    m_Timer->setSingleShot(true);
    // One timer serves both kinds of sign-in, so m_Resuming must be set before it is started.
    connect(m_Timer, &QTimer::timeout, this, [this] {
        if (m_Resuming)
            finishResume();
        else
            finishAutodiscovery();
    });
    m_ProgressTimer->setInterval(KProgressIntervalMs);
    connect(m_ProgressTimer, &QTimer::timeout, m_EventModel, &Models::CalendarEventModel::refreshProgress);
}

void CalendarManager::connectExchange(const QString& email, const QString& password)
{
    if (m_AutodiscoveryRunning) {
        ORQ_LOG(3) << "A calendar sign-in runs already";
        return;
    }
    // Clears the old session and its stored account first. A failed attempt therefore leaves no
    // account behind for resumeStoredAccount.
    disconnectCalendar();
    m_Email = email.trimmed();
    m_Password = password;
    m_Resuming = false;
    m_AuthenticationError.clear();
    emit authenticationErrorChanged();
    ORQ_LOG(2) << "Exchange autodiscovery for " << m_Email;
    setAutodiscoveryRunning(true);
    m_Timer->start(m_StepDelay);
}

bool CalendarManager::hasStoredAccount() const
{
    const Settings store(Settings::ConfRoomSettings);
    return !store.value(QLatin1String(KAccountKey)).toString().isEmpty();
}

void CalendarManager::resumeStoredAccount()
{
    // A running attempt or a live session is left alone, since both share m_Email and the timer.
    if (m_AutodiscoveryRunning || m_Authenticated || !hasStoredAccount())
        return;
    const Settings store(Settings::ConfRoomSettings);
    m_Email = store.value(QLatin1String(KAccountKey)).toString();
    // A resumed sign-in is judged by the stored token, not by a password.
    m_Password.clear();
    m_Resuming = true;
    ORQ_LOG(2) << "Signing in to the calendar of " << m_Email << " again";
    setAutodiscoveryRunning(true);
    m_Timer->start(m_StepDelay);
}

// Unlike signOut alone, this also removes the stored account, so hasStoredAccount turns false and
// nothing can be resumed.
void CalendarManager::disconnectCalendar()
{
    signOut();
    storeAccount(false);
}

void CalendarManager::signOut()
{
    // Stopped first, so that a pending attempt cannot complete after the sign-out. The signals
    // below are sent just for what really changes, which makes a second call quiet.
    m_Timer->stop();
    m_Resuming = false;
    setAutodiscoveryRunning(false);
    if (m_ListFailed) {
        m_ListFailed = false;
        emit calendarListLoadingFailedChanged();
    }
    if (!m_Calendars.isEmpty()) {
        m_Calendars.clear();
        emit calendarsChanged();
    }
    m_ProgressTimer->stop();
    m_EventModel->clear();
    if (m_Authenticated) {
        m_Authenticated = false;
        emit isAuthenticatedChanged();
    }
}

void CalendarManager::setTranslations(
    const QStringList& myRoomWords, const QStringList& roomWords, const QStringList& keywords)
{
    m_MyRoomWords = myRoomWords;
    m_RoomWords = roomWords;
    m_Keywords = keywords;
    m_EventModel->setAccessCodeKeywords(keywords);
}

void CalendarManager::finishAutodiscovery()
{
    // The part before the @ is both the expected password and the last entry of the calendar list.
    // For "ravi@" followed by the demo domain that is "ravi"; an address with nothing before the @
    // counts as unknown.
    const QString name = m_Email.section(QLatin1Char('@'), 0, 0);
    const bool known = m_Email.endsWith(QLatin1String(KDemoDomain)) && !name.isEmpty();
    if (!known)
        m_AuthenticationError = tr("No Exchange server was found for %1.").arg(m_Email);
    else if (m_Password != name)
        m_AuthenticationError = tr("The Exchange server refused the user name or password.");
    // Dropped once compared, whether the sign-in succeeded or not.
    m_Password.clear();
    ORQ_LOG(2) << "Exchange sign-in of " << m_Email << (m_AuthenticationError.isEmpty() ? " succeeded" : " failed");
    setAutodiscoveryRunning(false);
    // connectExchange emptied the text, so anything in it now comes from this attempt.
    if (!m_AuthenticationError.isEmpty()) {
        emit authenticationErrorChanged();
        return;
    }
    storeAccount(true);
    signedIn(name);
}

void CalendarManager::finishResume()
{
    m_Resuming = false;
    const QString token = storedToken(m_Email);
    // Refused when the test switch says so, when no token was kept, or when it differs from the
    // one computed for this address. The stored account is not removed on refusal, so a later
    // resume can try again.
    const bool accepted = !m_StoredSignInRefused && !token.isEmpty() && token == serviceToken(m_Email);
    ORQ_LOG(2) << "Calendar sign-in of " << m_Email << (accepted ? " succeeded" : " was refused");
    setAutodiscoveryRunning(false);
    if (!accepted) {
        m_AuthenticationError = tr("The calendar account %1 no longer accepts the room's sign-in.").arg(m_Email);
        emit authenticationErrorChanged();
        // Tells the room's window that it stays without its calendar.
        emit isAuthenticatedChanged();
        return;
    }
    if (!m_AuthenticationError.isEmpty()) {
        m_AuthenticationError.clear();
        emit authenticationErrorChanged();
    }
    signedIn(m_Email.section(QLatin1Char('@'), 0, 0));
}

void CalendarManager::signedIn(const QString& name)
{
    m_Authenticated = true;
    // A failing list does not fail the sign-in: the list stays empty and the flag is raised, but
    // the meetings are still loaded.
    m_ListFailed = m_ListFails;
    m_Calendars = m_ListFailed
        ? QStringList()
        : QStringList{tr("Harbour room (2nd floor)"), tr("Summit room (5th floor)"), tr("Board room"), name};
    m_EventModel->setEvents(todaysMeetings());
    m_ProgressTimer->start();
    // The signals come after all members are set, so a slot for one of them sees the complete
    // state.
    emit calendarListLoadingFailedChanged();
    emit calendarsChanged();
    emit isAuthenticatedChanged();
}

void CalendarManager::storeAccount(bool keep)
{
    Settings store(Settings::ConfRoomSettings);
    Utils::Credentials::CredentialsManager* secrets = m_CredentialStore ? m_CredentialStore() : nullptr;
    const QString tokenName = QLatin1String(KTokenKey);
    // The account connected before gives up its token, whichever account comes next.
    const QString previous = store.value(QLatin1String(KAccountKey)).toString();
    if (secrets && !previous.isEmpty())
        secrets->setSecret(previous, tokenName, QString());
    // Removes a plain-text token as well, if one is still in the settings. This must happen for
    // keep too, or storedToken would prefer the old value to the new secret.
    store.remove(tokenName);
    if (!keep) {
        store.remove(QLatin1String(KAccountKey));
        return;
    }
    store.setValue(QLatin1String(KAccountKey), m_Email);
    // On failure the account name stays stored without a token, so the next resume finds an empty
    // token and ends as refused.
    if (!secrets || !secrets->setSecret(m_Email, tokenName, serviceToken(m_Email)))
        ORQ_LOG(4) << "The calendar token cannot be kept; the room signs in to the calendar again by hand";
}

QString CalendarManager::storedToken(const QString& account) const
{
    Settings store(Settings::ConfRoomSettings);
    Utils::Credentials::CredentialsManager* secrets = m_CredentialStore ? m_CredentialStore() : nullptr;
    const QString tokenName = QLatin1String(KTokenKey);
    const QString plain = store.value(tokenName).toString();
    // With no plain token left in the settings, the credential store decides; without a store the
    // result is empty, which finishResume treats as a refusal.
    if (plain.isEmpty())
        return secrets ? secrets->getSecret(account, tokenName) : QString();
    // Left in the settings until the credential store has taken it, so that nothing is lost.
    if (secrets && secrets->setSecret(account, tokenName, plain)) {
        store.remove(tokenName);
        ORQ_LOG(2) << "The calendar token moved from the room's settings to the credential store";
    }
    // Returned whether or not the move worked, so this sign-in can go on with it.
    return plain;
}

// The same address gives the same token on each call, which lets finishResume recompute and
// compare. Case is levelled first, so "Ravi@x" and "ravi@x" agree.
QString CalendarManager::serviceToken(const QString& email)
{
    return QString::fromLatin1(
        QCryptographicHash::hash("simulated-exchange:" + email.toLower().toUtf8(), QCryptographicHash::Sha256).toHex());
}

void CalendarManager::setAutodiscoveryRunning(bool running)
{
    if (m_AutodiscoveryRunning == running)
        return;
    m_AutodiscoveryRunning = running;
    emit exchangeAutodiscoveryCheckRunningChanged(running);
}

} // namespace Services
} // namespace Orq
