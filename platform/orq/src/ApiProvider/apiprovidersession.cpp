/*
 * Ties the controller to a session and turns add-in requests into signals for the rest of the
 * client. Initialize takes the session if the provider is enabled and enters the controller in a
 * list shared by all controllers, where serving finds it by session; Uninitialize undoes both.
 * Nearly all simulate methods first ask sessionRequest and return false without a signal when
 * there is no session. Their true means that the request was passed on, not that it succeeded.
 */
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include "orqlog.h"

namespace Orq {
namespace ApiProvider {

namespace {

const int KApiEnabledConfigId = 319;

// Made on first use and shared by the whole process. The QPointer entries turn null when a
// controller is destroyed, so a leftover entry does no harm.
QList<QPointer<Controller>>& servingControllers()
{
    static QList<QPointer<Controller>> controllers;
    return controllers;
}

} // namespace

// On failure neither the session nor the list of serving controllers is touched.
bool Controller::Initialize(const Utils::SharedPointer<Contacts::Contacts>&, Sessions::SessionManagerBase* session,
    const Configuration::Config* config)
{
    if (!m_Initialized || !session || !config) {
        ORQ_LOG(4) << "API provider cannot take a session: initialized " << m_Initialized << ", session "
                   << bool(session) << ", configuration " << bool(config);
        return false;
    }
    // The configuration only supplies the default: a stored application setting wins, so a stored
    // false keeps the provider off even where the configuration says true.
    const bool enabled
        = Settings(Settings::ApplicationSettings)
              .value(QStringLiteral("settings/api_provider_enabled"), config->value(KApiEnabledConfigId).toBool())
              .toBool();
    if (!enabled) {
        ORQ_LOG(2) << "API provider is off for this session";
        return false;
    }
    m_Session = session;
    // A link belongs to one session and must not show up in the next.
    m_GuestJoinLink.clear();
    servingControllers().append(this);
    ORQ_LOG(2) << "API provider serves the session";
    return true;
}

void Controller::Uninitialize()
{
    if (m_Session)
        ORQ_LOG(2) << "API provider leaves the session";
    m_Session = nullptr;
    // removeAll also covers a controller entered more than once by repeated Initialize calls.
    servingControllers().removeAll(this);
    m_GuestJoinLink.clear();
}

Controller* Controller::serving(const Sessions::SessionManagerBase* session)
{
    for (const QPointer<Controller>& controller : servingControllers()) {
        // The test for a null session matters: without it, null would match a controller whose own
        // session is null.
        if (controller && session && controller->m_Session == session)
            return controller;
    }
    return nullptr;
}

Sessions::SessionManagerBase* Controller::session() const
{
    return m_Session;
}

void Controller::guestJoinLinkReceived(QString link)
{
    if (!m_Session) {
        ORQ_LOG(3) << "Guest link without a session dropped";
        return;
    }
    // Only the latest link is kept.
    m_GuestJoinLink = link;
}

// The common guard of the requests; what serves only to name the refused request in the log.
bool Controller::sessionRequest(const char* what) const
{
    if (m_Session)
        return true;
    ORQ_LOG(3) << "Add-in request " << what << " refused: no session";
    return false;
}

// The signals go out in a fixed order: initiatingCommunication(true), the two notices, the call
// itself, then initiatingCommunication(false). Listeners connected directly can prepare before
// createCall and know that everything in between belongs to this request.
bool Controller::simulateCreateCall(const QString& address, bool video)
{
    if (!sessionRequest("createCall"))
        return false;
    emit initiatingCommunication(true);
    emit aboutToCreateCall();
    emit communicationAttempt();
    emit createCall(address, video);
    emit initiatingCommunication(false);
    return true;
}

// Framed like a call, but without aboutToCreateCall, which only calls announce.
bool Controller::simulateCreateChat(const QString& address)
{
    if (!sessionRequest("createChat"))
        return false;
    emit initiatingCommunication(true);
    emit communicationAttempt();
    emit createChat(address);
    emit initiatingCommunication(false);
    return true;
}

bool Controller::simulateCreateWebCollabSession(const QStringList& addresses)
{
    if (!sessionRequest("createWebCollabSession"))
        return false;
    emit initiatingCommunication(true);
    emit communicationAttempt();
    emit createWebCollabSession(addresses);
    emit initiatingCommunication(false);
    return true;
}

bool Controller::simulateCallVoicemail()
{
    if (!sessionRequest("callVoicemail"))
        return false;
    // Counts as a communication attempt but is not framed by initiatingCommunication.
    emit communicationAttempt();
    emit callVoicemail();
    return true;
}

bool Controller::simulateSetPresence(int state)
{
    if (!sessionRequest("setPresence"))
        return false;
    emit setPresence(state);
    return true;
}

bool Controller::simulateSetFreeText(const QString& text)
{
    if (!sessionRequest("setFreeText"))
        return false;
    emit setFreeText(text);
    return true;
}

bool Controller::simulateRequestGuestJoinLink()
{
    if (!sessionRequest("requestGuestJoinLink"))
        return false;
    // Returns before a link is known; one that arrives comes in through guestJoinLinkReceived.
    emit requestGuestJoinLink();
    return true;
}

bool Controller::simulateCreateMyRoomSession(const QString& ids)
{
    if (!sessionRequest("createMyRoomSession"))
        return false;
    emit communicationAttempt();
    emit createMyRoomSession(ids);
    return true;
}

// Needs a contact the store can find by the address. Without a contacts manager or a match it
// returns false before anything is emitted, so no attempt is announced for an unknown person.
bool Controller::simulateJoinMyRoomOf(const QString& address, const QString& ids)
{
    if (!sessionRequest("createMyRoomSession"))
        return false;
    const Utils::SharedPointer<Contacts::Contacts> contacts = m_Session->contactsManager();
    Contacts::IContact* contact = contacts ? contacts->getContactByJid(address) : nullptr;
    if (!contact)
        return false;
    emit communicationAttempt();
    // This overload names whose room is meant; the one with ids alone is used by
    // simulateCreateMyRoomSession.
    emit createMyRoomSession(Contacts::ContactPtr(contact), ids);
    return true;
}

bool Controller::simulateActivateSession(int callId)
{
    if (!sessionRequest("activateSession"))
        return false;
    emit activateSession(callId);
    return true;
}

bool Controller::simulateSetCommunicationControls(bool shown)
{
    if (!sessionRequest("setCommunicationControls"))
        return false;
    emit setCommunicationControls(shown);
    return true;
}

// The one request that works without a session, and so has no result to return.
void Controller::simulateShowClientWindow()
{
    emit showClientWindowCommand();
}

} // namespace ApiProvider
} // namespace Orq
