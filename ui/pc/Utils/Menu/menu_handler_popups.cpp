#include "Utils/Menu/menu_handler.h"

#include "Utils/Chat/chat_room_actions.h"

#include "Providers/factory.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Actions/actions_helper.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/MediaEngine/CallBase.h>
#include <Orq/Presence/PresenceData.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Sessions/SubSession.h>

#include <QAction>
#include <QMenu>
#include <QMetaMethod>

namespace Utils {

using WindowAction = Actions::CommunicationsWindowMenuActions;

namespace {

using Config = Orq::Configuration::ConfigId;

// The platform actions these menus look at (Orq::Actions::Action::Id).
const int KAddContactAction = 20;

// The popup's place in the active-communications list's menus.
const int KActiveCommsMenuContext = 16;

// The Options action reads these to open the preferences at a given item.
const char* const KPageProperty = "SettingsPageTypeProperty";
const char* const KSectionProperty = "SettingsSectionTypeProperty";
const char* const KItemProperty = "SettingsItemTextIdProperty";

QAction* separator(QMenu* menu)
{
    auto* action = new QAction(menu);
    action->setSeparator(true);
    return action;
}

} // namespace

bool MenuHandler::configValue(Config::Id id) const
{
    return m_Config && m_Config->value(id).toBool();
}

QAction* MenuHandler::addSignalAction(QMenu* menu, const QString& text, void (MenuHandler::*signal)())
{
    QAction* action = menu->addAction(text);
    CHECKED_CONNECT(action, &QAction::triggered, this, signal);
    // An entry whose request nobody takes yet stays disabled.
    action->setEnabled(isSignalConnected(QMetaMethod::fromSignal(signal)));
    return action;
}

Actions::CommunicationsWindowMenuActions* MenuHandler::windowActionsOf(
    Orq::Controllers::CommunicationSession* session) const
{
    return session && m_CommsWindowManager ? m_CommsWindowManager->getMenuActions(session) : nullptr;
}

// Active communications -----------------------------------------------------------------------

void MenuHandler::showActiveCommsPopupMenu(bool moreButtonClicked, QPoint pos)
{
    APP_LOG(2) << Q_FUNC_INFO;
    const QList<Orq::Controllers::CommunicationSession*> sessions
        = m_ActiveCommsSource ? m_ActiveCommsSource->sessions() : QList<Orq::Controllers::CommunicationSession*>();

    if (!moreButtonClicked && m_ActiveCommsSource && m_ContactSource && !m_ActiveCommsSource->getSources().isEmpty()
        && !m_ContactSource->getSources().isEmpty()) {
        showMixedPopupMenu();
        return;
    }

    emit aboutToOpenMenu();
    setAcceptedActions(true);
    if (m_Provider) {
        m_Provider->setActionSource(m_ActiveCommsSource);
        // This menu runs without the watcher of the session's connections.
        if (m_ProvidersFactory)
            m_Provider->unregisterActionEnabler(m_ProvidersFactory->getCommsSessionWatcherEnabler());
    }

    int index = -1;
    ActionsHelper helper(m_Contacts, m_CommsSessionController, m_ProvidersFactory);
    QMenu* menu = m_Provider ? helper.createPopupMenu(m_Provider, nullptr, KActiveCommsMenuContext, &index) : new QMenu;

    if (sessions.size() == 1) {
        Orq::Controllers::CommunicationSession* session = sessions.first();
        const QList<QAction*> extra = createSessionMenuActions(session, menu, moreButtonClicked);
        if (index < 0) {
            menu->addAction(separator(menu));
            menu->addActions(extra);
        } else {
            QAction* before = menu->actions().value(index);
            menu->insertAction(before, separator(menu));
            menu->insertActions(before, extra);
        }

        if (WindowAction* windowActions = windowActionsOf(session)) {
            CHECKED_CONNECT(session, &QObject::destroyed, menu, &QMenu::close);
            QAction* top = separator(menu);
            menu->insertAction(menu->actions().value(0), top);
            auto insertTop = [&](WindowAction::ActionType type) {
                if (QAction* action = windowActions->getAction(type))
                    menu->insertAction(top, action);
            };
            if (!moreButtonClicked) {
                insertTop(WindowAction::ActionEndCommunications);
                if (session->callActive()) {
                    insertTop(WindowAction::ActionHoldCall);
                    insertTop(WindowAction::ActionMuteMic);
                }
            }
            auto append = [&](WindowAction::ActionType type) {
                if (QAction* action = windowActions->getAction(type))
                    menu->addAction(action);
            };
            menu->addAction(separator(menu));
            append(WindowAction::ActionWebPop);
            menu->addAction(separator(menu));
            const CommunicationSessionUiData* uiData = windowActions->getCommsSessionUiData();
            const bool shown = uiData && uiData->getUiShowMode() != CommsUIDefs::NoUiShown;
            append(shown ? WindowAction::ActionCloseTabOrWindow : WindowAction::ActionOpenTabOrWindow);
        }
        removeAdjacentSeparators(menu);
    } else if (m_ActiveCommsSource) {
        CHECKED_CONNECT(m_ActiveCommsSource, &Orq::Actions::Source::sourceDestroyed, menu, &QMenu::close);
    }
    emit openMenu(menu, pos);
}

QList<QAction*> MenuHandler::createSessionMenuActions(
    Orq::Controllers::CommunicationSession* session, QMenu* menu, bool moreButtonClicked)
{
    QList<QAction*> actions;
    WindowAction* windowActions = windowActionsOf(session);
    if (!windowActions)
        return actions;
    actions << separator(menu);
    actions << windowActions->getTransferConferenceMenus(menu, session, WindowAction::ActionInvalid, true);
    // The row's own transfer and conference buttons stand in for the submenus where they are shown.
    if (moreButtonClicked && configValue(Config::ConferenceButton))
        actions.removeAll(windowActions->getAction(WindowAction::ActionAddParticipants));
    if (moreButtonClicked && configValue(Config::TransferButton))
        actions.removeAll(windowActions->getAction(WindowAction::ActionTransferCall));
    auto add = [&](WindowAction::ActionType type) {
        if (QAction* action = windowActions->getAction(type))
            actions << action;
    };
    if (windowActions->getAction(WindowAction::ActionCallRecordSubmenu)) {
        add(WindowAction::ActionCallRecordSubmenu);
    } else {
        add(WindowAction::ActionCallRecordStart);
        add(WindowAction::ActionCallRecordStop);
    }
    // The call-park button stands in for the entry where it is shown.
    if (!(moreButtonClicked && configValue(Config::CallParkButton)))
        add(WindowAction::ActionCallPark);
    return actions;
}

void MenuHandler::showExecutiveCallTransferMenu(Orq::Controllers::CommunicationSession* session)
{
    if (!windowActionsOf(session))
        return;
    emit aboutToOpenMenu();
    auto* menu = new QMenu;
    const Orq::MediaEngine::CallBasePtr call = session->getCall();
    if (call && call->isExecutiveCall())
        menu->addActions(windowActionsOf(session)->getExecutiveTransferActions(session, call->getExecutiveUri(), menu));
    emit openMenu(menu, QPoint());
}

QObject* MenuHandler::getCommsWindowAction(Orq::Controllers::CommunicationSession* sess, int actionId)
{
    WindowAction* windowActions = windowActionsOf(sess);
    return windowActions ? windowActions->getAction(WindowAction::ActionType(actionId)) : nullptr;
}

bool MenuHandler::getButtonEnabled(int actionId)
{
    switch (actionId) {
    case WindowAction::ActionTransferCallNew:
        return configValue(Config::TransferButton);
    case WindowAction::ActionAddParticipantsNew:
        return configValue(Config::ConferenceButton);
    case WindowAction::ActionCallPark:
        return configValue(Config::CallParkButton);
    default:
        return false;
    }
}

void MenuHandler::removeAdjacentSeparators(QMenu* menu)
{
    bool previousWasSeparator = false;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() && previousWasSeparator) {
            menu->removeAction(action);
            if (action->parent() == menu)
                delete action;
            continue;
        }
        previousWasSeparator = action->isSeparator();
    }
}

// Fixed menus ---------------------------------------------------------------------------------

void MenuHandler::showAddMenu(QPoint pos)
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    QAction* newContact = addSignalAction(menu, tr("New Contact"), &MenuHandler::addContactTriggered);
    QAction* newGroup = addSignalAction(menu, tr("New Group"), &MenuHandler::addGroupTriggered);
    if (QAction* addRoom = createAddRoomAction(menu)) {
        menu->addAction(separator(menu));
        menu->addAction(addRoom);
    }
    const Orq::Actions::Action* addContact = m_Provider ? m_Provider->getActionById(KAddContactAction) : nullptr;
    if (!addContact || !addContact->isEnabledByEnablers()) {
        newContact->setEnabled(false);
        newGroup->setEnabled(false);
    }
    emit openMenu(menu, pos);
}

QAction* MenuHandler::createAddRoomAction(QMenu* menu)
{
    if (!configValue(Config::ChatRooms) || !configValue(Config::ChatRoomCreation))
        return nullptr;
    auto* action = new QAction(tr("Add Room"), menu);
    const Orq::Actions::Action* chat = m_Provider ? m_Provider->getActionById(Orq::Actions::Action::Chat) : nullptr;
    const Orq::Sessions::XmppSession* xmpp = m_Session ? m_Session->xmppSession() : nullptr;
    const bool online
        = chat && chat->isEnabledByEnablers() && xmpp && xmpp->getState() == Orq::Sessions::SubSession::Connected;
    action->setEnabled(online && m_ChatRoomActions);
    Orq::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if (comms)
        CHECKED_CONNECT(
            action, &QAction::triggered, comms, QOverload<>::of(&Orq::Controllers::CommsSessionController::createChat));
    return action;
}

void MenuHandler::showMyRoomMenu(bool forLeftPaneIcon)
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    if (configValue(Config::MyRoom)) {
        addSignalAction(menu, tr("Join My Room"), &MenuHandler::startMyRoom);
        menu->addAction(separator(menu));
        addSignalAction(menu, tr("Copy My Room Invitation"), &MenuHandler::copyMyRoomInvitation);
        QAction* email = addSignalAction(menu, tr("Email My Room Invitation"), &MenuHandler::emailMyRoomInvitation);
        const Orq::Actions::DefaultEmailAppEnabler* mailApp
            = m_ProvidersFactory ? m_ProvidersFactory->getDefaultEmailAppEnabler() : nullptr;
        if (mailApp && !mailApp->isDefaultMailAppSet())
            email->setEnabled(false);
        if (m_Session && m_Session->guestHandler() && m_MenuActionProvider) {
            QAction* copyLink = m_MenuActionProvider->getAction(Providers::ActionCopyGuestJoinLink);
            QAction* resetLink = m_MenuActionProvider->getAction(Providers::ActionResetGuestJoinLink);
            if (copyLink || resetLink)
                menu->addAction(separator(menu));
            if (copyLink)
                menu->addAction(copyLink);
            if (resetLink)
                menu->addAction(resetLink);
        }
        if (configValue(Config::SoftphoneCalls) && !configValue(Config::MyRoomDataReadOnly)
            && !configValue(Config::MyRoomPinsPrivate)) {
            QAction* options
                = m_MenuActionProvider ? m_MenuActionProvider->getAction(Providers::ActionPreferences) : nullptr;
            if (options) {
                menu->addAction(separator(menu));
                QAction* configure = menu->addAction(tr("Configure My Room"));
                CHECKED_CONNECT(configure, &QAction::triggered, this, [this] { openMyRoomSettings(); });
            }
        }
    }
    if (forLeftPaneIcon) {
        if (QAction* addRoom = createAddRoomAction(menu)) {
            if (!menu->isEmpty())
                menu->addAction(separator(menu));
            menu->addAction(addRoom);
        }
    }
    emit openMenu(menu, QPoint());
}

void MenuHandler::openMyRoomSettings()
{
    QAction* options = m_MenuActionProvider ? m_MenuActionProvider->getAction(Providers::ActionPreferences) : nullptr;
    if (!options)
        return;
    using namespace Utils::Settings;
    // The request rides on the Options action for this one trigger only: a later plain Options
    // opens the preferences where the user left them.
    options->setProperty(KPageProperty, int(SettingsPageType::Advanced));
    options->setProperty(KSectionProperty, int(SettingsSectionType::Credentials));
    options->setProperty(KItemProperty, int(SettingsItemTextId::MyRoomDialInNumber));
    options->trigger();
    options->setProperty(KPageProperty, QVariant());
    options->setProperty(KSectionProperty, QVariant());
    options->setProperty(KItemProperty, QVariant());
}

void MenuHandler::showContactsMenu()
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    if (!m_MenuActionProvider)
        return;
    emit openMenu(m_MenuActionProvider->getSortContactsMenu(nullptr, nullptr), QPoint());
}

void MenuHandler::showOwnContactMenu(bool showAvailabilityMenu)
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    const PresenceHelper* presenceHelper = m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr;
    if (presenceHelper && showAvailabilityMenu) {
        if (QMenu* availability = presenceHelper->availabilityMenu()) {
            menu->addMenu(availability);
            menu->addAction(separator(menu));
        }
    }
    QAction* change = addSignalAction(menu, tr("Change Profile Photo"), &MenuHandler::changeAvatarTriggered);
    QAction* clear = addSignalAction(menu, tr("Clear Profile Photo"), &MenuHandler::clearAvatarTriggered);
    const Orq::Contacts::IContact* own = m_Contacts ? m_Contacts->getContact(0) : nullptr;
    const Orq::Presence::PresenceData* presence = own ? own->presence() : nullptr;
    if (presence && !presence->online()) {
        change->setEnabled(false);
        clear->setEnabled(false);
    }
    emit openMenu(menu, QPoint());
}

void MenuHandler::showChatRoomMenu(QString roomJid, QString roomName)
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    APP_ASSERT(m_ChatRoomActions);
    const Orq::Controllers::XmppChatController* rooms = m_Session ? m_Session->xmppChatController() : nullptr;
    const bool owner = rooms && rooms->isOwner(roomJid);
    emit openMenu(m_ChatRoomActions->createMenu(roomJid, roomName, owner), QPoint());
}

void MenuHandler::joinChatRoom(QString roomJid)
{
    APP_ASSERT(m_ChatRoomActions);
    m_ChatRoomActions->join(roomJid);
}

void MenuHandler::showCallHistoryMenu()
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    QAction* clearCalls = menu->addAction(tr("Mark Calls as Viewed"));
    CHECKED_CONNECT(clearCalls, &QAction::triggered, this, &MenuHandler::clearMissedCalls);
    if (configValue(Config::Voicemail)) {
        QAction* clearVoicemails = menu->addAction(tr("Mark Voicemails as Viewed"));
        CHECKED_CONNECT(clearVoicemails, &QAction::triggered, this, &MenuHandler::clearUnreadVoiceMails);
    }
    if (menu->actions().size() > 1) {
        QAction* first = menu->actions().first();
        auto* clearAll = new QAction(tr("Mark All as Viewed"), menu);
        CHECKED_CONNECT(clearAll, &QAction::triggered, this, &MenuHandler::clearMissedCallsAndVoiceMails);
        menu->insertAction(first, clearAll);
        menu->insertAction(first, separator(menu));
    }
    emit openMenu(menu, QPoint());
}

void MenuHandler::showChatHistoryMenu()
{
    emit aboutToOpenMenu();
    setAcceptedActions(false);
    auto* menu = new QMenu;
    if (configValue(Config::Chat)) {
        QAction* clearChats = menu->addAction(tr("Mark All as Read"));
        CHECKED_CONNECT(clearChats, &QAction::triggered, this, &MenuHandler::clearMissedChats);
    }
    emit openMenu(menu, QPoint());
}

} // namespace Utils
