#pragma once

#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Settings/settings_vocabulary.h"

#include <Orq/Utils/ContactCardModes.h>

#include <Orq/MyRoom/MeetMeVekActionsHandler.h>

#include <YRMClient/Errors.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQmlContext> // declares QList<QObject*> as a meta type before any moc output asks for it
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class QAbstractItemModel;
class QItemSelectionModel;
class QMenu;
class QWindow;

namespace Dialogs {
class MessageWindow;
}

namespace QML {
class CallDebugWindowBase;
class ContactMouseOver;
class ShareControlPanel;
class YrmShareSelector;
} // namespace QML

namespace Orq {
namespace Actions {
class Provider;
}
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
class YrmHandler;
} // namespace Controllers
namespace Models {
class CommsSessionParticipants;
class CommsSessionParticipantsSort;
class SearchFilter;
class SelectionHandler;
} // namespace Models
namespace Utils {
class JsonBuilder;
}
namespace Sessions {
class SessionManagerBase;
}
namespace Webcollab {
class WebcollabNew;
}
} // namespace Orq

namespace Models {
class PeerTextModel;
namespace Chat {
class MessageModel;
class SortedMessageModel;
} // namespace Chat
} // namespace Models

namespace Providers {
class Factory;
}

namespace Utils {
class ContactCardData;
class HubUrlLoader;
class MenuBarHandler;
class ParticipantSelectionHandler;
class TextFieldActionsHandler;
class TextSelectionHelper;
namespace Actions {
class CommunicationsWindowMenuActions;
class ParticipantMenuActions;
} // namespace Actions
namespace Menu {
class MenuItem;
class MenuModel;
} // namespace Menu

// The user interface's object of one communication session, the one the session's scenes bind to
// (as "commsSessionUiData"). It keeps the view state that the session's window or tab and the
// window manager share, and relays window requests through signals so that one object serves a
// window of its own and a tab alike.
class CommunicationSessionUiData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* session READ getSessionObject CONSTANT)
    Q_PROPERTY(QObject* configXML READ getConfigXML CONSTANT)
    Q_PROPERTY(QObject* profilePictureHelper READ getProfilePictureHelper CONSTANT)
    Q_PROPERTY(QObject* mediaVolumeHelper READ getMediaVolumeHelper CONSTANT)
    Q_PROPERTY(QObject* commsSessionUiHelper READ getCommsSessionUiHelper CONSTANT)
    Q_PROPERTY(QObject* myRoomInvitationMenuModel READ getMyRoomInvitationMenuModel CONSTANT)
    // The menu bar of the session's window.
    Q_PROPERTY(QObject* menuBarHandler READ getMenuBarHandler CONSTANT)
    // The session's actions, and those of the party an attended transfer goes to.
    Q_PROPERTY(QAbstractItemModel* actionsProvider READ getActionsProviderModel CONSTANT)
    Q_PROPERTY(QObject* attendedCallActionsProvider READ getAttendedCallActionsProviderObject CONSTANT)
    // The security classifications of calls, with the level in force; null when the service has none.
    Q_PROPERTY(QObject* callClassificationsModel READ getCallClassificationsModel CONSTANT)
    Q_PROPERTY(QObject* contactCardData READ getContactCardDataObject CONSTANT)
    // Null unless the service configures a hub panel for sessions.
    Q_PROPERTY(QObject* hubUrlLoader READ getHubUrlLoaderObject CONSTANT)
    // The last My Room moderator error; empty while none.
    Q_PROPERTY(QString meetMeError READ getMeetMeError NOTIFY meetMeErrorChanged)
    // The share error shown in the window; empty while none.
    Q_PROPERTY(QString yrmError READ getYrmError NOTIFY yrmErrorChanged)
    // The share another participant shows the user (an Orq::Webcollab::WebcollabNew); null while none.
    Q_PROPERTY(QObject* receivedShare READ getReceivedShare NOTIFY receivedShareChanged)
    Q_PROPERTY(bool receivingShare READ isReceivingShare NOTIFY receivedShareChanged)
    // Where the user's own share stands, for the session's window; empty while the user shares nothing.
    Q_PROPERTY(QString shareStatus READ getShareStatus NOTIFY receivedShareChanged)
    // The user may start sharing a screen in the session now.
    Q_PROPERTY(bool shareAvailable READ isShareAvailable NOTIFY stateFactsChanged)
    // The hub panel's context document as JSON text.
    Q_PROPERTY(QString contextualJson READ getContextualJson NOTIFY contextualJsonChanged)
    // The overlays of a call: adding participants, transferring, parking; at most one is open.
    Q_PROPERTY(bool addParticipantsVisible READ isAddParticipantsVisible WRITE setAddParticipantsVisible NOTIFY
            addParticipantsVisibleChanged)
    Q_PROPERTY(bool callTransferVisible READ isCallTransferVisible WRITE setCallTransferVisible NOTIFY
            callTransferVisibleChanged)
    Q_PROPERTY(bool callParkVisible READ isCallParkVisible WRITE setCallParkVisible NOTIFY callParkVisibleChanged)
    Q_PROPERTY(bool callTransferButtonVisible READ isCallTransferButtonVisible NOTIFY callTransferButtonVisibleChanged)
    // Contacts dropped on the session's scene join it while the session takes people in.
    Q_PROPERTY(bool contactsDroppable READ contactsDroppable NOTIFY contactsDroppableChanged)
    // The computer's media devices; null once the providers factory is gone.
    Q_PROPERTY(QObject* deviceWatcher READ getDeviceWatcher CONSTANT)
    // Whether the service lets the user chat with a group.
    Q_PROPERTY(bool groupChatEnabled READ isGroupChatEnabled CONSTANT)
    Q_PROPERTY(QObject* textSelectionHelper READ getTextSelectionHelperObject CONSTANT)
    Q_PROPERTY(QAbstractItemModel* contactModel READ getContactModel NOTIFY contactModelChanged)
    Q_PROPERTY(QObject* messageModel READ getMessageModel NOTIFY messageModelChanged)
    // The people of the session's conference or room besides the user, in name order.
    Q_PROPERTY(QAbstractItemModel* participants READ getParticipantsModel NOTIFY participantsChanged)
    Q_PROPERTY(QObject* participantSelectionHandler READ getParticipantSelectionHandler NOTIFY participantsChanged)
    Q_PROPERTY(QObject* participantActions READ getParticipantActions CONSTANT)
    Q_PROPERTY(QString title READ getTitle WRITE setTitle NOTIFY titleChanged)
    // The other party of a one-to-one call, as every view of the call names it; empty otherwise.
    Q_PROPERTY(QString peerName READ getPeerName NOTIFY peerNameChanged)
    // What the session's call and chat are at, for the scenes to bind to by name.
    Q_PROPERTY(bool hasChat READ hasChat NOTIFY stateFactsChanged)
    Q_PROPERTY(bool hasCall READ hasCall NOTIFY stateFactsChanged)
    Q_PROPERTY(bool calling READ isCalling NOTIFY stateFactsChanged)
    Q_PROPERTY(bool ringing READ isRinging NOTIFY stateFactsChanged)
    Q_PROPERTY(bool connected READ isConnected NOTIFY stateFactsChanged)
    Q_PROPERTY(bool onHold READ isOnHold NOTIFY stateFactsChanged)
    Q_PROPERTY(bool microphoneMuted READ isMicrophoneMuted NOTIFY stateFactsChanged)
    // The call is connected and its video runs.
    Q_PROPERTY(bool videoRunning READ isVideoRunning NOTIFY stateFactsChanged)
    Q_PROPERTY(QString callStateText READ getCallStateText NOTIFY stateFactsChanged)
    // A chat or call of several people (a conference, a group chat).
    Q_PROPERTY(bool group READ isGroup NOTIFY stateFactsChanged)
    // A room chat without a call into which the user may invite people.
    Q_PROPERTY(bool roomInviteAllowed READ isRoomInviteAllowed NOTIFY stateFactsChanged)
    // When the call was first connected, in milliseconds since the epoch; 0 before.
    Q_PROPERTY(double callStartTime READ getCallStartTime NOTIFY stateFactsChanged)
    // The other party's initials for the avatars; empty for a group.
    Q_PROPERTY(QString initials READ getInitials NOTIFY initialsChanged)
    // The other party's avatar id for the "avatars" images; empty without a photo or for a group.
    Q_PROPERTY(QString avatarId READ getAvatarId NOTIFY avatarIdChanged)
    Q_PROPERTY(int rightPaneWidth READ getRightPaneWidth WRITE setRightPaneWidth NOTIFY rightPaneWidthChanged)
    Q_PROPERTY(bool infoPaneVisible READ isInfoPaneVisible WRITE setInfoPaneVisible NOTIFY infoPaneVisibleChanged)
    Q_PROPERTY(bool hubEnabled READ isHubEnabled NOTIFY hubEnabledChanged)
    Q_PROPERTY(bool hubVisible READ isHubVisible WRITE setHubVisible NOTIFY hubVisibleChanged)
    Q_PROPERTY(bool showOwnVideo READ getShowOwnVideo WRITE setShowOwnVideo NOTIFY showOwnVideoChanged)
    Q_PROPERTY(bool xmppConnected READ isXmppConnected NOTIFY xmppConnectedChanged)
    Q_PROPERTY(bool uiVisible READ isUiVisible WRITE setUiVisible NOTIFY uiVisibleChanged)
    Q_PROPERTY(bool dialpadVisible READ dialpadVisible WRITE setDialpadVisible NOTIFY dialpadVisibleChanged)
    Q_PROPERTY(bool isActiveTab READ isActiveTab WRITE setIsActiveTab NOTIFY isActiveTabChanged)
    Q_PROPERTY(Utils::CommsUIDefs::CommsUIState commsUIState READ getCommsUIState WRITE setCommsUIState NOTIFY
            commsUIStateChanged)
    Q_PROPERTY(
        Utils::CommsUIDefs::UiShowMode uiShowMode READ getUiShowMode WRITE setUiShowMode NOTIFY uiShowModeChanged)

public:
    // Bits of alertUser.
    enum AlertType : int { AlertMessage = 1, AlertCall = 2, AlertShare = 4 };
    Q_ENUM(AlertType)

    CommunicationSessionUiData(Orq::Controllers::CommunicationSession* session,
        Providers::Factory* providersFactory = nullptr, Orq::Sessions::SessionManagerBase* sessionManager = nullptr,
        Utils::Menu::MenuModel* invitationMenuModel = nullptr, QObject* parent = nullptr);
    ~CommunicationSessionUiData() override;

    // The session's desktop share and the handler of its capture; none when the session has none.
    static Orq::Webcollab::WebcollabNew* shareOf(const Orq::Controllers::CommunicationSession* session);
    static Orq::Controllers::YrmHandler* shareHandlerOf(const Orq::Controllers::CommunicationSession* session);

    // Null once the platform library has deleted the session.
    Orq::Controllers::CommunicationSession* getSession() const;
    QWindow* getWindow() const;
    // The target of the Edit commands of the session's window.
    TextFieldActionsHandler* getTextFieldActionsHandler() const { return m_TextFieldActionsHandler; }
    // What the user selected across the chat's messages.
    TextSelectionHelper* getTextSelectionHelper() const { return m_TextSelectionHelper; }

    void connectWindowSpecificSignals(QWindow* window, bool ownWindow);
    void disconnectWindowSpecificSignals();

    // The session's own actions (end, mute, hold...).
    Actions::CommunicationsWindowMenuActions* getMenuActions() const { return m_MenuActions; }
    // The store of the session window's menu bar; made with this object, never null.
    QObject* getMenuBarHandler() const;
    Orq::Actions::Provider* getActionsProvider() const { return m_ActionsProvider; }
    Orq::Actions::Provider* getAttendedCallActionsProvider() const { return m_AttendedCallActionsProvider; }
    Orq::Actions::Provider* getCallMenuActionsProvider() const { return m_CallMenuActionsProvider; }
    ContactCardData* getContactCardData() const { return m_ContactCardData; }
    HubUrlLoader* getHubUrlLoader() const { return m_HubUrlLoader; }
    QString getMeetMeError() const;
    QString getYrmError() const { return m_YrmError; }
    QObject* getReceivedShare() const;
    QString getShareStatus() const;
    bool isReceivingShare() const { return getReceivedShare() != nullptr; }
    bool isShareAvailable() const;
    QML::YrmShareSelector* shareSelector() const;
    QML::ShareControlPanel* shareControlPanel() const;
    QString getContextualJson() const;
    bool isAddParticipantsVisible() const { return m_AddParticipantsVisible; }
    bool contactsDroppable() const;
    // Contact ids joined by ",", dragged from a contact list: they are called into the session.
    Q_INVOKABLE void handleDroppedContacts(const QString& ids);
    bool isCallTransferVisible() const { return m_CallTransferVisible; }
    bool isCallParkVisible() const { return m_CallParkVisible; }
    bool isCallTransferButtonVisible() const { return m_CallTransferButtonVisible; }
    bool isGroupChatEnabled() const;
    QObject* getDeviceWatcher() const;
    void setYrmError(const QString& error);
    void setAddParticipantsVisible(bool visible);
    void setCallTransferVisible(bool visible);
    void setCallParkVisible(bool visible);
    // Whether the user owns the session: started the group or room, or it is the user's My Room.
    bool isSessionOwner() const;
    // Whether the contacts manager lets the user change the contact list.
    bool isReadOnlyMode() const;
    // The session's action of a type for the call controls and menus of QML; null when it has none.
    Q_INVOKABLE QObject* getCallMenuAction(int type) const;
    // The context menu of the session's tab: end the communication (hold and mute while a call
    // runs), then close the tab or window, or show it when it is not shown. pos: in the window.
    Q_INVOKABLE void showTabPopupMenu(QPoint pos = QPoint());

    // The user answers or declines the ringing call in a scene of the session.
    Q_INVOKABLE void answerCall();
    Q_INVOKABLE void declineCall();

    // Participants and call control.
    Actions::ParticipantMenuActions* participantMenuActions() const { return m_ParticipantActions; }
    QAbstractItemModel* getParticipantsModel() const;
    QObject* getParticipantSelectionHandler() const;
    QObject* getParticipantActions() const;
    // Made at construction; takes the session's list as the source of the sorted participants.
    void setParticipants(Orq::Models::CommsSessionParticipants* participants);

    Q_INVOKABLE void showOwnParticipantPopupMenu(QPoint pos = QPoint());
    Q_INVOKABLE void showParticipantPopupMenu(const QList<QObject*>& participants, QPoint pos = QPoint());
    // The card shows the participant's contact in the mode; without a participant, the session's
    // contact.
    void showParticipantContactCard(QVariant participant, Orq::Utils::ContactCardModes::Mode mode);
    Q_INVOKABLE void closeContactList();
    // contactId -1: the address is looked up (or made into a temporary contact) first.
    Q_INVOKABLE void addParticipant(const QString& uri, int contactId);
    // Hands the call on to the contact (contactId) or, without one, to the address.
    Q_INVOKABLE bool transferCallTo(const QString& uri, int contactId);
    // Holds the call and calls the contact or address first; that consultation call then hands
    // this call on with completeTransfer. False when no consultation call started.
    Q_INVOKABLE bool consultCallTo(const QString& uri, int contactId);
    // In a consultation call: the held call goes to this call's peer, and the user leaves both.
    Q_INVOKABLE bool completeTransfer();
    // Parks the call at what the park picker gave: a contact's extension (contactId) or a typed
    // one (-1; empty: the user's own); false when the service took no call into park.
    Q_INVOKABLE bool parkCallAt(const QString& extension, int contactId);
    // The call's own menu (transfer, conference, park, keypad, recording) at a point of the window.
    Q_INVOKABLE void showCallMenu(QPoint pos);
    Q_INVOKABLE QString getCallActionIcon(QObject* action) const;
    Q_INVOKABLE QList<QObject*> getCallSubMenu(int actionId) const;

    // Called by the window manager when the session gets a call or a chat.
    bool activateCall();
    void activateChat();

    bool isClosing() const { return m_Closing; }
    void setClosing(bool closing);

    QString getTitle() const { return m_Title; }
    QString getPeerName() const { return m_PeerName; }
    bool hasChat() const { return m_Facts.hasChat; }
    bool hasCall() const { return m_Facts.hasCall; }
    bool isCalling() const { return m_Facts.calling; }
    bool isRinging() const { return m_Facts.ringing; }
    bool isConnected() const { return m_Facts.connected; }
    bool isOnHold() const { return m_Facts.onHold; }
    bool isMicrophoneMuted() const { return m_Facts.microphoneMuted; }
    bool isVideoRunning() const { return m_Facts.videoRunning; }
    QString getCallStateText() const { return m_Facts.callStateText; }
    bool isGroup() const { return m_Facts.group; }
    bool isRoomInviteAllowed() const { return m_Facts.roomInviteAllowed; }
    double getCallStartTime() const { return double(m_Facts.callStartTime); }
    // Sends the keys to the call as tones; false without a connected call that takes them.
    Q_INVOKABLE bool sendDtmf(const QString& keys);
    QString getInitials() const { return m_Initials; }
    QString getAvatarId() const { return m_AvatarId; }
    int getRightPaneWidth() const { return m_RightPaneWidth; }
    bool isInfoPaneVisible() const { return m_InfoPaneVisible; }
    bool isHubEnabled() const { return m_HubEnabled; }
    bool isHubVisible() const { return m_HubVisible; }
    bool getShowOwnVideo() const { return m_ShowOwnVideo; }
    bool isXmppConnected() const;
    bool isUiVisible() const { return m_UiVisible; }
    bool dialpadVisible() const { return m_DialpadVisible; }
    bool isActiveTab() const { return m_IsActiveTab; }
    CommsUIDefs::CommsUIState getCommsUIState() const { return m_CommsUIState; }
    CommsUIDefs::UiShowMode getUiShowMode() const { return m_UiShowMode; }
    QAbstractItemModel* getContactModel() const;

    void setTitle(const QString& title);
    void setShowOwnVideo(bool show);
    void setCommsUIState(Utils::CommsUIDefs::CommsUIState state);
    void setUiShowMode(Utils::CommsUIDefs::UiShowMode mode);

    void setContactCardMode(Orq::Utils::ContactCardModes::Mode mode);

    Q_INVOKABLE void searchTextChanged(const QString& text);

    // The chat's messages; takes ownership and drops the previous model.
    void setMessageModel(Models::Chat::MessageModel* model);
    bool shouldShowFileTransferNotification() const;
    void unsetFtModel();
    // The chat history's notes of the session's share; this service carries no shares, so only the
    // window's attention is asked for.
    void addShareNotifications();
    void removeShareNotifications();

    // The files of the URLs that the service lets the user send, in order.
    QList<QUrl> acceptedFilesToTransfer(const QList<QUrl>& urls) const;
    // Files dropped on the chat: the accepted ones are sent, a refused one adds the refusal line.
    Q_INVOKABLE void handleDroppedFiles(const QList<QUrl>& urls);
    // The box that lists the file types the service refuses.
    Q_INVOKABLE void showProhibitedExtensionsClicked();
    // Where the chat's file dialog starts.
    Q_INVOKABLE QUrl getHomePath() const;

    // The hub view calls it after each successful page load, notify true for the first load
    // after an address change: builds the context document once and announces it.
    Q_INVOKABLE void initializeHubJson(bool notify);
    // A call to a conference bridge the service knows: such sessions have no hub.
    Q_INVOKABLE bool isBridgeSession() const;
    // Brings the document up to a change of the session's media; true when it changed.
    bool updateJsonFromSessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);

public slots:
    void onSessionStateChanged(
        Orq::Controllers::CommunicationSession* session, uint oldState, uint newState, bool incoming);
    void toggleShowOwnVideo();

    // True when the session is being closed without asking; otherwise the user is asked first.
    bool closeUi();
    void onCloseConfirmed();
    void onCloseRejected();

    void setInfoPaneVisible(bool visible);
    void setRightPaneWidth(int width);
    void setDialpadVisible(bool visible);
    void setUiVisible(bool visible);
    void setIsActiveTab(bool active);
    void setHubEnabled(bool enable);
    void setHubVisible(bool visible, bool modifySettings);
    void setHubVisible(bool visible);
    void onHubJsonModified();
    // A held or resumed call changes the document without a change of the session's media.
    void onHubCallStateChanged();
    void callChanged();

    void contactChanged();
    void contactNameChanged();
    void setRoomTitle();
    void onContactDisplayNameChanged();
    void closeContactCard();

    void setHistoryAgeSelected(int age);
    // Shows the history back to age, never less than the user already chose.
    void widenHistoryAge(int age);
    void onIncomingMessage();
    // Asks before deleting the chat history unless the user said not to ask again.
    void deleteChatHistory();
    void deleteChatHistoryAccepted(bool accepted, bool dontAskAgain);
    // Another member dismissed the user from the session's chat, or its share.
    void onKickedFromChat(const QString& kickerName);
    void onKickedFromShare();
    void handleShareChanged(bool shareStarted);

    // Desktop sharing: the target selector, the control panel of a running share and its errors.
    void openYrmTargetSelector();
    void closeYrmTargetSelector();
    void openShareControlPanel();
    void onShareStopped();
    void shareSelectorCancelled();
    void shareControlPanelClosed();
    void webcollabStateChanged();
    void onYrmError(YRMClient::YRMLIBERROR code, YRMClient::ErrorType type);
    void onRoomIsClosing(uint secs);
    void onShareStoppedForContentDestroyed();

    void resetVideoRenderers();
    // The hover card of the participant the pointer rests on (an Orq::Data::CommsSessionParticipant);
    // hiding leaves it up while the pointer is on it.
    Q_INVOKABLE void showParticipantMouseOver(QVariant participant);
    Q_INVOKABLE void hideParticipantMouseOver();
    // Runs one action (an Orq::Actions::Action id) on a participant's contact; values that are no
    // participant do nothing.
    Q_INVOKABLE void triggerParticipantAction(const QVariant& participant, int actionId);
    // The number the user picked for an attended transfer: the attended-call provider's call and
    // video-call actions dial it.
    Q_INVOKABLE void setAttendedCallNumber(const QString& number);
    // Re-sorts the participant list when the contact list's sort field changes.
    void primarySortFieldChanged();
    void onMeetMeErrorReceived(Orq::MyRoom::MeetMeErrorType error);
    void addParticipantsTriggered();
    void transferCallTriggered();
    void callParkTriggered();
    void setCallTransferButtonVisibility();
    void inviteParticipantsToMyRoom();
    void callClassificationsMenuTriggered(Utils::Menu::MenuItem* item);
    // Opens the call's debug window, or brings the open one to the front; nothing for a call that
    // runs on the desk phone.
    void showCallDebugInfoWindow();

signals:
    void aboutToOpenMenu();
    void openMenu(QMenu* menu, QPoint pos, bool deleteOnClose, Utils::Menu::MenuModel* menuModel);
    void openMenu(QMenu* menu, QPoint pos, bool deleteOnClose);
    void openMenu(QMenu* menu, QPoint pos);
    void contactModelChanged(QAbstractItemModel* model);
    void messageModelChanged(QAbstractItemModel* model);
    void participantsChanged();
    void titleChanged(QString title);
    void peerNameChanged();
    void meetMeErrorChanged();
    void yrmErrorChanged();
    void receivedShareChanged();
    void contextualJsonChanged();
    // The hub page is to load again (it then asks for the document anew).
    void reloadComponent();
    void addParticipantsVisibleChanged();
    void callTransferVisibleChanged();
    void callParkVisibleChanged();
    void callTransferButtonVisibleChanged();
    void stateFactsChanged();
    void initialsChanged();
    void avatarIdChanged();
    void rightPaneWidthChanged(int width);
    void infoPaneVisibleChanged(bool visible);
    void hubVisibleChanged(bool visible);
    void showOwnVideoChanged();
    void xmppConnectedChanged();
    void uiVisibleChanged(bool visible);
    void dialpadVisibleChanged(bool visible);
    void dropped();
    void contactsDroppableChanged();
    void openFileSelectionDialog();
    void openPreferences(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void openPreferences(
        Utils::Settings::SettingsPageType::Value page, Utils::Settings::SettingsSectionType::Value section);
    void openPreferences(Utils::Settings::SettingsPageType::Value page);
    void showAndActivateWindow(bool force);
    void showAndActivateWindow();
    void hideWindow();
    void closeWindow();
    void alertUser(Utils::CommunicationSessionUiData::AlertType type);
    void alertWindow(int msecs);
    void alertWindow();
    void playIncomingMessageSound(Utils::CommunicationSessionUiData* uiData);
    void shareStateChanged(bool shareOngoing);
    void startAndInviteToMyRoom(QString ids);
    // Sent by the toaster scenes when the user answers or dismisses the toaster.
    void chatNotificationAccepted();
    void chatNotificationIgnored();
    void callNotificationAccepted();
    void callNotificationIgnored();
    void detachTab();
    void uiShowModeChanged();
    void commsUIStateChanged();
    void isActiveTabChanged(bool active);
    void hubEnabledChanged(bool enabled);

protected:
    // A new language gives the call-state text anew.
    bool event(QEvent* event) override;

private:
    QObject* getSessionObject() const;
    // The picked contact's callable address, or the typed one.
    QString callableAddress(const QString& uri, int contactId) const;
    QObject* getConfigXML() const { return m_ConfigXML; }
    QObject* getMessageModel() const;
    QObject* getProfilePictureHelper() const;
    QObject* getMediaVolumeHelper() const;
    QObject* getCommsSessionUiHelper() const;
    QObject* getMyRoomInvitationMenuModel() const;
    QObject* getTextSelectionHelperObject() const;
    QAbstractItemModel* getActionsProviderModel() const;
    QObject* getAttendedCallActionsProviderObject() const;
    QObject* getCallClassificationsModel() const;
    QObject* getContactCardDataObject() const;
    QObject* getHubUrlLoaderObject() const;

    void connectCommSessionSignals();
    // Follows the session's share, which the session may get at any time.
    void connectShare();
    // The chat notes who starts and stops sharing in the session's share.
    void connectShareNotes();
    void deleteShareWindows();
    void createActionsProviders();
    void createContactCardData();
    void createHubUrlLoader();
    // The session no longer needs a hub (a group, a room, a bridge, no contact): drops the
    // document and disables the hub.
    void sessionChangedHubJsonNotNeeded();
    // Whether the session can have a hub at all.
    bool hubPossible() const;
    void updateJsonForChatCtx(Orq::Utils::JsonBuilder& builder, uint oldState, uint newState,
        const Orq::Contacts::IContact* own, const Orq::Contacts::IContact* contact) const;
    void updateJsonForCallCtx(Orq::Utils::JsonBuilder& builder, uint oldState, uint newState,
        const Orq::Contacts::IContact* own, const Orq::Contacts::IContact* contact) const;
    void updateJsonForShareCtx(Orq::Utils::JsonBuilder& builder, uint oldState, uint newState, bool incoming,
        const Orq::Contacts::IContact* own, const Orq::Contacts::IContact* contact) const;
    const Orq::Contacts::IContact* ownContact() const;
    // Follows the presence of a one-to-one chat's peer (or stops following it) for the session.
    void setSessionContactToPresenceController(bool add);
    // The contacts the pickers of the session search: whom to add, whom to hand a call to.
    void createContactSearch();
    // Tells the user of a dismissal; false when the box is already open.
    bool createDismissedDialog(const QString& title, const QString& text);
    // Ends the user's part in the share and the chat, and shows the dismissal box.
    void dismissFromSession();
    void followCall();
    void updateStateFacts();
    void setInitials(const QString& initials);
    void setPeerName(const QString& name);
    void setAvatarId(const QString& avatarId);
    void createMenuActionsAndHandler();
    void createParticipantModels();
    bool mayCloseAtOnce(bool* roomOwner) const;
    void openCloseConfirmation(bool roomOwner);

    QPointer<Orq::Controllers::CommunicationSession> m_Session;
    QPointer<QWindow> m_Window;
    QPointer<Orq::Sessions::SessionManagerBase> m_SessionManager;
    Utils::Menu::MenuModel* m_InvitationMenuModel;
    QObject* m_ConfigXML = nullptr;
    TextSelectionHelper* m_TextSelectionHelper;
    TextFieldActionsHandler* m_TextFieldActionsHandler;
    Orq::Models::SearchFilter* m_SearchFilter = nullptr;
    Models::Chat::MessageModel* m_MessageModel = nullptr;
    Models::Chat::SortedMessageModel* m_SortedMessageModel = nullptr;
    QPointer<Providers::Factory> m_ProvidersFactory;
    // Guarded: the box deletes itself when it closes, whatever closed it.
    QPointer<Dialogs::MessageWindow> m_ConfirmationDialog;
    QPointer<Dialogs::MessageWindow> m_DeleteHistoryQuestion;
    QPointer<Dialogs::MessageWindow> m_ProhibitedExtensionsBox;
    QPointer<QML::CallDebugWindowBase> m_CallDebugWindow;
    // Owned, without parent: deleted by the destructor. Null without a providers factory.
    QML::ContactMouseOver* m_ContactMouseOver = nullptr;
    QPointer<Dialogs::MessageWindow> m_DismissedDialog;
    // Windows without parent, deleted with this object.
    QPointer<QML::YrmShareSelector> m_ShareSelectorWindow;
    QPointer<QML::ShareControlPanel> m_ShareControlPanel;
    QPointer<QObject> m_ConnectedShare;
    QString m_Title;
    QString m_PeerName;
    QString m_YrmError;
    QVariantMap m_HubJsonRoot;
    struct StateFacts
    {
        bool hasChat = false;
        bool hasCall = false;
        bool calling = false;
        bool ringing = false;
        bool connected = false;
        bool onHold = false;
        bool microphoneMuted = false;
        bool videoRunning = false;
        QString callStateText;
        bool group = false;
        bool roomInviteAllowed = false;
        qint64 callStartTime = 0;
        bool operator==(const StateFacts& other) const;
    };
    StateFacts m_Facts;
    QString m_Initials;
    QString m_AvatarId;
    QMetaObject::Connection m_CallMuteConnection;
    QMetaObject::Connection m_CallVideoConnection;
    CommsUIDefs::UiShowMode m_UiShowMode = CommsUIDefs::NoUiShown;
    CommsUIDefs::CommsUIState m_CommsUIState = CommsUIDefs::CommsNone;
    int m_RightPaneWidth;
    bool m_InfoPaneVisible = false;
    bool m_HubEnabled = false;
    bool m_HubVisible = false;
    bool m_ShowOwnVideo = true;
    bool m_UiVisible = false;
    bool m_IsActiveTab = false;
    bool m_DialpadVisible = false;
    bool m_Closing = false;
    bool m_AddParticipantsVisible = false;
    bool m_CallTransferVisible = false;
    bool m_CallParkVisible = false;
    bool m_CallTransferButtonVisible = false;
    QList<QMetaObject::Connection> m_WindowConnections;
    Orq::Models::CommsSessionParticipantsSort* m_Participants = nullptr;
    // The sorted participants as the views read them.
    Models::PeerTextModel* m_ShownParticipants = nullptr;
    Orq::Models::SelectionHandler* m_ParticipantsSelection = nullptr;
    ParticipantSelectionHandler* m_ParticipantSelectionHandler = nullptr;
    Actions::ParticipantMenuActions* m_ParticipantActions = nullptr;
    // The last moderator request that failed; -1 while none did.
    int m_MeetMeError = -1;
    Actions::CommunicationsWindowMenuActions* m_MenuActions = nullptr;
    MenuBarHandler* m_MenuBarHandler = nullptr;
    // Owned: deleted by the destructor.
    Orq::Actions::Provider* m_ActionsProvider = nullptr;
    Orq::Actions::Provider* m_CallMenuActionsProvider = nullptr;
    Orq::Actions::Provider* m_AttendedCallActionsProvider = nullptr;
    // Carries the number typed for an attended transfer; owned.
    Orq::Contacts::IContact* m_AttendedCallContact = nullptr;
    ContactCardData* m_ContactCardData = nullptr;
    HubUrlLoader* m_HubUrlLoader = nullptr;
    // The chat peer whose presence this session has the presence controller follow.
    QPointer<Orq::Contacts::IContact> m_PresenceContact;
};

// The text of a pointer for log records.
QString objectToString(const QObject* object);

} // namespace Utils
