/*
 * Keeps what the UI of one communication session shows and turns signals of the session, its call
 * and its chat into change signals for the scenes. Call and state signals end in updateStateFacts,
 * which builds a fresh snapshot and announces it if it differs from the last one. The info pane
 * and the hub share the right side, so showing one hides the other. Closing starts in closeUi,
 * which either lets the session close from the event loop or opens a question whose answer arrives
 * later. The session pointer turns null when the session is destroyed, so methods test it before
 * use.
 */
#include "Utils/Comms/communication_session_ui_data.h"

#include <Orq/Models/FTModel.h>

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Models/Chat/sorted_message_model.h"
#include "Providers/config_xml.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/qobject_language_change.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Chat/text_selection_helper.h"
#include "Utils/Comms/communication_session_ui_helper.h"
#include "Utils/Comms/contact_card_data.h"
#include "Utils/Comms/send_file_chooser.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Network/hub_url_loader.h"
#include "application.h"
#include "libqml/window/contact_mouse_over.h"
#include "libqml/window/main_window.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Helper.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Actions/SourceComposite.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/ChatInterface.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Controllers/SecurityClassificationController.h>
#include <Orq/Data/CommsSessionParticipant.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/MediaEngine/DeviceWatcher.h>
#include <Orq/Models/CommsSessionParticipants.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>
#include <Orq/Settings.h>
#include <Orq/Utils/SettingsValue.h>
#include <Orq/Webcollab/WebcollabNew.h>

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QQmlEngine>
#include <QStringListModel>
#include <QTimer>
#include <QWindow>

using Orq::Controllers::CommunicationSession;

namespace Utils {

namespace {

// Whether ending a call or share asks first. It is a per-user setting and reads as true until
// something is stored, so the question is on by default.
const char* const KEndCommunicationKey = "settings/confirmations/endCommunication";
const char* const KRightPaneWidthKey = "commsUi/rightPaneWidth";
// Kept per user, unlike the next key, which belongs to the application. The first remembers
// whether the hub was showing, the second whether the hub is offered at all.
const char* const KHubViewVisibleKey = "settings/hub/hub_view_visible";
const char* const KHubServiceEnabledKey = "settings/hub/hub_service_enabled";
const int KDefaultRightPaneWidth = 248;
// The contacts manager's model behind the contact pickers of a call.
const int KPickerContactsModel = 257;

// The service's numbers for where a call stands, beyond the ones its calls move through.
const int KCallingAgain = 11;
const int KRingingAgain = 12;
const int KConnectedAgain = 5;
// Inclusive upper end of the range of held states that starts at CallBase::Held. A state of 10 is
// still on hold, while 11 is already KCallingAgain.
const int KLastHeld = 10;

// Settings of the user are opened with this pointer; without a session manager it is null.
Orq::Databases::UserLocalData* sessionUserData(Orq::Sessions::SessionManagerBase* sessionManager)
{
    return sessionManager ? sessionManager->userLocalData() : nullptr;
}

} // namespace

// Formats an object's address for logs, padded with zeros to at least eight hex digits: address
// 0x1a2b gives "0x00001a2b". The width is a minimum, so a longer 64-bit address is written in
// full.
QString objectToString(const QObject* object)
{
    if (!object)
        return QStringLiteral("NULL");
    return QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(object), 8, 16, QLatin1Char('0'));
}

CommunicationSessionUiData::CommunicationSessionUiData(Orq::Controllers::CommunicationSession* session,
    Providers::Factory* providersFactory, Orq::Sessions::SessionManagerBase* sessionManager,
    Utils::Menu::MenuModel* invitationMenuModel, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_SessionManager(sessionManager)
    , m_InvitationMenuModel(invitationMenuModel)
    , m_TextSelectionHelper(new TextSelectionHelper(this))
    , m_TextFieldActionsHandler(new TextFieldActionsHandler(this))
    , m_ProvidersFactory(providersFactory)
    , m_RightPaneWidth(KDefaultRightPaneWidth)
{
    if (providersFactory)
        m_ConfigXML = providersFactory->getConfigXML();

    createActionsProviders();
    // Signals are connected before the state is read for the first time. They report later
    // changes, so followCall and updateStateFacts run once by hand to pick up a call or chat that
    // the session already has.
    connectCommSessionSignals();
    followCall();
    updateStateFacts();
    QObjectLanguageChange::registerObject(this);
    createContactCardData();
    createParticipantModels();
    createMenuActionsAndHandler();
    createHubUrlLoader();
    new SendFileChooser(this);

    // The state is a set of bits, so Group is tested with a mask and may be set together with Chat
    // or Call. A group is titled after its room, any other session, or none at all, after the
    // contact.
    if (m_Session && (m_Session->getState() & CommunicationSession::Group))
        setRoomTitle();
    else
        contactChanged();

    if (sessionManager) {
        if (Orq::Sessions::XmppSession* xmpp = sessionManager->xmppSession())
            CHECKED_CONNECT(xmpp, &Orq::Sessions::SubSession::stateChanged, this,
                &CommunicationSessionUiData::xmppConnectedChanged);
        if (Orq::Controllers::CommsSessionController* controller = sessionManager->commsSessionController())
            CHECKED_CONNECT(this, &CommunicationSessionUiData::dropped, controller,
                &Orq::Controllers::CommsSessionController::droppedOnCommunication);
    }
    if (m_Session)
        CHECKED_CONNECT(m_Session, &CommunicationSession::contactCardModeChanged, this,
            &CommunicationSessionUiData::setContactCardMode);

    // The participants' hover card; a session made without a factory has nothing to act with.
    if (providersFactory) {
        m_ContactMouseOver = new QML::ContactMouseOver(providersFactory, nullptr);
        m_ContactMouseOver->setContextProperty(
            QStringLiteral("profilePictureHelper"), providersFactory->getProfilePictureHelper());
        m_ContactMouseOver->activate();
        m_ContactMouseOver->hide();
    }

    const Orq::Settings appSettings(Orq::Settings::ApplicationSettings);
    // A group starts with its info pane open. Another session gets the hub instead, provided that
    // createHubUrlLoader made a loader and the peer is a contact other than the user. This has to
    // come after the loader and the contact card exist.
    if (m_Session && m_Session->isGroup())
        setInfoPaneVisible(true);
    else if (m_HubUrlLoader && m_Session && m_Session->getContact() && !m_Session->isOwnContactSession())
        setHubEnabled(appSettings.value(KHubServiceEnabledKey, true).toBool());

    // Assigned directly and not through setRightPaneWidth, which would emit a change and write the
    // value just read back to the settings.
    m_RightPaneWidth = appSettings.value(KRightPaneWidthKey, KDefaultRightPaneWidth).toInt();
}

CommunicationSessionUiData::~CommunicationSessionUiData()
{
    // An open question has nothing left to answer for.
    if (m_ConfirmationDialog)
        m_ConfirmationDialog->close();
    // Stops following the peer's presence while the remembered contact and the controller can
    // still be reached. If nothing was followed, this does no more than clear the pointer.
    setSessionContactToPresenceController(false);
    delete m_AttendedCallContact;
    delete m_ActionsProvider;
    delete m_ContactMouseOver;
    deleteShareWindows();
}

void CommunicationSessionUiData::showParticipantMouseOver(QVariant participant)
{
    // QML hands the participant over as a variant. If it holds no object, or one of another type,
    // the cast gives null and the card stays as it is.
    auto* person = qobject_cast<Orq::Data::CommsSessionParticipant*>(participant.value<QObject*>());
    if (person && m_ContactMouseOver)
        m_ContactMouseOver->setContact(person->getContact());
}

void CommunicationSessionUiData::hideParticipantMouseOver()
{
    if (m_ContactMouseOver)
        m_ContactMouseOver->hideMouseOver();
}

void CommunicationSessionUiData::createActionsProviders()
{
    // Without a factory no provider is created, and the contact for attended calls isn't either.
    if (!m_ProvidersFactory)
        return;
    // The session's own provider has no parent: the destructor deletes it. It acts on the session
    // itself, so its communication actions add a medium to the session or end the running one.
    m_ActionsProvider = m_ProvidersFactory->createActionsProvider(nullptr, false);
    using Ids = Orq::Actions::ActionIds;
    m_ActionsProvider->setAcceptedActions({Ids::Chat, Ids::Call, Ids::VekCall, Ids::VideoCall, Ids::SendFile, Ids::Park,
                                              Ids::OpenUrl, Ids::JoinRoom, Ids::InviteToMyRoom},
        false);
    m_ActionsProvider->setActionSource(m_Session);
    m_CallMenuActionsProvider = m_ProvidersFactory->createActionsProvider(this, true);
    m_CallMenuActionsProvider->setAcceptedActions(
        {Ids::JoinRoom, Ids::InviteToMyRoom, Ids::JoinHangout, Ids::ViewProfile, Ids::EditProfile, Ids::AddContact,
            Ids::Chat, Ids::Call},
        true);
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // This contact is the source of the attended call's actions. Without a contacts manager there
    // is none, and the provider below is still created but gets no source.
    if (contacts) {
        m_AttendedCallContact = contacts->createContact(-1);
        m_AttendedCallContact->setTemporary(true);
    }
    m_AttendedCallActionsProvider = m_ProvidersFactory->createActionsProvider(this, false);
    // Only a call to the number picked for the transfer: setAttendedCallNumber fills it in.
    m_AttendedCallActionsProvider->setAcceptedActions({Ids::Call, Ids::VideoCall}, false);
    if (m_AttendedCallContact)
        m_AttendedCallActionsProvider->setActionSource(
            new Orq::Actions::ContactSource(m_AttendedCallContact, m_AttendedCallActionsProvider));
}

void CommunicationSessionUiData::createContactCardData()
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // The session's contact may be null here, as may the configuration and the search controller
    // when there is no session manager.
    m_ContactCardData = new ContactCardData(m_SessionManager, contacts, m_Session ? m_Session->getContact() : nullptr,
        m_SessionManager ? m_SessionManager->configuration() : nullptr, m_ProvidersFactory,
        m_SessionManager ? m_SessionManager->searchController() : nullptr, this);
    // The card asks to be closed through this signal; closeContactCard then decides whether the
    // pane goes too or, for a session without any medium, the session itself.
    CHECKED_CONNECT(m_ContactCardData, &ContactCardData::close, this, &CommunicationSessionUiData::closeContactCard);
    if (Application::instance())
        if (QML::MainWindow* mainWindow = Application::instance()->getMainWindow())
            CHECKED_CONNECT(
                m_ContactCardData, &ContactCardData::contactAdded, mainWindow, &QML::MainWindow::showContactList);
}

void CommunicationSessionUiData::createHubUrlLoader()
{
    const Orq::Configuration::Config* config = m_SessionManager ? m_SessionManager->configuration() : nullptr;
    // With the hub switched off in the configuration, m_HubUrlLoader isn't created, and the
    // constructor then leaves the hub disabled.
    if (!config || !config->value(Orq::Configuration::ConfigId::CommsHub).toBool())
        return;
    m_HubUrlLoader = new HubUrlLoader(
        config->value(Orq::Configuration::ConfigId::CommsHubUrl).toString(), true, m_SessionManager, this);
    m_HubUrlLoader->reload();
    const bool serviceEnabled
        = Orq::Settings(Orq::Settings::ApplicationSettings).value(KHubServiceEnabledKey, true).toBool();
    // Watches the application-wide setting, so that switching the hub service on or off reaches a
    // session that is already open. The value doesn't bypass the checks: setHubEnabled still
    // refuses to enable a hub that isn't possible for this session.
    auto* setting = new Orq::Utils::SettingsValueBool(Orq::Settings::ApplicationSettings,
        QString::fromLatin1(KHubServiceEnabledKey), serviceEnabled, m_SessionManager, this);
    CHECKED_CONNECT(
        setting, &Orq::Utils::SettingsValueBool::valueChanged, this, &CommunicationSessionUiData::setHubEnabled);
}

void CommunicationSessionUiData::connectCommSessionSignals()
{
    if (!m_Session)
        return;
    // The order inside the lambda matters: onSessionStateChanged first brings titles, chat and
    // message models in line with the new state, and then updateStateFacts tells the scenes.
    // Swapped, a scene reacting to the facts could still find the models of a chat that has ended.
    CHECKED_CONNECT(m_Session, &CommunicationSession::sessionStateChanged, this,
        [this](CommunicationSession* session, uint oldState, uint newState, bool incoming, bool) {
            onSessionStateChanged(session, oldState, newState, incoming);
            updateStateFacts();
        });
    CHECKED_CONNECT(
        m_Session, &CommunicationSession::callStateChanged, this, &CommunicationSessionUiData::updateStateFacts);
    // Qt clears guarded pointers before it emits destroyed, so updateStateFacts finds no session
    // here and resets the facts: no chat, no call, no group.
    CHECKED_CONNECT(m_Session, &QObject::destroyed, this, &CommunicationSessionUiData::updateStateFacts);
    CHECKED_CONNECT(
        m_Session, &CommunicationSession::allowedToInviteChanged, this, &CommunicationSessionUiData::updateStateFacts);
    // This signal is connected twice. Here it refreshes the roomInviteAllowed fact, further down
    // it announces that contacts may or may not be dropped on the session.
    CHECKED_CONNECT(
        m_Session, &CommunicationSession::contactChanged, this, &CommunicationSessionUiData::contactChanged);
    CHECKED_CONNECT(m_Session, &CommunicationSession::hasAssociatedFirstCallChanged, this,
        &CommunicationSessionUiData::contactNameChanged);
    CHECKED_CONNECT(
        m_Session, &CommunicationSession::participantUpdated, this, &CommunicationSessionUiData::setRoomTitle);
    CHECKED_CONNECT(m_Session, &CommunicationSession::hasAssociatedFirstCallChanged, this,
        &CommunicationSessionUiData::setCallTransferButtonVisibility);
    CHECKED_CONNECT(m_Session, &CommunicationSession::callStateChanged, this,
        &CommunicationSessionUiData::setCallTransferButtonVisibility);
    CHECKED_CONNECT(m_Session, &CommunicationSession::callChanged, this, &CommunicationSessionUiData::callChanged);
    // A lambda is needed because activated doesn't supply the bool that showAndActivateWindow
    // carries.
    CHECKED_CONNECT(m_Session, &CommunicationSession::activated, this, [this]() { emit showAndActivateWindow(false); });
    CHECKED_CONNECT(m_Session, &CommunicationSession::allowedToInviteChanged, this,
        &CommunicationSessionUiData::contactsDroppableChanged);
    CHECKED_CONNECT(
        m_Session, &CommunicationSession::webCollabChanged, this, &CommunicationSessionUiData::connectShare);
    CHECKED_CONNECT(m_Session, &CommunicationSession::openYrmShareSelector, this,
        &CommunicationSessionUiData::openYrmTargetSelector);
    // Run once by hand for a share that is already there; later ones arrive through
    // webCollabChanged.
    connectShare();
}

void CommunicationSessionUiData::createMenuActionsAndHandler()
{
    m_MenuActions = new Actions::CommunicationsWindowMenuActions(m_SessionManager,
        m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>(),
        m_SessionManager ? m_SessionManager->commsSessionController() : nullptr, this, this);
    // Whether the own video is shown affects the call entries of the menu, so they are refreshed
    // with each change of that property.
    CHECKED_CONNECT(this, &CommunicationSessionUiData::showOwnVideoChanged, m_MenuActions,
        &Actions::CommunicationsWindowMenuActions::refreshCallSpecificActions);

    MenuBarLayout layout(MenuBar::WindowContext::ECommsWindow);
    // The filter changes the layout in place, so it has to run before the handler is built from
    // it. A null configuration is passed on when there is no session manager.
    MenuBarLayoutFilter::filter(m_SessionManager ? m_SessionManager->configuration() : nullptr, layout);
    Providers::MenuActionProvider* menuActionProvider
        = Application::instance() ? Application::instance()->getMenuActionProvider() : nullptr;
    // Takes m_MenuActions, which therefore has to be created first. The menu action provider is
    // null when no application object exists.
    m_MenuBarHandler = new MenuBarHandler(layout, m_SessionManager, menuActionProvider, m_ProvidersFactory,
        m_MenuActions, m_ParticipantActions, m_TextFieldActionsHandler, this);
    m_MenuBarHandler->createActions();
}

QObject* CommunicationSessionUiData::getMenuBarHandler() const
{
    return m_MenuBarHandler;
}

// Decides whether updateStateFacts emits. A field added to StateFacts has to be compared here too,
// or a change in that field alone would go unnoticed by the scenes.
bool CommunicationSessionUiData::StateFacts::operator==(const StateFacts& other) const
{
    return hasChat == other.hasChat && hasCall == other.hasCall && calling == other.calling && ringing == other.ringing
        && connected == other.connected && onHold == other.onHold && microphoneMuted == other.microphoneMuted
        && videoRunning == other.videoRunning && callStateText == other.callStateText && group == other.group
        && roomInviteAllowed == other.roomInviteAllowed && callStartTime == other.callStartTime;
}

// The session's call, its mute state included, as the scenes see it.
void CommunicationSessionUiData::followCall()
{
    // Lets go of the previous call first, so that a call which has been replaced can't trigger
    // updates any more. Disconnecting an empty connection does no harm, which covers the first
    // run. The connection for the caller's name isn't stored; its unique flag keeps a second run
    // for the same call from doubling it.
    disconnect(m_CallMuteConnection);
    disconnect(m_CallVideoConnection);
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    if (!call)
        return;
    m_CallMuteConnection = connect(call.data(), &Orq::MediaEngine::CallBase::microphoneMutedChanged, this,
        &CommunicationSessionUiData::updateStateFacts);
    if (!m_CallMuteConnection)
        APP_LOG(4) << "QObject::connect( call, microphoneMutedChanged, this, updateStateFacts ) failed";
    m_CallVideoConnection = connect(call.data(), &Orq::MediaEngine::CallBase::videoStateChanged, this,
        &CommunicationSessionUiData::updateStateFacts);
    if (!m_CallVideoConnection)
        APP_LOG(4) << "QObject::connect( call, videoStateChanged, this, updateStateFacts ) failed";
    // A caller the user keeps no contact of is named once the call helper has found the name.
    CHECKED_CONNECT(call.data(), &Orq::MediaEngine::CallBase::callerNameChanged, this,
        &CommunicationSessionUiData::contactNameChanged, Qt::UniqueConnection);
}

// Rebuilds all facts from the session, call and chat instead of patching single ones, so it can be
// the target of many different signals and be run at any time. Several signals for the same change
// lead to one stateFactsChanged, since the later runs find nothing new.
void CommunicationSessionUiData::updateStateFacts()
{
    StateFacts facts;
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    facts.hasChat = m_Session && (m_Session->getState() & CommunicationSession::Chat);
    facts.group = m_Session && m_Session->isGroup();
    // Both the Call bit and a call object are required. While one exists without the other, the
    // session counts as having no call, and the fields below keep their defaults.
    facts.hasCall = m_Session && (m_Session->getState() & CommunicationSession::Call) && call;
    if (facts.hasCall) {
        using Orq::MediaEngine::CallBase;
        // Kept as an int because the service also reports numbers besides the named states. A
        // state of 12, for example, sets ringing just as CallBase::Ringing does, and the scenes
        // needn't know the difference.
        const int state = call->getCallState();
        facts.calling = state == CallBase::Calling || state == KCallingAgain;
        facts.ringing = state == CallBase::Ringing || state == KRingingAgain;
        facts.connected = state == CallBase::Connected || state == KConnectedAgain;
        // On hold is a range and not a single state: everything from CallBase::Held up to and
        // including KLastHeld counts.
        facts.onHold = state >= CallBase::Held && state <= KLastHeld;
        facts.microphoneMuted = call->isMicrophoneMuted();
        const int video = call->getVideoState();
        // Video counts as running only on a connected call. A video that is being updated still
        // counts, so the fact doesn't drop to false and back during the change.
        facts.videoRunning = facts.connected && (video == CallBase::ActiveVideo || video == CallBase::UpdatingVideo);
        // The call's own start: every view of the call, however new, counts from it.
        const QDateTime start = call->getStartTime();
        // Milliseconds since the epoch, or 0 while the call has no valid start time. A view has to
        // treat 0 as not started and not as a date in 1970.
        facts.callStartTime = start.isValid() ? start.toMSecsSinceEpoch() : 0;
        // The text comes from the shared helper; without a factory or helper it stays empty while
        // the other facts are still filled in.
        if (CommunicationSessionUiHelper* helper
            = m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr)
            facts.callStateText = helper->getCallStateText(state);
    }
    const Orq::Controllers::ChatInterface* chat = m_Session ? m_Session->getChat() : nullptr;
    // Inviting into a room applies to a chat room without a running call, and only if the session
    // allows it. Once a call is added to the same room the fact turns false, even though the chat
    // and the permission are unchanged.
    facts.roomInviteAllowed = facts.hasChat && !facts.hasCall && chat
        && chat->getChatType() == Orq::Controllers::ChatType::Room && m_Session->isAllowedToInvite();
    // The new facts are stored before the signal goes out, so a slot that reads the properties
    // gets the new values.
    if (!(facts == m_Facts)) {
        m_Facts = facts;
        emit stateFactsChanged();
    }
}

bool CommunicationSessionUiData::event(QEvent* event)
{
    // The facts contain a text, the call state, which may read differently in the new language.
    // Building them again fetches it anew, and the comparison keeps quiet if nothing changed. The
    // event then goes on to QObject as usual.
    if (event->type() == QEvent::LanguageChange)
        updateStateFacts();
    return QObject::event(event);
}

void CommunicationSessionUiData::setInitials(const QString& initials)
{
    // The first letters of a peer's name may be a direction override.
    const QString shown = displayablePeerText(initials);
    // Compares the cleaned text, because that is what m_Initials holds. Comparing the raw text
    // would emit a change on each call for initials that the cleaning alters.
    if (shown == m_Initials)
        return;
    m_Initials = shown;
    emit initialsChanged();
}

void CommunicationSessionUiData::setAvatarId(const QString& avatarId)
{
    if (avatarId == m_AvatarId)
        return;
    m_AvatarId = avatarId;
    emit avatarIdChanged();
}

void CommunicationSessionUiData::answerCall()
{
    // Accepts with audio alone, whatever media the caller offers.
    if (m_Session && m_Session->getCall())
        m_Session->getCall()->acceptAudioOnly();
    // Emitted even if the call has gone in the meantime, so that a notification still on screen
    // learns that the user has dealt with it. declineCall does the same with its own signal.
    emit callNotificationAccepted();
}

void CommunicationSessionUiData::declineCall()
{
    if (m_Session && m_Session->getCall())
        m_Session->getCall()->decline();
    emit callNotificationIgnored();
}

bool CommunicationSessionUiData::sendDtmf(const QString& keys)
{
    const Orq::MediaEngine::CallBasePtr call = m_Session ? m_Session->getCall() : Orq::MediaEngine::CallBasePtr();
    // False without a call, or when the call doesn't take the keys.
    return call && call->sendDtmf(keys);
}

void CommunicationSessionUiData::showTabPopupMenu(QPoint pos)
{
    APP_ASSERT(m_MenuActions);
    using MenuActions = Actions::CommunicationsWindowMenuActions;
    // Goes out before the menu is built, so the window hears of it ahead of openMenu. Both signals
    // reach the window that connectWindowSpecificSignals last attached.
    emit aboutToOpenMenu();
    auto* menu = new QMenu;
    // An action type may have no action; it is then left out, since getAction gives null for it.
    auto add = [this, menu](MenuActions::ActionType type) {
        if (QAction* action = m_MenuActions->getAction(type))
            menu->addAction(action);
    };
    add(MenuActions::ActionEndCommunications);
    // Hold and mute make sense during an active call only, so a chat alone gets a shorter menu.
    if (m_Session && m_Session->callActive()) {
        add(MenuActions::ActionHoldCall);
        add(MenuActions::ActionMuteMic);
    }
    menu->addSeparator();
    // Where the call can go: the user's other sessions, an executive's team, or someone new.
    if (m_Session && m_Session->callActive()) {
        const QList<QAction*> targets
            = m_MenuActions->getTransferConferenceMenus(menu, m_Session, MenuActions::ActionInvalid, true);
        // The extra separator is added together with the targets. Without this check an empty list
        // would leave two separators in a row.
        if (!targets.isEmpty()) {
            menu->addActions(targets);
            menu->addSeparator();
        }
    }
    // One entry that changes its meaning: it opens the UI while none is shown and closes it when
    // it is in a window or a tab.
    add(m_UiShowMode == CommsUIDefs::NoUiShown ? MenuActions::ActionOpenTabOrWindow
                                               : MenuActions::ActionCloseTabOrWindow);
    // The window actions outlive the menu; the menu, drawn or not, goes when the session does.
    if (m_Session)
        CHECKED_CONNECT(m_Session.data(), &QObject::destroyed, menu, &QObject::deleteLater);
    emit openMenu(menu, pos, true, nullptr);
}

// Takes the number of an ActionType, as QML passes it. The result is null when there is no such
// action, and also for the plain recording entry while the submenu exists, so the caller has to
// handle null.
QObject* CommunicationSessionUiData::getCallMenuAction(int type) const
{
    APP_ASSERT_RETURN(m_MenuActions, nullptr);
    using MenuActions = Actions::CommunicationsWindowMenuActions;
    // The recording submenu replaces the plain start entry.
    if (type == MenuActions::ActionCallRecordStart && m_MenuActions->getAction(MenuActions::ActionCallRecordSubmenu))
        return nullptr;
    QAction* action = m_MenuActions->getAction(MenuActions::ActionType(type));
    // The action is ours; QML would otherwise take a returned object as its own to delete.
    if (action)
        QQmlEngine::setObjectOwnership(action, QQmlEngine::CppOwnership);
    return action;
}

Orq::Controllers::CommunicationSession* CommunicationSessionUiData::getSession() const
{
    // Null once the session has been destroyed, even if this object lives on; callers shouldn't
    // keep the result.
    return m_Session.data();
}

QObject* CommunicationSessionUiData::getSessionObject() const
{
    return m_Session.data();
}

QWindow* CommunicationSessionUiData::getWindow() const
{
    return m_Window.data();
}

QObject* CommunicationSessionUiData::getProfilePictureHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getProfilePictureHelper() : nullptr;
}

QObject* CommunicationSessionUiData::getMediaVolumeHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getMediaVolumeHelper() : nullptr;
}

QObject* CommunicationSessionUiData::getCommsSessionUiHelper() const
{
    return m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr;
}

QObject* CommunicationSessionUiData::getMyRoomInvitationMenuModel() const
{
    return m_InvitationMenuModel;
}

QObject* CommunicationSessionUiData::getTextSelectionHelperObject() const
{
    return m_TextSelectionHelper;
}

QAbstractItemModel* CommunicationSessionUiData::getContactModel() const
{
    // Null until createContactSearch has run, which happens on the first call or room chat.
    // contactModelChanged tells when the model is there.
    return m_SearchFilter;
}

bool CommunicationSessionUiData::isXmppConnected() const
{
    const Orq::Sessions::XmppSession* xmpp = m_SessionManager ? m_SessionManager->xmppSession() : nullptr;
    // A connection that is still being set up counts as not connected, and so does a missing
    // session manager.
    return xmpp && xmpp->getState() == Orq::Sessions::SubSession::Connected;
}

// Window wiring --------------------------------------------------------------------------------

void CommunicationSessionUiData::connectWindowSpecificSignals(QWindow* window, bool ownWindow)
{
    // The session's UI can move from one window to another. Dropping the old connections first
    // keeps the former window from opening menus or flashing for this session. With a null window
    // the method ends after this and leaves the session detached.
    disconnectWindowSpecificSignals();
    m_Window = window;
    if (!window)
        return;
    // Remembers each connection that was made, so that disconnectWindowSpecificSignals can undo
    // exactly these, and logs the ones that failed. A failure doesn't stop the others.
    auto keep = [this](const QMetaObject::Connection& connection, const char* what) {
        if (connection)
            m_WindowConnections << connection;
        else
            APP_LOG(4) << what << " failed";
    };
    // The window classes are QML windows; string-based, so that a plain QWindow only logs.
    keep(connect(this, SIGNAL(aboutToOpenMenu()), window, SLOT(aboutToOpenMenu())), "aboutToOpenMenu");
    // The signature is matched as text when the program runs. The window's slot has to spell the
    // argument types the same way, namespaces included, or the connection fails with nothing but a
    // log entry.
    keep(connect(this, SIGNAL(openMenu(QMenu*, QPoint, bool, Utils::Menu::MenuModel*)), window,
             SLOT(openMenu(QMenu*, QPoint, bool, Utils::Menu::MenuModel*))),
        "openMenu");
    // Only a window of the session's own may be hidden or closed by it. In a window that isn't its
    // own, closing one session must not take the window away.
    if (ownWindow) {
        keep(connect(this, &CommunicationSessionUiData::hideWindow, window, &QWindow::hide), "hideWindow");
        keep(connect(this, &CommunicationSessionUiData::closeWindow, window, &QWindow::close), "closeWindow");
    }
    keep(connect(this, QOverload<int>::of(&CommunicationSessionUiData::alertWindow), window, &QWindow::alert),
        "alertWindow");
    // The one connection in the other direction: the window's visibility becomes this object's
    // uiVisible property.
    keep(connect(window, &QWindow::visibleChanged, this, &CommunicationSessionUiData::setUiVisible), "visibleChanged");
}

void CommunicationSessionUiData::disconnectWindowSpecificSignals()
{
    // Only the stored connections are cut, so other connections between this object and the window
    // stay. Clearing the list makes a second call harmless.
    for (const QMetaObject::Connection& connection : qAsConst(m_WindowConnections))
        disconnect(connection);
    m_WindowConnections.clear();
}

// Closing ------------------------------------------------------------------------------------

bool CommunicationSessionUiData::isSessionOwner() const
{
    return m_Session && m_Session->isSessionOwner();
}

bool CommunicationSessionUiData::isReadOnlyMode() const
{
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // Without a contacts manager the answer is false, which means not read-only.
    return contacts && contacts->isReadOnly();
}

// Decides between closing straight away and asking. It uses m_Session without a test, so the
// caller has to make sure that a session exists, as closeUi does. The output parameter is written
// before any return and must not be null.
bool CommunicationSessionUiData::mayCloseAtOnce(bool* roomOwner) const
{
    *roomOwner = m_Session->isSessionOwner() && (m_Session->isGroup() || m_Session->isMyRoomSession());
    // Presenting while holding the floor counts as no share: the user's own screen stops with it.
    const auto* share = qobject_cast<const Orq::Webcollab::WebcollabNew*>(m_Session->getWebCollab());
    // No share is treated like an idle one, so the comparisons below need no separate case.
    const int shareState = share ? share->getState() : Orq::Webcollab::WebcollabNew::Idle;
    const bool shareActive = share && shareState != Orq::Webcollab::WebcollabNew::Idle
        && shareState != Orq::Webcollab::WebcollabNew::Ended
        && !(shareState == Orq::Webcollab::WebcollabNew::Presenting && share->isFloorHolder());
    const Orq::Settings userSettings(Orq::Settings::UserSettings, sessionUserData(m_SessionManager));
    const bool questionWanted = userSettings.value(KEndCommunicationKey, true).toBool();
    // During an active call the user's setting alone decides. The share and the ownership play no
    // part then.
    if (m_Session->callActive())
        return !questionWanted;
    // Without a call the question needs all three: a running share, ownership of the room and the
    // setting. A guest in someone else's share therefore closes at once, and so does an owner who
    // is presenting and holds the floor.
    return !(shareActive && *roomOwner && questionWanted);
}

// Returns true when the session is on its way to closing and the UI may go. False means that there
// is no session or that the user is being asked; the close may still follow from onCloseConfirmed.
bool CommunicationSessionUiData::closeUi()
{
    if (!m_Session)
        return false;
    bool roomOwner = false;
    if (mayCloseAtOnce(&roomOwner)) {
        // Cuts the session off from this object before the close, so the state changes it causes
        // no longer reach a UI that is going away.
        disconnect(m_Session, nullptr, this, nullptr);
        QPointer<CommunicationSession> session = m_Session;
        // Closing waits for the event loop, so the session isn't torn down while the caller is
        // still at work. The lambda holds its own guarded pointer and not this object, which may
        // be deleted first. If the session goes first, the timer does nothing.
        QTimer::singleShot(0, m_Session, [session]() {
            if (session)
                session->close();
        });
        return true;
    }
    APP_LOG(2) << "We have an ongoing call or share, are you sure you wish to close?";
    openCloseConfirmation(roomOwner);
    return false;
}

void CommunicationSessionUiData::openCloseConfirmation(bool roomOwner)
{
    // One question at a time: a second attempt to close brings the open dialog to the front. The
    // pointer is cleared with each answer, so the next attempt asks afresh.
    if (m_ConfirmationDialog) {
        m_ConfirmationDialog->raise();
        m_ConfirmationDialog->activateWindow();
        return;
    }
    APP_LOG(2) << "Querying confirmation!";
    // The owner of a room gets the longer text, because the end of the session may affect the
    // other participants too.
    const QString body = roomOwner
        ? tr("Closing a communication ends corresponding calls and sharing. In some configurations closing a "
             "communication ends the session for all participants.")
        : tr("Closing a communication ends corresponding calls and sharing.");
    const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
    // Returns without waiting for an answer. The result comes later through messageAccepted or
    // messageRejected, which is why closeUi has to report false for now.
    m_ConfirmationDialog = Dialogs::MessageWindow::asynch_question(
        tr("Ending Communication"), body, onTop, QDialogButtonBox::Cancel, false, false, nullptr);
    m_ConfirmationDialog->addButton(tr("End"), QDialogButtonBox::AcceptRole, true);
    // Takes the dialog down together with this object, so a question can't outlive the session UI
    // it is about.
    CHECKED_CONNECT(this, &QObject::destroyed, m_ConfirmationDialog.data(), &QWidget::close);
    CHECKED_CONNECT(m_ConfirmationDialog.data(), &Dialogs::MessageWindow::messageAccepted, this,
        &CommunicationSessionUiData::onCloseConfirmed);
    CHECKED_CONNECT(m_ConfirmationDialog.data(), &Dialogs::MessageWindow::messageRejected, this,
        &CommunicationSessionUiData::onCloseRejected);
}

void CommunicationSessionUiData::onCloseConfirmed()
{
    APP_LOG(2) << "Confirmed!";
    // Set before the session closes, so that code running during the close can already see it.
    // Unlike the direct way in closeUi, the session's signals stay connected here and keep
    // updating the state.
    setClosing(true);
    // This runs inside a signal of the dialog itself, so the dialog may not be deleted on the
    // spot; deleteLater waits until the signal has been delivered.
    if (m_ConfirmationDialog)
        m_ConfirmationDialog->deleteLater();
    m_ConfirmationDialog = nullptr;
    if (m_Session)
        m_Session->close();
}

void CommunicationSessionUiData::onCloseRejected()
{
    // The user stays: the flag is withdrawn and the session is left untouched.
    setClosing(false);
    if (m_ConfirmationDialog)
        m_ConfirmationDialog->deleteLater();
    m_ConfirmationDialog = nullptr;
}

void CommunicationSessionUiData::setClosing(bool closing)
{
    m_Closing = closing;
}

// Activation -------------------------------------------------------------------------------------

bool CommunicationSessionUiData::activateCall()
{
    if (m_MenuActions)
        m_MenuActions->activateCall();
    // A call offers contact pickers, so their model is made ready here. A repeated activation
    // finds the existing model and changes nothing.
    createContactSearch();
    return true;
}

void CommunicationSessionUiData::createContactSearch()
{
    // Created on first need and then kept. Calls and room chats share the one model, and replacing
    // it would lose the current filter text and leave views with an old pointer.
    if (m_SearchFilter)
        return;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contacts
        = m_SessionManager ? m_SessionManager->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // Without a contacts manager the filter gets no source model and the picker is simply empty.
    m_SearchFilter
        = new Orq::Models::SearchFilter(contacts ? contacts->getModel(KPickerContactsModel) : nullptr, false, this);
    m_SearchFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Together with the sort call below this keeps the list ordered when contacts are added or
    // renamed, without sorting again by hand.
    m_SearchFilter->setDynamicSortFilter(true);
    m_SearchFilter->sort(0, Qt::AscendingOrder);
    // Announced last, when filtering and sorting are set up, so views attach to a finished model.
    emit contactModelChanged(m_SearchFilter);
}

void CommunicationSessionUiData::searchTextChanged(const QString& text)
{
    if (!m_SearchFilter) {
        APP_LOG(4) << "Utils::CommunicationSessionUiData::searchTextChanged Searching without m_SearchFilter.";
        return;
    }
    // The text is applied to the shared model, so it affects each view that shows it.
    m_SearchFilter->setFilterText(text);
}

// Runs when the chat bit of the session appears. It can run again for the same chat, hence the
// unique connections below; Qt supports that flag for member functions but not for lambdas.
void CommunicationSessionUiData::activateChat()
{
    Orq::Controllers::ChatInterface* chat = m_Session ? m_Session->getChat() : nullptr;
    if (!chat)
        return;
    // The name, subject and owner of a room can change while it is open, and each goes into the
    // title. A chat with one person has none of these and is titled after the contact.
    if (chat->isMultiUserChat()) {
        connect(chat, &Orq::Controllers::ChatInterface::subjectChanged, this, &CommunicationSessionUiData::setRoomTitle,
            Qt::UniqueConnection);
        connect(chat, &Orq::Controllers::ChatInterface::roomNameChanged, this,
            &CommunicationSessionUiData::setRoomTitle, Qt::UniqueConnection);
        connect(chat, &Orq::Controllers::ChatInterface::roomOwnerChanged, this,
            &CommunicationSessionUiData::setRoomTitle, Qt::UniqueConnection);
        // People are invited into a room from its picker.
        createContactSearch();
    }
    connect(chat, &Orq::Controllers::ChatInterface::kicked, this, &CommunicationSessionUiData::onKickedFromChat,
        Qt::UniqueConnection);
    // Presence is followed for a chat with a single contact. In a room there is no one peer to
    // follow.
    if (m_Session->getContact() && !chat->isMultiUserChat())
        setSessionContactToPresenceController(true);
}

void CommunicationSessionUiData::setSessionContactToPresenceController(bool add)
{
    Orq::Controllers::IPresenceController* presenceCtrl
        = m_SessionManager ? m_SessionManager->presenceController() : nullptr;
    // Removes the contact that was added earlier and not the session's current one, since the
    // session may have got another contact in between. Using the current one would leave the first
    // followed for good.
    if (!add) {
        if (m_PresenceContact && presenceCtrl)
            presenceCtrl->removeContactPresence(m_PresenceContact);
        m_PresenceContact = nullptr;
        return;
    }
    Orq::Contacts::IContact* contact = m_Session ? m_Session->getContact() : nullptr;
    // Adding needs both a contact and the presence controller, while removing copes without
    // either.
    APP_ASSERT(contact && presenceCtrl);
    const Orq::Presence::PresenceData* presence = contact->presence();
    // A peer whose presence is known already needs no following for the chat.
    if (!presence || presence->internalPresence() != 0)
        return;
    presenceCtrl->addContactPresence(contact);
    // Remembered only after it was really added. The early return above leaves m_PresenceContact
    // as it was, so a contact that was not added here is not removed later either.
    m_PresenceContact = contact;
    if (Orq::Controllers::ChatInterface* chat = m_Session->getChat())
        chat->sendDirectedPresence();
}

// Works on the difference between two bit sets. Going from Chat and Call to Call alone ends the
// chat part and leaves the call; going from Call to Call and Chat activates the chat. If the Chat
// bit is the same in both, neither happens.
void CommunicationSessionUiData::onSessionStateChanged(
    Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    // The document exists once the hub page has loaded; until then there is nothing to update.
    if (!m_HubJsonRoot.isEmpty() && updateJsonFromSessionStateChanged(session, oldState, newState, incoming))
        emit contextualJsonChanged();
    // The title follows the new state, so a session that grows into a group switches from the
    // contact's name to the room title here.
    if (newState & CommunicationSession::Group)
        setRoomTitle();
    else if (session && session->getContact())
        contactNameChanged();
    if ((oldState & CommunicationSession::Chat) && !(newState & CommunicationSession::Chat))
        setSessionContactToPresenceController(false);
    if ((oldState & CommunicationSession::Chat) && !(newState & CommunicationSession::Chat) && m_MessageModel) {
        delete m_SortedMessageModel;
        delete m_MessageModel;
        // Both pointers are cleared before the signal, so a slot that asks for the model again
        // gets null and not a deleted object.
        m_SortedMessageModel = nullptr;
        m_MessageModel = nullptr;
        emit messageModelChanged(nullptr);
    } else if (!(oldState & CommunicationSession::Chat) && (newState & CommunicationSession::Chat)) {
        activateChat();
    }
}

// Dismissal -------------------------------------------------------------------------------------

bool CommunicationSessionUiData::createDismissedDialog(const QString& title, const QString& text)
{
    // False tells the caller that a dialog exists already and that its texts were not used. The
    // two callers differ in what they do then: onKickedFromChat replaces the texts,
    // onKickedFromShare leaves everything as it is.
    if (m_DismissedDialog)
        return false;
    const bool onTop = m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop();
    m_DismissedDialog
        = new Dialogs::MessageWindow(nullptr, title, text, false, QDialogButtonBox::Ok, onTop, false, false);
    return true;
}

void CommunicationSessionUiData::dismissFromSession()
{
    if (!m_DismissedDialog)
        APP_LOG(4) << "m_DismissedDialog failed";
    // Ends the share and the chat but not the session as a whole, so a call that is running isn't
    // closed from here.
    if (m_Session) {
        m_Session->closeWebcollab();
        m_Session->closeChat();
    }
    if (m_DismissedDialog)
        m_DismissedDialog->showAndActivate();
}

void CommunicationSessionUiData::onKickedFromChat(const QString& kickerName)
{
    // Has to be read first, because dismissFromSession closes the share. Asked afterwards, the
    // session would report no share and the message would leave it out.
    const bool sharing = m_Session && m_Session->webCollabActive();
    const QString title = sharing ? tr("Dismissed from Chat and Share") : tr("Dismissed from Chat");
    // The name comes from the peer, so it is cleaned for display before it goes into the text,
    // like the initials.
    const QString kicker = displayablePeerText(kickerName);
    const QString text = sharing ? tr("You have been dismissed from chat and share by %1.").arg(kicker)
                                 : tr("You have been dismissed from chat by %1.").arg(kicker);
    // A dialog may be left from a dismissal from the share. Its text is replaced, as this one
    // names the person and covers the chat as well.
    if (!createDismissedDialog(title, text)) {
        m_DismissedDialog->setTitle(title);
        m_DismissedDialog->setText(text);
    }
    dismissFromSession();
}

void CommunicationSessionUiData::onKickedFromShare()
{
    // If the dialog exists already, a dismissal was handled before and the user has been told;
    // nothing is closed or shown a second time.
    if (createDismissedDialog(tr("Dismissed from Share"), tr("You have been dismissed from share.")))
        dismissFromSession();
}

void CommunicationSessionUiData::handleShareChanged(bool shareStarted)
{
    emit shareStateChanged(shareStarted);
}

// Chat ------------------------------------------------------------------------------------------

// Titles ---------------------------------------------------------------------------------------

// Contact card and panes ---------------------------------------------------------------------

void CommunicationSessionUiData::setContactCardMode(Orq::Utils::ContactCardModes::Mode mode)
{
    APP_ASSERT(m_ContactCardData);
    m_ContactCardData->setMode(mode);
    // In a group the mode reaches the card and nothing else happens: neither the pane, the window
    // nor the title changes.
    const bool group = m_Session && m_Session->isGroup();
    if (mode != Orq::Utils::ContactCardModes::None && !group) {
        // A state of 0 means that no bit is set, so the session has no chat or call yet. The
        // window is still brought up in that case, but the pane is left alone.
        if (m_Session && m_Session->getState() != 0)
            setInfoPaneVisible(true);
        emit showAndActivateWindow(false);
    }
    // The title for adding a contact is used only where contacts can be changed; with read-only
    // contacts the session keeps its own title.
    if (mode == Orq::Utils::ContactCardModes::AddMode && !group && !isReadOnlyMode())
        setTitle(tr("New Contact"));
}

void CommunicationSessionUiData::closeContactCard()
{
    // A group keeps its pane open and just empties the card. For other sessions the whole pane
    // closes.
    if (m_Session && m_Session->isGroup() && m_ContactCardData)
        m_ContactCardData->setMode(Orq::Utils::ContactCardModes::None);
    else
        setInfoPaneVisible(false);
    // A session without any bit set was open for the card alone, so it ends together with the
    // card.
    if (m_Session && m_Session->getState() == 0)
        m_Session->close();
}

void CommunicationSessionUiData::setInfoPaneVisible(bool visible)
{
    if (visible == m_InfoPaneVisible)
        return;
    m_InfoPaneVisible = visible;
    emit infoPaneVisibleChanged(visible);
    // Makes room by hiding the hub, and stores that as the user's choice if the hub was showing.
    // The two methods call each other, but it ends here: setHubVisible calls back only when it is
    // showing the hub.
    if (visible)
        setHubVisible(false, true);
}

void CommunicationSessionUiData::setRightPaneWidth(int width)
{
    if (width == m_RightPaneWidth)
        return;
    m_RightPaneWidth = width;
    emit rightPaneWidthChanged(width);
    // Saved with each change for the whole application, so the next session that is opened starts
    // with this width.
    Orq::Settings(Orq::Settings::ApplicationSettings).setValue(KRightPaneWidthKey, width);
}

void CommunicationSessionUiData::setHubEnabled(bool enable)
{
    if (enable == m_HubEnabled)
        return;
    // Enabling can be refused, and then neither the flag nor the view changes. Disabling is not
    // checked.
    if (enable && !hubPossible())
        return;
    m_HubEnabled = enable;
    emit hubEnabledChanged(enable);
    if (enable) {
        const Orq::Settings userSettings(Orq::Settings::UserSettings, sessionUserData(m_SessionManager));
        // Brings back what the user last chose, or shows the hub if nothing is stored. The false
        // keeps this from being written as a new choice.
        setHubVisible(userSettings.value(KHubViewVisibleKey, true).toBool(), false);
    } else {
        // Not saved either: turning the service off must not wipe out the remembered choice, which
        // is needed when it is turned on again.
        setHubVisible(false, false);
    }
}

void CommunicationSessionUiData::setHubVisible(bool visible, bool modifySettings)
{
    if (visible == m_HubVisible)
        return;
    m_HubVisible = visible;
    // The session is told as well, and before the change signal, so both agree by the time a slot
    // runs.
    if (m_Session)
        m_Session->setHubShown(visible);
    // Only a change that comes from the user, or from opening the info pane over the hub, is
    // stored.
    if (modifySettings)
        Orq::Settings(Orq::Settings::UserSettings, sessionUserData(m_SessionManager))
            .setValue(KHubViewVisibleKey, visible);
    emit hubVisibleChanged(visible);
    if (visible)
        setInfoPaneVisible(false);
}

void CommunicationSessionUiData::setHubVisible(bool visible)
{
    // The variant with one argument stands for a choice by the user and is therefore saved.
    setHubVisible(visible, true);
}

void CommunicationSessionUiData::callChanged()
{
    // Moves the connections over to the new call first; the facts read afterwards then belong to
    // the same call whose mute and video changes are being followed.
    followCall();
    updateStateFacts();
    // The dialpad belongs to a call and closes when there is none. It stays open if one call is
    // replaced by another.
    if (m_Session && !m_Session->getCall())
        setDialpadVisible(false);
}

void CommunicationSessionUiData::resetVideoRenderers()
{
    if (!m_ProvidersFactory || !m_Session)
        return;
    CommunicationSessionUiHelper* helper = m_ProvidersFactory->getCommunicationSessionUiHelper();
    const Orq::MediaEngine::CallBasePtr call = m_Session->getCall();
    if (!helper || !call)
        return;
    // Sets a null renderer for both values of the helper's first flag, so the call is left with
    // neither of its two.
    helper->setVideoRenderer(true, nullptr, call.data());
    helper->setVideoRenderer(false, nullptr, call.data());
}

// Plain state properties -----------------------------------------------------------------------

QAbstractItemModel* CommunicationSessionUiData::getActionsProviderModel() const
{
    return m_ActionsProvider;
}

QObject* CommunicationSessionUiData::getCallClassificationsModel() const
{
    Orq::Controllers::SecurityClassificationController* controller
        = m_SessionManager ? m_SessionManager->securityClassificationController() : nullptr;
    // Null when there is no session manager or classification controller, so the view has to cope
    // without a model.
    return controller ? controller->getCallClassificationsModel() : nullptr;
}

QObject* CommunicationSessionUiData::getAttendedCallActionsProviderObject() const
{
    return m_AttendedCallActionsProvider;
}

QObject* CommunicationSessionUiData::getContactCardDataObject() const
{
    return m_ContactCardData;
}

QObject* CommunicationSessionUiData::getHubUrlLoaderObject() const
{
    return m_HubUrlLoader;
}

QObject* CommunicationSessionUiData::getDeviceWatcher() const
{
    APP_ASSERT_RETURN(m_ProvidersFactory, nullptr);
    return m_ProvidersFactory->getDeviceWatcher();
}

bool CommunicationSessionUiData::isGroupChatEnabled() const
{
    // Asks the configuration anew on each call, so the answer isn't cached here.
    return Orq::Actions::Helper(m_SessionManager ? m_SessionManager->configuration() : nullptr)
        .isEnabledForGroup(Orq::Actions::ActionIds::Chat);
}

void CommunicationSessionUiData::setYrmError(const QString& error)
{
    if (error == m_YrmError)
        return;
    m_YrmError = error;
    emit yrmErrorChanged();
}

void CommunicationSessionUiData::setShowOwnVideo(bool show)
{
    if (show == m_ShowOwnVideo)
        return;
    m_ShowOwnVideo = show;
    emit showOwnVideoChanged();
}

void CommunicationSessionUiData::toggleShowOwnVideo()
{
    // Goes through the setter, so the change signal is emitted and the call entries of the menu
    // are refreshed.
    setShowOwnVideo(!m_ShowOwnVideo);
}

void CommunicationSessionUiData::setUiVisible(bool visible)
{
    // Also the target of the window's visibleChanged; the check keeps repeated reports of the same
    // value from being passed on.
    if (visible == m_UiVisible)
        return;
    m_UiVisible = visible;
    emit uiVisibleChanged(visible);
}

void CommunicationSessionUiData::setDialpadVisible(bool visible)
{
    if (visible == m_DialpadVisible)
        return;
    m_DialpadVisible = visible;
    emit dialpadVisibleChanged(visible);
}

void CommunicationSessionUiData::setIsActiveTab(bool active)
{
    if (active == m_IsActiveTab)
        return;
    m_IsActiveTab = active;
    emit isActiveTabChanged(active);
}

void CommunicationSessionUiData::setCommsUIState(Utils::CommsUIDefs::CommsUIState state)
{
    if (state == m_CommsUIState)
        return;
    m_CommsUIState = state;
    emit commsUIStateChanged();
}

void CommunicationSessionUiData::setUiShowMode(Utils::CommsUIDefs::UiShowMode mode)
{
    if (mode == m_UiShowMode)
        return;
    // Stored before the signal; showTabPopupMenu reads it to choose between the open and the close
    // entry.
    m_UiShowMode = mode;
    emit uiShowModeChanged();
}

} // namespace Utils
