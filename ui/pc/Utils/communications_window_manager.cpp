/*
 * Keeps the objects that showing a session's calls needs, and answers questions about call
 * controls with false or null. The constructor stores the contacts, the notification manager and
 * the preferences watcher; Initialize adds the session, the factory and the smiley table, whose
 * getters give null before it succeeds. Those three are guarded pointers, so their getters also
 * fall back to null when the object is destroyed.
 */
#include "communications_window_manager.h"

#include "Providers/factory.h"
#include "Utils/app_logging.h"
#include "Utils/preferences_watcher.h"

#include <Orq/Contacts/Contacts.h>
#include <Orq/Models/SmileysPtr.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAbstractItemModel>

namespace Utils {

// No QObject parent is set, so the creator has to destroy this object itself.
CommunicationsWindowManager::CommunicationsWindowManager(NotificationManager* notificationManager,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts, Preferences::Watcher* preferencesWatcher)
    : QObject(nullptr)
    , m_NotificationManager(notificationManager)
    , m_Contacts(contacts)
    , m_PreferencesWatcher(preferencesWatcher)
{
}

CommunicationsWindowManager::~CommunicationsWindowManager() = default;

bool CommunicationsWindowManager::Initialize(
    Orq::Sessions::SessionManagerBase* session, Providers::Factory* providersFactory, Orq::Models::SmileysPtr* smileys)
{
    APP_TRACE_SCOPE();
    // Checked before anything is stored, so a refused call leaves the values of an earlier one in
    // place. The factory and the smiley table are not checked: true does not promise that they are
    // there.
    if (!session)
        return false;
    m_Session = session;
    m_ProvidersFactory = providersFactory;
    m_Smileys = smileys;
    return true;
}

bool CommunicationsWindowManager::Initialize(
    Orq::Sessions::SessionManagerBase& session, Providers::Factory* providersFactory, Orq::Models::SmileysPtr* smileys)
{
    return Initialize(&session, providersFactory, smileys);
}

Orq::Sessions::SessionManagerBase* CommunicationsWindowManager::getSession() const
{
    return m_Session;
}

Providers::Factory* CommunicationsWindowManager::getProvidersFactory() const
{
    return m_ProvidersFactory;
}

Orq::Models::SmileysPtr* CommunicationsWindowManager::getSmileys() const
{
    return m_Smileys;
}

bool CommunicationsWindowManager::isAnyWindowAlwaysOnTop() const
{
    // No session has a window of its own yet.
    return false;
}

bool CommunicationsWindowManager::ensureCommunicationControlsAreVisible(int /*callId*/, bool /*activate*/)
{
    // No call has controls of its own yet: the caller brings up the main window.
    return false;
}

bool CommunicationsWindowManager::areCommunicationControlsVisible(int /*callId*/) const
{
    return false;
}

bool CommunicationsWindowManager::activateDialpad(int /*callId*/)
{
    return false;
}

QAbstractItemModel* CommunicationsWindowManager::getTabbedCommunicationsModel() const
{
    // Callers have to cope with null here, as there is no empty model to bind to.
    return nullptr;
}

void CommunicationsWindowManager::checkVoiceMails()
{
    APP_LOG(1) << "No voicemail contact in this session";
}

} // namespace Utils
