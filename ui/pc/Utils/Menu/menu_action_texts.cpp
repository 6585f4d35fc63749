/*
 * Finds the title for a menu entry and writes it into the item. The item's layout type decides
 * which id enumeration its number belongs to, and so which getText overload looks it up; titles of
 * platform actions depend besides on the current session and on the menu's context. An empty
 * result means that no title comes from here, and the item then keeps the text it has. Titles are
 * translated at the moment of the call and are not refreshed by themselves, so setText has to run
 * again after a change of language, and retitlePlatformActions after a change in the session's
 * calls.
 */
#include "menu_bar_handler.h"

#include "Utils/Base/app_logging.h"
#include "Utils/Base/string_helper.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"

#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/MediaEngine/CallBase.h>

#include <QCoreApplication>

// The titles of the menu bar's entries, which follow the language and the communication they act on.

namespace Utils {

using Menu::MenuItem;
using MenuBar::ItemType;
using Orq::Actions::ActionIds;

// An item stores its id as a bare number, and the same number can mean an action in one
// enumeration and a menu in another. The layout type is therefore read first, and the cast to the
// matching enumeration selects the overload. The item must not be null, since it is used right
// after the assertion.
void MenuActionStore::setText(MenuItem* menuItem)
{
    APP_ASSERT(menuItem);
    QString text;
    switch (menuItem->getLayoutItemType()) {
    case ItemType::EORQAction:
        // Only this kind of title needs the item's context, because the same platform action is
        // worded differently in a voice-mail menu.
        text = getText(static_cast<ActionIds::Id>(menuItem->getId()), menuItem->getContext());
        break;
    case ItemType::EMenuBarAction:
        text = getText(static_cast<MenuBar::ActionId::Value>(menuItem->getId()));
        break;
    case ItemType::EMenu:
        text = getText(static_cast<MenuBar::MenuId::Value>(menuItem->getId()));
        break;
    // These return before the assignment at the end, so a title set by someone else survives each
    // retitling.
    case ItemType::EProviderAction:
    case ItemType::ECommsWindowAction:
    case ItemType::EText:
        // Titled by their actions, their section handlers or QML.
        return;
    // A layout type without a branch above ends here with the item's text unchanged; a new type
    // has to be added to one of the groups.
    default:
        APP_CHECK(false);
        return;
    }
    // Some ids yield an empty text on purpose because their titles are set elsewhere. Writing the
    // empty text would blank those entries.
    if (!text.isEmpty())
        menuItem->setText(text);
}

// Tells whether the action is already under way in the session, which turns a title such as "Add
// Call" into "End Call". During an audio-only call Call is active and VideoCall is not, so the
// entries read "End Call" and "Add Video"; with a video call they read "End Call" and "Remove
// Video".
bool MenuActionStore::isActionActive(ActionIds::Id id) const
{
    // Without a session nothing can be under way, and the inactive titles apply.
    const Orq::Controllers::CommunicationSession* session = m_Session;
    if (!session)
        return false;
    switch (static_cast<int>(id)) {
    case ActionIds::Call:
        return session->callActive();
    case ActionIds::VideoCall: {
        const Orq::MediaEngine::CallBasePtr call = session->getCall();
        // All three conditions are needed: the call must be active, the session must hold a call
        // object, and that call must carry video. The pointer is tested before isVideo is asked.
        return session->callActive() && call && call->isVideo();
    }
    case ActionIds::VekCall:
        return session->vekCallActive();
    // Other actions have no running state, so their titles never depend on this result.
    default:
        return false;
    }
}

// Renews only the entries whose wording depends on the session or the communication. Entries of
// the other types keep their titles, which makes this unsuitable for a change of language.
void MenuActionStore::retitlePlatformActions()
{
    // qAsConst keeps the loop from detaching, and so copying, a shared Qt container. An item may
    // have been destroyed since it was stored; its QPointer is then null and the entry is skipped.
    for (const QPointer<MenuItem>& item : qAsConst(m_MenuItems)) {
        if (item && item->getLayoutItemType() == ItemType::EORQAction)
            setText(item);
    }
}

// Collects the three facts that the wording depends on and leaves the choice to
// getPlatformActionText, which works from its arguments alone.
QString MenuActionStore::getText(ActionIds::Id id, MenuBar::Context::Value context) const
{
    const bool communication = getCommsUiData() != nullptr;
    const bool voiceMail = context == MenuBar::Context::EVoiceMailCommsActions;
    const QString text = getPlatformActionText(id, communication, voiceMail, isActionActive(id));
    // An empty text can only be an id that the lookup does not list, so it is logged here; setText
    // then leaves the item as it is.
    if (text.isEmpty())
        logInvalidId(QStringLiteral("Orq::Actions::Action::Id(%1)").arg(int(id)));
    return text;
}

// Picks the wording in a fixed order: an active call, video or phone call gives the ending title
// first, and only otherwise does the place of the menu count. For VideoCall with communication
// true and active false, the title is "Add Video", or "Video Call" if voiceMail is true as well.
QString MenuActionStore::getPlatformActionText(ActionIds::Id id, bool communication, bool voiceMail, bool active)
{
    // In a voice-mail menu the action starts a fresh call instead of extending the open
    // communication, so the "Add" wording is held back there.
    const bool add = communication && !voiceMail;
    switch (static_cast<int>(id)) {
    // Chat looks at the communication alone: neither the voice-mail context nor the active flag
    // changes its title.
    case ActionIds::Chat:
        return communication ? tr("Add &Chat", "In Communication/ and ../any_communication/ menus")
                             : tr("&Chat", "In Contacts/ and Contact/ menus");
    // The three titles of an action keep the same mnemonic, here A, V for video and M for the
    // phone call, so the access key stays put while the state changes.
    case ActionIds::Call:
        if (active)
            return tr("End C&all", "In Communication/ and ../any_communication/ menus");
        return add ? tr("Add C&all", "In Communication/ and ../any_communication/ menus")
                   : tr("C&all", "In Contacts/, Contact/ and Voicemail/ menus");
    case ActionIds::VideoCall:
        if (active)
            return tr("Remove &Video", "In Communication/ and ../any_communication/ menus");
        return add ? tr("Add &Video", "In Communication/ and ../any_communication/ menus")
                   : tr("&Video Call", "In Contacts/, Contact/ and Voicemail/ menus");
    case ActionIds::VekCall:
        if (active)
            return tr("End Call fro&m Phone", "In Communication/ and ../any_communication/ menus");
        return add ? tr("Add Call fro&m Phone", "In Communication/ and ../any_communication/ menus")
                   : tr("Call fro&m Phone", "In Contacts/, Contact/ and Voicemail/ menus");
    case ActionIds::JoinRoom:
        return tr("&Join Room", "In Contacts/ and Contact/ menus");
    case ActionIds::InviteToMyRoom:
        return tr("&Invite to My Room", "In Contacts/ and Contact/ menus");
    case ActionIds::Email:
        return tr("&Email", "In Contacts/ and Contact/ menus");
    // The Hub's name is inserted after translation, so a translator can place %1 wherever the
    // language needs it.
    case ActionIds::ViewHub:
        return tr("View %1", "In Contacts/ and Contact/ menus, %1 will be translated Hub text")
            .arg(StringHelper::hubMenuName());
    case ActionIds::HideHub:
        return tr("Hide %1", "In Contacts/ and Contact/ menus, %1 will be translated Hub text")
            .arg(StringHelper::hubMenuName());
    case ActionIds::CopyPhoneNumber:
        return tr("Copy Phone &Number", "In ../Profile/ and Contact/ menus");
    case ActionIds::SetAsFavorite:
        return tr("Set as &Favorite", "In ../Profile/ and Contact/ menus");
    case ActionIds::RemoveFromFavorites:
        return tr("Remove from &Favorites", "In ../Profile/ and Contact/ menus");
    case ActionIds::ViewProfile:
        return tr("&View Profile", "In ../Profile/ menu");
    case ActionIds::EditProfile:
        return tr("&Edit Profile", "In ../Profile/ menu");
    case ActionIds::Subscribe:
        return tr("Subscribe", "In ../Profile/ and Contact/ menus");
    case ActionIds::Unsubscribe:
        return tr("Unsubscribe", "In ../Profile/ and Contact/ menus");
    case ActionIds::DeleteContact:
        return tr("&Delete Contact", "In ../Profile/ and Contact/ menus");
    // Returns empty without logging; the calling getText reports the id.
    default:
        return QString();
    }
}

// Covers the menu bar's own actions, whose titles depend on the id and not on the session. A case
// either returns its title or breaks out to the log record after the switch.
QString MenuActionStore::getText(MenuBar::ActionId::Value id) const
{
    using MenuBar::ActionId;
    // Read on each call, so the application name must be set before the first titles are made.
    const QString appName = QCoreApplication::applicationName();
    // These texts go to tr() as its disambiguation, which is part of the key a translation is
    // found by. Editing one, like editing a title, can therefore cut entries off from their
    // existing translations.
    const char* const windowMenu = "In Window/ menu";
    const char* const callsMenu = "In Calls/ menu";
    const char* const fileOrWindowMenu = "In File/ menu on Windows platform and Window/ menu on OSX platform";
    const char* const communicationMenus = "In Communication/ and ../any_communication/ menus";
    const char* const participantMenus
        = "In Communication/any_participant/ and ../any_communication/any_participant/ menus";
    const char* const sharingMenu = "In ../Sharing/ menu";
    const char* const contactMenu = "In ../Contact/ menu";

    switch (id) {
    case ActionId::EQuit:
        return tr("&Exit %1", "In File/ menu on Windows platform, %1 is the application name").arg(appName);
    case ActionId::ESignOut:
        return tr("&Sign Out", "In File/ and application_name/ menus");
    case ActionId::ESignIn:
        return tr("&Sign In", "In File/ and application_name/ menus");
    case ActionId::ECancelSignIn:
        return tr("&Cancel Sign In", "In File/ and application_name/ menus");
    case ActionId::ECut:
        return tr("&Cut", "In Edit/ menu");
    case ActionId::ECopy:
        return tr("C&opy", "In Edit/ menu");
    case ActionId::EPaste:
        return tr("&Paste", "In Edit/ menu");
    case ActionId::ESelectAll:
        return tr("&Select All", "In Edit/ menu");
    case ActionId::EDeleteContacts:
        return tr("&Delete Contacts", "In ../Profile/ menu");
    case ActionId::EMuteMicrophone:
        return tr("&Mute", callsMenu);
    case ActionId::EVolumeUp:
        return tr("Volume &Up", callsMenu);
    case ActionId::EVolumeDown:
        return tr("Volume &Down", callsMenu);
    case ActionId::EAcceptIncomingVekCall:
        return tr("Accept", callsMenu);
    case ActionId::EAnswerIncomingCallWithAudio:
        return tr("Answer", callsMenu);
    case ActionId::EAnswerIncomingCallWithVideo:
        return tr("Answer with Video", callsMenu);
    case ActionId::EDeclineIncomingCall:
        return tr("Decline", callsMenu);
    case ActionId::EMinimize:
        return tr("Minimize", "In Window/ menu on OSX platform");
    case ActionId::EZoom:
        return tr("Zoom", "In Window/ menu on OSX platform");
    case ActionId::EClose:
        return tr("&Close", fileOrWindowMenu);
    case ActionId::ECloseTab:
        return tr("&Close Tab", fileOrWindowMenu);
    case ActionId::ESelectNextTab:
        return tr("Select N&ext Tab", fileOrWindowMenu);
    case ActionId::ESelectPreviousTab:
        return tr("Select P&revious Tab", fileOrWindowMenu);
    case ActionId::EAlwaysOnTop:
        return tr("Always &on Top", windowMenu);
    case ActionId::EShowMainWindow:
        return tr("Main &Window", windowMenu);
    case ActionId::EChangeProfilePhoto:
        return tr("&Change Profile Photo", "In ../Profile Photo/ menu");
    case ActionId::EClearProfilePhoto:
        return tr("Clear &Profile Photo", "In ../Profile Photo/ menu");
    case ActionId::EOpenMyRoom:
        return tr("My &Room", "In Conversations/ menu");
    case ActionId::EOpenContacts:
        return tr("&Contacts", windowMenu);
    case ActionId::EOpenEnterpriseDirectory:
        return tr("&Enterprise Directory", windowMenu);
    case ActionId::EMarkAllHistoryAsViewed:
        // By Qt's convention a single & marks the mnemonic and a double one prints the character,
        // so this reads "Mark All as Viewed & Read" with V as its access key.
        return tr("Mark All as &Viewed && Read", windowMenu);
    case ActionId::EShowDialpad:
        return tr("&Dialpad", windowMenu);
    case ActionId::EShowWebLinks:
        return tr("&Web Links", windowMenu);
    case ActionId::EShowHub:
        // The title is the Hub's name alone, with any mnemonic it brings along.
        return tr("%1", "In Window/ menu, %1 will be translated Hub text").arg(StringHelper::hubMenuName());
    case ActionId::ETeamTelephony:
        return tr("&Team Telephony", windowMenu);
    case ActionId::EShowCalls:
        return tr("&Show Calls", "In ../Calls/ menu");
    case ActionId::EMarkCallAsViewed:
        return tr("&Mark as Viewed", "In ../Calls/ and ../Voicemails/  menus");
    case ActionId::EShowChats:
        return tr("&Show Chats", "In ../Chat History/ menu");
    case ActionId::EMarkChatAsViewed:
        return tr("&Mark as Read", "In ../Chats/ menu");
    case ActionId::EShowVoiceMails:
        return tr("&Show Voicemail", "In ../Voicemail/ menu");
    case ActionId::EMarkVoiceMailAsViewed:
        return tr("&Mark as Viewed", "In ../Calls/ and ../Voicemails/  menus");
    case ActionId::ENewContact:
        return tr("&New Contact", "In Contacts/ menu");
    case ActionId::ENewGroup:
        return tr("New G&roup", "In Contacts/ menu");
    case ActionId::ESearchContacts:
        return tr("&Search Contacts", "In Contacts/ menu");
    case ActionId::ECopyMyRoomInvitation:
        return tr("&Copy My Room Invitation", "In ../My Room Invitations/ menu");
    case ActionId::EEmailMyRoomInvitation:
        return tr("&Email My Room Invitation", "In ../My Room Invitations/ menu");
    case ActionId::EShowInCallDialpad:
        return tr("Show In-Call &Dialpad", communicationMenus);
    case ActionId::EShowCommsWindow:
        return tr("Show &Window", "In ../any_communication/ menu");
    case ActionId::EOpenCommsTab:
        return tr("Open &Tab", "In ../any_communication/ menu");
    case ActionId::EHideCommsWindow:
        return tr("Hide Window", communicationMenus);
    case ActionId::EShowAllChatHistory:
        return tr("Show All Chat History", communicationMenus);
    case ActionId::ELockAudioConference:
        return tr("Lock Audio Conference", communicationMenus);
    case ActionId::EUnlockAudioConference:
        return tr("Unlock Audio Conference", communicationMenus);
    case ActionId::EViewParticipants:
        return tr("View &Participants", communicationMenus);
    case ActionId::EHideParticipants:
        return tr("Hide &Participants", communicationMenus);
    case ActionId::EDismissAllParticipants:
        return tr("Dismiss All Participants", communicationMenus);
    case ActionId::EMuteAllParticipants:
        return tr("Mute All Participants", communicationMenus);
    case ActionId::EUnmuteAllParticipants:
        return tr("Unmute All Participants", communicationMenus);
    case ActionId::EOwnProfile:
        return tr("My Profile", windowMenu);
    case ActionId::ESaveProfile:
        return tr("Save Profile", contactMenu);
    case ActionId::ECancelEdit:
        return tr("Cancel Edit", contactMenu);
    case ActionId::EImportProfile:
        return tr("Import Directory Information to Profile", contactMenu);
    // The same wording as ENewContact but another disambiguation, so the two can be translated
    // differently.
    case ActionId::EAddContact:
        return tr("&New Contact", "In ../Contact/ and ../Profile/ menus");
    case ActionId::ESendFile:
        return tr("Send &File", communicationMenus);
    case ActionId::EStartShare:
        return tr("Sta&rt Sharing", sharingMenu);
    case ActionId::EPauseShare:
        return tr("&Pause Sharing", sharingMenu);
    case ActionId::EResumeShare:
        return tr("Resume Sharing", sharingMenu);
    case ActionId::EStopShare:
        return tr("&End Sharing", sharingMenu);
    // Returning here, instead of breaking, skips the log record below: an empty title is expected
    // for this id and the next one, and setText leaves their items alone.
    case ActionId::EStopParticipantShare:
        // The session's scene names it.
        return QString();
    case ActionId::ETransferToExecutive:
        // Following the executive's name.
        return QString();
    case ActionId::EShowAppWhenSharing:
        return tr("Sh&ow %1 When Sharing", "In ../Sharing/, %1 is the application name").arg(appName);
    case ActionId::EAllowParticipantShare:
        return tr("&Allow Participant Share", sharingMenu);
    case ActionId::EMuteParticipant:
        return tr("Mute Participant", participantMenus);
    case ActionId::EUnmuteParticipant:
        return tr("Unmute Participant", participantMenus);
    case ActionId::EPrivateChat:
        return tr("Private Chat", participantMenus);
    case ActionId::EDismissParticipant:
        return tr("Dismiss Participant", participantMenus);
    case ActionId::EPromoteToModerator:
        return tr("Promote to Moderator", participantMenus);
    case ActionId::EDemoteFromModerator:
        return tr("Demote from Moderator", participantMenus);
    case ActionId::EInvalid:
        break;
    }
    // Reached by EInvalid and by any number the enumeration does not list, which is possible
    // because setText casts the item's id unchecked.
    logInvalidId(MenuBar::actionIdToString(id));
    return QString();
}

// Titles the submenus as well as the menus of the bar itself. As with the actions, an unlisted id
// is logged and gives an empty text.
QString MenuActionStore::getText(MenuBar::MenuId::Value id) const
{
    using MenuBar::MenuId;
    const char* const communicationMenus = "In Conversations/any_communication/ and Communication/ menus";
    const char* const callSessionMenus = "In ../any_communication/ and Communication/ menus";

    switch (id) {
    // Whatever the id suggests, the title is the fixed word File; the application name is not
    // used.
    case MenuId::EFileOrAppName:
        return tr("&File", "File menu title");
    case MenuId::EEdit:
        return tr("&Edit", "Edit menu title");
    case MenuId::EContacts:
        return tr("&Contacts", "Contacts menu title");
    // Contacts takes C as its mnemonic, so Calls uses A and Conversations O, which keeps these
    // neighbours apart.
    case MenuId::ECalls:
        return tr("C&alls", "Calls menu title");
    case MenuId::EConversations:
        return tr("C&onversations", "Conversations menu title");
    case MenuId::EWindow:
        return tr("&Window", "Window menu title");
    case MenuId::EHelp:
        return tr("&Help", "Help menu title");
    case MenuId::ECommunication:
        return tr("&Communication", "Communication menu title");
    case MenuId::EContact:
        return tr("&Contact", "Contact menu title");
    case MenuId::EGroups:
        return tr("&Groups", "In Contacts/ menu");
    case MenuId::EExecutiveAssistant:
        return tr("&Executive Assistant", "In Calls/ menu");
    case MenuId::EVoiceMail:
        return tr("Voice&mail", "In Calls/ menu");
    case MenuId::ESharing:
        return tr("&Sharing", communicationMenus);
    case MenuId::ETransferTo:
        return tr("&Transfer To", communicationMenus);
    case MenuId::EConferenceWith:
        return tr("Co&nference With", communicationMenus);
    // The Window menu's submenu, with L as its mnemonic, separate from the Calls menu of the bar.
    case MenuId::EShowOrMarkCalls:
        return tr("Ca&lls", "In Window/ menu");
    case MenuId::EShowOrMarkChats:
        return tr("Chat &History", "In Window/ menu");
    case MenuId::EShowOrMarkVoiceMails:
        return tr("&Voicemails", "In Window/ menu");
    case MenuId::EProfile:
        // The two adjacent literals join into one disambiguation string; a comma between them
        // would pass the second as another argument.
        return tr("Pr&ofile",
            "In Contacts/, Communication/any_participant/, Conversations/any_communication/any_participant/ and "
            "Contact/ menus");
    case MenuId::EAddToGroup:
        return tr("Add to Group", "In .../Profile/ menu");
    case MenuId::ERemoveFromGroup:
        return tr("Remove from Group", "In .../Profile/ menu");
    case MenuId::ECallSecurity:
        return tr("Call Sec&urity", callSessionMenus);
    case MenuId::ECallRecording:
        return tr("Call &Recording", callSessionMenus);
    case MenuId::EMyRoomInvitations:
        return tr("&My Room Invitations", "In Conversations/ menus");
    case MenuId::EProfilePhoto:
        return tr("&Profile Photo", "In Window/ menus");
    case MenuId::ERetrieveParkedCall:
        return tr("&Retrieve Parked Call", "In Calls/ menus");
    // An empty title is expected for these two, so they return directly and are not logged as
    // invalid.
    case MenuId::EDefaultCallType:
    case MenuId::EAvailability:
        // Titled by the menus they take over.
        return QString();
    // No title exists here for a participant's menu, so asking for one is logged just like
    // EInvalid.
    case MenuId::ECommsParticipant:
    case MenuId::EInvalid:
        break;
    }
    logInvalidId(MenuBar::menuIdToString(id));
    return QString();
}

} // namespace Utils
