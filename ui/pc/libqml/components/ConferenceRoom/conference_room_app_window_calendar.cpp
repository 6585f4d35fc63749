// The room's calendar and branding, which come with the session.
#include "conference_room_app_window.h"

#include "Utils/Base/app_logging.h"
#include "i18n.h"

#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Models/CalendarEventModel.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Utils/BrandingHandler.h>

#include <QTranslator>

namespace QML {

namespace {

// How invitations name a meeting's dial-in code; translated in the window's context.
const char* const KCodeKeywords[] = {QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Conference PIN"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Conference ID"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Participant PIN"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "PIN"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Access code"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Pass code"),
    QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "pc")};
// The macro only marks the text for the translation files and yields the English literal, so one
// constant serves both as the English word and as the key for the lookup in each language.
const char* const KMyRoom = QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "My Room");
const char* const KRoom = QT_TRANSLATE_NOOP("QML::ConferenceRoomAppWindow", "Room");

// Looks the source text up in the context named by the window's class,
// "QML::ConferenceRoomAppWindow", which is also written out in the constants above. If the class
// or its namespace is renamed, those literals have to follow, or the lookups find nothing.
void appendTranslation(QStringList& words, const QTranslator& translator, const char* source)
{
    const QString word = translator.translate(ConferenceRoomAppWindow::staticMetaObject.className(), source);
    // An empty result means that the language has no entry for the text. A word already listed is
    // skipped, so a language that also says "PIN" adds nothing, while "Pin" would be added because
    // case counts.
    if (!word.isEmpty() && !words.contains(word, Qt::CaseSensitive))
        words << word;
}

} // namespace

// Null without a session manager as well as when the session has no calendar, so callers check the
// result before they use it.
Orq::Services::CalendarManager* ConferenceRoomAppWindow::calendarManager() const
{
    return m_SessionManager ? m_SessionManager->calendarManager() : nullptr;
}

QAbstractItemModel* ConferenceRoomAppWindow::calendarEventModel() const
{
    Orq::Services::CalendarManager* calendar = calendarManager();
    return calendar ? calendar->getCalendarEventModel() : nullptr;
}

void ConferenceRoomAppWindow::joinMeeting(int row)
{
    using Events = Orq::Models::CalendarEventModel;
    QAbstractItemModel* events = calendarEventModel();
    Orq::Controllers::ConferenceRoomCommsSessionController* controller = roomController();
    // Without a calendar model the index is invalid and its data() gives an empty variant. The
    // number then comes out empty, and the check below covers a missing calendar, an invalid row
    // and a meeting without a number alike.
    const QModelIndex meeting = events ? events->index(row, 0) : QModelIndex();
    const QString number = meeting.data(Events::DialInNumberRole).toString();
    if (!controller || number.isEmpty()) {
        APP_LOG(2) << "The meeting in row " << row << " gives no number to join by";
        return;
    }
    // A running session is left alone, and the subject and access code of an earlier join stay as
    // they are.
    if (controller->sessionActive()) {
        APP_LOG(3) << "The room is in a call; the meeting is not joined";
        return;
    }
    controller->createCall(number, false);
    Orq::Controllers::CommunicationSession* session = controller->getCurrentCommsSession();
    // The call exists only after createCall(), so it is fetched from the controller's current
    // session. The pointer is weak: it turns null by itself when the call object is destroyed.
    m_JoinCall = session ? session->getCall().data() : nullptr;
    m_JoinSubject = meeting.data(Events::SubjectRole).toString();
    m_JoinAccessCode = meeting.data(Events::AccessCodeRole).toString();
    // The bridge may have answered already.
    followMeeting();
}

bool ConferenceRoomAppWindow::calendarAuthenticationFailed() const
{
    Orq::Services::CalendarManager* calendar = calendarManager();
    // A room set up without a calendar misses nothing, and a sign-in that still runs has not failed.
    return m_CalendarIntegrationEnabled && calendar && !calendar->isCalendarAuthenticated()
        && !calendar->isExchangeAutodiscoveryCheckRunning();
}

QObject* ConferenceRoomAppWindow::brandingHandler() const
{
    return m_BrandingHandler;
}

// Builds three word lists, the English words first and then those of each language that loads. The
// translators are local and never installed, so the language of the user interface does not
// change.
void ConferenceRoomAppWindow::collectTranslations()
{
    if (!m_SessionManager) {
        APP_LOG(4) << "m_SessionManager failed";
        return;
    }
    Orq::Services::CalendarManager* calendar = calendarManager();
    if (!calendar)
        return;
    QStringList keywords;
    for (const char* keyword : KCodeKeywords)
        keywords << QString::fromLatin1(keyword);
    QStringList myRoomWords{QString::fromLatin1(KMyRoom)};
    QStringList roomWords{QString::fromLatin1(KRoom)};
    QStringList codeWords = keywords;
    const QStringList codes = I18N::availableLanguages().keys();
    for (const QString& code : codes) {
        QTranslator translator;
        // For a code such as "de" this looks for ui_de among the built-in translations; a language
        // whose file does not load is passed over and the others still count.
        if (!translator.load(QStringLiteral("ui_") + code, QStringLiteral(":/translations")))
            continue;
        appendTranslation(myRoomWords, translator, KMyRoom);
        appendTranslation(roomWords, translator, KRoom);
        for (const char* keyword : KCodeKeywords)
            appendTranslation(codeWords, translator, keyword);
    }
    calendar->setTranslations(myRoomWords, roomWords, codeWords);
}

// Moves the window's signals over to the current session's calendar. The old connections go first,
// so repeated calls neither double a signal nor keep listening to a former calendar.
void ConferenceRoomAppWindow::followCalendar()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_CalendarConnections))
        disconnect(connection);
    m_CalendarConnections.clear();
    if (Orq::Services::CalendarManager* calendar = calendarManager()) {
        using Calendar = Orq::Services::CalendarManager;
        const QMetaObject::Connection authenticated = connect(calendar, &Calendar::isAuthenticatedChanged, this,
            &ConferenceRoomAppWindow::calendarAuthenticationFailedChanged);
        if (!authenticated)
            APP_LOG(4) << "QObject::connect( calendarManager, &Orq::Services::CalendarManager::isAuthenticatedChanged, "
                          "this, &ConferenceRoomAppWindow::calendarAuthenticationFailedChanged ) failed";
        // The failure flag depends on both states, so both signals must announce it. While
        // autodiscovery runs, an unauthenticated calendar reads as not failed; when the check ends
        // without a sign-in the flag becomes true, though the authentication itself never changed.
        m_CalendarConnections << authenticated
                              << connect(calendar, &Calendar::exchangeAutodiscoveryCheckRunningChanged, this,
                                     &ConferenceRoomAppWindow::calendarAuthenticationFailedChanged);
    }
    // Sent even when there is no calendar now, so that bindings drop the model and the failure
    // flag of the previous one.
    emit calendarAuthenticationFailedChanged();
    emit calendarEventModelChanged();
}

void ConferenceRoomAppWindow::applyBranding()
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    if (!config)
        return;
    using Id = Orq::Configuration::ConfigId;
    const QString location = config->value(Id::BrandingLocation).toString();
    const QString colors = config->value(Id::BrandingColors).toString();
    const QString logo = config->value(Id::BrandingLogo).toString();
    const QString version = config->value(Id::BrandingVersion).toString();
    // With all four values empty the handler is not touched; a single filled value is enough to
    // pass the whole set on.
    if (location.isEmpty() && colors.isEmpty() && logo.isEmpty() && version.isEmpty())
        return;
    // The download call takes no arguments, so the handler has to be given the resources first.
    m_BrandingHandler->setClientResources(location, colors, logo, version);
    m_BrandingHandler->downloadResources();
}

} // namespace QML
