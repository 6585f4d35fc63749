#pragma once

// The vocabulary of menu trees and the trees themselves. A tree is plain values, built before any
// menu object exists; filters prune it and the menu action store turns it into menu items.

#include "Utils/Menu/keyboard_shortcuts.h"

#include <QList>
#include <QObject>
#include <QString>

#include <limits>

namespace Utils {
namespace MenuBar {

// Which windows an item belongs to or is shown in, as a bit mask.
class WindowContext : public QObject
{
    Q_OBJECT
public:
    enum Value { ENoContext = 0, EMainWindow = 2, ECommsWindow = 4, ELoginWindow = 8, EAllContexts = -1 };
    Q_ENUM(Value)

    WindowContext() = delete;
};

// Context, ItemType, MenuId, ActionId, ActionGroupId and TextId share one number space (38 to 184),
// so that a bare number tells its kind. Each ends with its own EInvalid.

// Which tree a layout builds.
class Context : public QObject
{
    Q_OBJECT
public:
    enum Value {
        EMainWindow = 38,
        ECommsWindow,
        ELoginWindow,
        ESelectedContactsActions,
        EContactsCommsActions,
        EContactsEditActions,
        EIncomingCall,
        ECommsActions,
        EVoiceMailCommsActions,
        ECommsContactActions,
        EInvalid
    };
    Q_ENUM(Value)

    Context() = delete;
};

// What a layout item is, and so what its id means.
class ItemType : public QObject
{
    Q_OBJECT
public:
    enum Value {
        EORQAction = 49,
        EProviderAction,
        EMenuBarAction,
        ECommsWindowAction,
        EActionGroup,
        EMenu,
        ELayout,
        EText,
        ESeparator,
        EInvalid
    };
    Q_ENUM(Value)

    ItemType() = delete;
};

class MenuId : public QObject
{
    Q_OBJECT
public:
    enum Value {
        EFileOrAppName = 59,
        EEdit,
        EContacts,
        ECalls,
        EConversations,
        EWindow,
        EHelp,
        ECommunication,
        EContact,
        EGroups,
        EExecutiveAssistant,
        EVoiceMail,
        ESharing,
        ETransferTo,
        EConferenceWith,
        EShowOrMarkCalls,
        EShowOrMarkChats,
        EShowOrMarkVoiceMails,
        EProfile,
        EAddToGroup,
        ERemoveFromGroup,
        ECallSecurity,
        ECallRecording,
        EMyRoomInvitations,
        EProfilePhoto,
        ECommsParticipant,
        EDefaultCallType,
        ERetrieveParkedCall,
        EAvailability,
        EInvalid
    };
    Q_ENUM(Value)

    MenuId() = delete;
};

// Window commands.
class ActionId : public QObject
{
    Q_OBJECT
public:
    enum Value {
        EQuit = 89,
        ESignOut,
        ESignIn,
        ECancelSignIn,
        ECut,
        ECopy,
        EPaste,
        ESelectAll,
        EDeleteContacts,
        EMuteMicrophone,
        EVolumeUp,
        EVolumeDown,
        EAcceptIncomingVekCall,
        EAnswerIncomingCallWithAudio,
        EAnswerIncomingCallWithVideo,
        EDeclineIncomingCall,
        EMinimize,
        EZoom,
        EClose,
        ECloseTab,
        ESelectNextTab,
        ESelectPreviousTab,
        EAlwaysOnTop,
        EShowMainWindow,
        EChangeProfilePhoto,
        EClearProfilePhoto,
        EOpenMyRoom,
        EOpenContacts,
        EOpenEnterpriseDirectory,
        EMarkAllHistoryAsViewed,
        EShowDialpad,
        EShowWebLinks,
        EShowHub,
        ETeamTelephony,
        EShowCalls,
        EMarkCallAsViewed,
        EShowChats,
        EMarkChatAsViewed,
        EShowVoiceMails,
        EMarkVoiceMailAsViewed,
        ENewContact,
        ENewGroup,
        ESearchContacts,
        ECopyMyRoomInvitation,
        EEmailMyRoomInvitation,
        EShowInCallDialpad,
        EShowCommsWindow,
        EOpenCommsTab,
        EHideCommsWindow,
        EShowAllChatHistory,
        ELockAudioConference,
        EUnlockAudioConference,
        EViewParticipants,
        EHideParticipants,
        EDismissAllParticipants,
        EMuteAllParticipants,
        EUnmuteAllParticipants,
        EOwnProfile,
        ESaveProfile,
        ECancelEdit,
        EImportProfile,
        EAddContact,
        ESendFile,
        EStartShare,
        EPauseShare,
        EResumeShare,
        EStopShare,
        EStopParticipantShare,
        EShowAppWhenSharing,
        EAllowParticipantShare,
        ETransferToExecutive,
        EMuteParticipant,
        EUnmuteParticipant,
        EPrivateChat,
        EDismissParticipant,
        EPromoteToModerator,
        EDemoteFromModerator,
        EInvalid
    };
    Q_ENUM(Value)

    ActionId() = delete;
};

// Runs of entries that a section handler adds at run time; the group item itself is no entry.
class ActionGroupId : public QObject
{
    Q_OBJECT
public:
    enum Value {
        EGroups = 167,
        ECallSettings,
        ECallPullAndPark,
        ECallAsExecutiveAssistant,
        EVoiceMailCommsActions,
        ECallSecurityLevels,
        EContactListStyle,
        ECurrentCommunications,
        ETransferToExecutive,
        ETransferToCommunications,
        EConferenceWithCommunications,
        ECommsParticipants,
        EInvalid
    };
    Q_ENUM(Value)

    ActionGroupId() = delete;
};

// Labels whose text is set at run time.
class TextId : public QObject
{
    Q_OBJECT
public:
    enum Value { ESelectedContactName = 180, EActiveCommunications, EParticipants, ECallAs, EInvalid };
    Q_ENUM(Value)

    TextId() = delete;
};

// "Scope::Value(Key)" for log records; the decimal value stands in for a missing key.
QString windowContextToString(quint32 value);
QString contextToString(int value);
QString itemTypeToString(int value);
QString menuIdToString(int value);
QString actionIdToString(int value);
QString actionGroupIdToString(int value);
QString textIdToString(int value);

// Whether the value has a key in its enum (EInvalid included).
bool isContext(int value);
bool isItemType(int value);
bool isMenuId(int value);
bool isActionId(int value);
bool isActionGroupId(int value);
bool isTextId(int value);

// One node of a menu tree. Copies are independent: editing the sub items of a copy leaves the
// original as it was.
class LayoutItem
{
public:
    // The lowest 32-bit value, 0x80000000.
    static constexpr qint32 SeparatorId = std::numeric_limits<qint32>::min();

    LayoutItem(quint32 windowContext, ItemType::Value type, qint32 id,
        KeyboardShortcuts::Shortcut shortcut = KeyboardShortcuts::sNone,
        quint32 visibilityContext = quint32(WindowContext::EAllContexts), Context::Value context = Context::EInvalid);

    ItemType::Value getType() const { return m_Type; }
    qint32 getId() const { return m_Id; }
    const QList<LayoutItem>& getSubItems() const { return m_SubItems; }
    QList<LayoutItem>& getSubItems() { return m_SubItems; }
    KeyboardShortcuts::Shortcut getShortcut() const { return m_Shortcut; }
    quint32 getWindowContext() const { return m_WindowContext; }
    quint32 getVisibilityContext() const { return m_VisibilityContext; }
    Context::Value getContext() const { return m_Context; }

private:
    ItemType::Value m_Type;
    qint32 m_Id;
    QList<LayoutItem> m_SubItems;
    KeyboardShortcuts::Shortcut m_Shortcut;
    quint32 m_WindowContext;
    quint32 m_VisibilityContext;
    Context::Value m_Context;
};

} // namespace MenuBar

namespace Menu {

// The kind of a menu item as QML draws it.
class ItemType : public QObject
{
    Q_OBJECT
public:
    enum Value { EPlain = 0, ELabel = 1, ESeparator = 2, EMenu = 3 };
    Q_ENUM(Value)

    ItemType() = delete;
};

// How the state of a submenu's entries reaches the entry that opens it.
class Appearance : public QObject
{
    Q_OBJECT
public:
    enum Value {
        // The submenu does not vote.
        EUntouched = 0,
        // Enabled only while some entry of the submenu is enabled and visible.
        EEnabled = 1,
        // As EEnabled, and visible only while some entry of the submenu is visible.
        EVisible = 2
    };
    Q_ENUM(Value)

    Appearance() = delete;
};

} // namespace Menu

// The menu tree of one window context, or of one smaller context or submenu.
class MenuBarLayout
{
public:
    // EInvalid stands for the tree of the window context itself.
    explicit MenuBarLayout(quint32 windowContext, MenuBar::Context::Value context = MenuBar::Context::EInvalid);
    // A layout of one submenu, expanded for the window context's tree.
    MenuBarLayout(quint32 windowContext, MenuBar::MenuId::Value menuId);

    // The tree context of the window context; EInvalid (logged) for anything but one window.
    MenuBar::Context::Value getContext() const;
    // Appends the tree of context to the items.
    void createLayout(MenuBar::Context::Value context);
    // parent with the entries of the menu its id names appended, expanded recursively.
    MenuBar::LayoutItem createSubItems(const MenuBar::LayoutItem& parent, MenuBar::Context::Value context) const;

    const QList<MenuBar::LayoutItem>& getSubItems() const { return m_Items; }
    QList<MenuBar::LayoutItem>& getSubItems() { return m_Items; }
    quint32 getWindowContext() const { return m_WindowContext; }

    // Items of that type and id in the whole tree; a match is not searched further.
    int countItems(MenuBar::ItemType::Value type, qint32 id) const;
    // The items that become entries, flat and in tree order. For a section handler, labels are
    // left out and a menu without entries is taken itself.
    QList<MenuBar::LayoutItem> getActionItems(bool forSectionHandler) const;

private:
    quint32 m_WindowContext;
    QList<MenuBar::LayoutItem> m_Items;
};

} // namespace Utils
