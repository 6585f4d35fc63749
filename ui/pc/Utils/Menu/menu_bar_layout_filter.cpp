#include "Utils/Menu/menu_bar_layout_filter.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/app_logging.h"

#include <Orq/Configuration/Config.h>

#include <QMutableListIterator>
#include <QVariant>

namespace Utils {

MenuBarLayoutFilter::MenuBarLayoutFilter(const Orq::Configuration::Config* config)
    : m_Config(config)
{
    APP_CHECK(config);
}

void MenuBarLayoutFilter::filter(const Orq::Configuration::Config* config, MenuBarLayout& layout)
{
    MenuBarLayoutFilter(config).filter(layout);
}

void MenuBarLayoutFilter::filter(MenuBarLayout& layout) const
{
    filterItems(layout.getSubItems());
}

void MenuBarLayoutFilter::filterItems(QList<MenuBar::LayoutItem>& items) const
{
    QMutableListIterator<MenuBar::LayoutItem> it(items);
    while (it.hasNext()) {
        MenuBar::LayoutItem& item = it.next();
        if (!isEnabled(item))
            it.remove();
        else if (item.getType() == MenuBar::ItemType::EMenu)
            filterItems(item.getSubItems());
    }
}

bool MenuBarLayoutFilter::isEnabled(const MenuBar::LayoutItem& item) const
{
    switch (item.getType()) {
    case MenuBar::ItemType::EORQAction:
    case MenuBar::ItemType::ECommsWindowAction:
    case MenuBar::ItemType::ELayout:
    case MenuBar::ItemType::EText:
    case MenuBar::ItemType::ESeparator:
        return true;
    case MenuBar::ItemType::EProviderAction:
        if (item.getId() == Providers::ActionIncomingCalls || item.getId() == Providers::ActionOutgoingCalls)
            return isSet(204) && !isSet(377);
        return true;
    case MenuBar::ItemType::EMenuBarAction:
        return isActionEnabled(item.getId());
    case MenuBar::ItemType::EActionGroup:
        switch (item.getId()) {
        case MenuBar::ActionGroupId::ETransferToExecutive:
            return isSet(419);
        case MenuBar::ActionGroupId::ECallSettings:
            return isSet(376);
        default:
            return true;
        }
    case MenuBar::ItemType::EMenu:
        return isMenuEnabled(item.getId());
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
        return isSet(106);
    case ActionId::EChangeProfilePhoto:
    case ActionId::EClearProfilePhoto:
        return isSet(10);
    case ActionId::EOpenMyRoom:
    case ActionId::ECopyMyRoomInvitation:
    case ActionId::EEmailMyRoomInvitation:
        return isSet(81);
    case ActionId::EOpenEnterpriseDirectory:
        return isSet(160);
    case ActionId::EMarkAllHistoryAsViewed:
        return int(isSet(106)) + int(isSet(134)) + int(isSet(131)) >= 2;
    case ActionId::EShowDialpad:
    case ActionId::EShowInCallDialpad:
        return isSet(106) || isSet(363);
    case ActionId::EShowWebLinks:
        return isSet(388);
    case ActionId::EShowHub:
        return isSet(394);
    case ActionId::ETeamTelephony:
        return isSet(162);
    case ActionId::EShowVoiceMails:
        return isSet(131);
    case ActionId::EShowCommsWindow:
    case ActionId::EOpenCommsTab:
    case ActionId::EHideCommsWindow:
        return isSet(134) || isSet(106) || isSet(363);
    case ActionId::EShowAllChatHistory:
    case ActionId::EPrivateChat:
    case ActionId::EPromoteToModerator:
    case ActionId::EDemoteFromModerator:
        return isSet(134);
    case ActionId::ELockAudioConference:
    case ActionId::EUnlockAudioConference:
    case ActionId::EMuteAllParticipants:
    case ActionId::EUnmuteAllParticipants:
    case ActionId::EMuteParticipant:
    case ActionId::EUnmuteParticipant:
        return isSet(90);
    case ActionId::EViewParticipants:
    case ActionId::EHideParticipants:
    case ActionId::EDismissAllParticipants:
    case ActionId::EDismissParticipant:
        return isSet(134) || (isSet(363) && isSet(90));
    case ActionId::EImportProfile: {
        const QString provisioning = value(23).toString();
        return provisioning.compare(QLatin1String("automatic"), Qt::CaseInsensitive) != 0
            && provisioning.compare(QLatin1String("automatic-ldap"), Qt::CaseInsensitive) != 0;
    }
    case ActionId::ESendFile:
        return isSet(176);
    case ActionId::EStartShare:
    case ActionId::EPauseShare:
    case ActionId::EResumeShare:
    case ActionId::EStopShare:
        return isSet(336) && isSet(314);
    case ActionId::EStopParticipantShare:
    case ActionId::EAllowParticipantShare:
        return isSet(336) && isSet(318);
    case ActionId::EShowAppWhenSharing:
        return false;
    case ActionId::ETransferToExecutive:
        return isSet(419);
    default:
        return true;
    }
}

bool MenuBarLayoutFilter::isMenuEnabled(int menuId) const
{
    using MenuBar::MenuId;
    switch (menuId) {
    case MenuId::ECalls:
        return isSet(106) || isSet(363) || isSet(204);
    case MenuId::EConversations:
        return isSet(134) || isSet(106) || isSet(363);
    case MenuId::EExecutiveAssistant:
        return isSet(419);
    case MenuId::EVoiceMail:
        return !value(133).toString().isEmpty() || isSet(131);
    case MenuId::ESharing:
        return isSet(314);
    case MenuId::ETransferTo:
        return isSet(94);
    case MenuId::EShowOrMarkCalls:
        return isSet(222);
    case MenuId::EShowOrMarkChats:
        return isSet(134);
    case MenuId::EShowOrMarkVoiceMails:
        return isSet(131);
    case MenuId::ECallSecurity:
        return isSet(98);
    case MenuId::ECallRecording:
        return isSet(97);
    case MenuId::EMyRoomInvitations:
        return isSet(81);
    case MenuId::EProfilePhoto:
    case MenuId::EAvailability:
        return isSet(10);
    case MenuId::EDefaultCallType:
        return int(isSet(363)) + int(isSet(110)) + int(isSet(106)) >= 2;
    default:
        return true;
    }
}

QVariant MenuBarLayoutFilter::value(int id) const
{
    return m_Config ? m_Config->value(id) : QVariant();
}

bool MenuBarLayoutFilter::isSet(int id) const
{
    return value(id).toBool();
}

} // namespace Utils
