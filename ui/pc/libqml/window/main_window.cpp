/*
 * Builds the main window of a phone and chat client around one session: it stacks proxy models for
 * calls, contacts, directory and history, wires actions, menus and banners to them, and looks
 * after the window's size and place. The constructor runs a fixed chain of creation steps in which
 * later steps use what earlier ones made, so their order matters. activate() comes afterwards: it
 * hands the objects to QML by name, loads the QML and restores the stored geometry, which the
 * destructor writes. A single flag, m_AutoMinimize, is shared by the call, chat and window state
 * handlers and decides whether the window minimises itself after a call.
 */
#include "libqml/window/main_window.h"

#include "libqml/components/blf_window.h"
#include "libqml/window/main_window_internal.h"

#include "Dialogs/group_name_input.h"
#include "Dialogs/message_window.h"
#include "Models/call_party_name_model.h"
#include "Models/dialpad_buttons_model.h"
#include "Models/error_info_model.h"
#include "Models/left_pane_button_filter.h"
#include "Models/left_pane_buttons_model.h"
#include "Models/peer_text_model.h"
#include "Models/timeline_tabs_model.h"
#include "Providers/factory.h"
#include "Providers/media_volume_helper.h"
#include "Providers/menu_action_provider.h"
#include "Providers/profile_picture_helper.h"
#include "Utils/Base/aggregation_enabler.h"
#include "Utils/Base/app_logging.h"
#include "Utils/Base/functor.h"
#include "Utils/Calls/call_settings_toolbar_helper.h"
#include "Utils/Chat/chat_room_actions.h"
#include "Utils/Comms/comms_ui_defs.h"
#include "Utils/Comms/communication_session_ui_data.h"
#include "Utils/Comms/communications_window_manager.h"
#include "Utils/Comms/window_manager_chat_helper.h"
#include "Utils/MainWindow/avatar_chooser.h"
#include "Utils/MainWindow/badge_handler.h"
#include "Utils/MainWindow/presence_helper.h"
#include "Utils/MainWindow/timeline_ui_helper.h"
#include "Utils/MainWindow/web_button_ui_helper.h"
#include "Utils/Menu/keyboard_shortcuts.h"
#include "Utils/Menu/menu_bar_handler.h"
#include "Utils/Menu/menu_bar_layout.h"
#include "Utils/Menu/menu_bar_layout_filter.h"
#include "Utils/Menu/menu_handler.h"
#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/Menu/textfield_actions_handler.h"
#include "Utils/Network/hub_url_loader.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Selection/active_comms_drag_drop_handler.h"
#include "Utils/Selection/active_selection_handler.h"
#include "Utils/Selection/contact_selection_handler.h"
#include "Utils/Selection/timeline_selection_handler.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Windows/windowmanager.h"
#include "application.h"
#include "libqml/items/focus_helper.h"
#include "libqml/window/contact_mouse_over.h"

#include <Orq/Actions/Action.h>
#include <Orq/Actions/ActionData.h>
#include <Orq/Actions/ActionId.h>
#include <Orq/Actions/ActiveCommsSourceComposite.h>
#include <Orq/Actions/ContactSourceComposite.h>
#include <Orq/Actions/Enabler.h>
#include <Orq/Actions/Provider.h>
#include <Orq/ApiProvider/Controller.h>
#include <Orq/Client.h>
#include <Orq/Configuration/Config.h>
#include <Orq/Configuration/ConfigId.h>
#include <Orq/Contacts/Contacts.h>
#include <Orq/Contacts/IContact.h>
#include <Orq/Contacts/IGroup.h>
#include <Orq/Contacts/Search.h>
#include <Orq/Controllers/CommsSessionController.h>
#include <Orq/Controllers/CommunicationSession.h>
#include <Orq/Controllers/IPresenceController.h>
#include <Orq/Controllers/Search/SearchController.h>
#include <Orq/Controllers/XmppChatController.h>
#include <Orq/MediaEngine/CallController.h>
#include <Orq/Models/ActiveCommsFilter.h>
#include <Orq/Models/ActiveCommsModel.h>
#include <Orq/Models/ChatRoomsFilter.h>
#include <Orq/Models/ContactGroupSortProxy.h>
#include <Orq/Models/Groups.h>
#include <Orq/Models/Roles.h>
#include <Orq/Models/SearchFilter.h>
#include <Orq/Models/SearchGroups.h>
#include <Orq/Models/SelectionHandler.h>
#include <Orq/Models/Timeline.h>
#include <Orq/Models/TimelineEntry.h>
#include <Orq/Models/TimelineFilter.h>
#include <Orq/MyRoom/Controller.h>
#include <Orq/Presence/PresenceOnDemandHandler.h>
#include <Orq/Services/CallSettingsHandler.h>
#include <Orq/Services/WebButtonHandler.h>
#include <Orq/Sessions/SessionManagerBase.h>
#include <Orq/Settings.h>

#include <QAction>
#include <QCoreApplication>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSystemTrayIcon>

#include <algorithm>
#include <memory>

namespace QML {

const char* const MainWindow::KQmlUrl = "qrc:/windows/MainWindow/MainWindow.qml";
const char* const MainWindow::KPosXKey = "mainwindowpos/x";
const char* const MainWindow::KPosYKey = "mainwindowpos/y";
// This key stores the width of the left area, not of the whole window. activate() uses the value
// twice, for the left area and for the window's opening width; the communication area has a key of
// its own.
const char* const MainWindow::KWidthKey = "mainwindowsize/w";
const char* const MainWindow::KHeightKey = "mainwindowsize/h";
const char* const MainWindow::KCommunicationAreaWidthKey = "mainwindowsize/communicationAreaWidth";
// Written only after the base window has accepted the change, so a refused request leaves the
// stored choice as it was.
const char* const MainWindow::KAlwaysOnTopKey = "window/alwaysontop";

using namespace MainWindowInternal;

// The client may be null, and then the session is null too. The creation steps either test for
// that or pass the null on to the models, so the window's objects mostly exist even with nobody
// signed in. QML is not loaded here but in activate().
MainWindow::MainWindow(Orq::Client* client, Providers::Factory* providersFactory,
    Providers::MenuActionProvider* menuActionProvider, Utils::CommunicationsWindowManager* commsWindowManager,
    Utils::Settings::SettingsModel* settingsModel, bool alwaysOnTop, QWindow* parent)
    : Window(alwaysOnTop, false, parent)
    , m_ProvidersFactory(providersFactory)
    , m_CommsWindowManager(commsWindowManager)
    , m_Client(client)
    , m_SettingsModel(settingsModel)
{
    APP_TRACE_SCOPE();
    // Taken once and kept. The steps below read their controllers from this session, so it has to
    // be set before the first of them runs.
    m_Session = client ? client->currentSession() : nullptr;
    // This is the client's configuration. The history, the left pane and the banners read the
    // session's own configuration() instead, so an option has to be looked up in the one its step
    // uses.
    const Orq::Configuration::Config* config = client ? client->getConfig() : nullptr;
    followChatConnection(config);
    if (client)
        CHECKED_CONNECT(client, &Orq::Client::xmppRosterReceivedChanged, this, &MainWindow::xmppRosterReceivedChanged);
    setWindowTitle(QCoreApplication::applicationName());

    // Needs nothing from the other steps. It comes early because setMinMaxSizes(), the selection
    // handlers and the automatic minimising all build on the models of active communications it
    // makes.
    createActiveCommunications(config);
    // The order the user chose last time; the sort menu's marks read the same key. Set before the
    // first sort, so that a long list is sorted once.
    const bool byLastName = sortsByLastName(m_Session ? m_Session->userLocalData() : nullptr);
    // Has to precede the directory search, which puts its groups into m_MyContactsSearchGroups,
    // and the left pane, which may change the source of m_ShownContacts.
    createContactList(config, byLastName);
    // Has to precede createMenus(), because the menu handler is constructed with the two source
    // composites made here, and followSession(), which puts the dialpad model over
    // m_ActionsProvider.
    createActionSources(config);
    createDirectorySearch(config, byLastName);
    hideCardsOnDeactivation();
    createHistory();
    // Runs after createDirectorySearch(), since whether the window can open on the directory
    // depends on m_FullDirSearchGroups having been made.
    createLeftPane();
    connectApplicationMenu(menuActionProvider, config);
    createBanners();
    createMenus(menuActionProvider, config);
    // The base window has read the stored choice by now.
    m_MenuHandler->setActionChecked(Providers::ActionAlwaysOnTop, this->alwaysOnTop());
    // Last, because it connects call signals to m_TimelineModel and uses m_ActionsProvider as a
    // source, both made by the steps above.
    followSession(config);
}

// The chat connection is followed where offline contacts are a choice; the session may replace
// its chat sub-session, so its state comes through the session.
void MainWindow::followChatConnection(const Orq::Configuration::Config* config)
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    if (session && config && config->value(Orq::Configuration::ConfigId::XmppEnabled).toBool()) {
        // The present state is read before connecting, because the signal tells only of later
        // changes. Without this a chat connection made before the window would go unnoticed until
        // it changed again.
        m_XmppConnected = xmppConnected();
        CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::subSessionStateChanged, this,
            [this](Orq::Sessions::SessionManagerBase*, const Orq::Sessions::SubSession* subSession) {
                // The session sends this signal for sub-sessions of other types too, and the
                // pointer may be null. Only the chat sub-session may change the window's idea of
                // the chat connection.
                if (subSession && subSession->getType() == Orq::Sessions::SubSession::Xmpp)
                    onXmppConnectStateChanged(subSession);
            });
    }
}

// Active communications.
void MainWindow::createActiveCommunications(const Orq::Configuration::Config* config)
{
    Orq::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    // Made even when there is no controller, so that the proxies stacked on it below, and
    // activeCallsCountChanged(), have a model to work with.
    m_ActiveCommsModel = new Orq::Models::ActiveCommsModel(comms, this);
    CHECKED_CONNECT(
        m_ActiveCommsModel, &Orq::Models::ActiveCommsModel::countChanged, this, &MainWindow::activeCallsCountChanged);
    if (comms) {
        // Chat activity means the window is in use for more than an add-in's call, so it must not
        // minimise itself when that call ends.
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::chatActivityChanged, this,
            &MainWindow::disableAutoMinimize);
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::callRefusedOffline, this,
            [this] { setDialNotice(offlineDialNotice()); });
        // The user learns where a call went into park, until it is taken back.
        struct ParkWatch
        {
            // State that has to last from one parkedCallsChanged to the next: how many calls were
            // parked last time and the exact text shown for the latest. The lambda holds it
            // through a shared pointer, so it lives as long as the connection does.
            int count = 0;
            QString notice;
        };
        const auto watch = std::make_shared<ParkWatch>();
        // Starting from the present number keeps calls parked before the window opened from
        // raising a notice. With 2 parked at the start, only a change to 3 or more counts as a new
        // call.
        watch->count = comms->parkedCalls().size();
        CHECKED_CONNECT(
            comms, &Orq::Controllers::CommsSessionController::parkedCallsChanged, this, [this, comms, watch] {
                // Also used further down to find out whether a notice still applies, by building
                // the text again for each remaining call. The wording must therefore depend on the
                // extension alone.
                const auto noticeFor = [](const QString& extension) {
                    // An empty extension stands for the user's own and gets a text that points to
                    // the menu. Otherwise both values go into one arg() call: for extension 201
                    // the number to dial is the retrieval code with 201 appended.
                    return extension.isEmpty()
                        ? tr("The call waits in park at your extension: Calls › Retrieve Parked Call takes it back.")
                        : tr("The call waits in park at %1: dial %2 to take it back.")
                              .arg(extension,
                                  Orq::Controllers::CommsSessionController::retrieveParkedCallCode() + extension);
                };
                const QList<Orq::Controllers::CommsSessionController::ParkedCall> calls = comms->parkedCalls();
                // Only growth announces a call. Going from 1 to 2 shows the notice for the last
                // entry. Going back to 1 takes the other branch, which removes the notice only if
                // it is still the one on display and no remaining call would produce the same
                // text. A different notice shown in the meantime is left alone.
                if (calls.size() > watch->count) {
                    watch->notice = noticeFor(calls.last().extension);
                    setDialNotice(watch->notice);
                } else if (!watch->notice.isEmpty() && dialNotice() == watch->notice
                    && std::none_of(calls.cbegin(), calls.cend(),
                        [&](const auto& call) { return noticeFor(call.extension) == watch->notice; })) {
                    // Forgotten before the display is cleared, so a later change finds no notice
                    // of its own to withdraw and leaves other notices as they are.
                    watch->notice.clear();
                    setDialNotice(QString());
                }
                // Updated after either branch and also when neither ran, so that the next signal
                // is compared with the list as it is now.
                watch->count = calls.size();
            });
    }
    // This signal and the next can cancel the automatic minimising: a window kept on top or shown
    // full screen is one the user wants to see.
    CHECKED_CONNECT(this, &Window::alwaysOnTopChanged, this, &MainWindow::windowAlwaysOnTopChanged);
    CHECKED_CONNECT(this, &Window::isFullscreenChanged, this, &MainWindow::windowFullScreenChanged);

    m_ActiveCommsFilter = new Orq::Models::ActiveCommsFilter(this);
    // The rows pass through a chain: the active communications, then the call party names, then
    // the peer text, then this filter, and last the selection handler. Indexes belong to one layer
    // only, so an index from the selection handler must be mapped before it is used on
    // m_ActiveCommsModel.
    m_ActiveCommsFilter->setSourceModel(new Models::PeerTextModel(
        new Models::CallPartyNameModel(m_ActiveCommsModel, m_CommsWindowManager, this), this));
    m_ActiveCommsFilter->sort(0, Qt::DescendingOrder);
    m_ActiveModel = new Orq::Models::SelectionHandler(m_ActiveCommsFilter, Orq::Models::KindActiveComm, this);
    // The selection model needs the proxy it selects in, and the proxy needs its selection model.
    // So the proxy is made first, the selection model on top of it, and setSelectionModel() closes
    // the circle once the handler and the signal are in place.
    auto* activeSelection = new QItemSelectionModel(m_ActiveModel, this);
    m_ActiveSelectionHandler = new Utils::ActiveSelectionHandler(m_ActiveModel, activeSelection, this);
    m_FocusHelper = new FocusHelper(this);
    CHECKED_CONNECT(activeSelection, &QItemSelectionModel::selectionChanged, this, &MainWindow::activeSelectionChanged);
    m_ActiveModel->setSelectionModel(activeSelection);
    // Drops on the rows of the active communications; transfers only where the account has them.
    m_ActiveCommsDragDropHandler = new Utils::ActiveCommsDragDropHandler(m_Session,
        config && config->value(Orq::Configuration::ConfigId::CallTransfer).toBool(),
        m_ProvidersFactory ? m_ProvidersFactory->getCommunicationSessionUiHelper() : nullptr, this);
    // Requests to select a session come from two sides, the model here and the window's own signal
    // of the same name below. Both end in the same lookup, so they behave alike.
    CHECKED_CONNECT(m_ActiveCommsModel, &Orq::Models::ActiveCommsModel::selectActiveSession, m_ActiveSelectionHandler,
        &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);
    CHECKED_CONNECT(this, &MainWindow::selectActiveSession, m_ActiveSelectionHandler,
        &Utils::ActiveSelectionHandler::activeSelectionSessionLookup);

    // The manager is optional. Without it there are no tabs to follow, and neither voicemail
    // checks nor changes of the sort field are passed on.
    if (m_CommsWindowManager) {
        CHECKED_CONNECT(this, &MainWindow::checkVoiceMails, m_CommsWindowManager.data(),
            &Utils::CommunicationsWindowManager::checkVoiceMails);
        CHECKED_CONNECT(this, &MainWindow::primarySortFieldChanged, m_CommsWindowManager.data(),
            &Utils::CommunicationsWindowManager::primarySortFieldChanged);
        // The window may grow beyond the contact list only while communications show as tabs.
        if (QAbstractItemModel* tabs = m_CommsWindowManager->getTabbedCommunicationsModel()) {
            // One handler for three signals. A model reset sends neither rowsInserted nor
            // rowsRemoved, so without the third connection the width limit would stay at its old
            // value after a reset.
            auto limits = [this] { setMinMaxSizes(); };
            CHECKED_CONNECT(tabs, &QAbstractItemModel::rowsInserted, this, limits);
            CHECKED_CONNECT(tabs, &QAbstractItemModel::rowsRemoved, this, limits);
            CHECKED_CONNECT(tabs, &QAbstractItemModel::modelReset, this, limits);
        }
    }
}

// The contact list and the local search.
void MainWindow::createContactList(const Orq::Configuration::Config* config, bool byLastName)
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    // A plain pointer for convenience. The shared pointer above keeps the contacts alive while
    // this function runs, and the selection handler below is given the shared pointer itself.
    // Without a session it is null and the models get null sources.
    Orq::Contacts::Contacts* store = contactsManager.data();
    m_SearchFilter = new Orq::Models::SearchFilter(store ? store->getModel(3) : nullptr, true, this);
    m_SearchFilter->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_MyContactsSearchGroups = new Orq::Models::SearchGroups(config, this);
    // The search groups present the filter as one named group. The returned group is kept because
    // its name is set from here, and has to be set again in event() when the language changes.
    m_MyContactsGroup = m_MyContactsSearchGroups->addSearchModel(m_SearchFilter);
    if (m_MyContactsGroup)
        m_MyContactsGroup->setName(tr("My Contacts"));

    m_MyContactsSortProxy = new Orq::Models::ContactGroupSortProxy(session, this);
    m_MyContactsSortProxy->setSourceModel(m_MyContactsSearchGroups);
    // Case of two lists with one order: this proxy sorts the search results and the next the
    // normal list. Both get the choice before their first sort(), and both have to follow when the
    // user changes it.
    m_MyContactsSortProxy->setSortByLastName(byLastName);
    m_MyContactsSortProxy->sort(0, Qt::AscendingOrder);
    m_ContactListModel = new Orq::Models::ContactGroupSortProxy(session, this);
    m_ContactListModel->setSourceModel(store ? store->getGroupsModel() : nullptr);
    m_ContactListModel->setSortByLastName(byLastName);
    m_ContactListModel->sort(0, Qt::AscendingOrder);

    m_OnlineContactsModel = store ? store->getModel(17) : nullptr;
    // Without a session, or where the store has no such model, nothing is connected and no change
    // of the online count is reported from here.
    if (m_OnlineContactsModel) {
        CHECKED_CONNECT(m_OnlineContactsModel.data(), &QAbstractItemModel::rowsInserted, this,
            &MainWindow::onlineContactsCountChanged);
        CHECKED_CONNECT(m_OnlineContactsModel.data(), &QAbstractItemModel::rowsRemoved, this,
            &MainWindow::onlineContactsCountChanged);
    }

    // The layer where the visible list can be exchanged. The selection handler and the selection
    // model sit above it, so pointing it at another source, as createLeftPane() does for the
    // directory, keeps those objects and their connections.
    m_ShownContacts = new Models::PeerTextModel(m_ContactListModel, this);
    m_ContactModel = new Orq::Models::SelectionHandler(m_ShownContacts, Orq::Models::KindContact, this);
    auto* contactSelection = new QItemSelectionModel(m_ContactModel, this);
    m_ContactSelectionHandler
        = new Utils::ContactSelectionHandler(m_ContactModel, contactSelection, contactsManager, this);
    CHECKED_CONNECT(
        contactSelection, &QItemSelectionModel::selectionChanged, this, &MainWindow::contactSelectionChanged);
    m_ContactModel->setSelectionModel(contactSelection);
}

// The sources the actions work on.
void MainWindow::createActionSources(const Orq::Configuration::Config* config)
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    Orq::Contacts::Contacts* store = contactsManager.data();
    Orq::Contacts::IContact* own = store ? store->getContact(0) : nullptr;
    // Takes the id of the user's own contact, or 0 when there is no session or no such contact.
    m_ActiveCommsSourceComposite = new Orq::Actions::ActiveCommsSourceComposite(config, own ? own->getId() : 0, this);
    m_ContactSourceComposite = new Orq::Actions::ContactSourceComposite(config, this);
    // Without a factory, or if the factory returns no provider, m_ActionsProvider stays unset. QML
    // and the dialpad model then get a null, which readers of the member have to expect.
    if (m_ProvidersFactory) {
        m_ActionsProvider = m_ProvidersFactory->createActionsProvider(this, true);
        if (m_ActionsProvider) {
            m_ActionsProvider->setAcceptedActions({3, 4, 6, 5, 18, 19}, false);
            m_ActionsProvider->setActionSource(m_ContactSourceComposite);
            // The action data comes by reference and is handed on the same way, so what
            // commActionTriggered() changes in it is visible to the sender. The source is not
            // needed.
            CHECKED_CONNECT(m_ActionsProvider, &Orq::Actions::Provider::actionTriggered, this,
                [this](Orq::Actions::ActionData& data, Orq::Actions::Source&) { commActionTriggered(data); });
        }
    }
    if (store) {
        // A contact for numbers typed by hand. It is marked temporary and belongs to the window,
        // whose destructor deletes it; it does not come from the user's list.
        m_TypedNumberContact = store->createContact(-1);
        if (m_TypedNumberContact)
            m_TypedNumberContact->setTemporary(true);
    }
    const QString testNumber = testCallNumber(session ? session->configuration() : nullptr);
    // All three are needed: a store to make the contact, a factory to make its actions, and a
    // number to call. If one is missing, both m_TestCallContact and m_TestCallProvider stay unset.
    if (store && m_ProvidersFactory && !testNumber.isEmpty()) {
        m_TestCallContact = store->createContact(-1);
        if (m_TestCallContact) {
            m_TestCallContact->setTemporary(true);
            m_TestCallContact->setContactProperty(Orq::Contacts::IContact::CallableNumber, testNumber);
            // The test call gets a source and a provider of its own. Adding its contact to
            // m_ContactSourceComposite instead would mix it with the contacts the user has
            // selected, and actions on the selection would reach the test number as well.
            auto* testCallSource = new Orq::Actions::ContactSourceComposite(config, this);
            testCallSource->addContact(m_TestCallContact);
            m_TestCallProvider = m_ProvidersFactory->createActionsProvider(this, true);
            m_TestCallProvider->setAcceptedActions(
                {Orq::Actions::ActionIds::VideoCall, Orq::Actions::ActionIds::Call}, false);
            m_TestCallProvider->setActionSource(testCallSource);
        }
    }
}

// The directory searches, shown as groups after "My Contacts", and the enterprise directory.
void MainWindow::createDirectorySearch(const Orq::Configuration::Config* config, bool byLastName)
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    // Made even without a session, and it has to stay so: the destructor and the language change
    // in event() call it without testing for null.
    m_SearchManager = new Utils::Search::SearchManager(
        session, m_MyContactsSearchGroups, session ? session->searchController() : nullptr, this);
    // Null when there is no enterprise directory. The sort proxy, both search groups and both
    // directory groups then stay unset, and code elsewhere tests them to learn whether a directory
    // exists.
    if (QAbstractItemModel* enterprise = m_SearchManager->createEnterpriseSearch()) {
        m_DirectorySortProxy = new Orq::Models::ContactGroupSortProxy(session, this);
        m_DirectorySortProxy->setSourceModel(enterprise);
        m_DirectorySortProxy->setCaseInsensitive(true);
        m_DirectorySortProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_DirectorySortProxy->setSortByLastName(byLastName);
        m_DirectorySortProxy->sort(0, Qt::AscendingOrder);
        // The same directory is offered twice: here through the sort proxy, which can filter, and
        // below straight from the search's model. Because both show one search, their name,
        // searching state and open state are kept alike.
        m_FullDirSearchGroups = new Orq::Models::SearchGroups(config, this);
        m_FullDirGroup = m_FullDirSearchGroups->addSearchModel(m_DirectorySortProxy);
        m_FullDirSearchGroupsWithoutFilter = new Orq::Models::SearchGroups(config, this);
        m_FullDirGroupWithoutFilter = m_FullDirSearchGroupsWithoutFilter->addSearchModel(enterprise);
        for (Orq::Contacts::IGroup* group : {m_FullDirGroup.data(), m_FullDirGroupWithoutFilter.data()}) {
            group->setName(tr("Directory"));
            group->setDirectoryGroup(true);
            CHECKED_CONNECT(m_SearchManager, &Utils::Search::SearchManager::enterpriseSearching, group,
                &Orq::Contacts::IGroup::setSearching);
        }
        CHECKED_CONNECT(m_SearchManager, &Utils::Search::SearchManager::enterpriseSearching, this,
            &MainWindow::enterpriseSearchingChanged);
        // Opening or closing one directory group does the same to the other.
        CHECKED_CONNECT(m_FullDirGroup.data(), &Orq::Contacts::IGroup::isOpenChanged,
            m_FullDirGroupWithoutFilter.data(), &Orq::Contacts::IGroup::setOpen);
        // With the connection above this makes a loop between the two groups. It comes to rest
        // only because a group told to take the state it already has need not announce it again;
        // isOpenChanged must be sent for real changes alone.
        CHECKED_CONNECT(m_FullDirGroupWithoutFilter.data(), &Orq::Contacts::IGroup::isOpenChanged,
            m_FullDirGroup.data(), &Orq::Contacts::IGroup::setOpen);
        // A search may already be running before the signal was connected, so the state is read
        // once. The second group copies it from the first, which leaves no moment in which they
        // differ.
        m_FullDirGroup->setSearching(m_SearchManager->isSearching(Orq::Contacts::Search::VekEnterprise));
        m_FullDirGroupWithoutFilter->setSearching(m_FullDirGroup->isSearching());
    }
}

// Windows get no activation events, only this signal: another window taking over puts the card away.
void MainWindow::hideCardsOnDeactivation()
{
    // The signal comes on gaining as well as on losing activation, hence the test at the start of
    // the handler. The card is tested at each call because it may not have been made yet.
    CHECKED_CONNECT(this, &QWindow::activeChanged, this, [this] {
        if (isActive())
            return;
        if (m_ContactMouseOver)
            m_ContactMouseOver->hideMouseOver();
        // Calls and chats in tabs show their participants' cards from here too.
        if (m_CommsWindowManager) {
            for (Utils::CommunicationSessionUiData* uiData : m_CommsWindowManager->getAllCommsSessionUiData())
                uiData->hideParticipantMouseOver();
        }
    });
}

// History: calls, chats and voicemail, with their tabs and the badge of what is new.
void MainWindow::createHistory()
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    Orq::Contacts::Contacts* store = contactsManager.data();
    // The timeline learns about voicemail from this number: 0 for an account without it, 1 for the
    // first kind, 2 for the second. VoicemailSecondKind is looked at only when Voicemail is on, so
    // on its own it still gives 0.
    int voicemailType = 0;
    const Orq::Configuration::Config* sessionConfig = session ? session->configuration() : nullptr;
    const bool voicemail = sessionConfig && sessionConfig->value(Orq::Configuration::ConfigId::Voicemail).toBool();
    if (voicemail)
        voicemailType = sessionConfig->value(Orq::Configuration::ConfigId::VoicemailSecondKind).toBool() ? 2 : 1;
    // Takes the chat option from the session's configuration, which may be missing. Without it
    // both voicemail and chat are off and the timeline is made all the same, since later steps
    // connect to it.
    m_TimelineModel = new Orq::Models::Timeline(session, contactsManager, voicemailType,
        sessionConfig && sessionConfig->value(Orq::Configuration::ConfigId::Chat).toBool(), this);
    // Fetching is asked for by a signal, so code that wants the logs, such as the handler of
    // servicesReady below, emits it and does not call the model itself.
    CHECKED_CONNECT(this, &MainWindow::fetchCallLogs, m_TimelineModel, &Orq::Models::Timeline::fetchCallLogs);
    // The call logs come from the call services: shown before those were ready, they are fetched
    // again. The handler outlives the window at sign-out, so the window is the connection's context.
    if (Orq::Services::CallSettingsHandler* services = session ? session->getCallSettingsHandler() : nullptr)
        CHECKED_CONNECT(services, &Orq::Services::CallSettingsHandler::servicesReady, this, [this] {
            if (m_TimelineFilterType == Orq::Models::TimelineFilter::Calls)
                emit fetchCallLogs();
        });
    // A voicemail plays at the system's volume, and not at all while the system is muted.
    if (Providers::MediaVolumeHelper* volume
        = m_ProvidersFactory ? m_ProvidersFactory->getMediaVolumeHelper() : nullptr) {
        // The timeline is the receiver and therefore the context: the connections end with it,
        // even if the helper, which belongs to the factory, lives longer.
        CHECKED_CONNECT(volume, &Providers::MediaVolumeHelper::systemMuteChanged, m_TimelineModel,
            &Orq::Models::Timeline::mediaMuteChanged);
        CHECKED_CONNECT(volume, &Providers::MediaVolumeHelper::systemVolumeChanged, m_TimelineModel,
            &Orq::Models::Timeline::mediaVolumeChanged);
    }

    // Kept with the user's local data and not for the whole machine. The default is true both for
    // a key that is absent and as the fallback of readBool(), so offline contacts show unless the
    // user has turned them off.
    const bool showOffline
        = Application::readBool(Orq::Settings(Orq::Settings::UserSettings, session ? session->userLocalData() : nullptr)
                                    .value(key(KShowOfflineKey), true),
            true);
    // The stored choice takes the same way as a click on the menu entry, so the start of the
    // window and a later change cannot have different effects.
    showOfflineContactsTriggered(showOffline);

    if (voicemail) {
        CHECKED_CONNECT(
            m_TimelineModel, &Orq::Models::Timeline::voicemailDeleteFailed, this, &MainWindow::deleteVoicemailsFailed);
        CHECKED_CONNECT(m_TimelineModel, &Orq::Models::Timeline::voicemailSetReadStatusFailed, this,
            &MainWindow::settingVoicemailsReadStatusFailed);
        // Made only for accounts with voicemail. activate() relies on that and uses this member to
        // decide whether to report the number of unread messages at the start.
        m_TimelineUiHelper = new Utils::TimelineUiHelper(this);
        CHECKED_CONNECT(m_TimelineModel, &Orq::Models::Timeline::messages, this, &MainWindow::onMessages);
    }
    // The engine owns the handler as the "badge" image provider and drops it with this window. An
    // account without presence, chat and calls has no history worth counting.
    const Orq::Configuration::Config* config = m_Client ? m_Client->getConfig() : nullptr;
    // Answers false without a configuration, so an unsigned window counts nothing.
    const auto offered = [config](Orq::Configuration::ConfigId::Id id) { return config && config->value(id).toBool(); };
    const bool counted = offered(Orq::Configuration::ConfigId::Presence) || offered(Orq::Configuration::ConfigId::Chat)
        || offered(Orq::Configuration::ConfigId::SoftphoneCalls) || offered(Orq::Configuration::ConfigId::VideoCalls);
    // With nothing to count the handler gets null models instead of being left out, because the
    // image provider and the QML name "badge" refers to must exist in either case.
    m_BadgeHandler = counted ? new Utils::BadgeHandler(m_TimelineModel, m_TimelineModel, QQmlImageProviderBase::Pixmap)
                             : new Utils::BadgeHandler(nullptr, nullptr, QQmlImageProviderBase::Pixmap);
    addImageProvider(QStringLiteral("badge"), m_BadgeHandler);
    m_TimeLineTabsModel = new Models::TimeLineTabsModel(sessionConfig, this);
    // The order of the tabs is data of the model, under OrderRole. Sorting in a proxy leaves the
    // model's own rows where they are.
    m_TimeLineTabsSorted = new QSortFilterProxyModel(this);
    m_TimeLineTabsSorted->setSourceModel(m_TimeLineTabsModel);
    m_TimeLineTabsSorted->setSortRole(Models::TimeLineTabsModel::OrderRole);
    m_TimeLineTabsSorted->sort(0, Qt::AscendingOrder);
    const int initialFilter = m_TimeLineTabsModel->activeFilterType();
    if (initialFilter == Orq::Models::TimelineFilter::Call || initialFilter == Orq::Models::TimelineFilter::VoiceMail)
        setTimelineFilter(initialFilter);

    // The same layering as for calls and contacts: filter, peer text, then the selection handler
    // that QML sees as proxyTimelineModel. The filter of the first tab is set above, before these
    // layers are put on it.
    m_ShownTimeline = new Models::PeerTextModel(m_TimelineFilter, this);
    m_ProxyTimelineModel = new Orq::Models::SelectionHandler(m_ShownTimeline, Orq::Models::KindTimeline, this);
    auto* timelineSelection = new QItemSelectionModel(m_ProxyTimelineModel, this);
    m_TimelineSelectionHandler = new Utils::TimelineSelectionHandler(m_ProxyTimelineModel, timelineSelection, this);
    CHECKED_CONNECT(
        timelineSelection, &QItemSelectionModel::selectionChanged, this, &MainWindow::timelineSelectionChanged);
    m_ProxyTimelineModel->setSelectionModel(timelineSelection);

    m_FavoriteModel = store ? store->getModel(4099) : nullptr;
}

// The buttons of the left pane and the view the user left it on.
void MainWindow::createLeftPane()
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Configuration::Config* sessionConfig = m_Session ? m_Session->configuration() : nullptr;
    // Without a session the buttons model and its filter stay unset.
    if (!m_Session)
        return;
    m_LeftPaneButtonsModel = new Models::LeftPaneButtonsModel(session, this);
    m_LeftPaneButtonFilter = new Models::LeftPaneButtonFilter(sessionConfig, this);
    m_LeftPaneButtonFilter->setSourceModel(m_LeftPaneButtonsModel);
    // The filter is told which role to sort by before sort() runs, so the first order is already
    // the final one.
    m_LeftPaneButtonFilter->setSortRole(Models::LeftPaneButtonsModel::OrderRole);
    m_LeftPaneButtonFilter->invalidate();
    m_LeftPaneButtonFilter->sort(0, Qt::AscendingOrder);
    // The window opens on the directory when the user left it there.
    if (m_LeftPaneButtonsModel->lastActiveView() == Models::LeftPaneButtonsModel::DirectoryButton
        && m_FullDirSearchGroups)
        m_ShownContacts->setSourceModel(m_FullDirSearchGroups);
}

// Application menu actions.
void MainWindow::connectApplicationMenu(
    Providers::MenuActionProvider* menuActionProvider, const Orq::Configuration::Config* config)
{
    // Without a provider there are no entries to wire. Single entries may be missing too, which is
    // why each action is tested before it is connected.
    if (menuActionProvider) {
        using Utils::Settings::SettingsItemTextId;
        using Utils::Settings::SettingsPageType;
        using Utils::Settings::SettingsSectionType;
        // Opens a settings page by its type alone. The -1 for section and item lies outside what a
        // caller would choose, so these entries name neither.
        const auto openPage = [this](SettingsPageType::Value page) {
            emit openSettingsPage(page, SettingsSectionType::Value(-1), SettingsItemTextId::Value(-1));
        };
        // Queued, so the page opens when control is back in the event loop and not inside the
        // menu's own handling of the click. The other entries that open settings pages do the
        // same.
        if (QAction* action = menuActionProvider->getAction(Providers::ActionIncomingCalls))
            CHECKED_CONNECT(
                action, &QAction::triggered, this, [openPage] { openPage(SettingsPageType::IncomingCalls); },
                Qt::QueuedConnection);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionOutgoingCalls))
            CHECKED_CONNECT(
                action, &QAction::triggered, this, [openPage] { openPage(SettingsPageType::OutgoingCalls); },
                Qt::QueuedConnection);
        // The cast picks the version that takes a bool, so the new mark of the entry arrives as
        // the argument. The version without arguments can only switch the mode on.
        if (QAction* action = menuActionProvider->getAction(Providers::ActionAlwaysOnTop))
            CHECKED_CONNECT(action, &QAction::triggered, this, qOverload<bool>(&MainWindow::setAlwaysOnTop));
        if (QAction* action = menuActionProvider->getAction(Providers::ActionTestCall))
            CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::testCallTriggered);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionCallCenter))
            CHECKED_CONNECT(
                action, &QAction::triggered, this, &MainWindow::openCallCenterQueuesSettings, Qt::QueuedConnection);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionSortByFirstName))
            CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::contactSortByFirstNameTriggered);
        if (QAction* action = menuActionProvider->getAction(Providers::ActionSortByLastName))
            CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::contactSortByLastNameTriggered);
        // Offline contacts and profile photos are offered by the chat service, so their entries do
        // nothing where chat is off. The same option decides whether followChatConnection()
        // follows the connection.
        if (config && config->value(Orq::Configuration::ConfigId::XmppEnabled).toBool()) {
            if (QAction* action = menuActionProvider->getAction(Providers::ActionShowOfflineContacts))
                CHECKED_CONNECT(action, &QAction::triggered, this, &MainWindow::showOfflineContactsTriggered);
            QAction* photos = menuActionProvider->getAction(Providers::ActionShowProfilePhotos);
            if (photos && m_ProvidersFactory)
                CHECKED_CONNECT(
                    photos, &QAction::triggered, m_ProvidersFactory, &Providers::Factory::showProfilePhotosTriggered);
        }
    }
}

// Banners of service outages and pending warnings.
void MainWindow::createBanners()
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    const Orq::Configuration::Config* sessionConfig = m_Session ? m_Session->configuration() : nullptr;
    // Made before the session is told of it below, and before the signals that feed it are
    // connected. Its settings links lead to the same openSettingsPage signal the menu entries use.
    m_ErrorInfoModel = new Models::ErrorInfoModel(session, false, this);
    CHECKED_CONNECT(m_ErrorInfoModel, &Models::ErrorInfoModel::settingsActivated, this, &MainWindow::openSettingsPage);
    if (m_ProvidersFactory) {
        if (Orq::Actions::Enabler* watcher = m_ProvidersFactory->getCommsSessionWatcherEnabler())
            CHECKED_CONNECT(watcher, &Orq::Actions::Enabler::enable, m_ErrorInfoModel,
                &Models::ErrorInfoModel::allowedToStartNewCommsSessionChanged);
    }
    if (session)
        session->setErrorInfoHandler(m_ErrorInfoModel);
    if (session && sessionConfig && sessionConfig->value(Orq::Configuration::ConfigId::WebLinks).toBool()) {
        m_WebButtonHandler
            = new Orq::Services::WebButtonHandler(session, sessionConfig, contactsManager, QStringLiteral("en"), this);
        // The handler is constructed with a fixed language, so the one in use has to be set right
        // after, before the helper is put on top of it.
        m_WebButtonHandler->setActiveLanguage(activeLanguage());
        m_WebButtonUiHelper = new Utils::WebButtonUiHelper(m_WebButtonHandler, this);
        CHECKED_CONNECT(
            m_WebButtonUiHelper, &Utils::WebButtonUiHelper::zorvLinkClicked, this, &MainWindow::zorvLinkClicked);
    }

    // Without an address there is no page to show: the view says the hub is not available.
    const QString hubUrl
        = sessionConfig ? sessionConfig->value(Orq::Configuration::ConfigId::HubUrl).toString() : QString();
    if (session && sessionConfig && sessionConfig->value(Orq::Configuration::ConfigId::Hub).toBool()
        && !hubUrl.trimmed().isEmpty()) {
        // Made only when the option is on and the address holds more than spaces. An address of "
        // " counts as none, and m_HubUrlLoader then stays unset.
        m_HubUrlLoader = new Utils::HubUrlLoader(hubUrl, true, session, this);
        m_HubUrlLoader->reload();
        // Decides only whether the hub is enabled at the start; the loader above has begun its
        // work either way. With nothing stored, the configured value serves as the default, and
        // that is true here because of the test around this block.
        if (Orq::Settings(Orq::Settings::ApplicationSettings)
                .value(QStringLiteral("settings/hub/hub_service_enabled"),
                    sessionConfig->value(Orq::Configuration::ConfigId::Hub))
                .toBool())
            setHubEnabled(true);
    }
}

// The rooms with their menus, the menu handler, the menu bar and My Room.
void MainWindow::createMenus(
    Providers::MenuActionProvider* menuActionProvider, const Orq::Configuration::Config* config)
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    const Orq::Utils::SharedPointer<Orq::Contacts::Contacts> contactsManager
        = m_Session ? m_Session->contactsManager() : Orq::Utils::SharedPointer<Orq::Contacts::Contacts>();
    Orq::Contacts::Contacts* store = contactsManager.data();
    Orq::Controllers::XmppChatController* rooms = session ? session->xmppChatController() : nullptr;
    // Without a rooms controller both m_ChatRoomsFilter and m_ChatRoomActions stay unset. The menu
    // handler below and QML then receive null for them.
    if (rooms) {
        m_ChatRoomsFilter = rooms->getChatRoomsFilter();
        m_ChatRoomActions = new Utils::ChatRoomActions(session->commsSessionController(), rooms,
            m_CommsWindowManager ? m_CommsWindowManager->getChatHelper() : nullptr, this);
        if (config && config->value(Orq::Configuration::ConfigId::ChatRooms).toBool())
            CHECKED_CONNECT(
                rooms, &Orq::Controllers::XmppChatController::mucServerChanged, this, &MainWindow::clearAndFetchRooms);
    }
    if (Utils::WindowManagerChatHelper* chatHelper
        = m_CommsWindowManager ? m_CommsWindowManager->getChatHelper() : nullptr)
        CHECKED_CONNECT(
            chatHelper, &Utils::WindowManagerChatHelper::projectRoomCreated, this, &MainWindow::showRoomsList);
    m_CallSettingsToolbarHelper = new Utils::CallSettingsToolbarHelper(session, this);
    CHECKED_CONNECT(m_CallSettingsToolbarHelper, &Utils::CallSettingsToolbarHelper::openCallSettings, this,
        &MainWindow::openSettingsPage);

    // Takes the sources of createActionSources() and the room actions made just above, so it can
    // come no earlier. From here on setAlwaysOnTop() can update the mark in the menu; before this
    // it finds a null handler.
    m_MenuHandler = new Utils::MenuHandler(session, m_ProvidersFactory, menuActionProvider, config,
        m_ActiveCommsSourceComposite, m_ContactSourceComposite, m_ChatRoomActions, m_CommsWindowManager, this);
    // Set here and not in activate(), which sets most of the other names. Both are early enough,
    // since the QML is loaded only in activate().
    setContextProperty(QStringLiteral("menuHandler"), m_MenuHandler);
    m_AvatarChooser
        = new Utils::AvatarChooser(session, m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop(), this);
    CHECKED_CONNECT(this, &MainWindow::changeAvatar, m_AvatarChooser, &Utils::AvatarChooser::choose);
    connectMenuHandler();
    if (Orq::MyRoom::Controller* room = session ? session->myroomController() : nullptr) {
        // The controller has several versions of startMyRoom; the cast picks the one without
        // arguments to match the signal.
        CHECKED_CONNECT(this, &MainWindow::startMyRoom, room, qOverload<>(&Orq::MyRoom::Controller::startMyRoom));
        // Read before connecting, as the room may have become ready before this window was made
        // and the signal would not come a second time for it.
        m_MyRoomReady = room->isReady();
        CHECKED_CONNECT(room, &Orq::MyRoom::Controller::myRoomReady, this, &MainWindow::myRoomReady);
        // The two guest link entries differ in their receivers: copying goes through the window,
        // while resetting goes straight to the room's controller.
        if (QAction* copyLink
            = menuActionProvider ? menuActionProvider->getAction(Providers::ActionCopyGuestJoinLink) : nullptr)
            CHECKED_CONNECT(copyLink, &QAction::triggered, this, &MainWindow::copyGuestLink);
        if (QAction* resetLink
            = menuActionProvider ? menuActionProvider->getAction(Providers::ActionResetGuestJoinLink) : nullptr)
            CHECKED_CONNECT(resetLink, &QAction::triggered, room, &Orq::MyRoom::Controller::resetGuestLink);
    }

    // The menu bar; its Edit commands and the popups' act on the same text field.
    setTextFieldActionsHandler(m_MenuHandler->getTextFieldActionsHandler());
    Utils::MenuBarLayout layout(Utils::MenuBar::WindowContext::EMainWindow);
    // The layout is reduced to what the configuration allows before the handler is built from it.
    // The other way round, the handler would already hold entries the account has no use for.
    Utils::MenuBarLayoutFilter::filter(config, layout);
    m_MenuBarHandler = new Utils::MenuBarHandler(layout, m_MenuHandler, this);

    m_MenuBarHandler->createActions();
    if (config && config->value(Orq::Configuration::ConfigId::PresenceRules).toBool())
        presenceRulesEnabled();
    setContextProperty(QStringLiteral("menuBarHandler"), m_MenuBarHandler);
    // Looks the entry up in m_MenuBarHandler, so it has to follow the creation of the handler. An
    // entry the filter has taken out of the menu gets no shortcut either.
    connectSelectionMenuItem(Orq::Actions::ActionIds::Call, Utils::KeyboardShortcuts::sCall);
    connectSelectionMenuItem(Orq::Actions::ActionIds::Chat, Utils::KeyboardShortcuts::sChat);
    // The shortcut only emits the window's signal. The handler connected below and any other
    // receiver then react alike, however the signal was raised.
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::sShowCallDebugInfoWindow),
        new Utils::Functor([this] { emit showCallDebugInfoWindow(); }, this));
    // The call shown in the window's tab gets the call debug window, as one in a window of its own does.
    CHECKED_CONNECT(this, &MainWindow::showCallDebugInfoWindow, this, [this] {
        if (Utils::CommunicationSessionUiData* shown = shownTabSession())
            shown->showCallDebugInfoWindow();
    });
    if (Application* app = Application::instance())
        CHECKED_CONNECT(this, &MainWindow::showSessionDebugWindow, app, &Application::showSessionDebugWindow);

    if (config && config->value(Orq::Configuration::ConfigId::ExecutiveAssistant).toBool()) {
        APP_LOG(2) << "Creating executives model";
        // Stays unset unless the option is on, and is null without a store.
        m_ExecutivesModel = store ? store->getModel(Orq::Contacts::Contacts::Executives) : nullptr;
    }
}

// What the window follows of the session: background activation, calls, offline mode, reconnection.
void MainWindow::followSession(const Orq::Configuration::Config* config)
{
    Orq::Sessions::SessionManagerBase* session = m_Session;
    Orq::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    if (comms) {
        // When call controls are to show at once, the window is not brought forward by background
        // activation, so the signal is left unconnected.
        if (!(config && config->value(Orq::Configuration::ConfigId::ShowCallControlsAtOnce).toBool())) {
            APP_LOG(0) << "Connect signaling for background activation.";
            CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::handleBackgroundActivationChange, this,
                &MainWindow::handleBackgroundActivation);
        }
        CHECKED_CONNECT(comms, &Orq::Controllers::CommsSessionController::droppedOnCommunication, this,
            &MainWindow::clearSearchField);
    }
    // A call an add-in makes while the window is minimised minimises it again once it is over.
    if (Orq::ApiProvider::Controller* api
        = Application::instance() ? Application::instance()->apiProviderController() : nullptr)
        CHECKED_CONNECT(
            api, &Orq::ApiProvider::Controller::aboutToCreateCall, this, &MainWindow::handleAboutToMakeLyncCall);

    m_DialpadButtonsModel = new Models::DialpadButtonsModel(this);
    // The source may be null if no provider could be made; the dialpad model is then empty.
    // Sorting comes after the source is set and gives the buttons the order of the model.
    m_DialpadButtonsModel->setSourceModel(m_ActionsProvider);
    m_DialpadButtonsModel->sort(0, Qt::AscendingOrder);
    if (Orq::MediaEngine::CallController* calls = session ? session->callController() : nullptr) {
        CHECKED_CONNECT(
            calls, &Orq::MediaEngine::CallController::activeCalls, this, &MainWindow::hasActiveCallsChanged);
        // A voicemail stops playing as soon as a call goes out, and by the next connection when
        // one comes in, so the message is not heard over the call.
        CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::outgoingCall, m_TimelineModel,
            &Orq::Models::Timeline::pauseMedia);
        CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::incomingCall, m_TimelineModel,
            &Orq::Models::Timeline::pauseMedia);
        CHECKED_CONNECT(calls, &Orq::MediaEngine::CallController::callContactSynchronized, this,
            &MainWindow::onCallContactSynchronized);
    }

    if (Orq::Controllers::IPresenceController* presence = session ? session->presenceController() : nullptr) {
        // Starting value for the comparison in the handler below. Without it the first signal
        // could report a change that did not happen, or miss one that did.
        m_OfflineMode = presence->getOfflineMode();
        CHECKED_CONNECT(presence, &Orq::Controllers::IPresenceController::offlineModeChanged, this, [this] {
            // The controller is fetched again from the session instead of being captured, and a
            // missing one counts as not offline. offlineModeChanged is emitted only if the value
            // differs, so repeated signals with the same state cause no work in QML.
            Orq::Controllers::IPresenceController* controller = m_Session ? m_Session->presenceController() : nullptr;
            const bool offline = controller && controller->getOfflineMode();
            if (offline != m_OfflineMode) {
                m_OfflineMode = offline;
                emit offlineModeChanged();
            }
        });
    }

    if (session)
        CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::reconnectionStateChanged, this,
            &MainWindow::connectionLostChanged);

    // Fires once for each start. Starting it again before KSearchDelayMs has passed begins the
    // wait anew, so quick typing leads to one search after the last key and not to one for each
    // letter.
    m_SearchTextChangedDelay.setSingleShot(true);
    m_SearchTextChangedDelay.setInterval(KSearchDelayMs);
    CHECKED_CONNECT(&m_SearchTextChangedDelay, &QTimer::timeout, this, &MainWindow::searchTextChangedDelayed);

    if (session) {
        // The signal carries what happens from now on, the direct call below what happened before.
        // Connecting first leaves no gap between the two.
        CHECKED_CONNECT(session, &Orq::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled, this,
            &MainWindow::onPresenceOnDemandFeatureEnabled);
        // The service may have enabled it before this window was made.
        onPresenceOnDemandFeatureEnabled();
    }
}

// A menu bar entry that acts on the selected contacts runs the window's action of the same id,
// from the menu and from its shortcut, while that action can run.
void MainWindow::connectSelectionMenuItem(int id, int shortcut)
{
    // The Contacts menu's selection section runs the entry; the window only lends it its shortcut
    // wherever the focus is.
    Utils::Menu::MenuItem* item
        = m_MenuBarHandler ? m_MenuBarHandler->getMenuItem(Orq::Actions::ActionIds::Id(id)) : nullptr;
    // Nothing to run, so no shortcut is registered. The key then stays free and is not swallowed
    // by a handler that does nothing.
    if (!item) {
        APP_LOG(3) << "No menu entry " << int(id) << " for the selected contacts";
        return;
    }
    // The shortcut may outlive the menu entry. The guarded pointer turns null when the entry is
    // deleted, where a plain one would dangle in the lambda.
    const QPointer<Utils::Menu::MenuItem> guarded = item;
    addShortcut(Utils::KeyboardShortcuts::getShortcut(Utils::KeyboardShortcuts::Shortcut(shortcut)),
        new Utils::Functor(
            [guarded] {
                // Asked at the moment of the key press, because the state follows the selection. A
                // shortcut does not pass through the menu, so without these tests it would run an
                // entry that is greyed out or hidden.
                if (guarded && guarded->isEnabled() && guarded->isVisible())
                    guarded->trigger();
            },
            this));
}

// Saves the geometry while the window still has one, then releases what QObject's parent and child
// rule does not cover. The values are read back by activate() of the next window.
MainWindow::~MainWindow()
{
    Orq::Settings settings = appSettings();
    settings.setValue(key(KPosXKey), position().x());
    settings.setValue(key(KPosYKey), position().y());
    // The width of the left area is kept, not width(), which would include the communication area.
    // With a left area of 320 and a communication area of 600, the next window opens 320 wide, and
    // the 600 waits for a call or chat shown as a tab.
    settings.setValue(key(KWidthKey), m_LeftAreaWidth);
    settings.setValue(key(KCommunicationAreaWidthKey), m_CommunicationAreaWidth);
    settings.setValue(key(KHeightKey), height());
    // The searches are ended first, while the contacts and groups their results refer to still
    // exist.
    m_SearchManager->clear();
    delete m_ContactMouseOver;
    delete m_BlfWindow;
    // The two temporary contacts were made by the store for this window alone, so the window
    // deletes them. Either may be null, which delete accepts.
    delete m_TypedNumberContact;
    delete m_TestCallContact;
}

// Finds the call or chat in the tab the user sees. Both tests count: a session in a window of its
// own does not qualify, nor does one in a tab that lies behind another. Null when there is no such
// tab or no window manager.
Utils::CommunicationSessionUiData* MainWindow::shownTabSession() const
{
    if (!m_CommsWindowManager)
        return nullptr;
    for (Utils::CommunicationSessionUiData* uiData : m_CommsWindowManager->getAllCommsSessionUiData()) {
        if (uiData->getUiShowMode() == Utils::CommsUIDefs::ShownInTab && uiData->isActiveTab())
            return uiData;
    }
    return nullptr;
}

// False without a session: nobody signed in is not the same as a connection that broke.
bool MainWindow::connectionLost() const
{
    return m_Session && !m_Session->isOnline();
}

// Activation and geometry

bool MainWindow::activate()
{
    // The names have to be known before loadQML() below, because bindings look them up while the
    // QML is being created. Several of the objects may be null, depending on the account, so QML
    // must test them.
    setContextProperty(QStringLiteral("activeModel"), m_ActiveModel);
    setContextProperty(QStringLiteral("activeSelectionHandler"), m_ActiveSelectionHandler);
    setContextProperty(QStringLiteral("activeCommsDragDropHandler"), m_ActiveCommsDragDropHandler);
    setContextProperty(QStringLiteral("contactModel"), m_ContactModel);
    setContextProperty(QStringLiteral("selectionHandler"), m_ContactSelectionHandler);
    setContextProperty(QStringLiteral("actionsProvider"), m_ActionsProvider);
    setContextProperty(QStringLiteral("dialpadButtonsModel"), m_DialpadButtonsModel);
    setContextProperty(QStringLiteral("timelineSelectionHandler"), m_TimelineSelectionHandler);
    setContextProperty(QStringLiteral("timelineModel"), m_TimelineModel);
    setContextProperty(QStringLiteral("proxyTimelineModel"), m_ProxyTimelineModel);
    setContextProperty(QStringLiteral("favoriteModel"), m_FavoriteModel);
    setContextProperty(QStringLiteral("profilePictureHelper"),
        m_ProvidersFactory ? m_ProvidersFactory->getProfilePictureHelper() : nullptr);
    setContextProperty(
        QStringLiteral("presenceHelper"), m_ProvidersFactory ? m_ProvidersFactory->getPresenceHelper() : nullptr);
    Orq::Controllers::CommsSessionController* comms = m_Session ? m_Session->commsSessionController() : nullptr;
    setContextProperty(QStringLiteral("guestHelper"), comms ? comms->guestHelper() : nullptr);
    setContextProperty(QStringLiteral("badgeHandler"), m_BadgeHandler);
    setContextProperty(QStringLiteral("errorInfoModel"), m_ErrorInfoModel);
    setContextProperty(QStringLiteral("focusHelper"), m_FocusHelper);
    setContextProperty(QStringLiteral("chatRoomsFilter"), m_ChatRoomsFilter.data());

    const Orq::Settings settings = appSettings();
    // Wide enough for any number a settings file may hold: a place beyond the int range is off every
    // screen, not at 0.
    const qint64 x = settings.value(key(KPosXKey), 0).toLongLong();
    const qint64 y = settings.value(key(KPosYKey), 0).toLongLong();
    // toInt() gives 0 for text that is no number. The limits applied further down raise such a
    // height to the smallest allowed one.
    const int savedHeight = settings.value(key(KHeightKey), KDefaultHeight).toInt();
    const int savedWidth = settings.value(key(KWidthKey), KDefaultWidth).toInt();
    setLeftAreaWidth(savedWidth);
    setCommunicationAreaWidth(settings.value(key(KCommunicationAreaWidthKey), KDefaultCommunicationAreaWidth).toInt());

    // The window's widths are set before this, so the first layout already uses the stored ones
    // and does not jump from the defaults.
    bool result = loadQML(key(KQmlUrl), false);
    // The count changes only with new or heard messages; the history starts with what waits now.
    if (m_TimelineUiHelper)
        onMessages(m_TimelineModel->unreadVoiceMailsCount(), 0);

    if (QQuickItem* view = activeViewItem()) {
        // Read once by hand, because stateChanged tells only of later changes. helpContext()
        // depends on this name, so help opened before the first change of view would otherwise
        // have no context.
        m_ActiveView = view->property("state").toString();
        result = QObject::connect(view, &QQuickItem::stateChanged, this, &MainWindow::activeViewChanged);
        if (!result)
            APP_LOG(4) << "view, &QQuickItem::stateChanged, this, &MainWindow::activeViewChanged failed";
    }

    QSize size(savedWidth, savedHeight);
    // The upper limit is applied first and the lower one last, so the minimum wins if they
    // contradict each other. A saved width of 600 with a maximum of 400 and a minimum of 500
    // becomes 400 and then 500.
    size = size.boundedTo(maximumWindowSize()).expandedTo(minimumWindowSize());
    APP_LOG(2) << "x: " << x << ", y: " << y << ", w: " << size.width() << ", h: " << size.height();
    // Empty when the stored numbers cannot be used as a place. The log line above still shows them
    // as read, which helps to tell a bad settings file from a changed set of screens.
    std::optional<QRect> geometry = Utils::WindowManager::storedGeometry(x, y, size.width(), size.height());
    if (!geometry) {
        // A place no screen can have stays off every screen, within numbers that cannot overflow, so
        // that the window is centred on the primary screen as for any other such place.
        APP_LOG(3) << "Stored main window position " << x << ", " << y << " is off every screen";
        const qint64 limit = Utils::WindowManager::KMaxStoredCoordinate;
        // Each coordinate is clamped so that the far edge also stays within the limit. With a
        // width of 400 and an x far beyond it, x becomes limit - 400 and the right edge lies at
        // the limit. Only then is the conversion to int made.
        geometry = QRect(int(qBound(-limit, x, limit - size.width())), int(qBound(-limit, y, limit - size.height())),
            size.width(), size.height());
    }
    Utils::WindowManager::restoreWindowGeometry(this, *geometry);
    return result;
}

QSize MainWindow::minimumWindowSize() const
{
    // Asks QWindow directly, so the answer follows setMinimumHeight() in ensureWindowFitsScreen(),
    // which can change the minimum for the screen in use.
    return QWindow::minimumSize();
}

QSize MainWindow::maximumWindowSize() const
{
    QScreen* current = screen();
    // In full screen there is no frame and the screen sets the size; without a screen there is
    // nothing to measure. Both dimensions are then unlimited. Otherwise an available height of
    // 1040 with margins of 31 and 8 allows 1001.
    const bool full = isFullscreen() || !current;
    // The frame's bottom edge counts too: a window as tall as the screen allows keeps it on the screen.
    const int maxHeight
        = full ? KNoLimit : current->availableGeometry().height() - frameMargins().top() - frameMargins().bottom();
    // May be null when there is no window manager, which counts as having no tabs. The constructor
    // connects this model's signals so that the limits are worked out again when tabs come or go.
    QAbstractItemModel* tabs = tabbedCommunicationsModel();
    // A maximised window is as wide as the screen, tabs or none.
    const bool withTabs = (tabs && tabs->rowCount() > 0) || (windowStates() & Qt::WindowMaximized);
    return QSize(
        MainWindowLayout::maximumWidth(withTabs, full ? KNoLimit : current->availableGeometry().width()), maxHeight);
}

MainWindowLayout* MainWindow::windowLayout()
{
    // Made on first use and kept as a child of the window, so callers get the same object each
    // time and must not delete it.
    if (!m_WindowLayout)
        m_WindowLayout = new MainWindowLayout(this);
    return m_WindowLayout;
}

bool MainWindow::systemTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool MainWindow::handleClose()
{
    // Closing would end what the user is signed in to; only the tray icon can bring a hidden
    // window back, so without one the window goes to the task bar.
    if (systemTrayAvailable()) {
        APP_LOG(1) << "Hiding the main window";
        hide();
    } else {
        APP_LOG(1) << "Minimizing the main window";
        // The window can still be reached from the task bar, so the user can bring it back without
        // the tray.
        showMinimized();
        // Where the task bar is missing too, the minimised window is out of sight.
        if (Application* app = Application::instance())
            app->showNoTrayNotice();
    }
    // False on both paths: the request has been answered by hiding or minimising, and the close
    // itself is not to be carried out.
    return false;
}

// Names the help page for what is on screen. In the settings it is the active page's own context;
// if the model, the page or its context is missing, the result falls back to the name of the view,
// "settingsView".
QString MainWindow::helpContext() const
{
    if (m_ActiveView == QLatin1String("settingsView")) {
        if (auto* model = m_SettingsModel.data()) {
            if (const Utils::Settings::SettingsPage* page = model->getActivePage()) {
                const QString context = page->getHelpContext();
                if (!context.isEmpty())
                    return context;
            }
        }
    }
    return m_ActiveView;
}

void MainWindow::setLeftAreaWidth(int width)
{
    // Emits only on a real change. QML may write the width back when it hears of it, and without
    // this test the two would keep calling each other.
    if (width == m_LeftAreaWidth)
        return;
    m_LeftAreaWidth = width;
    emit leftAreaWidthChanged(width);
}

void MainWindow::setCommunicationAreaWidth(int width)
{
    // Guards against the same echo from QML as setLeftAreaWidth().
    if (width == m_CommunicationAreaWidth)
        return;
    m_CommunicationAreaWidth = width;
    emit communicationAreaWidthChanged(width);
}

void MainWindow::ensureWindowFitsScreen()
{
    QScreen* current = screen();
    // In these states the window system decides the geometry. Moving or resizing here would
    // disturb the state or change the size the window returns to afterwards.
    if (!current || (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect area = current->availableGeometry();
    const QMargins margins = Utils::WindowManager::frameMarginsOf(this);
    // The minimum is set before the window is moved and shrunk, since a window cannot be made
    // smaller than its minimum. On a screen with 700 available and margins of 31 and 8, the layout
    // is asked for a minimum that suits 661.
    setMinimumHeight(MainWindowLayout::minimumHeight(area.height() - margins.top() - margins.bottom()));
    Utils::WindowManager::keepWholeInside(this, area);
}

QSize MainWindow::getScreenSize() const
{
    QScreen* current = screen();
    // The area without task bars and docks. Without a screen the size is unlimited, so that
    // callers who take it as an upper bound are not left with zero.
    return current ? current->availableSize() : QSize(KNoLimit, KNoLimit);
}

QSize MainWindow::getUsableScreenSize() const
{
    QScreen* current = screen();
    // Four fifths of the available area in each direction: 1920 x 1040 gives 1536 x 832.
    return current ? current->availableSize() * 0.8 : QSize(KNoLimit, KNoLimit);
}

qlonglong MainWindow::getCurrentScreen() const
{
    // The screen's address as a number, which QML can compare to notice a move to another screen.
    // It identifies and nothing more: it must not be turned back into a pointer or stored beyond
    // this run. 0 means no screen.
    return qlonglong(reinterpret_cast<quintptr>(screen()));
}

int MainWindow::getImageWidth(QString imagePath) const
{
    // QImageReader knows resources as ":/name" and not as URLs. Removing the first three
    // characters turns "qrc:/images/a.png" into ":/images/a.png"; the colon has to stay.
    if (imagePath.startsWith(QLatin1String("qrc:")))
        imagePath.remove(0, 3);
    QImageReader reader(imagePath);
    // The reader can usually tell the size from the header without decoding the picture. A missing
    // or unreadable file gives an invalid size, reported as width 0.
    const QSize size = reader.size();
    return size.isValid() ? size.width() : 0;
}

bool MainWindow::event(QEvent* event)
{
    // Counted ahead of the chain below and apart from it, so a mouse press is both counted as
    // input and puts the card away.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        ++m_UserInputCount;
    if (event->type() == QEvent::LanguageChange) {
        // These names were set from C++ with tr(), so they do not follow a new language by
        // themselves as bindings in QML can. Groups that were never made, for instance without a
        // directory, are skipped.
        if (m_MyContactsGroup)
            m_MyContactsGroup->setName(tr("My Contacts"));
        for (Orq::Contacts::IGroup* group : {m_FullDirGroup.data(), m_FullDirGroupWithoutFilter.data()}) {
            if (group)
                group->setName(tr("Directory"));
        }
        m_SearchManager->retranslate();
    } else if (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress) {
        // A press goes to a row or its menu: the card would lie over it.
        if (m_ContactMouseOver)
            m_ContactMouseOver->hideMouseOver();
    } else if (event->type() == QEvent::WindowStateChange) {
        // The widest without tabs holds only for a window the user sizes.
        setMinMaxSizes();
        // By maximising it the user has taken the window into use, so it must not vanish when an
        // add-in's call ends.
        if (windowStates() & Qt::WindowMaximized) {
            APP_LOG(1) << "Window state changed \"Maximized\", no need to minimizing.";
            disableAutoMinimize();
        }
    }
    // Reached on every path: the handling above only adds to the base window's and consumes no
    // event.
    return Window::event(event);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // Calls a function of the QML root by name, so renaming it there breaks this without an error
    // from the compiler.
    invokeRootFunction("windowResized");
    Window::resizeEvent(event);
}

void MainWindow::exposeEvent(QExposeEvent* event)
{
    // The base goes first, so the window has been handled as shown by the time its frame is
    // measured below.
    Window::exposeEvent(event);
    // The stored place was chosen without the frame, and at another scale perhaps: only a shown
    // window knows the title bar it must keep on the screen.
    if (isExposed() && !m_Exposed)
        ensureWindowFitsScreen();
    // Remembers the state for the next event. The window is fitted only on the step from hidden to
    // shown, which includes coming back from the tray, and not on repeated expose events, where it
    // would pull back a window the user has just placed.
    m_Exposed = isExposed();
}

// The one place where a change of the mode is stored and marked in the menu, whether it comes from
// the menu, from QML or from the base window. If the base refuses, setting and mark stay as they
// were and the caller gets false.
bool MainWindow::setAlwaysOnTop(bool onTop)
{
    const bool result = Window::setAlwaysOnTop(onTop);
    if (result) {
        appSettings().setValue(key(KAlwaysOnTopKey), onTop);
        // Null while the base window applies the stored choice.
        if (m_MenuHandler)
            m_MenuHandler->setActionChecked(Providers::ActionAlwaysOnTop, onTop);
    }
    return result;
}

void MainWindow::setAlwaysOnTop()
{
    // A form without arguments for callers that only ever switch the mode on.
    setAlwaysOnTop(true);
}

void MainWindow::windowAlwaysOnTopChanged(bool onTop)
{
    // Switching the mode off says nothing about whether the window is wanted, so the flag then
    // keeps its value.
    if (onTop)
        disableAutoMinimize();
}

void MainWindow::windowFullScreenChanged()
{
    // Leaving full screen does not bring the flag back; only another add-in call made while the
    // window is minimised can.
    if (isFullscreen())
        disableAutoMinimize();
}

void MainWindow::handleAboutToMakeLyncCall()
{
    // Looked at before the call exists, because the call itself may bring the window up. A window
    // that is not minimised at this moment leaves the flag as it was.
    if (windowStates() & Qt::WindowMinimized)
        m_AutoMinimize = true;
    APP_LOG(1) << "Needs to minimize: " << m_AutoMinimize;
}

void MainWindow::disableAutoMinimize()
{
    APP_LOG(1) << "Disabling auto minimize";
    m_AutoMinimize = false;
}

void MainWindow::activeCallsCountChanged()
{
    APP_TRACE_SCOPE();
    // Minimises only when the flag is set, the model itself reported the change and no
    // communication is left. A window minimised when an add-in calls sets the flag; the count
    // going to 1 does nothing, the count going to 0 minimises it. Had the user maximised it in
    // between, the flag would be gone and the window would stay. Called directly, sender() is not
    // the model and nothing happens.
    if (m_AutoMinimize && sender() == m_ActiveCommsModel && m_ActiveCommsModel->rowCount() == 0) {
        APP_LOG(2) << "Minimize after actions.";
        // Cleared before minimising, so the flag works once for each add-in call and a later call
        // by the user ends with the window left as it is.
        disableAutoMinimize();
        showMinimized();
    }
}

void MainWindow::handleBackgroundActivation()
{
    APP_LOG(0) << "Background activation";
    // Brings the window forward. Not connected at all where call controls are configured to show
    // at once; see followSession().
    Utils::WindowManager::activateWindow(this);
}

} // namespace QML
