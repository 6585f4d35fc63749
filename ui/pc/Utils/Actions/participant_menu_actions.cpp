/*
 * Builds the context menus for the participants of a communication session, for other people and
 * for the user's own entry, and carries out what is picked. Entries that need it carry the room
 * and the participant ids as dynamic properties; the slots read them back from sender() and look
 * the people up again in the participant model. Chat removals and role changes go through the XMPP
 * chat controller, while muting and locking go through the conference handler. The action provider
 * works on one contact at a time, so its source has to be set before its actions are queried or
 * added.
 */
#include "Utils/Actions/participant_menu_actions.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Actions/actions_helper.h"
#include "Utils/Base/app_logging.h"
#include "Utils/MainWindow/my_room_helper.h"
#include "application.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/Controllers/YrmHandler.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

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
const char* const KContactCardMode = "contactCardMode";
const char* const KMyRoomInfo = "myroominfo";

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

// A room may forbid silencing everyone at once; the video conference server's meetings ignore that.
bool muteAllVetoed(const CommunicationSession* session)
{
    const Orq::Controllers::ChatInterface* chat = session ? session->getChatInterface() : nullptr;
    return chat && chat->isMuteAllVetoed() && !session->isOjtSession();
}

// The server's meetings and My Room dismiss people from the meeting; other group sessions from
// their chat.
bool dismissesFromMeeting(const CommunicationSession* session)
{
    // When the cast yields null the session is dereferenced, so callers must pass one that exists.
    return qobject_cast<const Orq::Controllers::OjtCommunicationSession*>(session) || session->isMyRoomSession();
}

} // namespace

ParticipantMenuActions::ParticipantMenuActions(
    Orq::Sessions::SessionManagerBase* sessionManager, Orq::Actions::Provider* actionsProvider, QObject* parent)
    : QObject(parent)
    , m_SessionManager(sessionManager)
    , m_ActionsProvider(actionsProvider)
    , m_ChatController(sessionManager ? sessionManager->xmppChatController() : nullptr)
{
    using Ids = Orq::Actions::ActionIds;
    if (m_ActionsProvider)
        m_ActionsProvider->setAcceptedActions({Ids::Chat, Ids::ViewProfile, Ids::EditProfile, Ids::AddContact}, false);
}

// A null model is allowed: the lists then come out empty and the user's own rank counts as Member.
// Entries already in a menu resolve their ids against whichever model is set when they are picked.
void ParticipantMenuActions::setParticipants(Orq::Models::CommsSessionParticipants* participants)
{
    m_Participants = participants;
}

// Without a handler muting and locking do nothing, and dismissing is left to the chat controller
// and the share.
void ParticipantMenuActions::setMeetMeVekActionsHandler(Orq::MyRoom::MeetMeVekActionsHandler* handler)
{
    m_VekActionsHandler = handler;
}

bool ParticipantMenuActions::configValue(Config::Id id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config && config->value(id).toBool();
}

// Stores ids rather than pointers because a participant may leave while the menu is open;
// participantsFromIds() turns them back into participants when the entry is picked. Null
// participants are left out.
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

// Wraps the share in a QPointer, since it may be destroyed while the menu is open; the slot then
// reads null instead of a dangling pointer.
QVariant ParticipantMenuActions::webcollabProperty(QObject* webcollab)
{
    return webcollab ? QVariant::fromValue(QPointer<QObject>(webcollab)) : QVariant();
}

QObject* ParticipantMenuActions::webcollabFromProperty(const QVariant& value)
{
    return value.canConvert<QPointer<QObject>>() ? value.value<QPointer<QObject>>().data() : nullptr;
}

// Leaves the user out, which keeps the actions on everyone from acting on the user as well.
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

// Adds an entry for group sessions only, labelled after what people are taken out of. The entry
// remembers the share and the room, because dismissTriggered() has nothing but sender() to go by.
void ParticipantMenuActions::addDismissAction(CommunicationSession* session, QMenu* menu, bool dismissAll)
{
    if (!session || !session->isGroup())
        return;
    QString text;
    // The meeting test comes before the share test, so a My Room session with an active share
    // shows plain "Dismiss". Another group session shows "Dismiss from Chat and Share" with an
    // active share and "Dismiss from Chat" without one.
    if (dismissesFromMeeting(session))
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
    // The user's own menu does not pass through createParticipantMenu(), which stamps the room on
    // its entries, so the room has to be set here for Dismiss All.
    if (session->getChatInterface())
        action->setProperty(KRoomJid, roomJidOf(session));
    // A conference the user moderates takes people out through the moderator's handler, chat or not.
    action->setEnabled(session->getChat() || dismissesFromMeeting(session) || m_VekActionsHandler);
}

// Chooses the label from the current mute state and keeps it current while the menu is open.
// Nothing is added without the conference moderation setting or for someone who is not in the
// call.
void ParticipantMenuActions::addMuteAction(QMenu* menu, CommsSessionParticipant* participant)
{
    if (!participant || !configValue(Config::ConferenceModeration) || !participant->isInCall())
        return;
    QAction* action = menu->addAction(participant->isMuted() ? tr("Unmute") : tr("Mute"));
    setParticipantIds(action, {participant});
    CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::muteTriggered);
    // The participant's signal is relayed as the action's own changed(), so that sender() in
    // participantMuteChanged() is the action, which holds the participant's id.
    CHECKED_CONNECT(participant, &CommsSessionParticipant::participantMuteChanged, action, &QAction::changed);
    CHECKED_CONNECT(action, &QAction::changed, this, &ParticipantMenuActions::participantMuteChanged);
    // Once the participant's call ends there is nothing left to mute, so the entry goes;
    // deleteLater() keeps the deletion out of the signal's delivery.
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

void ParticipantMenuActions::addPrivateChatAction(QMenu* menu, Orq::Contacts::IContact* contact, bool inMyRoom)
{
    setActionSource(contact);
    if (inMyRoom)
        addProviderAction(Orq::Actions::ActionIds::Chat, menu, tr("Private Chat"), true);
}

void ParticipantMenuActions::addProfileActions(QMenu* menu, Orq::Contacts::IContact* contact)
{
    // A participant the service knows no contact for has no profile to show.
    if (!contact)
        return;
    setActionSource(contact);
    const auto entry = [this, menu](const QString& text, Orq::Utils::ContactCardModes::Mode mode, int actionId) {
        QAction* action = menu->addAction(text);
        action->setProperty(KContactCardMode, int(mode));
        // The card opens only where the service offers what the entry does.
        const Orq::Actions::Action* platform = m_ActionsProvider ? m_ActionsProvider->getActionById(actionId) : nullptr;
        action->setEnabled(platform && platform->isEnabled());
        CHECKED_CONNECT(action, &QAction::triggered, this, &ParticipantMenuActions::participantProfileTriggered);
    };
    const Orq::Actions::Action* add
        = m_ActionsProvider ? m_ActionsProvider->getActionById(Orq::Actions::ActionIds::AddContact) : nullptr;
    // Someone who can be added gets only "New Contact"; viewing and editing are for the rest. This
    // comes before the isProfileLess() test, so a contact without a profile can still be added.
    if (add && add->isEnabled()) {
        entry(tr("New Contact"), Orq::Utils::ContactCardModes::AddMode, Orq::Actions::ActionIds::AddContact);
        return;
    }
    if (contact->isProfileLess())
        return;
    entry(tr("View Profile"), Orq::Utils::ContactCardModes::ViewMode, Orq::Actions::ActionIds::ViewProfile);
    entry(tr("Edit Profile"), Orq::Utils::ContactCardModes::EditMode, Orq::Actions::ActionIds::EditProfile);
}

// Turns a provider action into a menu entry. An id the provider does not know, or for which the
// helper makes no action, adds nothing.
void ParticipantMenuActions::addProviderAction(int id, QMenu* menu, const QString& text, bool separatorBefore)
{
    Orq::Actions::Action* platform = m_ActionsProvider ? m_ActionsProvider->getActionById(id) : nullptr;
    if (!platform)
        return;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    ActionsHelper helper(contacts, nullptr);
    QAction* action = helper.createAction(platform, m_ActionsProvider, menu, ActionsHelper::ContactFlag);
    if (!action)
        return;
    // The separator waits until the action exists, so that a failure leaves no stray line in the
    // menu.
    if (separatorBefore)
        menu->addSeparator();
    if (!text.isEmpty())
        action->setText(text);
    menu->addAction(action);
}

void ParticipantMenuActions::setActionSource(Orq::Contacts::IContact* contact)
{
    if (!m_ActionsProvider)
        return;
    // The provider acts on one contact at a time: the one of the menu being built.
    auto* source = new Orq::Actions::ContactSource(contact, this);
    // The old source is fetched before the switch and released after it, so the provider is not
    // left pointing at one that is going away. Only sources created here, recognisable by their
    // parent, are deleted; one set by other code stays with its owner.
    Orq::Actions::Source* old = m_ActionsProvider->actionSource();
    m_ActionsProvider->setActionSource(source);
    if (old && old->parent() == this)
        old->deleteLater();
}

void ParticipantMenuActions::addMyRoomActions(QMenu* menu)
{
    using namespace Utils::Settings;
    QAction* copy = menu->addAction(tr("Copy My Room Invitation"));
    CHECKED_CONNECT(copy, &QAction::triggered, this, &ParticipantMenuActions::copyInvitationTriggered);
    QAction* email = menu->addAction(tr("Email My Room Invitation"));
    CHECKED_CONNECT(email, &QAction::triggered, this, &ParticipantMenuActions::emailInvitationTriggered);
    Application* application = Application::instance();
    Providers::MenuActionProvider* provider = application ? application->getMenuActionProvider() : nullptr;
    // Without a provider the menu keeps the two invitation entries and gets nothing more.
    if (!provider)
        return;
    const Orq::Actions::DefaultEmailAppEnabler* mail = provider->getEmailEnabler();
    email->setEnabled(mail && mail->isDefaultMailAppSet());
    if (m_SessionManager && m_SessionManager->guestHandler() && m_SessionManager->myroomController()) {
        menu->addSeparator();
        for (int id : {Providers::ActionCopyGuestJoinLink, Providers::ActionResetGuestJoinLink}) {
            if (QAction* action = provider->getAction(id))
                menu->addAction(action);
        }
    }
    // The provider's preferences action is used only as a sign that the preferences are available;
    // picking the entry opens them through the application instead.
    if (configValue(Config::SoftphoneCalls) && !configValue(Config::MyRoomDataReadOnly)
        && !configValue(Config::MyRoomPinsPrivate) && provider->getAction(Providers::ActionPreferences)) {
        menu->addSeparator();
        QAction* configure = menu->addAction(tr("Configure My Room"));
        // The preferences open at the room's dial-in number for this one pick only.
        CHECKED_CONNECT(configure, &QAction::triggered, application, [application] {
            application->openPreferences(
                SettingsPageType::Advanced, SettingsSectionType::Credentials, SettingsItemTextId::MyRoomDialInNumber);
        });
    }
}

void ParticipantMenuActions::addParticipantShareAction(QMenu* menu, CommunicationSession* session)
{
    if (!configValue(Config::XmppEnabled) || !configValue(Config::ParticipantSharing))
        return;
    auto* handler = qobject_cast<Orq::Controllers::YrmHandler*>(session->getYrmHandler());
    if (!handler)
        return;
    const QList<QAction*> entries = menu->actions();
    if (!entries.isEmpty() && !entries.constLast()->isSeparator())
        menu->addSeparator();
    QAction* share = menu->addAction(tr("Allow Participant Share"));
    share->setCheckable(true);
    share->setChecked(handler->isEnabled());
    // triggered() passes the new check state, which goes straight into setEnabled(). It is emitted
    // for the user's picks and not by setChecked(), so seeding the check mark does not write back
    // to the handler.
    CHECKED_CONNECT(share, &QAction::triggered, handler, &Orq::Controllers::YrmHandler::setEnabled);
}

// Fills the menu behind the user's own entry. Everything that moderates other people depends on
// the conference moderation setting, while the My Room and sharing entries are added independently
// of it.
void ParticipantMenuActions::addOwnParticipantMenuActions(QMenu* menu, CommunicationSession* session)
{
    APP_ASSERT_RETURN(session, );
    if (!menu)
        return;
    if (configValue(Config::ConferenceModeration)) {
        if (session->getMeetMeConferenceStarted()) {
            // The lock state is read once while the menu is built, so just one of the two entries
            // appears and it does not change while the menu is open.
            if (session->getMeetMeConferenceLocked()) {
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
            if (!muteAllVetoed(session))
                addMuteAllActions(menu, others);
            // Without the mute entries two separators can meet here; QMenu collapses neighbouring
            // separators by default, so no double line shows.
            menu->addSeparator();
            addDismissAction(session, menu, true);
            menu->addSeparator();
        }
    }
    if (session->isMyRoomSession())
        addMyRoomActions(menu);
    addParticipantShareAction(menu, session);
}

// Returns a parentless menu that the caller owns, or null without a session. One participant gets
// entries chosen by rank and presence; any other number gets the group entries. A single
// participant must not be null, as it is read without a check.
QMenu* ParticipantMenuActions::createParticipantMenu(
    CommunicationSession* session, const QList<CommsSessionParticipant*>& participants)
{
    if (!session)
        return nullptr;
    auto* menu = new QMenu();
    // A room's rank comes from its chat; a conference the user set up is the user's to moderate.
    const int own = m_Participants ? m_Participants->ownAffiliation() : int(CommsSessionParticipant::Member);
    const bool inMyRoom = session->isMyRoomSession();
    if (participants.size() == 1) {
        CommsSessionParticipant* participant = participants.constFirst();
        const int rank = participant->getChatAffiliation();
        const bool inChat = participant->getState() & CommsSessionParticipant::Chat;
        // Acting on someone takes at least Moderator and a strictly higher rank: a moderator
        // facing another moderator gets neither Dismiss nor Mute.
        if (own >= CommsSessionParticipant::Moderator && own > rank) {
            // Someone who is only in the call can be dismissed solely through the conference
            // handler, so without a handler being in the call is not enough. Pending guests and
            // members are not offered for dismissal.
            if (rank != CommsSessionParticipant::PendingGuest && rank != CommsSessionParticipant::Member
                && (inChat || (participant->isInCall() && m_VekActionsHandler)))
                addDismissAction(session, menu, false);
            if (!muteAllVetoed(session))
                addMuteAction(menu, participant);
        }
        const bool pendingGuest = rank == CommsSessionParticipant::PendingGuest;
        // Roles are changed in the chat room: only its owner gets these entries, only for someone
        // in the chat, and not in My Room.
        if (inChat && !inMyRoom && own == CommsSessionParticipant::RoomOwner && rank != CommsSessionParticipant::Member
            && !pendingGuest) {
            QAction* role = nullptr;
            // Ranks are compared by order, so those up to ConferenceParticipant can be promoted.
            // Moderator alone can be demoted, and a rank that fits neither case leaves role null
            // and adds no entry.
            if (rank <= CommsSessionParticipant::ConferenceParticipant) {
                role = menu->addAction(tr("Promote to Moderator"));
                CHECKED_CONNECT(role, &QAction::triggered, this, &ParticipantMenuActions::promoteTriggered);
            } else if (rank == CommsSessionParticipant::Moderator) {
                role = menu->addAction(tr("Demote from Moderator"));
                CHECKED_CONNECT(role, &QAction::triggered, this, &ParticipantMenuActions::demoteTriggered);
            }
            if (role)
                role->setEnabled(session->getChat());
        }
        if (!pendingGuest && rank != CommsSessionParticipant::RoomParticipant) {
            addPrivateChatAction(menu, participant->getContact(), inMyRoom);
            if (session->isGroup())
                addProfileActions(menu, participant->getContact());
        }
        // The menu is about this one person, so it is deleted along with the participant object.
        CHECKED_CONNECT(participant, &QObject::destroyed, menu, &QObject::deleteLater);
    } else {
        if (own >= CommsSessionParticipant::Moderator) {
            addDismissAction(session, menu, false);
            if (!muteAllVetoed(session))
                addMuteAllActions(menu, participants);
            menu->addSeparator();
        }
        QAction* privateChat = menu->addAction(tr("Private Group Chat"));
        privateChat->setEnabled(session->chatActive());
        CHECKED_CONNECT(privateChat, &QAction::triggered, this, &ParticipantMenuActions::privateGroupChatTriggered);
    }
    const QString roomJid = roomJidOf(session);
    // Done last, when the entries from all the helpers are in the menu; the mute, role, profile
    // and group chat slots find their participants only through these properties.
    for (QAction* action : menu->actions()) {
        action->setProperty(KRoomJid, roomJid);
        setParticipantIds(action, participants);
    }
    return menu;
}

void ParticipantMenuActions::dismissAllTriggered(const QString& roomJid, QObject* webcollab)
{
    dismissParticipants(allParticipants(), roomJid, webcollab);
}

void ParticipantMenuActions::dismissTriggered()
{
    QObject* entry = sender();
    if (!entry)
        return;
    // Dismiss All takes the list as it is at the moment of the pick, so people who joined after
    // the menu opened are included; otherwise the stored ids decide.
    const bool dismissAll = entry->property(KDismissAll).toBool();
    dismissParticipants(dismissAll ? allParticipants() : participantsFromIds(entry->property(KParticipantIds)),
        entry->property(KRoomJid).toString(), webcollabFromProperty(entry->property(KWebcollab)));
}

// The conference handler gets the whole list first. Then, given a chat controller, people are
// removed one by one from the chat and, where there is one, from the share.
void ParticipantMenuActions::dismissParticipants(
    const QList<CommsSessionParticipant*>& participants, const QString& roomJid, QObject* webcollab)
{
    // Only a share that has a room takes people out of it.
    auto* share = qobject_cast<Orq::Webcollab::WebcollabNew*>(webcollab);
    if (share && !share->hasRoom())
        share = nullptr;
    if (m_VekActionsHandler && !participants.isEmpty())
        m_VekActionsHandler->dismiss(participants);
    if (!m_ChatController)
        return;
    for (CommsSessionParticipant* participant : participants) {
        if (!participant || participant->getChatAffiliation() == CommsSessionParticipant::RoomOwner)
            continue;
        const Orq::Contacts::IContact* contact = participant->getContact();
        // The contact supplies the address for the share and the fallback id for the chat, so a
        // participant without one is logged and skipped while the rest are still processed.
        if (!contact) {
            APP_LOG(4) << "Participant: " << participant << " in room " << roomJid << " has no contact linked.";
            continue;
        }
        // Set before the kick, so that the reason is already in place when the departure is
        // reported.
        participant->setParticipantLeaveReason(CommsSessionParticipant::Dismissed);
        // The chat user id is preferred, and the IM address stands in only when that id is empty.
        // The share is given the IM address in either case.
        QString id = participant->getChatUserId();
        if (id.isEmpty())
            id = contact->imAddress();
        m_ChatController->kickParticipant(roomJid, id);
        if (share)
            share->kickParticipant(contact->imAddress());
    }
}

// Expects a QObject pointer in the QVariant; anything that is not a participant casts to null and
// is ignored. The handler is told only who is meant, not whether to mute or unmute.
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
    // A participant who can no longer be found counts as not muted, so the text falls back to
    // "Mute".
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

void ParticipantMenuActions::promoteTriggered()
{
    handlePromoteAndDemote(sender(), true);
}

void ParticipantMenuActions::demoteTriggered()
{
    handlePromoteAndDemote(sender(), false);
}

void ParticipantMenuActions::handlePromoteAndDemote(QObject* entry, bool promote)
{
    if (!entry)
        return;
    const QString roomJid = entry->property(KRoomJid).toString();
    APP_ASSERT_RETURN(!roomJid.isEmpty(), );
    const QList<CommsSessionParticipant*> participants = participantsFromIds(entry->property(KParticipantIds));
    const Orq::Contacts::IContact* contact = participants.isEmpty() ? nullptr : participants.constFirst()->getContact();
    const QString address = contact ? contact->imAddress() : QString();
    if (!m_ChatController)
        return;
    if (promote)
        m_ChatController->promoteParticipant(roomJid, address);
    else
        m_ChatController->demoteParticipant(roomJid, address);
}

void ParticipantMenuActions::privateGroupChatTriggered()
{
    QObject* entry = sender();
    QList<Orq::Contacts::IContact*> contacts;
    if (entry) {
        for (const CommsSessionParticipant* participant : participantsFromIds(entry->property(KParticipantIds))) {
            // People without a contact are left out; the chat is created as long as one contact
            // remains.
            if (Orq::Contacts::IContact* contact = participant->getContact())
                contacts << contact;
        }
    }
    APP_ASSERT_RETURN(!contacts.isEmpty(), );
    Orq::Controllers::CommsSessionController* comms
        = m_SessionManager ? m_SessionManager->commsSessionController() : nullptr;
    if (comms)
        comms->createChat(contacts, true);
}

void ParticipantMenuActions::participantProfileTriggered()
{
    QObject* entry = sender();
    APP_ASSERT_RETURN(entry, );
    const QList<CommsSessionParticipant*> participants = participantsFromIds(entry->property(KParticipantIds));
    // Stays invalid when the participant can no longer be found. The signal is emitted all the
    // same, so its receivers must cope with an invalid participant.
    QVariant participant;
    if (!participants.isEmpty())
        participant = QVariant::fromValue(static_cast<QObject*>(participants.constFirst()));
    emit showParticipantProfile(
        participant, Orq::Utils::ContactCardModes::Mode(entry->property(KContactCardMode).toInt()));
}

void ParticipantMenuActions::copyMyRoomInfoTriggered()
{
    QObject* entry = sender();
    APP_ASSERT_RETURN(entry, );
    const QString info = entry->property(KMyRoomInfo).toString();
    if (info.isEmpty())
        return;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(info);
    data->setHtml(QString());
    QApplication::clipboard()->setMimeData(data);
}

// The helper is created on first use and is a child of this object, which deletes it. Copying and
// emailing an invitation share the same one.
MyRoomHelper* ParticipantMenuActions::myRoomHelper()
{
    if (!m_MyRoomHelper)
        m_MyRoomHelper = new MyRoomHelper(m_SessionManager, this);
    return m_MyRoomHelper;
}

void ParticipantMenuActions::copyInvitationTriggered()
{
    myRoomHelper()->copyInvitation();
}

void ParticipantMenuActions::emailInvitationTriggered()
{
    myRoomHelper()->sendInvitation();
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
