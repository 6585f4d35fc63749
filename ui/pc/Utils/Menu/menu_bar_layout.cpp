/*
 * Describes the menu bars of the main, communications and login windows, and the sections and
 * single menus nested into them, as trees of plain LayoutItem values; no menu entry is made here.
 * A MenuBarLayout builds its tree whole in its constructor: createLayout lists the top level of a
 * context, and createSubItems fills one menu, the two joined by ItemAppender::menu, which recurses
 * for menus inside menus. Content known only at run time stays in the tree as a leaf: an empty
 * menu, an action group or a nested layout. The window context must be set first, because both
 * steps read it to choose entries. The finished tree can then be counted or flattened into a list
 * of actions.
 */
#include "Utils/Menu/menu_bar_layout.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Base/app_logging.h"

#include <Orq/Actions/ActionId.h>

#include <QMetaEnum>

namespace Utils {

namespace MenuBar {

namespace {

// Builds the log text of an enum value from its meta-object, so new enumerators need no change
// here. A value without a key still gives readable text: 999 would end in "(999)" instead of a
// name. The multi-argument arg() fills the three places in one pass, so a percent sign in one part
// is not taken for a place marker.
template <typename Enum> QString enumText(int value)
{
    static const QString format = QStringLiteral("%1::%2(%3)");
    const QMetaEnum metaEnum = QMetaEnum::fromType<Enum>();
    const char* key = metaEnum.valueToKey(value);
    return format.arg(QLatin1String(metaEnum.scope()), QLatin1String(metaEnum.name()),
        key ? QString::fromLatin1(key) : QString::number(value));
}

// valueToKey looks for an exact match and returns null without one, so this tells whether a raw
// integer may be cast to the enum. A mask that joins several enumerators has no key of its own
// unless one is declared for it.
template <typename Enum> bool hasKey(int value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value) != nullptr;
}

} // namespace

QString windowContextToString(quint32 value)
{
    // Masks are unsigned, the meta-object's values signed: all bits set is EAllContexts.
    return enumText<WindowContext::Value>(static_cast<int>(value));
}

QString contextToString(int value)
{
    return enumText<Context::Value>(value);
}

QString itemTypeToString(int value)
{
    return enumText<ItemType::Value>(value);
}

QString menuIdToString(int value)
{
    return enumText<MenuId::Value>(value);
}

QString actionIdToString(int value)
{
    return enumText<ActionId::Value>(value);
}

QString actionGroupIdToString(int value)
{
    return enumText<ActionGroupId::Value>(value);
}

QString textIdToString(int value)
{
    return enumText<TextId::Value>(value);
}

// The sentinel EInvalid is an enumerator too, so it passes this check; a caller that needs a real
// context has to rule it out separately.
bool isContext(int value)
{
    return hasKey<Context::Value>(value);
}

bool isItemType(int value)
{
    return hasKey<ItemType::Value>(value);
}

bool isMenuId(int value)
{
    return hasKey<MenuId::Value>(value);
}

bool isActionId(int value)
{
    return hasKey<ActionId::Value>(value);
}

bool isActionGroupId(int value)
{
    return hasKey<ActionGroupId::Value>(value);
}

bool isTextId(int value)
{
    return hasKey<TextId::Value>(value);
}

// The item starts without sub items, and the constructor does not check that the id belongs to the
// type: the id is a bare number that means something only together with m_Type.
LayoutItem::LayoutItem(quint32 windowContext, ItemType::Value type, qint32 id, KeyboardShortcuts::Shortcut shortcut,
    quint32 visibilityContext, Context::Value context)
    : m_Type(type)
    , m_Id(id)
    , m_Shortcut(shortcut)
    , m_WindowContext(windowContext)
    , m_VisibilityContext(visibilityContext)
    , m_Context(context)
{
}

} // namespace MenuBar

namespace {

using MenuBar::LayoutItem;
using Shortcut = KeyboardShortcuts::Shortcut;
using Orq::Actions::ActionIds;

// Ids of the communications window's own actions that the trees name.
enum CommsWindowAction : int {
    // These numbers are stored as the ids of ECommsWindowAction items, so they have to stay equal
    // to the window's own numbering. The gaps are ids that no tree here names; closing them would
    // make an item point at another action.
    ActionInviteToMyRoom = 1,
    ActionHoldCall = 3,
    ActionTransferCallNew = 5,
    ActionAddParticipantsNew = 7,
    ActionCallPark = 8,
    ActionCallRecordStart = 10,
    ActionCallRecordStop = 11,
    ActionShowOwnVideo = 12,
    ActionDeleteChatHistory = 13,
    ActionWebPop = 25
};

// Appends items of one layout's window context to a list, so that the trees below read as lists.
class ItemAppender
{
public:
    // Keeps references to the layout and to the target list, so both must outlive the appender;
    // here it is a local that is gone when the list is complete. The layout may still be under
    // construction, as long as its window context is set.
    ItemAppender(const MenuBarLayout& layout, MenuBar::Context::Value treeContext, QList<LayoutItem>& items)
        : m_Layout(layout)
        , m_TreeContext(treeContext)
        , m_Items(items)
    {
    }

    // The visibility mask is stored with the item and nothing more: the item is appended even if
    // the mask excludes the layout's window, so whoever reads the tree has to apply it.
    ItemAppender& action(MenuBar::ActionId::Value id, Shortcut shortcut = KeyboardShortcuts::sNone,
        quint32 visibility = quint32(MenuBar::WindowContext::EAllContexts))
    {
        return add(MenuBar::ItemType::EMenuBarAction, id, shortcut, visibility);
    }
    // The context is a mark on the single item, not the context of the tree. It stays EInvalid
    // except for the voice-mail calls, which use the same action ids as the plain calls and could
    // not be told apart otherwise.
    ItemAppender& orq(ActionIds::Id id, Shortcut shortcut = KeyboardShortcuts::sNone,
        MenuBar::Context::Value context = MenuBar::Context::EInvalid)
    {
        return add(MenuBar::ItemType::EORQAction, id, shortcut, quint32(MenuBar::WindowContext::EAllContexts), context);
    }
    ItemAppender& app(Providers::ApplicationActionId id, Shortcut shortcut = KeyboardShortcuts::sNone)
    {
        return add(MenuBar::ItemType::EProviderAction, id, shortcut);
    }
    ItemAppender& window(CommsWindowAction id) { return add(MenuBar::ItemType::ECommsWindowAction, id); }
    // A placeholder for entries that depend on run-time data. Its position in the list is the only
    // thing fixed here, so moving it moves the whole group.
    ItemAppender& group(MenuBar::ActionGroupId::Value id) { return add(MenuBar::ItemType::EActionGroup, id); }
    // Names another context's layout without expanding it. Its actions are therefore absent from
    // this tree, and neither countItems nor getActionItems finds them here; they need a
    // MenuBarLayout built for that context.
    ItemAppender& layout(MenuBar::Context::Value id, Shortcut shortcut = KeyboardShortcuts::sNone)
    {
        return add(MenuBar::ItemType::ELayout, id, shortcut);
    }
    ItemAppender& label(MenuBar::TextId::Value id) { return add(MenuBar::ItemType::EText, id); }
    // Separators share one id, so a single one cannot be addressed by id, and counting that id
    // counts every separator outside nested layouts.
    ItemAppender& separator() { return add(MenuBar::ItemType::ESeparator, LayoutItem::SeparatorId); }
    // A menu whose entries are added at run time.
    ItemAppender& emptyMenu(MenuBar::MenuId::Value id) { return add(MenuBar::ItemType::EMenu, id); }
    // Fills the menu completely before appending it by value, so the recursion ends at menus that
    // name no further menu. A menu that named itself, directly or through another, would never
    // end. Ids that createSubItems has no case for must go through emptyMenu instead, or they run
    // into its failing check.
    ItemAppender& menu(MenuBar::MenuId::Value id)
    {
        m_Items.append(m_Layout.createSubItems(
            LayoutItem(m_Layout.getWindowContext(), MenuBar::ItemType::EMenu, id), m_TreeContext));
        return *this;
    }

private:
    // Every item made by the appender passes here or through menu(), and both stamp it with the
    // layout's window context, so one tree carries the same window context throughout.
    ItemAppender& add(MenuBar::ItemType::Value type, qint32 id, Shortcut shortcut = KeyboardShortcuts::sNone,
        quint32 visibility = quint32(MenuBar::WindowContext::EAllContexts),
        MenuBar::Context::Value context = MenuBar::Context::EInvalid)
    {
        m_Items.append(LayoutItem(m_Layout.getWindowContext(), type, id, shortcut, visibility, context));
        return *this;
    }

    const MenuBarLayout& m_Layout;
    // Handed down unchanged to nested menus, so a menu deep in the tree can still tell which
    // layout it belongs to; EProfile chooses its entries by it.
    const MenuBar::Context::Value m_TreeContext;
    QList<LayoutItem>& m_Items;
};

// Shared by two contact layouts so that they offer the same nine actions in the same order. The
// communications window has the same nine split over ECommsActions and ECommsContactActions, so a
// change here usually concerns those two as well.
void appendContactCommsActions(ItemAppender& items)
{
    items.orq(ActionIds::Chat, KeyboardShortcuts::sChat)
        .orq(ActionIds::Call, KeyboardShortcuts::sCall)
        .orq(ActionIds::VekCall, KeyboardShortcuts::sVekCall)
        .orq(ActionIds::VideoCall, KeyboardShortcuts::sVideoCall)
        .orq(ActionIds::JoinRoom, KeyboardShortcuts::sJoinRoom)
        .orq(ActionIds::InviteToMyRoom, KeyboardShortcuts::sInviteToMyRoom)
        .orq(ActionIds::Email, KeyboardShortcuts::sEmail)
        .orq(ActionIds::ViewHub)
        .orq(ActionIds::HideHub);
}

// Type and id must both match, since an id alone is ambiguous: window actions use small bare
// numbers. A menu that matches is itself counted and not searched further; any other menu is
// searched through its sub items.
int countIn(const QList<LayoutItem>& items, MenuBar::ItemType::Value type, qint32 id)
{
    int count = 0;
    for (const LayoutItem& item : items) {
        if (item.getType() == type && item.getId() == id)
            ++count;
        else if (item.getType() == MenuBar::ItemType::EMenu)
            count += countIn(item.getSubItems(), type, id);
    }
    return count;
}

// Flattens the tree depth first, so the result keeps the order in which the entries appear. For
// EContactsEditActions the section handler's list has eight items, six actions and the two empty
// group menus; the other list has just the six actions.
void collectActionItems(const QList<LayoutItem>& items, bool forSectionHandler, QList<LayoutItem>& result)
{
    for (const LayoutItem& item : items) {
        switch (item.getType()) {
        case MenuBar::ItemType::EORQAction:
        case MenuBar::ItemType::EProviderAction:
        case MenuBar::ItemType::EMenuBarAction:
        case MenuBar::ItemType::ECommsWindowAction:
            result.append(item);
            break;
        // Labels run nothing, so a section handler does not get them, while the plain list keeps
        // them.
        case MenuBar::ItemType::EText:
            if (!forSectionHandler)
                result.append(item);
            break;
        case MenuBar::ItemType::EMenu:
            // An empty menu has no actions to stand for it, so a section handler receives the menu
            // item itself and can find the place to fill. In the plain list the recursion runs
            // over an empty list and adds nothing.
            if (forSectionHandler && item.getSubItems().isEmpty())
                result.append(item);
            else
                collectActionItems(item.getSubItems(), forSectionHandler, result);
            break;
        // Separators, action groups and nested layouts are left out of both lists.
        default:
            break;
        }
    }
}

} // namespace

// The window context and the tree's context are separate: the main window's context with
// ESelectedContactsActions gives just that section, still stamped as belonging to the main window.
MenuBarLayout::MenuBarLayout(quint32 windowContext, MenuBar::Context::Value context)
    : m_WindowContext(windowContext)
{
    // EInvalid asks for the window's whole menu bar, whose context follows from the window.
    if (context == MenuBar::Context::EInvalid)
        context = getContext();
    createLayout(context);
}

// Gives a tree with a single top item, the menu, with its entries below it. The tree context is
// that of the window, so an EProfile menu inside it gets neither the editing entries nor
// EDeleteContacts.
MenuBarLayout::MenuBarLayout(quint32 windowContext, MenuBar::MenuId::Value menuId)
    : m_WindowContext(windowContext)
{
    m_Items.append(createSubItems(LayoutItem(m_WindowContext, MenuBar::ItemType::EMenu, menuId), getContext()));
}

MenuBar::Context::Value MenuBarLayout::getContext() const
{
    // The whole value is compared, so a mask that names several windows matches no case and ends
    // in the failing check, as there is no one menu bar for it.
    switch (m_WindowContext) {
    case MenuBar::WindowContext::EMainWindow:
        return MenuBar::Context::EMainWindow;
    case MenuBar::WindowContext::ECommsWindow:
        return MenuBar::Context::ECommsWindow;
    case MenuBar::WindowContext::ELoginWindow:
        return MenuBar::Context::ELoginWindow;
    default:
        APP_LOG(4) << "invalid context: " << MenuBar::windowContextToString(m_WindowContext);
        APP_CHECK(false);
        return MenuBar::Context::EInvalid;
    }
}

// Appends to m_Items without clearing it, so it must run once per layout; a second call would
// double the tree.
void MenuBarLayout::createLayout(MenuBar::Context::Value context)
{
    using MenuBar::MenuId;
    ItemAppender items(*this, context, m_Items);
    switch (context) {
    case MenuBar::Context::EMainWindow:
        items.menu(MenuId::EFileOrAppName)
            .menu(MenuId::EEdit)
            .menu(MenuId::EContacts)
            .menu(MenuId::ECalls)
            .menu(MenuId::EConversations)
            .menu(MenuId::EWindow)
            .menu(MenuId::EHelp);
        break;
    case MenuBar::Context::ECommsWindow:
        items.menu(MenuId::EFileOrAppName)
            .menu(MenuId::EEdit)
            .menu(MenuId::ECalls)
            .menu(MenuId::ECommunication)
            .menu(MenuId::EWindow)
            .menu(MenuId::EHelp);
        break;
    case MenuBar::Context::ELoginWindow:
        items.menu(MenuId::EFileOrAppName).menu(MenuId::EEdit).menu(MenuId::EWindow).menu(MenuId::EHelp);
        break;
    case MenuBar::Context::ESelectedContactsActions:
        items.label(MenuBar::TextId::ESelectedContactName);
        appendContactCommsActions(items);
        items.menu(MenuId::EProfile);
        break;
    case MenuBar::Context::EContactsCommsActions:
        items.label(MenuBar::TextId::ESelectedContactName);
        appendContactCommsActions(items);
        break;
    case MenuBar::Context::EContactsEditActions:
        items.orq(ActionIds::CopyPhoneNumber)
            .separator()
            .orq(ActionIds::SetAsFavorite, KeyboardShortcuts::sSetAsFavorite)
            .orq(ActionIds::RemoveFromFavorites)
            .emptyMenu(MenuId::EAddToGroup)
            .emptyMenu(MenuId::ERemoveFromGroup)
            .separator()
            .orq(ActionIds::Subscribe)
            .orq(ActionIds::Unsubscribe)
            .orq(ActionIds::DeleteContact, KeyboardShortcuts::sDeleteContact);
        break;
    // The first two entries share one shortcut constant, so changing it moves both.
    case MenuBar::Context::EIncomingCall:
        items.action(MenuBar::ActionId::EAcceptIncomingVekCall, KeyboardShortcuts::sAnswerIncomingCallWithAudio)
            .action(MenuBar::ActionId::EAnswerIncomingCallWithAudio, KeyboardShortcuts::sAnswerIncomingCallWithAudio)
            .action(MenuBar::ActionId::EAnswerIncomingCallWithVideo, KeyboardShortcuts::sAnswerIncomingCallWithVideo)
            .action(MenuBar::ActionId::EDeclineIncomingCall, KeyboardShortcuts::sDeclineIncomingCall);
        break;
    case MenuBar::Context::ECommsActions:
        items.orq(ActionIds::Chat, KeyboardShortcuts::sChat)
            .orq(ActionIds::Call, KeyboardShortcuts::sCall)
            .orq(ActionIds::VekCall, KeyboardShortcuts::sVekCall)
            .orq(ActionIds::VideoCall, KeyboardShortcuts::sVideoCall);
        break;
    // Has no entry for chat, unlike ECommsActions, and uses the voice-mail shortcuts so that its
    // calls do not take those of the plain ones.
    case MenuBar::Context::EVoiceMailCommsActions:
        // The context field tells the texts that these calls go to the voice mail.
        items.orq(ActionIds::Call, KeyboardShortcuts::sCallVoiceMail, context)
            .orq(ActionIds::VekCall, KeyboardShortcuts::sVekCallVoiceMail, context)
            .orq(ActionIds::VideoCall, KeyboardShortcuts::sVideoCallVoiceMail, context);
        break;
    // Nested into the ECommunication menu after ECommsActions. Its EProfile is built with this
    // context, which adds the entries for saving, cancelling and importing.
    case MenuBar::Context::ECommsContactActions:
        items.orq(ActionIds::JoinRoom, KeyboardShortcuts::sJoinRoom)
            .orq(ActionIds::InviteToMyRoom, KeyboardShortcuts::sInviteToMyRoom)
            .orq(ActionIds::Email, KeyboardShortcuts::sEmail)
            .orq(ActionIds::ViewHub)
            .orq(ActionIds::HideHub)
            .menu(MenuId::EProfile);
        break;
    default:
        APP_CHECK(false);
        break;
    }
}

// Works on a copy of the parent and returns it filled, so the caller's item is unchanged. Entries
// are appended, so a parent that already had sub items would keep them in front. The parent must
// be of type EMenu, because its id is read as a menu id below.
MenuBar::LayoutItem MenuBarLayout::createSubItems(
    const MenuBar::LayoutItem& parent, MenuBar::Context::Value context) const
{
    using MenuBar::ActionGroupId;
    using MenuBar::ActionId;
    using MenuBar::MenuId;
    using MenuBar::TextId;

    APP_ASSERT_RETURN(parent.getType() == MenuBar::ItemType::EMenu, parent);

    LayoutItem result = parent;
    // The appender writes straight into the sub items of result, so each nested call fills its own
    // copy and cannot disturb the list being built around it.
    ItemAppender items(*this, context, result.getSubItems());
    // These compare the whole value, so for a mask of several windows all three are false.
    const bool inMain = m_WindowContext == MenuBar::WindowContext::EMainWindow;
    const bool inComms = m_WindowContext == MenuBar::WindowContext::ECommsWindow;
    const bool inLogin = m_WindowContext == MenuBar::WindowContext::ELoginWindow;

    switch (parent.getId()) {
    // The window decides the entries between the fixed ones. The login window gets About,
    // Preferences, ESignIn, ECancelSignIn and EQuit; the main window has the emergency address and
    // ESignOut instead of the sign-in pair; the communications window has EClose besides.
    case MenuId::EFileOrAppName:
        items.app(Providers::ActionAbout).separator();
        if (!inLogin)
            items.app(Providers::ActionUpdateEmergencyAddress);
        items.app(Providers::ActionPreferences, KeyboardShortcuts::sPreferences).separator();
        if (inComms)
            items.action(ActionId::EClose, KeyboardShortcuts::sCloseWindow);
        if (inLogin)
            items.action(ActionId::ESignIn).action(ActionId::ECancelSignIn);
        else
            items.action(ActionId::ESignOut, KeyboardShortcuts::sSignOut);
        items.action(ActionId::EQuit, KeyboardShortcuts::sQuit);
        break;
    case MenuId::EEdit:
        items.action(ActionId::ECut, KeyboardShortcuts::sCut)
            .action(ActionId::ECopy, KeyboardShortcuts::sCopy)
            .action(ActionId::EPaste, KeyboardShortcuts::sPaste)
            .action(ActionId::ESelectAll, KeyboardShortcuts::sSelectAll);
        break;
    case MenuId::EContacts:
        items.action(ActionId::ENewContact, KeyboardShortcuts::sNewContact)
            .action(ActionId::ENewGroup, KeyboardShortcuts::sNewGroup)
            .menu(MenuId::EGroups)
            .separator()
            .action(ActionId::ESearchContacts)
            .separator()
            .group(ActionGroupId::EContactListStyle)
            .separator()
            .layout(MenuBar::Context::ESelectedContactsActions);
        break;
    // EDefaultCallType and ERetrieveParkedCall are empty menus and the groups are placeholders, so
    // the menu's final length is not known from this tree.
    case MenuId::ECalls:
        items.action(ActionId::EMuteMicrophone, KeyboardShortcuts::sMute)
            .action(ActionId::EVolumeUp, KeyboardShortcuts::sVolumeUp)
            .action(ActionId::EVolumeDown, KeyboardShortcuts::sVolumeDown)
            .separator()
            .group(ActionGroupId::ECallSettings)
            .separator()
            .app(Providers::ActionIncomingCalls)
            .app(Providers::ActionOutgoingCalls)
            .emptyMenu(MenuId::EDefaultCallType)
            .layout(MenuBar::Context::EIncomingCall)
            .separator()
            .emptyMenu(MenuId::ERetrieveParkedCall)
            .group(ActionGroupId::ECallPullAndPark)
            .separator()
            .menu(MenuId::EExecutiveAssistant)
            .separator()
            .menu(MenuId::EVoiceMail)
            .separator()
            .app(Providers::ActionTestCall);
        break;
    case MenuId::EConversations:
        items.action(ActionId::EOpenMyRoom, KeyboardShortcuts::sMyRoom)
            .menu(MenuId::EMyRoomInvitations)
            .separator()
            .label(TextId::EActiveCommunications)
            .group(ActionGroupId::ECurrentCommunications);
        break;
    // The separators between the parts are appended for every window, while the parts are not, so
    // separators can stand side by side or at an end. The communications window gets EAlwaysOnTop,
    // a separator, EShowMainWindow and a separator; the login window has the two separators alone.
    case MenuId::EWindow:
        if (inMain || inComms)
            items.action(ActionId::EAlwaysOnTop, KeyboardShortcuts::sAlwaysOnTop);
        items.separator();
        // The main window gives sCloseWindow to ECloseTab, and the communications window gives it
        // to EClose in its first menu, so neither tree holds two entries on that shortcut.
        if (inMain) {
            items.action(ActionId::ECloseTab, KeyboardShortcuts::sCloseWindow)
                .action(ActionId::ESelectNextTab, KeyboardShortcuts::sSelectNextTab)
                .action(ActionId::ESelectPreviousTab, KeyboardShortcuts::sSelectPreviousTab);
        }
        if (!inMain && !inLogin)
            items.action(ActionId::EShowMainWindow, KeyboardShortcuts::sShowMainWindow);
        items.separator();
        if (inMain) {
            items.action(ActionId::EOwnProfile)
                .emptyMenu(MenuId::EAvailability)
                .menu(MenuId::EProfilePhoto)
                .separator()
                .action(ActionId::EOpenContacts, KeyboardShortcuts::sContacts)
                .action(ActionId::EOpenEnterpriseDirectory, KeyboardShortcuts::sEnterpriseDirectory)
                .separator()
                .menu(MenuId::EShowOrMarkChats)
                .menu(MenuId::EShowOrMarkCalls)
                .menu(MenuId::EShowOrMarkVoiceMails)
                .action(ActionId::EMarkAllHistoryAsViewed)
                .separator()
                .action(ActionId::EShowDialpad, KeyboardShortcuts::sDialpad)
                .action(ActionId::EShowWebLinks, KeyboardShortcuts::sWebLinks)
                .action(ActionId::EShowHub, KeyboardShortcuts::sHub)
                .separator()
                .action(ActionId::ETeamTelephony)
                .app(Providers::ActionCallCenter);
        }
        break;
    case MenuId::EHelp:
        items.app(Providers::ActionHelp, KeyboardShortcuts::sHelp);
        break;
    // EShowCommsWindow and EOpenCommsTab carry a main-window mask, since this menu can also be
    // built for the main window by its menu id. They are in the communications window's tree too,
    // and only the mask tells them apart there.
    case MenuId::ECommunication:
        items.window(ActionInviteToMyRoom)
            .window(ActionHoldCall)
            .menu(MenuId::ETransferTo)
            .menu(MenuId::EConferenceWith)
            .window(ActionCallPark)
            .menu(MenuId::ECallSecurity)
            .menu(MenuId::ECallRecording)
            .action(ActionId::EShowInCallDialpad)
            .separator()
            .action(ActionId::EShowCommsWindow, KeyboardShortcuts::sNone, MenuBar::WindowContext::EMainWindow)
            .action(ActionId::EOpenCommsTab, KeyboardShortcuts::sNone, MenuBar::WindowContext::EMainWindow)
            .action(ActionId::EHideCommsWindow)
            .window(ActionShowOwnVideo)
            .action(ActionId::EShowAllChatHistory)
            .window(ActionDeleteChatHistory)
            .separator()
            .action(ActionId::ESendFile, KeyboardShortcuts::sSendFile)
            .menu(MenuId::ESharing)
            .separator()
            .layout(MenuBar::Context::ECommsActions)
            .separator()
            .layout(MenuBar::Context::ECommsContactActions, KeyboardShortcuts::sViewProfile)
            .separator()
            .window(ActionWebPop)
            .separator()
            .action(ActionId::ELockAudioConference)
            .action(ActionId::EUnlockAudioConference)
            .action(ActionId::EViewParticipants)
            .action(ActionId::EHideParticipants)
            .action(ActionId::EDismissAllParticipants)
            .action(ActionId::EMuteAllParticipants)
            .action(ActionId::EUnmuteAllParticipants)
            .separator()
            .label(TextId::EParticipants)
            .group(ActionGroupId::ECommsParticipants);
        break;
    case MenuId::EContact:
        items.layout(MenuBar::Context::EContactsEditActions).action(ActionId::EAddContact);
        break;
    case MenuId::EGroups:
        items.group(ActionGroupId::EGroups);
        break;
    case MenuId::EExecutiveAssistant:
        items.label(TextId::ECallAs).group(ActionGroupId::ECallAsExecutiveAssistant);
        break;
    case MenuId::EVoiceMail:
        items.action(ActionId::EShowVoiceMails).separator().group(ActionGroupId::EVoiceMailCommsActions);
        break;
    case MenuId::ESharing:
        items.action(ActionId::EStartShare)
            .action(ActionId::EPauseShare)
            .action(ActionId::EResumeShare)
            .action(ActionId::EStopShare)
            .action(ActionId::EStopParticipantShare)
            .separator()
            .action(ActionId::EShowAppWhenSharing)
            .action(ActionId::EAllowParticipantShare);
        break;
    // The two groups hold entries found at run time, the executive team and the other sessions.
    // The fixed entries around them, one first and one last, keep their places however many are
    // added.
    case MenuId::ETransferTo:
        items.action(ActionId::ETransferToExecutive)
            .separator()
            .group(ActionGroupId::ETransferToExecutive)
            .separator()
            .group(ActionGroupId::ETransferToCommunications)
            .separator()
            .window(ActionTransferCallNew);
        break;
    case MenuId::EConferenceWith:
        items.group(ActionGroupId::EConferenceWithCommunications).separator().window(ActionAddParticipantsNew);
        break;
    case MenuId::EShowOrMarkCalls:
        items.action(ActionId::EShowCalls, KeyboardShortcuts::sHistoryCalls).action(ActionId::EMarkCallAsViewed);
        break;
    case MenuId::EShowOrMarkChats:
        items.action(ActionId::EShowChats, KeyboardShortcuts::sHistoryChats).action(ActionId::EMarkChatAsViewed);
        break;
    case MenuId::EShowOrMarkVoiceMails:
        items.action(ActionId::EShowVoiceMails, KeyboardShortcuts::sHistoryVoicemails)
            .action(ActionId::EMarkVoiceMailAsViewed);
        break;
    // The tree context changes this menu: 14 items in general, separators included, 17 for
    // ECommsContactActions and 15 for ESelectedContactsActions.
    case MenuId::EProfile:
        items.orq(ActionIds::ViewProfile, KeyboardShortcuts::sViewProfile).orq(ActionIds::EditProfile);
        // Has to come before the common entries below, so that saving, cancelling and importing
        // follow EditProfile directly.
        if (context == MenuBar::Context::ECommsContactActions) {
            items.action(ActionId::ESaveProfile, KeyboardShortcuts::sSaveProfile)
                .action(ActionId::ECancelEdit)
                .action(ActionId::EImportProfile);
        }
        items.orq(ActionIds::CopyPhoneNumber)
            .separator()
            .orq(ActionIds::SetAsFavorite, KeyboardShortcuts::sSetAsFavorite)
            .orq(ActionIds::RemoveFromFavorites)
            .emptyMenu(MenuId::EAddToGroup)
            .emptyMenu(MenuId::ERemoveFromGroup)
            .separator()
            .orq(ActionIds::Subscribe)
            .orq(ActionIds::Unsubscribe)
            .separator()
            .action(ActionId::EAddContact)
            .orq(ActionIds::DeleteContact, KeyboardShortcuts::sDeleteContact);
        // Selected contacts can be several, so this layout adds EDeleteContacts next to
        // DeleteContact. Both carry the same shortcut constant.
        if (context == MenuBar::Context::ESelectedContactsActions)
            items.action(ActionId::EDeleteContacts, KeyboardShortcuts::sDeleteContact);
        break;
    case MenuId::ECallSecurity:
        items.group(ActionGroupId::ECallSecurityLevels);
        break;
    case MenuId::ECallRecording:
        items.window(ActionCallRecordStart).window(ActionCallRecordStop);
        break;
    case MenuId::EMyRoomInvitations:
        items.action(ActionId::ECopyMyRoomInvitation)
            .action(ActionId::EEmailMyRoomInvitation)
            .app(Providers::ActionCopyGuestJoinLink)
            .separator()
            .app(Providers::ActionResetGuestJoinLink);
        break;
    case MenuId::EProfilePhoto:
        items.action(ActionId::EChangeProfilePhoto).action(ActionId::EClearProfilePhoto);
        break;
    // No tree above names this menu, so it is reached by its id, one participant's submenu at a
    // time.
    case MenuId::ECommsParticipant:
        items.action(ActionId::EMuteParticipant)
            .action(ActionId::EUnmuteParticipant)
            .action(ActionId::EPrivateChat)
            .action(ActionId::EDismissParticipant)
            .action(ActionId::EPromoteToModerator)
            .action(ActionId::EDemoteFromModerator)
            .separator()
            .menu(MenuId::EProfile);
        break;
    default:
        // Menus filled only at run time, and ids that are no menu.
        APP_CHECK(false);
        break;
    }
    return result;
}

// Nested layouts are not opened, so their entries do not count. In the main window's tree
// EShowVoiceMails as an EMenuBarAction gives 2: once in EVoiceMail under ECalls and once in
// EShowOrMarkVoiceMails under EWindow.
int MenuBarLayout::countItems(MenuBar::ItemType::Value type, qint32 id) const
{
    return countIn(m_Items, type, id);
}

// Returns copies in menu order, and an action that stands in two menus appears twice. An empty
// result means that the tree has nothing but separators, groups, nested layouts and whatever the
// flag leaves out.
QList<MenuBar::LayoutItem> MenuBarLayout::getActionItems(bool forSectionHandler) const
{
    QList<LayoutItem> result;
    collectActionItems(m_Items, forSectionHandler, result);
    return result;
}

} // namespace Utils
