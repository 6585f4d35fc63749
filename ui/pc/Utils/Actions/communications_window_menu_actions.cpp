/*
 * Keeps the menu actions of one communication session in a map by type, and keeps their texts,
 * enabled states and visibility in step with the session, its call and its UI data. The
 * constructor creates the actions that the configuration and the kind of chat allow; a type that
 * was not created is simply skipped by later updates. Chat entries follow the session from
 * construction on, while most call signals are connected in activateCall(), which may be called
 * again for a later call. A triggered action asks the UI data, the session or the call to act, and
 * the entries change when a signal reports the result. The refresh methods read the current state
 * afresh each time, so their order and repetition do no harm.
 */
#include "Utils/Actions/communications_window_menu_actions.h"

#include "Utils/Actions/actions_helper.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "libqml/window/qml_window.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Helper.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Utils/URLValidator.h>
#include <ZQ/Sip/Uri.h>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QTimer>
#include <QUrl>

using Orq::Controllers::CommunicationSession;
using Orq::MediaEngine::CallBase;

namespace Utils {
namespace Actions {

namespace {

using Config = Orq::Configuration::ConfigId;

// The record mode decides which entries exist: the first two modes give a single entry that
// changes its text, the third a submenu with separate start and stop entries.
const auto KRecordModeStartPause = CommunicationSession::RecordAlways;
const auto KRecordModeStart = CommunicationSession::RecordAlwaysWithPause;
const auto KRecordModeStartStop = CommunicationSession::RecordOnDemand;

// The first two states share a text in getActionText(), and only the last two enable the stop
// entry.
const auto KRecordingNone = Orq::MediaEngine::CallBase::NotRecording;
const auto KRecordingSetUp = Orq::MediaEngine::CallBase::RecordingSetUp;
const auto KRecordingRuns = Orq::MediaEngine::CallBase::Recording;
const auto KRecordingPaused = Orq::MediaEngine::CallBase::RecordingPaused;

// Call types whose microphone the user does not control from here.
const int KCallTypeVek = 2;
const int KCallTypeVekConference = 5;
// Call types that carry the user's own video.
const int KCallTypeVideo = 1;
const int KCallTypeVideoConference = 4;

// A held call counts as ongoing, or it could not be resumed from the menu: the hold entry is
// enabled by this test.
bool isHeldOrActive(int callState)
{
    return callState == CallBase::Connected || callState == CallBase::Held;
}

// A page the user may be sent to: a complete web address.
} // namespace

// Both the session manager and the UI data may be null; entries that depend on them are then left
// out or left unconnected. m_Session is taken from the parameter, not from m_CommsSessionUiData,
// so it does not depend on the order in which the members are initialised.
CommunicationsWindowMenuActions::CommunicationsWindowMenuActions(Orq::Sessions::SessionManagerBase* sessionManager,
    Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager,
    Orq::Controllers::CommsSessionController* commsSessionController, CommunicationSessionUiData* commsSessionUiData,
    QObject* parent)
    : QObject(parent)
    , m_CommsSessionUiData(commsSessionUiData)
    , m_Session(commsSessionUiData ? commsSessionUiData->getSession() : nullptr)
    , m_ContactsManager(contactsManager)
    , m_CommsSessionController(commsSessionController)
    , m_SessionManager(sessionManager)
{
    // Must come before the texts and the refresh below, since both work only on actions already in
    // the map.
    createActions();
    if (m_Session) {
        CHECKED_CONNECT(m_Session.data(), &CommunicationSession::sessionStateChanged, this,
            &CommunicationsWindowMenuActions::sessionStateChanged);
        CHECKED_CONNECT(m_Session.data(), &CommunicationSession::chatActiveChanged, this,
            &CommunicationsWindowMenuActions::refreshChatSpecificActions);
        // A room's owner is known once the room server lets the user in.
        if (Orq::Controllers::ChatInterface* chat = m_Session->getChat())
            CHECKED_CONNECT(chat, &Orq::Controllers::ChatInterface::roomOwnerChanged, this,
                &CommunicationsWindowMenuActions::refreshChatSpecificActions);
        // Becoming or ceasing to be a consultation call changes whether transfer and park are
        // offered, without any change in the call's own state.
        CHECKED_CONNECT(m_Session.data(), &CommunicationSession::hasAssociatedFirstCallChanged, this,
            &CommunicationsWindowMenuActions::refreshCallSpecificActions);
    }
    if (m_CommsSessionUiData)
        CHECKED_CONNECT(m_CommsSessionUiData, &CommunicationSessionUiData::uiShowModeChanged, this,
            &CommunicationsWindowMenuActions::onUiShowModeChanged);
    // Needs m_Session and the UI data in place, because several texts depend on the call, the chat
    // or the show mode.
    setActionTexts();
    QObjectLanguageChange::registerObject(this);
    // Signals report changes only, so a chat that is already active has to be read once here. The
    // call entries stay disabled until a call refresh runs.
    if (m_Session)
        refreshChatSpecificActions();
}

CommunicationsWindowMenuActions::~CommunicationsWindowMenuActions()
{
    // The actions are children and go with this object.
    m_Actions.clear();
}

// The action is a child of this object and the map holds only a plain pointer. Create each type
// once: a second call would hide the earlier action from lookups while leaving it alive.
// addAlwaysOnTopAction() therefore removes the old one first.
QAction* CommunicationsWindowMenuActions::createAction(ActionType type)
{
    auto* action = new QAction(this);
    m_Actions.insert(type, action);
    return action;
}

bool CommunicationsWindowMenuActions::isBroadcast() const
{
    const Orq::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    return chat && chat->isBroadcast();
}

// A missing session manager or configuration reads as false, so the entries that depend on the
// setting are not created. createActions() asks only once; a setting changed later adds nothing to
// this object.
bool CommunicationsWindowMenuActions::configValue(Config::Id id) const
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    return config && config->value(id).toBool();
}

// The user's own address, the identity the transfer queries ask about.
QString CommunicationsWindowMenuActions::callerIdentity() const
{
    const Orq::Contacts::IContact* own = m_ContactsManager ? m_ContactsManager->getContact(0) : nullptr;
    return own ? own->imAddress() : QString();
}

// Decides once which entries exist; the refresh methods later decide only which of them can be
// used. The position of a block matters, because the loop near the end disables whatever has been
// created by then.
void CommunicationsWindowMenuActions::createActions()
{
    CommunicationSessionUiData* ui = m_CommsSessionUiData;
    const bool broadcast = isBroadcast();

    QAction* end = createAction(ActionEndCommunications);
    CHECKED_CONNECT(end, &QAction::triggered, this, &CommunicationsWindowMenuActions::endCommunicationsTriggered);

    if (!broadcast) {
        QAction* mute = createAction(ActionMuteMic);
        CHECKED_CONNECT(mute, &QAction::triggered, this, &CommunicationsWindowMenuActions::muteMicrophoneTriggered);

        Orq::Actions::Provider* provider = ui ? ui->getActionsProvider() : nullptr;

        // Any one of the three call services brings both entries. With softphone calls alone the
        // own video entry exists too, but stays disabled until the call has a video call type.
        if (configValue(Config::SoftphoneCalls) || configValue(Config::VideoCalls)
            || configValue(Config::DeskPhoneCalls)) {
            QAction* hold = createAction(ActionHoldCall);
            CHECKED_CONNECT(hold, &QAction::triggered, this, &CommunicationsWindowMenuActions::holdTriggered);
            QAction* ownVideo = createAction(ActionShowOwnVideo);
            if (ui)
                CHECKED_CONNECT(ownVideo, &QAction::triggered, ui, &CommunicationSessionUiData::toggleShowOwnVideo);
        }

        // "More Information" runs the platform's own action, which opens the caller's page.
        if (Orq::Actions::Action* openUrl
            = provider ? provider->getActionById(Orq::Actions::ActionIds::OpenUrl) : nullptr) {
            Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts = m_ContactsManager;
            // The helper lives for this block only, while the action gets this object as parent
            // and outlives it. A null result means the platform action does not apply now, and no
            // entry is made. setActionTexts() later replaces the helper's text.
            ActionsHelper helper(contacts, m_CommsSessionController.data(), this);
            if (QAction* webPop = helper.createAction(openUrl, provider, this, ActionsHelper::ContactFlag))
                m_Actions.insert(ActionWebPop, webPop);
        }

        // "Conference with" carries the targets of a conference: offered where the service lets
        // the user call groups of people.
        const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
        if (config) {
            const Orq::Actions::Helper helper(config);
            // Being allowed to make either kind of group call is enough.
            if (helper.isEnabledForGroup(Orq::Actions::ActionIds::Call, true, false, false)
                || helper.isEnabledForGroup(Orq::Actions::ActionIds::VekCall, true, false, false))
                createAction(ActionAddParticipants);
        }

        QAction* conferenceNew = createAction(ActionAddParticipantsNew);
        if (ui) {
            CHECKED_CONNECT(
                conferenceNew, &QAction::triggered, ui, &CommunicationSessionUiData::addParticipantsTriggered);
            // Slots run in the order they were connected, so the request to add participants comes
            // before the window is raised. The overload has to be named because there are several;
            // it receives the checked flag of triggered(), which is false for an action that is
            // not checkable.
            CHECKED_CONNECT(conferenceNew, &QAction::triggered, ui,
                QOverload<bool>::of(&CommunicationSessionUiData::showAndActivateWindow));
        }

        if (configValue(Orq::Configuration::ConfigId::CallTransfer)) {
            QAction* transfer = createAction(ActionTransferCall);
            // Both entries start the same transfer, but this one also brings the window to the
            // front afterwards.
            QAction* transferNew = createAction(ActionTransferCallNew);
            if (ui) {
                CHECKED_CONNECT(transfer, &QAction::triggered, ui, &CommunicationSessionUiData::transferCallTriggered);
                CHECKED_CONNECT(
                    transferNew, &QAction::triggered, ui, &CommunicationSessionUiData::transferCallTriggered);
                CHECKED_CONNECT(transferNew, &QAction::triggered, ui,
                    QOverload<bool>::of(&CommunicationSessionUiData::showAndActivateWindow));
            }
        }

        // Offered where the service parks calls; the call's state enables it.
        const Orq::Actions::Action* park = provider ? provider->getActionById(Orq::Actions::ActionIds::Park) : nullptr;
        // Read once, at creation: if parking is not enabled at this moment, the entry does not
        // exist and the call refresh passes over it.
        if (park && park->isEnabled()) {
            QAction* callPark = createAction(ActionCallPark);
            if (ui)
                CHECKED_CONNECT(callPark, &QAction::triggered, ui, &CommunicationSessionUiData::callParkTriggered);
        }

        if (configValue(Config::CallRecording) && m_Session)
            createRecordingActions(m_Session);
    }

    // Outside the block above, so a broadcast can have its history deleted as well.
    if (configValue(Config::Chat)) {
        QAction* deleteHistory = createAction(ActionDeleteChatHistory);
        if (ui)
            CHECKED_CONNECT(deleteHistory, &QAction::triggered, ui, &CommunicationSessionUiData::deleteChatHistory);

        // The owner of a room edits it from here; who owns it is known once the server lets the
        // user in. A chat of invited people or a group broadcast is no room with a form.
        Orq::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
        Orq::Controllers::XmppChatController* rooms
            = m_SessionManager ? m_SessionManager->xmppChatController() : nullptr;
        namespace ChatType = Orq::Controllers::ChatType;
        if (chat && chat->isMultiUserChat() && chat->getChatType() != ChatType::AdHoc
            && chat->getChatType() != ChatType::GroupBroadcast && !broadcast && rooms) {
            QAction* editRoom = createAction(ActionEditRoom);
            // The id is copied into the lambda, so the slot does not need the chat to be alive.
            // The controller is also the receiver of the connection, which ends with it, so the
            // captured pointer is not used after its deletion.
            const QString roomJid = chat->chatId();
            CHECKED_CONNECT(
                editRoom, &QAction::triggered, rooms, [rooms, roomJid] { rooms->requestRoomConfiguration(roomJid); });
        }
    }

    // Everything made so far starts disabled and waits for a refresh to enable it. The window
    // entries and the room invitation are created below this loop because no refresh touches their
    // enabled state: moved above it, they would stay disabled.
    for (QAction* action : qAsConst(m_Actions))
        action->setEnabled(false);

    QAction* hide = createAction(ActionHideAudioOnlyWindow);
    QAction* open = createAction(ActionOpenTabOrWindow);
    QAction* close = createAction(ActionCloseTabOrWindow);
    if (ui) {
        CHECKED_CONNECT(hide, &QAction::triggered, ui, &CommunicationSessionUiData::hideWindow);
        CHECKED_CONNECT(
            open, &QAction::triggered, ui, QOverload<bool>::of(&CommunicationSessionUiData::showAndActivateWindow));
        CHECKED_CONNECT(close, &QAction::triggered, ui, &CommunicationSessionUiData::closeUi);
    }

    if (broadcast) {
        QAction* invite = createAction(ActionInviteToMyRoom);
        if (ui)
            CHECKED_CONNECT(invite, &QAction::triggered, ui, &CommunicationSessionUiData::inviteParticipantsToMyRoom);
    }
}

// A mode other than the three known ones creates no entry. The mode is read once, so the set of
// entries is fixed for the life of this object.
void CommunicationsWindowMenuActions::createRecordingActions(CommunicationSession* session)
{
    const int mode = session->getCallRecordMode();
    if (mode == KRecordModeStartPause || mode == KRecordModeStart) {
        // One entry serves for start, pause and resume: it sends the same request each time, and
        // only its text follows the recording state.
        QAction* start = createAction(ActionCallRecordStart);
        CHECKED_CONNECT(start, &QAction::triggered, session, &CommunicationSession::callRecordClicked);
    } else if (mode == KRecordModeStartStop) {
        QAction* submenu = createAction(ActionCallRecordSubmenu);
        QAction* start = createAction(ActionCallRecordStart);
        QAction* stop = createAction(ActionCallRecordStop);
        auto* menu = new QMenu;
        menu->addAction(start);
        menu->addAction(stop);
        submenu->setMenu(menu);
        // setMenu() does not take ownership, and a menu is a widget, which cannot have an action
        // as parent. Tying its deletion to the submenu action keeps it from leaking. The start and
        // stop actions still belong to this object; the menu only lists them.
        CHECKED_CONNECT(submenu, &QObject::destroyed, menu, &QObject::deleteLater);
        CHECKED_CONNECT(start, &QAction::triggered, session, &CommunicationSession::callRecordClicked);
        CHECKED_CONNECT(stop, &QAction::triggered, session, &CommunicationSession::callRecordStopClicked);
    }
}

// Null for a type that was not created. setActionText() and setEnabled() rely on this, so the
// refresh methods can name any type without repeating the configuration checks.
QAction* CommunicationsWindowMenuActions::getAction(ActionType type) const
{
    return m_Actions.value(type, nullptr);
}

CommunicationSessionUiData* CommunicationsWindowMenuActions::getCommsSessionUiData() const
{
    return m_CommsSessionUiData;
}

// Works out the text from the present state and stores nothing, so it can be called at any time,
// also without a session or a call. An empty string means there is no text for this type now.
QString CommunicationsWindowMenuActions::getActionText(ActionType type) const
{
    CommunicationSession* session = m_Session;
    const Orq::MediaEngine::CallBasePtr call = session ? session->getCall() : Orq::MediaEngine::CallBasePtr();
    // False without UI data, so the texts then speak of a tab.
    const bool shownInWindow
        = m_CommsSessionUiData && m_CommsSessionUiData->getUiShowMode() == CommsUIDefs::ShownInWindow;
    switch (type) {
    case ActionEndCommunications:
        if (!session)
            return QString();
        // A call together with a chat gives "End communications", as does web collaboration on its
        // own; a call alone gives "End Call" and a chat alone "End Chat".
        if ((session->callActive() && session->chatActive()) || session->webCollabActive())
            return tr("End communications");
        if (session->callActive())
            return tr("End Call");
        // An enabled entry without a text would be drawn as a blank line that ends the chat.
        if (session->chatActive())
            return tr("End Chat");
        return QString();
    case ActionInviteToMyRoom:
    case ActionInviteToMyRoomOne2OneSession:
        return tr("Invite to My Room");
    case ActionMuteMic:
        return call && call->isMicrophoneMuted() ? tr("Unmute Microphone") : tr("Mute Microphone");
    case ActionHoldCall:
        return call && call->getCallState() == CallBase::Held
            ? tr("Un&hold Call", "In Communication/any_communication/ and Conversations/any_communication/ menus")
            : tr("&Hold Call", "In Communication/any_communication/ and Conversations/any_communication/ menus");
    case ActionTransferCall:
        return tr("Transfer to");
    case ActionTransferCallNew:
    case ActionAddParticipantsNew:
        return tr("New", "In ../Transfer To/ and ../Conference With/ menus");
    case ActionAddParticipants:
        return tr("Conference with");
    case ActionCallPark:
        return tr("&Park Call", "In Communication/any_communication/ and Conversations/any_communication/ menus");
    case ActionCallRecordSubmenu:
        return tr("Record Call");
    case ActionCallRecordStart: {
        // Past this check the session is known to exist too, since the call was taken from it.
        if (!call)
            return tr("&Start Recording", "In ../Call Recording/ menu");
        const int state = call->getCallRecordingState();
        // Before recording runs, the mode decides: with RecordAlways the entry already reads
        // "Pause Recording", with the other modes "Start Recording".
        if (state == KRecordingNone || state == KRecordingSetUp)
            return session->getCallRecordMode() == KRecordModeStartPause
                ? tr("&Pause Recording", "In ../Call Recording/ menu")
                : tr("&Start Recording", "In ../Call Recording/ menu");
        if (state == KRecordingRuns)
            return tr("&Pause Recording", "In ../Call Recording/ menu");
        if (state == KRecordingPaused)
            return tr("R&esume Recording", "In ../Call Recording/ menu");
        return tr("&Start Recording", "In ../Call Recording/ menu");
    }
    case ActionCallRecordStop:
        return tr("Stop &Recording", "In ../Call Recording/ menu");
    case ActionShowOwnVideo:
        return m_CommsSessionUiData && m_CommsSessionUiData->getShowOwnVideo()
            ? tr("Hide My Video", "In Communication/any_communication/ and Conversations/any_communication/ menus")
            : tr("Show My Video", "In Communication/any_communication/ and Conversations/any_communication/ menus");
    case ActionDeleteChatHistory:
        return tr(
            "Delete Chat History", "In Communication/any_communication/ and Conversations/any_communication/ menus");
    case ActionEditRoom:
        return tr("Edit Room");
    case ActionOpenTabOrWindow:
        return shownInWindow ? tr("Show Window") : tr("Show Tab");
    case ActionCloseTabOrWindow:
        return shownInWindow ? tr("Close Window") : tr("Close Tab");
    case ActionHideAudioOnlyWindow:
        return tr("Hide Window");
    case ActionAlwaysOnTop:
        return tr("Always on Top");
    case ActionWebPop:
        return tr("More Information");
    // Listed by name instead of under a default label, so a compiler that checks enum switches can
    // point out a new type that has no case here.
    case ActionInvalid:
    case ActionJoinRoom:
    case ActionJoinHangout:
    case ActionViewProfile:
    case ActionAddContact:
    case ActionEditProfile:
        break;
    }
    return QString();
}

void CommunicationsWindowMenuActions::setActionText(ActionType type)
{
    if (QAction* action = getAction(type))
        action->setText(getActionText(type));
}

void CommunicationsWindowMenuActions::setEnabled(ActionType type, bool enabled)
{
    if (QAction* action = getAction(type))
        action->setEnabled(enabled);
}

// Covers the whole map, including fixed texts such as "New" that the refresh methods leave alone;
// a change of language needs all of them again.
void CommunicationsWindowMenuActions::setActionTexts()
{
    for (auto it = m_Actions.cbegin(); it != m_Actions.cend(); ++it)
        it.value()->setText(getActionText(it.key()));
}

void CommunicationsWindowMenuActions::refreshEndCommsAction()
{
    CommunicationSession* session = m_Session;
    setActionText(ActionEndCommunications);
    // The same three conditions decide whether getActionText() has a text, so the entry is never
    // enabled while blank.
    setEnabled(ActionEndCommunications,
        session && (session->chatActive() || session->callActive() || session->webCollabActive()));
}

void CommunicationsWindowMenuActions::refreshChatSpecificActions()
{
    CommunicationSession* session = m_Session;
    const bool chatActive = session && session->chatActive();
    setEnabled(ActionDeleteChatHistory, chatActive);
    // Hidden as well as disabled for anyone but the owner. Ownership can arrive after the chat
    // becomes active, which is why roomOwnerChanged also leads here.
    if (QAction* editRoom = getAction(ActionEditRoom)) {
        const Orq::Controllers::ChatInterface* chat = session ? session->getChatInterface() : nullptr;
        const bool owner = chatActive && chat && chat->isRoomOwner();
        editRoom->setVisible(owner);
        editRoom->setEnabled(owner);
    }
    refreshEndCommsAction();
}

// Slot for all the call signals. It takes the call from the session each time, so it does not
// matter which signal arrived or from which call object.
void CommunicationsWindowMenuActions::refreshCallSpecificActions()
{
    CommunicationSession* session = m_Session;
    if (!session)
        return;
    // Comes before the check for a call: when a call ends and the chat goes on, the entry must
    // change from "End communications" to "End Chat".
    refreshEndCommsAction();
    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    if (!call || call->isSessionLost()) {
        // The microphone keeps its state: it is the user's, not the call's.
        for (ActionType type : {ActionHoldCall, ActionShowOwnVideo, ActionTransferCall, ActionTransferCallNew,
                 ActionCallPark, ActionAddParticipants, ActionAddParticipantsNew, ActionCallRecordSubmenu,
                 ActionCallRecordStart, ActionCallRecordStop, ActionWebPop})
            setEnabled(type, false);
        return;
    }
    const int state = call->getCallState();
    const int callType = call->getCallType();
    const int videoState = call->getVideoState();
    const bool heldOrActive = isHeldOrActive(state);
    const bool connected = state == CallBase::Connected;

    setActionText(ActionMuteMic);
    // Stricter than the hold entry: a held call is not Connected, so its microphone entry is
    // disabled while it can still be taken off hold.
    setEnabled(ActionMuteMic, connected && callType != KCallTypeVek && callType != KCallTypeVekConference);

    setActionText(ActionHoldCall);
    setEnabled(ActionHoldCall, heldOrActive);

    setActionText(ActionShowOwnVideo);
    // Needs a video call type and a video state other than 0, 1, 2 and 4. For example, call type 1
    // with state 3 enables the entry, the same call with state 4 disables it, and call type 2
    // disables it whatever the state.
    setEnabled(ActionShowOwnVideo,
        (callType == KCallTypeVideo || callType == KCallTypeVideoConference) && videoState != 0 && videoState != 1
            && videoState != 2 && videoState != 4);

    // A consultation call, made to hand another call on, is itself neither transferred nor parked.
    const bool consultation = session->getHasAssociatedFirstCall();
    // The session is asked about the user's address only when the cheaper tests have passed.
    // "Transfer to" and its "New" entry share the result, so they cannot disagree.
    const bool transferable = heldOrActive && !consultation && session->canTransferBySelf(callerIdentity());
    setActionText(ActionTransferCall);
    setEnabled(ActionTransferCall, transferable);
    setEnabled(ActionTransferCallNew, transferable);

    setActionText(ActionCallPark);
    // Unlike a transfer, parking does not depend on canTransferBySelf(), so a call may be parked
    // and yet not transferred.
    setEnabled(ActionCallPark, heldOrActive && !consultation);

    // A My Room session is left out even when inviting is allowed; it is not extended through the
    // conference entries.
    const bool invitable = heldOrActive && session->isAllowedToInvite() && !session->isMyRoomSession();
    setActionText(ActionAddParticipants);
    setEnabled(ActionAddParticipants, invitable);
    setEnabled(ActionAddParticipantsNew, invitable);

    const int recordingState = call->getCallRecordingState();
    setActionText(ActionCallRecordSubmenu);
    setEnabled(ActionCallRecordSubmenu, connected);
    setActionText(ActionCallRecordStart);
    // Enabled in every recording state of a connected call, since this entry also pauses and
    // resumes. Stop, below, needs a recording that runs or is paused. On a held call all three are
    // disabled.
    setEnabled(ActionCallRecordStart, connected);
    setActionText(ActionCallRecordStop);
    setEnabled(
        ActionCallRecordStop, connected && (recordingState == KRecordingRuns || recordingState == KRecordingPaused));

    // The address comes from the call, so it has to pass the validator before the entry is
    // offered, and a group session does not get the entry at all.
    setEnabled(ActionWebPop,
        Orq::Utils::URLValidator::validateURL(QUrl(call->getRemotePartyInfoUrl())) && !session->isGroup());
}

void CommunicationsWindowMenuActions::refreshContactSpecificActions()
{
    CommunicationSession* session = m_Session;
    if (!session)
        return;
    const Orq::Contacts::IContact* contact = session->getContact();
    // A contact the user does not keep yet: one the call made up, or one outside the store.
    const bool addable = contact && (contact->isTemporary() || contact->getId() < 0);
    // Adding and editing exclude each other. A temporary contact with id 12, or any contact with
    // id -1, enables adding; a kept contact with id 12 enables editing.
    setEnabled(ActionAddContact, addable);
    setEnabled(ActionEditProfile, !addable);
    const bool visible = !session->isGroup() && !session->isMyRoomSession();
    for (ActionType type : {ActionAddContact, ActionViewProfile, ActionEditProfile, ActionJoinRoom,
             ActionInviteToMyRoomOne2OneSession, ActionJoinHangout})
        if (QAction* action = getAction(type))
            action->setVisible(visible);
}

// The arguments are ignored because the refresh reads the state from m_Session itself.
void CommunicationsWindowMenuActions::sessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    Q_UNUSED(session)
    Q_UNUSED(oldState)
    Q_UNUSED(newState)
    Q_UNUSED(incoming)
    refreshChatSpecificActions();
}

// Only these two texts depend on whether the session is shown in a window or a tab.
void CommunicationsWindowMenuActions::onUiShowModeChanged()
{
    setActionText(ActionOpenTabOrWindow);
    setActionText(ActionCloseTabOrWindow);
}

// Changes no text here: once activateCall() has connected the signals, the call's new state brings
// the matching hold text.
void CommunicationsWindowMenuActions::holdTriggered()
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (call)
        call->toggleHold();
}

void CommunicationsWindowMenuActions::muteMicrophoneTriggered()
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (!call)
        return;
    if (call->isMicrophoneMuted())
        call->unmute();
    else
        call->mute();
}

// The call is ended at once, while the chat and web collaboration are closed from the event loop.
// The entry therefore ends everything that is active, in that order.
void CommunicationsWindowMenuActions::endCommunicationsTriggered()
{
    CommunicationSession* session = m_Session;
    if (!session)
        return;
    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    if (call && session->callActive()) {
        APP_LOG(1) << "Closing call with: " << UTQS(call->getRemoteUri(), false);
        call->end(false);
    }
    // Closing the chat can end the session at once, and with it its UI object, this object, the
    // action being triggered and the window whose button triggered it: that waits for the next turn.
    QPointer<CommunicationSession> guard(session);
    // The lambda captures only the guard, not this object, which may be gone by then. With the
    // session as context, the timer's call is dropped if the session is destroyed first.
    QTimer::singleShot(0, session, [guard] {
        if (guard && guard->chatActive())
            guard->closeChat();
        // The guard is tested again because closeChat() may just have destroyed the session.
        if (guard && guard->webCollabActive())
            guard->closeWebcollab();
    });
}

// Connects the signals that keep the call entries current; call it when the session has a call,
// and again when a later call replaces it.
void CommunicationsWindowMenuActions::activateCall()
{
    CommunicationSession* session = m_Session;
    if (!session)
        return;
    // Unique connections: activating again only adds what is new (a later call's signals).
    const auto unique = Qt::UniqueConnection;
    // A repeated unique connection makes connect() return an invalid connection, which is no
    // failure here, so the results are not checked. Keep the slots as member functions: Qt cannot
    // recognise a repeated lambda as a duplicate.
    connect(session, &CommunicationSession::callStateChanged, this,
        &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
    connect(session, &CommunicationSession::videoStateChanged, this,
        &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
    connect(session, &CommunicationSession::allowedToInviteChanged, this,
        &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
    connect(session, &CommunicationSession::callRecordingStateChanged, this,
        &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
    connect(session, &CommunicationSession::callChanged, this,
        &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
    // These two signals belong to the call object, not the session, so each new call needs its own
    // connections. A late signal from an earlier call only causes another look at the current one.
    if (const Orq::MediaEngine::CallBasePtr call = session->getCall()) {
        connect(call.data(), &CallBase::microphoneMutedChanged, this,
            &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
        connect(call.data(), &CallBase::sessionLostChanged, this,
            &CommunicationsWindowMenuActions::refreshCallSpecificActions, unique);
    }
    // The call may have reached its state before the signals were connected, so it is read once
    // directly.
    refreshCallSpecificActions();
}

// The window must not be null. The action is created after the constructor's work, so it starts
// enabled and needs its text set here.
void CommunicationsWindowMenuActions::addAlwaysOnTopAction(QML::Window* window)
{
    APP_ASSERT(window);
    removeAlwaysOnTopAction();
    QAction* onTop = createAction(ActionAlwaysOnTop);
    onTop->setCheckable(true);
    CHECKED_CONNECT(onTop, &QAction::triggered, window, &QML::Window::setAlwaysOnTop);
    // The two connections cannot chase each other: setChecked() emits toggled(), not triggered(),
    // so a change reported by the window does not go back to it. For the same reason the initial
    // setChecked() below leaves the window alone.
    CHECKED_CONNECT(window, &QML::Window::alwaysOnTopChanged, onTop, &QAction::setChecked);
    onTop->setChecked(window->alwaysOnTop());
    setActionText(ActionAlwaysOnTop);
}

void CommunicationsWindowMenuActions::removeAlwaysOnTopAction()
{
    // take() removes the entry before the action is deleted, so the map keeps no dangling pointer.
    // With no such entry it returns null, and deleting null does nothing. Deleting the action also
    // ends both of its connections to the window.
    delete m_Actions.take(ActionAlwaysOnTop);
}

// For ActionHoldCall the result ends in "ActionType(ActionHoldCall)"; a value without an
// enumerator shows its number in the brackets instead.
QString CommunicationsWindowMenuActions::enumToString(ActionType type)
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<ActionType>();
    const char* key = metaEnum.valueToKey(type);
    return QStringLiteral("%1::%2(%3)")
        .arg(QString::fromLatin1(metaEnum.scope()), QString::fromLatin1(metaEnum.enumName()),
            key ? QString::fromLatin1(key) : QString::number(int(type)));
}

// The actions hold finished strings, which do not follow a new translation by themselves, so all
// of them are set again. The event still goes on to the base class.
bool CommunicationsWindowMenuActions::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setActionTexts();
    return QObject::event(event);
}

} // namespace Actions
} // namespace Utils
