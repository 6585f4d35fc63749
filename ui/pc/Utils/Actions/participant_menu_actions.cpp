#include "Utils/Actions/participant_menu_actions.h"

#include "Utils/app_logging.h"

#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>

#include <QAction>
#include <QMenu>

using Orq::Controllers::CommunicationSession;
using Orq::Data::CommsSessionParticipant;
using Config = Orq::Configuration::ConfigId;

namespace Utils {
namespace Actions {

namespace {

const char* const KParticipantIds = "participantids";
const char* const KRoomJid = "roomJid";
const char* const KDismissAll = "dismissAll";
const char* const KWebcollab = "webcollab";

bool hasParticipantInCall(const QList<CommsSessionParticipant*>& participants)
{
    for (const CommsSessionParticipant* participant : participants) {
        if (participant && participant->isInCall())
            return true;
    }
    return false;
}

QString roomJidOf(const CommunicationSession* session)
{
    const Orq::Controllers::ChatInterface* chat = session ? session->getChatInterface() : nullptr;
    return chat ? chat->chatId() : QString();
}

} // namespace

ParticipantMenuActions::ParticipantMenuActions(
    Orq::Sessions::SessionManagerBase* sessionManager, Orq::Actions::Provider* actionsProvider, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_ActionsProvider(actionsProvider)
{
}

void ParticipantMenuActions::setParticipants(Orq::Models::CommsSessionParticipants* participants)
{
    m_Participants = participants;
}

void ParticipantMenuActions::setMeetMeVekActionsHandler(Orq::MyRoom::MeetMeVekActionsHandler* handler)
{
    m_VekActionsHandler = handler;
}

bool ParticipantMenuActions::configValue(int id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config && config->value(id).toBool();
}

void ParticipantMenuActions::setParticipantIds(QObject* target, const QList<CommsSessionParticipant*>& participants)
{
    if (!target)
        return;
    QList<int> ids;
    for (const CommsSessionParticipant* participant : participants) {
        if (participant)
            ids << participant->getId();
    }
    target->setProperty(KParticipantIds, QVariant::fromValue(ids));
}

QVariant ParticipantMenuActions::webcollabProperty(QObject* webcollab)
{
    return webcollab ? QVariant::fromValue(QPointer<QObject>(webcollab)) : QVariant();
}

QObject* ParticipantMenuActions::webcollabFromProperty(const QVariant& value)
{
    return value.canConvert<QPointer<QObject>>() ? value.value<QPointer<QObject>>().data() : nullptr;
}

QList<CommsSessionParticipant*> ParticipantMenuActions::allParticipants() const
{
    return m_Participants ? m_Participants->getParticipantsExcludeSelf() : QList<CommsSessionParticipant*>();
}

QList<CommsSessionParticipant*> ParticipantMenuActions::participantsFromIds(const QVariant& ids) const
{
    if (!m_Participants)
        return {};
    return m_Participants->getParticipants(ids.value<QList<int>>());
}

void ParticipantMenuActions::addDismissAction(CommunicationSession* session, QMenu* menu, bool dismissAll)
{
    if (!session || !session->isGroup())
        return;
    QString text;
    if (!session->getChat() || session->isMyRoomSession())
        // A conference call without chat: the participants go from the call.
        text = dismissAll ? tr("Dismiss All") : tr("Dismiss");
    else if (session->webCollabActive())
        text = dismissAll ? tr("Dismiss All from Chat and Share") : tr("Dismiss from Chat and Share");
    else
        text = dismissAll ? tr("Dismiss All from Chat") : tr("Dismiss from Chat");
    QAction* action = menu->addAction(text);
    CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::dismissTriggered);
    if (session->webCollabActive())
        action->setProperty(KWebcollab, webcollabProperty(session->getWebCollab()));
    action->setProperty(KDismissAll, dismissAll);
    if (session->getChatInterface())
        action->setProperty(KRoomJid, roomJidOf(session));
    action->setEnabled(session->getChat() || session->isMyRoomSession() || m_VekActionsHandler);
}

void ParticipantMenuActions::addMuteAction(QMenu* menu, CommsSessionParticipant* participant)
{
    if (!participant || !configValue(Config::ConferenceModeration) || !participant->isInCall())
        return;
    QAction* action = menu->addAction(participant->isMuted() ? tr("Unmute") : tr("Mute"));
    setParticipantIds(action, {participant});
    CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::muteTriggered);
    CHECKED_CONNECT(participant, &CommsSessionParticipant::participantMuteChanged, action, &QAction::changed);
    CHECKED_CONNECT(action, &QAction::changed, this, &ParticipantMenuActions::participantMuteChanged);
    CHECKED_CONNECT(participant, &CommsSessionParticipant::participantCallClosed, action, &QObject::deleteLater);
}

void ParticipantMenuActions::addMuteAllActions(QMenu* menu, const QList<CommsSessionParticipant*>& participants)
{
    if (!configValue(Config::ConferenceModeration) || !hasParticipantInCall(participants))
        return;
    QAction* mute = menu->addAction(tr("Mute All"));
    CHECKED_CONNECT(mute, &QAction::triggered, this, &ParticipantMenuActions::muteAllTriggered);
    QAction* unmute = menu->addAction(tr("Unmute All"));
    CHECKED_CONNECT(unmute, &QAction::triggered, this, &ParticipantMenuActions::unmuteAllTriggered);
}

void ParticipantMenuActions::addOwnParticipantMenuActions(QMenu* menu, CommunicationSession* session)
{
    APP_ASSERT_RETURN(session, );
    if (!menu || !configValue(Config::ConferenceModeration))
        return;
    if (session->isConference() && m_VekActionsHandler) {
        if (m_VekActionsHandler->isConferenceLocked()) {
            QAction* unlock = menu->addAction(tr("Unlock Audio Conference"));
            CHECKED_CONNECT(unlock, &QAction::triggered, this, &ParticipantMenuActions::unlockConferenceTriggered);
        } else {
            QAction* lock = menu->addAction(tr("Lock Audio Conference"));
            CHECKED_CONNECT(lock, &QAction::triggered, this, &ParticipantMenuActions::lockConferenceTriggered);
        }
        menu->addSeparator();
    }
    const QList<CommsSessionParticipant*> others = allParticipants();
    if (!others.isEmpty()) {
        addMuteAllActions(menu, others);
        menu->addSeparator();
        addDismissAction(session, menu, true);
        menu->addSeparator();
    }
}

QMenu* ParticipantMenuActions::createParticipantMenu(
    CommunicationSession* session, const QList<CommsSessionParticipant*>& participants)
{
    if (!session)
        return nullptr;
    auto* menu = new QMenu();
    // A conference the user set up is the user's to moderate.
    const int own = m_Participants ? m_Participants->ownAffiliation() : int(CommsSessionParticipant::Member);
    if (participants.size() == 1) {
        CommsSessionParticipant* participant = participants.constFirst();
        const int rank = participant->getChatAffiliation();
        if (own >= CommsSessionParticipant::Moderator && own > rank) {
            if (rank != CommsSessionParticipant::PendingGuest && rank != CommsSessionParticipant::Member
                && ((participant->getState() & CommsSessionParticipant::Chat)
                    || (participant->isInCall() && m_VekActionsHandler)))
                addDismissAction(session, menu, false);
            addMuteAction(menu, participant);
        }
        CHECKED_CONNECT(participant, &QObject::destroyed, menu, &QObject::deleteLater);
    } else if (own >= CommsSessionParticipant::Moderator) {
        addDismissAction(session, menu, false);
        addMuteAllActions(menu, participants);
    }
    const QString roomJid = roomJidOf(session);
    for (QAction* action : menu->actions()) {
        action->setProperty(KRoomJid, roomJid);
        setParticipantIds(action, participants);
    }
    return menu;
}

void ParticipantMenuActions::dismissAllTriggered(const QString& roomJid, QObject* webcollab)
{
    Q_UNUSED(roomJid)
    Q_UNUSED(webcollab)
    dismissParticipants(allParticipants());
}

void ParticipantMenuActions::dismissTriggered()
{
    QObject* entry = sender();
    if (!entry)
        return;
    const bool dismissAll = entry->property(KDismissAll).toBool();
    dismissParticipants(dismissAll ? allParticipants() : participantsFromIds(entry->property(KParticipantIds)));
}

void ParticipantMenuActions::dismissParticipants(const QList<CommsSessionParticipant*>& participants)
{
    // Dismissing from a room's chat goes through the service's chat controller, which this
    // session manager does not offer: the moderator's handler takes them out of the call.
    if (m_VekActionsHandler && !participants.isEmpty())
        m_VekActionsHandler->dismiss(participants);
}

void ParticipantMenuActions::muteParticipant(const QVariant& participant)
{
    auto* p = qobject_cast<CommsSessionParticipant*>(participant.value<QObject*>());
    if (p && m_VekActionsHandler)
        m_VekActionsHandler->muteParticipant(p);
}

void ParticipantMenuActions::muteAllTriggered()
{
    if (m_VekActionsHandler)
        m_VekActionsHandler->setParticipantsMute(allParticipants(), false);
}

void ParticipantMenuActions::unmuteAllTriggered()
{
    if (m_VekActionsHandler)
        m_VekActionsHandler->setParticipantsMute(allParticipants(), true);
}

void ParticipantMenuActions::participantMuteChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QList<CommsSessionParticipant*> participants = participantsFromIds(action->property(KParticipantIds));
    const bool muted = !participants.isEmpty() && participants.constFirst()->isMuted();
    const QString text = muted ? tr("Unmute") : tr("Mute");
    // Setting the text announces changed() again; the second round finds it unchanged.
    if (action->text() != text)
        action->setText(text);
}

void ParticipantMenuActions::muteTriggered()
{
    QObject* entry = sender();
    if (!entry || !m_VekActionsHandler)
        return;
    const QList<CommsSessionParticipant*> participants = participantsFromIds(entry->property(KParticipantIds));
    if (!participants.isEmpty())
        m_VekActionsHandler->muteParticipant(participants.constFirst());
}

void ParticipantMenuActions::lockConferenceTriggered()
{
    if (m_VekActionsHandler)
        m_VekActionsHandler->lockConference(true);
}

void ParticipantMenuActions::unlockConferenceTriggered()
{
    if (m_VekActionsHandler)
        m_VekActionsHandler->lockConference(false);
}

} // namespace Actions
} // namespace Utils
