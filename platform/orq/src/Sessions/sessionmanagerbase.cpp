/*
 * Forms the centre of a signed-in user's session: it creates the controllers and handlers the
 * session needs and gives access to them. Most are made in the constructor with the session as
 * parent, some on first use, and others are handed in by setters. It also keeps the connection
 * state, the outcome of the directory sign-in and the user's answer about Outlook. At a system
 * shutdown it announces the event and then ends the communication sessions.
 */
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/ConferenceRoomCommsSessionController.h>
#include <Orq/Controllers/ExecutiveHandler.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Databases/UserLocalData.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/TimelineData.h>
#include <Orq/OutlookPlugin.h>
#include <Orq/Services/CalendarManager.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/ShortcutDialController.h>
#include <Orq/Services/VoicemailSettingsHandler.h>
#include <Orq/Services/Xmpp/XmppPresenceController.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>
#include <Orq/Utils/Credentials/SessionCredentialsManager.h>
#include <Orq/Utils/Location/Handler.h>
#include <Orq/Utils/ScreensaverHandler.h>
#include <Orq/Vek/VekCallController.h>
#include <Orq/Vek/VekCallHistoryController.h>
#include <Orq/Vek/VekCredentialsControl.h>

#include "orqlog.h"

namespace Orq {
namespace Sessions {

SessionManagerBase::SessionManagerBase(const QString& userName, QObject* parent)
    : SessionManagerBase(userName, false, parent)
{
}

// Members are initialised in the order the class declares them, not in the order written here. The
// contacts must be declared before the presence controller, and the communication controller
// before the security classification controller, because they are passed on as constructor
// arguments.
SessionManagerBase::SessionManagerBase(const QString& userName, bool conferenceRoomMode, QObject* parent)
    : QObject(parent)
    , m_UserName(userName)
    , m_ConferenceRoomMode(conferenceRoomMode)
    , m_UserData(new Databases::UserLocalData(userName, this))
    , m_Contacts(new Contacts::Contacts(this))
    , m_TimelineData(new Models::TimelineData(this))
    , m_CallController(new MediaEngine::CallController(this))
    , m_CallSettingsHandler(new Services::CallSettingsHandler(this))
    , m_VoicemailSettingsHandler(new Services::VoicemailSettingsHandler(this))
    , m_PresenceController(new Services::Xmpp::XmppPresenceController(m_Contacts, this))
    , m_LocationHandler(new Utils::Location::Handler(this))
    , m_CommsSessionController(conferenceRoomMode ? new Controllers::ConferenceRoomCommsSessionController(this, this)
                                                  : new Controllers::CommsSessionController(this, this))
    , m_XmppChatController(new Controllers::XmppChatController(this))
    , m_SecurityClassificationController(
          new Controllers::SecurityClassificationController(m_CommsSessionController, this))
    , m_VekCallController(new Vek::VekCallController(this))
{
    // Registered by name so that signals carrying these types can be delivered through queued
    // connections.
    qRegisterMetaType<Orq::Utils::Credentials::Type>("Orq::Utils::Credentials::Type");
    qRegisterMetaType<Orq::Utils::Credentials::CredentialsData>("Orq::Utils::Credentials::CredentialsData");
    qRegisterMetaType<Orq::Utils::Credentials::UserCredentials>("Orq::Utils::Credentials::UserCredentials");
    connect(this, &SessionManagerBase::outlookFirstRunDialogAccepted, this,
        [this](bool accepted, bool) { storeOutlookAnswer(accepted); });
    if (OutlookPlugin::isRegistered())
        addOutlookPlugin();
    // No member keeps it; screensaverHandler() finds it again among the children.
    if (conferenceRoomMode)
        new Utils::ScreensaverHandler(this);
}

// One answer sets both the search and the calendar switch, the same two keys that
// isOutlookAvailable() reads.
void SessionManagerBase::storeOutlookAnswer(bool accepted)
{
    // Outlook is not on this computer: the answer is kept, nothing is searched.
    Settings settings(Settings::UserSettings, m_UserData);
    settings.setValue(QStringLiteral("settings/outlook_search_enabled"), accepted);
    settings.setValue(QStringLiteral("settings/outlook_calendar_enabled"), accepted);
}

// The communication sessions go first: they still look up their contacts while they announce
// their end.
SessionManagerBase::~SessionManagerBase()
{
    delete m_CommsSessionController;
}

// The new state is stored before the signal, so a listener reading it back sees the new value.
// Setting the same state again is silent.
void SessionManagerBase::setState(State state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged(state);
}

Utils::SharedPointer<Contacts::Contacts> SessionManagerBase::contactsManager() const
{
    return Utils::SharedPointer<Contacts::Contacts>(m_Contacts);
}

Services::ShortcutDialController* SessionManagerBase::shortcutDialController() const
{
    return m_ShortcutDialController;
}

void SessionManagerBase::setShortcutDialController(Services::ShortcutDialController* controller)
{
    m_ShortcutDialController = controller;
}

Services::CalendarManager* SessionManagerBase::calendarManager() const
{
    return m_CalendarManager;
}

void SessionManagerBase::setCalendarManager(Services::CalendarManager* manager)
{
    m_CalendarManager = manager;
}

// The constructor creates the handler in conference room mode only, so callers must be ready for
// null.
Utils::ScreensaverHandler* SessionManagerBase::screensaverHandler() const
{
    return findChild<Utils::ScreensaverHandler*>(QString(), Qt::FindDirectChildrenOnly);
}

// Created on first demand. The search covers direct children only, so a control belonging to some
// nested object is not picked up.
Vek::VekCredentialsControl* SessionManagerBase::credentialsControl()
{
    auto* control = findChild<Vek::VekCredentialsControl*>(QString(), Qt::FindDirectChildrenOnly);
    return control ? control : new Vek::VekCredentialsControl(this);
}

Vek::VekCallHistoryController* SessionManagerBase::vekCallHistoryController()
{
    auto* controller = findChild<Vek::VekCallHistoryController*>(QString(), Qt::FindDirectChildrenOnly);
    return controller ? controller : new Vek::VekCallHistoryController(this);
}

Utils::Credentials::SessionCredentialsManager* SessionManagerBase::credentialsManager() const
{
    return m_CredentialsManager;
}

// The session becomes the parent of the manager it is given. Null just removes the current one.
void SessionManagerBase::setCredentialsManager(Utils::Credentials::SessionCredentialsManager* manager)
{
    // Setting the same manager again must not delete it. A replaced one goes by deleteLater(), so
    // it survives until control is back in the event loop, even if it is the caller.
    if (m_CredentialsManager && m_CredentialsManager != manager)
        m_CredentialsManager->deleteLater();
    m_CredentialsManager = manager;
    if (manager)
        manager->setParent(this);
}

OutlookPlugin* SessionManagerBase::outlookPlugin() const
{
    return m_OutlookPlugin;
}

// Can be called repeatedly: the first call creates the plugin and later ones return the same
// object.
OutlookPlugin* SessionManagerBase::addOutlookPlugin()
{
    if (!m_OutlookPlugin)
        m_OutlookPlugin = new OutlookPlugin(this);
    return m_OutlookPlugin;
}

// Without the plugin this is false only if something would need Outlook, that is, a feature both
// offered by the configuration and switched on by the user. With contact search offered and
// enabled the result is false; with both switches off it is true.
bool SessionManagerBase::isOutlookAvailable() const
{
    if (m_OutlookPlugin)
        return true;
    // Without a configuration nothing counts as offered, and the result is then true.
    const auto offered = [this](int id) { return m_Configuration && m_Configuration->value(id).toBool(); };
    const Settings settings(Settings::UserSettings, m_UserData);
    const bool search = offered(Configuration::ConfigId::OutlookContactSearch)
        && settings.value(QStringLiteral("settings/outlook_search_enabled"), false).toBool();
    // The calendar counts only when presence is offered too.
    const bool calendar = offered(Configuration::ConfigId::OutlookCalendar)
        && offered(Configuration::ConfigId::Presence)
        && settings.value(QStringLiteral("settings/outlook_calendar_enabled"), false).toBool();
    return !search && !calendar;
}

// The return value alone does not tell a refused sign-in from one that merely did not succeed; the
// rejected flag does.
bool SessionManagerBase::isLdapAuthenticated(bool& rejected) const
{
    rejected = m_LdapRejected;
    return m_LdapAuthenticated;
}

// Stores the outcome even when no handler is set, and reports it only when it differs from the
// stored one. Success overrules a rejection: the pair true, true is kept as authenticated and not
// rejected.
void SessionManagerBase::setLdapAuthenticated(bool authenticated, bool rejected)
{
    ORQ_LOG(2) << "directory authenticated " << authenticated << " rejected " << rejected;
    const bool wasAuthenticated = m_LdapAuthenticated;
    const bool wasRejected = m_LdapRejected;
    m_LdapAuthenticated = authenticated;
    m_LdapRejected = !authenticated && rejected;
    if (!m_ErrorInfoHandler || (authenticated == wasAuthenticated && m_LdapRejected == wasRejected))
        return;
    // Called by name, so the handler can be any QObject with these invokable methods; the call
    // returns false if it has none. The failure report carries the opposite of the rejection, so a
    // rejected sign-in passes false.
    const bool told = authenticated
        ? QMetaObject::invokeMethod(m_ErrorInfoHandler.data(), "ldapQueryAuthenticationFixed")
        : QMetaObject::invokeMethod(
            m_ErrorInfoHandler.data(), "ldapQueryAuthenticationFailed", Q_ARG(bool, !m_LdapRejected));
    if (!told)
        ORQ_LOG(3) << "The error handler takes no reports of the directory";
}

void SessionManagerBase::setErrorInfoHandler(QObject* handler)
{
    m_ErrorInfoHandler = handler;
}

// The flag is set first and the signal sent next, so listeners hear of the shutdown before the
// sessions are told to end.
void SessionManagerBase::handleAboutToShutdown()
{
    ORQ_LOG(2) << "System shutting down; ending the communication sessions";
    m_ShuttingDown = true;
    emit aboutToShutdown();
    m_CommsSessionController->endAllSessions();
}

void SessionManagerBase::preferencesChanged()
{
    ORQ_LOG(1) << "Preferences changed";
}

} // namespace Sessions
} // namespace Orq
