/*
 * Prunes a built menu tree against the configuration before it is turned into menu items. The walk
 * runs over the layout's own lists, asks a yes-or-no question of each item it reaches, and drops
 * the refused ones in place. The item's type picks the table its id is looked up in, and the
 * tables read settings through one accessor that tolerates a null configuration. Ids without a
 * rule are kept, so a new entry shows up everywhere until it gets a case here.
 */
#include "Utils/Menu/menu_bar_layout_filter.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Menu/menu_bar_layout.h"

#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/Helper.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>

#include <QMutableListIterator>
#include <QVariant>

namespace Utils {

using Config = Orq::Configuration::ConfigId;

// The pointer is kept and read again on each query, so the configuration must outlive the filter.
MenuBarLayoutFilter::MenuBarLayoutFilter(const Orq::Configuration::Config* config)
    : m_Config(config)
{
    APP_CHECK(config);
}

void MenuBarLayoutFilter::filter(const Orq::Configuration::Config* config, MenuBarLayout& layout)
{
    MenuBarLayoutFilter(config).filter(layout);
}

// Edits the layout itself. Removed items cannot come back by filtering again, so after a
// configuration change the tree has to be built anew. Entries added after this call are not
// checked.
void MenuBarLayoutFilter::filter(MenuBarLayout& layout) const
{
    filterItems(layout.getSubItems());
}

// Works top down: a refused menu goes with its whole subtree, whose entries are never asked. A
// menu that passes stays even if all its entries are then removed, and separators stay whatever
// happens to their neighbours.
void MenuBarLayoutFilter::filterItems(QList<MenuBar::LayoutItem>& items) const
{
    QMutableListIterator<MenuBar::LayoutItem> it(items);
    while (it.hasNext()) {
        MenuBar::LayoutItem& item = it.next();
        // remove() destroys the element that item refers to, so item must not be touched
        // afterwards; the else keeps the recursion away from it.
        if (!isEnabled(item))
            it.remove();
        else if (item.getType() == MenuBar::ItemType::EMenu)
            filterItems(item.getSubItems());
    }
}

bool MenuBarLayoutFilter::isEnabled(const MenuBar::LayoutItem& item) const
{
    // The id only has meaning together with the type, so each case compares it with the constants
    // of its own kind.
    switch (item.getType()) {
    case MenuBar::ItemType::EORQAction:
    case MenuBar::ItemType::ECommsWindowAction:
    case MenuBar::ItemType::ELayout:
    case MenuBar::ItemType::EText:
    case MenuBar::ItemType::ESeparator:
        return true;
    case MenuBar::ItemType::EProviderAction:
        // Both conditions must hold: with ServerCallSettings on and CallSettingsCommandsHidden
        // also on, the two entries are dropped.
        if (item.getId() == Providers::ActionIncomingCalls || item.getId() == Providers::ActionOutgoingCalls)
            return isSet(Config::ServerCallSettings) && !isSet(Config::CallSettingsCommandsHidden);
        return true;
    case MenuBar::ItemType::EMenuBarAction:
        return isActionEnabled(item.getId());
    case MenuBar::ItemType::EActionGroup:
        switch (item.getId()) {
        case MenuBar::ActionGroupId::ETransferToExecutive:
            return isSet(Config::ExecutiveAssistant);
        case MenuBar::ActionGroupId::ECallSettings:
            return isSet(Config::QuickCallSettings);
        default:
            return true;
        }
    case MenuBar::ItemType::EMenu:
        return isMenuEnabled(item.getId());
    // EInvalid lands here. If execution continues past the check, the item is kept.
    default:
        APP_LOG(4) << "invalid type: " << MenuBar::itemTypeToString(item.getType());
        APP_CHECK(false);
        return true;
    }
}

bool MenuBarLayoutFilter::isActionEnabled(int actionId) const
{
    using MenuBar::ActionId;
    switch (actionId) {
    case ActionId::EMuteMicrophone:
    case ActionId::EVolumeUp:
    case ActionId::EVolumeDown:
        return isSet(Config::SoftphoneCalls);
    case ActionId::EChangeProfilePhoto:
    case ActionId::EClearProfilePhoto:
        return isSet(Config::Presence);
    case ActionId::EOpenMyRoom:
    case ActionId::ECopyMyRoomInvitation:
    case ActionId::EEmailMyRoomInvitation:
        return isSet(Config::MyRoom);
    case ActionId::EOpenEnterpriseDirectory:
        return isSet(Config::EnterpriseDirectory);
    case ActionId::EMarkAllHistoryAsViewed:
        // Needs at least two of the three kinds of history. Softphone calls and chat give 1 + 1 +
        // 0 = 2 and keep the entry; voicemail alone gives 1 and drops it.
        return int(isSet(Config::SoftphoneCalls)) + int(isSet(Config::Chat)) + int(isSet(Config::Voicemail)) >= 2;
    case ActionId::EShowDialpad:
    case ActionId::EShowInCallDialpad:
        return isSet(Config::SoftphoneCalls) || isSet(Config::DeskPhoneCalls);
    case ActionId::EShowWebLinks:
        return isSet(Config::WebLinks);
    case ActionId::EShowHub:
        return isSet(Config::Hub);
    case ActionId::ETeamTelephony:
        return isSet(Config::TeamTelephony);
    case ActionId::EShowVoiceMails:
        return isSet(Config::Voicemail);
    case ActionId::EShowCommsWindow:
    case ActionId::EOpenCommsTab:
    case ActionId::EHideCommsWindow:
        return isSet(Config::Chat) || isSet(Config::SoftphoneCalls) || isSet(Config::DeskPhoneCalls);
    case ActionId::EShowAllChatHistory:
    case ActionId::EPrivateChat:
    case ActionId::EPromoteToModerator:
    case ActionId::EDemoteFromModerator:
        return isSet(Config::Chat);
    case ActionId::ELockAudioConference:
    case ActionId::EUnlockAudioConference:
    case ActionId::EMuteAllParticipants:
    case ActionId::EUnmuteAllParticipants:
    case ActionId::EMuteParticipant:
    case ActionId::EUnmuteParticipant:
        return isSet(Config::ConferenceModeration);
    case ActionId::EViewParticipants:
    case ActionId::EHideParticipants:
    case ActionId::EDismissAllParticipants:
    case ActionId::EDismissParticipant:
        // Chat is enough by itself; desk phone calls count only together with conference
        // moderation.
        return isSet(Config::Chat) || (isSet(Config::DeskPhoneCalls) && isSet(Config::ConferenceModeration));
    // Dropped for the two automatic modes, in any letter case. An unset mode matches neither, so
    // the entry stays.
    case ActionId::EImportProfile: {
        const QString provisioning = value(Config::ProvisioningMode).toString();
        return provisioning.compare(QLatin1String("automatic"), Qt::CaseInsensitive) != 0
            && provisioning.compare(QLatin1String("automatic-ldap"), Qt::CaseInsensitive) != 0;
    }
    case ActionId::ESendFile:
        return isSet(Config::FileTransfer);
    case ActionId::EStartShare:
    case ActionId::EPauseShare:
    case ActionId::EResumeShare:
    case ActionId::EStopShare:
        return isSet(Config::XmppEnabled) && isSet(Config::ScreenSharing);
    case ActionId::EStopParticipantShare:
    case ActionId::EAllowParticipantShare:
        return isSet(Config::XmppEnabled) && isSet(Config::ParticipantSharing);
    // Dropped under every configuration.
    case ActionId::EShowAppWhenSharing:
        return false;
    case ActionId::ETransferToExecutive:
        return isSet(Config::ExecutiveAssistant);
    default:
        return true;
    }
}

bool MenuBarLayoutFilter::isMenuEnabled(int menuId) const
{
    using MenuBar::MenuId;
    switch (menuId) {
    case MenuId::ECalls:
        return isSet(Config::SoftphoneCalls) || isSet(Config::DeskPhoneCalls) || isSet(Config::ServerCallSettings);
    case MenuId::EConversations:
        return isSet(Config::Chat) || isSet(Config::SoftphoneCalls) || isSet(Config::DeskPhoneCalls);
    case MenuId::EExecutiveAssistant:
        return isSet(Config::ExecutiveAssistant);
    case MenuId::EVoiceMail:
        // Either a voicemail number or the Voicemail setting keeps the menu. With only the number,
        // the menu stays while its EShowVoiceMails entry, if present, goes.
        return !value(Config::VoicemailNumber).toString().isEmpty() || isSet(Config::Voicemail);
    case MenuId::ESharing:
        return isSet(Config::ScreenSharing);
    case MenuId::ETransferTo:
        return isSet(Config::CallTransfer);
    // One of the two call actions is enough; VekCall is asked about only when Call is refused.
    case MenuId::EConferenceWith: {
        const Orq::Actions::Helper helper(m_Config);
        return helper.isEnabledForGroup(Orq::Actions::ActionIds::Call, true, false, false)
            || helper.isEnabledForGroup(Orq::Actions::ActionIds::VekCall, true, false, false);
    }
    case MenuId::EShowOrMarkCalls:
        return isSet(Config::CallHistory);
    case MenuId::EShowOrMarkChats:
        return isSet(Config::Chat);
    case MenuId::EShowOrMarkVoiceMails:
        return isSet(Config::Voicemail);
    case MenuId::ECallSecurity:
        return isSet(Config::CallSecurity);
    case MenuId::ECallRecording:
        return isSet(Config::CallRecording);
    case MenuId::EMyRoomInvitations:
        return isSet(Config::MyRoom);
    case MenuId::EProfilePhoto:
    case MenuId::EAvailability:
        return isSet(Config::Presence);
    case MenuId::EDefaultCallType:
        // A default needs something to choose between: desk phone and video give 2 and keep the
        // menu, softphone alone gives 1 and removes it.
        return int(isSet(Config::DeskPhoneCalls)) + int(isSet(Config::VideoCalls)) + int(isSet(Config::SoftphoneCalls))
            >= 2;
    default:
        return true;
    }
}

// Without a configuration this yields an invalid QVariant, which converts to false and to an empty
// string, so each setting reads as unset.
QVariant MenuBarLayoutFilter::value(Config::Id id) const
{
    return m_Config ? m_Config->value(id) : QVariant();
}

bool MenuBarLayoutFilter::isSet(Config::Id id) const
{
    return value(id).toBool();
}

} // namespace Utils
