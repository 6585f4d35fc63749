#pragma once

#include "Utils/Settings/settings_vocabulary.h"
#include "libqml/window/main_window_layout.h"
#include "libqml/window/qml_window.h"

#include <Orq/Utils/SharedPointer.h>

#include <QItemSelection>
#include <QPointer>
#include <QTimer>

class FocusHelper;
class QAbstractItemModel;
class QItemSelectionModel;
class QQuickItem;
class QSortFilterProxyModel;

namespace Orq {
class Client;
namespace Actions {
struct ActionData;
class ActiveCommsSourceComposite;
class ContactSourceComposite;
class Provider;
} // namespace Actions
namespace Configuration {
class Config;
} // namespace Configuration
namespace Contacts {
class Contacts;
class IContact;
class IGroup;
} // namespace Contacts
namespace Models {
class ActiveCommsFilter;
class ActiveCommsModel;
class ChatRoomsFilter;
class ContactGroupSortProxy;
class SearchFilter;
class SearchGroups;
class SelectionHandler;
class Timeline;
class TimelineEntry;
class TimelineFilter;
} // namespace Models
namespace Services {
class WebButtonHandler;
}
namespace Sessions {
class SessionManagerBase;
class SubSession;
} // namespace Sessions
} // namespace Orq

namespace Providers {
class Factory;
class MenuActionProvider;
} // namespace Providers

namespace Models {
class DialpadButtonsModel;
class ErrorInfoModel;
class LeftPaneButtonsModel;
class LeftPaneButtonFilter;
class PeerTextModel;
class TimeLineTabsModel;
} // namespace Models

namespace Widgets {
class GroupNameInput;
}

namespace Utils {
class ActiveCommsDragDropHandler;
class ActiveSelectionHandler;
class AvatarChooser;
class CallSettingsToolbarHelper;
class WebButtonUiHelper;
class HubUrlLoader;
class ChatRoomActions;
class CommunicationSessionUiData;
class CommunicationsWindowManager;
class ContactSelectionHandler;
class MenuBarHandler;
class MenuHandler;
class MyRoomHelper;
class SelectionHandlerBase;
class TimelineSelectionHandler;
namespace Search {
class SearchManager;
}
class TimelineUiHelper;
class BadgeHandler;
namespace Menu {
class MenuItem;
}
namespace Settings {
class SettingsModel;
}
} // namespace Utils

namespace QML {

class BlfWindow;
class ContactMouseOver;

// The window of a signed-in session: the contact list, the search, the history and the dial pad
// over the session's models, with the tabbed communications beside them.
class MainWindow : public Window
{
    Q_OBJECT
    Q_PROPERTY(QObject* ownContact READ ownContact CONSTANT)
    Q_PROPERTY(int timelinefilterflag READ timelineFilterFlag NOTIFY timelineFilterFlagChanged)
    Q_PROPERTY(bool isSearchView READ isSearchView NOTIFY isSearchViewChanged)
    Q_PROPERTY(bool enterpriseSearching READ enterpriseSearching NOTIFY enterpriseSearchingChanged)
    // The user has a My Room, and it can be joined and shared.
    Q_PROPERTY(bool hasMyRoom READ hasMyRoom CONSTANT)
    Q_PROPERTY(bool myRoomReady READ isMyRoomReady NOTIFY myRoomReadyChanged)
    Q_PROPERTY(bool offlineMode READ offlineMode NOTIFY offlineModeChanged)
    // The session lost the service and is reconnecting: presence shown is stale.
    Q_PROPERTY(bool connectionLost READ connectionLost NOTIFY connectionLostChanged)
    Q_PROPERTY(bool showOfflineContacts READ showOfflineContacts NOTIFY showOfflineContactsChanged)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY hasGroupsChanged)
    Q_PROPERTY(int onlineContactsCount READ onlineContactsCount NOTIFY onlineContactsCountChanged)
    Q_PROPERTY(int leftAreaWidth READ leftAreaWidth WRITE setLeftAreaWidth NOTIFY leftAreaWidthChanged)
    Q_PROPERTY(int communicationAreaWidth READ communicationAreaWidth WRITE setCommunicationAreaWidth NOTIFY
            communicationAreaWidthChanged)
    Q_PROPERTY(QObject* windowLayout READ windowLayout CONSTANT)
    Q_PROPERTY(QAbstractItemModel* activeCommsModel READ activeCommsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* activeCommsFilter READ activeCommsFilter CONSTANT)
    Q_PROPERTY(QAbstractItemModel* leftpaneButtonsSorted READ leftpaneButtonsSorted CONSTANT)
    Q_PROPERTY(QAbstractItemModel* leftpaneButtonsModel READ leftpaneButtonsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* communicationsModel READ communicationsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* tabbedCommunicationsModel READ tabbedCommunicationsModel CONSTANT)
    Q_PROPERTY(QObject* settingsModel READ settingsModel CONSTANT)
    Q_PROPERTY(QObject* callSettingsToolbarHelper READ getCallSettingsToolbarHelper CONSTANT)
    // Null unless the configuration gives the window a web button.
    Q_PROPERTY(QObject* webButtonHandler READ webButtonHandlerObject CONSTANT)
    Q_PROPERTY(QObject* webButtonUiHelper READ webButtonUiHelperObject CONSTANT)
    Q_PROPERTY(bool hubEnabled READ hubEnabled NOTIFY hubEnabledChanged)
    // The address of the hub view's page; null unless the configuration offers the hub.
    Q_PROPERTY(QObject* hubUrlLoader READ hubUrlLoaderObject CONSTANT)
    Q_PROPERTY(QString lastDialedNumber READ lastDialedNumber CONSTANT)
    // What the search text dials ("Call …"); empty while it is no number or address, or while the
    // service lets this computer place no call.
    Q_PROPERTY(QString typedNumber READ typedNumber NOTIFY typedNumberChanged)
    // Why the number in the search field was not called; empty when there is nothing to explain.
    Q_PROPERTY(QString dialNotice READ dialNotice NOTIFY dialNoticeChanged)
    Q_PROPERTY(QAbstractItemModel* dialpadButtonsModel READ dialpadButtonsModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* timelinetabsSorted READ timelinetabsSorted CONSTANT)
    Q_PROPERTY(QAbstractItemModel* timelinetabsModel READ timelinetabsModel CONSTANT)
    // The session's configuration flags (QML::ConfigXML).
    Q_PROPERTY(QObject* configXml READ configXml CONSTANT)
    // Whether a call rings, is being set up, runs or is held; the dial pad does not start another.
    Q_PROPERTY(bool hasActiveCalls READ hasActiveCalls NOTIFY hasActiveCallsChanged)
    Q_PROPERTY(QString formCommunicationTitleChangeProperty READ formCommunicationTitleChangeProperty NOTIFY
            formCommunicationTitleChangePropertyChanged)
    Q_PROPERTY(bool xmppConnected READ xmppConnected NOTIFY xmppConnectStateChanged)
    Q_PROPERTY(bool xmppError READ xmppError NOTIFY xmppConnectStateChanged)
    Q_PROPERTY(bool rosterReceived READ rosterReceived NOTIFY xmppRosterReceivedChanged)
    Q_PROPERTY(bool groupChatEnabled READ groupChatEnabled CONSTANT)
    Q_PROPERTY(QObject* executiveCallContact READ executiveCallContact WRITE setExecutiveCallContact NOTIFY
            executiveCallContactChanged)
    Q_PROPERTY(QAbstractItemModel* executivesModel READ executivesModel CONSTANT)
    Q_PROPERTY(QString webCachePath READ webCachePath CONSTANT)

public:
    static const char* const KQmlUrl;
    // Application settings of the window's place and size.
    static const char* const KPosXKey;
    static const char* const KPosYKey;
    static const char* const KWidthKey;
    static const char* const KHeightKey;
    static const char* const KCommunicationAreaWidthKey;
    static const char* const KAlwaysOnTopKey;
    static const int KDefaultWidth = 288;
    static const int KDefaultHeight = 504;
    static const int KDefaultCommunicationAreaWidth = 603;
    static const int KMaxWidthWithoutTabs = MainWindowLayout::KMaxWidthWithoutTabs;
    static const int KSearchDelayMs = 1000;

    MainWindow(Orq::Client* client, Providers::Factory* providersFactory,
        Providers::MenuActionProvider* menuActionProvider, Utils::CommunicationsWindowManager* commsWindowManager,
        Utils::Settings::SettingsModel* settingsModel, bool alwaysOnTop, QWindow* parent);
    ~MainWindow() override;

    bool activate();

    bool handleClose() override;
    QSize minimumWindowSize() const override;
    QSize maximumWindowSize() const override;
    QString helpContext() const override;

    Utils::MenuBarHandler* getMenuBarHandler() const { return m_MenuBarHandler; }
    Utils::MenuHandler* getMenuHandler() const { return m_MenuHandler; }
    int getCommunicationAreaWidth() const { return m_CommunicationAreaWidth; }
    Orq::Models::Timeline* getTimelineModel() const { return m_TimelineModel; }
    Orq::Actions::ContactSourceComposite* getContactSourceComposite() const { return m_ContactSourceComposite; }
    QString activeView() const { return m_ActiveView; }
    QString searchText() const { return m_SearchText; }
    Orq::Contacts::IContact* typedNumberContact() const { return m_TypedNumberContact; }
    QAbstractItemModel* contactModel() const;
    QAbstractItemModel* proxyTimelineModel() const;

    QObject* ownContact() const;
    int timelineFilterFlag() const { return m_TimelineFilterType; }
    bool isSearchView() const;
    // The enterprise directory is being fetched.
    bool enterpriseSearching() const;
    Utils::Search::SearchManager* searchManager() const { return m_SearchManager; }
    bool hasMyRoom() const;
    bool isMyRoomReady() const { return m_MyRoomReady; }
    bool offlineMode() const { return m_OfflineMode; }
    bool connectionLost() const;
    bool showOfflineContacts() const { return m_ShowOfflineContacts; }
    bool hasGroups() const;
    int onlineContactsCount() const;
    int leftAreaWidth() const { return m_LeftAreaWidth; }
    void setLeftAreaWidth(int width);
    int communicationAreaWidth() const { return m_CommunicationAreaWidth; }
    void setCommunicationAreaWidth(int width);
    MainWindowLayout* windowLayout();
    QAbstractItemModel* activeCommsModel() const;
    QAbstractItemModel* activeCommsFilter() const;
    QAbstractItemModel* leftpaneButtonsSorted() const;
    QAbstractItemModel* leftpaneButtonsModel() const;
    QAbstractItemModel* communicationsModel() const;
    QAbstractItemModel* tabbedCommunicationsModel() const;
    QObject* settingsModel() const;
    Utils::CallSettingsToolbarHelper* getCallSettingsToolbarHelper() const { return m_CallSettingsToolbarHelper; }
    Orq::Services::WebButtonHandler* getWebButtonHandler() const { return m_WebButtonHandler; }
    Utils::WebButtonUiHelper* getWebButtonUiHelper() const { return m_WebButtonUiHelper; }
    QObject* webButtonHandlerObject() const;
    QObject* webButtonUiHelperObject() const;
    bool hubEnabled() const { return m_HubEnabled; }
    Utils::HubUrlLoader* getHubUrlLoader() const { return m_HubUrlLoader; }
    QObject* hubUrlLoaderObject() const;
    QString lastDialedNumber() const;
    QString typedNumber() const { return m_TypedNumber; }
    QString dialNotice() const { return m_DialNotice; }
    QAbstractItemModel* dialpadButtonsModel() const;
    QAbstractItemModel* timelinetabsSorted() const;
    QAbstractItemModel* timelinetabsModel() const;
    Models::TimeLineTabsModel* getTimeLineTabsModel() const { return m_TimeLineTabsModel; }
    Models::ErrorInfoModel* getErrorInfoModel() const { return m_ErrorInfoModel; }
    QObject* configXml() const;
    Utils::TimelineUiHelper* getTimelineUiHelper() const { return m_TimelineUiHelper; }
    Utils::BadgeHandler* getBadgeHandler() const { return m_BadgeHandler; }
    bool hasActiveCalls() const;
    QString formCommunicationTitleChangeProperty() const { return QString(); }
    bool xmppConnected() const;
    bool xmppError() const;
    bool rosterReceived() const;
    bool groupChatEnabled() const;
    QObject* executiveCallContact() const;
    void setExecutiveCallContact(QObject* contact);
    QAbstractItemModel* executivesModel() const { return m_ExecutivesModel; }
    QString webCachePath() const;
    Utils::AvatarChooser* getAvatarChooser() const { return m_AvatarChooser; }
    // Null until the team telephony service reported its lines.
    BlfWindow* getBlfWindow() const;

    Q_INVOKABLE void searchTextChanged(QString text, bool clearSelection = true);
    Q_INVOKABLE void triggerDefaultAction(QString text = QString(), bool setText = false);
    Q_INVOKABLE void moveSelection(bool up, bool contact = true, bool timeline = false);
    Q_INVOKABLE void selectFirst(bool contact = true, bool timeline = false);
    // The first person of the list rather than the header of their group.
    Q_INVOKABLE void selectFirstItem(bool contact = true, bool timeline = false);
    // Keys and mouse buttons pressed in the window so far: what was meant for a moment may be overtaken by
    // the user.
    Q_INVOKABLE int userInputCount() const { return m_UserInputCount; }
    Q_INVOKABLE void moveSelectionBy(int rows, bool contact = true, bool timeline = false);
    Q_INVOKABLE void selectLast(bool contact = true, bool timeline = false);
    Q_INVOKABLE void setDialpadLastDialedNumber(QString number);
    // Contacts dragged onto a group of the user's join it and stay in their other groups. Only
    // groups the user edits take them; ids: contact ids joined by ",".
    Q_INVOKABLE bool canDropContactsOnGroup(QObject* group) const;
    Q_INVOKABLE void dropContactsOnGroup(const QString& ids, QObject* group);
    // Leaves the options for the view shown before them.
    Q_INVOKABLE void closeSettings();
    // Shrinks and moves the window, frame included, into its screen's available area; a maximised,
    // full-screen or minimised window is the window system's to place.
    Q_INVOKABLE void ensureWindowFitsScreen();
    Q_INVOKABLE QSize getScreenSize() const;
    Q_INVOKABLE QSize getUsableScreenSize() const;
    Q_INVOKABLE qlonglong getCurrentScreen() const;
    Q_INVOKABLE int getImageWidth(QString imagePath) const;
    // The dial-in data of the own room, for the My Room button's tooltip.
    Q_INVOKABLE QString getMyRoomToolTip();
    // The Delete key in the history: the selected voicemail is deleted once the user confirms.
    Q_INVOKABLE void handleVoicemailDeleteKeyAction(int key);
    // The hover card of the contact the pointer rests on; shown only while this window is active.
    Q_INVOKABLE void showContactMouseOver(QVariant contact);
    Q_INVOKABLE void hideContactMouseOver();

signals:
    void timelineFilterFlagChanged();
    void isSearchViewChanged();
    void enterpriseSearchingChanged();
    void myRoomReadyChanged();
    void fetchCallLogs();
    void offlineModeChanged();
    void connectionLostChanged();
    void showOfflineContactsChanged();
    void hasGroupsChanged();
    void onlineContactsCountChanged();
    void dialpadText(QString text);
    void checkVoiceMails();
    void primarySortFieldChanged();
    void selectActiveSession();
    void formCommunicationTitleChangePropertyChanged();
    void openSettingsPage(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void leftAreaWidthChanged(int width);
    void communicationAreaWidthChanged(int width);
    void hubEnabledChanged();
    void hasActiveCallsChanged();
    void typedNumberChanged();
    void dialNoticeChanged();
    // The user asks to open the own My Room.
    void startMyRoom();
    // The user opened a web button's link of the program's URL scheme (the whole link).
    void zorvLinkClicked(QString link);
    void xmppConnectStateChanged();
    void xmppRosterReceivedChanged();
    void executiveCallContactChanged();
    // The user asks to pick a new picture for the own contact.
    void changeAvatar();
    void showSessionDebugWindow();
    // The call debug shortcut: the call of the shown tab gets its debug window.
    void showCallDebugInfoWindow();

public slots:
    bool setAlwaysOnTop(bool onTop) override;
    void setAlwaysOnTop();
    void windowAlwaysOnTopChanged(bool onTop);
    void windowFullScreenChanged();
    void handleAboutToMakeLyncCall();
    void disableAutoMinimize();
    void activeCallsCountChanged();
    void handleBackgroundActivation();

    void showContactList();
    void showRoomsList();
    // The rooms list is emptied and asked for again (the room server changed).
    void clearAndFetchRooms();
    // selectedIndex: a row of the rooms filter.
    void roomsSelectionChanged(int selectedIndex);
    void showCallHistory();
    void showChatHistory();
    void showDialpad();
    // The whole enterprise directory, filtered by the search text.
    void showEnterpriseDirectory();
    // Asks for the name of a new contact group; a second request brings the open question forward.
    void displayAddGroup();
    void groupDialogAccepted(QString text);
    void addNewGroup(const QString& name);
    void showSettings();
    void showWebLinks();
    void showHub();
    void activeViewChanged(const QString& view);
    void setSearchFieldFocused();
    void clearSearchField();
    void searchTextChangedDelayed();
    void contactSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void activeSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void timelineSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void setTimelineFilter(int filterType);
    // index: a row of timelinetabsSorted.
    void setFilterForTimelineTab(int index);
    void deleteVoicemailsFailed();
    void settingVoicemailsReadStatusFailed();
    void commActionTriggered(Orq::Actions::ActionData& data);
    void addContactsToGroupTriggered(int groupId);
    void removeContactsFromGroupTriggered(int groupId);
    // Asks once for the whole selection, then removes its contacts from the list.
    void removeContactsTriggered();
    // Opens the contact card to add the selected people who are not in the list yet, or a new
    // person when none is selected.
    void addContactTriggered();
    void showOwnContactCard();
    void triggerDeleteAction(int keyCode);
    void setDefaultAction(int defaultAction);
    void onShortcutCallTriggered(QString addr, bool& accepted, bool confirmationRequired);
    void onShortcutCallTriggeredDelayed(QString addr);
    void showOfflineContactsTriggered(bool checked);
    void contactSortByFirstNameTriggered();
    void contactSortByLastNameTriggered();
    void setHubEnabled(bool enabled);
    void preferencesChanged();
    // "&Test Call": a video call to the service's test number when video is offered, else a call.
    void testCallTriggered();
    void onFuriganaSelectedChanged();
    void cbSessionClosed();
    // My Room invitations, made by the helper of this window.
    void copyInvitation();
    void sendInvitation();
    void getInvitation();
    void copyGuestLink();
    // The service has the own room ready.
    void myRoomReady();
    // Commands of the hub's links: "openurl" opens a web link, "showhublinks" shows the hub view.
    void customHubUrlClicked(QString url);
    void clearAvatar();
    void callAsExecutiveMenuTriggered(Utils::Menu::MenuItem* item);
    // Asks whether the selected history entries are to be deleted; the answer deletes them.
    void deleteVoiceMails();
    void deleteVoicemailsConfirmed();
    // The service's count of waiting messages; the history shows the voice messages.
    void onMessages(QVariant voice, QVariant video);
    // The availability menu offers the presence rules, which lead to their settings.
    void presenceRulesEnabled();
    void openPresenceRules();
    void openCallCenterQueuesSettings();
    void onXmppConnectStateChanged(const Orq::Sessions::SubSession* subSession);
    // The directory searches' results get their presence from the service as they arrive.
    void onPresenceOnDemandFeatureEnabled();
    // A caller's contact got its name from the service: the titles are read again.
    void onCallContactSynchronized(Orq::Contacts::IContact* contact);
    // The team telephony window, made once the service reports its lines (blfAvailable).
    void createBlfWindow(bool blfAvailable);
    void showBlfWindow();

protected:
    // Whether a hidden window can be brought back from the notification area.
    virtual bool systemTrayAvailable() const;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;

private:
    // The constructor's steps, in their order.
    void followChatConnection(const Orq::Configuration::Config* config);
    void createActiveCommunications(const Orq::Configuration::Config* config);
    void createContactList(const Orq::Configuration::Config* config, bool byLastName);
    void createActionSources(const Orq::Configuration::Config* config);
    void createDirectorySearch(const Orq::Configuration::Config* config, bool byLastName);
    void hideCardsOnDeactivation();
    void createHistory();
    void createLeftPane();
    void connectApplicationMenu(
        Providers::MenuActionProvider* menuActionProvider, const Orq::Configuration::Config* config);
    void createBanners();
    void createMenus(Providers::MenuActionProvider* menuActionProvider, const Orq::Configuration::Config* config);
    void followSession(const Orq::Configuration::Config* config);
    void connectMenuHandler();
    // The action the selection runs by default: a chat for chats picked in the history, else the
    // default call action.
    QList<Orq::Models::TimelineEntry*> actedHistoryEntries() const;
    int defaultActionForSelection() const;
    void showChatHistorySinceEntry(const QString& address);
    Orq::Sessions::SessionManagerBase* session() const;
    // id: an Orq::Actions::ActionIds::Id; shortcut: a Utils::KeyboardShortcuts::Shortcut.
    void connectSelectionMenuItem(int id, int shortcut);
    // The session whose tab the window shows, or null.
    Utils::CommunicationSessionUiData* shownTabSession() const;
    Orq::Contacts::Contacts* contacts() const;
    QQuickItem* activeViewItem() const;
    void markCallLogsSeen();
    void setActiveViewState(const QString& state, int leftPaneButton);
    void setContactModelSource(QAbstractItemModel* source);
    void setPrimarySortByLastName(bool lastName);
    void updateTypedNumber(const QString& number);
    void setDialNotice(const QString& notice);
    QString offlineDialNotice() const;
    // The contact lists follow the user's sort setting, which other windows may have changed.
    void updatePrimarySortField();
    bool invokeRootFunction(const char* name);
    // The contact handler, else the history handler, else the active-communications handler.
    Utils::SelectionHandlerBase* selectionHandlerFor(bool contact, bool timeline) const;

    QString m_ActiveView;
    QPointer<Orq::Models::ChatRoomsFilter> m_ChatRoomsFilter;
    Utils::ChatRoomActions* m_ChatRoomActions = nullptr;
    Providers::Factory* m_ProvidersFactory = nullptr;
    QPointer<Utils::CommunicationsWindowManager> m_CommsWindowManager;
    Utils::ContactSelectionHandler* m_ContactSelectionHandler = nullptr;
    Utils::TimelineSelectionHandler* m_TimelineSelectionHandler = nullptr;
    Utils::ActiveSelectionHandler* m_ActiveSelectionHandler = nullptr;
    Utils::ActiveCommsDragDropHandler* m_ActiveCommsDragDropHandler = nullptr;
    FocusHelper* m_FocusHelper = nullptr;
    Orq::Actions::Provider* m_ActionsProvider = nullptr;
    Orq::Client* m_Client = nullptr;
    QPointer<Orq::Sessions::SessionManagerBase> m_Session;
    QPointer<Utils::MyRoomHelper> m_MyRoomHelper;
    bool m_MyRoomReady = false;
    Utils::MyRoomHelper* myRoomHelper();
    QString m_SearchText;
    QString m_TypedNumber;
    QString m_DialNotice;
    QString m_ViewBeforeSettings;
    bool m_OfflineMode = false;
    bool m_ShowOfflineContacts = false;
    Orq::Models::ContactGroupSortProxy* m_ContactListModel = nullptr;
    Orq::Models::SearchGroups* m_MyContactsSearchGroups = nullptr;
    Orq::Models::SearchFilter* m_SearchFilter = nullptr;
    Orq::Models::ContactGroupSortProxy* m_MyContactsSortProxy = nullptr;
    // The enterprise directory: sorted and filtered by the search text, and without filter; null
    // when the session has no enterprise directory.
    Orq::Models::ContactGroupSortProxy* m_DirectorySortProxy = nullptr;
    Orq::Models::SearchGroups* m_FullDirSearchGroups = nullptr;
    Orq::Models::SearchGroups* m_FullDirSearchGroupsWithoutFilter = nullptr;
    Orq::Utils::SharedPointer<Orq::Contacts::IGroup> m_FullDirGroup;
    Orq::Utils::SharedPointer<Orq::Contacts::IGroup> m_FullDirGroupWithoutFilter;
    Utils::Search::SearchManager* m_SearchManager = nullptr;
    Orq::Models::SelectionHandler* m_ContactModel = nullptr;
    // The list, search or directory that the contact model shows, as the views read it.
    Models::PeerTextModel* m_ShownContacts = nullptr;
    Orq::Models::ActiveCommsModel* m_ActiveCommsModel = nullptr;
    Orq::Models::ActiveCommsFilter* m_ActiveCommsFilter = nullptr;
    Orq::Models::SelectionHandler* m_ActiveModel = nullptr;
    Orq::Models::SelectionHandler* m_ProxyTimelineModel = nullptr;
    // The filtered history as the views read it.
    Models::PeerTextModel* m_ShownTimeline = nullptr;
    Orq::Models::Timeline* m_TimelineModel = nullptr;
    Orq::Models::TimelineFilter* m_TimelineFilter = nullptr;
    // Only with voicemail.
    Utils::TimelineUiHelper* m_TimelineUiHelper = nullptr;
    // Owned by the QML engine as an image provider.
    Utils::BadgeHandler* m_BadgeHandler = nullptr;
    Models::TimeLineTabsModel* m_TimeLineTabsModel = nullptr;
    QSortFilterProxyModel* m_TimeLineTabsSorted = nullptr;
    Models::LeftPaneButtonsModel* m_LeftPaneButtonsModel = nullptr;
    Models::LeftPaneButtonFilter* m_LeftPaneButtonFilter = nullptr;
    Models::DialpadButtonsModel* m_DialpadButtonsModel = nullptr;
    // Owned, without parent: deleted by the destructor.
    ContactMouseOver* m_ContactMouseOver = nullptr;
    int m_UserInputCount = 0;
    Models::ErrorInfoModel* m_ErrorInfoModel = nullptr;
    int m_TimelineFilterType = 0;
    QAbstractItemModel* m_FavoriteModel = nullptr;
    QPointer<QAbstractItemModel> m_OnlineContactsModel;
    Orq::Utils::SharedPointer<Orq::Contacts::IGroup> m_MyContactsGroup;
    Orq::Actions::ActiveCommsSourceComposite* m_ActiveCommsSourceComposite = nullptr;
    Orq::Actions::ContactSourceComposite* m_ContactSourceComposite = nullptr;
    Orq::Contacts::IContact* m_TypedNumberContact = nullptr;
    // The test call: a free-standing contact holding the test number and the provider acting on it;
    // null when the service gives no test number.
    Orq::Contacts::IContact* m_TestCallContact = nullptr;
    Orq::Actions::Provider* m_TestCallProvider = nullptr;
    Utils::MenuBarHandler* m_MenuBarHandler = nullptr;
    Utils::MenuHandler* m_MenuHandler = nullptr;
    Utils::CallSettingsToolbarHelper* m_CallSettingsToolbarHelper = nullptr;
    Orq::Services::WebButtonHandler* m_WebButtonHandler = nullptr;
    Utils::WebButtonUiHelper* m_WebButtonUiHelper = nullptr;
    Utils::HubUrlLoader* m_HubUrlLoader = nullptr;
    QTimer m_SearchTextChangedDelay;
    QPointer<Utils::Settings::SettingsModel> m_SettingsModel;
    int m_LeftAreaWidth = 0;
    int m_CommunicationAreaWidth = 0;
    MainWindowLayout* m_WindowLayout = nullptr;
    bool m_HubEnabled = false;
    bool m_AutoMinimize = false;
    bool m_Exposed = false;
    QPointer<Widgets::GroupNameInput> m_AddGroupDialog;
    bool m_XmppConnected = false;
    // The contacts store's executives, when the service offers calls on an executive's behalf.
    QAbstractItemModel* m_ExecutivesModel = nullptr;
    Utils::AvatarChooser* m_AvatarChooser = nullptr;
    // Without parent: deleted by the destructor.
    QPointer<BlfWindow> m_BlfWindow;

    // Beside this window, unless it starts minimised, and as the settings say.
    void placeBlfWindow();
};

} // namespace QML
